// A view's drawing as constructed, the shared settings it resets, the layer
// table's invariants and the 9-line debug log.

#include "support/DocumentTestAccess.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <gtest/gtest.h>

namespace {

// Views, settings, layer tables and the log are built directly, without a window, and checked
// after each change. The settings live outside the view: ResetForNewView runs before a view is
// constructed, and EmptyDrawing is handed the settings because it resets the active layer there.
// TestLayers gives access to a view's table. The layer tests hold the table to its rules, with
// layers filling the slots from 0 without gaps, and the log test counts the change calls as well
// as the lines.
TEST(DrawingState, NewViewShowsOneEmptyLayerAndTheDefaults)
{
    SharedSettings settings;
    settings.ResetForNewView();
    DrawingState view;
    EXPECT_EQ(TestLayers(view).LayerCount(), 1);
    const DrawingLayer* layer0 = TestLayers(view).Slot(0);
    ASSERT_NE(layer0, nullptr);
    EXPECT_EQ(layer0->Name(), QStringLiteral("Layer 0"));
    EXPECT_EQ(layer0->Level, 0);
    EXPECT_TRUE(layer0->Bricks.empty());
    for (int i = 1; i < Layer::SlotCount; ++i)
        EXPECT_EQ(TestLayers(view).Slot(i), nullptr);
    EXPECT_EQ(TestLayers(view).OriginX, 600);
    EXPECT_EQ(TestLayers(view).OriginY, 300);
    EXPECT_EQ(view.SampleRotation(), 3);
    EXPECT_EQ(view.SampleHeight, 65.0f);
    EXPECT_EQ(view.SampleLength, 215.0f);
    EXPECT_EQ(view.SampleWidth, 100.0f);
    EXPECT_EQ(view.TheBrickTypes.Count(), 51);
    EXPECT_TRUE(view.DrawingPath().isEmpty());
    EXPECT_TRUE(view.StyleFilePath.isEmpty());
    EXPECT_FALSE(view.SuspendPaint);
    EXPECT_TRUE(view.ClearBackground);
    EXPECT_EQ(view.ViewMode, 0);

    EXPECT_EQ(settings.ActiveLayer(), 0);
    EXPECT_EQ(settings.GridWidth(), 115);
    EXPECT_EQ(settings.MortarWidth(), 10);
    EXPECT_TRUE(settings.SnapToGrid());
    EXPECT_FALSE(settings.InputLock());
    EXPECT_EQ(settings.DisplayOffsetX(), 0);
    EXPECT_EQ(settings.DisplayOffsetY(), 0);
}

// ResetForNewView stands for opening a window. Values are moved off their defaults first so that a
// reset shows. The grid's width goes back to 115, while whether it is shown survives, as does the
// current style.
TEST(DrawingState, ASecondWindowResetsTheSharedSettingsButNotGridOrStyle)
{
    SharedSettings settings;
    EXPECT_FALSE(settings.ShowGrid()); // program start
    // The width of 115 comes from ResetForNewView and not from construction.
    EXPECT_EQ(settings.GridWidth(), 0);
    settings.ResetForNewView();
    DrawingState first;
    settings.SetActiveLayer(4);
    settings.SetGridWidth(230);
    settings.SetMortarWidth(5);
    settings.SetSnapToGrid(false);
    settings.SetInputLock(true);
    settings.SetDisplayOffsetX(40);
    settings.SetDisplayOffsetY(-60);
    settings.SetShowGrid(true);
    settings.SetCurrentStyle(12);
    settings.ResetForNewView();
    DrawingState second;
    EXPECT_EQ(settings.ActiveLayer(), 0);
    EXPECT_EQ(settings.GridWidth(), 115);
    EXPECT_EQ(settings.MortarWidth(), 10);
    EXPECT_TRUE(settings.SnapToGrid());
    EXPECT_FALSE(settings.InputLock());
    EXPECT_EQ(settings.DisplayOffsetX(), 0);
    EXPECT_EQ(settings.DisplayOffsetY(), 0);
    EXPECT_TRUE(settings.ShowGrid());
    EXPECT_EQ(settings.CurrentStyle(), 12);
}

TEST(DrawingState, EmptyingKeepsTheStylesAndResetsTheActiveLayer)
{
    SharedSettings settings;
    settings.ResetForNewView();
    DrawingState view;
    // A new view starts with 51 styles. Swapping them for a single one lets the final count tell a
    // kept catalogue from a refilled one.
    view.TheBrickTypes.Clear();
    view.TheBrickTypes.Append({.Id = 3});
    TestLayers(view).Slot(0)->Bricks.push_back({});
    TestLayers(view).InsertLayer(1, DrawingLayer(QStringLiteral("Top"), 62));
    // Layer 1 is about to vanish, and an active layer left at 1 would name an empty slot.
    settings.SetActiveLayer(1);
    view.EmptyDrawing(settings);
    EXPECT_EQ(TestLayers(view).LayerCount(), 1);
    EXPECT_TRUE(TestLayers(view).Slot(0)->Bricks.empty());
    EXPECT_EQ(settings.ActiveLayer(), 0);
    EXPECT_EQ(view.TheBrickTypes.Count(), 1);
}

TEST(Layer, NamesKeepAtMostNineteenCharacters)
{
    DrawingLayer layer;
    layer.SetName(QStringLiteral("abcdefghijklmnopqrs"));
    EXPECT_EQ(layer.Name().size(), 19);
    // Of these 25 letters the first 19 stay; the rest is cut from the end.
    layer.SetName(QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(layer.Name(), QStringLiteral("abcdefghijklmnopqrs"));
}

// A base leaves out layer 0's own level: slot 2 lies at 62 + 62 = 124, while LevelSum(0, 2) adds
// the 40 as well and gives 164.
TEST(Layer, BasesSumTheLevelsAboveLayerZero)
{
    Layer layers;
    layers.ResetToLayer0().Level = 40;
    layers.InsertLayer(1, DrawingLayer(QStringLiteral("a"), 62));
    layers.InsertLayer(2, DrawingLayer(QStringLiteral("b"), 62));
    EXPECT_EQ(layers.BaseOf(0), 0);
    EXPECT_EQ(layers.BaseOf(2), 124);
    EXPECT_EQ(layers.LevelSum(0, 2), 164);
    EXPECT_EQ(layers.LevelSum(0, 1000), 164); // never past slot 49
    // A start below 0 counts as 0, which leaves just the 40 of slot 0.
    EXPECT_EQ(layers.LevelSum(-5, 0), 40);
    // Levels read from a file may be extreme; their sum must not overflow.
    layers.Slot(1)->Level = INT32_MAX;
    layers.Slot(2)->Level = INT32_MAX;
    // The sum, 4294967294, does not fit in 32 bits, so the expected value is widened before it is
    // multiplied.
    EXPECT_EQ(layers.BaseOf(2), 2 * std::int64_t(INT32_MAX));
}

TEST(Layer, SlotIndicesOutsideTheTableNameEmptySlots)
{
    Layer layers;
    layers.ResetToLayer0();
    for (int index : {-1, 50, 1000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(layers.Slot(index), nullptr) << index;
}

TEST(Layer, InsertAndRemoveKeepTheLayersContiguous)
{
    Layer layers;
    layers.ResetToLayer0();
    layers.InsertLayer(1, DrawingLayer(QStringLiteral("one")));
    layers.InsertLayer(2, DrawingLayer(QStringLiteral("two")));
    // Taking out the middle layer moves "two" down from slot 2 to slot 1.
    ASSERT_TRUE(layers.RemoveLayer(1));
    EXPECT_EQ(layers.LayerCount(), 2);
    EXPECT_EQ(layers.Slot(1)->Name(), QStringLiteral("two"));
    EXPECT_EQ(layers.Slot(2), nullptr);
    EXPECT_FALSE(layers.InsertLayer(5, DrawingLayer())); // would leave a gap
    EXPECT_FALSE(layers.RemoveLayer(2));

    // Inserting at LayerCount() appends, the highest index that leaves no gap.
    while (layers.LayerCount() < Layer::SlotCount)
        ASSERT_TRUE(layers.InsertLayer(layers.LayerCount(), DrawingLayer()));
    // Slot 0 would leave no gap, so the full table is the only reason for this refusal.
    EXPECT_FALSE(layers.InsertLayer(0, DrawingLayer()));
    EXPECT_EQ(layers.LayerCount(), 50);
}

TEST(LogLines, KeepsTheNineNewestLinesUnchanged)
{
    LogLines log;
    int changes = 0;
    log.OnChanged = [&] { ++changes; };
    for (int i = 1; i <= 12; ++i)
        log.AppendToLog(QStringLiteral("line %1").arg(i));
    ASSERT_EQ(log.Lines().size(), 9);
    // Twelve lines with room for nine push out the oldest three.
    EXPECT_EQ(log.Lines().first(), QStringLiteral("line 4"));
    EXPECT_EQ(log.Lines().last(), QStringLiteral("line 12"));
    log.AppendToLog(QStringLiteral("Unable to find brick style\nTheBrickTypes->pBase==NULL"));
    // A line break inside a message does not split it: it counts as one of the nine.
    EXPECT_EQ(log.Lines().last(), QStringLiteral("Unable to find brick style\nTheBrickTypes->pBase==NULL"));
    // Twelve appends in the loop and one after it make 13, one call each, also when an old line
    // drops out in the same step.
    EXPECT_EQ(changes, 13);
    // With nine lines the valid indices are 0 to 8. The calls with -1 and 9 change nothing, and
    // only the one with 0 removes a line.
    log.RemoveAt(-1);
    log.RemoveAt(9);
    log.RemoveAt(0);
    EXPECT_EQ(log.Lines().size(), 8);
}

} // namespace
