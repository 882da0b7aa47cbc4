/*
 * Turns millimetres into drawing units of 4 mm, vets a style before laying, spaces the courses and
 * words the summary. A position is rounded and clamped in 64 bits first, and only then checked and
 * narrowed to 32. A position that fails yields an empty brick and sets OutOfRange, which stays
 * set, so it is to be read after the placing is done.
 */
#include "edit/BondGeometry.h"

#include <QLocale>
#include <algorithm>
#include <QStringList>
#include <cmath>
#include <limits>

PlacedBrick MmPlacer::Make(double xMm, double yMm, std::int32_t styleId, std::int32_t code)
{
    const std::int64_t x = MmToUnits(xMm);
    const std::int64_t y = MmToUnits(yMm);
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    if (x < low || x > high || y < low || y > high) {
        OutOfRange = true;
        return {};
    }
    return {.X = std::int32_t(x), .Y = std::int32_t(y), .StyleId = styleId, .Rotation = code};
}

std::int64_t MmToUnits(double mm)
{
    // Far past any drawing's range: kept there so that the range check sees it.
    const double units = std::clamp(mm / 4, -9.0e15, 9.0e15);
    // Halves go away from zero: 102 mm is 25.5 units and gives 26, -102 mm gives -26.
    return std::llround(units);
}

LaidWork FailedWork(const QString& error)
{
    LaidWork work;
    work.Error = error;
    return work;
}

// The error text is written only when null is returned.
const BrickStyle* StyleToLay(const BrickStyleList& styles, std::int32_t styleId, std::int32_t mortarWidthMm,
                             QString& error)
{
    const BrickStyle* style = styles.Find(styleId);
    if (!style)
        error = QStringLiteral("The catalogue holds no style %1").arg(styleId);
    else if (mortarWidthMm < 0)
        error = QStringLiteral("The mortar width cannot be below 0");
    else if (style->Length < 1 || style->Width < 1 || style->Height < 1)
        error = QStringLiteral("Style %1 is too small to lay side by side").arg(styleId);
    else
        return style;
    return nullptr;
}

std::vector<std::int32_t> CourseLevels(int courses, double courseHeightMm)
{
    std::vector<std::int32_t> levels;
    // Rounds the heights rather than the rises, so the error never adds up: at 75 mm the heights
    // 19, 38, 56 and 75 give rises of 19, 19, 18 and 19.
    for (int c = 0; c < courses; ++c)
        levels.push_back(std::int32_t(MmToUnits((c + 1) * courseHeightMm) - MmToUnits(c * courseHeightMm)));
    return levels;
}

QString Thousands(long long n)
{
    // The summary reads the same whatever the user's locale.
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(n);
}

QString WholeMm(double mm) { return Thousands(std::llround(mm)); }

QString PieceTally::Text() const
{
    QStringList parts;
    parts << QStringLiteral("%1 %2").arg(Thousands(Bricks), Bricks == 1 ? QStringLiteral("brick") : QStringLiteral("bricks"));
    for (CloserKind kind : {CloserKind::QueenCloser, CloserKind::ThreeQuarterBat, CloserKind::HalfBat, CloserKind::Other}) {
        const long long n = Closers[std::size_t(kind)];
        if (n > 0)
            parts << QStringLiteral("%1 %2").arg(Thousands(n), CloserWord(kind, n));
    }
    // The bricks are listed even at zero, so there is at least one part; a lone one takes no
    // "and".
    if (parts.size() == 1)
        return parts.front();
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}
