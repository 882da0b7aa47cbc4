// The lintel over an opening: the shortest of the leaf's width that bears.
#include "edit/PlanLintels.h"

#include "edit/BondGeometry.h"

#include <cmath>

// Goes by the name alone, so any style with "lintel" in its name counts, whatever its
// measurements.
bool IsLintel(const BrickStyle& style)
{
    return style.Name.contains(QLatin1StringView("lintel"), Qt::CaseInsensitive);
}

PlanLintel LintelOver(const PlanOpening& opening, double leafWidthMm, const BrickStyleList& styles)
{
    // An opening of 900 mm needs 900 + 2 x 150 = 1,200 mm; the sum is made in 64 bits so that a
    // very wide opening cannot overflow it.
    const std::int64_t needed = std::int64_t(opening.WidthMm) + 2 * LintelBearingMm;
    const BrickStyle* best = nullptr;
    const BrickStyle* longest = nullptr;
    for (const BrickStyle& style : styles.Styles()) {
        if (!IsLintel(style) || std::abs(double(style.Width) - leafWidthMm) > LintelWidthToleranceMm)
            continue;
        // Taken before the length test, so it also counts lintels that are too short. Null after
        // the loop means no lintel has the leaf's width at all; otherwise its length tells the
        // user how far the catalogue reaches.
        if (!longest || style.Length > longest->Length)
            longest = &style;
        if (style.Length < needed)
            continue;
        // The shortest wastes least and bears evenly; of equal ones the lowest
        // id, so the answer does not hang on the catalogue's order.
        if (!best || style.Length < best->Length || (style.Length == best->Length && style.Id < best->Id))
            best = &style;
    }

    PlanLintel lintel;
    const QString opened = QStringLiteral("the %1 mm opening on run %2").arg(Thousands(opening.WidthMm)).arg(opening.Run);
    if (!longest) {
        lintel.Said = QStringLiteral("No lintel in the catalogue is as wide as the %1 mm leaf for %2")
                          .arg(WholeMm(leafWidthMm), opened);
        return lintel;
    }
    if (!best) {
        lintel.Said = QStringLiteral("No lintel in the catalogue spans %1 with %2 mm bearing: the longest is %3 mm")
                          .arg(opened)
                          .arg(LintelBearingMm)
                          .arg(Thousands(longest->Length));
        return lintel;
    }
    lintel.StyleId = best->Id;
    lintel.LengthMm = best->Length;
    // The spare length is shared equally: a 1,350 mm lintel over a 900 mm opening at 1,000 mm
    // bears 225 mm on each side and starts at 775 mm.
    lintel.BearingMm = (double(best->Length) - opening.WidthMm) / 2;
    lintel.FromMm = opening.FromMm - lintel.BearingMm;
    // Counts the other styles that would have served equally well, by the same width test as
    // above. The chosen one is left out, hence the + 1 in the sentence.
    int alike = 0;
    for (const BrickStyle& style : styles.Styles())
        if (IsLintel(style) && style.Length == best->Length && style.Id != best->Id &&
            std::abs(double(style.Width) - leafWidthMm) <= LintelWidthToleranceMm)
            ++alike;
    if (alike > 0)
        lintel.Said = QStringLiteral("%1 lintels of %2 mm span %3: style %4, the lowest id, is laid")
                          .arg(alike + 1)
                          .arg(Thousands(best->Length), opened)
                          .arg(best->Id);
    return lintel;
}
