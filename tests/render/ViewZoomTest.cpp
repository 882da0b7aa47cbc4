// The zoom of a drawing window: its steps and their ends, the mapping about the
// scene's origin and back, the zoomed scene as pixels (layers, axes and grids
// scaled, the sample panel and labels not), the anchor test at a zoom, and
// Fit Drawing's choice of step.

#include "support/DocumentTestAccess.h"
#include "RenderFixture.h"

#include "render/BrickPainter.h"
#include "render/GridPainter.h"
#include "render/Projection.h"
#include "render/ScenePainter.h"
#include "render/ViewZoom.h"
#include "render/ZoomFit.h"

#include "model/BuiltInStyles.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <random>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb DisplayCyan = 0xFF00EAF4;

TEST(ZoomStepsTest, StepsRunFromASixteenthToEightAndStopAtTheEnds)
{
    const std::span<const double> steps = ZoomSteps();
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front(), MinZoom);
    EXPECT_EQ(steps.back(), MaxZoom);
    EXPECT_NE(std::find(steps.begin(), steps.end(), 1.0), steps.end()) << "Actual Size is a step";
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    // Walking in from the smallest step visits every step once, in order; out likewise.
    double factor = MinZoom;
    for (size_t i = 1; i < steps.size(); ++i) {
        factor = ZoomStepIn(factor);
        EXPECT_EQ(factor, steps[i]);
        EXPECT_EQ(ZoomStepOut(factor), steps[i - 1]);
    }
    EXPECT_EQ(ZoomStepIn(MaxZoom), MaxZoom);
    EXPECT_EQ(ZoomStepOut(MinZoom), MinZoom);
    // A factor between steps goes to the neighbouring ones.
    EXPECT_EQ(ZoomStepIn(0.9), 1.0);
    EXPECT_EQ(ZoomStepOut(1.1), 1.0);
    // Factors beyond the ends are held at them.
    EXPECT_EQ(ViewZoom(100, {}).Factor(), MaxZoom);
    EXPECT_EQ(ViewZoom(0, {}).Factor(), MinZoom);
    EXPECT_EQ(ViewZoom(-3, {}).Factor(), MinZoom);
    EXPECT_EQ(ViewZoom(std::nan(""), {}).Factor(), 1.0);
}

TEST(ZoomStepsTest, PercentTexts)
{
    const std::pair<double, const char*> cases[] = {
        {1.0, "100%"}, {0.5, "50%"}, {1.0 / 16, "6.25%"}, {1.0 / 8, "12.5%"}, {1.0 / 3, "33.3%"},
        {2.0 / 3, "66.7%"}, {1.5, "150%"}, {8.0, "800%"},
    };
    for (const auto& [factor, text] : cases)
        EXPECT_EQ(ZoomPercentText(factor).toStdString(), text);
}

TEST(ViewZoomTest, MapsAboutTheOriginAndBack)
{
    const QPointF origin(640, 280);
    for (double factor : ZoomSteps()) {
        const ViewZoom zoom(factor, origin);
        EXPECT_EQ(zoom.ToScreen(origin), origin) << factor;
        const QPointF p(1000, 123);
        const QPointF shown = zoom.ToScreen(p);
        EXPECT_NEAR(shown.x(), 640 + factor * 360, 1e-9);
        EXPECT_NEAR(shown.y(), 280 - factor * 157, 1e-9);
        const QPointF back = zoom.ToScene(shown);
        EXPECT_NEAR(back.x(), p.x(), 1e-9);
        EXPECT_NEAR(back.y(), p.y(), 1e-9);
        // The transform a painter gets agrees with the mapping.
        const QPointF byTransform = zoom.Transform().map(p);
        EXPECT_NEAR(byTransform.x(), shown.x(), 1e-9);
        EXPECT_NEAR(byTransform.y(), shown.y(), 1e-9);
    }
    // A client rectangle back to the scene: at 1/2 it covers twice as much.
    const ViewZoom half(0.5, origin);
    const QRectF scene = half.ToScene(QRectF(0, 0, 1000, 700));
    EXPECT_EQ(scene, QRectF(QPointF(-640, -280), QPointF(1360, 1120)));
    EXPECT_EQ(half.SceneBounds(QRect(0, 0, 1000, 700)), QRect(QPoint(-640, -280), QPoint(1359, 1119)));
    // At 1/3 the edges are grown to whole pixels.
    const QRect third = ViewZoom(1.0 / 3, origin).SceneBounds(QRect(0, 0, 1000, 700));
    EXPECT_LE(third.left(), 640 - 3 * 640);
    EXPECT_GE(third.right() + 1, 640 + 3 * 360);
    EXPECT_GE(third.bottom() + 1, 280 + 3 * 420);
    // Actual Size leaves everything as it is, whatever the origin.
    const ViewZoom actual(1.0, origin);
    EXPECT_TRUE(actual.IsActualSize());
    EXPECT_TRUE(actual.Transform().isIdentity());
    EXPECT_EQ(actual.SceneBounds(QRect(0, 0, 1000, 700)), QRect(0, 0, 1000, 700));
    EXPECT_EQ(ViewZoom().ToScreen(QPointF(3.5, 4)), QPointF(3.5, 4));
}

TEST(GridLinesTest, AZoomedWindowsLeftEdgeEndsTheConstantYLines)
{
    // A window zoomed far out, so tall that its left edge ends the lines first.
    const QRect bounds(QPoint(-1800, -900), QPoint(3199, 9999));
    const float step = GridStep(115);
    auto leftmostStart = [&](double leftEdge) {
        double least = 1e9;
        for (const QLineF& l : GridLines(600, 300, step, bounds, leftEdge))
            if (l.x2() > l.x1())
                least = std::min(least, l.x1());
        return least;
    };
    // Unzoomed the lines stop at x 0; here the window's left edge is at -1800.
    EXPECT_GE(leftmostStart(0), 0);
    EXPECT_LT(leftmostStart(-1800), -1800 + double(step));
    EXPECT_GE(leftmostStart(-1800), -1800);
}

class ZoomedSceneTest : public RenderFixture {
protected:
    void SetUp() override
    {
        DrawingLayer& layer = TestLayers(View).LayerSlots[0].emplace(QStringLiteral("Layer 0"), 0);
        // A row of blocks in front of the origin, clear of the sample panel and
        // labels, whose anchors stay in the window at zoom 2.
        for (int i = 0; i < 6; ++i)
            layer.Bricks.push_back({.X = 60 + 30 * i, .Y = 40, .StyleId = 9, .Rotation = 3});
    }

    QImage PaintAt(double factor)
    {
        Image.fill(0xFF404040);
        Paint([&](PaintContext& ctx) {
            ctx.Zoom = ZoomAboutDisplayOrigin(factor, View.Layers(), Settings);
            return PaintScene(ctx);
        });
        return Image;
    }

    static bool UniformAround(const QImage& image, int x, int y)
    {
        const QRgb c = image.pixel(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.pixel(x + dx, y + dy) != c)
                    return false;
        return true;
    }
};

TEST_F(ZoomedSceneTest, LayersScaleAboutTheOriginWhileThePanelAndLabelsKeepTheirSize)
{
    Settings.SetDisplayOffsetX(40);
    Settings.SetDisplayOffsetY(-20);
    const QPoint origin(640, 280);
    const QImage actual = PaintAt(1.0);
    const QImage twice = PaintAt(2.0);
    // Every pixel well inside a face at Actual Size is drawn twice as far from
    // the origin at zoom 2, in the same colour.
    int faces = 0, mismatched = 0;
    for (int y = 250; y < 700 - 1; ++y)
        for (int x = 450; x < 1000 - 1; ++x) {
            const QRgb c = actual.pixel(x, y);
            if (c == Black || c == 0xFF404040 || !UniformAround(actual, x, y))
                continue;
            const QPoint there = origin + 2 * (QPoint(x, y) - origin);
            if (!QRect(1, 1, 998, 698).contains(there))
                continue;
            ++faces;
            mismatched += twice.pixel(there) != c;
        }
    EXPECT_GT(faces, 2000);
    EXPECT_EQ(mismatched, 0);
    // The sample panel, the labels and the overlay are the same pixels.
    const QRect panel(0, 0, 440, 245);
    EXPECT_EQ(actual.copy(panel), twice.copy(panel));
    EXPECT_EQ(actual.copy(panel), PaintAt(0.25).copy(panel));
    // The display marker's upright is 400 pixels long at Actual Size, 200 at 1/2,
    // from the origin the offsets put it at.
    EXPECT_EQ(actual.pixel(640, 280 - 250), DisplayCyan);
    const QImage half = PaintAt(0.5);
    EXPECT_EQ(half.pixel(640, 280 - 150), DisplayCyan);
    EXPECT_EQ(half.pixel(640, 280 - 250), Black);
    EXPECT_EQ(half.pixel(640 + 150, 280 + 150), DisplayCyan) << "the +X axis, half as long";
    EXPECT_EQ(half.pixel(640 + 250, 280 + 250), Black);
}

TEST_F(ZoomedSceneTest, AZoomedOutGridReachesTheBottomAndBothSidesAlike)
{
    Settings.SetShowGrid(true);
    TestLayers(View).LayerSlots[0]->Bricks.clear();
    const QImage image = PaintAt(0.25);
    // Lines of the display grid on one row, left and right of the upright.
    auto count = [&](int y, int from, int to) {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += image.pixel(x, y) == DisplayCyan;
        return n;
    };
    // Unzoomed rows below 700 would be past the window's bottom edge.
    EXPECT_GT(count(690, 120, 590), 20);
    // The grid is symmetric about the upright: the lines down to the right,
    // which start left of x 0 in the unzoomed scene, are there too.
    const int left = count(600, 310, 590);
    const int right = count(600, 611, 891);
    EXPECT_GT(left, 20);
    EXPECT_NEAR(left, right, 4);
}

TEST_F(ZoomedSceneTest, ActualSizeIsTheUnzoomedPicture)
{
    Settings.SetShowGrid(true);
    Settings.SetDisplayOffsetX(20);
    QImage unzoomed(Image.size(), Image.format());
    unzoomed.fill(0xFF404040);
    {
        QPainter painter(&unzoomed);
        PaintContext ctx{painter, painter, unzoomed.size(), View, Settings};
        PaintScene(ctx);
    }
    EXPECT_EQ(PaintAt(1.0), unzoomed);
}

TEST_F(ZoomedSceneTest, TheZoomedAnchorDecidesWhetherABrickIsDrawn)
{
    const PlacedBrick block{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3};
    struct Case {
        double factor;
        std::int64_t x0, y0;
        int result;
    };
    // Origin (600, 300), client 1000 x 700: at 1/2 an anchor 800 right of the
    // origin is drawn 400 right of it; at 2, 201 right of it is drawn 402 right.
    const Case cases[] = {
        {0.5, 1400, 300, 0}, {0.5, 1401, 300, -1}, {0.5, -600, 300, 0}, {0.5, 600, 1100, 0},
        {0.5, 600, 1102, -1}, {2.0, 800, 300, 0},  {2.0, 801, 300, -1}, {2.0, 600, 150, 0},
        {2.0, 600, 149, -1}, {1.0 / 16, 7000, 4000, 0},
    };
    for (const Case& c : cases) {
        const int painted = Paint([&](PaintContext& ctx) {
            ctx.Zoom = ViewZoom(c.factor, QPointF(600, 300));
            return PaintBrick(ctx, c.x0, c.y0, block, false);
        });
        EXPECT_EQ(painted, c.result) << c.factor << " " << c.x0 << "," << c.y0;
    }
}

TEST_F(ZoomedSceneTest, HugeStylesAtTheEndsOfTheZoomPaintWithoutFault)
{
    View.TheBrickTypes.Append({.Id = 77, .Width = INT_MAX, .Length = INT_MIN, .Height = INT_MAX});
    for (int code = 0; code < 24; ++code)
        TestLayers(View).LayerSlots[0]->Bricks.push_back({.X = 10, .Y = 10, .StyleId = 77, .Rotation = code});
    Settings.SetShowGrid(true);
    Settings.SetGridWidth(2);
    const auto start = std::chrono::steady_clock::now();
    for (double factor : {MinZoom, MaxZoom})
        PaintAt(factor);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

// Fit Drawing, checked against the boxes the bricks are drawn with: each brick
// painted alone at Actual Size on a large canvas, its pixels' bounds taken.
class ZoomFitTest : public RenderFixture {
protected:
    static constexpr QSize Client{1000, 700};
    static constexpr int Canvas = 3200;
    // No built-in style reaches further than this from its anchor.
    static constexpr int Reach = 350;

    QImage canvas;

    DrawingLayer& Layer0() { return *TestLayers(View).LayerSlots[0]; }

    void SetUp() override { TestLayers(View).LayerSlots[0].emplace(QStringLiteral("Layer 0"), 0); }

    QRect DrawnBox(std::int64_t x0, std::int64_t y0, const PlacedBrick& brick)
    {
        if (canvas.isNull()) {
            canvas = QImage(Canvas, Canvas, QImage::Format_RGB32);
            canvas.fill(Black);
        }
        {
            QPainter painter(&canvas);
            PaintContext ctx{painter, painter, canvas.size(), View, Settings};
            PaintBrick(ctx, x0, y0, brick, false);
        }
        const QPointF anchor = BrickAnchor(double(x0), double(y0), brick.X, brick.Y);
        const QRect near = QRect(int(anchor.x()) - Reach, int(anchor.y()) - Reach, 2 * Reach, 2 * Reach);
        QRect box;
        for (int y = near.top(); y <= near.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
            for (int x = near.left(); x <= near.right(); ++x)
                if (row[x] != Black)
                    box |= QRect(x, y, 1, 1);
        }
        EXPECT_FALSE(box.isEmpty());
        EXPECT_TRUE(near.adjusted(1, 1, -1, -1).contains(box)) << "the whole box was seen";
        QPainter(&canvas).fillRect(near, Black);
        return box;
    }

    // The largest step at which every box lies in the client area, with one
    // pixel of slack either way; none when the slack changes the answer.
    std::optional<double> ExpectedStep(const std::vector<QRect>& boxes, QPointF origin)
    {
        auto fits = [&](double f, int slack) {
            for (const QRect& b : boxes) {
                const double l = origin.x() + f * (b.left() - slack - origin.x());
                const double r = origin.x() + f * (b.right() + slack - origin.x());
                const double t = origin.y() + f * (b.top() - slack - origin.y());
                const double d = origin.y() + f * (b.bottom() + slack - origin.y());
                if (l < 0 || r > Client.width() - 1 || t < 0 || d > Client.height() - 1)
                    return false;
            }
            return true;
        };
        auto largest = [&](int slack) {
            const std::span<const double> steps = ZoomSteps();
            for (auto it = steps.rbegin(); it != steps.rend(); ++it)
                if (fits(*it, slack))
                    return *it;
            return steps.front();
        };
        const double tight = largest(1);
        const double loose = largest(-1);
        return tight == loose ? std::optional<double>(tight) : std::nullopt;
    }
};

TEST_F(ZoomFitTest, TheLargestStepAtWhichEveryDrawnBoxShows)
{
    // Random clusters of bricks of many styles and turns, near and far, with
    // the display moved about: all anchors on the canvas, so every box is whole.
    std::mt19937 rng(11);
    int checked = 0;
    for (int round = 0; round < 40; ++round) {
        Settings.SetDisplayOffsetX(int(rng() % 400) - 200);
        Settings.SetDisplayOffsetY(int(rng() % 300) - 100);
        const QPointF origin(600 + Settings.DisplayOffsetX(), 300 + Settings.DisplayOffsetY());
        Layer0().Bricks.clear();
        // Spreads from a few pixels to far beyond the window.
        const int spread = 20 + int(rng() % 1200);
        std::vector<QRect> boxes;
        const int count = 1 + int(rng() % 6);
        for (int i = 0; i < count; ++i) {
            const PlacedBrick brick{.X = int(rng() % unsigned(spread)), .Y = int(rng() % unsigned(spread)),
                                    .StyleId = int(rng() % 51), .Rotation = int(rng() % 24)};
            const QPointF anchor = BrickAnchor(origin.x(), origin.y(), brick.X, brick.Y);
            if (anchor.x() < Reach || anchor.y() < Reach)
                continue; // its box would not lie whole on the canvas
            Layer0().Bricks.push_back(brick);
            boxes.push_back(DrawnBox(std::int64_t(origin.x()), std::int64_t(origin.y()), brick));
        }
        const std::optional<double> expected = ExpectedStep(boxes, origin);
        if (boxes.empty() || !expected)
            continue;
        ++checked;
        EXPECT_EQ(FitZoomStep(View, Settings, Client), *expected) << "round " << round;
    }
    EXPECT_GT(checked, 30);
}

TEST_F(ZoomFitTest, OnlyTheShownLayersAndDrawnBricksCount)
{
    const PlacedBrick nearBrick{.X = 40, .Y = 40, .StyleId = 0, .Rotation = 3};
    Layer0().Bricks.push_back(nearBrick);
    const double nearOnly = FitZoomStep(View, Settings, Client);
    EXPECT_GT(nearOnly, 1.0);
    // A far brick on a second layer counts while every layer shows, and not
    // when the view shows the active layer alone.
    DrawingLayer& upper = AddLayer(1, 20);
    upper.Bricks.push_back({.X = 3000, .Y = 0, .StyleId = 0, .Rotation = 3});
    const double both = FitZoomStep(View, Settings, Client);
    EXPECT_LT(both, 1.0);
    View.ViewMode = 1;
    EXPECT_EQ(FitZoomStep(View, Settings, Client), nearOnly);
    Settings.SetActiveLayer(1);
    EXPECT_LT(FitZoomStep(View, Settings, Client), 1.0);
    // A brick whose style is missing is not drawn, and so is not fitted.
    View.ViewMode = 0;
    upper.Bricks.front().StyleId = 4242;
    EXPECT_EQ(FitZoomStep(View, Settings, Client), nearOnly);
}

TEST_F(ZoomFitTest, NothingToShowIsActualSizeAndTheUnshowableTheSmallestStep)
{
    EXPECT_EQ(FitZoomStep(View, Settings, Client), 1.0);
    // The origin left of the window and the brick left of the origin: no zoom
    // about the origin brings it in.
    Settings.SetDisplayOffsetX(-700);
    Layer0().Bricks.push_back({.X = 0, .Y = 400, .StyleId = 0, .Rotation = 3});
    EXPECT_EQ(FitZoomStep(View, Settings, Client), MinZoom);
}

} // namespace
