// What Open tells the user about a file it refused or could not read whole.

#include "filecommands/OpenMessages.h"

#include <QStringList>

QString NotADrawingMessage(const QString& fileName)
{
    return QStringLiteral("%1 holds no Plinthar drawing.").arg(fileName);
}

QString TooLargeMessage(const QString& fileName)
{
    return QStringLiteral("%1 is too large to be a drawing").arg(fileName);
}

// Collects one phrase for each kind of loss, worded by its count, then joins them into a single
// sentence.
QString DroppedContentMessage(const QString& fileName, const DrawingReadReport& report)
{
    QStringList losses;
    if (report.LayersNotRead == 1)
        losses << QStringLiteral("1 layer after the 50th was not read");
    else if (report.LayersNotRead > 1)
        losses << QStringLiteral("%1 layers after the 50th were not read").arg(report.LayersNotRead);
    if (report.NamesCut == 1)
        losses << QStringLiteral("1 layer name was cut to 19 characters");
    else if (report.NamesCut > 1)
        losses << QStringLiteral("%1 layer names were cut to 19 characters").arg(report.NamesCut);
    if (report.LinesSplit == 1)
        losses << QStringLiteral("the end of 1 line longer than 298 characters was read as a line of its own");
    else if (report.LinesSplit > 1)
        losses << QStringLiteral("the ends of %1 lines longer than 298 characters were read as lines of their own")
                      .arg(report.LinesSplit);
    // takeLast below must not be called on an empty list.
    if (losses.isEmpty())
        return QString();
    // The last phrase is split off to follow "and": counts of 2, 1 and 3 give "2 layers ..., 1
    // layer name ... and the ends of 3 lines ...". A single loss stands alone, without "and".
    QString list = losses.takeLast();
    if (!losses.isEmpty())
        list = losses.join(QStringLiteral(", ")) + QStringLiteral(" and ") + list;
    // Both arguments are filled in by one call, so a "%2" inside the file name is not replaced by
    // the list.
    return QStringLiteral("%1: %2; saving will not keep them.").arg(fileName, list);
}
