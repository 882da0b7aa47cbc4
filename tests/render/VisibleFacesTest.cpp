// Which brick faces the picture shows: a brick laid twice in one place shows
// only the later one's faces; bricks apart show all of theirs.

#include "RenderFixture.h"
#include "render/VisibleFaces.h"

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

} // namespace
