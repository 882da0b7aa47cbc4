// The bond generator against brickwork as it is built, in millimetres: the
// default brick is 215 x 102 x 65 mm, so with 10 mm joints a stretcher comes
// every 225 mm, a header every 112.5 and a course every 75. Drawing units are
// 4 mm; every brick must stand within half a unit (2 mm) of its true place.

#include "edit/Bonds.h"
#include "edit/BrickSteps.h"
#include "files/StyleFile.h"
#include "model/BuiltInStyles.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#ifndef PLINTHAR_SOURCE_DIR
#error "the tests are told where the sources are"
#endif

namespace {

constexpr std::int32_t DefaultBrick = 0;
constexpr std::int32_t HalfBat = 1;
constexpr std::int32_t QueenCloser = 51;
constexpr std::int32_t ThreeQuarterBat = 52;
constexpr std::int32_t AlongX = 7; // a stretcher of a wall along X, a header of one along Y
constexpr std::int32_t AlongY = 3;

BrickStyleList BuiltIn() { return BrickStyleList(BuiltInStyles()); }

// The catalogue of res/styles/brickwork.txt: the built-in styles, a queen
// closer, a three-quarter bat and a paver.
BrickStyleList Brickwork()
{
    QFile file(QStringLiteral(PLINTHAR_SOURCE_DIR "/res/styles/brickwork.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    BrickStyleList styles;
    EXPECT_TRUE(ReadStyles(file, styles).has_value());
    return styles;
}

// A catalogue without the styles of `ids`.
BrickStyleList Without(BrickStyleList styles, std::initializer_list<std::int32_t> ids)
{
    auto& list = styles.Styles();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const BrickStyle& s) { return std::find(ids.begin(), ids.end(), s.Id) != ids.end(); }),
               list.end());
    return styles;
}

// The built-in catalogue holds a slip the size of a queen closer; these
// catalogues have no closer at all, or half bats only.
BrickStyleList NoClosers() { return Without(BuiltIn(), {HalfBat, 5}); }
BrickStyleList HalfBatsOnly() { return Without(BuiltIn(), {5}); }

// A brick's box in millimetres, as the painters size it from its orientation.
struct Box {
    double X0, X1, Y0, Y1;
    std::int32_t Style;
};

Box BoxOf(const BrickStyleList& styles, const PlacedBrick& b)
{
    const BrickStyle& s = *styles.Find(b.StyleId);
    const double ex = b.Rotation == AlongX ? s.Length : s.Width;
    const double ey = b.Rotation == AlongX ? s.Width : s.Length;
    return {4.0 * b.X - ex / 2, 4.0 * b.X + ex / 2, 4.0 * b.Y - ey / 2, 4.0 * b.Y + ey / 2, b.StyleId};
}

// What one course shows on the wall's front face (the side of lowest Y, for
// a wall along X): each piece's span along the wall, in order.
std::vector<Box> FrontFace(const BrickStyleList& styles, const std::vector<PlacedBrick>& course)
{
    std::vector<Box> boxes;
    double front = std::numeric_limits<double>::max();
    for (const PlacedBrick& b : course) {
        boxes.push_back(BoxOf(styles, b));
        front = std::min(front, boxes.back().Y0);
    }
    std::erase_if(boxes, [&](const Box& box) { return box.Y0 > front + 2; });
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.X0 < b.X0; });
    return boxes;
}

// The middles of the joints between a course's pieces on the face.
std::vector<double> Perpends(const std::vector<Box>& face)
{
    std::vector<double> joints;
    for (std::size_t i = 1; i < face.size(); ++i)
        joints.push_back((face[i - 1].X1 + face[i].X0) / 2);
    return joints;
}

double Nearest(const std::vector<double>& values, double x)
{
    double best = std::numeric_limits<double>::max();
    for (double v : values)
        best = std::min(best, std::abs(v - x));
    return best;
}

// What a bricklayer checks of a wall along X: the pieces of each course lie
// apart by a joint and never through each other; no perpend stands within
// 40 mm of one in the course below (a straight joint); every piece above the
// first course bears on the course below for a quarter of its length; where
// `flush`, every course starts and ends at the wall's ends.
void ExpectBonded(const BrickStyleList& styles, const LaidWork& work, std::int32_t joint, bool flush)
{
    ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
    std::vector<std::vector<Box>> faces;
    for (const auto& course : work.Courses)
        faces.push_back(FrontFace(styles, course));
    for (std::size_t c = 0; c < faces.size(); ++c) {
        SCOPED_TRACE(testing::Message() << "course " << c);
        const auto& face = faces[c];
        ASSERT_FALSE(face.empty());
        for (std::size_t i = 1; i < face.size(); ++i) {
            const double gap = face[i].X0 - face[i - 1].X1;
            // Each end of a joint may lie up to half a unit (2 mm) off, and a
            // closer's joint may be a little wider than the rest.
            EXPECT_GE(gap, joint - 4.5) << "piece " << i;
            EXPECT_LE(gap, joint + 7.0) << "piece " << i;
        }
        if (flush) {
            EXPECT_NEAR(face.front().X0, faces[0].front().X0, 2.0);
            EXPECT_NEAR(face.back().X1, faces[0].back().X1, 2.0);
        }
        if (c == 0)
            continue;
        const std::vector<double> below = Perpends(faces[c - 1]);
        for (double p : Perpends(face))
            EXPECT_GE(Nearest(below, p), 40.0) << "a straight joint at " << p;
        for (const Box& piece : face) {
            double bed = 0;
            for (const Box& under : faces[c - 1])
                bed += std::max(0.0, std::min(piece.X1, under.X1) - std::max(piece.X0, under.X0));
            EXPECT_GE(bed, (piece.X1 - piece.X0) / 4) << "the piece at " << piece.X0 << " rests on too little";
        }
    }
}

int CountStyle(const LaidWork& work, std::int32_t style)
{
    int n = 0;
    for (const auto& course : work.Courses)
        n += int(std::count_if(course.begin(), course.end(), [&](const PlacedBrick& b) { return b.StyleId == style; }));
    return n;
}

// The height of each course's base in mm, from the levels.
std::vector<double> BasesMm(const LaidWork& work)
{
    std::vector<double> bases;
    double base = 0;
    for (std::size_t c = 0; c < work.Levels.size(); ++c) {
        base += c == 0 ? 0 : work.Levels[c];
        bases.push_back(4 * base);
    }
    return bases;
}

TEST(Bonds, StretcherWallOfTenMetresAndSixteenCoursesStandsWhereABricklayerSetsIt)
{
    const BrickStyleList styles = BuiltIn();
    const LaidWork work = LayWall(styles, {.LengthMm = 10000, .Courses = 16, .X = 100, .Y = 50});
    ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
    ASSERT_EQ(work.Courses.size(), 16u);
    // 10,000 mm holds 88 half bricks: a face of 88 x 112.5 - 10 = 9,890 mm.
    // Even courses: 44 stretchers from the start (400 mm, the first brick's
    // middle) at 225 mm; odd courses a half bat at each end and 43 between,
    // half a brick along.
    const double start = 4 * 100 - 215 / 2.0;
    for (int c = 0; c < 16; ++c) {
        SCOPED_TRACE(testing::Message() << "course " << c);
        const auto& course = work.Courses[std::size_t(c)];
        std::vector<double> middles;
        if (c % 2 == 0) {
            for (int k = 0; k < 44; ++k)
                middles.push_back(start + 107.5 + 225 * k);
        } else {
            middles.push_back(start + 51); // the half bat, flush with the start
            for (int k = 0; k < 43; ++k)
                middles.push_back(start + 112.5 + 107.5 + 225 * k);
            middles.push_back(start + 9890 - 51);
        }
        ASSERT_EQ(course.size(), middles.size());
        for (std::size_t k = 0; k < course.size(); ++k) {
            EXPECT_LE(std::abs(4.0 * course[k].X - middles[k]), 2.0) << "brick " << k;
            EXPECT_EQ(course[k].Y, 50);
            EXPECT_EQ(course[k].Rotation, AlongX);
            const bool end = c % 2 == 1 && (k == 0 || k + 1 == course.size());
            EXPECT_EQ(course[k].StyleId, end ? HalfBat : DefaultBrick);
        }
    }
    // Course c stands 75c mm up: the levels 19, 19, 18, 19 ... never drift
    // (the first is the rise a made layer would take above the one below).
    const std::vector<double> bases = BasesMm(work);
    for (int c = 0; c < 16; ++c)
        EXPECT_LE(std::abs(bases[std::size_t(c)] - 75 * c), 2.0) << "course " << c;
    EXPECT_EQ(std::vector<std::int32_t>(work.Levels.begin(), work.Levels.begin() + 5),
              (std::vector<std::int32_t>{19, 19, 18, 19, 19}));
    EXPECT_EQ(CountStyle(work, DefaultBrick), 8 * 44 + 8 * 43);
    EXPECT_EQ(CountStyle(work, HalfBat), 16);
    EXPECT_EQ(work.Summary.toStdString(), "696 bricks and 16 half bats on 16 courses: 9,890 mm long, 1,190 mm high");
    EXPECT_TRUE(work.Note.isEmpty()) << work.Note.toStdString();
    ExpectBonded(styles, work, 10, true);

    // Bricks to the square metre of face, the bricks and their joints (a half
    // bat is half a brick): about 59 with 10 mm joints.
    const double face = (9890 + 10) / 1000.0 * (16 * 75) / 1000.0;
    const double perSquareMetre = (CountStyle(work, DefaultBrick) + CountStyle(work, HalfBat) / 2.0) / face;
    std::printf("stretcher wall: %.1f bricks per square metre\n", perSquareMetre);
    EXPECT_NEAR(perSquareMetre, 1 / (0.225 * 0.075), 0.5);
}

TEST(Bonds, LengthsAndHeightsAreWholeHalfBricksAndWholeCourses)
{
    const BrickStyleList styles = BuiltIn();
    struct Case {
        WallRequest Request;
        const char* Summary;
    } cases[] = {
        // 2,015 mm is nine stretchers; a millimetre less is eight and a half.
        {{.LengthMm = 2015, .Courses = 2}, "17 bricks and 2 half bats on 2 courses: 2,015 mm long, 140 mm high"},
        {{.LengthMm = 2014, .Courses = 2}, "16 bricks and 2 half bats on 2 courses: 1,903 mm long, 140 mm high"},
        {{.LengthBricks = 9, .Courses = 2}, "17 bricks and 2 half bats on 2 courses: 2,015 mm long, 140 mm high"},
        // 1,200 mm holds 16 courses of 75 mm (the last joint is not built).
        {{.LengthBricks = 1, .HeightMm = 1200}, "8 bricks and 16 half bats on 16 courses: 215 mm long, 1,190 mm high"},
        {{.LengthBricks = 1, .HeightMm = 1189}, "8 bricks and 14 half bats on 15 courses: 215 mm long, 1,115 mm high"},
        // Stack and third lap in whole stretchers.
        {{.TheBond = Bond::Stack, .LengthMm = 2239}, "9 bricks on 1 course: 2,015 mm long, 65 mm high"},
        // No joint: the bricks touch.
        {{.LengthBricks = 4, .Courses = 1, .MortarWidth = 0}, "4 bricks on 1 course: 860 mm long, 65 mm high"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Summary);
        const LaidWork work = LayWall(styles, c.Request);
        ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
        EXPECT_EQ(work.Summary.toStdString(), c.Summary);
    }
    EXPECT_EQ(CoursesInHeight(1200, 65, 10), 16);
    EXPECT_EQ(CoursesInHeight(64, 65, 10), 0);
    EXPECT_FALSE(LayWall(styles, {.LengthMm = 214}).Error.isEmpty()) << "no whole brick";
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 2, .HeightMm = 50}).Error.isEmpty()) << "no whole course";
}

TEST(Bonds, OneBrickWallsOfTenMetresStayInBond)
{
    struct Case {
        Bond TheBond;
        BrickStyleList Styles;
        bool Flush;
        const char* Note;
    };
    const Case cases[] = {
        {Bond::English, Brickwork(), true, ""},
        {Bond::Flemish, Brickwork(), true, ""},
        {Bond::Garden, Brickwork(), true, ""},
        {Bond::Header, Brickwork(), true, ""},
        // Without a queen closer: three-quarter bats in the other course.
        {Bond::English, Without(Brickwork(), {QueenCloser, 5}), true, ""},
        {Bond::Flemish, Without(Brickwork(), {QueenCloser, 5}), true, ""},
        // Without either, the ends are toothed and the note names the closer.
        {Bond::English, NoClosers(), false,
         "Both ends of the wall are left toothed. The catalogue holds no queen closer (215 x 46.25 x 65 mm) or "
         "three-quarter bat (158.75 x 102 x 65 mm) for Default brick."},
        {Bond::Flemish, NoClosers(), false, nullptr},
        {Bond::Garden, NoClosers(), false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << BondName(c.TheBond).toStdString() << " in " << c.Styles.Styles().size()
                                        << " styles");
        const LaidWork work = LayWall(c.Styles, {.TheBond = c.TheBond, .LengthMm = 10000, .Courses = 8});
        ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
        ExpectBonded(c.Styles, work, 10, c.Flush);
        if (c.Note)
            EXPECT_EQ(work.Note.toStdString(), c.Note);
        else
            EXPECT_TRUE(work.Note.contains("toothed")) << work.Note.toStdString();

        // One brick thick: headers 215 across, the stretcher leaves flush with them.
        for (const auto& course : work.Courses)
            for (const PlacedBrick& b : course) {
                const Box box = BoxOf(c.Styles, b);
                EXPECT_GE(box.Y0, -107.5 - 0.1 - 2);
                EXPECT_LE(box.Y1, 107.5 + 0.1 + 2);
                EXPECT_TRUE(std::abs(box.Y0 + 107.5) <= 2.5 || std::abs(box.Y1 - 107.5) <= 2.5) << "not on a face";
            }

        // English and garden: each stretcher perpend over a header's middle
        // below; Flemish: each header over a stretcher's middle below.
        for (std::size_t k = 1; k < work.Courses.size(); ++k) {
            const auto face = FrontFace(c.Styles, work.Courses[k]);
            const auto below = FrontFace(c.Styles, work.Courses[k - 1]);
            auto middles = [&](const std::vector<Box>& f, double width) {
                std::vector<double> m;
                for (const Box& b : f)
                    if (b.Style == DefaultBrick && std::abs(b.X1 - b.X0 - width) < 1)
                        m.push_back((b.X0 + b.X1) / 2);
                return m;
            };
            const std::vector<double> headersBelow = middles(below, 102);
            const bool headerCourseBelow = headersBelow.size() > below.size() / 2;
            if ((c.TheBond == Bond::English || c.TheBond == Bond::Garden) && headerCourseBelow && c.Flush)
                for (double p : Perpends(face))
                    EXPECT_LE(Nearest(headersBelow, p), 4.0) << "course " << k << " joint at " << p;
            if (c.TheBond == Bond::Flemish && c.Flush) {
                const std::vector<double> stretchersBelow = middles(below, 215);
                for (double h : middles(face, 102))
                    if (h > 300 && h < 9890 - 300)
                        EXPECT_LE(Nearest(stretchersBelow, h), 4.0) << "course " << k << " header at " << h;
            }
        }
    }

    const BrickStyleList styles = Brickwork();
    const LaidWork english = LayWall(styles, {.TheBond = Bond::English, .LengthMm = 10000, .Courses = 16});
    EXPECT_EQ(CountStyle(english, QueenCloser), 16) << "one beside each quoin header";
    const double face = (9890 + 10) / 1000.0 * (16 * 75) / 1000.0;
    const double perSquareMetre =
        (CountStyle(english, DefaultBrick) + CountStyle(english, QueenCloser) / 4.0) / face;
    std::printf("English one-brick wall: %.1f bricks per square metre\n", perSquareMetre);
    EXPECT_NEAR(perSquareMetre, 2 / (0.225 * 0.075), 1.0);
}

TEST(Bonds, HalfBrickWallsWithAndWithoutHalfBats)
{
    for (int length : {2015, 2127, 10000}) {
        SCOPED_TRACE(length);
        ExpectBonded(HalfBatsOnly(), LayWall(HalfBatsOnly(), {.LengthMm = length, .Courses = 6}), 10, true);
        const LaidWork toothed = LayWall(NoClosers(), {.LengthMm = length, .Courses = 6});
        ExpectBonded(NoClosers(), toothed, 10, false);
        EXPECT_TRUE(toothed.Note.contains("The catalogue holds no half bat (102.5 x 102 x 65 mm) for Default brick."))
            << toothed.Note.toStdString();
    }
    // Third lap: 75 mm; its ends take pieces the catalogue does not hold.
    const LaidWork third = LayWall(BuiltIn(), {.TheBond = Bond::Third, .LengthBricks = 10, .Courses = 4});
    ExpectBonded(BuiltIn(), third, 10, false);
    const auto face = FrontFace(BuiltIn(), third.Courses[1]);
    EXPECT_NEAR(face.front().X0 - FrontFace(BuiltIn(), third.Courses[0]).front().X0, 75, 2);
    EXPECT_EQ(third.Note.toStdString(), "Both ends of the wall are left toothed. The catalogue holds no closer 65 mm long or "
                          "closer 140 mm long for Default brick.");
}

TEST(Bonds, WallsAlongYAreWallsAlongXTurned)
{
    const BrickStyleList styles = Brickwork();
    for (Bond bond : {Bond::Stretcher, Bond::English, Bond::Flemish}) {
        const LaidWork x = LayWall(styles, {.TheBond = bond, .LengthBricks = 7, .Courses = 4, .X = 10, .Y = 20});
        const LaidWork y = LayWall(styles, {.TheBond = bond, .LengthBricks = 7, .Courses = 4, .Along = WallAxis::Y,
                                            .X = 20, .Y = 10});
        ASSERT_EQ(x.Courses.size(), y.Courses.size());
        for (std::size_t c = 0; c < x.Courses.size(); ++c) {
            ASSERT_EQ(x.Courses[c].size(), y.Courses[c].size());
            for (std::size_t k = 0; k < x.Courses[c].size(); ++k) {
                const PlacedBrick& a = x.Courses[c][k];
                const PlacedBrick& b = y.Courses[c][k];
                EXPECT_EQ(a.X, b.Y);
                EXPECT_EQ(a.Y, b.X);
                EXPECT_EQ(a.StyleId, b.StyleId);
                EXPECT_EQ(b.Rotation, a.Rotation == AlongX ? AlongY : AlongX);
            }
        }
    }
}

// A pier's course as boxes in mm, checked to lie apart and inside the square.
std::vector<Box> PierCourse(const BrickStyleList& styles, const std::vector<PlacedBrick>& course, double side)
{
    std::vector<Box> boxes;
    for (const PlacedBrick& b : course)
        boxes.push_back(BoxOf(styles, b));
    double x0 = 1e9, y0 = 1e9;
    for (const Box& b : boxes) {
        x0 = std::min(x0, b.X0);
        y0 = std::min(y0, b.Y0);
    }
    for (Box& b : boxes) {
        b.X0 -= x0, b.X1 -= x0, b.Y0 -= y0, b.Y1 -= y0;
        EXPECT_LE(b.X1, side + 2);
        EXPECT_LE(b.Y1, side + 2);
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t k = i + 1; k < boxes.size(); ++k) {
            const double ox = std::min(boxes[i].X1, boxes[k].X1) - std::max(boxes[i].X0, boxes[k].X0);
            const double oy = std::min(boxes[i].Y1, boxes[k].Y1) - std::max(boxes[i].Y0, boxes[k].Y0);
            EXPECT_FALSE(ox > 4 && oy > 4) << "bricks " << i << " and " << k << " pass through each other";
        }
    return boxes;
}

// The lines across the whole pier, along X or Y, that no brick crosses.
std::vector<double> FaultLines(const std::vector<Box>& boxes, double side, bool alongX)
{
    std::vector<double> faults;
    for (double at = 20; at < side - 20; at += 1) {
        const bool crossed = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            return alongX ? (b.X0 + 2 < at && at < b.X1 - 2) : (b.Y0 + 2 < at && at < b.Y1 - 2);
        });
        if (!crossed)
            faults.push_back(at);
    }
    return faults;
}

TEST(Bonds, PiersAreBondedCourseOnCourse)
{
    const BrickStyleList styles = BuiltIn();
    struct Case {
        Bond TheBond;
        double Side;
        std::size_t Bricks;
        const char* Summary;
    } cases[] = {
        {Bond::PierOneAndHalf, 327, 5, "32 bricks and 8 half bats on 8 courses: 327 x 327 mm, 590 mm high"},
        {Bond::PierTwo, 440, 8, "64 bricks on 8 courses: 440 x 440 mm, 590 mm high"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BondName(c.TheBond).toStdString());
        const LaidWork work = LayWall(styles, {.TheBond = c.TheBond, .Courses = 8, .X = 30, .Y = 40});
        ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
        EXPECT_EQ(work.Summary.toStdString(), c.Summary);
        std::vector<std::vector<Box>> courses;
        for (const auto& course : work.Courses) {
            ASSERT_EQ(course.size(), c.Bricks);
            courses.push_back(PierCourse(styles, course, c.Side));
        }
        // The corner square's middle stands on the start.
        const Box corner = BoxOf(styles, *std::min_element(work.Courses[0].begin(), work.Courses[0].end(),
                                                           [](auto& a, auto& b) { return a.X + a.Y < b.X + b.Y; }));
        EXPECT_NEAR(std::min(corner.X0, corner.Y0 - 40), 120 - 51, 2.5);
        for (std::size_t k = 1; k < courses.size(); ++k)
            for (bool alongX : {true, false}) {
                const auto upper = FaultLines(courses[k], c.Side, alongX);
                for (double at : FaultLines(courses[k - 1], c.Side, alongX))
                    EXPECT_GE(Nearest(upper, at), 20.0) << "a joint through courses " << k - 1 << " and " << k;
            }
        // And each of the four faces shows no straight joint.
        for (int side = 0; side < 4; ++side)
            for (std::size_t k = 1; k < courses.size(); ++k) {
                auto joints = [&](const std::vector<Box>& boxes) {
                    std::vector<Box> face;
                    for (const Box& b : boxes) {
                        const bool on = side == 0 ? b.Y0 < 2 : side == 1 ? b.Y1 > c.Side - 2 : side == 2 ? b.X0 < 2 : b.X1 > c.Side - 2;
                        if (on)
                            face.push_back(side < 2 ? b : Box{b.Y0, b.Y1, b.X0, b.X1, b.Style});
                    }
                    std::sort(face.begin(), face.end(), [](const Box& a, const Box& b) { return a.X0 < b.X0; });
                    return Perpends(face);
                };
                const auto below = joints(courses[k - 1]);
                for (double p : joints(courses[k]))
                    EXPECT_GE(Nearest(below, p), 40.0) << "face " << side << " courses " << k - 1 << " and " << k;
            }
    }
    const LaidWork hollow = LayWall(NoClosers(), {.TheBond = Bond::PierOneAndHalf, .Courses = 2});
    EXPECT_EQ(hollow.Note.toStdString(), "The middle of the pier is left hollow: the catalogue holds no half bat "
                           "(102.5 x 102 x 65 mm) for Default brick.");
}

TEST(Bonds, PavementsOfThreeMetresSquareAtEveryMortar)
{
    const BrickStyleList styles = BuiltIn();
    struct Case {
        PavingPattern Pattern;
        std::int32_t Mortar;
        int Whole; // worked out by hand; 0 where only the rule below is checked
    } cases[] = {
        // Stack: floor((3000 + j) / (102 + j)) columns of floor((3000 + j) / (215 + j)).
        {PavingPattern::Stack, 0, 29 * 13},
        {PavingPattern::Stack, 3, 28 * 13},
        {PavingPattern::Stack, 10, 26 * 13},
        // Basket weave: 13 x 13 squares of a pair, and at 0 and 3 mm one brick
        // of each pair whose square the edge cuts far enough in.
        {PavingPattern::BasketWeave, 0, 13 * 13 * 2 + 6 + 7},
        {PavingPattern::BasketWeave, 3, 13 * 13 * 2 + 6 + 7},
        {PavingPattern::BasketWeave, 10, 13 * 13 * 2},
        {PavingPattern::Herringbone, 0, 0},
        {PavingPattern::Herringbone, 3, 0},
        {PavingPattern::Herringbone, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << PatternName(c.Pattern).toStdString() << " at " << c.Mortar << " mm");
        const LaidWork work = LayPavement(styles, {.Pattern = c.Pattern, .WidthMm = 3000, .LengthMm = 3000,
                                                   .MortarWidth = c.Mortar});
        ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
        ASSERT_EQ(work.Courses.size(), 1u);
        const auto& bricks = work.Courses[0];
        if (c.Whole)
            EXPECT_EQ(int(bricks.size()), c.Whole);
        std::vector<Box> boxes;
        for (const PlacedBrick& b : bricks) {
            boxes.push_back(BoxOf(styles, b));
            const Box& box = boxes.back();
            EXPECT_TRUE(box.X0 >= -2 && box.Y0 >= -2 && box.X1 <= 3002 && box.Y1 <= 3002) << "outside";
        }
        // No brick passes through another, by a unit or more.
        std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.X0 < b.X0; });
        int through = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t k = i + 1; k < boxes.size() && boxes[k].X0 < boxes[i].X1; ++k) {
                const double ox = std::min(boxes[i].X1, boxes[k].X1) - boxes[k].X0;
                const double oy = std::min(boxes[i].Y1, boxes[k].Y1) - std::max(boxes[i].Y0, boxes[k].Y0);
                through += ox >= 4 && oy >= 4;
            }
        EXPECT_EQ(through, 0);
        // The bricks and the pieces cut for the edges cover the rectangle at
        // one brick, with its joints, to each (225 x 112 mm at 10 mm).
        // A basket's pair is centred in a square of the longer of the pair
        // and the brick, with a joint: two bricks to the square.
        const double square = std::max(215.0, 2 * 102.0 + c.Mortar) + c.Mortar;
        const double perBrick = c.Pattern == PavingPattern::BasketWeave ? square * square / 2
                                                                        : (215.0 + c.Mortar) * (102.0 + c.Mortar);
        const double needed = 3000.0 * 3000.0 / perBrick;
        EXPECT_LE(double(bricks.size()), needed);
        EXPECT_GE(double(bricks.size() + std::size_t(work.CutPieces)), needed);
        EXPECT_GT(work.CutFromBricks, 0);
        EXPECT_LE(work.CutFromBricks, work.CutPieces);
        EXPECT_TRUE(work.Summary.contains(QStringLiteral("cut pieces from %1 whole bricks fill the edges")
                                              .arg(work.CutFromBricks)))
            << work.Summary.toStdString();
    }
    const LaidWork stack = LayPavement(styles, {.WidthMm = 3000, .LengthMm = 3000});
    // 26 columns leave 3000 - 26 x 112 = 88 mm; 13 rows leave 75: 13 strips of
    // 88 along the side, 26 ends of 75 and a corner, two to a brick where they fit.
    EXPECT_EQ(stack.CutPieces, 13 + 26 + 1);
    EXPECT_EQ(stack.Summary.toStdString(), "338 bricks laid flat: 3,000 x 3,000 mm; 40 cut pieces from 27 whole bricks fill the edges");
}

TEST(Bonds, StretcherPavementsCloseTheirColumnsWithHalfBats)
{
    // Two columns of a metre: the second half a brick along, a half bat at
    // each end, 3 bricks and 4 in the first (1,000 mm holds four 225s less a joint).
    const LaidWork work = LayPavement(BuiltIn(), {.Pattern = PavingPattern::Stretcher, .WidthMm = 214,
                                                  .LengthMm = 890, .X = 0, .Y = 0});
    ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
    EXPECT_EQ(work.Summary.toStdString(), "7 bricks and 2 half bats laid flat: 214 x 890 mm");
    EXPECT_EQ(work.CutPieces, 0);
}

TEST(Bonds, RefusesWhatCannotBeLaid)
{
    const BrickStyleList styles = BuiltIn();
    EXPECT_FALSE(LayWall(styles, {.StyleId = 77, .LengthBricks = 3}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 3, .Courses = 0}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 3, .Courses = 51}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 3, .HeightMm = 5000}).Error.isEmpty()) << "66 courses";
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 3, .MortarWidth = -2}).Error.isEmpty());
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 1000000, .Courses = 50}).Error.isEmpty()) << "too many bricks";
    EXPECT_FALSE(LayWall(styles, {.LengthBricks = 10, .X = std::numeric_limits<std::int32_t>::max() - 100}).Error.isEmpty());
    // A block is not a brick of bonding size: no one-brick wall or pier of it.
    EXPECT_EQ(LayWall(styles, {.TheBond = Bond::English, .StyleId = 9, .LengthMm = 5000}).Error,
              "A one-brick wall needs a style about twice as long as it is wide");
    EXPECT_EQ(LayWall(styles, {.TheBond = Bond::PierTwo, .StyleId = 9}).Error,
              "A pier needs a style about twice as long as it is wide");
    EXPECT_EQ(LayPavement(styles, {.Pattern = PavingPattern::BasketWeave, .StyleId = 9, .WidthMm = 5000, .LengthMm = 5000}).Error,
              "basket needs a style about twice as long as it is wide");
    EXPECT_FALSE(LayPavement(styles, {.WidthMm = 100, .LengthMm = 100}).Error.isEmpty());
    EXPECT_FALSE(LayPavement(styles, {.WidthMm = -1, .LengthMm = 100}).Error.isEmpty());
}

TEST(Bonds, NamesRoundTrip)
{
    for (Bond bond : AllBonds())
        EXPECT_EQ(BondFromName(BondName(bond)), bond);
    EXPECT_FALSE(BondFromName(u"brick").has_value());
    for (PavingPattern pattern : {PavingPattern::Stack, PavingPattern::Stretcher, PavingPattern::BasketWeave,
                                  PavingPattern::Herringbone})
        EXPECT_EQ(PatternFromName(PatternName(pattern)), pattern);
    EXPECT_FALSE(PatternFromName(u"weave").has_value());
}

TEST(BrickSteps, TheInsertKeysKeepTheirOwnStep)
{
    const BrickStyleList styles = BuiltIn();
    struct Case {
        std::int32_t Style, Code, Mortar;
        std::int64_t X, Y, Level;
    } cases[] = {
        {DefaultBrick, 3, 10, 30, 58, 21},  // 102/4 + 5, 215/4 + 5, 65/4 + 5
        {DefaultBrick, 7, 10, 58, 30, 21},
        {DefaultBrick, 3, 15, 32, 60, 23},  // the odd mortar loses its half
        {DefaultBrick, 17, 10, 58, 21, 30}, // on its side: width upright
        {DefaultBrick, 3, 0, 25, 53, 16},
        {999, 3, 10, 58, 58, 58},           // a style not in the catalogue is 215 every way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.Style << " code " << c.Code << " mortar " << c.Mortar);
        EXPECT_EQ(StepAlongX(styles, c.Style, c.Code, c.Mortar), c.X);
        EXPECT_EQ(StepAlongY(styles, c.Style, c.Code, c.Mortar), c.Y);
        EXPECT_EQ(LevelStep(styles, c.Style, c.Code, c.Mortar), c.Level);
    }
}

} // namespace
