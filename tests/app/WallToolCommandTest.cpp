// The Wall tool's command through the real window: third of the tools' radio
// group in the Tools menu, on F5, on the Tools toolbar with its icon, and its
// line in the shortcut-key list after the other tools'.

#include "ShellFixture.h"
#include "app/CommandTable.h"
#include "view/ViewDialogCommands.h"
#include "view/WallTool.h"

#include <QToolBar>
#include <QUndoStack>

namespace {

using WallToolCommandTest = DrawingWindowTest;

TEST_F(WallToolCommandTest, F5TheMenuAndTheButtonTakeUpTheWallTool)
{
    const CommandInfo* entry = CommandTable::Find(CommandId::ToolWall);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->MenuText, "&Wall\tF5");
    EXPECT_EQ(entry->Keys, QList<QKeySequence>{QKeySequence(Qt::Key_F5)});
    EXPECT_EQ(ToolBox::OfCommand(CommandId::ToolWall), ToolKind::Wall);

    QToolBar* tools = Frame->ToolsToolbar();
    ASSERT_NE(tools, nullptr);
    QAction* wallButton = tools->actions().value(2);
    ASSERT_NE(wallButton, nullptr);
    EXPECT_EQ(wallButton->property("toolCommand").toInt(), int(CommandId::ToolWall));
    EXPECT_FALSE(wallButton->icon().isNull());

    auto expect = [&](ToolKind kind) {
        Frame->UpdateCommandUi();
        EXPECT_EQ(View().CurrentToolKind(), kind);
        EXPECT_EQ(MenuAction(CommandId::ToolPlace)->isChecked(), kind == ToolKind::Place);
        EXPECT_EQ(MenuAction(CommandId::ToolSelect)->isChecked(), kind == ToolKind::Select);
        EXPECT_EQ(MenuAction(CommandId::ToolWall)->isChecked(), kind == ToolKind::Wall);
        EXPECT_EQ(wallButton->isChecked(), kind == ToolKind::Wall);
    };
    expect(ToolKind::Place);
    Press(Qt::Key_F5);
    expect(ToolKind::Wall);
    EXPECT_NE(dynamic_cast<WallTool*>(&View().CurrentTool()), nullptr);
    Press(Qt::Key_F4);
    expect(ToolKind::Select);
    MenuAction(CommandId::ToolWall)->trigger();
    Settle();
    expect(ToolKind::Wall);
    Press(Qt::Key_F3);
    expect(ToolKind::Place);
    wallButton->trigger();
    Settle();
    expect(ToolKind::Wall);

    // Its line follows the Select tool's in the shortcut-key list.
    const QStringList lines = ShortcutKeyLines();
    const qsizetype select = lines.indexOf(CommandTable::Find(CommandId::ToolSelect)->KeyListLine);
    ASSERT_GE(select, 0);
    EXPECT_EQ(lines.value(select + 1), entry->KeyListLine);
    EXPECT_TRUE(entry->KeyListLine.startsWith("F5 Wall tool"));
}

// Through the window's keys, which pass the main window's accelerators first.
TEST_F(WallToolCommandTest, TheKeysReachTheToolThroughTheWindow)
{
    Press(Qt::Key_F5);
    auto& tool = dynamic_cast<WallTool&>(View().CurrentTool());
    std::vector<WallLine> ended;
    tool.Finished = [&](const WallLine& line) { ended.push_back(line); };
    Settings().SetGridWidth(80); // snapped points 40 mm apart
    for (const PlanPoint& at : {PlanPoint{20, 20}, PlanPoint{1220, 20}, PlanPoint{1220, 820}})
        Click(tool.WindowPointOf(at).toPoint());
    EXPECT_EQ(tool.CornersSoFar().size(), 3u);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(tool.CornersSoFar().size(), 2u);
    Press(Qt::Key_Return);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].Corners, (std::vector<PlanPoint>{{0, 0}, {1200, 0}}));
    EXPECT_FALSE(ended[0].Closed);

    Click(tool.WindowPointOf({20, 20}).toPoint());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(tool.CornersSoFar().empty());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(View().State().Document.UndoStack().count(), 0);
}

TEST_F(WallToolCommandTest, WithNoLineUnderWayTheWindowsKeysAreTheWindows)
{
    Press(Qt::Key_F5);
    // Esc, Enter and Backspace with no corners are not the tool's to take.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Backspace}) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        EXPECT_FALSE(View().CurrentTool().Key(event)) << key;
    }
}

} // namespace
