// The leaves of a wall plan and where their runs end course by course.

#include "edit/PlanLeaves.h"

#include "edit/BondGeometry.h"
#include "edit/Closers.h"
#include "edit/CoursePattern.h"

#include <algorithm>
#include <deque>

namespace {

// The bonds a half-brick leaf can lay with no snap headers.
bool HalfBrickBond(Bond bond) { return bond == Bond::Stretcher || bond == Bond::Third || bond == Bond::Stack; }

// Each leaf gets its own course height and count from its own brick, so two leaves of one wall may
// differ in both. The leaf points at the style it is given, which must outlive it.
PlanLeaf LeafOf(const BrickStyle& style, Bond bond, bool thick, double offset, double depth, const WallPlan& plan,
                std::int32_t joint)
{
    PlanLeaf leaf;
    leaf.Style = &style;
    leaf.TheBond = bond;
    leaf.Thick = thick;
    leaf.OffsetMm = offset;
    leaf.DepthMm = depth;
    leaf.CourseMm = double(style.Height) + joint;
    leaf.Courses = CoursesInHeight(plan.HeightMm, style.Height, joint);
    return leaf;
}

// Multiplied in double, since the product of two plan coordinates can pass 32 bits. With a unit
// step as one side it gives the distance along that axis, and between two unit steps 1, -1 or 0.
double Dot(PlanPoint a, PlanPoint b) { return double(a.X) * b.X + double(a.Y) * b.Y; }

PlanPoint Unit(const PlanRun& run) { return UnitStep(run.Direction); }

PlanPoint Minus(PlanPoint a, PlanPoint b) { return {a.X - b.X, a.Y - b.Y}; }

} // namespace

// The leaves come in order from the face of the wall to its back, and callers count on that: the
// first sets the layers, and the last is the one cross walls tie into. The result is empty when
// the plan's brick is not in the catalogue.
std::vector<PlanLeaf> LeavesOf(const WallPlan& plan, const BrickStyleList& styles, std::int32_t mortarWidthMm,
                               QString& note)
{
    std::vector<PlanLeaf> leaves;
    const BrickStyle* brick = styles.Find(plan.StyleId);
    if (!brick)
        return leaves;
    const double j = mortarWidthMm;
    // A half-brick leaf shows headers as snap headers: half bats.
    Bond halfBond = HalfBrickBond(plan.TheBond) ? plan.TheBond : Bond::Stretcher;
    if (!HalfBrickBond(plan.TheBond) && !IsPier(plan.TheBond)) {
        if (FindBat(styles, *brick, CloserFace(CloserKind::HalfBat, *brick, mortarWidthMm)))
            halfBond = plan.TheBond;
    }
    const WallType type = plan.TypeToLay();
    const bool thickBond = IsThick(plan.TheBond);
    // Said when a half-brick leaf is really laid: a one-brick wall in a thick bond is a single
    // leaf and has no use for the fallback.
    if ((type != WallType::OneBrick || !thickBond) && halfBond != plan.TheBond)
        note += QStringLiteral("The catalogue holds no half bat of %1 for snap headers: the half-brick leaves are laid "
                               "in stretcher bond. ")
                    .arg(brick->Name);
    switch (type) {
    case WallType::HalfBrick: leaves.push_back(LeafOf(*brick, halfBond, false, 0, brick->Width, plan, mortarWidthMm)); break;
    case WallType::OneBrick:
        // A thick bond makes one leaf as deep as a brick is long. Any other bond makes two
        // half-brick leaves with a joint between: bricks 102 mm wide and a 10 mm joint put the
        // second at 112 and the back of the wall at 214.
        if (thickBond) {
            leaves.push_back(LeafOf(*brick, plan.TheBond, true, 0, brick->Length, plan, mortarWidthMm));
        } else {
            leaves.push_back(LeafOf(*brick, halfBond, false, 0, brick->Width, plan, mortarWidthMm));
            leaves.push_back(LeafOf(*brick, halfBond, false, brick->Width + j, brick->Width, plan, mortarWidthMm));
        }
        break;
    case WallType::Cavity: {
        leaves.push_back(LeafOf(*brick, halfBond, false, 0, brick->Width, plan, mortarWidthMm));
        // The inner leaf starts behind the outer brick and the cavity, at 177 mm for a 102 mm
        // brick and a 75 mm cavity, and is laid in stretcher bond whatever the plan's bond.
        if (const BrickStyle* inner = styles.Find(plan.InnerStyleId)) {
            PlanLeaf leaf = LeafOf(*inner, Bond::Stretcher, false, double(brick->Width) + plan.CavityMm, inner->Width,
                                   plan, mortarWidthMm);
            leaf.Inner = true;
            leaves.push_back(leaf);
        }
        break;
    }
    }
    return leaves;
}

LeafEnd LeafRunEnd::In(int course) const
{
    if (Kind == EndKind::Stopped)
        return {LeafEnd::How::Stopped, StoppedMm, 0};
    // A course past the end of the list counts as tied, so an empty list means that no course is
    // held back.
    const bool untied = std::size_t(course) < Untied.size() && Untied[std::size_t(course)];
    // Every other course passes: with Phase 1 courses 1, 3 and 5 run through and 0, 2 and 4 butt.
    // An end that does not tie butts in all of them.
    if (Ties && !untied && (course + Phase) % 2 == 0)
        return {LeafEnd::How::Pass, PassMm, 0};
    return {LeafEnd::How::Butt, ButtMm, ButtBy};
}

// Gives runs that meet at a corner opposite parities by walking outwards from the first run not
// yet reached, where -1 marks such a run. Four runs closed into a rectangle get 0, 1, 0, 1.
// Junctions are not followed, so a cross wall starts afresh at 0.
std::vector<int> RunParities(const std::vector<PlanRun>& runs, const std::vector<RunNeighbours>& neighbours)
{
    std::vector<int> parity(runs.size(), -1);
    for (std::size_t first = 0; first < runs.size(); ++first) {
        if (parity[first] >= 0)
            continue;
        parity[first] = 0;
        std::deque<std::size_t> next{first};
        while (!next.empty()) {
            const std::size_t r = next.front();
            next.pop_front();
            for (const RunEnd& end : {neighbours[r].Start, neighbours[r].End}) {
                if (end.Kind != EndKind::Corner)
                    continue;
                const std::size_t other = std::size_t(end.OtherRun - 1);
                if (parity[other] < 0) {
                    parity[other] = 1 - parity[r];
                    next.push_back(other);
                }
            }
        }
    }
    return parity;
}

// Starts and Ends get one entry for each run, in run order, so they can be indexed like the runs.
// Distances are measured along each run from its start, and a negative one lies before it.
LeafRuns LeafRunsOf(const std::vector<PlanRun>& runs, const std::vector<RunNeighbours>& neighbours,
                    const std::vector<int>& parities, const std::vector<PlanLeaf>& leaves, std::size_t leaf,
                    double joint)
{
    LeafRuns result;
    const PlanLeaf& me = leaves[leaf];
    const PlanLeaf& last = leaves.back();
    const double o = me.OffsetMm, d = me.DepthMm;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const PlanRun& run = runs[r];
        const PlanPoint dir = Unit(run);
        const double length = double(run.LengthMm);
        for (const bool atEnd : {false, true}) {
            const RunEnd& meets = atEnd ? neighbours[r].End : neighbours[r].Start;
            LeafRunEnd end;
            end.Kind = meets.Kind;
            end.StoppedMm = atEnd ? length : 0;
            const PlanPoint at = atEnd ? run.End : run.Start;
            const double base = atEnd ? length : 0;
            // Away from the run's body: +1 at the end, -1 at the start.
            const double out = atEnd ? 1 : -1;
            if (meets.Kind == EndKind::Corner) {
                const std::size_t k = std::size_t(meets.OtherRun - 1);
                const PlanRun& other = runs[k];
                // Where the other run's leaf face stands along this run, and
                // whether its body lies back toward this run (an outside corner).
                const double face = base + o * Dot(other.Back, dir);
                // At an outside corner the other run's body lies within this run's length. With a
                // run of 6000, a leaf 102 deep at offset 0 and 10 mm joints, the end passes to
                // 6000 and butts at 5888. At an inside corner it passes to 6102 and butts at 5990.
                const bool outside = Dot(other.Back, dir) == -out;
                end.PassMm = outside ? face : face + out * d;
                end.ButtMm = outside ? face - out * (d + joint) : face - out * joint;
                end.ButtBy = d + joint;
                // The end that comes first in run order decides the corner's courses.
                const bool otherAtEnd = neighbours[k].End.Kind == EndKind::Corner && neighbours[k].End.OtherRun == run.Number &&
                                        other.End == at;
                const int mine = int(2 * r + (atEnd ? 1 : 0));
                const int theirs = int(2 * k + (otherAtEnd ? 1 : 0));
                // The two ends of a corner take their phase from one of them, the second a step on
                // from the first, so in each course one passes and the other butts. With phases 0
                // and 1 the first passes in even courses and the second in odd ones.
                end.Phase = mine < theirs ? parities[r] : parities[k] + 1;
            } else if (meets.Kind == EndKind::Junction) {
                const PlanRun& main = runs[std::size_t(meets.OtherRun - 1)];
                const double behind = Dot(Minus(at, main.Start), main.Back);
                const double turn = Dot(dir, main.Back);
                // Finds the two faces of the main wall's back leaf as distances along this run. A
                // cross wall that starts on the main run's line and heads to its back, with that
                // leaf 215 deep at offset 0, gets 0 and 215: it passes to 0 and, with a 10 mm
                // joint, butts at 225.
                const double a = base + (last.OffsetMm - behind) * turn;
                const double b = base + (last.OffsetMm + last.DepthMm - behind) * turn;
                const double nearFace = atEnd ? std::min(a, b) : std::max(a, b);
                const double farFace = atEnd ? std::max(a, b) : std::min(a, b);
                end.PassMm = farFace;
                end.ButtMm = nearFace - out * joint;
                end.ButtBy = last.DepthMm + joint;
                end.Phase = parities[r];
                // Beds of different heights do not line up, so such a leaf butts in every course
                // and no slot is cut for it.
                end.Ties = me.CourseMm == last.CourseMm;
                // The room this leaf takes in the run it is tied into.
                const double along = Dot(Minus(at, main.Start), Unit(main));
                const double side = Dot(run.Back, Unit(main));
                // The leaf may lie to either side of its line, so the two edges can come out in
                // reverse and are put in order below. At 3000 along the main run, a leaf 102 deep
                // on the side toward the start takes 2898 to 3000. The slot carries the same
                // parity as the end's phase, so the gap opens in the courses that pass.
                const double s0 = along + o * side, s1 = along + (o + d) * side;
                if (end.Ties)
                    result.Slots.push_back({main.Number, parities[r], std::min(s0, s1), std::max(s0, s1), run.Number, atEnd, {}});
            }
            (atEnd ? result.Ends : result.Starts).push_back(end);
        }
    }
    return result;
}
