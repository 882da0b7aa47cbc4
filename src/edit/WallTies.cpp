// The wall ties of a cavity wall's run, on the outer leaf's bed joints.
#include "edit/WallTies.h"

#include <algorithm>
#include <cmath>

namespace {

struct OpenSpan {
    double From = 0, To = 0;    // along the run
    int SillLine = 0, HeadLine = 0; // course lines
};

} // namespace

// Collects ties in two passes, the staggered grid and then the columns beside the reveals, both
// through `add`, and sorts them at the end. Fewer than two courses have no bed joint between them,
// so the result is empty.
std::vector<WallTie> WallTiesOfRun(double runLengthMm, int courses, const std::vector<PlanOpening>& openings,
                                   int run, const BrickStyle& outer, std::int32_t mortarWidthMm)
{
    std::vector<WallTie> ties;
    const double gauge = double(outer.Height) + mortarWidthMm;
    if (gauge <= 0 || runLengthMm <= 0 || courses < 2)
        return ties;
    // Whole courses no further apart than the spacing, at least one.
    const auto step = [gauge](double spacing) { return std::max(1, int(std::floor(spacing / gauge))); };
    const int rowStep = step(TieSpacingUpMm);
    const int revealStep = step(RevealTieSpacingUpMm);

    std::vector<OpenSpan> spans;
    for (const PlanOpening& opening : openings) {
        if (opening.Run != run)
            continue;
        const RoundedOpening rounded = RoundToCourses(opening, outer, mortarWidthMm);
        spans.push_back({double(opening.FromMm), double(opening.FromMm) + opening.WidthMm, rounded.SillCourse,
                         rounded.HeadCourse});
    }
    // Both edges count as inside, and `reach` widens the opening along the run only, not up or
    // down. `spans` must be filled before the first call.
    const auto within = [&](double along, int line, double reach) {
        return std::any_of(spans.begin(), spans.end(), [&](const OpenSpan& s) {
            return line >= s.SillLine && line <= s.HeadLine && along >= s.From - reach && along <= s.To + reach;
        });
    };
    const auto add = [&](double along, int line) {
        if (along < 0 || along > runLengthMm || line < 1 || line >= courses || within(along, line, 0))
            return;
        const WallTie tie{along, line * gauge, line};
        // Two reveals sharing a narrow pier can ask for the same tie. Both take the middle of the
        // same two numbers, so the results are exactly equal and the second is dropped.
        if (std::find(ties.begin(), ties.end(), tie) == ties.end())
            ties.push_back(tie);
    };

    int row = 0;
    for (int line = std::max(1, (rowStep + 1) / 2); line < courses; line += rowStep, ++row) {
        if (runLengthMm < TieSpacingAlongMm) {
            if (!within(runLengthMm / 2, line, RevealTieReachMm))
                add(runLengthMm / 2, line);
            continue;
        }
        // Alternate rows offset by half the spacing: the stagger.
        for (double along = (row % 2 ? 3 : 1) * TieSpacingAlongMm / 4; along < runLengthMm;
             along += TieSpacingAlongMm)
            if (!within(along, line, RevealTieReachMm))
                add(along, line);
    }
    // A reveal's tie that would land in the next opening moves to the middle
    // of the narrow pier between them, where both reveals share it.
    const auto beside = [&](double reveal, double along, int line) {
        // With openings ending at 1,000 and starting at 1,100 mm, the tie at 1,150 falls in the
        // second, so it moves to 1,050. The second opening's tie at 950 moves there too.
        for (const OpenSpan& o : spans)
            if (line >= o.SillLine && line <= o.HeadLine && along >= o.From && along <= o.To)
                return (reveal + (along < reveal ? o.To : o.From)) / 2;
        return along;
    };
    for (const OpenSpan& s : spans)
        for (int line = s.SillLine + std::max(1, revealStep / 2); line < s.HeadLine; line += revealStep) {
            add(beside(s.From, s.From - RevealTieOffsetMm, line), line);
            add(beside(s.To, s.To + RevealTieOffsetMm, line), line);
        }
    // The reveal ties were added after the whole grid, so they need sorting into their rows.
    std::sort(ties.begin(), ties.end(), [](const WallTie& a, const WallTie& b) {
        return a.Course != b.Course ? a.Course < b.Course : a.AlongMm < b.AlongMm;
    });
    return ties;
}

std::vector<WallTie> WallTies(const WallPlan& plan, int run, const BrickStyleList& styles,
                              std::int32_t mortarWidthMm)
{
    const BrickStyle* outer = styles.Find(plan.StyleId);
    if (plan.TypeToLay() != WallType::Cavity || !outer)
        return {};
    const std::vector<PlanRun> runs = plan.Runs();
    // Run numbers start at 1, so this check must come before the lookup at run - 1.
    if (run < 1 || run > int(runs.size()))
        return {};
    return WallTiesOfRun(double(runs[std::size_t(run - 1)].LengthMm), plan.Courses(styles, mortarWidthMm),
                         plan.Openings, run, *outer, mortarWidthMm);
}
