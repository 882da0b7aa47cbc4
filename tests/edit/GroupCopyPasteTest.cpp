// Copy's layer blocks and Paste laying them: relative positions, the layers
// spanned, new layers made, and a paste past layer 49 refused whole.

#include "GroupDrawing.h"
#include "edit/GroupCopy.h"
#include "edit/GroupPaste.h"
#include "files/DrawingText.h"

#include <gtest/gtest.h>

namespace {

// Checks copying a group to layer blocks, writing them as text, and pasting them at another layer
// and corner. The chosen bricks lie on layers 1 and 3 and none on layer 2 between them, while
// unchosen bricks on layers 1 and 2 would show up if the copy took too much.
struct Spanned : GroupDrawing {
    Spanned()
    {
        Layer& table = TestLayers(View);
        for (int slot = 1; slot <= 3; ++slot)
            table.InsertLayer(slot, DrawingLayer(QStringLiteral("Course %1").arg(slot), 18 + slot));
        Bricks(1) = {{.X = 100, .Y = 50, .StyleId = 4, .Rotation = 7, .Selected = 1}, {.X = 9, .Y = 9}};
        Bricks(2) = {{.X = 1, .Y = 1}};
        Bricks(3) = {{.X = 130, .Y = 40, .StyleId = 6, .Rotation = 22}};
    }
    const BrickGroup Chosen{{{1, 0}, {3, 0}}};
};

} // namespace

TEST(GroupCopyPaste, CopyWritesOneBlockPerLayerSpannedWithPositionsFromTheCorner)
{
    Spanned d;
    const GroupBlocks copy = GroupLayerBlocks(d.View, d.Chosen);
    // The corner comes from two bricks: the smallest X is the layer 1 brick's, the smallest Y the
    // layer 3 brick's. Counted from it, (100, 50) becomes 0, 10 and (130, 40) becomes 30, 0.
    EXPECT_EQ(copy.CornerX, 100);
    EXPECT_EQ(copy.CornerY, 40);
    // Course 2 gets a block without bricks, which keeps the gap between the two chosen layers for
    // the paste.
    EXPECT_EQ(DrawingText(copy.Blocks),
              QByteArray("LayerName\r\nCourse 1\r\nLevel\r\n19\r\n"
                         "Bricktype:\r\n4\r\nRotation:\r\n7\r\nXPosition:\r\n0\r\nYPosition:\r\n10\r\n"
                         "LayerName\r\nCourse 2\r\nLevel\r\n20\r\n"
                         "LayerName\r\nCourse 3\r\nLevel\r\n21\r\n"
                         "Bricktype:\r\n6\r\nRotation:\r\n22\r\nXPosition:\r\n30\r\nYPosition:\r\n0\r\n"));
    EXPECT_TRUE(GroupLayerBlocks(d.View, BrickGroup()).Blocks.empty());
    EXPECT_EQ(ReadCornerText(CornerText(-5, 2147483647)), std::make_pair(-5, 2147483647));
    EXPECT_FALSE(ReadCornerText("1 2 3"));
    EXPECT_FALSE(ReadCornerText("x 2"));
}

TEST(GroupCopyPaste, PasteLaysTheCopyFromTheActiveLayerUpAndMakesLayersAsNeeded)
{
    Spanned d;
    const auto read = ReadDrawingText(DrawingText(GroupLayerBlocks(d.View, d.Chosen).Blocks));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BrickCount, 2u);
    const QByteArray before = d.Bytes();

    // The blocks go to layers 2, 3 and 4. The first brick lands at -7 + 0, 3 + 10, behind the one
    // already on layer 2, hence index 1; the last lands at -7 + 30, 3 + 0.
    const PasteResult pasted = PasteBricks(d.View, read->Layers, 2, -7, 3);
    ASSERT_TRUE(pasted.Refusal.isEmpty());
    EXPECT_EQ(pasted.Group, BrickGroup({{2, 1}, {4, 0}}));
    EXPECT_EQ(d.Bricks(2)[1], (PlacedBrick{.X = -7, .Y = 13, .StyleId = 4, .Rotation = 7}));
    ASSERT_EQ(d.View.Layers().LayerCount(), 5);
    EXPECT_EQ(d.View.Layers().Slot(4)->Name(), "Layer (4)");
    EXPECT_EQ(d.View.Layers().Slot(4)->Level, 21) << "levelled as the copied layer";
    EXPECT_EQ(d.Bricks(4)[0], (PlacedBrick{.X = 23, .Y = 3, .StyleId = 6, .Rotation = 22}));
    EXPECT_EQ(d.Stack().count(), 1);
    EXPECT_EQ(d.Stack().undoText(), "Paste");
    d.Stack().undo();
    EXPECT_EQ(d.Bytes(), before);
}

TEST(GroupCopyPaste, APastePastLayer49SaysHowManyLayersDoNotFitAndLaysNothing)
{
    Spanned d;
    Layer& table = TestLayers(d.View);
    // Slot 49 stays empty, so the paste from 47 below still has a layer to make.
    for (int slot = 4; slot < 49; ++slot)
        table.InsertLayer(slot, DrawingLayer(QStringLiteral("L"), 20));
    const auto read = ReadDrawingText(DrawingText(GroupLayerBlocks(d.View, d.Chosen).Blocks));
    ASSERT_TRUE(read);
    const QByteArray before = d.Bytes();
    const PasteResult refused = PasteBricks(d.View, read->Layers, 48, 0, 0);
    EXPECT_EQ(refused.Refusal, "The Clipboard's bricks lie on 3 layers: 1 of them would lie past layer 49.\n\n"
                               "Nothing was pasted.");
    EXPECT_TRUE(refused.Group.IsEmpty());
    // The brick 30 along would lie at 2147483670, past the 32-bit limit of 2147483647, though the
    // one at 0 would fit.
    EXPECT_EQ(PasteBricks(d.View, read->Layers, 0, 2147483640, 0).Refusal,
              "The Clipboard's bricks would lie past the edge of the drawing.\n\nNothing was pasted.");
    EXPECT_EQ(d.Bytes(), before);
    EXPECT_EQ(d.Stack().count(), 0);
    EXPECT_TRUE(PasteBricks(d.View, read->Layers, 47, 0, 0).Refusal.isEmpty()) << "up to layer 49 fits";
}
