// The openings of a run in one leaf: their courses and lintels.

#include "edit/PlanOpenings.h"

#include "edit/BondGeometry.h"

#include <cmath>

int LayerOfCourse(const PlanLeaf& leaf, const PlanLeaf& outer, int k)
{
    // An inner course goes to the nearest outer course line: with 225 mm courses against 75 mm
    // ones, course 2 lies on layer 6. Any other leaf shares the outer's numbering.
    return leaf.Inner ? int(std::lround(k * leaf.CourseMm / outer.CourseMm)) : k;
}

// Each result points into plan.Openings, so the plan must outlive the results and its openings
// must stay where they are.
std::vector<LeafOpening> OpeningsInLeaf(const WallPlan& plan, int run, const PlanLeaf& leaf, const PlanLeaf& outer,
                                        bool manyLeaves, int courses, const BrickStyleList& styles,
                                        std::int32_t mortarWidthMm, QStringList* said)
{
    std::vector<LeafOpening> opens;
    const BrickStyle& style = *leaf.Style;
    for (std::size_t o = 0; o < plan.Openings.size(); ++o) {
        const PlanOpening& opening = plan.Openings[o];
        if (opening.Run != run)
            continue;
        LeafOpening open{&opening, o, RoundToCourses(opening, style, mortarWidthMm), LintelOver(opening, leaf.DepthMm, styles)};
        if (leaf.Inner) {
            // Starts from the outer leaf's rounded opening, not the one asked for, so that the
            // inner never covers part of it. With 225 mm inner courses, an outer sill at 900 mm
            // gives course 4, and a head at 2,100 mm (9.33 courses) gives course 10, at 2,250 mm.
            const RoundedOpening outerOpening = RoundToCourses(opening, *outer.Style, mortarWidthMm);
            RoundedOpening& r = open.Rounded;
            // The 1e-9 here and in the head keeps a quotient a hair off a whole number from
            // costing a further course.
            r.SillCourse = int(std::floor(outerOpening.SillMm / leaf.CourseMm + 1e-9));
            r.HeadCourse = int(std::ceil(outerOpening.HeadMm / leaf.CourseMm - 1e-9));
            r.SillMm = r.SillCourse * leaf.CourseMm;
            r.HeadMm = r.HeadCourse * leaf.CourseMm;
            r.Said = QStringLiteral("sill %1 mm, head %2 mm (%3 to %4 courses)")
                         .arg(WholeMm(r.SillMm), WholeMm(r.HeadMm))
                         .arg(r.SillCourse)
                         .arg(r.HeadCourse);
        }
        // Without a lintel of the full thickness, two of the brick's own width are tried side by
        // side. If these fail too, the first search's sentence stays.
        if (leaf.Thick && !open.Lintel.StyleId) {
            const PlanLintel halves = LintelOver(opening, style.Width, styles);
            if (halves.StyleId) {
                open.Lintel = halves;
                open.LintelsSideBySide = 2;
            }
        }
        const QString where = QStringLiteral("Opening %1 on run %2").arg(o + 1).arg(run);
        if (said && (open.Rounded.SillMm != opening.SillMm || open.Rounded.HeadMm != opening.HeadMm))
            *said << QStringLiteral("%1%2: %3.")
                         .arg(where, manyLeaves ? QStringLiteral(" (%1)").arg(style.Name.trimmed()) : QString(), open.Rounded.Said);
        const bool aboveLeaf = open.Rounded.HeadCourse >= leaf.Courses;
        // An inner head past the leaf's last whole course may still lie below the wall's top. With
        // 10 inner courses of 225 mm and 32 outer ones of 75 mm, head course 10 lies on layer 30,
        // so its lintel is kept.
        if (aboveLeaf && (!leaf.Inner || LayerOfCourse(leaf, outer, open.Rounded.HeadCourse) >= courses)) {
            // Open to the top: nothing bears on it.
            open.Lintel = PlanLintel{};
            if (said && !leaf.Inner && leaf.OffsetMm == 0)
                *said << QStringLiteral("%1 is open to the top of the wall and takes no lintel.").arg(where);
        } else if (said && !open.Lintel.Said.isEmpty()) {
            *said << open.Lintel.Said + (open.Lintel.Said.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
        }
        opens.push_back(open);
    }
    return opens;
}
