// The checks a wall plan passes before it is laid.

#include "edit/WallPlanCheck.h"

#include "edit/BondGeometry.h"

#include <algorithm>
#include <numeric>

namespace {

// Gathers the findings for one plan. The check functions below share one Checker and append to
// Problems, so the order in which CheckWallPlan calls them is the order of the result. A finding
// does not stop the checking, and one pass can report several. Plan is a reference, so the plan
// must outlive the Checker.
struct Checker {
    const WallPlan& Plan;
    std::vector<PlanProblem> Problems;

    void Add(PlanPart part, int index, const QString& text) { Problems.push_back({part, index, text}); }
};

// Returns the style only when it is found and its length, width and height are all above 0.
// Otherwise it reports one problem and returns null, which callers take as the sign to skip the
// checks that need a brick's size. The pointer is the one the catalogue's Find gave, so the list
// must stay unchanged while it is used.
const BrickStyle* UsableStyle(Checker& check, PlanPart part, const BrickStyleList& styles, std::int32_t id,
                              const char* what)
{
    const BrickStyle* style = styles.Find(id);
    if (!style)
        check.Add(part, 0, QStringLiteral("%1 %2 is not in the catalogue").arg(QLatin1StringView(what)).arg(id));
    else if (style->Length <= 0 || style->Width <= 0 || style->Height <= 0)
        check.Add(part, 0, QStringLiteral("%1 %2 has no size").arg(QLatin1StringView(what)).arg(id));
    else
        return style;
    return nullptr;
}

// Needs a brick height above 0 and mortar of 0 mm or more, which CheckWallPlan makes sure of
// before the call. The two problems exclude each other: too low for one course, or more courses
// than MaxCourses.
void CheckHeight(Checker& check, const BrickStyle& brick, std::int32_t mortarWidthMm)
{
    const int courses = CoursesInHeight(check.Plan.HeightMm, brick.Height, mortarWidthMm);
    if (courses < 1)
        check.Add(PlanPart::Height, 0,
                  QStringLiteral("height %1 mm makes no whole course (a course is %2 mm with its joint)")
                      .arg(Thousands(check.Plan.HeightMm), Thousands(std::int64_t(brick.Height) + mortarWidthMm)));
    else if (courses > MaxCourses)
        check.Add(PlanPart::Height, 0,
                  QStringLiteral("height %1 mm makes %2 courses: a drawing has %3 layers")
                      .arg(Thousands(check.Plan.HeightMm))
                      .arg(courses)
                      .arg(MaxCourses));
}

// The turn from one run into the next: a straight run on, or a run back.
void CheckTurn(Checker& check, const PlanRun& a, const PlanRun& b)
{
    // Such a run already has its own problem from CheckWalls, and it has no heading to compare.
    if (a.Direction == RunDirection::None || b.Direction == RunDirection::None)
        return;
    // The signs of the differences give unit steps. As both runs lie along an axis, exactly one
    // part of each step is 1 or -1, so equal steps mean straight on and opposite steps mean a run
    // back. A right-angled turn, say (1, 0) into (0, 1), matches neither test and passes.
    const PlanPoint da{a.End.X > a.Start.X ? 1 : a.End.X < a.Start.X ? -1 : 0,
                       a.End.Y > a.Start.Y ? 1 : a.End.Y < a.Start.Y ? -1 : 0};
    const PlanPoint db{b.End.X > b.Start.X ? 1 : b.End.X < b.Start.X ? -1 : 0,
                       b.End.Y > b.Start.Y ? 1 : b.End.Y < b.Start.Y ? -1 : 0};
    if (da == db)
        check.Add(PlanPart::Walls, a.Line,
                  QStringLiteral("runs %1 and %2 go straight on at %3: make them one run")
                      .arg(a.Number)
                      .arg(b.Number)
                      .arg(PointText(a.End)));
    else if (da.X == -db.X && da.Y == -db.Y)
        check.Add(PlanPart::Walls, a.Line,
                  QStringLiteral("run %1 turns back along run %2 at %3").arg(b.Number).arg(a.Number).arg(PointText(a.End)));
}

// Checks the lines first, then each run by itself, then its turn into the next run of the same
// line. `brick` may be null, and then only the comparison with a brick's length is left out.
void CheckWalls(Checker& check, const std::vector<PlanRun>& runs, const BrickStyle* brick)
{
    if (check.Plan.Lines.empty())
        check.Add(PlanPart::Plan, 0, QStringLiteral("the plan has no walls"));
    for (std::size_t l = 0; l < check.Plan.Lines.size(); ++l)
        if (check.Plan.Lines[l].Corners.size() < 2)
            check.Add(PlanPart::Walls, int(l), QStringLiteral("a wall line needs at least two corners"));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const PlanRun& run = runs[i];
        // A run gets at most one of these three problems. The zero length has to be tested first,
        // because a run without length also has the direction None and would otherwise be reported
        // as slanting.
        if (run.Start == run.End)
            check.Add(PlanPart::Walls, run.Line,
                      QStringLiteral("run %1 from %2 to %2 has no length").arg(run.Number).arg(PointText(run.Start)));
        else if (run.Direction == RunDirection::None)
            check.Add(PlanPart::Walls, run.Line,
                      QStringLiteral("run %1 from %2 to %3 is not along X or Y")
                          .arg(run.Number)
                          .arg(PointText(run.Start), PointText(run.End)));
        else if (brick && run.LengthMm < brick->Length)
            check.Add(PlanPart::Walls, run.Line,
                      QStringLiteral("run %1 is %2 mm long, shorter than a brick (%3 mm)")
                          .arg(run.Number)
                          .arg(Thousands(run.LengthMm), Thousands(brick->Length)));
        const WallLine& line = check.Plan.Lines[std::size_t(run.Line)];
        // Runs of different lines are neighbours in `runs` but do not join, so the turn is checked
        // only within a line. A closed line also turns from its last run into its first: with four
        // corners its runs fill four slots, so from the last at i = 3 the first is at 3 + 1 - 4 =
        // 0. The more-than-two test leaves out a closed line of two corners, whose run back is
        // already found at the turn between its two runs.
        const bool lastOfLine = i + 1 == runs.size() || runs[i + 1].Line != run.Line;
        if (!lastOfLine)
            CheckTurn(check, run, runs[i + 1]);
        else if (line.Closed && line.Corners.size() > 2)
            CheckTurn(check, run, runs[i + 1 - line.Corners.size()]);
    }
}

// Looks up a run by its number, which starts at 1 and so sits one slot lower in `runs`. A number
// outside the plan, 0 and negatives included, is reported under the caller's part and index and
// gives null. The pointer refers into `runs`, which must not change while it is held.
const PlanRun* RunOf(Checker& check, const std::vector<PlanRun>& runs, PlanPart part, int index, int run,
                     const QString& what)
{
    if (run >= 1 && run <= int(runs.size()))
        return &runs[std::size_t(run - 1)];
    check.Add(part, index,
              QStringLiteral("%1 is on run %2: the plan has %3 %4")
                  .arg(what)
                  .arg(run)
                  .arg(runs.size())
                  .arg(runs.size() == 1 ? "run" : "runs"));
    return nullptr;
}

// Tests each opening alone, then all of them for overlaps. An opening can collect several
// problems, since its place along the run and its sill and head are judged separately. A null
// `brick` leaves out only the rounding to courses.
void CheckOpenings(Checker& check, const std::vector<PlanRun>& runs, const BrickStyle* brick, std::int32_t mortarWidthMm)
{
    const auto& openings = check.Plan.Openings;
    for (std::size_t i = 0; i < openings.size(); ++i) {
        const PlanOpening& o = openings[i];
        const QString name = QStringLiteral("opening %1").arg(i + 1);
        const auto add = [&](const QString& text) { check.Add(PlanPart::Opening, int(i), name + text); };
        const PlanRun* run = RunOf(check, runs, PlanPart::Opening, int(i), o.Run, name);
        // The end is summed in 64 bits, as two large 32-bit distances could overflow. With an
        // unknown run, which RunOf has reported, there is no length to compare with, but the
        // distance and width are still checked.
        if (o.FromMm < 0 || o.WidthMm <= 0)
            add(QStringLiteral(" needs a distance of 0 mm or more and a width above 0 mm"));
        else if (run && std::int64_t(o.FromMm) + o.WidthMm > run->LengthMm)
            add(QStringLiteral(" ends at %1 mm, past the end of run %2 at %3 mm")
                    .arg(Thousands(std::int64_t(o.FromMm) + o.WidthMm))
                    .arg(run->Number)
                    .arg(Thousands(run->LengthMm)));
        if (o.SillMm < 0)
            add(QStringLiteral(": its sill (%1 mm) is below the wall's foot").arg(Thousands(o.SillMm)));
        if (o.HeadMm <= o.SillMm)
            add(QStringLiteral(": its head (%1 mm) is not above its sill (%2 mm)")
                    .arg(Thousands(o.HeadMm), Thousands(o.SillMm)));
        else if (o.HeadMm > check.Plan.HeightMm)
            add(QStringLiteral(": its head (%1 mm) is above the wall's top (%2 mm)")
                    .arg(Thousands(o.HeadMm), Thousands(check.Plan.HeightMm)));
        else if (brick && o.SillMm >= 0) {
            const RoundedOpening rounded = RoundToCourses(o, *brick, mortarWidthMm);
            if (rounded.HeadCourse <= rounded.SillCourse)
                add(QStringLiteral(": its sill and head round to the same course line (%1)").arg(rounded.Said));
        }
    }
    // Overlaps, run by run in order along it: each against the one reaching furthest before it.
    std::vector<std::size_t> order(openings.size());
    // Sorts indices rather than the openings, so that problems can still name each opening by its
    // place in the plan. Openings with the same run and start keep their plan order.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return openings[a].Run != openings[b].Run ? openings[a].Run < openings[b].Run : openings[a].FromMm < openings[b].FromMm;
    });
    // `reach` is the index of the opening that ends furthest along among those already passed on
    // this run. Comparing only with the previous one would miss cases: with openings at 0 to
    // 3,000, 500 to 1,000 and 2,000 to 2,500 mm, the third is clear of the second but lies inside
    // the first.
    for (std::size_t k = 1, reach = order.empty() ? 0 : order[0]; k < order.size(); ++k) {
        const PlanOpening& before = openings[reach];
        const PlanOpening& o = openings[order[k]];
        const std::int64_t beforeEnd = std::int64_t(before.FromMm) + before.WidthMm;
        // The comparison is strict, so an opening may start exactly where the one before it ends.
        // The problem is filed under the later one along the run, while the text names the lower
        // number first.
        if (before.Run == o.Run && o.FromMm < beforeEnd)
            check.Add(PlanPart::Opening, int(order[k]),
                      QStringLiteral("openings %1 and %2 on run %3 overlap")
                          .arg(std::min(reach, order[k]) + 1)
                          .arg(std::max(reach, order[k]) + 1)
                          .arg(o.Run));
        // A new run starts afresh; on the same run only an opening that ends further on takes
        // over.
        if (before.Run != o.Run || std::int64_t(o.FromMm) + o.WidthMm > beforeEnd)
            reach = order[k];
    }
}

// How far from a run's start and end a pier must stand, clear of the run it
// meets at an outside corner, whose wall lies behind this one's there.
std::pair<double, double> PierClearance(const std::vector<PlanRun>& runs, const std::vector<RunNeighbours>& neighbours,
                                        const PlanRun& run, double thickness, std::int32_t mortarWidthMm)
{
    const PlanPoint dir = UnitStep(run.Direction);
    // `sign` is the direction, along this run, that leads from the given end into the run: 1 at
    // the start, -1 at the end. If the other wall's back points that way, its thickness takes up
    // the first stretch of this run's back face, and a pier must stand clear of it by a joint too:
    // 215 + 10 = 225 mm for a 215 mm wall with 10 mm joints. If it points away, nothing is in the
    // way and the clearance is 0.
    auto behind = [&](const RunEnd& end, int sign) {
        if (end.Kind != EndKind::Corner)
            return 0.0;
        const PlanRun& other = runs[std::size_t(end.OtherRun - 1)];
        const int along = other.Back.X * dir.X + other.Back.Y * dir.Y;
        return along == sign ? thickness + mortarWidthMm : 0.0;
    };
    const RunNeighbours& n = neighbours[std::size_t(run.Number - 1)];
    return {behind(n.Start, 1), behind(n.End, -1)};
}

// Checks each pier against its run's length, the corners, the cross walls and the openings, in
// that order. The first three failures (distance, end, corner) go on to the next pier, so the
// later tests see only piers that lie on their run.
void CheckPiers(Checker& check, const std::vector<PlanRun>& runs, const BrickStyle* brick, std::int32_t mortarWidthMm,
                const std::optional<double>& thickness)
{
    // Worked out once for all piers and only when there are some. The list has one entry per run,
    // so run number n is at n - 1.
    const std::vector<RunNeighbours> neighbours =
        check.Plan.Piers.empty() ? std::vector<RunNeighbours>() : check.Plan.Neighbours(thickness.value_or(0));
    for (std::size_t i = 0; i < check.Plan.Piers.size(); ++i) {
        const PlanPier& pier = check.Plan.Piers[i];
        const QString name = QStringLiteral("pier %1").arg(i + 1);
        const PlanRun* run = RunOf(check, runs, PlanPart::Pier, int(i), pier.Run, name);
        if (pier.FromMm < 0) {
            check.Add(PlanPart::Pier, int(i), name + QStringLiteral(" needs a distance of 0 mm or more"));
            continue;
        }
        // The missing run or brick has been reported already; without them neither the pier's end
        // nor its width is known.
        if (!run || !brick)
            continue;
        const double end = pier.FromMm + PierWidthMm(*brick, mortarWidthMm);
        if (end > double(run->LengthMm)) {
            check.Add(PlanPart::Pier, int(i),
                      QStringLiteral("%1 ends at %2 mm, past the end of run %3 at %4 mm")
                          .arg(name, WholeMm(end))
                          .arg(run->Number)
                          .arg(Thousands(run->LengthMm)));
            continue;
        }
        if (thickness && run->Direction != RunDirection::None) {
            const auto [fromStart, fromEnd] = PierClearance(runs, neighbours, *run, *thickness, mortarWidthMm);
            // On a 3,000 mm run with 225 mm to keep clear at its end, a 327.5 mm pier has to end
            // by 2,775 mm, so it may start at 2,447.5 mm at the latest.
            if (pier.FromMm < fromStart || end > double(run->LengthMm) - fromEnd) {
                check.Add(PlanPart::Pier, int(i),
                          QStringLiteral("%1 runs into the wall at the corner: it needs to stand %2 mm or more from "
                                         "the ends of run %3")
                              .arg(name, WholeMm(std::max(fromStart, fromEnd)))
                              .arg(run->Number));
                continue;
            }
        }
        // A cross wall meeting the run where the pier stands.
        if (thickness) {
            const PlanPoint dir = UnitStep(run->Direction);
            for (const PlanRun& cross : runs) {
                const RunNeighbours& n = neighbours[std::size_t(cross.Number - 1)];
                for (const RunEnd& meets : {n.Start, n.End}) {
                    if (meets.Kind != EndKind::Junction || meets.OtherRun != pier.Run)
                        continue;
                    // The runs of a junction cross at right angles, so this is 1 or -1: whether
                    // the cross wall's thickness extends forwards or backwards along the pier's
                    // run from the point where its named face meets it.
                    const double side = cross.Back.X * dir.X + cross.Back.Y * dir.Y;
                    const double a = double(meets.AtMm), b = a + side * *thickness;
                    // The pier needs a joint's gap on either side of the cross wall. A 215 mm wall
                    // from 1,000 to 1,215 mm with 10 mm joints allows a pier that ends by 990 or
                    // starts from 1,225 mm.
                    if (pier.FromMm < std::max(a, b) + mortarWidthMm && end + mortarWidthMm > std::min(a, b))
                        check.Add(PlanPart::Pier, int(i),
                                  QStringLiteral("%1 stands where run %2 meets run %3").arg(name).arg(cross.Number).arg(pier.Run));
                }
            }
        }
        for (std::size_t k = 0; k < check.Plan.Openings.size(); ++k) {
            const PlanOpening& o = check.Plan.Openings[k];
            // A pier may touch a reveal, as both comparisons are strict. Only the first opening it
            // stands in is reported.
            if (o.Run == pier.Run && pier.FromMm < std::int64_t(o.FromMm) + o.WidthMm && end > o.FromMm) {
                check.Add(PlanPart::Pier, int(i), QStringLiteral("%1 stands in opening %2").arg(name).arg(k + 1));
                break;
            }
        }
    }
}

// A cross wall cannot meet a run in one of its openings: nothing is there to
// tie it in or to butt it against.
void CheckJunctionsInOpenings(Checker& check, const std::vector<PlanRun>& runs, double thickness)
{
    if (check.Plan.Openings.empty())
        return;
    const std::vector<RunNeighbours> neighbours = check.Plan.Neighbours(thickness);
    for (std::size_t k = 0; k < check.Plan.Openings.size(); ++k) {
        const PlanOpening& o = check.Plan.Openings[k];
        // CheckOpenings reports an unknown run; here it must be passed over before it is used as
        // an index.
        if (o.Run < 1 || o.Run > int(runs.size()))
            continue;
        const PlanPoint dir = UnitStep(runs[std::size_t(o.Run - 1)].Direction);
        for (const PlanRun& cross : runs) {
            const RunNeighbours& n = neighbours[std::size_t(cross.Number - 1)];
            for (const RunEnd& meets : {n.Start, n.End}) {
                if (meets.Kind != EndKind::Junction || meets.OtherRun != o.Run)
                    continue;
                const double side = cross.Back.X * dir.X + cross.Back.Y * dir.Y;
                const double a = double(meets.AtMm), b = a + side * thickness;
                // Unlike the piers' test, this one adds no joint, so a cross wall may stand flush
                // with a reveal. For an opening from 1,000 to 1,900 mm, a 215 mm wall over 1,900
                // to 2,115 passes, while one over 1,685 to 1,900 is reported.
                if (o.FromMm < std::max(a, b) && std::int64_t(o.FromMm) + o.WidthMm > std::min(a, b))
                    check.Add(PlanPart::Opening, int(k),
                              QStringLiteral("opening %1 is where run %2 meets run %3").arg(k + 1).arg(cross.Number).arg(o.Run));
            }
        }
    }
}

} // namespace

// Runs the checks in the order the header promises. `brick` becomes null when the style or the
// mortar cannot be used, and the checks that need sizes are then skipped while those of the plan's
// shape still run.
std::vector<PlanProblem> CheckWallPlan(const WallPlan& plan, const BrickStyleList& styles, std::int32_t mortarWidthMm)
{
    Checker check{plan, {}};
    if (IsPier(plan.TheBond))
        check.Add(PlanPart::Bond, 0, QStringLiteral("bond %1 lays a pier, not a wall").arg(BondName(plan.TheBond)));
    const BrickStyle* brick = UsableStyle(check, PlanPart::Style, styles, plan.StyleId, "style");
    if (plan.TypeToLay() == WallType::Cavity) {
        if (plan.CavityMm <= 0)
            check.Add(PlanPart::Type, 0, QStringLiteral("a cavity wall needs a cavity above 0 mm"));
        // Called only for the problem it may add; the inner style itself is not needed here.
        UsableStyle(check, PlanPart::Type, styles, plan.InnerStyleId, "inner style");
    }
    // Has to come before the checks that work in courses: with the brick's height above 0 and the
    // mortar not below 0, a course is always higher than 0.
    if (mortarWidthMm < 0) {
        check.Add(PlanPart::Plan, 0, QStringLiteral("the mortar is below 0 mm"));
        brick = nullptr;
    }
    if (brick)
        CheckHeight(check, *brick, mortarWidthMm);
    const std::vector<PlanRun> runs = plan.Runs();
    CheckWalls(check, runs, brick);
    CheckOpenings(check, runs, brick, mortarWidthMm);
    // Thickness can still be missing with a good outer brick, as when a cavity wall's inner style
    // is not in the catalogue.
    if (brick)
        if (const std::optional<double> thickness = plan.ThicknessMm(styles))
            CheckJunctionsInOpenings(check, runs, *thickness);
    CheckPiers(check, runs, brick, mortarWidthMm, brick ? plan.ThicknessMm(styles) : std::nullopt);
    return check.Problems;
}
