// What the drawing reader says it found and left out, beside what it read.

#include "FileTestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Builds drawing texts, reads them and compares the reader's report of layers left out, names cut
// and lines split with a table of cases. Each block made here is one layer with one brick, so the
// count sets the number of layers directly: 53 blocks give 50 layers read and 3 left out. One
// parameterised test runs the table and, where a case gives a description, compares the drawing as
// well. The test at the end looks into the fiftieth slot itself.
std::string LayerBlocks(int count, const std::string& name = "L")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "LayerName\r\n" + name + std::to_string(i) + "\r\nLevel\r\n1\r\nBricktype:\r\n2\r\n";
    return text;
}

struct ReportCase {
    const char* Label;
    std::string Input;
    bool HoldsDrawing;
    int LayersNotRead;
    // Names longer than 19 characters, counted only for layers that got a slot.
    int NamesCut;
    // Lines longer than one piece whose value lost its tail or whose later piece was taken as a
    // key. A long line that is skipped altogether counts nothing.
    int LinesSplit;
    std::string Read; // DescribeDrawing of the table, or "" to leave it unchecked
};

class DrawingReadReportTest : public ::testing::TestWithParam<ReportCase> {};

TEST_P(DrawingReadReportTest, SaysWhatWasFoundAndLeftOut)
{
    const ReportCase& c = GetParam();
    Layer layers;
    // The reset leaves one empty layer, which a file without a readable layer still shows as
    // "Layer 0@0:". The first layer read takes its place.
    layers.ResetToLayer0();
    QBuffer buffer;
    buffer.setData(Bytes(c.Input));
    buffer.open(QIODevice::ReadOnly);
    const DrawingReadReport report = ReadDrawing(buffer, layers);
    // Size counts the bytes as they came, so a CR LF adds two.
    EXPECT_EQ(report.Size, qint64(c.Input.size()));
    EXPECT_FALSE(report.TooLarge);
    EXPECT_EQ(report.HoldsDrawing(), c.HoldsDrawing);
    EXPECT_EQ(report.LayersNotRead, c.LayersNotRead);
    EXPECT_EQ(report.NamesCut, c.NamesCut);
    EXPECT_EQ(report.LinesSplit, c.LinesSplit);
    EXPECT_EQ(report.DroppedAny(), c.LayersNotRead + c.NamesCut + c.LinesSplit > 0);
    if (!c.Read.empty()) {
        // The report changes nothing of what is read.
        EXPECT_EQ(DescribeDrawing(layers), c.Read);
        EXPECT_EQ(DescribeDrawing(ReadDrawingBytes(Bytes(c.Input))), c.Read);
    }
}

// Fills one piece of 298 characters, so whatever follows starts a new piece and can be a key: A298
// + "Level" is read as a level.
const std::string A298(298, 'a');
// Leaves room for one more character, which the piece then drops as its last: A297 + "Level"
// continues with "evel", which is no key.
const std::string A297(297, 'a');
// The s suffix keeps the NULs; a plain literal would end at the first of them.
const std::string Png = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10"s;

// EveryKind adds up as follows: layer A and 51 blocks make 52 layers, so 2 are left out, and the
// 49 blocks that fit have names of 19 characters plus a number, so 49 are cut. Labels become test
// names and must therefore be unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, DrawingReadReportTest,
    ::testing::Values(
        ReportCase{"EmptyFileIsTheEmptyDrawing", "", true, 0, 0, 0, "Layer 0@0:"},
        ReportCase{"PngBytes", Png, false, 0, 0, 0, "Layer 0@0:"},
        ReportCase{"Text", "Dear Sir,\r\nthe wall is done.\r\n", false, 0, 0, 0, "Layer 0@0:"},
        ReportCase{"OneLineEnd", "\r\n", false, 0, 0, 0, ""},
        ReportCase{"KeyWithColon", "LayerName:\r\nA\r\n", false, 0, 0, 0, ""},
        ReportCase{"KeyInOtherCase", "layername\r\nA\r\n", false, 0, 0, 0, ""},
        ReportCase{"KeyBeforeAnyLayerTakesNoValue", "Level\r\nLayerName\r\n", true, 0, 0, 0, "Layer 0@0:"},
        ReportCase{"FinalKeyWithoutLineEndLosesItsLastLetter", "LayerName", false, 0, 0, 0, ""},
        ReportCase{"KeyWithoutItsName", "LayerName\r\n", true, 0, 0, 0, "Layer 0@0:"},
        ReportCase{"FiftyLayersAreWhole", LayerBlocks(50), true, 0, 0, 0, ""},
        ReportCase{"ThreeLayersAfterTheFiftieth", LayerBlocks(53), true, 3, 0, 0, ""},
        // Past the 50th, value lines are still values: a layer named "LayerName" is one layer.
        ReportCase{"LeftOutLayersCountedAsRead",
                   LayerBlocks(50) + "LayerName\r\nLayerName\r\nLevel\r\nLayerName\r\n" + "LayerName\r\n" + A298 +
                       "\r\n",
                   true, 2, 0, 0, ""},
        ReportCase{"NineteenCharactersFit", "LayerName\r\nABCDEFGHIJKLMNOPQRS\r\n", true, 0, 0, 0,
                   "ABCDEFGHIJKLMNOPQRS@0:"},
        ReportCase{"TwentyCharactersAreCut", "LayerName\r\nABCDEFGHIJKLMNOPQRST\r\nLayerName\r\nB\r\n", true, 0, 1, 0,
                   "ABCDEFGHIJKLMNOPQRS@0: | B@0:"},
        ReportCase{"EveryCutNameCounts", LayerBlocks(3, "twenty characters ."), true, 0, 3, 0, ""},
        ReportCase{"LongValueLosesItsTail", "LayerName\nA\nLevel\n12" + A298 + "\n", true, 0, 0, 1, "A@12:"},
        ReportCase{"LongNameIsCutAndItsTailRead", "LayerName\n" + A298 + "x\nLevel\n2\n", true, 0, 1, 1,
                   std::string(19, 'a') + "@2:"},
        ReportCase{"KeyAtTheEndOfALongLine", "LayerName\nA\n" + A298 + "Level\n9\n", true, 0, 0, 1, "A@9:"},
        ReportCase{"LongUnknownLineIsSkippedWhole", "LayerName\nA\n" + A298 + A298 + "\nLevel\n9\n", true, 0, 0, 0,
                   "A@9:"},
        ReportCase{"PieceBoundaryInsideAKey", "LayerName\nA\n" + A297 + "Level\n9\n", true, 0, 0, 0, "A@0:"},
        ReportCase{"ValueOf298CharactersLosesNothing", "LayerName\nA\nLevel\n" + A298 + "\nLevel\n3\n", true, 0, 0,
                   0, "A@3:"},
        ReportCase{"DrawingFoundAtTheEndOfALongLine", A298 + "LayerName\nW\n", true, 0, 0, 1, "W@0:"},
        ReportCase{"EveryKind", "LayerName\nA\nLevel\n12" + A298 + "\n" + LayerBlocks(51, "twenty characters ."),
                   true, 2, 49, 1, ""}),
    [](const auto& info) { return std::string(info.param.Label); });

// A position normally goes to the last brick read, even when a new LayerName came in between, so
// this XPosition could reach the brick of the fiftieth layer. Level 1 and X 0 show that it does
// not.
TEST(DrawingReadReportTest, LayersLeftOutLeaveTheFiftiethAsRead)
{
    const std::string text = LayerBlocks(50) + "LayerName\r\nX\r\nLevel\r\n7\r\nXPosition:\r\n9\r\n";
    Layer layers;
    layers.ResetToLayer0();
    QBuffer buffer;
    buffer.setData(Bytes(text));
    buffer.open(QIODevice::ReadOnly);
    // This call also fills the table that the checks below look into.
    EXPECT_EQ(ReadDrawing(buffer, layers).LayersNotRead, 1);
    const DrawingLayer& last = *layers.Slot(49);
    EXPECT_EQ(last.Name(), "L49");
    EXPECT_EQ(last.Level, 1);
    ASSERT_EQ(last.Bricks.size(), 1u);
    EXPECT_EQ(last.Bricks[0].X, 0) << "nothing after the 51st LayerName reaches a brick";
}

} // namespace
