// Which brick faces the picture shows: a brick laid twice in one place shows
// only the later one's faces; bricks apart show all of theirs; a picture told
// in bands of rows finds the faces one whole picture finds.

#include "RenderFixture.h"
#include "render/VisibleFaces.h"
#include "render/ViewZoom.h"

#include <random>

namespace {

class VisibleFacesTest : public RenderFixture {
protected:
    VisibleFaces Of()
    {
        QPainter idle;
        const PaintContext ctx{idle, idle, Image.size(), View, Settings};
        return VisibleFaces::Of(ctx);
    }
};

TEST_F(VisibleFacesTest, FacesCoveredByLaterBricksAreLeftOut)
{
    DrawingLayer& ground = *TestLayers(View).Slot(0);
    struct Case {
        std::vector<PlacedBrick> Bricks;
        std::vector<bool> Shown;
    };
    const Case cases[] = {
        // Apart: every face shows.
        {{{0, 0, 0, 3}, {200, 0, 0, 3}}, {true, true, true, true, true, true}},
        // The same place twice: the later brick covers the earlier whole.
        {{{0, 0, 0, 3}, {0, 0, 0, 3}}, {false, false, false, true, true, true}},
        // One unit along X projects to no pixel at all: covered as well.
        {{{0, 0, 0, 3}, {1, 0, 0, 3}}, {false, false, false, true, true, true}},
        // Outside the window: not painted, not counted.
        {{{5000, 0, 0, 3}, {0, 0, 0, 3}}, {true, true, true}},
    };
    for (const Case& c : cases) {
        ground.Bricks = c.Bricks;
        const VisibleFaces faces = Of();
        ASSERT_EQ(faces.Painted(), c.Shown.size());
        for (std::size_t i = 0; i < c.Shown.size(); ++i)
            EXPECT_EQ(faces.Shows(i), c.Shown[i]) << "face " << i << " of " << c.Bricks.size() << " bricks";
    }
}

TEST_F(VisibleFacesTest, BandsOfAnyHeightFindTheFacesOfOneWholePicture)
{
    // Three courses of bricks of every style and orientation strewn over the
    // window and past its edges, so that many faces hide and many cross the
    // bands' edges.
    std::mt19937 random(18);
    for (int slot = 0; slot < 3; ++slot) {
        DrawingLayer& layer = AddLayer(slot, slot * 20);
        layer.Bricks.clear();
        for (int i = 0; i < 600; ++i)
            layer.Bricks.push_back({.X = std::int32_t(random() % 900) - 300,
                                    .Y = std::int32_t(random() % 900) - 300,
                                    .StyleId = std::int32_t(random() % 51),
                                    .Rotation = std::int32_t(random() % 24)});
    }
    const std::size_t row = std::size_t(Image.width()) * 4;
    for (double zoom : {1.0, 2.0, 0.3}) {
        QPainter idle;
        PaintContext ctx{idle, idle, Image.size(), View, Settings};
        ctx.Zoom = ZoomAboutDisplayOrigin(zoom, View.Layers(), Settings);
        const VisibleFaces whole = VisibleFaces::Of(ctx, row * std::size_t(Image.height()));
        ASSERT_GT(whole.Showing(), 100u) << zoom;
        ASSERT_LT(whole.Showing(), whole.Painted()) << zoom;
        for (std::size_t bytes : {row, row * 7, row * 333, row * 699, VisibleFaces::MostTileBytes}) {
            SCOPED_TRACE(testing::Message() << "zoom " << zoom << ", bands of " << bytes / row << " rows");
            const VisibleFaces banded = VisibleFaces::Of(ctx, bytes);
            ASSERT_EQ(banded.Painted(), whole.Painted());
            std::size_t differ = 0;
            for (std::size_t i = 0; i < whole.Painted(); ++i)
                differ += banded.Shows(i) != whole.Shows(i) ? 1 : 0;
            EXPECT_EQ(differ, 0u);
        }
    }
}

} // namespace
