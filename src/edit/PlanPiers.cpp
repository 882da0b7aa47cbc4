// The piers of a wall plan, course by course.

#include "edit/PlanPiers.h"

#include "edit/Closers.h"
#include "edit/CoursePattern.h"

std::vector<PierBrick> PlanPierCourses::BricksOf(int course) const
{
    std::vector<PierBrick> bricks;
    const double j = Joint, len = Brick->Length, wid = Brick->Width;
    const double header = (len + j) / 2; // a header's pitch
    // A row one brick wide behind the named face at `depth`: a stretcher and
    // a half bat, the bat first in alternate courses.
    auto row = [&](double depth) {
        const bool batFirst = (course % 2) == 1;
        const double across = LeafOffsetMm + depth + wid / 2;
        const double batLength = Half ? double(Half->Length) : 0;
        const double stretcherAt = batFirst ? FromMm + header : FromMm;
        bricks.push_back({stretcherAt + len / 2, across, Brick->Id, true});
        if (Half) {
            const double batAt = batFirst ? FromMm : FromMm + len + j;
            bricks.push_back({batAt + batLength / 2, across, Half->Id, true, true, CloserKind::HalfBat});
        }
    };
    // Three headers across, their backs at `back` behind the named face.
    auto headers = [&](double back) {
        for (int i = 0; i < 3; ++i)
            bricks.push_back({FromMm + i * header + wid / 2, LeafOffsetMm + back - len / 2, Brick->Id, false});
    };
    const double total = LeafDepthMm + ProjectionMm;
    if (TiedIn(course)) {
        headers(total);
        for (double depth = 0; depth + wid <= total - len - j + 0.5; depth += wid + j)
            row(depth);
    } else if (ProjectionMm > len / 2 + j) {
        headers(total);
    } else {
        row(LeafDepthMm + j);
    }
    return bricks;
}

std::vector<PlanPierCourses> PiersOf(const WallPlan& plan, const std::vector<PlanRun>& runs,
                                     const std::vector<int>& parities, const std::vector<PlanLeaf>& leaves,
                                     const BrickStyleList& styles, std::int32_t mortarWidthMm)
{
    std::vector<PlanPierCourses> piers;
    const BrickStyle* brick = styles.Find(plan.StyleId);
    if (!brick || leaves.empty())
        return piers;
    // Piers are of the plan's brick, on the back leaf when it is laid in it.
    const std::size_t leaf = leaves.size() - 1;
    if (leaves[leaf].Style != brick)
        return piers;
    const BrickStyle* half = FindBat(styles, *brick, CloserFace(CloserKind::HalfBat, *brick, mortarWidthMm));
    for (const PlanPier& pier : plan.Piers) {
        if (pier.Run < 1 || pier.Run > int(runs.size()))
            continue;
        PlanPierCourses p;
        p.Run = pier.Run;
        p.Leaf = leaf;
        p.Phase = parities[std::size_t(pier.Run - 1)];
        p.FromMm = pier.FromMm;
        p.WidthMm = PierWidthMm(*brick, mortarWidthMm);
        p.LeafOffsetMm = leaves[leaf].OffsetMm;
        p.LeafDepthMm = leaves[leaf].DepthMm;
        const double pitch = double(brick->Length) + mortarWidthMm;
        p.ProjectionMm = pier.Projection == PierProjection::HalfBrick ? pitch / 2 : pitch;
        p.Brick = brick;
        p.Half = half;
        p.Joint = mortarWidthMm;
        piers.push_back(p);
    }
    return piers;
}
