// The brick count report text: order of ids, counts, names, totals and the empty-catalogue stop.

#include "edit/BrickCount.h"
#include "model/BuiltInStyles.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>

namespace {

// Sizes are left at their defaults, as the text report prints only id, name and count.
BrickStyle Style(std::int32_t id, const QString& name)
{
    BrickStyle style;
    style.Id = id;
    style.Name = name;
    return style;
}

// A few styles with short names, so that the expected texts stay readable.
BrickStyleList SmallCatalogue()
{
    // The order is neither that of the ids nor that of any expected text, so a report sorted by
    // catalogue position would show up.
    return BrickStyleList({Style(3, "Three"), Style(5, "Five"), Style(7, "Seven"),
                           Style(4, "Four")});
}

// Further calls for the same slot append to its layer, and the loops below build large layers that
// way. An empty list still creates the layer.
void AddBricks(Layer& layers, int slot, std::initializer_list<std::int32_t> styleIds)
{
    if (!layers.LayerSlots[std::size_t(slot)])
        layers.LayerSlots[std::size_t(slot)].emplace(QStringLiteral("L"));
    for (std::int32_t id : styleIds)
        layers.LayerSlots[std::size_t(slot)]->Bricks.push_back(PlacedBrick{.StyleId = id});
}

Layer Layer0With(std::initializer_list<std::int32_t> styleIds)
{
    Layer layers;
    // Layer 0 exists from here on, so AddBricks only appends to it.
    layers.ResetToLayer0();
    AddBricks(layers, 0, styleIds);
    return layers;
}

// The text for active layer 0 when there is nothing to count: no layer heading and no style line,
// but the blank line and the totals heading are still there.
const QString EmptyReport = "Brick Count\r\nActive layer 0\r\n\r\nCount totals\r\n";

TEST(BrickCount, LayerLinesNewestFirstThenTotals)
{
    // Each new id goes to the front of the list and a repeated one stays where it is, so 3, 5, 3,
    // 7 is printed as 7, 5, 3 with a count of 2 for style 3.
    const Layer layers = Layer0With({3, 5, 3, 7});
    EXPECT_EQ(BuildCountReport(layers, SmallCatalogue(), 0),
              QString("Brick Count\r\n"
                      "Active layer 0\r\n"
                      "Layer 0\r\n"
                      "Style 7 Seven Count 1 \r\n"
                      "Style 5 Five Count 1 \r\n"
                      "Style 3 Three Count 2 \r\n"
                      "\r\n"
                      "Count totals\r\n"
                      "Style 7 Seven Count 1 \r\n"
                      "Style 5 Five Count 1 \r\n"
                      "Style 3 Three Count 2 \r\n"));
}

TEST(BrickCount, DrawingWithoutBricksHasNoStyleLinesEvenWithoutCatalogue)
{
    Layer layers;
    layers.ResetToLayer0();
    // Two layers without bricks, against an empty catalogue as well: with nothing to name, the
    // missing catalogue does not stop the report.
    layers.InsertLayer(1, DrawingLayer(QStringLiteral("Empty too")));
    EXPECT_EQ(BuildCountReport(layers, SmallCatalogue(), 0), EmptyReport);
    EXPECT_EQ(BuildCountReport(layers, BrickStyleList(), 0), EmptyReport);
    Layer noLayers;
    EXPECT_EQ(BuildCountReport(noLayers, BrickStyleList(), 0), EmptyReport);
}

TEST(BrickCount, ActiveLayerIsPrintedAsItIs)
{
    Layer layers;
    layers.ResetToLayer0();
    // The number is printed without being checked against the layers that exist or kept within a
    // range. The lowest value is written as a subtraction because 2147483648 does not fit an int
    // literal.
    for (std::int32_t active : {0, 7, 49, 50, -1, 2147483647, -2147483647 - 1}) {
        const QString expected = "Brick Count\r\nActive layer " + QString::number(active) +
                                 "\r\n\r\nCount totals\r\n";
        EXPECT_EQ(BuildCountReport(layers, SmallCatalogue(), active), expected) << active;
    }
}

TEST(BrickCount, EmptyLayersGetNoLineAndTotalsSpanLayersInSlotOrder)
{
    // Slot 1 is empty of bricks, slot 3 sits behind an empty slot 2: every slot counts.
    Layer layers;
    // The totals do not start afresh on each layer. Layer 0 leaves the order 5, 4; on layer 3 only
    // style 3 is new and goes in front, giving 3, 5, 4. Layer 3 by itself reads 5, 4, 3. Style 4
    // adds up to 2 + 2 = 4.
    layers.ResetToLayer0();
    AddBricks(layers, 0, {4, 5, 4});
    AddBricks(layers, 1, {});
    AddBricks(layers, 3, {3, 4, 4, 5});
    EXPECT_EQ(BuildCountReport(layers, SmallCatalogue(), 3),
              QString("Brick Count\r\n"
                      "Active layer 3\r\n"
                      "Layer 0\r\n"
                      "Style 5 Five Count 1 \r\n"
                      "Style 4 Four Count 2 \r\n"
                      "Layer 3\r\n"
                      "Style 5 Five Count 1 \r\n"
                      "Style 4 Four Count 2 \r\n"
                      "Style 3 Three Count 1 \r\n"
                      "\r\n"
                      "Count totals\r\n"
                      "Style 3 Three Count 1 \r\n"
                      "Style 5 Five Count 2 \r\n"
                      "Style 4 Four Count 4 \r\n"));
}

TEST(BrickCount, UnknownIdsHaveNoNameAndDuplicateIdsTakeTheFirstStyle)
{
    // A negative id can have a name like any other, and the first of two styles with the same id
    // gives it. Where no style is found, the name is left out together with its blank, so the id
    // is followed by "Count" after a single space. The second brick of style 9 raises its count
    // without moving it forward.
    BrickStyleList styles({Style(5, "First five"), Style(5, "Second five"), Style(-3, "Minus")});
    const Layer layers = Layer0With({5, 9, -3, 2000, -2147483647 - 1, 9});
    EXPECT_EQ(BuildCountReport(layers, styles, 0),
              QString("Brick Count\r\n"
                      "Active layer 0\r\n"
                      "Layer 0\r\n"
                      "Style -2147483648 Count 1 \r\n"
                      "Style 2000 Count 1 \r\n"
                      "Style -3 Minus Count 1 \r\n"
                      "Style 9 Count 2 \r\n"
                      "Style 5 First five Count 1 \r\n"
                      "\r\n"
                      "Count totals\r\n"
                      "Style -2147483648 Count 1 \r\n"
                      "Style 2000 Count 1 \r\n"
                      "Style -3 Minus Count 1 \r\n"
                      "Style 9 Count 2 \r\n"
                      "Style 5 First five Count 1 \r\n"));
}

TEST(BrickCount, BricksWithEmptyCatalogueGiveNoReport)
{
    // Style 0 is missing from the small catalogue too, yet that one gives a report. Only a
    // catalogue with no styles at all, together with at least one brick on some layer, returns
    // nullopt.
    for (int slot : {0, 1, 49}) {
        Layer layers;
        layers.ResetToLayer0();
        AddBricks(layers, slot, {0});
        EXPECT_EQ(BuildCountReport(layers, BrickStyleList(), 0), std::nullopt) << slot;
        EXPECT_NE(BuildCountReport(layers, SmallCatalogue(), 0), std::nullopt) << slot;
    }
}

TEST(BrickCount, EveryStyleLineEndsInBlankBeforeCrLf)
{
    // Many layers and ids, dense and sparse, against the built-in names.
    Layer layers;
    layers.ResetToLayer0();
    // Every fifth step adds an id from 5000 up, far from the dense ones below 60, so that both
    // kinds meet on each layer.
    for (int slot = 0; slot < Layer::SlotCount; ++slot)
        for (int i = 0; i < 40; ++i)
            AddBricks(layers, slot, {(slot * 7 + i * 13) % 60, i % 5 == 0 ? 5000 + i : i});
    const std::optional<QString> report = BuildCountReport(layers, BuiltInStyles(), 0);
    ASSERT_TRUE(report);
    ASSERT_TRUE(report->endsWith("\r\n"));
    // The last CR LF is cut off first, because split would otherwise return an empty string after
    // it. The ASSERT above makes sure that those two characters are the line end.
    const QStringList lines = report->chopped(2).split("\r\n");
    int styleLines = 0;
    for (const QString& line : lines) {
        // After splitting at CR LF, any CR or LF left over was standing alone.
        EXPECT_FALSE(line.contains('\r') || line.contains('\n'));
        if (line.startsWith("Style ")) {
            ++styleLines;
            EXPECT_TRUE(line.endsWith(' ')) << line.toStdString();
        }
    }
    // Keeps the loop from passing without having checked anything: there must be more style lines
    // than slots.
    EXPECT_GT(styleLines, Layer::SlotCount);
}

// The report as first described: distinct ids put at the front of a list,
// then every brick counted again for every id.
QString NaiveReport(const Layer& layers, const BrickStyleList& styles, std::int32_t activeLayer)
{
    // The name is filled in last, after the two numbers, since arg() replaces the lowest marker
    // present. A name that holds something like %1 is therefore not filled in by mistake.
    auto styleLine = [&](std::int32_t id, int count) {
        const BrickStyle* style = styles.Find(id);
        return style ? QString("Style %1 %3 Count %2 \r\n").arg(id).arg(count).arg(style->Name)
                     : QString("Style %1 Count %2 \r\n").arg(id).arg(count);
    };
    QString report = QString("Brick Count\r\nActive layer %1\r\n").arg(activeLayer);
    // Lives across all layers and gives the order of the totals, while ids below starts empty for
    // each layer.
    QList<std::int32_t> all;
    for (int slot = 0; slot < Layer::SlotCount; ++slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer || layer->Bricks.empty())
            continue;
        QList<std::int32_t> ids;
        for (const PlacedBrick& brick : layer->Bricks) {
            // Only a first sighting goes to the front; contains() searches the whole list, which
            // is slow but plain enough to serve as the reference.
            if (!ids.contains(brick.StyleId))
                ids.prepend(brick.StyleId);
            if (!all.contains(brick.StyleId))
                all.prepend(brick.StyleId);
        }
        report += QString("Layer %1\r\n").arg(slot);
        for (std::int32_t id : ids)
            report += styleLine(id, int(std::count_if(layer->Bricks.begin(), layer->Bricks.end(),
                                                      [&](auto& b) { return b.StyleId == id; })));
    }
    report += "\r\nCount totals\r\n";
    for (std::int32_t id : all) {
        // Counted again over all the slots, instead of adding up the layers' results, so a mistake
        // in the layer lines does not carry over.
        int count = 0;
        for (const auto& slot : layers.LayerSlots)
            if (slot)
                for (const PlacedBrick& brick : slot->Bricks)
                    count += brick.StyleId == id;
        report += styleLine(id, count);
    }
    return report;
}

TEST(BrickCount, MatchesTheDirectCountOnRandomDrawings)
{
    // Ids dense and sparse, repeated runs and gaps between layers.
    std::mt19937 random(20240611);
    // Neighbouring small ids, wide gaps, negative ids and the lowest 32-bit value, so that a count
    // relying on small positive ids would fail. With only eleven ids, repeats are frequent.
    const std::int32_t idPool[] = {0, 1, 2, 3, 50, 51, 1023, 1024, 99999, -1, -2147483647 - 1};
    for (int round = 0; round < 200; ++round) {
        Layer layers;
        layers.ResetToLayer0();
        const int layerCount = int(random() % 6) + 1;
        for (int s = 0; s < layerCount; ++s) {
            // The same slot may be drawn twice, which then adds to its bricks, and slots in
            // between may stay without a layer.
            const int slot = int(random() % Layer::SlotCount);
            const int bricks = int(random() % 30);
            for (int b = 0; b < bricks; ++b)
                AddBricks(layers, slot, {idPool[random() % std::size(idPool)]});
        }
        // Alternates between the two catalogues. Neither is empty, so a report is due in each
        // round.
        const BrickStyleList styles = round % 2 ? BuiltInStyles() : SmallCatalogue();
        // Gives -5 to 54, cast to signed before subtracting so that it can fall below zero.
        const std::int32_t active = std::int32_t(random() % 60) - 5;
        EXPECT_EQ(BuildCountReport(layers, styles, active), NaiveReport(layers, styles, active))
            << round;
    }
}

TEST(BrickCount, LongReportsAndNamesOutsideLatin1MatchTheDirectCount)
{
    // A report many times longer than a first guess at its size, names of one
    // character and of thousands, outside Latin-1 among them.
    BrickStyleList styles = BuiltInStyles();
    // Put in front so that it wins over any later style with id 7. The last character lies outside
    // the 16-bit range and takes two QChars.
    styles.Prepend(Style(7, QString::fromUtf8("\u0141uk \u20AC \U0001F9F1")));
    styles.Append(Style(2000, QString(3000, QChar(0x0416))));
    styles.Append(Style(-5, QStringLiteral("x")));
    Layer layers;
    layers.ResetToLayer0();
    // Each step adds a dense id below 80 and one of 2000, -5 or 3. Step 0 already picks 2000, so
    // the 3,000-character name is printed for every layer and again in the totals.
    for (int slot = 0; slot < Layer::SlotCount; ++slot)
        for (int i = 0; i < 90; ++i)
            AddBricks(layers, slot, {(slot * 11 + i * 7) % 80, i % 9 == 0 ? 2000 : i % 13 == 0 ? -5 : 3});
    const std::optional<QString> report = BuildCountReport(layers, styles, 12);
    ASSERT_TRUE(report);
    // Confirms that the text really is long; otherwise the comparison below would prove little.
    EXPECT_GT(report->size(), 100000);
    EXPECT_EQ(*report, NaiveReport(layers, styles, 12));
}

} // namespace
