// The drawing reader's handling of odd, truncated and malformed files.

#include "FileTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Feeds small hand-made files to the reader and compares the whole resulting table as one line of
// text, so a stray layer, brick or number fails a case as surely as a wrong one. Input goes
// through Bytes and ReadDrawingBytes, which starts from a table holding only "Layer 0"; that layer
// is what remains when no layer is recognised. Separate tests cover the limit of fifty layers and
// the memory kept for bricks, which the text form does not show.
struct ReaderCase {
    const char* Label;
    std::string Input;
    std::string Expected; // DescribeDrawing of the table read
};

class DrawingReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(DrawingReaderTest, ReadsAsTheFileSays)
{
    EXPECT_EQ(DescribeDrawing(ReadDrawingBytes(Bytes(GetParam().Input))), GetParam().Expected);
}

// With a full piece of 298 characters before it, a key at the end of a long line stands alone in
// the next piece and is recognised.
const std::string A298(298, 'a');
// One character fewer pulls the key's first letter into the earlier piece, and the rest no longer
// matches.
const std::string A297(297, 'a');

// A piece's text loses its last character, normally the line end, but its number is converted from
// the whole piece. So a final "Wall" without a line end gives "Wal", while a final "35" stays 35.
// A NUL ends the text before that character is dropped: "Level\0junk" becomes "Leve", which is no
// key, so the 5 after it is skipped and the later 6 counts. A missing Rotation reads as 3, missing
// positions as 0.
INSTANTIATE_TEST_SUITE_P(Quirks, DrawingReaderTest,
    ::testing::Values(
        ReaderCase{"EmptyFile", "", "Layer 0@0:"},
        ReaderCase{"KeyWithColonIsNotRecognised", "LayerName:\r\nA\r\nLevel\r\n5\r\n", "Layer 0@0:"},
        ReaderCase{"KeyInOtherCaseIsNotRecognised", "layername\r\nA\r\nLEVEL\r\n5\r\n", "Layer 0@0:"},
        ReaderCase{"LinesBeforeTheFirstLayerAreSkipped",
                   "Level\r\n7\r\nBricktype:\r\n1\r\nLayerName\r\nA\r\n", "A@0:"},
        ReaderCase{"BricktypeAloneGivesDefaults", "LayerName\nA\nLevel\n0\nBricktype:\n4\n", "A@0: 4,3,0,0"},
        ReaderCase{"BrickFieldsInAnyOrder",
                   "LayerName\nA\nBricktype:\n4\nYPosition:\n-9\nXPosition:\n8\nRotation:\n17\n",
                   "A@0: 4,17,8,-9"},
        ReaderCase{"LettersOnlyReadAsZero", "LayerName\nA\nLevel\nabc\n", "A@0:"},
        ReaderCase{"DigitsThenLetters", "LayerName\nA\nLevel\n12abc\n", "A@12:"},
        ReaderCase{"BlanksThenMinus", "LayerName\nA\nLevel\n  -7\n", "A@-7:"},
        ReaderCase{"OverflowSaturates",
                   "LayerName\nA\nLevel\n99999999999\nBricktype:\n-99999999999\n",
                   "A@2147483647: -2147483648,3,0,0"},
        ReaderCase{"FinalLayerNameWithoutLineEndIsSkipped",
                   "LayerName\r\nA\r\nLevel\r\n3\r\nLayerName", "A@3:"},
        ReaderCase{"FinalLayerNameWithoutNameStops", "LayerName\r\nA\r\nLayerName\r\n", "A@0:"},
        ReaderCase{"FinalNameWithoutLineEndLosesLastCharacter", "LayerName\r\nWall", "Wal@0:"},
        ReaderCase{"FinalValueWithoutLineEndCounts", "LayerName\r\nA\r\nLevel\r\n35", "A@35:"},
        ReaderCase{"MissingValueStops", "LayerName\nA\nBricktype:\n3\nXPosition:\n", "A@0: 3,3,0,0"},
        ReaderCase{"BlankAfterKeySkipsItAndItsValueIsExamined",
                   "LayerName\r\nA\r\nBricktype: \r\nLevel\r\n9\r\n", "A@9:"},
        ReaderCase{"ValueLandsOnLastBrickOfLayerBefore",
                   "LayerName\nA\nLevel\n0\nBricktype:\n1\nLayerName\nB\nLevel\n65\nXPosition:\n50\n"
                   "Bricktype:\n2\nYPosition:\n7\n",
                   "A@0: 1,3,50,0 | B@65: 2,3,0,7"},
        ReaderCase{"ValueBeforeAnyBrickIsDropped", "LayerName\nA\nRotation:\n7\nBricktype:\n1\n", "A@0: 1,3,0,0"},
        ReaderCase{"ValueLinesAreValuesWhateverTheyHold",
                   "LayerName\nLevel\nLevel\nLayerName\nB\n", "Level@0:"},
        ReaderCase{"LoneCrIsPartOfTheLine", "LayerName\r\nA\r\nLevel\r\r\n4\r\n", "A@0:"},
        ReaderCase{"LongLineIsReadInPieces", "LayerName\nA\n" + A298 + "Level\n9\n", "A@9:"},
        ReaderCase{"PieceBoundarySplitsKey", "LayerName\nA\n" + A297 + "Level\n9\n", "A@0:"},
        ReaderCase{"LongNameKeepsNineteen", "LayerName\n" + A298 + "x\nLevel\n2\n",
                   std::string(19, 'a') + "@2:"},
        ReaderCase{"NameOfTwentyFiveKeepsNineteen", "LayerName\r\nABCDEFGHIJKLMNOPQRSTUVWXY\r\n",
                   "ABCDEFGHIJKLMNOPQRS@0:"},
        ReaderCase{"NulEndsName", "LayerName\nAB\0CD\nLevel\n1\n"s, "A@1:"},
        ReaderCase{"NulFirstGivesEmptyName", "LayerName\n\0\nLevel\n1\n"s, "@1:"},
        ReaderCase{"NulEndsKey", "LayerName\nA\nLevel\0junk\n5\nLevel\n6\n"s, "A@6:"},
        ReaderCase{"NamesAreLatin1", "LayerName\n\xE9t\xE9\n", "\u00E9t\u00E9@0:"}),
    [](const auto& info) { return std::string(info.param.Label); });

// Level and style repeat the layer's own number, so a value that lands in the wrong layer shows up
// at once.
std::string LayerBlocks(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "LayerName\r\nL" + std::to_string(i) + "\r\nLevel\r\n" + std::to_string(i)
            + "\r\nBricktype:\r\n" + std::to_string(i) + "\r\n";
    return text;
}

// Blocks 50 and 51 have no slot. If their lines were still applied to the last layer, its level
// would read 51 instead of 49, or it would hold more than one brick.
TEST(DrawingReaderLimitTest, FiftyFirstLayerAndAllAfterItAreIgnored)
{
    const Layer layers = ReadDrawingBytes(Bytes(LayerBlocks(52)));
    ASSERT_EQ(layers.LayerCount(), Layer::SlotCount);
    const DrawingLayer& last = *layers.Slot(49);
    EXPECT_EQ(last.Name(), "L49");
    EXPECT_EQ(last.Level, 49);
    ASSERT_EQ(last.Bricks.size(), 1u);
    EXPECT_EQ(last.Bricks[0].StyleId, 49);
    // The other side of the limit: exactly fifty layers fit.
    EXPECT_EQ(ReadDrawingBytes(Bytes(LayerBlocks(50))).LayerCount(), Layer::SlotCount);
}

// Growing a vector brick by brick usually leaves spare room; doubling from one would hold 2048
// places for these 1500 bricks. The reader has to give that room back once a layer is complete.
TEST(DrawingReaderLimitTest, BrickVectorsAreNotLeftOversized)
{
    std::string text = "LayerName\r\nBig\r\nLevel\r\n0\r\n";
    for (int i = 0; i < 1500; ++i)
        text += "Bricktype:\r\n1\r\nRotation:\r\n3\r\nXPosition:\r\n" + std::to_string(i) + "\r\nYPosition:\r\n0\r\n";
    const Layer layers = ReadDrawingBytes(Bytes(text));
    const DrawingLayer& layer = *layers.Slot(0);
    // Stops the test here on a wrong count, since back() on an empty vector is undefined.
    ASSERT_EQ(layer.Bricks.size(), 1500u);
    EXPECT_EQ(layer.Bricks.capacity(), layer.Bricks.size());
    // The last X shows that trimming the vector kept the bricks and their order.
    EXPECT_EQ(layer.Bricks.back().X, 1499);
}

} // namespace
