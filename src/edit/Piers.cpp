// Square piers, set out on a grid of half-brick squares (half a stretcher's
// pitch apart) from the corner at the lowest X and Y. Each course is the one
// below turned over (mirrored about the diagonal), so that no joint runs
// through two courses: the one-and-a-half-brick pier is a pinwheel of four
// stretchers round a half bat, turning the other way on every other course;
// the two-brick pier has two stretchers on each of two opposite faces with
// four headers between them, the faces changing from course to course.

#include "edit/BondGeometry.h"
#include "edit/Closers.h"

LaidWork LayPier(const BrickStyleList& styles, const WallRequest& request, int courses);

namespace {

// A brick over two squares: from (i, j) along X or along Y; or a half bat on one.
struct Cell {
    int I = 0;
    int J = 0;
    enum { AlongX, AlongY, Single } Lies = AlongX;
};

const std::vector<Cell>& PierCourse(Bond bond, bool turned)
{
    // The first course of each pier; the second is it mirrored.
    static const std::vector<Cell> oneAndHalf = {
        {0, 0, Cell::AlongX}, {2, 0, Cell::AlongY}, {1, 2, Cell::AlongX}, {0, 1, Cell::AlongY}, {1, 1, Cell::Single}};
    static const std::vector<Cell> two = {{0, 0, Cell::AlongX}, {2, 0, Cell::AlongX}, {0, 1, Cell::AlongY},
                                          {1, 1, Cell::AlongY}, {2, 1, Cell::AlongY}, {3, 1, Cell::AlongY},
                                          {0, 3, Cell::AlongX}, {2, 3, Cell::AlongX}};
    auto mirrored = [](const std::vector<Cell>& cells) {
        std::vector<Cell> out;
        for (const Cell& cell : cells)
            out.push_back({cell.J, cell.I,
                           cell.Lies == Cell::Single ? Cell::Single : cell.Lies == Cell::AlongX ? Cell::AlongY : Cell::AlongX});
        return out;
    };
    static const std::vector<Cell> oneAndHalfTurned = mirrored(oneAndHalf);
    static const std::vector<Cell> twoTurned = mirrored(two);
    if (bond == Bond::PierOneAndHalf)
        return turned ? oneAndHalfTurned : oneAndHalf;
    return turned ? twoTurned : two;
}

} // namespace

LaidWork LayPier(const BrickStyleList& styles, const WallRequest& request, int courses)
{
    const BrickStyle& brick = *styles.Find(request.StyleId);
    const std::int32_t joint = request.MortarWidth;
    const double cell = (double(brick.Length) + joint) / 2;
    const BrickStyle* half = FindBat(styles, brick, CloserFace(CloserKind::HalfBat, brick, joint));
    const int squares = request.TheBond == Bond::PierOneAndHalf ? 3 : 4;
    const double x0 = 4.0 * request.X - brick.Width / 2.0;
    const double y0 = 4.0 * request.Y - brick.Width / 2.0;

    MmPlacer placer;
    LaidWork work;
    PieceTally tally;
    for (int k = 0; k < courses; ++k) {
        std::vector<PlacedBrick> course;
        for (const Cell& c : PierCourse(request.TheBond, k % 2 == 1)) {
            const double left = x0 + c.I * cell;
            const double low = y0 + c.J * cell;
            switch (c.Lies) {
            case Cell::AlongX:
                course.push_back(placer.Make(left + brick.Length / 2.0, low + brick.Width / 2.0, brick.Id, LengthAlongX));
                ++tally.Bricks;
                break;
            case Cell::AlongY:
                course.push_back(placer.Make(left + brick.Width / 2.0, low + brick.Length / 2.0, brick.Id, LengthAlongY));
                ++tally.Bricks;
                break;
            case Cell::Single:
                if (half) {
                    course.push_back(placer.Make(left + half->Width / 2.0, low + half->Length / 2.0, half->Id, LengthAlongY));
                    tally.Add(CloserKind::HalfBat);
                }
                break;
            }
        }
        work.Courses.push_back(std::move(course));
    }
    if (placer.OutOfRange)
        return FailedWork(QStringLiteral("The pier would reach past the drawing's range of positions"));
    if (request.TheBond == Bond::PierOneAndHalf && !half)
        work.Note = QStringLiteral("The middle of the pier is left hollow: the catalogue holds no %1 for %2.")
                        .arg(MissingCloserText(CloserKind::HalfBat, CloserFace(CloserKind::HalfBat, brick, joint), brick, false),
                             brick.Name);
    const double courseHeight = double(brick.Height) + joint;
    const double side = (squares - 1) * cell + brick.Width;
    work.Levels = CourseLevels(courses, courseHeight);
    work.LevelStep = std::int32_t(MmToUnits(courseHeight));
    work.Summary = QStringLiteral("%1 on %2 %3: %4 x %4 mm, %5 mm high")
                       .arg(tally.Text(), Thousands(courses), courses == 1 ? QStringLiteral("course") : QStringLiteral("courses"),
                            WholeMm(side), WholeMm(courses * courseHeight - joint));
    return work;
}
