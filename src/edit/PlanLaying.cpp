// Laying a wall plan: leaf by leaf, run by run, course by course, each course
// cut into stretches by its openings, lintels and the cross walls tied
// through it, and each stretch set out from its ends.

#include "edit/PlanLaying.h"

#include "edit/BondGeometry.h"
#include "edit/PlanLeaves.h"
#include "edit/PlanLintels.h"
#include "edit/PlanOpenings.h"
#include "edit/PlanPiers.h"
#include "edit/PlanSummary.h"
#include "edit/StretchFill.h"
#include "edit/WallPlanCheck.h"
#include "edit/WallTies.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// What stands in a course of a leaf's run and cuts it: [From, To] along the
// run; the stretches beside it stop a joint short unless it is an opening.
struct Blocked {
    double From = 0, To = 0;
    bool Opening = false;
};


// The axes of a run: a brick so far along it and so far across it stands at Start + Dir * along +
// Back * across. Dir is one step along X or Y, with a sign, so distances along the run stay in mm
// and grow from its start whichever way it heads.
struct RunFrame {
    PlanPoint Start, Dir, Back;
    bool AlongX = true;
};

RunFrame FrameOf(const PlanRun& run)
{
    RunFrame f;
    f.Start = run.Start;
    f.AlongX = run.Direction == RunDirection::PlusX || run.Direction == RunDirection::MinusX;
    f.Dir = {run.Direction == RunDirection::PlusX ? 1 : run.Direction == RunDirection::MinusX ? -1 : 0,
             run.Direction == RunDirection::PlusY ? 1 : run.Direction == RunDirection::MinusY ? -1 : 0};
    f.Back = run.Back;
    return f;
}

// Takes the middle of the brick in the run's own measure and turns it into plan mm: on a run
// heading to minus X from 6000, 100 along gives x 5900. The two flags are compared, not tested one
// by one, since a header on a run along Y lies with its length along X, just as a stretcher does
// on a run along X.
PlacedBrick Place(MmPlacer& placer, const RunFrame& f, double along, double across, std::int32_t style, bool lengthAlong)
{
    const double x = f.Start.X + f.Dir.X * along + f.Back.X * across;
    const double y = f.Start.Y + f.Dir.Y * along + f.Back.Y * across;
    const std::int32_t code = lengthAlong == f.AlongX ? LengthAlongX : LengthAlongY;
    return placer.Make(x, y, style, code);
}


} // namespace

// Works in stages that need their order: refuse a plan that fails the checks or is too big, settle
// where each leaf's runs end, mark the courses in which cross walls cannot tie in, and then place
// bricks. A refusal replaces Work as a whole, so no half-laid courses are handed back.
LaidPlan LayPlan(const WallPlan& plan, const BrickStyleList& styles, std::int32_t mortarWidthMm)
{
    LaidPlan laid;
    // The code below leans on these checks: it looks up lintel styles and uses what it finds
    // without testing it again. The first problem alone is reported.
    const std::vector<PlanProblem> problems = CheckWallPlan(plan, styles, mortarWidthMm);
    if (!problems.empty()) {
        laid.Work = FailedWork(problems.front().Text);
        return laid;
    }
    QString leafNote;
    const std::vector<PlanLeaf> leaves = LeavesOf(plan, styles, mortarWidthMm, leafNote);
    if (leaves.empty()) {
        laid.Work = FailedWork(QStringLiteral("The catalogue holds no style %1").arg(plan.StyleId));
        return laid;
    }
    const double j = mortarWidthMm;
    const std::vector<PlanRun> runs = plan.Runs();
    const std::vector<RunNeighbours> neighbours = plan.Neighbours(plan.ThicknessMm(styles).value_or(0));
    const std::vector<int> parities = RunParities(runs, neighbours);
    const PlanLeaf& outer = leaves.front();
    const int courses = outer.Courses;

    // At most a piece every quarter of a brick's pitch, in each half of a
    // one-brick leaf, along every run and past its ends by the wall's depth.
    double pieces = 0;
    // Summed in double, so that a huge plan cannot overflow before it is compared. With 215 mm
    // bricks and 10 mm joints a quarter pitch is 56.25 mm, so a 6000 mm run of a half-brick leaf
    // 102 mm deep counts 6204 / 56.25, about 110 pieces a course.
    for (const PlanLeaf& leaf : leaves) {
        double along = 0;
        for (const PlanRun& run : runs)
            along += double(run.LengthMm) + 2 * leaf.OffsetMm + 2 * leaf.DepthMm;
        pieces += along / ((double(leaf.Style->Length) + j) / 4) * (leaf.Thick ? 2 : 1) * leaf.Courses;
    }
    // The count is a ceiling, not a forecast: a course of whole stretchers lays about a quarter of
    // it, so a plan may be refused though its real number of bricks would be under the limit.
    if (pieces > double(MaxLaidBricks)) {
        laid.Work = FailedWork(QStringLiteral("A plan of more than %1 bricks is not laid at once").arg(MaxLaidBricks));
        return laid;
    }

    // The ends of every leaf are worked out before any brick is laid, because the last leaf needs
    // the slots that the cross walls of all leaves take in it.
    std::vector<LeafRuns> leafRuns;
    std::vector<JunctionSlot> tiedIn;
    for (std::size_t l = 0; l < leaves.size(); ++l)
        leafRuns.push_back(LeafRunsOf(runs, neighbours, parities, leaves, l, j));
    // A cross wall butts, not ties in, where a lintel of the wall it meets lies.
    std::map<std::pair<int, int>, std::vector<std::pair<double, double>>> lintelSpans;
    // The back leaf's openings are the ones asked for, since that is the leaf cross walls tie
    // into. Each span is the lintel with a joint on both sides: one from 1000, 1200 long, with 10
    // mm joints is kept as 990 to 2210. Notes are not collected here; the laying loop asks for the
    // openings again and collects them then.
    for (const PlanRun& run : runs)
        for (const LeafOpening& open :
             OpeningsInLeaf(plan, run.Number, leaves.back(), outer, leaves.size() > 1, courses, styles, mortarWidthMm, nullptr))
            if (open.Lintel.StyleId)
                lintelSpans[{run.Number, open.Rounded.HeadCourse}].emplace_back(open.Lintel.FromMm - j,
                                                                               open.Lintel.FromMm + open.Lintel.LengthMm + j);
    for (std::size_t l = 0; l < leaves.size(); ++l) {
        for (JunctionSlot& slot : leafRuns[l].Slots) {
            // The slot in the main wall and the end of the cross wall describe the same joint from
            // two sides, so both must get the same untied courses. If they differed, the cross
            // wall would run into bricks of the main wall or leave a hole in it. Run numbers count
            // from 1, hence the step down.
            LeafRunEnd& end = (slot.AtEnd ? leafRuns[l].Ends : leafRuns[l].Starts)[std::size_t(slot.CrossRun - 1)];
            for (int k = 0; k < leaves[l].Courses; ++k) {
                const auto spans = lintelSpans.find({slot.Run, k});
                if (spans == lintelSpans.end())
                    continue;
                for (const auto& [from, to] : spans->second)
                    if (slot.FromMm < to && slot.ToMm > from) {
                        // The list stays empty for a slot that no lintel touches, which reads as
                        // tied throughout. Resizing again for a second lintel keeps the marks
                        // already made.
                        slot.Untied.resize(std::size_t(leaves[l].Courses));
                        slot.Untied[std::size_t(k)] = true;
                    }
            }
            end.Untied = slot.Untied;
        }
        // These are copies, so they are taken after the untied courses have been marked.
        tiedIn.insert(tiedIn.end(), leafRuns[l].Slots.begin(), leafRuns[l].Slots.end());
    }
    const std::vector<PlanPierCourses> piers = PiersOf(plan, runs, parities, leaves, styles, mortarWidthMm);

    LaidWork& work = laid.Work;
    work.Courses.resize(std::size_t(courses));
    MmPlacer placer;
    PlanTally tally;
    QStringList said;

    for (std::size_t l = 0; l < leaves.size(); ++l) {
        const PlanLeaf& leaf = leaves[l];
        const BrickStyle& style = *leaf.Style;
        WallSetOut w(styles, style, mortarWidthMm, leaf.Thick);
        if (!leaf.Thick)
            w.Queen = nullptr; // a queen closer is a brick's length deep
        const bool quoinBond = leaf.TheBond == Bond::English || leaf.TheBond == Bond::Flemish || leaf.TheBond == Bond::Garden;
        // A quoin turned with three-quarter bats: in header bond, and in a
        // half-brick leaf's English or Flemish, where a queen closer will not
        // go. The course that starts with them passes the corner and its end
        // shows as the quoin header of the other run's course, whose headers
        // then lap those of the course below by a quarter brick.
        const bool quoinByBats = leaf.TheBond == Bond::Header || (!leaf.Thick && quoinBond && w.ThreeQuarter);
        if (leaf.Thick && quoinBond && !w.Queen && w.ThreeQuarter)
            said << QStringLiteral("The catalogue holds no queen closer of %1: the quoins and stopped ends are closed with "
                                   "three-quarter bats.")
                        .arg(style.Name.trimmed());
        const bool last = l + 1 == leaves.size();
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const PlanRun& run = runs[r];
            const RunFrame frame = FrameOf(run);
            // The upright joints of the course last laid in this run, which the next course is set
            // out against. It starts empty for each run of each leaf, so the lowest course has
            // nothing to lap.
            std::vector<double> below;
            std::vector<LeafOpening> opens =
                OpeningsInLeaf(plan, run.Number, leaf, outer, leaves.size() > 1, courses, styles, mortarWidthMm, &said);
            // A lintel may lie on top of the leaf: with 32 courses, numbered 0 to 31, a head at
            // course 32 still needs its lintel, so the loop goes one course further.
            int lastCourse = leaf.Courses - 1;
            for (const LeafOpening& open : opens)
                if (open.Lintel.StyleId)
                    lastCourse = std::max(lastCourse, open.Rounded.HeadCourse);
            for (int k = 0; k <= lastCourse; ++k) {
                // Leaves with different course heights share the outer leaf's layers, so a course
                // of this leaf is looked up, not used as the layer itself. The test after it keeps
                // the index inside Courses, which has one entry for each outer course.
                const int layer = LayerOfCourse(leaf, outer, k);
                if (layer >= courses)
                    break;
                // Above the leaf's own courses only lintels are laid.
                const bool lintelsOnly = k >= leaf.Courses;
                std::vector<Blocked> blocked;
                std::vector<PlacedBrick>& course = work.Courses[std::size_t(layer)];
                const LeafEnd start = leafRuns[l].Starts[r].In(k);
                const LeafEnd end = leafRuns[l].Ends[r].In(k);
                for (LeafOpening& open : opens) {
                    const PlanOpening& o = *open.Opening;
                    // The head course is not part of the gap: a sill at 12 and a head at 28 leave
                    // courses 12 to 27 open, and the lintel lies in 28.
                    if (k >= open.Rounded.SillCourse && k < open.Rounded.HeadCourse)
                        blocked.push_back({double(o.FromMm), double(o.FromMm) + o.WidthMm, true});
                    if (k == open.Rounded.HeadCourse && open.Lintel.StyleId) {
                        // Near a corner the lintel moves along, clear of the other run's bricks.
                        const double length = open.Lintel.LengthMm;
                        double from = std::max(open.Lintel.FromMm, start.AtMm + j);
                        // The far end is applied last and so wins if both limits cannot be met.
                        // With the run's end at 2000, 10 mm joints and a 1200 mm lintel, it starts
                        // at 790 at the latest.
                        from = std::min(from, end.AtMm - j - length);
                        const double to = from + length;
                        // The shorter of the two bearings counts. A lintel from 790 to 1990 over
                        // an opening from 900 to 1800 bears 110 mm at one side and 190 at the
                        // other, so 110 is compared. The half millimetre below absorbs rounding.
                        const double bearing = std::min(o.FromMm - from, to - o.FromMm - o.WidthMm);
                        if (bearing < LintelBearingMm - 0.5 && !open.ShortBearingSaid) {
                            said << QStringLiteral("The lintel over opening %1 on run %2 bears only %3 mm at one end: the "
                                                   "opening stands too near the end of its run.")
                                        .arg(open.Index + 1)
                                        .arg(run.Number)
                                        .arg(WholeMm(std::max(0.0, bearing)));
                            open.ShortBearingSaid = true;
                        }
                        // Blocked where it was moved to, not where it was first set out, so the
                        // bricks beside it stop a joint from its real ends.
                        blocked.push_back({from, to, false});
                        const BrickStyle& lintel = *styles.Find(*open.Lintel.StyleId);
                        // Two lintels stand flush with the two faces of the leaf: at 102 mm wide
                        // in a leaf 215 deep their middles are 51 and 164 mm in, with 11 mm
                        // between them. A single one lies in the middle of the depth.
                        for (int i = 0; i < open.LintelsSideBySide; ++i) {
                            const double across = open.LintelsSideBySide == 1
                                                      ? leaf.OffsetMm + leaf.DepthMm / 2
                                                      : leaf.OffsetMm + (i == 0 ? lintel.Width / 2.0 : leaf.DepthMm - lintel.Width / 2.0);
                            course.push_back(Place(placer, frame, (from + to) / 2, across, lintel.Id, true));
                            ++tally.Lintels[lintel.Id];
                        }
                    }
                }
                if (lintelsOnly)
                    continue;
                // Cross walls are tied into the back leaf alone, so the leaves in front of it run
                // on unbroken.
                if (last)
                    for (const JunctionSlot& slot : tiedIn)
                        if (slot.Run == run.Number && slot.TiedIn(k))
                            blocked.push_back({slot.FromMm, slot.ToMm, false});
                for (const PlanPierCourses& pier : piers)
                    if (pier.Run == run.Number && pier.Leaf == l)
                        for (const Blocked& b : {Blocked{pier.SlotFrom(k), pier.SlotTo(k), false}})
                            if (b.To > b.From)
                                blocked.push_back(b);
                // The stretches are laid from the run's start to its end, and the loop below moves
                // on from one block to the next, so it needs them in order of where they begin.
                std::sort(blocked.begin(), blocked.end(), [](const Blocked& a, const Blocked& b) { return a.From < b.From; });

                std::vector<double> perpends;
                StretchRequest stretch;
                // Runs that meet at a corner have different parities, so in one course they start
                // with opposite courses of the bond. Turning the quoin with bats moves the whole
                // pattern on by one: course 3 of a run with parity 1 is laid as 4, or as 5 with
                // bats.
                stretch.Course = k + parities[r] + (quoinByBats ? 1 : 0);
                stretch.From = start.AtMm;
                stretch.Start = StretchEnd(int(start.Kind));
                stretch.StartButtBy = start.ButtBy;
                auto lay = [&](double to, StretchEnd kind, double buttBy) {
                    stretch.To = to;
                    stretch.End = kind;
                    stretch.EndButtBy = buttBy;
                    // Also catches a stretch that ends before it starts, as happens where two
                    // blocks touch or overlap.
                    if (stretch.To - stretch.From < 1)
                        return;
                    const StretchFilled filled = FillStretch(w, leaf.TheBond, stretch, below);
                    AddPerpends(filled, j, perpends);
                    // Compared without the sign but kept with it: a change of -3 replaces one of
                    // 2.
                    if (std::abs(filled.PerpendChange) > std::abs(tally.WidestChange))
                        tally.WidestChange = filled.PerpendChange;
                    if (filled.CutMm > 0)
                        ++tally.Cuts;
                    for (const MissingCloser& m : filled.Missing)
                        tally.Missing.emplace_back(m, &style);
                    for (const StretchPiece& piece : filled.Pieces) {
                        const double along = piece.Start + piece.What.Face / 2;
                        const std::int32_t id = piece.What.Style->Id;
                        // Each brick is counted once, and the order of the tests matters. Cut
                        // pieces of a leaf in another style than the outer one are counted by
                        // style id, those of the outer style by kind of closer, and whole bricks
                        // by style.
                        auto put = [&](double across, bool lengthAlong) {
                            course.push_back(Place(placer, frame, along, across, id, lengthAlong));
                            if (piece.What.Closer && leaf.Style != outer.Style)
                                ++tally.OtherCut[id];
                            else if (piece.What.Closer)
                                tally.Closers.Add(piece.What.Kind);
                            else
                                ++tally.ByStyle[id];
                        };
                        // A header reaches through the leaf, so one brick in the middle of the
                        // depth does, as it does in a half-brick leaf. A stretcher in a thick leaf
                        // needs two, one behind the other, each set against its own face.
                        if (piece.What.Across || !leaf.Thick)
                            put(leaf.OffsetMm + leaf.DepthMm / 2, !piece.What.Across);
                        else {
                            put(leaf.OffsetMm + style.Width / 2.0, true);
                            put(leaf.OffsetMm + leaf.DepthMm - style.Width / 2.0, true);
                        }
                    }
                };
                for (const Blocked& b : blocked) {
                    // Skips a block already passed by an earlier, longer one, and one beyond this
                    // course's end, which moves from course to course at a corner.
                    if (b.To <= stretch.From || b.From >= end.AtMm)
                        continue;
                    lay(b.Opening ? b.From : b.From - j, StretchEnd::Stopped, 0);
                    // An opening's edge is where the bricks resume, other blocks need a joint
                    // first: after a lintel from 750 to 1950 with 10 mm joints, one stretch ends
                    // at 740 and the next starts at 1960. Taking the larger value keeps an
                    // overlapped block from moving the start back. From here on the run's own
                    // start no longer applies.
                    stretch.From = std::max(stretch.From, b.Opening ? b.To : b.To + j);
                    stretch.Start = StretchEnd::Stopped;
                    stretch.StartButtBy = 0;
                }
                lay(end.AtMm, StretchEnd(int(end.Kind)), end.ButtBy);
                std::sort(perpends.begin(), perpends.end());
                // Joints of the stretches alone are carried up to the next course; lintels and
                // pier bricks add none.
                below = std::move(perpends);
                for (const PlanPierCourses& pier : piers)
                    if (pier.Run == run.Number && pier.Leaf == l)
                        for (const PierBrick& brick : pier.BricksOf(k)) {
                            course.push_back(Place(placer, frame, brick.AlongMm, brick.AcrossMm, brick.StyleId, brick.LengthAlong));
                            if (brick.Closer)
                                tally.Closers.Add(brick.Kind);
                            else
                                ++tally.ByStyle[brick.StyleId];
                        }
            }
        }
    }
    // Tested once, after everything is placed, and all the work is then dropped.
    if (placer.OutOfRange) {
        laid.Work = FailedWork(QStringLiteral("The plan would reach past the drawing's range of positions"));
        return laid;
    }

    work.Levels = CourseLevels(courses, outer.CourseMm);
    work.LevelStep = std::int32_t(MmToUnits(outer.CourseMm));

    // The top course has no joint above it, so one is taken off: 32 courses of 75 mm with 10 mm
    // joints stand 2390 mm high.
    work.Summary = PlanSummary(tally, styles, courses, courses * outer.CourseMm - j);
    if (!leafNote.isEmpty())
        said.prepend(leafNote.trimmed());
    // An empty list of piers for a plan that asks for some means that none could be bonded in,
    // which is said rather than passed over.
    if (!plan.Piers.empty() && piers.empty())
        said << QStringLiteral("Piers are bonded into a back leaf of the plan's brick: this plan's %1 not laid.")
                    .arg(plan.Piers.size() == 1 ? QStringLiteral("pier is") : QStringLiteral("%1 piers are").arg(plan.Piers.size()));
    said << PlanTallyNotes(tally);
    // Both leaves of a cavity wall may say the same of an opening.
    said.removeDuplicates();
    work.Note = said.join(QLatin1Char(' '));

    // Ties are counted for the summary and are not placed among the bricks.
    if (plan.TypeToLay() == WallType::Cavity)
        for (const PlanRun& run : runs)
            laid.Ties += qsizetype(WallTies(plan, run.Number, styles, mortarWidthMm).size());
    return laid;
}

QString PlanSummaryText(const LaidPlan& laid)
{
    // The summary comes without its full stop, while the note is made of whole sentences and is
    // added as it is.
    QString text = laid.Work.Summary + QLatin1Char('.');
    if (!laid.Work.Note.isEmpty())
        text += QLatin1Char(' ') + laid.Work.Note;
    if (laid.Ties > 0)
        text += QStringLiteral(" %1 wall ties.").arg(Thousands(laid.Ties));
    return text;
}
