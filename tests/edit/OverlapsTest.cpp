// Bricks through bricks: pairs whose boxes pass into each other by a unit or
// more along all three axes, found on one layer and across layers; touching
// bricks and those that meet by less than a unit are no pairs. New work
// counted against the drawing it goes on. Checked by hand on small drawings
// and against trying every pair on a large one.

#include "edit/Overlaps.h"

#include "edit/Bonds.h"
#include "model/BrickBox.h"
#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Cubes of 80, 81 and 84 mm: half extents 10, 10.125 and 10.5 units.
constexpr std::int32_t Cube80 = 1, Cube81 = 2, Cube84 = 3;
// The default brick, 215 x 102 x 65: half extents 26.875, 12.75 and 8.125.
constexpr std::int32_t Brick = 0;
constexpr std::int32_t Stretcher = 7; // length along X
constexpr std::int32_t OnEnd = 4;     // length upright

BrickStyleList Catalogue()
{
    BrickStyleList styles;
    styles.Append({.Id = Brick, .Name = "Brick", .Width = 102, .Length = 215, .Height = 65});
    styles.Append({.Id = Cube80, .Name = "Cube 80", .Width = 80, .Length = 80, .Height = 80});
    styles.Append({.Id = Cube81, .Name = "Cube 81", .Width = 81, .Length = 81, .Height = 81});
    styles.Append({.Id = Cube84, .Name = "Cube 84", .Width = 84, .Length = 84, .Height = 84});
    return styles;
}

PlacedBrick At(std::int32_t style, std::int32_t x, std::int32_t y = 0, std::int32_t rotation = Stretcher)
{
    return {.X = x, .Y = y, .StyleId = style, .Rotation = rotation};
}

// Layers from slot 0 up, each with its level and bricks.
Layer Drawing(std::initializer_list<std::pair<std::int32_t, std::vector<PlacedBrick>>> layers)
{
    Layer table;
    int slot = 0;
    for (const auto& [level, bricks] : layers) {
        DrawingLayer layer(QStringLiteral("Layer %1").arg(slot), level);
        layer.Bricks = bricks;
        table.LayerSlots[size_t(slot++)] = std::move(layer);
    }
    return table;
}

TEST(Overlaps, TwoBricksOverlapByAUnitOrMoreAlongEveryAxis)
{
    struct Case {
        const char* What;
        PlacedBrick A;
        PlacedBrick B;
        std::int32_t LevelOfB; // B on the layer above, this high; A and B on one layer when negative
        bool Overlap;
    };
    const Case cases[] = {
        {"touching faces", At(Cube80, 0), At(Cube80, 20), -1, false},
        {"in by exactly a unit", At(Cube80, 0), At(Cube80, 19), -1, true},
        {"in by a unit along Y", At(Cube80, 0, 0), At(Cube80, 0, 19), -1, true},
        {"in by a quarter unit", At(Cube81, 0), At(Cube81, 20), -1, false},
        {"in by a unit and a quarter", At(Cube81, 0), At(Cube81, 19), -1, true},
        {"in by half a unit", At(Cube84, 0), At(Cube80, 20), -1, false},
        {"in by two halves", At(Cube84, 0), At(Cube84, 20), -1, true},
        {"corner into corner", At(Cube80, 0, 0), At(Cube80, 19, 19), -1, true},
        {"beside along X, touching along Y", At(Cube80, 0, 0), At(Cube80, 19, 20), -1, false},
        {"one on the other", At(Cube80, 5, 5), At(Cube80, 5, 5), -1, true},
        {"apart", At(Cube80, 0), At(Cube80, 100), -1, false},
        {"into the layer above by a unit", At(Cube80, 0), At(Cube80, 0), 19, true},
        {"touching the layer above", At(Cube80, 0), At(Cube80, 0), 20, false},
        {"a course of bricks above another", At(Brick, 0), At(Brick, 0), 21, false},
        {"a brick on end into the course above", At(Brick, 0, 0, OnEnd), At(Brick, 0), 21, true},
        {"a brick on end below a course two up", At(Brick, 0, 0, OnEnd), At(Brick, 0), 42, false},
        {"a course above, lower than the brick on end", At(Brick, 0), At(Brick, 0, 0, OnEnd), 34, true},
        {"a layer at the level of the one below", At(Brick, 0), At(Brick, 52), 0, true},
        {"a style the catalogue lacks", At(Cube80, 0), At(99, 0), -1, false},
    };
    const BrickStyleList styles = Catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const Layer layers = c.LevelOfB < 0 ? Drawing({{0, {c.A, c.B}}}) : Drawing({{0, {c.A}}, {c.LevelOfB, {c.B}}});
        const BrickRef second = c.LevelOfB < 0 ? BrickRef{0, 1} : BrickRef{1, 0};
        const std::vector<OverlapPair> expected =
            c.Overlap ? std::vector<OverlapPair>{{{0, 0}, second}} : std::vector<OverlapPair>{};
        EXPECT_EQ(FindOverlaps(layers, styles), expected);
    }
}

// Three courses of a half-lap wall, bricks 58 apart (4.25 of mortar between
// them), courses 21 apart (4.75 between them): nothing overlaps.
Layer Wall()
{
    return Drawing({{0, {At(Brick, 0), At(Brick, 58), At(Brick, 116), At(Brick, 174)}},
                    {21, {At(Brick, 29), At(Brick, 87), At(Brick, 145), At(Brick, -29)}},
                    {21, {At(Brick, 0), At(Brick, 58), At(Brick, 116), At(Brick, 174), At(Brick, -58)}}});
}

TEST(Overlaps, AWallHasNoneUntilBricksAreLaidThroughIt)
{
    const BrickStyleList styles = Catalogue();
    Layer layers = Wall();
    EXPECT_TRUE(FindOverlaps(layers, styles).empty());

    // A brick on end before the wall's start reaches into the second course
    // but not the third; a brick laid a unit off another of its course.
    layers.Slot(0)->Bricks.push_back(At(Brick, -40, 0, OnEnd));
    layers.Slot(1)->Bricks.push_back(At(Brick, 88));
    const std::vector<OverlapPair> pairs = FindOverlaps(layers, styles);
    ASSERT_EQ(pairs, (std::vector<OverlapPair>{{{0, 4}, {1, 3}}, {{1, 1}, {1, 4}}}));
    EXPECT_EQ(OverlapLine(layers, pairs[0]), "Layer 0 brick 4 at -40,0 overlaps layer 1 brick 3 at -29,0");
    EXPECT_EQ(OverlapLine(layers, pairs[1]), "Layer 1 brick 1 at 87,0 overlaps layer 1 brick 4 at 88,0");
}

TEST(Overlaps, LaidWallsAndPiersHaveNone)
{
    const BrickStyleList styles = BuiltInStyles();
    for (const Bond bond : AllBonds()) {
        SCOPED_TRACE(BondName(bond).toStdString());
        const LaidWork work = LayWall(styles, {.TheBond = bond, .LengthBricks = 6, .Courses = 4});
        ASSERT_TRUE(work.Error.isEmpty()) << work.Error.toStdString();
        Layer layers;
        for (std::size_t c = 0; c < work.Courses.size(); ++c) {
            DrawingLayer layer(QStringLiteral("Layer %1").arg(c), c == 0 ? 0 : work.LevelStep);
            layer.Bricks = work.Courses[c];
            layers.LayerSlots[c] = std::move(layer);
        }
        EXPECT_TRUE(FindOverlaps(layers, styles).empty());
    }
}

// Every pair tried, for a drawing too large to work out by hand.
std::vector<OverlapPair> EveryPairTried(const Layer& layers, const BrickStyleList& styles)
{
    std::vector<std::pair<BrickRef, BrickBox>> boxes;
    for (int slot = 0; slot < layers.LayerCount(); ++slot)
        for (std::size_t i = 0; i < layers.Slot(slot)->Bricks.size(); ++i)
            boxes.push_back({{slot, int(i)}, BrickBoxOf(styles, layers.Slot(slot)->Bricks[i], layers.BaseOf(slot))});
    std::vector<OverlapPair> pairs;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const BrickBox& a = boxes[i].second;
            const BrickBox& b = boxes[j].second;
            if (std::min(a.MaxX, b.MaxX) - std::max(a.MinX, b.MinX) >= 1 &&
                std::min(a.MaxY, b.MaxY) - std::max(a.MinY, b.MinY) >= 1 &&
                std::min(a.MaxUp, b.MaxUp) - std::max(a.MinUp, b.MinUp) >= 1)
                pairs.push_back({boxes[i].first, boxes[j].first});
        }
    return pairs;
}

// Bricks, blocks, lintels of 1800 and slabs of 600, and a style the
// catalogue lacks, in every orientation, crowded enough for many pairs and
// many near misses.
std::vector<PlacedBrick> CrowdedCourse(std::mt19937& rng, int bricks)
{
    const std::int32_t kinds[] = {0, 1, 9, 16, 45, 21, 6, 77};
    std::vector<PlacedBrick> course;
    for (int i = 0; i < bricks; ++i)
        course.push_back({.X = std::int32_t(rng() % 1500) - 750,
                          .Y = std::int32_t(rng() % 1500) - 750,
                          .StyleId = kinds[rng() % 8],
                          .Rotation = std::int32_t(rng() % 24)});
    return course;
}

TEST(Overlaps, AgreeWithEveryPairTriedOnACrowdedDrawing)
{
    // Twelve layers of levels from 0 to 40.
    const BrickStyleList styles = BuiltInStyles();
    std::mt19937 rng(7);
    Layer layers;
    for (int slot = 0; slot < 12; ++slot) {
        DrawingLayer layer(QStringLiteral("Layer %1").arg(slot), std::int32_t(rng() % 41));
        layer.Bricks = CrowdedCourse(rng, 250);
        layers.LayerSlots[size_t(slot)] = std::move(layer);
    }
    const std::vector<OverlapPair> expected = EveryPairTried(layers, styles);
    ASSERT_GT(expected.size(), 1000u);
    EXPECT_EQ(FindOverlaps(layers, styles), expected);

    // Bricks dealt on whole-unit steps of their own size touch and meet by
    // less than a unit far more often than random ones.
    Layer grid = Drawing({{0, {}}, {20, {}}, {0, {}}});
    for (int slot = 0; slot < 3; ++slot)
        for (int i = 0; i < 600; ++i)
            grid.Slot(slot)->Bricks.push_back(
                At(std::int32_t(1 + rng() % 3), std::int32_t(rng() % 30) * 19 + std::int32_t(rng() % 3),
                   std::int32_t(rng() % 30) * 20, std::int32_t(rng() % 24)));
    EXPECT_EQ(FindOverlaps(grid, Catalogue()), EveryPairTried(grid, Catalogue()));
}

TEST(Overlaps, NewWorkAgreesWithEveryPairTriedOnACrowdedDrawing)
{
    // Work of six courses from slot 3 of a drawing of five layers: three on
    // layers there, three on layers made 25 up each.
    const BrickStyleList styles = BuiltInStyles();
    std::mt19937 rng(11);
    Layer layers;
    for (int slot = 0; slot < 5; ++slot) {
        DrawingLayer layer(QStringLiteral("Layer %1").arg(slot), std::int32_t(rng() % 41));
        layer.Bricks = CrowdedCourse(rng, 300);
        layers.LayerSlots[size_t(slot)] = std::move(layer);
    }
    std::vector<std::vector<PlacedBrick>> courses;
    for (int c = 0; c < 6; ++c)
        courses.push_back(CrowdedCourse(rng, 150));

    // The work laid, each of its bricks tried against each of the drawing's.
    Layer laid = layers;
    std::vector<BrickRef> fresh;
    for (int c = 0; c < 6; ++c) {
        const int slot = 3 + c;
        if (!laid.Slot(slot))
            laid.LayerSlots[size_t(slot)] = DrawingLayer(QStringLiteral("Layer (%1)").arg(slot), 25);
        for (const PlacedBrick& brick : courses[size_t(c)]) {
            fresh.push_back({slot, int(laid.Slot(slot)->Bricks.size())});
            laid.Slot(slot)->Bricks.push_back(brick);
        }
    }
    std::vector<BrickRef> hit;
    for (const OverlapPair& pair : EveryPairTried(laid, styles)) {
        const bool firstNew = std::find(fresh.begin(), fresh.end(), pair.First) != fresh.end();
        const bool secondNew = std::find(fresh.begin(), fresh.end(), pair.Second) != fresh.end();
        if (firstNew != secondNew)
            hit.push_back(firstNew ? pair.First : pair.Second);
    }
    std::sort(hit.begin(), hit.end());
    hit.erase(std::unique(hit.begin(), hit.end()), hit.end());
    ASSERT_GT(hit.size(), 100u);
    EXPECT_EQ(CountNewOverlaps(layers, styles, 3, courses, 25), hit.size());
}

TEST(Overlaps, PositionsSizesAndLevelsAtTheirLimits)
{
    // Bricks at the ends of the 32-bit range, of styles up to 2^31 - 1 mm
    // (half extents of 2^28 units) and negative sizes, on layers raised and
    // lowered as far as a level goes.
    BrickStyleList styles;
    styles.Append({.Id = 1, .Width = 2147483647, .Length = 2147483647, .Height = 2147483647});
    styles.Append({.Id = 2, .Width = -2147483647 - 1, .Length = 1000, .Height = 65});
    styles.Append({.Id = 3, .Width = 102, .Length = 215, .Height = 65});
    constexpr std::int32_t Low = -2147483647 - 1, High = 2147483647;
    const std::vector<PlacedBrick> course = {
        At(1, Low, Low), At(1, High, High), At(2, Low, High, 3), At(3, High, Low), At(3, High - 50, Low),
        At(1, 0, 0), At(2, 268435456, 0, 0), At(3, Low + 10, Low + 10)};
    Layer layers = Drawing({{High, course}, {High, course}, {Low, course}, {Low, course}, {High, course}});
    const std::vector<OverlapPair> expected = EveryPairTried(layers, styles);
    ASSERT_GT(expected.size(), 20u);
    EXPECT_EQ(FindOverlaps(layers, styles), expected);
}

TEST(Overlaps, NoLayersOrNoBricksHaveNone)
{
    EXPECT_TRUE(FindOverlaps(Layer(), Catalogue()).empty());
    EXPECT_TRUE(FindOverlaps(Drawing({{0, {}}, {21, {}}}), Catalogue()).empty());
    EXPECT_TRUE(FindOverlaps(Drawing({{0, {At(Brick, 0)}}}), BrickStyleList()).empty());
}

TEST(Overlaps, NewWorkCountsItsBricksThatOverlapTheDrawing)
{
    const BrickStyleList styles = Catalogue();
    // A brick on end on layer 0 (up to 26.875), two bricks of layer 1 (21 up)
    // ten apart; no layer 2 yet.
    const Layer layers = Drawing({{0, {At(Brick, 0, 0, OnEnd)}}, {21, {At(Brick, 100), At(Brick, 110)}}});
    const std::vector<std::vector<PlacedBrick>> courses = {
        // On layer 1: through both of its bricks (counted once), through
        // the brick on end, and clear of everything.
        {At(Brick, 100), At(Brick, 0), At(Brick, 300)},
        // On the new layer 2: over the brick on end, and two that overlap only each other.
        {At(Brick, 0), At(Brick, 500), At(Brick, 501)},
    };
    struct Case {
        std::int32_t LevelStep;
        std::size_t Count;
    };
    // Layer 1 keeps its own level whatever the step; layer 2's base is 21 + the
    // step, so its brick over the brick on end (up to 26.875) clears it at 42,
    // goes in by 4 at 31, by exactly a unit at 34, and only touches it at 35.
    // Layer 0's own level never counts, for the drawing or the work.
    Layer raised = layers;
    raised.Slot(0)->Level = 30;
    for (const Case c : {Case{21, 2}, Case{10, 3}, Case{13, 3}, Case{14, 2}, Case{0, 3}}) {
        SCOPED_TRACE(c.LevelStep);
        EXPECT_EQ(CountNewOverlaps(layers, styles, 1, courses, c.LevelStep), c.Count);
        EXPECT_EQ(CountNewOverlaps(raised, styles, 1, courses, c.LevelStep), c.Count);
    }
    EXPECT_EQ(CountNewOverlaps(layers, styles, 0, {{At(Brick, 0)}, {At(Brick, 100)}}, 21), 2u);
    EXPECT_EQ(CountNewOverlaps(layers, styles, 2, {{At(Brick, 0)}}, 21), 0u);
    EXPECT_EQ(CountNewOverlaps(layers, styles, 1, {}, 21), 0u);
    // Slots outside the table hold nothing that could be laid.
    EXPECT_EQ(CountNewOverlaps(layers, styles, -1, {{At(Brick, 0)}, {At(Brick, 100)}}, 21), 0u);
    EXPECT_EQ(CountNewOverlaps(layers, styles, 50, {{At(Brick, 0)}}, 0), 0u);
    // On a drawing with no layers at all, slot 0's base is the ground.
    EXPECT_EQ(CountNewOverlaps(Layer(), styles, 0, {{At(Brick, 0)}}, 21), 0u);
}

TEST(Overlaps, SummaryTellsTheNumberOfPairs)
{
    const std::pair<std::size_t, const char*> cases[] = {
        {0, "No bricks overlap"}, {1, "1 pair of bricks overlaps"}, {2, "2 pairs of bricks overlap"},
        {12, "12 pairs of bricks overlap"}};
    for (const auto& [pairs, text] : cases)
        EXPECT_EQ(OverlapSummary(pairs), text);
}

} // namespace
