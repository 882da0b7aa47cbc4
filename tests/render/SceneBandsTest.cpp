// The scene painted in bands on several threads, and culled through the anchor
// index, gives the pixels and the report of one PaintScene on one thread.

#include "RenderFixture.h"

#include "render/BrickIndex.h"
#include "render/BrickPainter.h"
#include "render/Projection.h"
#include "render/StyleIndex.h"
#include "model/BuiltInStyles.h"
#include "render/SceneBands.h"
#include "render/ScenePainter.h"

#include <QRandomGenerator>

namespace {

// Paints one randomly filled scene twice, once whole through PaintScene and once through
// PaintSceneInBands with a prepared BrickIndex, and demands equal images and equal reports. Each
// parameter set picks the threads, the pixel ratio and what the scene holds. The tests after it
// take the index alone: random edits are fed to it and to a plain vector side by side, and its
// answers are held against a direct search of that vector. The last one checks that an undone edit
// leaves the index matching the restored list.
struct Case {
    const char* Name;
    int Threads;
    qreal PixelRatio;
    bool MissingStyles;
    bool EmptyCatalogue;
    bool Grid;
    std::int32_t ViewMode;
};

class SceneBandsTest : public RenderFixture, public ::testing::WithParamInterface<Case> {
protected:
    // The seed is fixed and braced initialisers run left to right, so a case gets the same bricks
    // on every run. With MissingStyles the ids reach 59, past those the catalogue has, which gives
    // the painter something to log.
    void Scatter()
    {
        QRandomGenerator random(99);
        for (int slot = 0; slot < 3; ++slot) {
            DrawingLayer& layer = AddLayer(slot, slot == 0 ? 0 : 60);
            for (int i = 0; i < 400; ++i)
                layer.Bricks.push_back({.X = random.bounded(-600, 2000), .Y = random.bounded(-600, 1400),
                                        .StyleId = random.bounded(0, GetParam().MissingStyles ? 60 : 8),
                                        .Rotation = random.bounded(0, 24), .Selected = random.bounded(0, 2)});
        }
    }

    // Sized in device pixels while painters keep working in logical ones: 1000 x 700 at ratio 1.25
    // becomes 1250 x 875. The white fill matters because a new QImage holds undefined pixels, and
    // because a strip that no band painted would stand out against the black background.
    QImage Blank() const
    {
        const QSize size = Image.size() * GetParam().PixelRatio;
        QImage image(size, QImage::Format_RGB32);
        image.setDevicePixelRatio(GetParam().PixelRatio);
        image.fill(Qt::white);
        return image;
    }
};

TEST_P(SceneBandsTest, BandsGiveThePixelsAndTheReportOfOnePaint)
{
    const Case& c = GetParam();
    Scatter();
    if (c.EmptyCatalogue)
        View.TheBrickTypes = BrickStyleList();
    Settings.SetShowGrid(c.Grid);
    Settings.SetGridWidth(250);
    // Layer 1 is in use, so painting leaves this setting alone. A value naming an empty slot would
    // be reset by the first paint, and the second would then show a different scene.
    Settings.SetActiveLayer(1);
    View.ViewMode = c.ViewMode;

    QImage single = Blank();
    PaintReport one;
    {
        // The inner block ends the painter before the image is compared, so the report has to be
        // moved out of the context first.
        QPainter painter(&single);
        PaintContext ctx{painter, painter, Image.size(), View, Settings};
        PaintScene(ctx);
        one = std::move(ctx.Report);
    }
    BrickIndex index;
    // Comes after the bricks and the catalogue are final, since the index is built from both.
    index.Prepare(View.Layers(), View.TheBrickTypes);
    QImage bands = Blank();
    const PaintReport many = PaintSceneInBands(bands, Image.size(), View, Settings, &index, c.Threads);

    EXPECT_EQ(bands, single);
    EXPECT_EQ(many.Messages, one.Messages);
    EXPECT_EQ(many.LogLines, one.LogLines);
    // Two empty reports would also be equal, so these cases must prove that something was logged.
    if (c.MissingStyles || c.EmptyCatalogue) {
        EXPECT_FALSE(one.LogLines.isEmpty()) << "the case should have had something to report";
    }
}

// Values follow the field order of Case. The fractional ratios make band edges hard to place: at
// 1.25, logical row 4 starts at device row 5, but row 1 would start at 1.25, inside a device row.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneBandsTest,
    ::testing::Values(Case{"OneThread", 1, 1, false, false, false, 0}, Case{"TwoThreads", 2, 1, false, false, true, 0},
                      Case{"SevenThreads", 7, 1, true, false, false, 0},
                      Case{"EmptyCatalogue", 5, 1, false, true, false, 2},
                      Case{"ActiveLayerOnly", 16, 1, false, false, true, 1},
                      Case{"RatioTwo", 6, 2, false, false, true, 3},
                      // Band edges must fall between device rows.
                      Case{"RatioOneAndAHalf", 6, 1.5, false, false, true, 0},
                      Case{"RatioOneAndAQuarter", 7, 1.25, false, false, true, 0},
                      Case{"RatioOfNoSmallMultiple", 5, 1.1, false, false, true, 0},
                      Case{"MoreThreadsThanBands", 64, 1, false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The index against a plain pass over the bricks, through appends, edits in
// the middle, and their undoing: both for anchors inside an area and for
// boxes that reach into it.
TEST(BrickIndexTest, CollectFindsWhatAPassOverEveryBrickFinds)
{
    QRandomGenerator random(5);
    const BrickStyleList catalogue = BuiltInStyles();
    const StyleIndex styles(catalogue);
    std::vector<PlacedBrick> bricks;
    LayerBrickIndex index;
    index.Rebuild(bricks, styles);
    // All four edges count as inside, and the break lists a brick once even where areas overlap.
    // The result is in ascending order, which Collect must match exactly.
    auto anchorsIn = [&](const std::vector<QRectF>& areas) {
        std::vector<std::uint32_t> found;
        for (std::uint32_t i = 0; i < bricks.size(); ++i) {
            const QPointF a = BrickAnchor(0, 0, bricks[i].X, bricks[i].Y);
            for (const QRectF& r : areas)
                if (a.x() >= r.left() && a.x() <= r.right() && a.y() >= r.top() && a.y() <= r.bottom()) {
                    found.push_back(i);
                    break;
                }
        }
        return found;
    };
    // Unlike the anchor search, intersects ignores boxes that merely touch an area and areas of
    // zero width or height.
    auto boxesReaching = [&](const std::vector<QRectF>& areas) {
        std::vector<std::uint32_t> found;
        for (std::uint32_t i = 0; i < bricks.size(); ++i) {
            const QPointF a = BrickAnchor(0, 0, bricks[i].X, bricks[i].Y);
            const QRectF box = BrickBoxBounds(QPoint(int(a.x()), int(a.y())), styles.Find(bricks[i].StyleId),
                                              bricks[i].Rotation);
            for (const QRectF& r : areas)
                if (box.intersects(r)) {
                    found.push_back(i);
                    break;
                }
        }
        return found;
    };
    for (int step = 0; step < 3000; ++step) {
        // Now and then a style the catalogue lacks, and the longest ones.
        const PlacedBrick brick{.X = random.bounded(-5000, 5000), .Y = random.bounded(-5000, 5000),
                                .StyleId = random.bounded(-2, 52), .Rotation = random.bounded(0, 24)};
        // Of ten values, five append, three replace, one removes the last brick and one inserts
        // before an existing brick. An empty list forces an append, so the other branches have a
        // brick to work on.
        const int what = random.bounded(0, 10);
        if (what < 5 || bricks.empty()) {
            // The index is told first, while bricks.size() is still the position the new brick
            // will take.
            ASSERT_TRUE(index.Follow(BrickChange::Kind::Insert, bricks.size(), brick, styles));
            bricks.push_back(brick);
        } else if (what < 8) {
            const std::size_t at = std::size_t(random.bounded(0, int(bricks.size())));
            ASSERT_TRUE(index.Follow(BrickChange::Kind::Set, at, brick, styles));
            bricks[at] = brick;
        } else if (what < 9) {
            ASSERT_TRUE(index.Follow(BrickChange::Kind::Erase, bricks.size() - 1, {}, styles));
            bricks.pop_back();
        } else {
            // An edit in the middle of the list moves every later index: not followed.
            const std::size_t at = std::size_t(random.bounded(0, int(bricks.size())));
            // The upper bound of bounded is excluded, so the position is that of an existing brick
            // and Follow is expected to return false. The index then needs the Rebuild below
            // before it is queried again.
            EXPECT_EQ(index.Follow(BrickChange::Kind::Insert, at, brick, styles), at == bricks.size());
            bricks.insert(bricks.begin() + std::ptrdiff_t(at), brick);
            if (at != bricks.size() - 1)
                index.Rebuild(bricks, styles);
        }
        std::vector<QRectF> areas;
        for (int n = random.bounded(1, 4); n > 0; --n)
            areas.emplace_back(random.bounded(-9000, 9000), random.bounded(-9000, 9000), random.bounded(0, 3000),
                               random.bounded(0, 3000));
        if (step % 500 == 0)
            areas.emplace_back(-1e6, -1e6, 2e6, 2e6); // all of it
        std::vector<std::uint32_t> found;
        index.Collect(areas, false, found);
        ASSERT_EQ(found, anchorsIn(areas)) << "at step " << step;
        // Boxes: every brick whose box reaches in must be among those found.
        found.clear();
        index.Collect(areas, true, found);
        // Collect may return extra bricks here but may not miss one. The binary search also relies
        // on its indices being in ascending order.
        for (std::uint32_t i : boxesReaching(areas))
            ASSERT_TRUE(std::binary_search(found.begin(), found.end(), i)) << "brick " << i << " at step " << step;
    }
}

TEST(BrickIndexTest, FollowsAnUndoneEditBackwards)
{
    const BrickStyleList catalogue = BuiltInStyles();
    // After "set brick 1 to X 900, then append a brick at X 3".
    Layer layers;
    layers.ResetToLayer0();
    auto& bricks = layers.Slot(0)->Bricks;
    bricks = {{.X = 1}, {.X = 900}, {.X = 3}};
    BrickIndex index;
    index.Prepare(layers, catalogue);
    // Its undo takes the append back first, then puts brick 1 back.
    bricks = {{.X = 1}, {.X = 2}};
    // The list already holds the restored bricks, while the changes are still given in the order
    // they were first made. Undone tells the index to take them from the last to the first, going
    // from After to Before.
    index.Follow(DrawingChange{.What = DrawingChange::Scope::Bricks, .Slot = 0,
                               .Changes = {{.What = BrickChange::Kind::Set, .Index = 1, .Before = {.X = 2},
                                            .After = {.X = 900}},
                                           {.What = BrickChange::Kind::Insert, .Index = 2, .After = {.X = 3}}},
                               .Undone = true},
                 catalogue);
    ASSERT_TRUE(index.Ready(0, 2));
    std::vector<std::uint32_t> found;
    // Anchors of bricks one unit apart in X differ by about 0.71 pixels each way, so a half-pixel
    // area starting at X 2 catches brick 1 and not brick 0 at X 1.
    index.Slot(0).Collect({QRectF(BrickAnchor(0, 0, 2, 0), QSizeF(0.5, 0.5))}, false, found);
    EXPECT_EQ(found, (std::vector<std::uint32_t>{1}));
    found.clear();
    // Nothing may remain where brick 1 stood before the undo.
    index.Slot(0).Collect({QRectF(BrickAnchor(0, 0, 900, 0), QSizeF(0.5, 0.5))}, false, found);
    EXPECT_TRUE(found.empty());
}

} // namespace
