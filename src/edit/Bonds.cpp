/*
 * Sets out a wall in millimetres and turns it into placed bricks and a note on its ends. LayWall
 * checks the request, hands piers to LayPier, and otherwise fixes the length, plans the courses
 * and has WallSetOut::Fill turn each plan into pieces measured from the wall's start. KeepBearing
 * then thins those courses from the bottom up, so it needs them filled first and must run before
 * anything is placed or tallied. The toothed flags and missing closers gathered on the way end up
 * in EndsNote.
 */
#include "edit/Bonds.h"

#include "edit/BondGeometry.h"
#include "edit/Closers.h"
#include "edit/CoursePattern.h"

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

} // namespace

// Lays the prefix, repeats the pattern while a whole face fits, then tries ways to close what is
// left, leaving the end toothed only when they fail. The pattern must hold at least one piece,
// since it is indexed modulo its size.
CourseResult WallSetOut::Fill(const CoursePlan& plan, double length) const
{
    CourseResult result;
    double u = plan.Offset;
    // An offset means the course starts short of the wall's face, so the start counts as toothed
    // even when no missing closer is recorded.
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
        // The face is tested but the slot is advanced, because the last piece needs no joint after
        // it. With a 215 mm face, a 225 mm slot and a 440 mm wall, the second piece starts at 225
        // and ends exactly at 440.
        if (u + piece.Face > length + Slack)
            break;
        // The true marks a pattern piece, the only sort that the closing steps below may swap for
        // something else.
        result.Pieces.push_back({u, piece, true});
        u += piece.Slot;
    }
    // Here u already includes the joint after the last piece, so a course that fits exactly leaves
    // minus one joint (440 - 450 = -10) and returns below.
    const double gap = length - u;
    if (gap < SmallestGap)
        return result;

    const CloserKind kind = KindOfFace(gap, Brick, Joint);
    if (const BrickStyle* bat = FindBat(Styles, Brick, gap)) {
        // Set back from the wall's end by its real length, so the end stays flush and any
        // difference from the ideal size goes into the joint before it.
        result.Pieces.push_back({length - bat->Length, Bat(bat, KindOfFace(bat->Length, Brick, Joint)), false});
        return result;
    }
    // One regular piece less may leave the room of a bat, or of a half and a
    // three-quarter bat side by side.
    auto backOff = [&](bool headersToo) {
        // The result is changed only on success, so a failed call leaves the course as it was for
        // the next attempt. Headers are given up only when the caller allows it.
        if (result.Pieces.empty() || !result.Pieces.back().Regular || (result.Pieces.back().What.Across && !headersToo))
            return false;
        // The room runs from the removed piece's start to the wall's end. A 46.25 mm gap after a
        // header of 112.5 mm slot gives 158.75 mm, three quarters of a 225 mm pitch less a 10 mm
        // joint.
        const double wider = gap + result.Pieces.back().What.Slot;
        if (const BrickStyle* bat = FindBat(Styles, Brick, wider)) {
            result.Pieces.back() = {length - bat->Length, Bat(bat, KindOfFace(bat->Length, Brick, Joint)), false};
            return true;
        }
        const double pair = CloserFace(CloserKind::HalfBat, Brick, Joint) + Joint +
                            CloserFace(CloserKind::ThreeQuarterBat, Brick, Joint);
        // Giving up a 225 mm slot before a 46.25 mm gap leaves 271.25 mm, which 102.5 + 10 +
        // 158.75 fills. The half takes the old start and the three-quarter sits flush with the
        // end, so the joint between them absorbs any difference.
        if (Half && ThreeQuarter && std::abs(wider - pair) <= CloserToleranceMm) {
            const double start = result.Pieces.back().Start;
            result.Pieces.back() = {start, Bat(Half, CloserKind::HalfBat), false};
            result.Pieces.push_back({length - ThreeQuarter->Length, Bat(ThreeQuarter, CloserKind::ThreeQuarterBat), false});
            return true;
        }
        return false;
    };
    // Has to come before the queen closer, which would otherwise win wherever the catalogue has
    // one.
    if (plan.BatsAtEnd && backOff(true))
        return result;
    if (Thick && Queen && kind == CloserKind::QueenCloser) {
        const Piece queen = QueenPiece();
        if (plan.QueenBesideQuoin && !result.Pieces.empty() && result.Pieces.back().Regular &&
            result.Pieces.back().What.Across) {
            // Copied because its place is overwritten next: the queen closer takes the header's
            // start and the header moves out to the wall's end, keeping a full header at the
            // corner.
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
    // The kind and face come from the original gap, not from the wider room that was tried. The
    // last value says whether the closer would lie across the wall.
    result.Missing.push_back({kind, gap, kind == CloserKind::QueenCloser && Thick});
    return result;
}

namespace {

// Takes away, course by course from the bottom, each piece that would bear
// on less than a quarter of its length (as at a toothed end, where the course
// below stops short); where that happens the end is toothed.
void KeepBearing(std::vector<CourseResult>& courses, double length)
{
    // Course 0 has nothing under it and is left whole. Going upwards matters: each course is
    // judged against what remains of the one below, so one removal can lead to another higher up.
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
            // Overlaps are summed over the spans below, so a piece bridging a joint counts both
            // sides. A 215 mm face stays with 53.75 mm of bed or more; otherwise it goes, and the
            // half of the wall it starts in decides which end is marked toothed.
            if (bed >= piece.What.Face / 4)
                return false;
            (from < length / 2 ? courses[c].ToothedStart : courses[c].ToothedEnd) = true;
            return true;
        });
    }
}


// Joins the toothed ends and the missing closers into one note, empty when there is nothing to
// report.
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
        // The same closer is usually missing in many courses, so equal texts are named once.
        if (!names.contains(text))
            names << text;
    }
    if (!names.isEmpty()) {
        // Taking the last name off first lets the rest be joined with commas and the last with
        // "or"; an empty remainder means there was just one.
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
    // A positive height overrides the requested course count, and the limits below apply to
    // either.
    const int courses = request.HeightMm > 0 ? CoursesInHeight(request.HeightMm, brick.Height, request.MortarWidth)
                                             : request.Courses;
    if (request.HeightMm > 0 && courses < 1)
        return FailedWork(QStringLiteral("A height of %1 mm holds no whole course").arg(request.HeightMm));
    if (courses < 1 || courses > MaxCourses)
        return FailedWork(QStringLiteral("A wall has 1 to %1 courses").arg(MaxCourses));
    const bool thick = IsThick(request.TheBond) || IsPier(request.TheBond);
    // Two leaves and the joint between them must match a header's length to within 10 mm: a width
    // of 102 with a 10 mm joint gives 214 against a length of 215.
    if (thick && std::abs(2 * brick.Width + request.MortarWidth - brick.Length) > 10)
        return FailedWork(QStringLiteral("A %1 needs a style about twice as long as it is wide")
                              .arg(IsPier(request.TheBond) ? QStringLiteral("pier") : QStringLiteral("one-brick wall")));
    if (IsPier(request.TheBond))
        return LayPier(styles, request, courses);

    const WallSetOut w(styles, brick, request.MortarWidth, thick);
    const bool halves = request.TheBond != Bond::Third && request.TheBond != Bond::Stack;
    const double unit = halves ? w.Pitch / 2 : w.Pitch;
    // Adding one joint makes up for the last piece having none. The tiny addition keeps an exact
    // fit from being floored down by rounding error: 890 mm gives 900 / 112.5 = 8 half bricks.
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
    // Works back from the requested centre, at 4 mm a unit, to the wall's zero point shared by the
    // courses. X = 100 with a 215 mm first piece and no offset gives 400 - 107.5 = 292.5.
    const double startFace = 4.0 * (alongX ? request.X : request.Y) - first.Offset - firstPiece.Face / 2;
    const double line = 4.0 * (alongX ? request.Y : request.X);
    // A one-brick wall's leaves lie flush with the faces of its headers.
    std::vector<double> leafLines = {line};
    // For a 215 by 102 brick the leaves sit 56.5 mm either side of the line, and 56.5 + 51 = 107.5
    // is half a header's length.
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
                // The two tests agree for a stretcher along X and for a header in a wall along Y;
                // both have their length along X.
                const std::int32_t code = (lengthAlongWall == alongX) ? LengthAlongX : LengthAlongY;
                course.push_back(alongX ? placer.Make(along, across, id, code) : placer.Make(across, along, id, code));
                // Counted per placement, so a bat laid in both leaves adds two to the tally.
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
        // Pushed even when bearing has emptied the course, so indexes stay in step with the
        // levels.
        work.Courses.push_back(std::move(course));
    }
    const auto& course0 = work.Courses.front();
    // Closers alone do not make a wall: the bottom course must hold at least one brick of the
    // requested style.
    if (std::none_of(course0.begin(), course0.end(), [&](const PlacedBrick& b) { return b.StyleId == brick.Id; }))
        return FailedWork(QStringLiteral("The wall is too short for one brick"));
    // Read once the placing is done; failing here discards the courses already built.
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
