// The wall plan's runs, their neighbours, and the courses its height makes.

#include "edit/WallPlan.h"

#include "edit/BondGeometry.h"

#include <cstdlib>

namespace {

// Compares coordinates exactly: a slanting leg, even by 1 mm, and a leg of no length both give
// None, which the rest of the plan passes over.
RunDirection DirectionOf(PlanPoint from, PlanPoint to)
{
    if (from.Y == to.Y && to.X > from.X)
        return RunDirection::PlusX;
    if (from.Y == to.Y && to.X < from.X)
        return RunDirection::MinusX;
    if (from.X == to.X && to.Y > from.Y)
        return RunDirection::PlusY;
    if (from.X == to.X && to.Y < from.Y)
        return RunDirection::MinusY;
    return RunDirection::None;
}


// Four corners make four legs when closed and three when open; fewer than two make none, closed or
// not.
int LegCount(const WallLine& line)
{
    const int corners = int(line.Corners.size());
    if (corners < 2)
        return 0;
    return line.Closed ? corners : corners - 1;
}

// Twice the signed area of a closed line: above 0 when it goes round
// anticlockwise (X to the right, Y up). In doubles: the products of 32-bit
// coordinates summed over many corners pass 64 bits.
double TwiceArea(const WallLine& line)
{
    double sum = 0;
    const std::size_t n = line.Corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        const PlanPoint a = line.Corners[i];
        const PlanPoint b = line.Corners[(i + 1) % n];
        // Each edge adds its cross product. A square of side 1000 from the origin, taken
        // anticlockwise, adds 0, 1000000, 1000000 and 0, which makes twice its area; taken
        // clockwise the sum is negative.
        sum += double(a.X) * double(b.Y) - double(b.X) * double(a.Y);
    }
    return sum;
}

bool AlongX(RunDirection d) { return d == RunDirection::PlusX || d == RunDirection::MinusX; }

// What a free end at `at` of run `self` meets among `runs`, given which ends
// of every run are free.
RunEnd Meet(const std::vector<PlanRun>& runs, const std::vector<RunNeighbours>& joined, const PlanRun& self,
            PlanPoint at, double thicknessMm)
{
    RunEnd best;
    for (const PlanRun& other : runs) {
        // Only runs at right angles to this one can be met; parallel runs and those without a
        // direction are skipped.
        if (other.Number == self.Number || other.Direction == RunDirection::None ||
            AlongX(other.Direction) == AlongX(self.Direction))
            continue;
        const bool x = AlongX(other.Direction);
        const std::int64_t along = x ? at.X : at.Y;
        const std::int64_t lo = std::min<std::int64_t>(x ? other.Start.X : other.Start.Y, x ? other.End.X : other.End.Y);
        const std::int64_t hi = std::max<std::int64_t>(x ? other.Start.X : other.Start.Y, x ? other.End.X : other.End.Y);
        const std::int64_t across = x ? std::int64_t(at.Y) - other.Start.Y : std::int64_t(at.X) - other.Start.X;
        // Back is a unit step, so the product is the distance behind the other run's face,
        // negative in front of it. For a run along +X at Y 0 with Back {0, -1}, a point at Y -100
        // lies 100 behind and is met if the wall is at least that thick.
        const std::int64_t behind = across * (x ? other.Back.Y : other.Back.X);
        if (along < lo || along > hi || behind < 0 || double(behind) > thicknessMm)
            continue;
        const std::int64_t fromStart = std::llabs(along - (x ? other.Start.X : other.Start.Y));
        // Run numbers start at 1, hence the - 1. A corner needs the very same point and an end
        // still free; an end already joined within its line can only give a junction.
        const bool atStart = at == other.Start && joined[std::size_t(other.Number - 1)].Start.Kind == EndKind::Stopped;
        const bool atEnd = at == other.End && joined[std::size_t(other.Number - 1)].End.Kind == EndKind::Stopped;
        if (atStart || atEnd)
            return {EndKind::Corner, other.Number, 0};
        // The first junction in run order is kept, but the search goes on, because a corner found
        // later takes precedence over it.
        if (best.Kind == EndKind::Stopped)
            best = {EndKind::Junction, other.Number, fromStart};
    }
    return best;
}

} // namespace

PlanPoint UnitStep(RunDirection direction)
{
    switch (direction) {
    case RunDirection::PlusX: return {1, 0};
    case RunDirection::MinusX: return {-1, 0};
    case RunDirection::PlusY: return {0, 1};
    case RunDirection::MinusY: return {0, -1};
    case RunDirection::None: break;
    }
    return {0, 0};
}

// A type set on the plan wins over the one the bond implies.
WallType WallPlan::TypeToLay() const
{
    if (Type)
        return *Type;
    switch (TheBond) {
    case Bond::Stretcher:
    case Bond::Third:
    case Bond::Stack: return WallType::HalfBrick;
    default: return WallType::OneBrick;
    }
}

// Numbers the runs from 1 through all lines, keeping each line's runs together; Meet and
// Neighbours index by this. Legs without a direction keep their place with length 0, so the
// numbers still agree with RunCount and FirstRuns.
std::vector<PlanRun> WallPlan::Runs() const
{
    std::vector<PlanRun> runs;
    for (std::size_t l = 0; l < Lines.size(); ++l) {
        const WallLine& line = Lines[l];
        const int legs = LegCount(line);
        const bool left = line.Closed && TwiceArea(line) > 0;
        for (int i = 0; i < legs; ++i) {
            PlanRun run;
            run.Number = int(runs.size()) + 1;
            run.Line = int(l);
            run.Start = line.Corners[std::size_t(i)];
            run.End = line.Corners[std::size_t(i + 1) % line.Corners.size()];
            run.Direction = DirectionOf(run.Start, run.End);
            // One of the two terms is 0 on a run along an axis, so the sum is its length. Widening
            // to 64 bits first keeps the difference of two 32-bit coordinates from overflowing.
            run.LengthMm = std::llabs(std::int64_t(run.End.X) - run.Start.X) + std::llabs(std::int64_t(run.End.Y) - run.Start.Y);
            if (run.Direction == RunDirection::None)
                run.LengthMm = 0;
            const PlanPoint step = UnitStep(run.Direction);
            // The back is to the left of an anticlockwise closed line and to the right of a
            // clockwise one, so inside both. Open lines have it to the right of their direction.
            run.Back = left ? PlanPoint{-step.Y, step.X} : PlanPoint{step.Y, -step.X};
            runs.push_back(run);
        }
    }
    return runs;
}

int WallPlan::RunCount() const
{
    int count = 0;
    for (const WallLine& line : Lines)
        count += LegCount(line);
    return count;
}

// A line without legs gets the number the next line starts with: lines of 4, 0 and 2 legs give 1,
// 5 and 5.
std::vector<int> WallPlan::FirstRuns() const
{
    std::vector<int> first;
    int next = 1;
    for (const WallLine& line : Lines) {
        first.push_back(next);
        next += LegCount(line);
    }
    return first;
}

std::vector<RunNeighbours> WallPlan::Neighbours(double thicknessMm) const
{
    const std::vector<PlanRun> runs = Runs();
    std::vector<RunNeighbours> result(runs.size());
    // The corners within each line first: they decide which ends are free.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const PlanRun& run = runs[i];
        const WallLine& line = Lines[std::size_t(run.Line)];
        const bool last = i + 1 == runs.size() || runs[i + 1].Line != run.Line;
        if (run.Direction == RunDirection::None)
            continue;
        // The last leg of a closed line goes back to its first: at i = 3 of a four-leg line
        // starting at 0, 3 + 1 - 4 = 0. For an open line runs.size() stands for no next run.
        const std::size_t next = last ? (line.Closed ? i + 1 - std::size_t(LegCount(line)) : runs.size()) : i + 1;
        if (next < runs.size() && next != i && runs[next].Direction != RunDirection::None) {
            result[i].End = {EndKind::Corner, runs[next].Number, 0};
            result[next].Start = {EndKind::Corner, run.Number, 0};
        }
    }
    // Meetings are written to a copy while Meet reads the untouched result. If two free ends
    // touch, both must still look free to each other; otherwise the second would find a junction
    // instead of a corner.
    std::vector<RunNeighbours> met = result;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].Direction == RunDirection::None)
            continue;
        if (result[i].Start.Kind == EndKind::Stopped)
            met[i].Start = Meet(runs, result, runs[i], runs[i].Start, thicknessMm);
        if (result[i].End.Kind == EndKind::Stopped)
            met[i].End = Meet(runs, result, runs[i], runs[i].End, thicknessMm);
    }
    return met;
}

// Empty if a needed brick style is not found. A cavity wall leaves the switch to add both leaves
// and the gap: widths of 102 with a 50 mm cavity make 254.
std::optional<double> WallPlan::ThicknessMm(const BrickStyleList& styles) const
{
    const BrickStyle* style = styles.Find(StyleId);
    if (!style)
        return std::nullopt;
    switch (TypeToLay()) {
    case WallType::HalfBrick: return double(style->Width);
    case WallType::OneBrick: return double(style->Length);
    case WallType::Cavity: break;
    }
    const BrickStyle* inner = styles.Find(InnerStyleId);
    if (!inner)
        return std::nullopt;
    return double(style->Width) + CavityMm + inner->Width;
}

int WallPlan::Courses(const BrickStyleList& styles, std::int32_t mortarWidthMm) const
{
    const BrickStyle* style = styles.Find(StyleId);
    return style ? CoursesInHeight(HeightMm, style->Height, mortarWidthMm) : 0;
}

// One and a half bricks with their joints, less the joint at the outer edge: length 215 and joint
// 10 give 1.5 * 225 - 10 = 327.5.
double PierWidthMm(const BrickStyle& brick, std::int32_t mortarWidthMm)
{
    return 1.5 * (double(brick.Length) + mortarWidthMm) - mortarWidthMm;
}

RoundedOpening RoundToCourses(const PlanOpening& opening, const BrickStyle& brick, std::int32_t mortarWidthMm)
{
    RoundedOpening rounded;
    const std::int64_t gauge = std::int64_t(brick.Height) + mortarWidthMm;
    // Without a positive gauge there are no courses to round to, and the division below would have
    // no valid divisor.
    if (gauge <= 0)
        return rounded;
    // The nearest course line, a half rounding up, in whole numbers.
    const auto line = [gauge](std::int64_t mm) {
        const std::int64_t twice = 2 * mm + gauge;
        // Integer division cuts toward zero, so negative values are rounded down separately. With
        // a gauge of 75, 1000 gives 2075 / 150 = 13 courses, and -100 gives -(274 / 150) = -1.
        return int(twice >= 0 ? twice / (2 * gauge) : -((-twice + 2 * gauge - 1) / (2 * gauge)));
    };
    rounded.SillCourse = line(opening.SillMm);
    rounded.HeadCourse = line(opening.HeadMm);
    rounded.SillMm = double(rounded.SillCourse) * double(gauge);
    rounded.HeadMm = double(rounded.HeadCourse) * double(gauge);
    const auto said = [](const char* what, std::int32_t mm, double to, int courses) {
        QString text = QStringLiteral("%1 %2 mm").arg(QLatin1StringView(what), Thousands(mm));
        // The rounded height is named only if it differs: 900 mm at a gauge of 75 reads "900 mm
        // (12 courses)".
        if (to != double(mm))
            text += QStringLiteral(" rounded to %1 mm").arg(WholeMm(to));
        return text + QStringLiteral(" (%1 %2)").arg(courses).arg(courses == 1 ? "course" : "courses");
    };
    rounded.Said = said("sill", opening.SillMm, rounded.SillMm, rounded.SillCourse) + QStringLiteral(", ") +
                   said("head", opening.HeadMm, rounded.HeadMm, rounded.HeadCourse);
    return rounded;
}

QString PointText(PlanPoint point) { return QStringLiteral("%1,%2").arg(point.X).arg(point.Y); }

QString WallTypeName(WallType type)
{
    switch (type) {
    case WallType::HalfBrick: return QStringLiteral("half");
    case WallType::OneBrick: return QStringLiteral("one");
    case WallType::Cavity: break;
    }
    return QStringLiteral("cavity");
}
