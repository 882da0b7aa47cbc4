// The elevations and the plan against pictures worked out by hand.
//
// Every brick is 216 x 104 x 64 mm, laid with 8 mm joints: a step of 56 units
// along a course and a level of 18 units (72 mm) between courses. At 0.5 px
// a millimetre a face is 108 x 32 px (an end 52 x 32), a joint 4 px.

#include "render/OrthoPalette.h"
#include "render/OrthoView.h"

#include "model/BrickStyleList.h"
#include "model/Layer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr std::int32_t AlongX = 7;
constexpr std::int32_t AlongY = 3;

BrickStyleList SixStyles()
{
    BrickStyleList styles;
    for (int id = 0; id < 6; ++id) {
        BrickStyle style;
        style.Id = id;
        style.Length = 216;
        style.Width = 104;
        style.Height = 64;
        styles.Append(style);
    }
    return styles;
}

struct Brick {
    int course, x, y, style, rotation;
};

Layer Drawing(const std::vector<Brick>& bricks)
{
    Layer layers;
    layers.ResetToLayer0();
    layers.LayerSlots[1].emplace(QStringLiteral("Layer 1"), 18);
    for (const Brick& b : bricks)
        layers.Slot(b.course)->Bricks.push_back({b.x, b.y, b.style, b.rotation, 0});
    return layers;
}

// Three stretchers a course, the second course half a brick along; styles 0, 2,
// 4 below and 1, 3, 5 above, so each view tells which brick it shows.
Layer StretcherWall()
{
    return Drawing({{0, 0, 0, 0, AlongX}, {0, 56, 0, 2, AlongX}, {0, 112, 0, 4, AlongX},
                    {1, 28, 0, 1, AlongX}, {1, 84, 0, 3, AlongX}, {1, 140, 0, 5, AlongX}});
}

// A front run along X with a return along +Y at its left end: below, the
// return (style 2) butts behind the first stretcher; above, the corner brick
// (style 3) reaches the front and shows its end, the rest of the return
// (style 5) behind it.
Layer EnglishCorner()
{
    return Drawing({{0, 0, 0, 0, AlongX}, {0, 56, 0, 0, AlongX}, {0, 112, 0, 4, AlongX},
                    {0, -14, 42, 2, AlongY}, {0, -14, 98, 2, AlongY},
                    {1, -14, 14, 3, AlongY}, {1, -14, 70, 5, AlongY}, {1, -14, 126, 5, AlongY},
                    {1, 28, 0, 1, AlongX}, {1, 84, 0, 1, AlongX}});
}

QImage Paint(const Layer& layers, OrthoKind kind, QPointF offset)
{
    const BrickStyleList styles = SixStyles();
    QImage image(800, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintOrthoView(painter, image.size(), {layers, styles, {0, 1}, kind, {0.5, offset}});
    return image;
}

using Runs = std::vector<std::pair<int, int>>;

// The [start, end) spans of the row that are not mortar.
Runs RowRuns(const QImage& image, int y)
{
    Runs runs;
    for (int x = 0; x < image.width(); ++x) {
        if (image.pixel(x, y) == OrthoMortar)
            continue;
        if (runs.empty() || runs.back().second != x)
            runs.push_back({x, x + 1});
        else
            ++runs.back().second;
    }
    return runs;
}

Runs ColumnRuns(const QImage& image, int x)
{
    Runs runs;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) == OrthoMortar)
            continue;
        if (runs.empty() || runs.back().second != y)
            runs.push_back({y, y + 1});
        else
            ++runs.back().second;
    }
    return runs;
}

struct ViewCase {
    const char* name;
    Layer (*drawing)();
    OrthoKind kind;
    QPointF offset;
    int lowerRow, upperRow; // rows through each course (the plan: one row)
    Runs lower, upper;      // the faces along them
    std::vector<std::pair<int, int>> fills; // (x on the lower row, style) then (x on the upper row, style)
    size_t lowerFills;
};

const std::vector<ViewCase>& ViewCases()
{
    static const std::vector<ViewCase> cases = {
        {"WallFront", StretcherWall, OrthoKind::Front, {200, 300}, 284, 248,
         {{146, 254}, {258, 366}, {370, 478}}, {{202, 310}, {314, 422}, {426, 534}},
         {{200, 0}, {312, 2}, {424, 4}, {256, 1}, {368, 3}, {480, 5}}, 3},
        // From behind the wall runs the other way: X = 448 mm is on the left.
        {"WallBack", StretcherWall, OrthoKind::Back, {600, 300}, 284, 248,
         {{322, 430}, {434, 542}, {546, 654}}, {{266, 374}, {378, 486}, {490, 598}},
         {{376, 4}, {488, 2}, {600, 0}, {320, 5}, {432, 3}, {544, 1}}, 3},
        // The ends: the brick nearest the viewer hides the two behind it.
        {"WallLeft", StretcherWall, OrthoKind::Left, {200, 300}, 284, 248,
         {{174, 226}}, {{174, 226}}, {{200, 0}, {200, 1}}, 1},
        {"WallRight", StretcherWall, OrthoKind::Right, {200, 300}, 284, 248,
         {{174, 226}}, {{174, 226}}, {{200, 4}, {200, 5}}, 1},
        // From above the upper course covers the lower but for the ends left
        // bare and the joints over a brick below.
        {"WallPlan", StretcherWall, OrthoKind::Plan, {200, 300}, 300, 300,
         {{146, 534}}, {{146, 534}}, {{170, 0}, {250, 1}, {312, 2}, {368, 3}, {424, 4}, {480, 5}}, 6},
        // The return's bricks below hide behind the first stretcher; above,
        // the corner brick's end shows and the return behind it does not.
        {"CornerFront", EnglishCorner, OrthoKind::Front, {200, 300}, 284, 248,
         {{146, 254}, {258, 366}, {370, 478}}, {{146, 198}, {202, 310}, {314, 422}},
         {{170, 0}, {200, 0}, {424, 4}, {170, 3}, {256, 1}, {368, 1}}, 3},
        // From the left the return runs away to the left of the front's end.
        {"CornerLeft", EnglishCorner, OrthoKind::Left, {600, 300}, 284, 248,
         {{350, 458}, {462, 570}, {574, 626}}, {{294, 402}, {406, 514}, {518, 626}},
         {{400, 2}, {520, 2}, {600, 0}, {350, 5}, {460, 5}, {600, 3}}, 3},
    };
    return cases;
}

} // namespace

TEST(OrthoView, FacesSizesColoursAndMortarAsWorkedOutByHand)
{
    for (const ViewCase& c : ViewCases()) {
        SCOPED_TRACE(c.name);
        const QImage image = Paint(c.drawing(), c.kind, c.offset);
        EXPECT_EQ(RowRuns(image, c.lowerRow), c.lower);
        EXPECT_EQ(RowRuns(image, c.upperRow), c.upper);
        for (size_t i = 0; i < c.fills.size(); ++i) {
            const int y = i < c.lowerFills ? c.lowerRow : c.upperRow;
            const auto [x, style] = c.fills[i];
            EXPECT_EQ(image.pixel(x, y), OrthoFillOf(style)) << "at " << x << "," << y;
        }
    }
}

TEST(OrthoView, CoursesStandOnTheirLayersHeightsWithTheJointBetween)
{
    // Course 0 from 0 to 64 mm, course 1 from 72 to 136 mm, 0.5 px a mm below y = 300.
    const QImage front = Paint(StretcherWall(), OrthoKind::Front, {200, 300});
    EXPECT_EQ(ColumnRuns(front, 240), (Runs{{232, 264}, {268, 300}}));
    // The plan shows each brick's width along Y, north up.
    const QImage plan = Paint(StretcherWall(), OrthoKind::Plan, {200, 300});
    EXPECT_EQ(ColumnRuns(plan, 170), (Runs{{274, 326}}));
}

TEST(OrthoView, EachFaceIsOutlinedOnePixelDarkerInsideItsOwnEdge)
{
    const QImage image = Paint(StretcherWall(), OrthoKind::Front, {200, 300});
    const QRgb outline = OrthoOutlineOf(OrthoFillOf(0));
    EXPECT_NE(outline, OrthoFillOf(0));
    for (const QPoint p : {QPoint(146, 284), QPoint(253, 284), QPoint(200, 268), QPoint(200, 299)})
        EXPECT_EQ(image.pixel(p), outline) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(147, 284), OrthoFillOf(0));
    EXPECT_EQ(image.pixel(145, 284), OrthoMortar);

    // A finer device's wider outline stays inside the face too.
    const Layer wall = StretcherWall();
    const BrickStyleList styles = SixStyles();
    QImage wide(800, 400, QImage::Format_RGB32);
    QPainter painter(&wide);
    PaintOrthoView(painter, wide.size(), {wall, styles, {0, 1}, OrthoKind::Front, {0.5, {200, 300}}, 3});
    painter.end();
    EXPECT_EQ(RowRuns(wide, 284), RowRuns(image, 284));
    EXPECT_EQ(wide.pixel(148, 284), outline);
    EXPECT_EQ(wide.pixel(149, 284), OrthoFillOf(0));
    EXPECT_EQ(wide.pixel(251, 284), outline);
    EXPECT_EQ(wide.pixel(250, 284), OrthoFillOf(0));
}

TEST(OrthoView, PaletteFillsAreDistinctAndStyleIdsWrapRoundThem)
{
    for (int i = 0; i < OrthoPaletteSize; ++i) {
        EXPECT_NE(OrthoFills[size_t(i)], OrthoMortar);
        for (int j = i + 1; j < OrthoPaletteSize; ++j)
            EXPECT_NE(OrthoFills[size_t(i)], OrthoFills[size_t(j)]);
    }
    EXPECT_EQ(OrthoFillOf(12), OrthoFillOf(0));
    EXPECT_EQ(OrthoFillOf(-1), OrthoFillOf(11));
}

TEST(OrthoView, WindowPixelsMapToFacePlaceMillimetresAndBack)
{
    const OrthoFrame frame{0.5, {200, 300}};
    struct Case {
        OrthoKind kind;
        QPointF pixel;
        QPointF place; // along, up (plan: X, Y)
    };
    // The centre of the last stretcher of course 0 (X 448 mm) and the corner
    // of its face, as each view sees it.
    const Case cases[] = {
        {OrthoKind::Front, {424, 284}, {448, 32}},  {OrthoKind::Front, {478, 268}, {556, 64}},
        {OrthoKind::Back, {-24, 284}, {-448, 32}},  {OrthoKind::Left, {226, 300}, {52, 0}},
        {OrthoKind::Right, {174, 268}, {-52, 64}},  {OrthoKind::Plan, {424, 326}, {448, -52}},
    };
    const Layer wall = StretcherWall();
    for (const Case& c : cases) {
        EXPECT_EQ(WindowToFace(frame, c.pixel), c.place) << int(c.kind);
        EXPECT_EQ(FaceToWindow(frame, c.place), c.pixel) << int(c.kind);
    }
    // Each place is on a face of that brick in that view.
    const OrthoBox box = OrthoBoxOf(SixStyles().Styles()[4], wall.Slot(0)->Bricks[2], 0);
    for (const Case& c : cases) {
        const OrthoFace face = OrthoFaceOf(c.kind, box);
        EXPECT_TRUE(c.place.x() >= face.MinAlong && c.place.x() <= face.MaxAlong &&
                    c.place.y() >= face.MinUp && c.place.y() <= face.MaxUp)
            << int(c.kind);
    }
}

TEST(OrthoView, ExtentOfEachViewAndTheFitThatShowsItWithinTheMargin)
{
    const Layer wall = StretcherWall();
    const BrickStyleList styles = SixStyles();
    struct Case {
        OrthoKind kind;
        double minAlong, maxAlong, minUp, maxUp;
    };
    const Case cases[] = {
        {OrthoKind::Front, -108, 668, 0, 136}, {OrthoKind::Back, -668, 108, 0, 136},
        {OrthoKind::Left, -52, 52, 0, 136},    {OrthoKind::Right, -52, 52, 0, 136},
        {OrthoKind::Plan, -108, 668, -52, 52},
    };
    for (const Case& c : cases) {
        const OrthoExtent e = OrthoDrawingExtent(wall, styles, {0, 1}, c.kind);
        EXPECT_FALSE(e.Empty);
        EXPECT_EQ((std::vector<double>{e.MinAlong, e.MaxAlong, e.MinUp, e.MaxUp}),
                  (std::vector<double>{c.minAlong, c.maxAlong, c.minUp, c.maxUp}))
            << int(c.kind);
    }
    // 776 mm across 800 - 2 x 20 px is the tighter fit: 760 / 776 px a mm.
    const OrthoFrame fit = FitOrthoFrame(OrthoDrawingExtent(wall, styles, {0, 1}, OrthoKind::Front), {800, 400}, 20);
    EXPECT_DOUBLE_EQ(fit.Scale, 760.0 / 776.0);
    EXPECT_NEAR(FaceToWindow(fit, {-108, 0}).x(), 20, 1e-9);
    EXPECT_NEAR(FaceToWindow(fit, {668, 0}).x(), 780, 1e-9);
    EXPECT_NEAR(FaceToWindow(fit, {0, 68}).y(), 200, 1e-9);
    // Only the layers shown count.
    EXPECT_EQ(OrthoDrawingExtent(wall, styles, {1, 1}, OrthoKind::Front).MinAlong, 4);
    EXPECT_TRUE(OrthoDrawingExtent(wall, styles, {2, 1}, OrthoKind::Front).Empty);
}

TEST(OrthoView, StraightIntoTheImageInBandsMatchesThePainterPixelForPixel)
{
    const BrickStyleList styles = SixStyles();
    const OrthoKind kinds[] = {OrthoKind::Front, OrthoKind::Back, OrthoKind::Left, OrthoKind::Right, OrthoKind::Plan};
    // The second frame pushes faces over the window's edges on every side.
    const OrthoFrame frames[] = {{0.5, {300, 300}}, {3.0, {-200, 250}}};
    for (Layer (*drawing)() : {StretcherWall, EnglishCorner}) {
        const Layer layers = drawing();
        for (const OrthoKind kind : kinds)
            for (const OrthoFrame& frame : frames)
                for (const int outline : {1, 3}) {
                    const OrthoScene scene{layers, styles, {0, 1}, kind, frame, outline};
                    QImage painted(640, 360, QImage::Format_RGB32);
                    {
                        QPainter painter(&painted);
                        PaintOrthoView(painter, painted.size(), scene);
                    }
                    for (const int threads : {1, 4}) {
                        QImage direct(640, 360, QImage::Format_RGB32);
                        direct.fill(0xFF000000);
                        PaintOrthoImage(direct, scene, threads);
                        EXPECT_EQ(direct, painted) << int(kind) << " scale " << frame.Scale << " outline "
                                                   << outline << " threads " << threads;
                    }
                }
    }
}

TEST(OrthoView, ShowsTheLayersThePlanometricPictureWouldShow)
{
    const Layer wall = StretcherWall();
    struct Case {
        std::int32_t viewMode, activeLayer;
        SlotRange shown;
    };
    const Case cases[] = {
        {0, 1, {0, 49}}, {1, 1, {1, 1}}, {1, 0, {0, 0}}, {2, 1, {0, 1}},
        // Slot 7 holds no layer: the picture counts from layer 0 instead.
        {1, 7, {0, 0}},  {0, 7, {0, 49}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrthoSlots(wall, c.viewMode, c.activeLayer), c.shown) << c.viewMode << " " << c.activeLayer;
}
