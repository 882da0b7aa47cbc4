// Both readers fed random bytes, mutated valid files and one huge line: no
// crash, no hang, and what they read always writes and reads back the same.

#include "FileTestSupport.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// Fragments that steer random input into the readers' deeper states.
constexpr std::array<const char*, 26> Tokens = {
    "LayerName", "Level", "Bricktype:", "Rotation:", "XPosition:", "YPosition:", "StyleName:",
    "BackImage:", "BottomImage:", "EndImage:", "FrontImage:", "RearEndImage:", "TopImage:", "Height",
    "Width", "Length", "Rotation", "ID", "\r\n", "\n", "\r", "-", "2147483648", "12", " ", "abc"};

// Joins 0 to 119 pieces: about a quarter are single random bytes, a quarter are runs of up to 399
// equal bytes, and half are Tokens, since default takes both 2 and 3. Zero pieces give an empty
// input, which the readers must take as well.
QByteArray RandomInput(std::mt19937& random)
{
    QByteArray bytes;
    const int parts = int(random() % 120);
    for (int i = 0; i < parts; ++i) {
        switch (random() % 4) {
        case 0: bytes += char(random() % 256); break;
        case 1: bytes += QByteArray(int(random() % 400), char(random() % 256)); break;
        default: bytes += Tokens[random() % Tokens.size()]; break;
        }
    }
    return bytes;
}

// Takes its own copy, so the callers' valid bytes stay intact for the next case. The 1 to 6 edits
// build on each other, each one working on what the last left.
QByteArray Mutated(QByteArray bytes, std::mt19937& random)
{
    const int edits = 1 + int(random() % 6);
    // A truncate or remove can empty the array, and the modulo by its size just below would then
    // divide by zero.
    for (int i = 0; i < edits && !bytes.isEmpty(); ++i) {
        const qsizetype at = qsizetype(random() % size_t(bytes.size()));
        // Between 0 and 63 bytes, cut to what is left after the position. A span of 0 turns the
        // remove and the repeat into edits that change nothing.
        const qsizetype span = std::min<qsizetype>(bytes.size() - at, qsizetype(random() % 64));
        switch (random() % 5) {
        case 0: bytes[at] = char(random() % 256); break;
        case 1: bytes.insert(at, char(random() % 256)); break;
        case 2: bytes.remove(at, span); break;
        // Repeats the span where it stands: "abcd" with position 1 and span 2 becomes "abcbcd".
        case 3: bytes.insert(at, bytes.mid(at, span)); break;
        default: bytes.truncate(at); break;
        }
    }
    return bytes;
}

QByteArray ValidDrawing()
{
    Layer layers;
    layers.ResetToLayer0();
    for (int i = 0; i < 4; ++i) {
        // Also replaces the layer that ResetToLayer0 made in slot 0, so all four slots get a name
        // and bricks of their own.
        layers.LayerSlots[size_t(i)].emplace(QStringLiteral("Course %1").arg(i), 65 * i);
        for (int b = 0; b < 5; ++b)
            layers.LayerSlots[size_t(i)]->Bricks.push_back(PlacedBrick{.X = 215 * b, .Y = -i, .StyleId = b, .Rotation = b + i});
    }
    return WrittenDrawing(layers);
}

QByteArray ValidStyles()
{
    const BrickStyleList builtIn = BuiltInStyles();
    // Needs at least eight built-in styles, as the end iterator is simply the start plus 8.
    std::vector<BrickStyle> styles(builtIn.Styles().begin(), builtIn.Styles().begin() + 8);
    styles[2].FrontImage = QStringLiteral("front.bmp");
    styles[5].RearEndImage = QStringLiteral("rear.bmp");
    return WrittenStyles(BrickStyleList(std::move(styles)));
}

// Whatever was read must be a drawing that the writer and reader agree on.
void CheckDrawing(const QByteArray& input)
{
    const Layer layers = ReadDrawingBytes(input);
    // Holds for empty and meaningless input too, so a drawing read from anything has a layer to
    // work on.
    ASSERT_GE(layers.LayerCount(), 1);
    for (int i = 0; i < layers.LayerCount(); ++i)
        ASSERT_LE(layers.Slot(i)->Name().size(), DrawingLayer::MaxNameLength);
    const QByteArray written = WrittenDrawing(layers);
    // Compares bytes with bytes: the input itself may be nonsense, but once written it must
    // survive another read and write unchanged.
    ASSERT_EQ(WrittenDrawing(ReadDrawingBytes(written)), written);
}

void CheckStyles(const QByteArray& input)
{
    BrickStyleList styles;
    const int count = ReadStyleBytes(input, styles);
    ASSERT_GE(count, 0);
    ASSERT_LE(count, styles.Count());
    // An image key ahead of the first StyleName: creates a default style that the reader does not
    // count, so the list may be one longer than the count.
    ASSERT_LE(styles.Count(), count + 1);
    // Texts longer than a written line can hold come back cut once, then stay.
    BrickStyleList once;
    // The reader keeps up to 297 characters of a name and the writer puts out 253, so a
    // 297-character name differs after this pass and is stable from then on.
    ReadStyleBytes(WrittenStyles(styles), once);
    const QByteArray written = WrittenStyles(once);
    BrickStyleList twice;
    ReadStyleBytes(written, twice);
    ASSERT_EQ(twice, once);
    ASSERT_EQ(WrittenStyles(twice), written);
}

TEST(ReaderRobustnessTest, RandomBytes)
{
    // A fixed seed gives the same generator sequence on each run, so a reported case number can be
    // reached again.
    std::mt19937 random(20240611);
    for (int i = 0; i < 4000; ++i) {
        const QByteArray input = RandomInput(random);
        CheckDrawing(input);
        CheckStyles(input);
        // A failed ASSERT inside a Check function only returns from that function, so the loop has
        // to look for it and stop here. The input is percent-encoded because its raw bytes may not
        // print.
        if (HasFatalFailure())
            FAIL() << "case " << i << ": " << input.toPercentEncoding().toStdString();
    }
}

TEST(ReaderRobustnessTest, MutatedValidFiles)
{
    // Drawing and style mutations draw from one generator in turn, so a case can only be repeated
    // by running the loop from its start.
    std::mt19937 random(7321);
    const QByteArray drawing = ValidDrawing();
    const QByteArray styles = ValidStyles();
    for (int i = 0; i < 4000; ++i) {
        const QByteArray mutatedDrawing = Mutated(drawing, random);
        CheckDrawing(mutatedDrawing);
        const QByteArray mutatedStyles = Mutated(styles, random);
        CheckStyles(mutatedStyles);
        if (HasFatalFailure())
            FAIL() << "case " << i;
    }
}

TEST(ReaderRobustnessTest, TenMegabyteLine)
{
    // Has no line end at all, so the whole input is one unfinished line that matches no key.
    const QByteArray line(10 * 1024 * 1024, 'z');
    CheckDrawing(line);
    CheckStyles(line);

    // The same line as a name, with more keys behind it: the excess must be skipped up to the line
    // end, or Level would not be found and read as 4.
    const Layer named = ReadDrawingBytes("LayerName\r\n" + line + "\r\nLevel\r\n4\r\n");
    EXPECT_EQ(named.Slot(0)->Name(), QString(DrawingLayer::MaxNameLength, QLatin1Char('z')));
    EXPECT_EQ(named.Slot(0)->Level, 4);

    BrickStyleList styles;
    EXPECT_EQ(ReadStyleBytes("StyleName:\r\n" + line + "\r\nID\r\n8\r\n", styles), 1);
    ASSERT_EQ(styles.Count(), 1);
    // The reader's own limit, larger than the 253 characters the writer puts out for a text.
    EXPECT_EQ(styles.First()->Name, QString(297, QLatin1Char('z')));
    EXPECT_EQ(styles.First()->Id, 8);
}

} // namespace
