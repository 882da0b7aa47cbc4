// The paper table, its paper codes and the papers handed to the printing system.

#include "print/PaperTable.h"

#include <QSet>
#include <QSizeF>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the table of 118 papers and the ways in and out of it: by entry number, by paper code and
// by the QPageSize of the printing system. Entries are numbered from 1 and 0 means no entry, so
// Entry takes one off before it indexes. PaperCodeOfEntry and EntryOfPaperCode are inverses over
// entries 1 to 116, while PageSizeOfEntry and EntryOfPageSize lead to a printer's paper and back.
// FitsEntry compares by size, because a paper may come back turned or as another entry of the same
// size.
const PaperEntry& Entry(int n)
{
    return PaperTable()[size_t(n - 1)];
}

// Within `tolerance` mm of the entry's size, as the table holds it or turned.
bool FitsEntry(QSizeF mm, const PaperEntry& paper, double tolerance = 1.0)
{
    const double w = paper.Width / 10.0, h = paper.Height / 10.0;
    auto near = [tolerance](double a, double b) { return std::fabs(a - b) <= tolerance; };
    return (near(mm.width(), w) && near(mm.height(), h)) || (near(mm.width(), h) && near(mm.height(), w));
}

} // namespace

TEST(PaperTable, NamesAndSizesAtSampleRows)
{
    struct Row {
        int Number;
        const char* Name;
        int Width, Height;
    };
    const Row rows[] = {
        {1, "Letter 8 1/2 x 11 in", 2159, 2794},
        {9, "A4 sheet 210 x 297 mm", 2100, 2970},
        {13, "B5 sheet 182 x 257 millimeter", 1820, 2570},
        {20, "#10 Envelope 4 1/8 x 9 1/2 in", 1048, 2413},
        {35, "B6 Envelope 176 x 125 mm", 1760, 1250},
        {47, "Envelope Invite 220 x 220 mm", 2200, 2200},
        {48, "Letter Extra 9 1/2 x 12 in", 2413, 3048},
        {55, "SuperA/SuperA/A4 227 x 356 mm", 2270, 3560},
        {69, "Japanese Envelope Kaku #2", 2400, 3320},
        {89, "Japanese Envelope You #4", 2350, 1050},
        {104, "PRC 16K Rotated", 2150, 1460},
        {116, "PRC Envelope #10 Rotated 458 x 324 mm", 4580, 3240},
        {117, "A1 sheet, 594 x 841 mm", 5940, 8410},
        {118, "A0 sheet, 841 x 1189 mm", 8410, 11888},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Number);
        // The names are char pointers, so EXPECT_EQ would compare addresses; EXPECT_STREQ compares
        // the text.
        EXPECT_STREQ(Entry(r.Number).Name, r.Name);
        EXPECT_EQ(Entry(r.Number).Width, r.Width);
        EXPECT_EQ(Entry(r.Number).Height, r.Height);
    }
}

TEST(PaperTable, NamesAreDistinctSoAShownNameFindsItsEntry)
{
    QSet<QString> names;
    for (const PaperEntry& paper : PaperTable()) {
        EXPECT_GT(paper.Width, 0) << paper.Name;
        EXPECT_GT(paper.Height, 0) << paper.Name;
        names.insert(QString::fromLatin1(paper.Name));
    }
    // A name used twice would enter the set once and leave it smaller than the table.
    EXPECT_EQ(names.size(), PaperEntryCount);
}

TEST(PaperTable, CodesSkipTheTwoReservedOnesAndA1A0HaveNone)
{
    struct Case {
        int Entry, Code;
    };
    // Up to entry 47 the code is the entry number. Codes 48 and 49 belong to no entry, so from
    // entry 48 on the code is two higher: 75 has 77 and 116 has 118. Entries 117 and 118, and
    // numbers outside the table, give 0.
    const Case cases[] = {{1, 1},    {9, 9},     {47, 47}, {48, 50}, {49, 51}, {75, 77},
                          {116, 118}, {117, 0},  {118, 0}, {0, 0},   {-1, 0},  {119, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PaperCodeOfEntry(c.Entry), c.Code) << "entry " << c.Entry;

    // The fields keep their order, so a row here reads expected entry first, then the code looked
    // up: {48, 50} means that code 50 leads to entry 48.
    const Case back[] = {{1, 1},    {9, 9},    {47, 47},  {0, 48},  {0, 49}, {48, 50},
                         {116, 118}, {0, 119}, {0, 0},    {0, -9},  {0, 256}};
    for (const Case& c : back)
        EXPECT_EQ(EntryOfPaperCode(c.Code), c.Entry) << "code " << c.Code;

    for (int entry = 1; entry <= 116; ++entry)
        EXPECT_EQ(EntryOfPaperCode(PaperCodeOfEntry(entry)), entry);
}

// Where the printing system's paper for an entry's code is not the entry's
// paper; these entries are handed over by their size.
TEST(PaperTable, PrintingSystemPapersOfTheCodesAgreeWithTheTableButForKnownOnes)
{
    // The set holds entry numbers, while the notes beside it speak of codes: entry 50 has code 52
    // and entry 54 has code 56.
    const QSet<int> knownOthers = {
        12,         // code 12 is JIS B4 257 x 364 mm
        14,         // code 14 names no paper
        24, 25, 26, // codes 24 to 26 are the architectural C, D and E sheets
        50,         // Tabloid Extra is 12 x 18 in there
        54,         // code 56 is Letter Extra 9 1/2 x 12 in
    };
    QSet<int> others;
    for (int entry = 1; entry <= 116; ++entry) {
        const QPageSize::PageSizeId id = QPageSize::id(PaperCodeOfEntry(entry));
        // QPageSize::id gives Custom for a code it does not know. A turned paper of the right size
        // still agrees, since FitsEntry takes both ways round.
        if (id == QPageSize::Custom || !FitsEntry(QPageSize::size(id, QPageSize::Millimeter), Entry(entry)))
            others.insert(entry);
    }
    EXPECT_EQ(others, knownOthers);
}

TEST(PaperTable, EveryEntryPrintsOnPaperOfItsOwnSize)
{
    for (int entry = 1; entry <= PaperEntryCount; ++entry) {
        SCOPED_TRACE(Entry(entry).Name);
        const QPageSize page = PageSizeOfEntry(entry);
        ASSERT_TRUE(page.isValid());
        EXPECT_TRUE(FitsEntry(page.size(QPageSize::Millimeter), Entry(entry)));
        // The printer's paper leads back to an entry of the same size.
        const int back = EntryOfPageSize(page);
        ASSERT_GE(back, 1);
        // The way back may end at another entry of the same size, so sizes are compared, not
        // numbers.
        EXPECT_TRUE(FitsEntry(page.size(QPageSize::Millimeter), Entry(back)));
    }
    EXPECT_FALSE(PageSizeOfEntry(0).isValid());
    EXPECT_FALSE(PageSizeOfEntry(119).isValid());
}

TEST(PaperTable, CodedEntriesGoByTheirCode)
{
    struct Case {
        int Entry;
        QPageSize::PageSizeId Id;
    };
    // Entries 24 and 26 go by their size, because Qt takes their codes for other sheets. Entries
    // 117 and 118 have no code at all, yet still come out as A1 and A0.
    const Case cases[] = {{1, QPageSize::Letter},      {5, QPageSize::Legal},   {8, QPageSize::A3},
                          {9, QPageSize::A4},          {11, QPageSize::A5},     {20, QPageSize::Comm10E},
                          {27, QPageSize::DLE},        {42, QPageSize::B4},     {64, QPageSize::A2},
                          {68, QPageSize::A6},         {117, QPageSize::A1},    {118, QPageSize::A0},
                          {24, QPageSize::AnsiC},      {26, QPageSize::AnsiE}};
    for (const Case& c : cases)
        EXPECT_EQ(PageSizeOfEntry(c.Entry).id(), c.Id) << "entry " << c.Entry;
}

TEST(PaperTable, EntryOfAPrintersPaper)
{
    struct Case {
        QPageSize Page;
        int Entry;
    };
    // A paper that fits no entry gives 0, and so does an invalid one. 250 by 355 is 2 mm off the
    // 250 by 353 of B4, which is already too far.
    const Case cases[] = {
        {QPageSize(QPageSize::A4), 9},
        {QPageSize(QPageSize::Letter), 1},
        {QPageSize(QPageSize::Legal), 5},
        {QPageSize(QPageSize::LetterExtra), 48},
        {QPageSize(QPageSize::A1), 117},
        {QPageSize(QPageSize::A0), 118},
        {QPageSize(QSizeF(594, 841), QPageSize::Millimeter), 117},
        // Code 12 is another paper here: by size, JIS B4 is the rotated entry.
        {QPageSize(QPageSize::JisB4), 77},
        {QPageSize(QSizeF(364, 257), QPageSize::Millimeter), 77},
        {QPageSize(QSizeF(227, 356), QPageSize::Millimeter), 55},
        {QPageSize(QSizeF(123, 321), QPageSize::Millimeter), 0},
        {QPageSize(QSizeF(250, 355), QPageSize::Millimeter), 0},
        {QPageSize(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryOfPageSize(c.Page), c.Entry) << c.Page.name().toStdString();
}

TEST(PaperTable, SizeTextHasALeadingBlankAndTwoDecimals)
{
    EXPECT_EQ(PaperSizeText(Entry(9)), QStringLiteral(" 210.00 mm X 297.00 mm"));
    EXPECT_EQ(PaperSizeText(Entry(1)), QStringLiteral(" 215.90 mm X 279.40 mm"));
    // The text comes from the stored size, 11888 tenths of a millimetre, not from the 1189 in the
    // entry's name.
    EXPECT_EQ(PaperSizeText(Entry(118)), QStringLiteral(" 841.00 mm X 1188.80 mm"));
}
