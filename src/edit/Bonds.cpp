/*
 * Lays out walls, piers and pavements as courses of placed bricks, from a style's steps with its
 * mortar. LayWall and LayPavement check the request and its size first, then describe it as lines
 * with offsets, which FillCourse fills with whole bricks and fitting closers; piers, basket weave
 * and herringbone take their places from a grid of width steps instead. Positions all pass through
 * a Placer, whose flag is read once the bricks are laid, so work that leaves the range is dropped
 * as a whole. A failure comes back in Error, while Note tells of toothed ends or a lacking closer.
 */
#include "edit/Bonds.h"

#include "edit/BrickSteps.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace {

// Orientation codes of a brick lying flat: its length along X, or along Y.
constexpr std::int32_t LengthAlongX = 7;
constexpr std::int32_t LengthAlongY = 3;

// BondName indexes this by the enum's value and BondFromName casts the index back, so the order
// here must be that of the enumerators. PatternNames works the same way.
const std::array<const char*, 9> BondNames = {"stretcher", "third", "stack", "header", "english",
                                              "flemish", "garden", "pier-1.5", "pier-2"};
const std::array<const char*, 4> PatternNames = {"stack", "stretcher", "basket", "herringbone"};

// Positions are worked out in 64 bits and must land in the drawing's 32.
class Placer {
public:
    // A position outside 32 bits gives an empty brick and raises OutOfRange, which stays up.
    // Callers go on adding bricks and must test the flag before they hand the work out.
    PlacedBrick Make(std::int64_t x, std::int64_t y, std::int32_t styleId, std::int32_t code)
    {
        constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
        if (x < low || x > high || y < low || y > high) {
            OutOfRange = true;
            return {};
        }
        return {.X = std::int32_t(x), .Y = std::int32_t(y), .StyleId = styleId, .Rotation = code};
    }
    bool OutOfRange = false;
};

LaidWork Failed(const QString& error)
{
    LaidWork work;
    work.Error = error;
    return work;
}

// The steps of a style lying flat: along its width and along its length.
struct FlatSteps {
    std::int64_t Width = 0;
    std::int64_t Length = 0;
    std::int64_t Level = 0;
};

// On failure it fills `error` and returns nothing. Once it has succeeded the style is known to
// exist, which is why the callers dereference Find without a test.
std::optional<FlatSteps> StepsOf(const BrickStyleList& styles, std::int32_t styleId, std::int32_t mortar,
                                 QString& error)
{
    if (!styles.Find(styleId)) {
        error = QStringLiteral("The catalogue holds no style %1").arg(styleId);
        return std::nullopt;
    }
    if (mortar < 0) {
        error = QStringLiteral("The mortar width cannot be below 0");
        return std::nullopt;
    }
    // All three steps are taken with the length along Y, so the step along X is the width's and
    // the step along Y the length's.
    FlatSteps steps{StepAlongX(styles, styleId, LengthAlongY, mortar), StepAlongY(styles, styleId, LengthAlongY, mortar),
                    LevelStep(styles, styleId, LengthAlongY, mortar)};
    // A step of 0 would divide by zero in the brick limits and keep FillCourse from ever moving
    // forward.
    if (steps.Width < 1 || steps.Length < 1 || steps.Level < 1) {
        error = QStringLiteral("Style %1 is too small to lay side by side").arg(styleId);
        return std::nullopt;
    }
    return steps;
}

// A line of bricks laid along one axis from an edge: a wall's course, or a
// column of a pavement.
struct Line {
    WallAxis Along = WallAxis::X;
    std::int64_t Edge = 0;   // the start edge along the line
    std::int64_t Length = 0; // the line's length from the edge
};

enum class Kind { Header, Stretcher };

struct CoursePlan {
    // Where the first brick of the pattern starts, measured from the line's edge; a closer may
    // fill the slot before it.
    std::int64_t Offset = 0;
    std::vector<Kind> Pattern; // repeated along the course
};

// The brick kinds of one wall and where their rows lie across it.
struct WallKinds {
    std::int32_t StyleId = 0;
    FlatSteps Steps;
    // Points into the style list, or is null when there is no closer; CloserStep means something
    // only when it is set.
    const BrickStyle* Closer = nullptr;
    std::int64_t CloserStep = 0;
    std::int64_t Across = 0;            // the line of the header rows (and of a thin wall)
    std::vector<std::int64_t> Leaves;   // the stretcher rows across the wall

    std::int64_t StepOf(Kind kind) const { return kind == Kind::Header ? Steps.Width : Steps.Length; }
};

// Where one course stopped at each end, from the start edge.
struct CourseEnds {
    std::int64_t Start = 0;
    std::int64_t End = 0;
    bool Empty = true;
    bool WantedCloser = false;
};

// Turns a place on the line into X and Y: on a line along Y with edge 100, 30 along and 50 across
// give (50, 130). Passing the two codes swapped lays the brick across the line, as headers are.
PlacedBrick Lay(Placer& placer, const Line& line, std::int64_t along, std::int64_t across, std::int32_t styleId,
                std::int32_t codeAlongX, std::int32_t codeAlongY)
{
    return line.Along == WallAxis::X ? placer.Make(line.Edge + along, across, styleId, codeAlongX)
                                     : placer.Make(across, line.Edge + along, styleId, codeAlongY);
}

// Adds one course to `out` and reports where it stopped. With a stretcher step of 60, a closer
// step of 30, an offset of 30 and a length of 200, a closer fills 0 to 30, stretchers fill 30 to
// 150, and a closer at centre 165 brings the end to 180.
CourseEnds FillCourse(Placer& placer, const Line& line, const WallKinds& kinds, const CoursePlan& plan,
                      std::vector<PlacedBrick>& out)
{
    // Closers go only into courses of nothing but stretchers; a course with headers keeps its
    // gaps.
    const bool stretchersOnly =
        std::all_of(plan.Pattern.begin(), plan.Pattern.end(), [](Kind k) { return k == Kind::Stretcher; });
    const std::int64_t halfStretcher = kinds.Steps.Length / 2;
    auto layStretcherRows = [&](std::int64_t centre, std::int32_t styleId) {
        for (std::int64_t leaf : kinds.Leaves)
            out.push_back(Lay(placer, line, centre, leaf, styleId, LengthAlongX, LengthAlongY));
    };

    CourseEnds ends;
    ends.Start = plan.Offset;
    if (stretchersOnly && plan.Offset > 0) {
        // The slot must match the closer within a unit: a step of 30 fits offsets 29 to 31. The
        // offset 20 of a third bond fits none and stays open, without asking for a closer either.
        if (kinds.Closer && std::abs(plan.Offset - kinds.CloserStep) <= 1) {
            // Flush with the edge: a closer a unit longer than its slot
            // takes the unit from the next brick's joint.
            layStretcherRows(kinds.CloserStep / 2, kinds.Closer->Id);
            ends.Start = 0;
            ends.Empty = false;
        } else if (!kinds.Closer && plan.Offset >= halfStretcher - 1) {
            ends.WantedCloser = true;
        }
    }
    std::int64_t pos = plan.Offset;
    for (std::size_t i = 0;; ++i) {
        // The pattern repeats by the remainder, so it must hold at least one kind.
        const Kind kind = plan.Pattern[i % plan.Pattern.size()];
        const std::int64_t step = kinds.StepOf(kind);
        // A brick that ends exactly on the line's end still fits; the first one that would pass it
        // ends the course.
        if (pos + step > line.Length)
            break;
        const std::int64_t centre = pos + step / 2;
        if (kind == Kind::Header)
            out.push_back(Lay(placer, line, centre, kinds.Across, kinds.StyleId, LengthAlongY, LengthAlongX));
        else
            layStretcherRows(centre, kinds.StyleId);
        pos += step;
        ends.Empty = false;
    }
    ends.End = pos;
    const std::int64_t rest = line.Length - pos;
    if (stretchersOnly && rest > 0) {
        // With a step of 30, a position of 171 and a length of 200, the room is 29. The closer's
        // centre becomes 185 rather than 186, so that it ends on the line's end, and the end is
        // recorded as 200.
        if (kinds.Closer && rest >= kinds.CloserStep - 1) {
            // Flush with the end when it is a unit longer than the room left.
            layStretcherRows(std::min(pos + kinds.CloserStep / 2, line.Length - (kinds.CloserStep - kinds.CloserStep / 2)),
                             kinds.Closer->Id);
            ends.End = std::min(pos + kinds.CloserStep, line.Length);
            ends.Empty = false;
        } else if (!kinds.Closer && rest >= halfStretcher - 1) {
            ends.WantedCloser = true;
        }
    }
    return ends;
}

// The note on the ends where the courses stop a quarter brick or more apart.
QString ToothedNote(const std::vector<CourseEnds>& ends, std::int64_t quarter, const BrickStyle& style,
                    const char* what)
{
    std::int64_t startLow = std::numeric_limits<std::int64_t>::max(), startHigh = std::numeric_limits<std::int64_t>::min();
    std::int64_t endLow = startLow, endHigh = startHigh;
    bool wanted = false;
    for (const CourseEnds& course : ends) {
        wanted = wanted || course.WantedCloser;
        // A course without bricks has no real ends, but its wish for a closer has been counted
        // already.
        if (course.Empty)
            continue;
        startLow = std::min(startLow, course.Start);
        startHigh = std::max(startHigh, course.Start);
        endLow = std::min(endLow, course.End);
        endHigh = std::max(endHigh, course.End);
    }
    // The high value still at its starting limit means that no course counted; testing it first
    // also keeps the subtraction from overflowing. With a quarter of 15, starts at 0 and 15 are
    // toothed, and starts at 0 and 14 are not.
    const bool start = startHigh != std::numeric_limits<std::int64_t>::min() && startHigh - startLow >= quarter;
    const bool end = endHigh != std::numeric_limits<std::int64_t>::min() && endHigh - endLow >= quarter;
    QString note;
    if (start && end)
        note = QStringLiteral("Both ends of the %1 are left toothed.").arg(QLatin1StringView(what));
    else if (start)
        note = QStringLiteral("The start of the %1 is left toothed.").arg(QLatin1StringView(what));
    else if (end)
        note = QStringLiteral("The end of the %1 is left toothed.").arg(QLatin1StringView(what));
    // This can stand alone: in a stack bond all the courses stop at the same place, yet may leave
    // room for a closer.
    if (wanted) {
        if (!note.isEmpty())
            note += QLatin1Char(' ');
        note += QStringLiteral("The catalogue holds no closer for %1 (a style of the same height and width, "
                               "about half as long).")
                    .arg(style.Name);
    }
    return note;
}

// Gives one plan per course, counted from the bottom course 0. The piers get no plans at all, so
// LayWall must turn to LayPier before it reads the first plan.
std::vector<CoursePlan> CoursePlans(Bond bond, int courses, const FlatSteps& steps)
{
    const std::int64_t s = steps.Length;
    const std::int64_t h = steps.Width;
    std::vector<CoursePlan> plans;
    for (int k = 0; k < courses; ++k) {
        const bool odd = k % 2 == 1;
        switch (bond) {
        case Bond::Stretcher: plans.push_back({odd ? s / 2 : 0, {Kind::Stretcher}}); break;
        case Bond::Third: plans.push_back({odd ? s / 3 : 0, {Kind::Stretcher}}); break;
        case Bond::Stack: plans.push_back({0, {Kind::Stretcher}}); break;
        case Bond::Header: plans.push_back({odd ? h / 2 : 0, {Kind::Header}}); break;
        case Bond::English:
            // With a width step of 30 the stretchers start at 15, over the middle of the first
            // header, so no joint lies over another.
            plans.push_back(odd ? CoursePlan{h / 2, {Kind::Stretcher}} : CoursePlan{0, {Kind::Header}});
            break;
        // With steps of 30 and 60 the shift is 45: the header there covers 45 to 75 and is centred
        // over the stretcher that covers 30 to 90 in the course below.
        case Bond::Flemish: plans.push_back({odd ? (h + s) / 2 : 0, {Kind::Header, Kind::Stretcher}}); break;
        case Bond::Garden:
            // One header course is followed by three of stretchers. With steps of 30 and 60 the
            // offsets run 0, 15, 45, 15, so the middle stretcher course lies half a brick from its
            // neighbours.
            switch (k % 4) {
            case 0: plans.push_back({0, {Kind::Header}}); break;
            case 2: plans.push_back({h / 2 + s / 2, {Kind::Stretcher}}); break;
            default: plans.push_back({h / 2, {Kind::Stretcher}}); break;
            }
            break;
        case Bond::PierOneAndHalf:
        case Bond::PierTwo: break;
        }
    }
    return plans;
}

bool IsThick(Bond bond)
{
    // These bonds have two stretcher rows side by side. A header bond lays no stretchers, so its
    // single row counts as one leaf.
    return bond == Bond::English || bond == Bond::Flemish || bond == Bond::Garden;
}

// Builds on a grid of squares one width step wide, with the request's point at the centre of
// square (0, 0). With a step of 30, alongX(1, 2) lies at (45, 60) from that point and covers
// squares (1, 2) and (2, 2).
LaidWork LayPier(const BrickStyleList& styles, const WallRequest& request, const FlatSteps& steps)
{
    const BrickStyle& style = *styles.Find(request.StyleId);
    const BrickStyle* closer = FindCloser(styles, style, request.MortarWidth);
    const std::int64_t c = steps.Width;
    Placer placer;
    // A stretcher over the squares (i, j) and (i + 1, j), or (i, j) and (i, j + 1).
    auto alongX = [&](int i, int j) {
        return placer.Make(request.X + i * c + c / 2, request.Y + j * c, request.StyleId, LengthAlongX);
    };
    auto alongY = [&](int i, int j) {
        return placer.Make(request.X + i * c, request.Y + j * c + c / 2, request.StyleId, LengthAlongY);
    };
    LaidWork work;
    work.LevelStep = std::int32_t(steps.Level);
    for (int k = 0; k < request.Courses; ++k) {
        std::vector<PlacedBrick> course;
        const bool odd = k % 2 == 1;
        // Four stretchers go round the eight outer squares of a 3 by 3 grid. The odd courses run
        // round the other way, which covers the joints below, and leave the same middle square for
        // the closer.
        if (request.TheBond == Bond::PierOneAndHalf) {
            if (!odd)
                course = {alongX(0, 0), alongY(2, 0), alongX(1, 2), alongY(0, 1)};
            else
                course = {alongY(0, 0), alongX(1, 0), alongY(2, 1), alongX(0, 2)};
            if (closer)
                course.push_back(placer.Make(request.X + c, request.Y + c, closer->Id, LengthAlongY));
        } else if (!odd) {
            // Eight stretchers fill a 4 by 4 grid. Even courses split it into left and right
            // halves, odd ones into halves along Y, so the bricks cross the seams below.
            course = {alongY(0, 0), alongY(0, 2), alongY(1, 0), alongY(1, 2),
                      alongX(2, 0), alongX(2, 1), alongX(2, 2), alongX(2, 3)};
        } else {
            course = {alongX(0, 0), alongX(2, 0), alongX(0, 1), alongX(2, 1),
                      alongY(0, 2), alongY(1, 2), alongY(2, 2), alongY(3, 2)};
        }
        work.Courses.push_back(std::move(course));
    }
    if (request.TheBond == Bond::PierOneAndHalf && !closer)
        work.Note = QStringLiteral("The middle of the pier is left hollow: the catalogue holds no closer for %1 "
                                   "(a style of the same height and width, about half as long).")
                        .arg(style.Name);
    if (placer.OutOfRange)
        return Failed(QStringLiteral("The pier would reach past the drawing's range of positions"));
    return work;
}

} // namespace

QString BondName(Bond bond) { return QLatin1StringView(BondNames[std::size_t(bond)]); }

// The name must match exactly, case included; an unknown one gives nothing.
std::optional<Bond> BondFromName(QStringView name)
{
    for (std::size_t i = 0; i < BondNames.size(); ++i)
        if (name == QLatin1StringView(BondNames[i]))
            return Bond(i);
    return std::nullopt;
}

const std::vector<Bond>& AllBonds()
{
    static const std::vector<Bond> bonds = {Bond::Stretcher, Bond::Third,   Bond::Stack,
                                            Bond::Header,    Bond::English, Bond::Flemish,
                                            Bond::Garden,    Bond::PierOneAndHalf, Bond::PierTwo};
    return bonds;
}

QString PatternName(PavingPattern pattern) { return QLatin1StringView(PatternNames[std::size_t(pattern)]); }

std::optional<PavingPattern> PatternFromName(QStringView name)
{
    for (std::size_t i = 0; i < PatternNames.size(); ++i)
        if (name == QLatin1StringView(PatternNames[i]))
            return PavingPattern(i);
    return std::nullopt;
}

std::size_t LaidWork::BrickCount() const
{
    std::size_t count = 0;
    for (const auto& course : Courses)
        count += course.size();
    return count;
}

// For a length of 240 and a joint of 10 the aim is 115, so lengths from 105 to 125 pass. The first
// match in list order wins, even if a later one is nearer. The result points into `styles`.
const BrickStyle* FindCloser(const BrickStyleList& styles, const BrickStyle& style, std::int32_t mortarWidth)
{
    // Within 10 mm of (length - joint) / 2, kept in whole millimetres by doubling.
    const std::int64_t twiceHalf = std::int64_t(style.Length) - mortarWidth;
    for (const BrickStyle& other : styles.Styles()) {
        if (&other == &style || other.Height != style.Height || other.Width != style.Width)
            continue;
        if (std::abs(2 * std::int64_t(other.Length) - twiceHalf) <= 20)
            return &other;
    }
    return nullptr;
}

LaidWork LayWall(const BrickStyleList& styles, const WallRequest& request)
{
    // At least one course is needed further down, where the first plan and the first course are
    // read without a test.
    if (request.Courses < 1 || request.Courses > MaxCourses)
        return Failed(QStringLiteral("A wall has 1 to %1 courses").arg(MaxCourses));
    QString error;
    const std::optional<FlatSteps> steps = StepsOf(styles, request.StyleId, request.MortarWidth, error);
    if (!steps)
        return Failed(error);
    if (request.TheBond == Bond::PierOneAndHalf || request.TheBond == Bond::PierTwo)
        return LayPier(styles, request, *steps);

    std::int64_t length = 0;
    // A length in bricks goes before one in millimetres. The latter is cut to whole units of 4 mm:
    // 1000 mm gives 250.
    if (request.LengthBricks > 0)
        length = std::int64_t(request.LengthBricks) * steps->Length;
    else
        length = request.LengthMm / 4;
    const int leaves = IsThick(request.TheBond) ? 2 : 1;
    // Each course holds at most a brick per width step and leaf, and two closers.
    if ((length / steps->Width + 2) * leaves * request.Courses > MaxLaidBricks)
        return Failed(QStringLiteral("A wall of more than %1 bricks is not laid at once").arg(MaxLaidBricks));

    const BrickStyle& style = *styles.Find(request.StyleId);
    WallKinds kinds;
    kinds.StyleId = request.StyleId;
    kinds.Steps = *steps;
    kinds.Closer = FindCloser(styles, style, request.MortarWidth);
    if (kinds.Closer)
        kinds.CloserStep = BrickStep(kinds.Closer->Length, request.MortarWidth);
    const bool alongX = request.Along == WallAxis::X;
    const std::int64_t startAlong = alongX ? request.X : request.Y;
    kinds.Across = alongX ? request.Y : request.X;
    // The second row is the first plus a full step, so an odd width loses nothing: a step of 31
    // about 0 gives rows at -15 and 16, still 31 apart.
    if (leaves == 2)
        kinds.Leaves = {kinds.Across - steps->Width / 2, kinds.Across - steps->Width / 2 + steps->Width};
    else
        kinds.Leaves = {kinds.Across};

    const std::vector<CoursePlan> plans = CoursePlans(request.TheBond, request.Courses, *steps);
    // The edge lies half a step before the request's point, so that the first brick of the bottom
    // course is centred on it: at 100 with a step of 30 the edge is 85 and the first centre 100.
    Line line{request.Along, startAlong - kinds.StepOf(plans.front().Pattern.front()) / 2, length};
    Placer placer;
    LaidWork work;
    work.LevelStep = std::int32_t(steps->Level);
    std::vector<CourseEnds> ends;
    for (const CoursePlan& plan : plans) {
        std::vector<PlacedBrick> course;
        ends.push_back(FillCourse(placer, line, kinds, plan, course));
        work.Courses.push_back(std::move(course));
    }
    const auto& first = work.Courses.front();
    // A closer has its own style and does not count: on a line of 40 with steps of 60 and 30 the
    // bottom course would be a lone closer, and the wall is refused.
    if (std::none_of(first.begin(), first.end(), [&](const PlacedBrick& b) { return b.StyleId == request.StyleId; }))
        return Failed(QStringLiteral("The wall is too short for one brick"));
    if (placer.OutOfRange)
        return Failed(QStringLiteral("The wall would reach past the drawing's range of positions"));
    work.Note = ToothedNote(ends, steps->Length / 4, style, "wall");
    return work;
}

LaidWork LayPavement(const BrickStyleList& styles, const PavementRequest& request)
{
    QString error;
    const std::optional<FlatSteps> steps = StepsOf(styles, request.StyleId, request.MortarWidth, error);
    if (!steps)
        return Failed(error);
    if (request.WidthMm < 0 || request.LengthMm < 0)
        return Failed(QStringLiteral("A pavement's width and length cannot be below 0"));
    const BrickStyle& style = *styles.Find(request.StyleId);
    const std::int64_t width = request.WidthMm / 4;
    const std::int64_t length = request.LengthMm / 4;
    const std::int64_t c = steps->Width;
    const bool squares = request.Pattern == PavingPattern::BasketWeave || request.Pattern == PavingPattern::Herringbone;
    // Two widths and the joint between them must make one length within 10 mm, or the squares
    // would not close: a width of 100 and a joint of 10 want a length of 200 to 220.
    if (squares && std::abs(2 * std::int64_t(style.Width) + request.MortarWidth - style.Length) > 10)
        return Failed(QStringLiteral("%1 needs a style about twice as long as it is wide").arg(PatternName(request.Pattern)));
    const std::int64_t rowStep = squares ? c : steps->Length;
    // At most one brick per width step and row step, and a closer per column.
    if ((width / c + 1) * (length / rowStep + 2) > MaxLaidBricks)
        return Failed(QStringLiteral("A pavement of more than %1 bricks is not laid at once").arg(MaxLaidBricks));

    Placer placer;
    std::vector<PlacedBrick> bricks;
    const std::int64_t x0 = request.X, y0 = request.Y;
    // Only whole columns are laid; a strip narrower than a width step stays bare.
    const std::int64_t columns = width / c;
    LaidWork work;
    work.LevelStep = std::int32_t(steps->Level);
    switch (request.Pattern) {
    case PavingPattern::Stack:
    case PavingPattern::Stretcher: {
        WallKinds kinds;
        kinds.StyleId = request.StyleId;
        kinds.Steps = *steps;
        if (request.Pattern == PavingPattern::Stretcher) {
            kinds.Closer = FindCloser(styles, style, request.MortarWidth);
            if (kinds.Closer)
                kinds.CloserStep = BrickStep(kinds.Closer->Length, request.MortarWidth);
        }
        // The request's point is the pavement's corner here, not the centre of its first brick as
        // in a wall.
        const Line line{WallAxis::Y, y0, length};
        std::vector<CourseEnds> ends;
        for (std::int64_t i = 0; i < columns; ++i) {
            // Each column is a line along Y with a single row, at the column's centre.
            kinds.Leaves = {x0 + i * c + c / 2};
            const bool shifted = request.Pattern == PavingPattern::Stretcher && i % 2 == 1;
            ends.push_back(FillCourse(placer, line, kinds, {shifted ? steps->Length / 2 : 0, {Kind::Stretcher}}, bricks));
        }
        work.Note = ToothedNote(ends, steps->Length / 4, style, "pavement");
        break;
    }
    case PavingPattern::BasketWeave: {
        // Squares of two by two width steps, each two bricks side by side,
        // turning a quarter from one square to the next.
        const std::int64_t blocksX = columns / 2, blocksY = (length / c) / 2;
        for (std::int64_t j = 0; j < blocksY; ++j)
            for (std::int64_t i = 0; i < blocksX; ++i)
                for (int k = 0; k < 2; ++k) {
                    // With a step of 30 the first square puts bricks along Y at (15, 30) and (45,
                    // 30); the next one across puts bricks along X at (90, 15) and (90, 45).
                    if ((i + j) % 2 == 0)
                        bricks.push_back(placer.Make(x0 + (2 * i + k) * c + c / 2, y0 + 2 * j * c + c,
                                                     request.StyleId, LengthAlongY));
                    else
                        bricks.push_back(placer.Make(x0 + 2 * i * c + c, y0 + (2 * j + k) * c + c / 2,
                                                     request.StyleId, LengthAlongX));
                }
        break;
    }
    case PavingPattern::Herringbone: {
        // Squares (x, y) with x - y = 0 (mod 4) start a brick along X, those
        // with x - y = 3 (mod 4) one along Y: each brick meets its neighbours
        // at right angles and the two kinds tile the plane.
        const std::int64_t rows = length / c;
        for (std::int64_t y = 0; y < rows; ++y)
            for (std::int64_t x = 0; x < columns; ++x) {
                // The remainder of a negative number is negative in C++, so 4 is added: square (0,
                // 1) gives -1 and then 3, and starts a brick along Y.
                const std::int64_t phase = ((x - y) % 4 + 4) % 4;
                // A brick covers its starting square and the next one along it. One that would
                // cross the far edge is left out, so some squares at the border stay bare.
                if (phase == 0 && x + 1 < columns)
                    bricks.push_back(placer.Make(x0 + x * c + c, y0 + y * c + c / 2, request.StyleId, LengthAlongX));
                else if (phase == 3 && y + 1 < rows)
                    bricks.push_back(placer.Make(x0 + x * c + c / 2, y0 + y * c + c, request.StyleId, LengthAlongY));
            }
        break;
    }
    }
    if (bricks.empty())
        return Failed(QStringLiteral("The pavement is too small for one brick"));
    if (placer.OutOfRange)
        return Failed(QStringLiteral("The pavement would reach past the drawing's range of positions"));
    // A pavement is a single course, whatever its pattern.
    work.Courses.push_back(std::move(bricks));
    return work;
}
