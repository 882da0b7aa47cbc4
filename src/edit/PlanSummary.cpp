// What a laid wall plan counts and says.

#include "edit/PlanSummary.h"

#include "edit/BondGeometry.h"
#include "edit/Closers.h"

#include <cmath>

namespace {

QString StyleCount(long long n, const BrickStyle& style) { return QStringLiteral("%1 %2").arg(Thousands(n), style.Name.trimmed()); }

// No parts give an empty string, one gives itself, and three read "a, b and c". Taken by value
// because the last part is removed from the list.
QString JoinAnd(QStringList parts)
{
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

} // namespace

// Every style id in the tally must be in `styles`, since what Find returns is dereferenced
// unchecked.
QString PlanSummary(const PlanTally& tally, const BrickStyleList& styles, int courses, double heightMm)
{
    QStringList parts;
    for (const auto& [id, n] : tally.ByStyle)
        parts << StyleCount(n, *styles.Find(id));
    // The kind's own value is its index in the counts. The list here fixes the order in which they
    // are read out, and a kind with no pieces is passed over.
    for (CloserKind kind : {CloserKind::QueenCloser, CloserKind::ThreeQuarterBat, CloserKind::HalfBat, CloserKind::Other})
        if (const long long n = tally.Closers.Closers[std::size_t(kind)])
            parts << QStringLiteral("%1 %2").arg(Thousands(n), CloserWord(kind, n));
    for (const auto& [id, n] : tally.OtherCut)
        parts << StyleCount(n, *styles.Find(id));
    // Lintels are summed over their styles and given as one number, unlike the bricks, which are
    // named style by style.
    long long lintels = 0;
    for (const auto& [id, n] : tally.Lintels)
        lintels += n;
    if (lintels)
        parts << QStringLiteral("%1 %2").arg(Thousands(lintels), lintels == 1 ? QStringLiteral("lintel") : QStringLiteral("lintels"));
    return QStringLiteral("%1 on %2 %3, %4 mm high")
        .arg(JoinAnd(parts), Thousands(courses), courses == 1 ? QStringLiteral("course") : QStringLiteral("courses"),
             WholeMm(heightMm));
}

QStringList PlanTallyNotes(const PlanTally& tally)
{
    QStringList said;
    // The sign tells opening from closing and the size is given to a tenth: -2.34 reads "close by
    // up to 2.3 mm". Changes of half a millimetre or less go unsaid.
    if (std::abs(tally.WidestChange) > 0.5)
        said << QStringLiteral("Perpends %1 by up to %2 mm to keep the bond.")
                    .arg(tally.WidestChange > 0 ? QStringLiteral("open") : QStringLiteral("close"))
                    .arg(QString::number(std::round(std::abs(tally.WidestChange) * 10) / 10));
    if (tally.Cuts)
        said << QStringLiteral("%1 %2 left open where whole bricks and closers do not fit, to be cut on site.")
                    .arg(Thousands(tally.Cuts), tally.Cuts == 1 ? QStringLiteral("cut piece is") : QStringLiteral("cut pieces are"));
    // Repeats are dropped by their finished wording, so records that read alike are named once, in
    // the order first met.
    QStringList missing;
    for (const auto& [m, of] : tally.Missing) {
        const QString text = QStringLiteral("%1 of %2").arg(MissingCloserText(m.Kind, m.Face, *of, m.Across), of->Name.trimmed());
        if (!missing.contains(text))
            missing << text;
    }
    if (!missing.isEmpty())
        said << QStringLiteral("Stopped ends are left toothed: the catalogue holds no %1.").arg(JoinAnd(missing));
    return said;
}
