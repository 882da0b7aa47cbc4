// Undo takes every edit back exactly, and Redo does it again: random edits of
// every kind on a drawing of several layers, compared by the bytes a save writes.

#include "edit/KeyCommands.h"
#include "support/NewWindowSettings.h"
#include "edit/MousePlacement.h"
#include "edit/SelectedBrick.h"
#include "edit/Selection.h"
#include "files/DrawingFile.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "model/edits/ChangeLayer.h"
#include "model/edits/DeleteLayers.h"
#include "model/edits/EditBricks.h"
#include "model/edits/InsertLayer.h"
#include "model/edits/ReplaceDrawing.h"
#include "platform/StreamPrompts.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// Turns a drawing into the bytes a save would write, which is how the round-trip test compares
// states: whatever a save leaves out is not compared. A seeded editor applies random commands to a
// starting drawing, then the undo stack is run down to empty and up again, with bytes taken
// before, after and at both ends. Two smaller tests watch the change signal and check that
// commands with nothing to act on push nothing. The starting drawing has to be in place before the
// first bytes are taken, and nothing may be pushed between undoing and redoing, since a push
// discards the redo half.
QByteArray SavedBytes(const Layer& layers)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteDrawing(buffer, layers));
    return bytes;
}

// A drawing of four courses with a few bricks each, one of them selected.
Layer StartingDrawing()
{
    Layer layers;
    // The reset supplies slot 0, so the loop inserts only slots 1 to 3.
    layers.ResetToLayer0();
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0)
            layers.InsertLayer(slot, DrawingLayer(QStringLiteral("Course %1").arg(slot), 62));
        // Style and rotation vary with the index so that bricks differ: brick 4 gets X 240, style
        // 1 and rotation 20. Brick 2 is flagged on each layer, so commands have a selection
        // whichever of the four is active.
        for (int i = 0; i < 5; ++i)
            layers.Slot(slot)->Bricks.push_back({.X = 60 * i, .Y = 20 * slot, .StyleId = i % 3,
                                                 .Rotation = (i * 5) % 24, .Selected = i == 2});
    }
    return layers;
}

// Drives a drawing with random input: every kind of edit, and the commands
// between them that are not edits (selection walks, layer steps, sample turns).
class RandomEditor {
public:
    // The same seed repeats the same run with a given standard library. Another library may map
    // the generator's numbers to ranges differently, so the expectations do not depend on an exact
    // sequence.
    explicit RandomEditor(std::uint32_t seed) : Random(seed)
    {
        // Loading the drawing must leave nothing on the undo stack; otherwise undoing everything
        // would go back past the state the test saved as its start.
        View.Document.ResetDrawing(StartingDrawing());
    }

    // The distribution includes both bounds, so the result is 0 to n - 1. n must be at least 1,
    // which is why callers check for empty lists and zero layers first.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }

    void Step()
    {
        // Twelve of the sixteen cases try an edit, about 1125 of 1500 steps. Some of those find
        // nothing to change, so fewer reach the stack.
        switch (Pick(16)) {
        case 0: case 1: case 2: Click(); break;
        case 3: Char("ijkm"[Pick(4)]); break;
        case 4: Key(std::array{ViewKey::Left, ViewKey::Right, ViewKey::Up, ViewKey::Down}[size_t(Pick(4))]); break;
        case 5: Key(ViewKey::Delete); break;
        case 6: Char("aswz"[Pick(4)]); break;
        case 7: RemoveLastBrick(View, Settings); break;
        case 8: Restyle(); break;
        case 9: LayerEdit(); break;
        case 10: BrickField(); break;
        case 11: Replace(); break;
        // Not edits of the drawing: they stay off the stack.
        case 12: Char("+-lo0123456789cdfr"[Pick(18)]); break;
        case 13: Key(std::array{ViewKey::Home, ViewKey::End, ViewKey::PageUp, ViewKey::PageDown}[size_t(Pick(4))]); break;
        // The range runs one past the last layer, so at times no layer is active and the following
        // commands have to cope. The + 1 also keeps Pick valid when every layer has been deleted.
        case 14: Settings.SetActiveLayer(Pick(View.Layers().LayerCount() + 1)); break;
        case 15: Settings.SetMortarWidth(Pick(40)); break;
        }
    }

    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;

private:
    void Click()
    {
        // Press and release share one point, so this is a click without a drag.
        const QPoint at(250 + Pick(1200), 200 + Pick(700));
        OnLeftButtonDown(View, at);
        OnLeftButtonUp(View, Settings, Prompts, at);
    }
    void Char(char c) { OnChar(View, Settings, Prompts, {}, QChar::fromLatin1(c)); }
    void Key(ViewKey key) { OnKeyDown(View, Settings, key); }
    void Restyle()
    {
        // Drawn before the call, so the random sequence moves on by the same amount whether or not
        // a brick is selected and the chooser runs.
        const int style = Pick(51);
        RestyleSelectedBrick(View, Settings, Prompts, [&](const PlacedBrick&) { Settings.SetCurrentStyle(style); });
    }
    void LayerEdit()
    {
        CPlintharDoc& doc = View.Document;
        // Can be 0, because the delete case may remove the last layer. The cases that need an
        // existing layer check for that.
        const int count = View.Layers().LayerCount();
        switch (Pick(4)) {
        case 0:
            // A full drawing has no free slot, so the insert is skipped. Otherwise the position
            // may equal count, which appends.
            if (count < Layer::SlotCount)
                doc.Push(std::make_unique<InsertLayer>(doc, QStringLiteral("Insert Layer"), Pick(count + 1),
                                                       DrawingLayer(QStringLiteral("I-Layer (%1)").arg(count), 62)));
            break;
        case 1:
            if (count > 0) {
                std::vector<int> positions{Pick(count)};
                // The second position can repeat the first: with 4 layers, 2 may be followed by 0,
                // 1 or 2. The delete therefore also gets lists with duplicates and in no fixed
                // order.
                if (count > 2 && Pick(2))
                    positions.push_back(Pick(count - 1));
                doc.Push(std::make_unique<DeleteLayers>(doc, positions));
            }
            break;
        case 2:
            if (count > 0) {
                // The change carries both name and level, so a rename passes the present level
                // along, and the level case below passes the present name.
                const int slot = Pick(count);
                doc.Push(std::make_unique<ChangeLayer>(doc, QStringLiteral("Rename Layer"), slot,
                                                       QStringLiteral("Renamed %1").arg(Pick(1000)),
                                                       View.Layers().Slot(slot)->Level));
            }
            break;
        case 3:
            if (count > 0) {
                const int slot = Pick(count);
                doc.Push(std::make_unique<ChangeLayer>(doc, QStringLiteral("Set Layer Level"), slot,
                                                       View.Layers().Slot(slot)->Name(), Pick(200) - 50));
            }
            break;
        }
    }
    void BrickField()
    {
        const int count = View.Layers().LayerCount();
        if (count == 0)
            return;
        const int slot = Pick(count);
        const auto& bricks = View.Layers().Slot(slot)->Bricks;
        if (bricks.empty())
            return;
        const std::size_t index = std::size_t(Pick(int(bricks.size())));
        // Works on a copy; the drawing itself changes only through the pushed edit, which holds
        // the brick before and after.
        PlacedBrick brick = bricks[index];
        brick.X = Pick(2000) - 1000;
        brick.Rotation = Pick(24);
        View.Document.Push(std::make_unique<EditBricks>(
            View.Document, QStringLiteral("Set Brick XPosition"), slot,
            std::vector<BrickChange>{{.What = BrickChange::Kind::Set, .Index = index, .Before = bricks[index],
                                      .After = brick}}));
    }
    void Replace()
    {
        // Rare: a whole drawing in place of the old one.
        if (Pick(8) != 0)
            return;
        View.Document.Push(
            std::make_unique<ReplaceDrawing>(View.Document, QStringLiteral("Replace Drawing"), StartingDrawing()));
    }

    // The single source of every random choice, so the seed alone fixes the run.
    std::mt19937 Random;
};

TEST(UndoRoundTrip, UndoingEveryEditGivesBackTheSavedBytesAndRedoingGivesTheEditedOnes)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RandomEditor editor(seed);
        const QByteArray before = SavedBytes(editor.View.Layers());
        for (int i = 0; i < 1500; ++i)
            editor.Step();
        QUndoStack& stack = editor.View.Document.UndoStack();
        // Guards against a run that passes because hardly anything was pushed.
        ASSERT_GE(stack.count(), 700) << "most steps were edits";
        std::set<QString> kinds;
        for (int i = 0; i < stack.count(); ++i)
            kinds.insert(stack.text(i));
        // An exact match works both ways: a kind the random run no longer reaches fails, and so
        // does a command that starts pushing an edit not listed here.
        EXPECT_EQ(kinds, (std::set<QString>{"Place Brick", "Insert Brick", "Move Brick", "Delete Brick",
                                            "Turn Brick", "Cut Brick", "Restyle Brick", "Insert Layer",
                                            "Delete Layer(s)", "Rename Layer", "Set Layer Level",
                                            "Set Brick XPosition", "Replace Drawing"}));
        const QByteArray after = SavedBytes(editor.View.Layers());
        // If the edits had cancelled out, the comparisons below would prove nothing.
        ASSERT_NE(after, before);

        while (stack.canUndo())
            stack.undo();
        EXPECT_EQ(SavedBytes(editor.View.Layers()), before);
        while (stack.canRedo())
            stack.redo();
        // Redo has to rebuild the state from what the edits stored, without any of the random
        // input that first made them.
        EXPECT_EQ(SavedBytes(editor.View.Layers()), after);
    }
}

TEST(UndoRoundTrip, EachEditTellsWhatItChanged)
{
    SharedSettings settings;
    settings.ResetForNewView();
    DrawingState view;
    RecordingPrompts prompts;
    std::vector<DrawingChange> seen;
    QObject::connect(&view.Document, &CPlintharDoc::DrawingChanged,
                     [&](const DrawingChange& change) { seen.push_back(change); });

    OnLeftButtonDown(view, {900, 600});
    OnLeftButtonUp(view, settings, prompts, {900, 600});
    // The whole click, press and release, reports a single change.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].What, DrawingChange::Scope::Bricks);
    EXPECT_EQ(seen[0].Slot, 0);
    ASSERT_EQ(seen[0].Changes.size(), 1u);
    EXPECT_EQ(seen[0].Changes[0].What, BrickChange::Kind::Insert);
    EXPECT_FALSE(seen[0].Undone);

    view.Document.UndoStack().undo();
    ASSERT_EQ(seen.size(), 2u);
    // Undo sends its own signal, marked as undone, so a listener can tell the direction.
    EXPECT_TRUE(seen[1].Undone);
    EXPECT_TRUE(view.Layers().Slot(0)->Bricks.empty());

    // Selecting is not an edit: it changes flags and says so, but leaves the stack alone.
    view.Document.UndoStack().redo();
    // By now the redo has brought the brick back, so Home has something to select.
    OnKeyDown(view, settings, ViewKey::Home);
    EXPECT_EQ(view.Document.UndoStack().count(), 1);
    EXPECT_EQ(seen.back().What, DrawingChange::Scope::Bricks);

    // Open and Close forget the history.
    view.EmptyDrawing(settings);
    EXPECT_EQ(view.Document.UndoStack().count(), 0);
    EXPECT_EQ(seen.back().What, DrawingChange::Scope::Everything);
}

TEST(UndoRoundTrip, EditsThatChangeNothingLeaveNothingToUndo)
{
    // The drawing starts without bricks and nothing is clicked, since a click would place one and
    // make the later commands real edits.
    SharedSettings settings;
    settings.ResetForNewView();
    DrawingState view;
    RecordingPrompts prompts;
    // No selected brick: turns, inserts and moves do nothing.
    for (char c : std::string("aswzijkm"))
        OnChar(view, settings, prompts, {}, QChar::fromLatin1(c));
    OnKeyDown(view, settings, ViewKey::Left);
    OnKeyDown(view, settings, ViewKey::Delete);
    RemoveLastBrick(view, settings);
    EXPECT_EQ(view.Document.UndoStack().count(), 0);
}

} // namespace
