// The drawing writer byte for byte, and saved drawings read back.

#include "FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

// Writes drawings into memory and compares them with the expected bytes, then reads some back to
// show that both directions agree. This one-brick drawing is the smallest that uses all six keys;
// its four brick numbers differ, so two fields written in the wrong order cannot go unnoticed. The
// later tests cover number formatting, names, empty slots and a full table, and end with a device
// that runs out of room.
Layer OneBrickDrawing()
{
    Layer layers;
    layers.ResetToLayer0().Bricks.push_back(PlacedBrick{.X = 115, .Y = 0, .StyleId = 3, .Rotation = 5});
    return layers;
}

// The last line has its CR LF too, so the file does not end in a bare value. Brick fields come in
// the order style, rotation, X, Y.
const QByteArray TwelveLines = CrLfLines({"LayerName", "Layer 0", "Level", "0", "Bricktype:", "3",
                                          "Rotation:", "5", "XPosition:", "115", "YPosition:", "0"});

TEST(DrawingWriterTest, OneBrickDrawingIsTheTwelveLines)
{
    const Layer layers = OneBrickDrawing();
    EXPECT_EQ(WrittenDrawing(layers), TwelveLines);

    QBuffer block;
    block.open(QIODevice::WriteOnly);
    // Returns 0 on success. The single block equals the whole file, so a drawing has nothing
    // before or after its layers.
    EXPECT_EQ(WriteLayerBlock(block, *layers.Slot(0)), 0);
    EXPECT_EQ(block.data(), TwelveLines);
}

TEST(DrawingWriterTest, TwelveLinesReadBackWithCrLfOrBareLf)
{
    QByteArray bareLf = TwelveLines;
    bareLf.replace("\r\n", "\n");
    for (const QByteArray& bytes : {TwelveLines, bareLf})
        EXPECT_EQ(DescribeDrawing(ReadDrawingBytes(bytes)), "Layer 0@0: 3,5,115,0");
}

// A layer without bricks still writes its name and level, and no brick keys at all.
TEST(DrawingWriterTest, EmptyLayerIsFourLines)
{
    Layer layers;
    layers.ResetToLayer0();
    EXPECT_EQ(WrittenDrawing(layers), CrLfLines({"LayerName", "Layer 0", "Level", "0"}));
}

TEST(DrawingWriterTest, NumbersAreSignedDecimalsWithoutPadding)
{
    Layer layers;
    DrawingLayer& layer = layers.ResetToLayer0();
    // An empty name still needs its own blank line, because the reader takes whatever line follows
    // LayerName as the name.
    layer.SetName(QString());
    // Written as a subtraction because 2147483648 does not fit an int, so a minus in front of it
    // would apply to a wider type.
    layer.Level = -2147483647 - 1;
    layer.Bricks.push_back(PlacedBrick{.X = -1, .Y = 2147483647, .StyleId = -40, .Rotation = 23});
    EXPECT_EQ(WrittenDrawing(layers),
              CrLfLines({"LayerName", "", "Level", "-2147483648", "Bricktype:", "-40", "Rotation:", "23",
                         "XPosition:", "-1", "YPosition:", "2147483647"}));
}

TEST(DrawingWriterTest, EveryNumberIsWrittenAsPrintfWritesIt)
{
    // Each digit count and sign, its edges, and random values of every size.
    std::vector<std::int32_t> values = {0,    1,     9,     10,    99,     100,     999,       1000,     9999,
                                        10000, 99999, 100000, 999999999, 1000000000, 2147483647, -2147483647 - 1};
    // The size is taken before the loop because the loop itself appends. Negating as unsigned
    // wraps, where negating INT32_MIN as a signed number would overflow.
    for (size_t i = 0, n = values.size(); i < n; ++i)
        values.push_back(std::int32_t(0u - std::uint32_t(values[i]))); // INT32_MIN stays itself
    // The fixed seed gives the same values on every run.
    std::mt19937 random(11);
    // The shift of 0 to 31 bits keeps the sign and spreads the sizes; a shift of 31 leaves only 0
    // or -1.
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::int32_t(random()) >> (random() % 32));

    Layer layers;
    DrawingLayer& layer = layers.ResetToLayer0();
    QByteArray expected = "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n";
    // Four values make one brick. The 16 edges, their 16 negatives and 2000 random values are
    // 2032, so 508 bricks use them all.
    for (size_t i = 0; i + 3 < values.size(); i += 4) {
        layer.Bricks.push_back({.X = values[i + 2], .Y = values[i + 3], .StyleId = values[i], .Rotation = values[i + 1]});
        // Large enough: keys and line ends take 55 characters and four numbers at most 11 each, 99
        // in all with a NUL after them.
        char group[200];
        const int length = std::snprintf(group, sizeof group,
                                         "Bricktype:\r\n%d\r\nRotation:\r\n%d\r\nXPosition:\r\n%d\r\nYPosition:\r\n%d\r\n",
                                         values[i], values[i + 1], values[i + 2], values[i + 3]);
        // The length excludes the NUL, which must not get into the expected bytes.
        expected.append(group, length);
    }
    EXPECT_EQ(WrittenDrawing(layers), expected);
}

// A conversion that puts a replacement character where a code does not fit one byte would fail
// here.
TEST(DrawingWriterTest, NamesAreWrittenAsTheLowEightBitsOfEachCode)
{
    Layer layers;
    // U+0141 and U+20AC have low bytes 0x41 and 0xAC; U+00E9 is itself.
    layers.ResetToLayer0().SetName(QString::fromUtf8("\u0141\u00E9\u20AC"));
    EXPECT_EQ(WrittenDrawing(layers), Bytes("LayerName\r\nA\xE9\xAC\r\nLevel\r\n0\r\n"));
}

// Slot 2 is empty, so the layer in slot 3 is not written although it exists.
TEST(DrawingWriterTest, WritesSlotsUpToTheFirstEmptyOne)
{
    Layer layers;
    layers.ResetToLayer0();
    layers.LayerSlots[1].emplace(QStringLiteral("One"), 1);
    layers.LayerSlots[3].emplace(QStringLiteral("Three"), 3);
    EXPECT_EQ(DescribeDrawing(ReadDrawingBytes(WrittenDrawing(layers))), "Layer 0@0: | One@1:");
}

// The file has no place for the selection, so the two selected bricks come back without the "*"
// that the description would add. All slots are filled, to show that a full table survives, and
// the names stay within 19 characters so that none is cut.
TEST(DrawingWriterTest, SavedDrawingReadsBackTheSameAndUnselected)
{
    Layer layers;
    DrawingLayer& ground = layers.ResetToLayer0();
    ground.SetName(QStringLiteral("Footing"));
    ground.Bricks = {{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3, .Selected = 1},
                     {.X = 440, .Y = -25, .StyleId = 9, .Rotation = 7},
                     {.X = 880, .Y = 12, .StyleId = 10, .Rotation = 0}};
    layers.LayerSlots[1].emplace(QString(), -65);
    layers.LayerSlots[2].emplace(QStringLiteral("Course 2"), 65);
    layers.LayerSlots[2]->Bricks = {{.X = 107, .Y = 3, .StyleId = 1, .Rotation = 12, .Selected = 1}};
    for (int i = 3; i < Layer::SlotCount; ++i)
        layers.LayerSlots[size_t(i)].emplace(QStringLiteral("L%1").arg(i), i);

    const QByteArray bytes = WrittenDrawing(layers);
    const Layer back = ReadDrawingBytes(bytes);
    std::string expected = "Footing@0: 9,3,0,0 9,7,440,-25 10,0,880,12 | @-65: | Course 2@65: 1,12,107,3";
    for (int i = 3; i < Layer::SlotCount; ++i)
        expected += " | L" + std::to_string(i) + "@" + std::to_string(i) + ":";
    EXPECT_EQ(DescribeDrawing(back), expected);
    // Writing what was read gives the same bytes again.
    EXPECT_EQ(WrittenDrawing(back), bytes);
}

// A device that takes only its first `room` bytes.
class ShortDevice : public QIODevice {
public:
    // Opens itself, because QIODevice refuses writes while closed.
    explicit ShortDevice(qint64 room) : Room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override
    {
        const qint64 taken = std::min(size, Room);
        Room -= taken;
        // A write that meets the limit is taken in part, and the next one fails: with room for 10,
        // a write of 12 returns 10 and the one after it -1.
        return taken > 0 ? taken : -1;
    }

private:
    qint64 Room;
};

TEST(DrawingWriterTest, FailedWritesAreReported)
{
    const Layer layers = OneBrickDrawing();
    // One byte short of the first line, "LayerName" with its CR LF.
    ShortDevice tooShort(10);
    EXPECT_NE(WriteLayerBlock(tooShort, *layers.Slot(0)), 0);
    // Only the very last byte is refused, so a writer that ignored the result of its final write
    // would be caught.
    ShortDevice alsoShort(TwelveLines.size() - 1);
    EXPECT_FALSE(WriteDrawing(alsoShort, layers));
    // Exactly enough room must succeed, so the two failures above come from the missing bytes
    // alone.
    ShortDevice enough(TwelveLines.size());
    EXPECT_TRUE(WriteDrawing(enough, layers));
}

} // namespace
