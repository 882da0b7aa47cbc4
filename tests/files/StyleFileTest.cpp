// The brick-style file: its exact layout, the reader's handling of odd files
// and the 10,000-style limit.

#include "FileTestSupport.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

namespace {

// Sets every field, each to a value of its own, so two fields swapped by the writer or reader
// cannot go unnoticed. The negative height covers the sign.
BrickStyle FullStyle()
{
    return BrickStyle{.Id = 7,
                      .Name = QStringLiteral("Engineering brick"),
                      .Width = 102,
                      .Length = 215,
                      .Height = -65,
                      .Rotation = 11,
                      .FrontImage = QStringLiteral("front.bmp"),
                      .BackImage = QStringLiteral("back.bmp"),
                      .TopImage = QStringLiteral("top.bmp"),
                      .BottomImage = QStringLiteral("bottom.bmp"),
                      .EndImage = QStringLiteral("end.bmp"),
                      .RearEndImage = QStringLiteral("rear.bmp")};
}

// What the reader gives a style that the file says nothing more about.
BrickStyle ReaderDefault(const char* name = "Default brick")
{
    // The image names stay empty. The numbers are the reader's fallback values, so a change to its
    // defaults has to be made here as well.
    return BrickStyle{.Id = 0, .Name = QString::fromLatin1(name), .Width = 100, .Length = 215, .Height = 65, .Rotation = 3};
}

TEST(StyleFileTest, BlockIsTwentyFourLinesInFileOrder)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(WriteStyleBlock(buffer, FullStyle()), 0);
    // Twelve keys, each followed by its value on a line of its own: seven texts whose keys end in
    // a colon, then five numbers whose keys do not.
    EXPECT_EQ(buffer.data(),
              CrLfLines({"StyleName:", "Engineering brick", "BackImage:", "back.bmp", "BottomImage:", "bottom.bmp",
                         "EndImage:", "end.bmp", "FrontImage:", "front.bmp", "RearEndImage:", "rear.bmp",
                         "TopImage:", "top.bmp", "Height", "-65", "Width", "102", "Length", "215", "Rotation", "11",
                         "ID", "7"}));
}

TEST(StyleFileTest, EmptyImageNamesAreEmptyLinesAndReadBackEmpty)
{
    BrickStyle style = FullStyle();
    // The value line must still be written when the text is empty. If it were left out, the reader
    // would take the next key, such as "BottomImage:", as the image name.
    style.FrontImage = style.BackImage = style.TopImage = QString();
    style.BottomImage = style.EndImage = style.RearEndImage = QString();
    const QByteArray bytes = WrittenStyles(BrickStyleList({style}));
    EXPECT_EQ(bytes,
              CrLfLines({"StyleName:", "Engineering brick", "BackImage:", "", "BottomImage:", "", "EndImage:", "",
                         "FrontImage:", "", "RearEndImage:", "", "TopImage:", "", "Height", "-65", "Width", "102",
                         "Length", "215", "Rotation", "11", "ID", "7"}));
    BrickStyleList back;
    EXPECT_EQ(ReadStyleBytes(bytes, back), 1);
    // The names written were null strings. Qt compares a null QString equal to an empty one, so
    // the styles match either way.
    EXPECT_EQ(back, BrickStyleList({style}));
}

TEST(StyleFileTest, TextsAreLowEightBitsAndAtMost253Characters)
{
    BrickStyle style = FullStyle();
    style.Name = QString(300, QLatin1Char('n'));
    // U+0141 keeps only its low byte 0x41, which is 'A', while U+00E9 fits in eight bits and stays
    // 0xE9.
    style.TopImage = QString::fromUtf8("\u0141\u00E9");
    const QByteArray bytes = WrittenStyles(BrickStyleList({style}));
    EXPECT_TRUE(bytes.contains("StyleName:\r\n" + QByteArray(253, 'n') + "\r\nBackImage:"));
    EXPECT_TRUE(bytes.contains("TopImage:\r\nA\xE9\r\n"));
}

TEST(StyleFileTest, BuiltInCatalogueRoundTripsAndRewritesByteForByte)
{
    const BrickStyleList builtIn = BuiltInStyles();
    const QByteArray bytes = WrittenStyles(builtIn);
    // Also shows that no name in the catalogue holds a line end, which would add to the 24 for
    // each style.
    EXPECT_EQ(bytes.count("\r\n"), 24 * builtIn.Count());
    BrickStyleList back;
    EXPECT_EQ(ReadStyleBytes(bytes, back), builtIn.Count());
    EXPECT_EQ(back, builtIn);
    EXPECT_EQ(WrittenStyles(back), bytes);

    QByteArray bareLf = bytes;
    // Files with bare line feeds must read the same as those with carriage returns.
    bareLf.replace("\r\n", "\n");
    BrickStyleList fromLf;
    EXPECT_EQ(ReadStyleBytes(bareLf, fromLf), builtIn.Count());
    EXPECT_EQ(fromLf, builtIn);
}

// Count is what the reader returns and Expected is what the list then holds. They are kept apart
// because a style made by an early image key is in the list but not in the count. Label becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
struct ReaderCase {
    const char* Label;
    QByteArray Input;
    int Count;
    std::vector<BrickStyle> Expected;
};

class StyleReaderTest : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(StyleReaderTest, ReadsAsTheFileSays)
{
    // Whatever the list held before is replaced.
    BrickStyleList styles = BuiltInStyles();
    EXPECT_EQ(ReadStyleBytes(GetParam().Input, styles), GetParam().Count);
    EXPECT_EQ(styles, BrickStyleList(GetParam().Expected));
}

// The member pointer picks which number to change. The style is passed and returned by value, so
// calls can be nested to change several fields, as the Height and Width case does.
BrickStyle With(BrickStyle style, std::int32_t BrickStyle::* field, std::int32_t value)
{
    style.*field = value;
    return style;
}

// The same for the text fields, with the value taken as Latin-1.
BrickStyle WithText(BrickStyle style, QString BrickStyle::* field, const char* value)
{
    style.*field = QString::fromLatin1(value);
    return style;
}

// A key takes the next line as its value, whatever it says. In NumberKeyBeforeAnyStyleIsIgnored,
// Height swallows "StyleName:", so no style begins, ID 5 has nowhere to go and the result is
// empty. In UnknownLineKeepsCurrentStyle, "Colour" and "red" are two unknown lines skipped one by
// one, and Length still reaches style A. For numbers, " -12mm" gives -12, "x" gives 0 and
// 99999999999 stops at 2147483647. A last line without a line end loses a character, so "Slab"
// reads as "Sla".
INSTANTIATE_TEST_SUITE_P(Files, StyleReaderTest,
    ::testing::Values(
        ReaderCase{"EmptyFile", "", 0, {}},
        ReaderCase{"NameLineIsAlwaysTheName", CrLfLines({"StyleName:", "Height", "Width", "90"}), 1,
                   {With(ReaderDefault("Height"), &BrickStyle::Width, 90)}},
        ReaderCase{"ImageKeyFirstMakesUncountedDefault",
                   CrLfLines({"TopImage:", "t.bmp", "StyleName:", "Second", "ID", "4"}), 1,
                   {WithText(ReaderDefault(), &BrickStyle::TopImage, "t.bmp"),
                    With(ReaderDefault("Second"), &BrickStyle::Id, 4)}},
        ReaderCase{"UnknownLineKeepsCurrentStyle",
                   CrLfLines({"StyleName:", "A", "Colour", "red", "Length", "440", "StyleName:", "B"}), 2,
                   {With(ReaderDefault("A"), &BrickStyle::Length, 440), ReaderDefault("B")}},
        ReaderCase{"NumberKeyBeforeAnyStyleIsIgnored",
                   CrLfLines({"Height", "StyleName:", "ID", "5"}), 0, {}},
        ReaderCase{"NumberKeyBeforeStyleThenStyle",
                   CrLfLines({"Width", "90", "StyleName:", "A"}), 1, {ReaderDefault("A")}},
        ReaderCase{"KeysAreExactAndWithCase",
                   CrLfLines({"StyleName:", "A", "height", "1", "Height:", "2", "id", "3", "Rotation ", "4"}), 1,
                   {ReaderDefault("A")}},
        ReaderCase{"TruncatedNameKeepsDefault", "StyleName:\r\n", 1, {ReaderDefault()}},
        ReaderCase{"TruncatedValueKeepsDefault", CrLfLines({"StyleName:", "A", "Rotation"}), 1,
                   {ReaderDefault("A")}},
        ReaderCase{"FinalNameWithoutLineEndLosesLastCharacter", "StyleName:\r\nSlab", 1, {ReaderDefault("Sla")}},
        ReaderCase{"NumbersAsTheCLibraryReadsThem",
                   CrLfLines({"StyleName:", "A", "Height", " -12mm", "ID", "x", "Width", "99999999999"}), 1,
                   {With(With(ReaderDefault("A"), &BrickStyle::Height, -12), &BrickStyle::Width, 2147483647)}},
        ReaderCase{"NamesAreLatin1", Bytes("StyleName:\n\xC9t\xE9\n"), 1,
                   {BrickStyle{ReaderDefault("\xC9t\xE9")}}}),
    [](const auto& info) { return std::string(info.param.Label); });

// The id and name follow the position, so a lost or shifted style shows at once: style 301 has
// name S301, width 1 and rotation 13. A shorter list is always the beginning of a longer one,
// which the limit tests rely on.
BrickStyleList NumberedStyles(int count)
{
    std::vector<BrickStyle> styles;
    styles.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        styles.push_back(BrickStyle{.Id = i, .Name = QStringLiteral("S%1").arg(i), .Width = i % 300,
                                    .Length = 215, .Height = 65, .Rotation = i % 24});
    return BrickStyleList(std::move(styles));
}

TEST(StyleFileLimitTest, TenThousandStylesAreWrittenAndReadWhole)
{
    // One style over the limit. The writer must leave out the last one and keep the rest, so the
    // file reads back as the list of exactly MaxStylesInFile.
    const BrickStyleList tooMany = NumberedStyles(MaxStylesInFile + 1);
    const QByteArray bytes = WrittenStyles(tooMany);
    EXPECT_EQ(bytes.count("StyleName:"), MaxStylesInFile);

    BrickStyleList back;
    EXPECT_EQ(ReadStyleBytes(bytes, back), MaxStylesInFile);
    EXPECT_EQ(back, NumberedStyles(MaxStylesInFile));
}

TEST(StyleFileLimitTest, StylesAfterTheTenThousandthAreNotCreated)
{
    QByteArray bytes = WrittenStyles(NumberedStyles(MaxStylesInFile));
    // Blocks beyond the limit, one with an id found nowhere else and three that repeat the first
    // ids. Their lines must not create styles, nor be taken as further values for the last style
    // kept.
    bytes += CrLfLines({"StyleName:", "Extra", "ID", "99"});
    bytes += WrittenStyles(NumberedStyles(3));
    BrickStyleList back;
    EXPECT_EQ(ReadStyleBytes(bytes, back), MaxStylesInFile);
    ASSERT_EQ(back.Count(), MaxStylesInFile);
    EXPECT_EQ(back.Styles().back().Name, "S9999");
    // Would be 99 or 2 if the ID lines of the surplus blocks had been applied to the last style.
    EXPECT_EQ(back.Styles().back().Id, 9999);
}

} // namespace
