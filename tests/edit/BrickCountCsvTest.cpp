// The bill of bricks as CSV: a drawing worked out by hand, the quoting of
// awkward names, the waste allowance and the exact volume, and the rows in the
// orders of the text report, all read back with a strict CSV reader.

#include "edit/BrickCountCsv.h"
#include "model/BuiltInStyles.h"
#include "support/CsvReader.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <limits>
#include <map>
#include <ostream>
#include <random>

// GoogleTest finds PrintTo by argument-dependent lookup, so this must stay in the global namespace
// beside QString and not move into the unnamed one below. The quotes make a blank at either end of
// a name visible in a failure message.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The sizes go in by position as length, width, height. A swap would leave the volume unchanged
// but alter the mortar, where width is only a factor while length and height each gain a joint.
BrickStyle Style(std::int32_t id, const QString& name, std::int32_t length, std::int32_t width,
                 std::int32_t height)
{
    BrickStyle style;
    style.Id = id;
    style.Name = name;
    style.Length = length;
    style.Width = width;
    style.Height = height;
    return style;
}

// An empty list still creates the layer, which is how the tests get a layer that exists but holds
// no bricks. A later call on the same slot adds to the bricks already there.
void AddBricks(Layer& layers, int slot, std::initializer_list<std::int32_t> styleIds)
{
    if (!layers.LayerSlots[std::size_t(slot)])
        layers.LayerSlots[std::size_t(slot)].emplace(QStringLiteral("L"));
    for (std::int32_t id : styleIds)
        layers.LayerSlots[std::size_t(slot)]->Bricks.push_back(PlacedBrick{.StyleId = id});
}

constexpr CountCsvRows Totals = CountCsvRows::Totals;
constexpr CountCsvRows ByLayer = CountCsvRows::ByLayer;
// For the tests that must hold for both shapes of the CSV, one run for each.
constexpr CountCsvRows BothRows[] = {Totals, ByLayer};

// Takes the path of a real export: count the drawing first, then write the count. With the options
// left out it gives the totals, no waste and a 10 mm joint.
QByteArray Csv(const Layer& layers, const BrickStyleList& styles, const CountCsvOptions& options = {})
{
    return BuildCountCsv(CountByStyle(layers), styles, options);
}

// The records after the header, each checked to have all ten fields.
QList<QStringList> Rows(const QByteArray& csv)
{
    const CsvTable table = ReadCsv(csv);
    EXPECT_TRUE(table.Error.isEmpty()) << table.Error.toStdString();
    EXPECT_FALSE(table.Records.isEmpty());
    // EXPECT does not stop the function, and ASSERT cannot be used in one that returns a value.
    // This return keeps front() from being called on an empty list.
    if (table.Records.isEmpty())
        return {};
    EXPECT_EQ(table.Records.front().join(','),
              "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3,mortar_m3");
    QList<QStringList> rows = table.Records.mid(1);
    for (const QStringList& row : rows)
        EXPECT_EQ(row.size(), 10) << row.join('|').toStdString();
    return rows;
}

// The tests pick fields by their place in this order, from 0: style 1, name 2, the sizes 3 to 5,
// count 6, count with waste 7, volume 8 and mortar 9. A column put in or moved here shifts those
// numbers too. The line ends in a line feed because expected rows are added straight after it.
const QByteArray Header =
    "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3,mortar_m3\n";

// Layer 0: 3, 5, 3, 7; layer 1 empty; layer 2: 4, 999, 4, 3. Names with a
// comma and quotes, blanks at both ends and two Latin-1 letters.
struct HandWorked {
    Layer Drawing;
    // Style 999 is left out on purpose, so the drawing has one brick that the catalogue cannot
    // name or measure.
    BrickStyleList Styles{{Style(3, "Brick, \"red\"", 215, 102, 65), Style(5, " Slip ", 215, 25, 65),
                           Style(7, "Tile 316*316", 316, 316, 7),
                           Style(4, QString::fromLatin1("Bloc \xe9maill\xe9"), 440, 100, 215)}};
    HandWorked()
    {
        AddBricks(Drawing, 0, {3, 5, 3, 7});
        AddBricks(Drawing, 1, {});
        AddBricks(Drawing, 2, {4, 999, 4, 3});
    }
};

// The sum of a column over the rows, as a spreadsheet takes it.
std::int64_t ColumnSum(const QList<QStringList>& rows, int column)
{
    // toLongLong gives 0 for a field that is empty or not a whole number, so this suits the count
    // columns and not the volumes.
    std::int64_t sum = 0;
    for (const QStringList& row : rows)
        sum += row[column].toLongLong();
    return sum;
}

// Rows come in the order in which styles first appear, from layer 0 upwards, turned round: the
// drawing meets 3, 5, 7, 4, 999, so the file lists 999, 4, 7, 5, 3. Volume and mortar follow the
// plain count and not the one with waste: style 3 is measured as 3 bricks although 4 are to be
// ordered.
TEST(BrickCountCsv, HandWorkedTotalsAreWhatToOrder)
{
    const HandWorked hand;
    // By hand: style 3 twice on layer 0 and once on layer 2, 3 in all; 5 and 7
    // once, on layer 0; 4 twice and 999 once, on layer 2: eight bricks.
    // 10 %: 1 -> 1.1 -> 2, 2 -> 2.2 -> 3, 3 -> 3.3 -> 4. Volumes: 2 x 440 x 100 x 215
    // = 18,920,000 mm3; 316 x 316 x 7 = 698,992; 215 x 25 x 65 = 349,375;
    // 3 x 215 x 102 x 65 = 4,276,350. Mortar at 10 mm, (L+10)(H+10) - LH over W:
    // 2 x (450 x 225 - 440 x 215) x 100 = 2 x 6,650 x 100 = 1,330,000 mm3;
    // (326 x 17 - 316 x 7) x 316 = 3,330 x 316 = 1,052,280 -> 0.001052;
    // (225 x 75 - 215 x 65) x 25 = 2,900 x 25 = 72,500, a half -> 0.000073;
    // 3 x 2,900 x 102 = 887,400 -> 0.000887.
    const QByteArray expected = Header +
                                ",999,,,,,1,2,,\n"
                                ",4,Bloc \xc3\xa9maill\xc3\xa9,440,100,215,2,3,0.018920000,0.001330\n"
                                ",7,Tile 316*316,316,316,7,1,2,0.000698992,0.001052\n"
                                ",5,\" Slip \",215,25,65,1,2,0.000349375,0.000073\n"
                                ",3,\"Brick, \"\"red\"\"\",215,102,65,3,4,0.004276350,0.000887\n";
    const QByteArray csv = Csv(hand.Drawing, hand.Styles, {.WastePercent = 10});
    EXPECT_EQ(csv, expected);
    // Every option is spelled out here, so a changed default for the rows or the joint makes this
    // check and the one above disagree.
    EXPECT_EQ(Csv(hand.Drawing, hand.Styles, {.Rows = Totals, .WastePercent = 10, .MortarWidth = 10}), expected)
        << "the totals at 10 mm are what a CSV holds unless told otherwise";
    // Records end in a line feed alone, on every platform.
    EXPECT_FALSE(csv.contains('\r'));

    const QList<QStringList> rows = Rows(csv);
    const QString bloc = QString::fromLatin1("Bloc \xe9maill\xe9");
    const QList<QStringList> fields = {
        {"", "999", "", "", "", "", "1", "2", "", ""},
        {"", "4", bloc, "440", "100", "215", "2", "3", "0.018920000", "0.001330"},
        {"", "7", "Tile 316*316", "316", "316", "7", "1", "2", "0.000698992", "0.001052"},
        {"", "5", " Slip ", "215", "25", "65", "1", "2", "0.000349375", "0.000073"},
        {"", "3", "Brick, \"red\"", "215", "102", "65", "3", "4", "0.004276350", "0.000887"},
    };
    // The bytes were compared above. This compares what a reader gets back, with the quotes undone
    // and the UTF-8 turned into text again.
    EXPECT_EQ(rows, fields);
    // A spreadsheet's sum counts each brick once.
    EXPECT_EQ(ColumnSum(rows, 6), 8);
}

// Layers run upwards while the styles in each run backwards from their first appearance: layer 0
// holds 3, 5, 3, 7 and gives 7, 5, 3. Style 3 has a row on both layers, each with its own waste: 2
// become 3 and 1 becomes 2.
TEST(BrickCountCsv, HandWorkedLayerRowsAreTheCourses)
{
    const HandWorked hand;
    // The same hand count, course by course, newest style first on each layer;
    // the empty layer 1 has no row, and the drawing's columns stay empty.
    const QByteArray expected = Header +
                                "0,7,Tile 316*316,316,316,7,1,2,,\n"
                                "0,5,\" Slip \",215,25,65,1,2,,\n"
                                "0,3,\"Brick, \"\"red\"\"\",215,102,65,2,3,,\n"
                                "2,3,\"Brick, \"\"red\"\"\",215,102,65,1,2,,\n"
                                "2,999,,,,,1,2,,\n"
                                "2,4,Bloc \xc3\xa9maill\xc3\xa9,440,100,215,2,3,,\n";
    // Layer rows leave the mortar column empty, so the joint width must not change a single byte
    // of them.
    for (std::int32_t mortar : {10, 0, 25}) {
        SCOPED_TRACE(mortar);
        const QByteArray csv = Csv(hand.Drawing, hand.Styles, {.Rows = ByLayer, .WastePercent = 10, .MortarWidth = mortar});
        EXPECT_EQ(csv, expected);
    }

    const QList<QStringList> rows = Rows(Csv(hand.Drawing, hand.Styles, {.Rows = ByLayer, .WastePercent = 10}));
    const QString bloc = QString::fromLatin1("Bloc \xe9maill\xe9");
    const QList<QStringList> fields = {
        {"0", "7", "Tile 316*316", "316", "316", "7", "1", "2", "", ""},
        {"0", "5", " Slip ", "215", "25", "65", "1", "2", "", ""},
        {"0", "3", "Brick, \"red\"", "215", "102", "65", "2", "3", "", ""},
        {"2", "3", "Brick, \"red\"", "215", "102", "65", "1", "2", "", ""},
        {"2", "999", "", "", "", "", "1", "2", "", ""},
        {"2", "4", bloc, "440", "100", "215", "2", "3", "", ""},
    };
    EXPECT_EQ(rows, fields);
    // Both layers hold four bricks, so the layer rows add up to the same eight as the totals. This
    // works because the two shapes are never mixed in one file; together they would count each
    // brick twice.
    EXPECT_EQ(ColumnSum(rows, 6), 8);
}

TEST(BrickCountCsv, DrawingWithoutBricksGivesTheHeaderAlone)
{
    Layer none;
    Layer emptyLayers;
    // This drawing has layers 0 and 3 without a brick in either, against one with nothing added at
    // all. Neither may leave a row, whatever the catalogue, waste or shape.
    emptyLayers.ResetToLayer0();
    AddBricks(emptyLayers, 3, {});
    for (const Layer* layers : {&none, &emptyLayers})
        for (const BrickStyleList& styles : {BuiltInStyles(), BrickStyleList()})
            for (int waste : {0, 100})
                for (CountCsvRows rows : BothRows)
                    EXPECT_EQ(Csv(*layers, styles, {.Rows = rows, .WastePercent = waste}), Header);
}

TEST(BrickCountCsv, NamesAreQuotedWhereAReaderCouldTakeThemOtherwise)
{
    struct Case {
        QString name;
        QByteArray field; // as written
    };
    // Quotes are needed for a comma, a quote, a carriage return or line feed, and a blank or tab
    // at either end. A blank in the middle or a semicolon needs none. The last name ends in a
    // no-break space, which Qt counts as a space, yet it stays bare: a test for the ends based on
    // QString::trimmed would quote it and fail here. The empty name is written as an empty field,
    // like that of an unknown style, but its row still has sizes.
    const Case cases[] = {
        {"Plain brick", "Plain brick"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {",", "\",\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},
        {"ends in a blank ", "\"ends in a blank \""},
        {" starts with one", "\" starts with one\""},
        {"tab\t", "\"tab\t\""},
        {"in the middle only", "in the middle only"},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"semi;colon", "semi;colon"},
        {QString::fromLatin1("\xe9\xff\x80\xa0"), "\xc3\xa9\xc3\xbf\xc2\x80\xc2\xa0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Layer layers;
        AddBricks(layers, 0, {6});
        const BrickStyleList styles({Style(6, c.name, 300, 300, 11)});
        // Mortar: (310 x 21 - 300 x 11) x 300 = 3,210 x 300 = 963,000 mm3.
        const QByteArray totals = Csv(layers, styles);
        EXPECT_EQ(totals, Header + ",6," + c.field + ",300,300,11,1,1,0.000990000,0.000963\n");
        const QByteArray byLayer = Csv(layers, styles, {.Rows = ByLayer});
        EXPECT_EQ(byLayer, Header + "0,6," + c.field + ",300,300,11,1,1,,\n");
        for (const QByteArray& csv : {totals, byLayer}) {
            const QList<QStringList> rows = Rows(csv);
            // One record, even for the names with a line break inside: the break must stay in its
            // field and not start a new row. ASSERT also guards the index below.
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0][2], c.name);
        }
    }
}

TEST(BrickCountCsv, EveryBuiltInNameSurvivesIncludingTheTwoEndingInABlank)
{
    const BrickStyleList styles = BuiltInStyles();
    Layer layers;
    // One brick of each style gives one row for each, so the row count can be compared with the
    // catalogue's size below. That needs the built-in ids to be distinct.
    for (const BrickStyle& style : styles.Styles())
        AddBricks(layers, 0, {style.Id});
    for (CountCsvRows shape : BothRows) {
        const QByteArray csv = Csv(layers, styles, {.Rows = shape});
        // Looked for in the raw bytes, because the quotes are gone once the reader has taken the
        // fields apart.
        EXPECT_TRUE(csv.contains(",\"Wickes Argent Paving 400x400mmx38mm Smooth Dark Grey \","));
        EXPECT_TRUE(csv.contains(",\"Wickes Drivesett Tegula Walling 220x100x65mm \","));

        const QList<QStringList> rows = Rows(csv);
        ASSERT_EQ(rows.size(), styles.Count());
        int blankEnded = 0;
        for (const QStringList& row : rows) {
            const BrickStyle* style = styles.Find(row[1].toInt());
            ASSERT_NE(style, nullptr);
            EXPECT_EQ(row[2], style->Name);
            EXPECT_EQ(row[3].toInt(), style->Length);
            EXPECT_EQ(row[4].toInt(), style->Width);
            EXPECT_EQ(row[5].toInt(), style->Height);
            blankEnded += row[2].endsWith(' ');
        }
        // Guards the case itself: if the built-in names lost their end blanks, the comparisons
        // above would still pass but no longer test any.
        EXPECT_EQ(blankEnded, 2);
    }
}

TEST(BrickCountCsv, WasteIsEachRowsOwnCountRoundedUpInIntegers)
{
    struct Case {
        int bricks;
        int waste;
        int expected;
    };
    // The result is count x (100 + waste) / 100, rounded up. 7 at 5 % is 735 / 100, so 8, while 20
    // at 5 % is exactly 21 and must not become 22. 3 at 33 % is 3.99 and gives 4, but at 34 % it
    // is 4.02 and gives 5.
    const Case cases[] = {
        {7, 5, 8},     {20, 5, 21},  {7, 0, 7},     {20, 0, 20},  {1, 0, 1},    {7, 100, 14},
        {1, 100, 2},   {19, 5, 20},  {21, 5, 23},   {100, 1, 101}, {1, 1, 2},   {3, 33, 4},
        {3, 34, 5},    {10, 10, 11}, {99, 1, 100},  {101, 1, 103}, {200, 50, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bricks << " bricks at " << c.waste << "%");
        Layer layers;
        // All bricks share one id, so each shape gives a single row and the whole count is rounded
        // once.
        layers.ResetToLayer0().Bricks.assign(std::size_t(c.bricks), PlacedBrick{.StyleId = 1});
        for (CountCsvRows shape : BothRows) {
            const QList<QStringList> rows = Rows(Csv(layers, BuiltInStyles(), {.Rows = shape, .WastePercent = c.waste}));
            ASSERT_EQ(rows.size(), 1);
            EXPECT_EQ(rows[0][6], QString::number(c.bricks));
            EXPECT_EQ(rows[0][7], QString::number(c.expected));
        }
    }

    // The totals row rounds its own count, not the sum of the rounded layers:
    // 1 + 1 bricks at 10 % is 2 and 2 on the layers, but 3 in all.
    Layer two;
    AddBricks(two, 0, {1});
    AddBricks(two, 1, {1});
    const QList<QStringList> layerRows = Rows(Csv(two, BuiltInStyles(), {.Rows = ByLayer, .WastePercent = 10}));
    ASSERT_EQ(layerRows.size(), 2);
    EXPECT_EQ(layerRows[0][7], "2");
    EXPECT_EQ(layerRows[1][7], "2");
    const QList<QStringList> totalRows = Rows(Csv(two, BuiltInStyles(), {.WastePercent = 10}));
    ASSERT_EQ(totalRows.size(), 1);
    EXPECT_EQ(totalRows[0][6], "2");
    EXPECT_EQ(totalRows[0][7], "3");
}

// A cubic millimetre is 0.000000001 m3, so nine decimals hold any volume without rounding. The
// expected values are text because the large ones fit neither a double exactly nor a 64-bit
// integer.
TEST(BrickCountCsv, VolumeIsExactForAnySizesAndCounts)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t count;
        std::int32_t length, width, height;
        const char* volume;
        const char* withFullWaste;
    };
    // The last two rows come to about 2 to the power 156 mm3, beyond even 128 bits. Their doubled
    // count, 18446744073709551614, is past the signed 64-bit range, and count x 200 is past 64
    // bits before the division by 100. Two negative sizes cancel out, and a zero volume carries no
    // minus sign even with a width of -5.
    const Case cases[] = {
        {1, 1000, 1000, 1000, "1.000000000", "2"},
        {1, 1, 1, 1, "0.000000001", "2"},
        {1000000000, 1, 1, 1, "1.000000000", "2000000000"},
        {1, 1000000, 1000000, 1000000, "1000000000.000000000", "2"},
        {1, 1000000, 1000000, 1000001, "1000001000.000000000", "2"},
        {7, 0, 5, 5, "0.000000000", "14"},
        {2, -215, 102, 65, "-0.002850900", "4"},
        {2, -215, -102, 65, "0.002850900", "4"},
        {1, 0, -5, 5, "0.000000000", "2"},
        {3, Max, Max, Max, "29710560901343952451.059843069", "6"},
        // The largest count there could be, with the largest sizes.
        {Most, Min, Min, Min, "-91343852333181432377826781730484646529.302790144", "18446744073709551614"},
        {Most, Min, Max, Min, "91343852290646136512709473802174506618.759151616", "18446744073709551614"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        // The count is filled in directly, since no drawing could hold the largest one. Layers and
        // Totals are separate lists and each shape reads its own, so both need the entry.
        BrickCounts counts;
        counts.Layers.push_back({0, {{8, c.count}}});
        counts.Totals.push_back({8, c.count});
        const BrickStyleList styles({Style(8, "S", c.length, c.width, c.height)});
        const QList<QStringList> layerRows = Rows(BuildCountCsv(counts, styles, {.Rows = ByLayer, .WastePercent = 100}));
        const QList<QStringList> totalRows = Rows(BuildCountCsv(counts, styles, {.WastePercent = 100}));
        ASSERT_EQ(layerRows.size(), 1);
        ASSERT_EQ(totalRows.size(), 1);
        EXPECT_EQ(layerRows[0][8], "") << "no volume on a layer's row";
        EXPECT_EQ(layerRows[0][9], "") << "no mortar on a layer's row";
        EXPECT_EQ(totalRows[0][8], c.volume);
        EXPECT_EQ(layerRows[0][7], c.withFullWaste);
        EXPECT_EQ(totalRows[0][7], c.withFullWaste);
    }
}

// For one brick (L + j)(H + j) - LH equals j x (L + H + j), which is then multiplied by the width.
// Six decimals mean steps of 1,000 mm3. Rounding comes after multiplying by the count: three
// standard bricks are 887,400 mm3 and give 887 steps, where three times the rounded 296 would give
// 888.
TEST(BrickCountCsv, MortarIsEachBricksBedAndEndJointRoundedHalfUpToSixDecimals)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t count;
        std::int32_t length, width, height, joint;
        const char* mortar;
    };
    // Negative amounts round by their size, so a half moves away from zero, and -400 mm3 becomes a
    // zero without a sign. In the last two rows even L + H + j leaves the 32-bit range, and the
    // product passes 128 bits.
    const Case cases[] = {
        // (225 x 75 - 215 x 65) x 102 = (16,875 - 13,975) x 102 = 295,800 mm3.
        {1, 215, 102, 65, 10, "0.000296"},
        {3, 215, 102, 65, 10, "0.000887"},     // 887,400
        {1000, 215, 102, 65, 10, "0.295800"},  // 295,800,000
        {1, 215, 102, 65, 0, "0.000000"},      // no joint, no mortar
        {1000, 215, 102, 65, 0, "0.000000"},
        // (227 x 77 - 13,975) x 102 = (17,479 - 13,975) x 102 = 357,408.
        {1, 215, 102, 65, 12, "0.000357"},
        // (2,000 x 2,000 - 1,000,000) x 1,000 = 3,000,000,000.
        {1, 1000, 1000, 1000, 1000, "3.000000"},
        // Halves go up: 10 x 10 x 1 = 100 mm3 a brick.
        {4, 0, 1, 0, 10, "0.000000"}, // 400
        {5, 0, 1, 0, 10, "0.000001"}, // 500
        {1, 0, 499, 0, 1, "0.000000"},
        {1, 0, 500, 0, 1, "0.000001"},
        {1, 0, 1499, 0, 1, "0.000001"},
        {1, 0, 1500, 0, 1, "0.000002"},
        {9999995, 0, 1, 0, 10, "1.000000"}, // 999,999,500 rounds into the next whole
        // A negative size from a strange catalogue: (-205 x 75 + 215 x 65) x 102
        // = -1,400 x 102 = -142,800, rounded as its size; no sign on a zero.
        {1, -215, 102, 65, 10, "-0.000143"},
        {4, 0, -1, 0, 10, "0.000000"},
        // The largest there could be, exact: count x j x (L + H + j) x W.
        {Most, Max, Max, Max, Max, "274031556616726634525687939466087323848.597832"},
        {Most, Min, Min, Min, Min, "-274031556999544297133480345191453939587.908370"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " of " << c.length << "x" << c.width << "x" << c.height
                                        << " at " << c.joint);
        BrickCounts counts;
        counts.Layers.push_back({0, {{8, c.count}}});
        counts.Totals.push_back({8, c.count});
        const BrickStyleList styles({Style(8, "S", c.length, c.width, c.height)});
        const QList<QStringList> totalRows = Rows(BuildCountCsv(counts, styles, {.MortarWidth = c.joint}));
        ASSERT_EQ(totalRows.size(), 1);
        EXPECT_EQ(totalRows[0][9], c.mortar);
        const QList<QStringList> layerRows =
            Rows(BuildCountCsv(counts, styles, {.Rows = ByLayer, .MortarWidth = c.joint}));
        ASSERT_EQ(layerRows.size(), 1);
        EXPECT_EQ(layerRows[0][9], "");
    }

    // Ten millimetres unless told otherwise, on the built-in default brick.
    Layer one;
    AddBricks(one, 0, {0});
    const QList<QStringList> rows = Rows(BuildCountCsv(CountByStyle(one), BuiltInStyles(), {}));
    ASSERT_EQ(rows.size(), 1);
    // Checks the sizes first, so that a change to the built-in brick with id 0 shows up as that
    // and not as wrong mortar.
    ASSERT_EQ(rows[0][3] + "x" + rows[0][4] + "x" + rows[0][5], "215x102x65");
    EXPECT_EQ(rows[0][9], "0.000296");
}

TEST(BrickCountCsv, UnknownIdsHaveEmptyNameSizesAndVolumeAndDuplicatesTakeTheFirstStyle)
{
    Layer layers;
    AddBricks(layers, 0, {-7, 2, 2147483647});
    // Both entries share id 2. The first must win for name and sizes alike: 10 x 20 x 30 is 6,000
    // mm3, or 0.000006000, where the second would give 0.000000001.
    const BrickStyleList styles({Style(2, "First two", 10, 20, 30), Style(2, "Second two", 1, 1, 1)});
    // Mortar of the first two: (20 x 40 - 10 x 30) x 20 = 500 x 20 = 10,000 mm3.
    EXPECT_EQ(Csv(layers, styles),
              Header + ",2147483647,,,,,1,1,,\n"
                       ",2,First two,10,20,30,1,1,0.000006000,0.000010\n"
                       ",-7,,,,,1,1,,\n");
    EXPECT_EQ(Csv(layers, styles, {.Rows = ByLayer}),
              Header + "0,2147483647,,,,,1,1,,\n"
                       "0,2,First two,10,20,30,1,1,,\n"
                       "0,-7,,,,,1,1,,\n");
    // An empty catalogue lacks every id.
    EXPECT_EQ(Csv(layers, BrickStyleList()), Header + ",2147483647,,,,,1,1,,\n,2,,,,,1,1,,\n,-7,,,,,1,1,,\n");
    EXPECT_EQ(Csv(layers, BrickStyleList(), {.Rows = ByLayer}),
              Header + "0,2147483647,,,,,1,1,,\n0,2,,,,,1,1,,\n0,-7,,,,,1,1,,\n");
}

// The text report's lines as rows of (layer or -1 for the totals, id, count).
std::vector<std::array<std::int64_t, 3>> ReportRows(const QString& report)
{
    // The greedy middle part makes the last "Count" on the line the one that is read, so a style
    // name holding that word does no harm. The blank before the end is part of the report's line
    // and must match. Being static, the pattern is built once and not again for each report.
    static const QRegularExpression styleLine("^Style (-?\\d+) .*Count (\\d+) $");
    std::vector<std::array<std::int64_t, 3>> rows;
    std::int64_t layer = -2;
    // Headings set the layer for the style lines after them, so the lines must be read in order.
    // Lines that match none of the three forms are passed over.
    for (const QString& line : report.split("\r\n")) {
        if (line.startsWith("Layer "))
            layer = line.mid(6).toLongLong();
        else if (line == "Count totals")
            layer = -1;
        else if (const QRegularExpressionMatch m = styleLine.match(line); m.hasMatch())
            rows.push_back({layer, m.captured(1).toLongLong(), m.captured(2).toLongLong()});
    }
    return rows;
}

TEST(BrickCountCsv, RowsFollowTheTextReportsOrdersOnRandomDrawings)
{
    // A fixed seed gives the same drawings on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    // Built-in names, awkward names, and ids the catalogue lacks.
    BrickStyleList styles = BuiltInStyles();
    styles.Append(Style(60, "Comma, and \"quote\" ", 1, 2, 3));
    styles.Append(Style(61, QString::fromLatin1(" \xe9 "), 4, 5, 6));
    for (int round = 0; round < 200; ++round) {
        Layer layers;
        std::map<std::int32_t, std::int64_t> totals;
        for (int slot = 0; slot < Layer::SlotCount; ++slot) {
            // About a third of the slots stay without a layer. The others get one even when the
            // brick count drawn is 0, so missing, empty and filled layers all occur.
            if (random() % 3 == 0)
                continue;
            AddBricks(layers, slot, {});
            const int bricks = int(random() % 12);
            for (int i = 0; i < bricks; ++i) {
                // Ids run from -3 to 66. The cast comes before the subtraction because the
                // generator's values are unsigned and would wrap below zero.
                const std::int32_t id = std::int32_t(random() % 70) - 3;
                layers.LayerSlots[std::size_t(slot)]->Bricks.push_back(PlacedBrick{.StyleId = id});
                ++totals[id];
            }
        }
        const int waste = int(random() % 101);
        const BrickCounts counts = CountByStyle(layers);
        // The report's layer lines, then its totals.
        const QList<QStringList> layerRows = Rows(BuildCountCsv(counts, styles, {.Rows = ByLayer, .WastePercent = waste}));
        const QList<QStringList> totalRows = Rows(BuildCountCsv(counts, styles, {.WastePercent = waste}));
        // The report prints its layers first and its totals last, so the two files are joined in
        // that order to be compared line by line.
        const QList<QStringList> rows = layerRows + totalRows;
        std::int64_t bricks = 0;
        for (const auto& [id, count] : totals)
            bricks += count;
        EXPECT_EQ(ColumnSum(layerRows, 6), bricks);
        EXPECT_EQ(ColumnSum(totalRows, 6), bricks);
        const std::optional<QString> report = BuildCountReport(counts, styles, 0);
        ASSERT_TRUE(report);
        const auto expected = ReportRows(*report);
        // Stops here when the numbers of rows differ, as the loop below indexes both lists by the
        // same position.
        ASSERT_EQ(std::size_t(rows.size()), expected.size()) << "round " << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QStringList& row = rows[qsizetype(i)];
            const auto [layer, id, count] = expected[i];
            EXPECT_EQ(row[0], layer < 0 ? QString() : QString::number(layer));
            EXPECT_EQ(row[1].toLongLong(), id);
            EXPECT_EQ(row[6].toLongLong(), count);
            // Adding 99 before the whole-number division rounds up: 7 at 5 % is (735 + 99) / 100 =
            // 8, and 20 at 5 % is (2,100 + 99) / 100 = 21.
            EXPECT_EQ(row[7].toLongLong(), (count * (100 + waste) + 99) / 100);
            const BrickStyle* style = styles.Find(std::int32_t(id));
            EXPECT_EQ(row[2], style ? style->Name : QString());
            // Volume and mortar are filled only on a totals row whose style is in the catalogue.
            EXPECT_EQ(row[8].isEmpty(), layer >= 0 || !style);
            EXPECT_EQ(row[9].isEmpty(), layer >= 0 || !style);
            if (layer < 0) {
                // The tally kept while laying the bricks does not pass through CountByStyle, so a
                // miscount shared by the CSV and the report still shows here.
                EXPECT_EQ(count, totals[std::int32_t(id)]);
            }
        }
        // The text report is the same whether built from the count or the layers.
        EXPECT_EQ(report, BuildCountReport(layers, styles, 0));
    }
}

// The other tests lean on ReadCsv to notice bad quoting, so it is tested too. It must reject a
// quote inside a bare field, text after a closing quote, a quote left open, a lone carriage return
// and a byte that is not valid UTF-8.
TEST(BrickCountCsv, TheTestsReaderRefusesWhatACarelessWriterLeaves)
{
    EXPECT_EQ(ReadCsv("a,\"b,c\"\n,\"\"\"\"\n").Records, (QList<QStringList>{{"a", "b,c"}, {"", "\""}}));
    for (const QByteArray& bad : {QByteArray("a,b\"c\n"), QByteArray("\"a\"b\n"), QByteArray("\"open\n"),
                                 QByteArray("a\rb\n"), QByteArray("\xe9\n")})
        EXPECT_FALSE(ReadCsv(bad).Error.isEmpty()) << bad.toStdString();
}

} // namespace
