// Zoom in the main window: the View menu's entries, the keys that reach them
// through the accelerator table and clash with nothing, and the status bar's
// zoom pane following the active drawing window.

#include "ShellFixture.h"

#include "app/CommandTable.h"
#include "app/FrameStatusBar.h"
#include "support/DocumentTestAccess.h"
#include "render/ViewZoom.h"
#include "view/LogList.h"

#include <QLabel>
#include <QMdiArea>
#include <set>

namespace {

using ZoomFrameTest = DrawingWindowTest;

TEST_F(ZoomFrameTest, TheKeysZoomTheActiveWindowAndLeaveTheViewsKeysAlone)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double factor;
    };
    const double out = ZoomStepOut(1.0);
    const Case cases[] = {
        {Qt::Key_Minus, Qt::ControlModifier, out},
        {Qt::Key_Minus, Qt::ControlModifier, ZoomStepOut(out)},
        {Qt::Key_0, Qt::ControlModifier, 1.0},
        {Qt::Key_Equal, Qt::ControlModifier, ZoomStepIn(1.0)},
        {Qt::Key_Plus, Qt::ControlModifier, ZoomStepIn(ZoomStepIn(1.0))},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, ZoomStepIn(ZoomStepIn(ZoomStepIn(1.0)))},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, ZoomStepIn(ZoomStepIn(1.0))},
        {Qt::Key_9, Qt::ControlModifier, 1.0}, // an empty drawing fits at Actual Size
    };
    const int style = Settings().CurrentStyle();
    const QStringList log = View().State().DebugLog.Lines();
    for (const Case& c : cases) {
        Press(c.key, c.modifiers);
        EXPECT_EQ(View().ZoomFactor(), c.factor) << QKeySequence(c.key | c.modifiers).toString().toStdString();
    }
    // The accelerators took the keys: no style was chosen, nothing selected, nothing echoed.
    EXPECT_EQ(Settings().CurrentStyle(), style);
    EXPECT_EQ(View().State().DebugLog.Lines(), log);
    // The plain keys are the view's as before.
    Type('0');
    EXPECT_EQ(View().ZoomFactor(), 1.0);
    EXPECT_EQ(View().State().DebugLog.Lines().last(), "Char 0");
}

TEST_F(ZoomFrameTest, NoTwoAcceleratorsShareAKeyAndNoneIsAPlainKey)
{
    std::set<int> seen;
    for (const Accelerator& accelerator : CommandTable::Accelerators())
        for (const QKeySequence& keys : accelerator.Keys)
            EXPECT_TRUE(seen.insert(keys[0].toCombined()).second) << keys.toString().toStdString();
    for (CommandId id : {CommandId::ZoomIn, CommandId::ZoomOut, CommandId::ActualSize, CommandId::FitDrawing}) {
        bool found = false;
        for (const Accelerator& accelerator : CommandTable::Accelerators()) {
            if (accelerator.Id != id)
                continue;
            found = true;
            for (const QKeySequence& keys : accelerator.Keys)
                EXPECT_TRUE(keys[0].keyboardModifiers() & Qt::ControlModifier) << "the view types plain keys";
        }
        EXPECT_TRUE(found) << int(id);
        // The menu entry names a key the table holds.
        QAction* entry = MenuAction(id);
        ASSERT_NE(entry, nullptr) << int(id);
        EXPECT_TRUE(entry->text().contains(QLatin1String("\tCtrl+"))) << entry->text().toStdString();
        EXPECT_TRUE(entry->isVisible());
    }
}

TEST_F(ZoomFrameTest, CtrlNineSaysInTheStatusBarWhenTheDrawingCannotShowWhole)
{
    const QString tooLarge = "The drawing is larger than the window can show whole, even at 1/16";
    std::vector<PlacedBrick>& bricks = TestLayers(View().State()).Slot(0)->Bricks;
    bricks = {{.X = 0, .Y = 0, .StyleId = 0, .Rotation = 3}, {.X = 300, .Y = 0, .StyleId = 0, .Rotation = 3}};
    Press(Qt::Key_9, Qt::ControlModifier);
    EXPECT_NE(Frame->Status()->currentMessage(), tooLarge);
    bricks.back().X = 60000;
    Press(Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(View().ZoomFactor(), MinZoom);
    EXPECT_EQ(Frame->Status()->currentMessage(), tooLarge);
}

TEST_F(ZoomFrameTest, TheStatusBarShowsTheZoomOfTheActiveWindow)
{
    FrameStatusBar& bar = *Frame->Status();
    QLabel* pane = bar.ZoomPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), "100%");
    EXPECT_TRUE(pane->isVisible());
    MenuAction(CommandId::ZoomOut)->trigger();
    Settle();
    EXPECT_EQ(pane->text(), ZoomPercentText(ZoomStepOut(1.0)));
    CPlintharView* first = &View();

    // A new window opens at Actual Size; going back shows the first one's zoom again.
    Frame->RouteCommand(CommandId::FileNew);
    Settle();
    ASSERT_NE(&View(), first);
    EXPECT_EQ(pane->text(), "100%");
    Frame->RouteCommand(CommandId::ZoomIn);
    Settle();
    EXPECT_EQ(pane->text(), "150%");
    first->SetZoomFactor(0.25);
    Settle();
    EXPECT_EQ(pane->text(), "150%") << "a window in the background does not speak for the active one";
    Frame->Area()->setActiveSubWindow(Frame->Children().first());
    Settle();
    EXPECT_EQ(pane->text(), "25%");

    // With no drawing window the pane is empty, and zoom keys do nothing.
    Frame->Area()->closeAllSubWindows();
    Settle();
    EXPECT_EQ(pane->text(), "");
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

} // namespace
