// Drawing text read from anywhere: a drawing's bricks, or nothing.

#include "files/DrawingText.h"

#include <gtest/gtest.h>
#include <random>

TEST(DrawingText, OnlyTextHoldingALayerAndABrickHasBricks)
{
    // A layer without a brick and a brick without a layer are both nothing, as are plain words and
    // bytes that are no text.
    const char* nothing[] = {"", "hello", "LayerName\r\nA\r\nLevel\r\n3\r\n",
                             "Bricktype:\r\n1\r\nXPosition:\r\n4\r\n", "\xff\xfe L a y e r"};
    for (const char* text : nothing)
        EXPECT_FALSE(ReadDrawingText(QByteArray(text))) << text;
    // Lines before the first layer are skipped. Layer B has no brick but is kept, since one brick
    // anywhere in the text is enough. The fields the brick leaves out take PlacedBrick's defaults.
    const auto read = ReadDrawingText("junk\r\nLayerName\r\nA\r\nLevel\r\n3\r\nBricktype:\r\n5\r\nXPosition:\r\n-4\r\n"
                                      "LayerName\r\nB\r\nLevel\r\n19\r\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BrickCount, 1u);
    EXPECT_EQ(read->Layers.LayerCount(), 2);
    EXPECT_EQ(read->Layers.Slot(0)->Bricks[0], (PlacedBrick{.X = -4, .StyleId = 5}));
    EXPECT_EQ(read->Layers.Slot(1)->Level, 19);
}

TEST(DrawingText, WrittenBlocksReadBackAsTheyWere)
{
    std::vector<DrawingLayer> blocks(2);
    blocks[0] = DrawingLayer(QStringLiteral("Base"), 0);
    // The largest and smallest int. The smallest is written as a difference because 2147483648
    // does not fit in an int.
    blocks[0].Bricks = {{.X = 2147483647, .Y = -2147483647 - 1, .StyleId = 3, .Rotation = 23}};
    blocks[1] = DrawingLayer(QStringLiteral("Top \xe9"), -5);
    blocks[1].Bricks = {{.X = 1, .Y = 2}, {.X = 3, .Y = 4, .Rotation = 0}};
    const auto read = ReadDrawingText(DrawingText(blocks));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Layers.LayerCount(), 2);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(read->Layers.Slot(slot)->Name(), blocks[size_t(slot)].Name());
        EXPECT_EQ(read->Layers.Slot(slot)->Level, blocks[size_t(slot)].Level);
        EXPECT_EQ(read->Layers.Slot(slot)->Bricks, blocks[size_t(slot)].Bricks);
    }
}

TEST(DrawingText, MutatedTextNeverReadsPastTheTable)
{
    std::vector<DrawingLayer> blocks(3, DrawingLayer(QStringLiteral("Course"), 19));
    for (DrawingLayer& block : blocks)
        block.Bricks = {{.X = 10, .Y = 20, .StyleId = 2, .Rotation = 7}, {.X = -3}};
    const QByteArray good = DrawingText(blocks);
    // A fixed seed, so that a failing text comes up again on the next run.
    std::mt19937 random(11);
    for (int i = 0; i < 3000; ++i) {
        QByteArray text = good;
        for (int k = std::uniform_int_distribution<int>(1, 8)(random); k > 0; --k) {
            // Both ends of the range can be drawn, hence the - 1.
            const int at = std::uniform_int_distribution<int>(0, int(text.size()) - 1)(random);
            text[at] = char(std::uniform_int_distribution<int>(0, 255)(random));
        }
        // 3 layers times 20 make 60.
        if (i % 3 == 0)
            text = text.repeated(20); // more than the table's 50 layers
        // A damaged text may be refused; if it is read, it must fit the table and hold a brick.
        if (const auto read = ReadDrawingText(text)) {
            EXPECT_LE(read->Layers.LayerCount(), Layer::SlotCount);
            EXPECT_GT(read->BrickCount, 0u);
        }
    }
}
