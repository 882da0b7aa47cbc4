// The Measure tool's command through the real window: fourth of the tools'
// radio group in the Tools menu, on Shift+F5 (a key no other command and no
// key of the window takes), on the Tools toolbar with its icon, its line in
// the shortcut-key list after the Wall tool's; and the status bar's pane of
// the pointer's place in mm and the measurement, shown only while the tool
// is in use.

#include "ShellFixture.h"
#include "app/CommandTable.h"
#include "app/FrameStatusBar.h"
#include "app/ToolStatusPane.h"
#include "view/MeasureTool.h"
#include "view/ViewDialogCommands.h"

#include <QToolBar>

namespace {

using MeasureToolCommandTest = DrawingWindowTest;

TEST_F(MeasureToolCommandTest, ShiftF5TheMenuAndTheButtonTakeUpTheMeasureTool)
{
    const CommandInfo* entry = CommandTable::Find(CommandId::ToolMeasure);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(int(CommandId::ToolMeasure), 32863);
    EXPECT_EQ(entry->MenuText, "&Measure\tShift+F5");
    const QKeySequence key(Qt::SHIFT | Qt::Key_F5);
    EXPECT_EQ(entry->Keys, QList<QKeySequence>{key});
    EXPECT_EQ(ToolBox::OfCommand(CommandId::ToolMeasure), ToolKind::Measure);
    // No other entry takes the key, and the next-pane keys keep F6.
    for (const Accelerator& accelerator : CommandTable::Accelerators()) {
        if (accelerator.Id != CommandId::ToolMeasure) {
            EXPECT_FALSE(accelerator.Keys.contains(key)) << int(accelerator.Id);
        }
    }
    EXPECT_EQ(CommandTable::Find(CommandId::NextPane)->Keys, QList<QKeySequence>{QKeySequence(Qt::Key_F6)});

    QToolBar* tools = Frame->ToolsToolbar();
    ASSERT_NE(tools, nullptr);
    QAction* button = tools->actions().value(3);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->property("toolCommand").toInt(), int(CommandId::ToolMeasure));
    EXPECT_FALSE(button->icon().isNull());

    auto expect = [&](ToolKind kind) {
        Frame->UpdateCommandUi();
        EXPECT_EQ(View().CurrentToolKind(), kind);
        EXPECT_EQ(MenuAction(CommandId::ToolWall)->isChecked(), kind == ToolKind::Wall);
        EXPECT_EQ(MenuAction(CommandId::ToolMeasure)->isChecked(), kind == ToolKind::Measure);
        EXPECT_EQ(button->isChecked(), kind == ToolKind::Measure);
    };
    expect(ToolKind::Place);
    Press(Qt::Key_F5, Qt::ShiftModifier);
    expect(ToolKind::Measure);
    EXPECT_NE(dynamic_cast<MeasureTool*>(&View().CurrentTool()), nullptr);
    Press(Qt::Key_F5);
    expect(ToolKind::Wall);
    MenuAction(CommandId::ToolMeasure)->trigger();
    Settle();
    expect(ToolKind::Measure);
    Press(Qt::Key_F3);
    expect(ToolKind::Place);
    button->trigger();
    Settle();
    expect(ToolKind::Measure);

    // Its line follows the Wall tool's in the shortcut-key list.
    const QStringList lines = ShortcutKeyLines();
    const qsizetype wall = lines.indexOf(CommandTable::Find(CommandId::ToolWall)->KeyListLine);
    ASSERT_GE(wall, 0);
    EXPECT_EQ(lines.value(wall + 1), entry->KeyListLine);
    EXPECT_TRUE(entry->KeyListLine.startsWith("Shift+F5 Measure tool"));
}

TEST_F(MeasureToolCommandTest, TheStatusBarShowsThePointersPlaceInMmOnlyWhileTheToolIsInUse)
{
    ToolStatusPane* pane = Frame->Status()->ToolPane();
    ASSERT_NE(pane, nullptr);
    ASSERT_GE(View().width(), 720);
    ASSERT_GE(View().height(), 460);
    Settings().SetSnapToGrid(false);
    auto moveTo = [&](QPoint pixel) {
        QMouseEvent event(QEvent::MouseMove, QPointF(pixel), View().mapToGlobal(QPointF(pixel)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&View(), &event);
        Settle();
    };

    // With the other tools the pane is not there, and the pointer is not followed.
    moveTo({700, 400});
    EXPECT_TRUE(pane->isHidden());
    EXPECT_FALSE(View().hasMouseTracking());

    Press(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_TRUE(View().hasMouseTracking());
    // Layer 0's (0, 0) is drawn at (600, 300); the plane's X runs down to the
    // right, its Y down to the left, a drawing unit (4 mm) a pixel along them.
    struct Case {
        double Zoom;
        QPoint Pixel;
        QString Text;
    };
    const Case cases[] = {
        {1, {700, 400}, "X 566 mm, Y 0 mm"},   // 200 / sqrt 2 units along X
        {1, {700, 300}, "X 283 mm, Y -283 mm"},
        {1, {600, 441}, "X 399 mm, Y 399 mm"},
        {1, {600, 300}, "X 0 mm, Y 0 mm"},
        {2, {700, 400}, "X 283 mm, Y 0 mm"},   // zoomed about (600, 300)
        {0.5, {650, 350}, "X 566 mm, Y 0 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        View().SetZoomFactor(c.Zoom);
        Settle();
        moveTo(c.Pixel);
        EXPECT_FALSE(pane->isHidden());
        EXPECT_EQ(pane->text(), c.Text);
    }
    View().SetZoomFactor(1);
    Settle();

    // A measurement under way, and done, shows beside the place.
    Click({700, 400});
    moveTo({700, 300});
    EXPECT_EQ(pane->text(), "X 283 mm, Y -283 mm    400 mm  (X -283, Y -283, up 0)");
    Click({700, 300});
    moveTo({600, 300});
    EXPECT_EQ(pane->text(), "X 0 mm, Y 0 mm    400 mm  (X -283, Y -283, up 0)");
    Press(Qt::Key_Escape);
    EXPECT_EQ(pane->text(), "X 0 mm, Y 0 mm") << "Esc through the window clears the measurement";

    Press(Qt::Key_F3);
    EXPECT_TRUE(pane->isHidden());
    EXPECT_FALSE(View().hasMouseTracking());
}

} // namespace
