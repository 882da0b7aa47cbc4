// Plinthar > Check Overlaps through the real frame: a debug log line for each
// pair of bricks that pass into each other, their number in a box, and the
// drawing, its selection, its history and its picture left as they were.

#include "ShellFixture.h"
#include "support/DocumentTestAccess.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QUndoStack>

namespace {

class CheckOverlapsCommandTest : public DrawingWindowTest {
protected:
    QAction* PlintharEntry(const QString& text)
    {
        for (QAction* popup : Frame->menuBar()->actions())
            if (popup->menu() && popup->text() == "Plinthar")
                for (QAction* action : popup->menu()->actions())
                    if (action->text() == text)
                        return action;
        return nullptr;
    }
    // Runs the command from its menu entry and lets it finish.
    void Check()
    {
        QAction* entry = PlintharEntry("Check &Overlaps");
        ASSERT_NE(entry, nullptr);
        Frame->UpdateCommandUi();
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        Settle();
    }
    Layer& Layers() { return TestLayers(View().State()); }
    QStringList Log() { return View().State().DebugLog.Lines(); }
};

// The default brick as a stretcher along X, 53.75 long: two at 58 apart clear
// each other, at 50 apart they pass 3.75 into each other.
PlacedBrick Stretcher(std::int32_t x, std::int32_t y = 0, std::int32_t selected = 0)
{
    return {.X = x, .Y = y, .StyleId = 0, .Rotation = 7, .Selected = selected};
}

TEST_F(CheckOverlapsCommandTest, EachPairGoesToTheLogAndTheBoxSaysHowMany)
{
    Layers().Slot(0)->Bricks = {Stretcher(0), Stretcher(50, 0, 1), Stretcher(200), Stretcher(258)};
    ASSERT_TRUE(Layers().InsertLayer(1, DrawingLayer("Layer 1", 21)));
    // On end, the length upright: from layer 1 down into layer 0's first two
    // bricks, between them.
    Layers().Slot(1)->Bricks = {{.X = 22, .Y = 0, .StyleId = 0, .Rotation = 4}};
    Settings().SetActiveLayer(1);
    View().State().AppendToLog("before");
    const Layer before = Layers();
    const int paints = View().ScenePaintCount();

    Check();

    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "3 pairs of bricks overlap: see the debug log.");
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::Ok);
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Warning);
    EXPECT_EQ(Log(), (QStringList{"before", "Layer 0 brick 0 at 0,0 overlaps layer 0 brick 1 at 50,0",
                                  "Layer 0 brick 0 at 0,0 overlaps layer 1 brick 0 at 22,0",
                                  "Layer 0 brick 1 at 50,0 overlaps layer 1 brick 0 at 22,0"}));
    // Nothing changed, nothing selected, nothing to undo, nothing repainted.
    for (int slot = 0; slot < Layer::SlotCount; ++slot) {
        ASSERT_EQ(bool(Layers().Slot(slot)), bool(before.Slot(slot))) << slot;
        if (before.Slot(slot)) {
            EXPECT_EQ(Layers().Slot(slot)->Bricks, before.Slot(slot)->Bricks) << slot;
            EXPECT_EQ(Layers().Slot(slot)->Level, before.Slot(slot)->Level) << slot;
        }
    }
    EXPECT_EQ(Settings().ActiveLayer(), 1);
    EXPECT_EQ(View().State().Document.UndoStack().count(), 0);
    EXPECT_FALSE(View().State().Document.IsModified());
    EXPECT_FALSE(Frame->windowTitle().contains('*'));
    EXPECT_EQ(View().ScenePaintCount(), paints);
}

TEST_F(CheckOverlapsCommandTest, TheLogKeepsTheLastPairsOfMany)
{
    // Twelve bricks each 50 from the next: eleven pairs, of which the log
    // keeps the last nine.
    for (int i = 0; i < 12; ++i)
        Layers().Slot(0)->Bricks.push_back(Stretcher(50 * i));
    Check();
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "11 pairs of bricks overlap: see the debug log.");
    QStringList expected;
    for (int i = 2; i < 11; ++i)
        expected << QStringLiteral("Layer 0 brick %1 at %2,0 overlaps layer 0 brick %3 at %4,0")
                        .arg(i)
                        .arg(50 * i)
                        .arg(i + 1)
                        .arg(50 * (i + 1));
    EXPECT_EQ(Log(), expected);
}

TEST_F(CheckOverlapsCommandTest, ABondedWallHasNone)
{
    Layers().Slot(0)->Bricks = {Stretcher(0), Stretcher(58), Stretcher(116)};
    ASSERT_TRUE(Layers().InsertLayer(1, DrawingLayer("Layer 1", 21)));
    Layers().Slot(1)->Bricks = {Stretcher(29), Stretcher(87)};
    const QStringList log = Log();
    Check();
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "No bricks overlap.");
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Information);
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(View().State().Document.UndoStack().count(), 0);
}

TEST_F(CheckOverlapsCommandTest, NeedsADrawingWindow)
{
    Frame->Area()->closeAllSubWindows();
    Frame->UpdateCommandUi();
    QAction* entry = MenuAction(CommandId::CheckOverlaps);
    EXPECT_TRUE(!entry || !entry->isEnabled());
}

} // namespace
