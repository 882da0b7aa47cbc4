#include "edit/Bonds.h"

#include "edit/BondGeometry.h"
#include "edit/Closers.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

// Piers and pavements are worked out beside this file.
LaidWork LayPier(const BrickStyleList& styles, const WallRequest& request, int courses);

namespace {

// Slack in millimetres: a piece fits when it passes the room by no more.
constexpr double Slack = 0.5;
// A gap at an end narrower than this is taken up by the joints.
constexpr double SmallestGap = 20.0;

// A piece of a course: the brick as a stretcher (in each leaf) or as a
// header (across the wall), or a closer laid one way or the other.
struct Piece {
    const BrickStyle* Style = nullptr;
    bool Across = false;
    double Face = 0; // along the wall
    double Slot = 0; // from its start to the next piece's
    CloserKind Kind = CloserKind::Other;
    bool Closer = false;
};

struct MissingCloser {
    CloserKind Kind = CloserKind::Other;
    double Face = 0;
    bool Across = false;
};

struct CoursePlan {
    std::vector<Piece> Prefix;
    double Offset = 0; // where the prefix starts: past 0 the start is toothed
    std::vector<Piece> Pattern;
    std::optional<MissingCloser> StartMissing;
    // Where the course ends with a queen closer: beside the quoin header, as
    // at the start of an English or Flemish header course; else at the end.
    bool QueenBesideQuoin = false;
    // The course starts with a bat: it ends with one too where it can.
    bool BatsAtEnd = false;
};

struct LaidPiece {
    double Start = 0;
    Piece What;
    bool Regular = false; // one of the pattern's, not the prefix's or a closer
};

struct CourseResult {
    std::vector<LaidPiece> Pieces;
    bool ToothedStart = false;
    bool ToothedEnd = false;
    std::vector<MissingCloser> Missing;
};

// The sizes a wall is set out by.
class WallSetOut {
public:
    WallSetOut(const BrickStyleList& styles, const BrickStyle& brick, std::int32_t mortar, bool thick)
        : Styles(styles), Brick(brick), Joint(mortar), Thick(thick), Pitch(double(brick.Length) + mortar),
          HeaderPitch(Pitch / 2)
    {
        Half = FindBat(styles, brick, CloserFace(CloserKind::HalfBat, brick, mortar));
        ThreeQuarter = FindBat(styles, brick, CloserFace(CloserKind::ThreeQuarterBat, brick, mortar));
        Queen = FindQueenCloser(styles, brick, CloserFace(CloserKind::QueenCloser, brick, mortar));
    }

    Piece Stretcher() const { return {&Brick, false, double(Brick.Length), Pitch}; }
    Piece Header() const { return {&Brick, true, double(Brick.Width), HeaderPitch}; }
    Piece Bat(const BrickStyle* style, CloserKind kind) const
    {
        return {style, false, double(style->Length), CloserFace(kind, Brick, Joint) + Joint, kind, true};
    }
    Piece QueenPiece() const
    {
        return {Queen, true, double(Queen->Width), CloserFace(CloserKind::QueenCloser, Brick, Joint) + Joint,
                CloserKind::QueenCloser, true};
    }
    // The start toothed by `offset`, for want of the closer of `kind`.
    CoursePlan Toothed(double offset, CloserKind kind, std::vector<Piece> pattern) const
    {
        CoursePlan plan;
        plan.Offset = offset;
        plan.Pattern = std::move(pattern);
        plan.StartMissing = MissingCloser{kind, CloserFace(kind, Brick, Joint), kind == CloserKind::QueenCloser};
        return plan;
    }

    CourseResult Fill(const CoursePlan& plan, double length) const;

    const BrickStyleList& Styles;
    const BrickStyle& Brick;
    const std::int32_t Joint;
    const bool Thick;
    const double Pitch;
    const double HeaderPitch;
    const BrickStyle* Half = nullptr;
    const BrickStyle* ThreeQuarter = nullptr;
    const BrickStyle* Queen = nullptr;
};

CourseResult WallSetOut::Fill(const CoursePlan& plan, double length) const
{
    CourseResult result;
    double u = plan.Offset;
    if (plan.Offset > Slack) {
        result.ToothedStart = true;
        if (plan.StartMissing)
            result.Missing.push_back(*plan.StartMissing);
    }
    for (const Piece& piece : plan.Prefix) {
        result.Pieces.push_back({u, piece, false});
        u += piece.Slot;
    }
    for (std::size_t i = 0;; ++i) {
        const Piece& piece = plan.Pattern[i % plan.Pattern.size()];
        if (u + piece.Face > length + Slack)
            break;
        result.Pieces.push_back({u, piece, true});
        u += piece.Slot;
    }
    const double gap = length - u;
    if (gap < SmallestGap)
        return result;

    const CloserKind kind = KindOfFace(gap, Brick, Joint);
    if (const BrickStyle* bat = FindBat(Styles, Brick, gap)) {
        result.Pieces.push_back({length - bat->Length, Bat(bat, KindOfFace(bat->Length, Brick, Joint)), false});
        return result;
    }
    // One regular piece less may leave the room of a bat, or of a half and a
    // three-quarter bat side by side.
    auto backOff = [&](bool headersToo) {
        if (result.Pieces.empty() || !result.Pieces.back().Regular || (result.Pieces.back().What.Across && !headersToo))
            return false;
        const double wider = gap + result.Pieces.back().What.Slot;
        if (const BrickStyle* bat = FindBat(Styles, Brick, wider)) {
            result.Pieces.back() = {length - bat->Length, Bat(bat, KindOfFace(bat->Length, Brick, Joint)), false};
            return true;
        }
        const double pair = CloserFace(CloserKind::HalfBat, Brick, Joint) + Joint +
                            CloserFace(CloserKind::ThreeQuarterBat, Brick, Joint);
        if (Half && ThreeQuarter && std::abs(wider - pair) <= CloserToleranceMm) {
            const double start = result.Pieces.back().Start;
            result.Pieces.back() = {start, Bat(Half, CloserKind::HalfBat), false};
            result.Pieces.push_back({length - ThreeQuarter->Length, Bat(ThreeQuarter, CloserKind::ThreeQuarterBat), false});
            return true;
        }
        return false;
    };
    if (plan.BatsAtEnd && backOff(true))
        return result;
    if (Thick && Queen && kind == CloserKind::QueenCloser) {
        const Piece queen = QueenPiece();
        if (plan.QueenBesideQuoin && !result.Pieces.empty() && result.Pieces.back().Regular &&
            result.Pieces.back().What.Across) {
            const LaidPiece header = result.Pieces.back();
            result.Pieces.back() = {header.Start, queen, false};
            result.Pieces.push_back({length - header.What.Face, header.What, false});
        } else {
            result.Pieces.push_back({length - queen.Face, queen, false});
        }
        return result;
    }
    if (backOff(false))
        return result;
    result.ToothedEnd = true;
    result.Missing.push_back({kind, gap, kind == CloserKind::QueenCloser && Thick});
    return result;
}

// Takes away, course by course from the bottom, each piece that would bear
// on less than a quarter of its length (as at a toothed end, where the course
// below stops short); where that happens the end is toothed.
void KeepBearing(std::vector<CourseResult>& courses, double length)
{
    for (std::size_t c = 1; c < courses.size(); ++c) {
        // The spans of the course below, in order along the wall.
        std::vector<std::pair<double, double>> below;
        for (const LaidPiece& under : courses[c - 1].Pieces)
            below.emplace_back(under.Start, under.Start + under.What.Face);
        std::sort(below.begin(), below.end());
        double longest = 0;
        for (const auto& [from, to] : below)
            longest = std::max(longest, to - from);
        auto& pieces = courses[c].Pieces;
        std::erase_if(pieces, [&](const LaidPiece& piece) {
            const double from = piece.Start, to = piece.Start + piece.What.Face;
            double bed = 0;
            // Only the spans that start less than the longest span before it can reach it.
            auto at = std::lower_bound(below.begin(), below.end(), std::pair(from - longest, 0.0));
            for (; at != below.end() && at->first < to; ++at)
                bed += std::max(0.0, std::min(to, at->second) - std::max(from, at->first));
            if (bed >= piece.What.Face / 4)
                return false;
            (from < length / 2 ? courses[c].ToothedStart : courses[c].ToothedEnd) = true;
            return true;
        });
    }
}

bool IsThick(Bond bond)
{
    return bond == Bond::Header || bond == Bond::English || bond == Bond::Flemish || bond == Bond::Garden;
}

CoursePlan PlanCourse(Bond bond, int c, const WallSetOut& w)
{
    const Piece s = w.Stretcher();
    const Piece h = w.Header();
    const bool odd = c % 2 == 1;
    auto plain = [](std::vector<Piece> pattern, std::vector<Piece> prefix = {}) {
        CoursePlan plan;
        plan.Prefix = std::move(prefix);
        plan.Pattern = std::move(pattern);
        return plan;
    };
    // The header course of English and garden walls, and its stretcher course.
    auto besideQuoin = [](CoursePlan plan) {
        plan.QueenBesideQuoin = true;
        return plan;
    };
    auto batsAtEnd = [](CoursePlan plan) {
        plan.BatsAtEnd = true;
        return plan;
    };
    auto englishHeaders = [&] { return w.Queen ? besideQuoin(plain({h}, {h, w.QueenPiece()})) : plain({h}); };
    auto englishStretchers = [&] {
        if (w.Queen)
            return plain({s});
        if (w.ThreeQuarter)
            return batsAtEnd(plain({s}, {w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)}));
        return w.Toothed(w.HeaderPitch / 2, CloserKind::QueenCloser, {s});
    };
    switch (bond) {
    case Bond::Stretcher:
        if (!odd)
            return plain({s});
        return w.Half ? plain({s}, {w.Bat(w.Half, CloserKind::HalfBat)})
                      : w.Toothed(w.Pitch / 2, CloserKind::HalfBat, {s});
    case Bond::Third: {
        if (!odd)
            return plain({s});
        const double face = w.Pitch / 3 - w.Joint;
        if (const BrickStyle* bat = FindBat(w.Styles, w.Brick, face)) {
            Piece piece = w.Bat(bat, CloserKind::Other);
            piece.Slot = w.Pitch / 3;
            return plain({s}, {piece});
        }
        CoursePlan plan = plain({s});
        plan.Offset = w.Pitch / 3;
        plan.StartMissing = MissingCloser{CloserKind::Other, face, false};
        return plan;
    }
    case Bond::Stack: return plain({s});
    case Bond::Header:
        if (!odd)
            return plain({h});
        if (w.ThreeQuarter)
            return batsAtEnd(plain({h}, {w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)}));
        if (w.Queen)
            return plain({h}, {w.QueenPiece()});
        return w.Toothed(w.HeaderPitch / 2, CloserKind::QueenCloser, {h});
    case Bond::English: return odd ? englishStretchers() : englishHeaders();
    case Bond::Flemish:
        if (w.Queen)
            return odd ? plain({s, h}) : besideQuoin(plain({s, h}, {h, w.QueenPiece()}));
        if (w.ThreeQuarter)
            return odd ? batsAtEnd(plain({h, s}, {w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)})) : plain({h, s});
        return odd ? w.Toothed(w.HeaderPitch * 3 / 2, CloserKind::QueenCloser, {h, s}) : plain({h, s});
    case Bond::Garden:
        switch (c % 4) {
        case 0: return englishHeaders();
        case 2:
            // Half a brick along from the stretcher courses either side.
            if (w.Queen)
                return w.Half ? plain({s}, {w.Bat(w.Half, CloserKind::HalfBat)})
                              : w.Toothed(w.Pitch / 2, CloserKind::HalfBat, {s});
            if (w.ThreeQuarter && w.Half)
                return batsAtEnd(
                    plain({s}, {w.Bat(w.Half, CloserKind::HalfBat), w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)}));
            return w.Toothed(w.HeaderPitch / 2 + w.Pitch / 2, w.Queen ? CloserKind::HalfBat : CloserKind::QueenCloser,
                             {s});
        default: return englishStretchers();
        }
    case Bond::PierOneAndHalf:
    case Bond::PierTwo: break;
    }
    return plain({s});
}

QString EndsNote(bool start, bool end, const std::vector<MissingCloser>& missing, const WallSetOut& w)
{
    QString note;
    if (start && end)
        note = QStringLiteral("Both ends of the wall are left toothed.");
    else if (start)
        note = QStringLiteral("The start of the wall is left toothed.");
    else if (end)
        note = QStringLiteral("The end of the wall is left toothed.");
    QStringList names;
    for (const MissingCloser& m : missing) {
        const QString text = MissingCloserText(m.Kind, m.Face, w.Brick, m.Across);
        if (!names.contains(text))
            names << text;
    }
    if (!names.isEmpty()) {
        const QString last = names.takeLast();
        const QString list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
        note += QStringLiteral(" The catalogue holds no %1 for %2.").arg(list, w.Brick.Name);
    }
    return note.trimmed();
}

} // namespace

LaidWork LayWall(const BrickStyleList& styles, const WallRequest& request)
{
    QString error;
    const BrickStyle* found = StyleToLay(styles, request.StyleId, request.MortarWidth, error);
    if (!found)
        return FailedWork(error);
    const BrickStyle& brick = *found;
    const int courses = request.HeightMm > 0 ? CoursesInHeight(request.HeightMm, brick.Height, request.MortarWidth)
                                             : request.Courses;
    if (request.HeightMm > 0 && courses < 1)
        return FailedWork(QStringLiteral("A height of %1 mm holds no whole course").arg(request.HeightMm));
    if (courses < 1 || courses > MaxCourses)
        return FailedWork(QStringLiteral("A wall has 1 to %1 courses").arg(MaxCourses));
    const bool thick = IsThick(request.TheBond) || IsPier(request.TheBond);
    if (thick && std::abs(2 * brick.Width + request.MortarWidth - brick.Length) > 10)
        return FailedWork(QStringLiteral("A %1 needs a style about twice as long as it is wide")
                              .arg(IsPier(request.TheBond) ? QStringLiteral("pier") : QStringLiteral("one-brick wall")));
    if (IsPier(request.TheBond))
        return LayPier(styles, request, courses);

    const WallSetOut w(styles, brick, request.MortarWidth, thick);
    const bool halves = request.TheBond != Bond::Third && request.TheBond != Bond::Stack;
    const double unit = halves ? w.Pitch / 2 : w.Pitch;
    const double units = request.LengthBricks > 0 ? double(request.LengthBricks) * (halves ? 2 : 1)
                                                  : std::floor((double(request.LengthMm) + w.Joint) / unit + 1e-9);
    const double length = units * unit - w.Joint;
    const int leaves = thick ? 2 : 1;
    // Each course holds at most a piece per header pitch and leaf, and two closers.
    if ((length / std::max(1.0, w.HeaderPitch) + 3) * leaves * courses > double(MaxLaidBricks))
        return FailedWork(QStringLiteral("A wall of more than %1 bricks is not laid at once").arg(MaxLaidBricks));

    const bool alongX = request.Along == WallAxis::X;
    std::vector<CoursePlan> plans;
    for (int c = 0; c < courses; ++c)
        plans.push_back(PlanCourse(request.TheBond, c, w));
    const CoursePlan& first = plans.front();
    const Piece& firstPiece = first.Prefix.empty() ? first.Pattern.front() : first.Prefix.front();
    const double startFace = 4.0 * (alongX ? request.X : request.Y) - first.Offset - firstPiece.Face / 2;
    const double line = 4.0 * (alongX ? request.Y : request.X);
    // A one-brick wall's leaves lie flush with the faces of its headers.
    std::vector<double> leafLines = {line};
    if (thick)
        leafLines = {line - (brick.Length - brick.Width) / 2.0, line + (brick.Length - brick.Width) / 2.0};

    std::vector<CourseResult> results;
    for (const CoursePlan& plan : plans)
        results.push_back(w.Fill(plan, length));
    KeepBearing(results, length);

    MmPlacer placer;
    LaidWork work;
    PieceTally tally;
    bool toothedStart = false, toothedEnd = false;
    std::vector<MissingCloser> missing;
    for (const CourseResult& result : results) {
        toothedStart = toothedStart || result.ToothedStart;
        toothedEnd = toothedEnd || result.ToothedEnd;
        missing.insert(missing.end(), result.Missing.begin(), result.Missing.end());
        std::vector<PlacedBrick> course;
        for (const LaidPiece& laid : result.Pieces) {
            const double along = startFace + laid.Start + laid.What.Face / 2;
            const std::int32_t id = laid.What.Style->Id;
            auto put = [&](double across, bool lengthAlongWall) {
                const std::int32_t code = (lengthAlongWall == alongX) ? LengthAlongX : LengthAlongY;
                course.push_back(alongX ? placer.Make(along, across, id, code) : placer.Make(across, along, id, code));
                if (laid.What.Closer)
                    tally.Add(laid.What.Kind);
                else
                    ++tally.Bricks;
            };
            if (laid.What.Across)
                put(line, false);
            else
                for (double leaf : leafLines)
                    put(leaf, true);
        }
        work.Courses.push_back(std::move(course));
    }
    const auto& course0 = work.Courses.front();
    if (std::none_of(course0.begin(), course0.end(), [&](const PlacedBrick& b) { return b.StyleId == brick.Id; }))
        return FailedWork(QStringLiteral("The wall is too short for one brick"));
    if (placer.OutOfRange)
        return FailedWork(QStringLiteral("The wall would reach past the drawing's range of positions"));

    const double courseHeight = double(brick.Height) + request.MortarWidth;
    work.Levels = CourseLevels(courses, courseHeight);
    work.LevelStep = std::int32_t(MmToUnits(courseHeight));
    work.Note = EndsNote(toothedStart, toothedEnd, missing, w);
    work.Summary = QStringLiteral("%1 on %2 %3: %4 mm long, %5 mm high")
                       .arg(tally.Text(), Thousands(courses), courses == 1 ? QStringLiteral("course") : QStringLiteral("courses"),
                            WholeMm(length), WholeMm(courses * courseHeight - request.MortarWidth));
    return work;
}
