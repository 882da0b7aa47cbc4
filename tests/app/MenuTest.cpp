// The menus 128 and 130: popups, entries, separators, shortcut texts, prompts,
// disabled entries and the personalised menus.

#include "ShellFixture.h"
#include "app/CommandTable.h"
#include "app/FrameMenus.h"

#include <QMdiArea>
#include <QMenuBar>

namespace {

// Collects the texts in menu bar order with their ampersands kept, so comparing the list checks
// order, count and mnemonics at once.
QStringList Titles(CMainFrame& frame)
{
    QStringList titles;
    for (QAction* action : frame.menuBar()->actions())
        titles << action->text();
    return titles;
}

// Matches the whole text, ampersand included, and gives null when no title fits. Callers that
// dereference the result directly rely on the title being there, so renaming a popup means
// changing the strings passed here too.
QMenu* Popup(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    return nullptr;
}

// Searches one level only, which is why a nested popup such as Office 200&7 takes two calls, the
// second on the menu the first returned. The title is the action's full text, so the print submenu
// is asked for with its tab and shortcut.
QMenu* SubMenu(QMenu* menu, const QString& title)
{
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == title)
            return action->menu();
    return nullptr;
}

// Looks the command up in the frame's own list of menu entries instead of walking the popups, so a
// test can reach an action by its id without knowing which menu holds it. The first entry with the
// id wins; null means there is none.
QAction* Entry(CMainFrame& frame, CommandId id)
{
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (entry.Id == id)
            return entry.Action;
    return nullptr;
}

// Entries are written the way Describe renders them: "-" stands for a separator, and a leading ">"
// marks an entry that opens a submenu and is not part of its text.
struct PopupCase {
    const char* Title;
    QStringList Entries; // everything, hidden entries included
};

} // namespace

using MenuTest = ShellTest;

// The whole lists are compared, so an entry added, moved or renamed in a menu has to be changed
// here as well, trailing blanks included, as in "Active Layer +1 Lower layer ".
TEST_F(MenuTest, DrawingWindowShowsMenu130WithEveryEntryInOrder)
{
    CMainFrame& frame = Start();
    // The rest of the test reads the drawing menu, so it stops here if another menu is showing.
    ASSERT_EQ(frame.CurrentMenu(), MenuId::Drawing);
    EXPECT_EQ(Titles(frame), (QStringList{"&File", "&Edit", "&View", "&Tools", "&Window", "Plinthar", "BrickStyle",
                                         "Options", "&Help"}));
    const PopupCase cases[] = {
        {"&File",
         {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "&Export Picture...", "-",
          ">&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}},
        {"&Edit",
         {"&Undo\tCtrl+Z", "&Redo\tCtrl+Y", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "&Delete\tDel",
          "-", "Select &All\tCtrl+A", "Select Same &Style", "In&vert Selection", "-", "Duplicat&e\tCtrl+D",
          "Turn &Left\tCtrl+L", "Turn R&ight\tCtrl+R", "Mirror Along &X", "Mirror Along &Y", "Move Up a La&yer",
          "Move Dow&n a Layer"}},
        {"&View",
         {">&Toolbars and Docking Windows", "&Status Bar", ">&Application Look", "Active Layer Only",
          "All Layers", "Active Layer +1 Lower layer ", "Active Layer +2 Lower layer ", "-",
          "Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-", "Actual Si&ze\tCtrl+0", "&Fit Drawing\tCtrl+9", "-",
          "&Planometric", "&Front Elevation", "&Back Elevation", "&Left Elevation", "&Right Elevation", "P&lan"}},
        {"&Tools", {"&Place\tF3", "&Select\tF4", "&Wall\tF5", "&Measure\tShift+F5"}},
        {"&Window", {"&New Window", "&Windows..."}},
        {"Plinthar",
         {"&Choose Layer", "Count &Bricks", "Check &Overlaps", "-", "Lay &Wall...", "Lay &Pavement...", "&Next Course\tCtrl+Shift+N",
          ">Next Course &Shift"}},
        {"BrickStyle", {"&Open", "&Save", "Save &As", "S&elect Style", "Sync style to selected brick"}},
        {"Options", {"S&nap to Grid", "Show &Grid", "Set Grid &Size", "Set Mortar &Width", "Manage &Layers"}},
        {"&Help", {"&About Plinthar...", "Shortcut Keys"}},
    };
    for (const PopupCase& c : cases) {
        QMenu* menu = Popup(frame, c.Title);
        ASSERT_NE(menu, nullptr) << c.Title;
        // Passing true asks Describe for hidden entries too. Without it the File list would lack
        // Print Preview, Print Setup and whatever else the personalised menus fold away.
        EXPECT_EQ(Describe(*menu, true), c.Entries) << c.Title;
    }
    QMenu* file = Popup(frame, "&File");
    // The loop above sees a submenu only as one ">" line, so the contents of the nested popups are
    // checked separately.
    EXPECT_EQ(Describe(*SubMenu(file, "&Print...\tCtrl+P"), true), (QStringList{"Quick Print", "Print (Custom)"}));
    QMenu* look = SubMenu(Popup(frame, "&View"), "&Application Look");
    EXPECT_EQ(Describe(*look, true), (QStringList{"Windows &2000", "Office &XP", "&Windows XP", "Office 200&3",
                                                  "Visual Studio.NET 200&5", ">Office 200&7"}));
    EXPECT_EQ(Describe(*SubMenu(look, "Office 200&7"), true),
              (QStringList{"&Blue Style", "B&lack Style", "&Silver Style", "&Aqua Style"}));
}

TEST_F(MenuTest, NoDrawingWindowShowsMenu128)
{
    CMainFrame& frame = Start();
    // The command update follows the close so that the menu and the enabled states read below are
    // those of a frame without a drawing.
    frame.Area()->closeAllSubWindows();
    frame.UpdateCommandUi();
    ASSERT_EQ(frame.CurrentMenu(), MenuId::NoDrawing);
    EXPECT_EQ(Titles(frame), (QStringList{"&File", "&View", "&Help"}));
    EXPECT_EQ(Describe(*Popup(frame, "&File"), true),
              (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "-", "P&rint Setup...", "-",
                           "Recent File", "-", "E&xit"}));
    EXPECT_EQ(Describe(*Popup(frame, "&View"), true),
              (QStringList{">&Toolbars and Docking Windows", "&Status Bar", ">&Application Look"}));
    // Help differs between the two menus: Shortcut Keys is listed with a drawing open and absent
    // here.
    EXPECT_EQ(Describe(*Popup(frame, "&Help"), true), (QStringList{"&About Plinthar..."}));
    // Close belongs to a drawing window: with none it is disabled; Open is the frame's own.
    EXPECT_FALSE(Entry(frame, CommandId::FileClose)->isEnabled());
    EXPECT_TRUE(Entry(frame, CommandId::FileOpen)->isEnabled());
    EXPECT_TRUE(Entry(frame, CommandId::FileNew)->isEnabled());
}

TEST_F(MenuTest, CommandsWithNoHandlerAreDisabled)
{
    CMainFrame& frame = Start();
    // Hidden entries of a personalised menu read as disabled; show them all first.
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (auto* menu = qobject_cast<QMenu*>(entry.Action->parent()))
            frame.Menus().Expand(menu);
    // The update has to come after the expansion, since the enabled states are read from the
    // actions and those of hidden entries would still say disabled.
    frame.UpdateCommandUi();
    // These are the states of a freshly started frame, before the test has edited, copied or
    // opened anything.
    const CommandId disabled[] = {CommandId::EditUndo, CommandId::EditCopy, CommandId::EditPaste,
                                  CommandId::RecentFile1};
    for (CommandId id : disabled) {
        // The null check comes first because the next line dereferences the entry; the id in the
        // message tells which command of the loop failed.
        ASSERT_NE(Entry(frame, id), nullptr) << static_cast<int>(id);
        EXPECT_FALSE(Entry(frame, id)->isEnabled()) << static_cast<int>(id);
    }
    // Cut is expected here while Copy is among the disabled ones, so the two commands cannot share
    // one enabled state.
    const CommandId enabled[] = {CommandId::FileNew,  CommandId::FileSave,   CommandId::EditCut,
                                 CommandId::NewWindow, CommandId::AppAbout,  CommandId::WindowManager,
                                 CommandId::AppExit,  CommandId::ShowGrid,   CommandId::StyleOpen,
                                 CommandId::CountBricks, CommandId::ManageLayers, CommandId::SetGridSize,
                                 CommandId::SetMortarWidth, CommandId::ShortcutKeys, CommandId::PrintCustom,
                                 CommandId::QuickPrint, CommandId::PrintPreview, CommandId::PrintSetup,
                                 CommandId::CheckOverlaps};
    for (CommandId id : enabled)
        EXPECT_TRUE(Entry(frame, id)->isEnabled()) << static_cast<int>(id);
}

TEST_F(MenuTest, PromptsGiveStatusTipAndToolTip)
{
    CMainFrame& frame = Start();
    QAction* save = Entry(frame, CommandId::FileSave);
    EXPECT_EQ(save->statusTip(), "Save the active document");
    EXPECT_EQ(save->toolTip(), "Save");
    EXPECT_EQ(Entry(frame, CommandId::ShowGrid)->statusTip(), "Displays the brick placement grid on the layer.");
    // From here some prompts are read from the command table by id, which needs no menu entry to
    // look up.
    EXPECT_EQ(CommandTable::StatusTip(CommandId::RedrawView), "Redraw the view");
    EXPECT_EQ(CommandTable::ToolTip(CommandId::FilePrintDirect), "Quick Print");
    // A command can lack a tool tip; the table then answers with an empty text, although Choose
    // Layer does have a menu entry.
    EXPECT_EQ(CommandTable::ToolTip(CommandId::ChooseLayer), "");
    QAction* check = Entry(frame, CommandId::CheckOverlaps);
    EXPECT_EQ(check->statusTip(), "List the pairs of bricks that pass into each other");
    EXPECT_EQ(check->toolTip(), "Check Overlaps");
}

TEST_F(MenuTest, PersonalisedMenusHideNonBasicCommandsUntilExpanded)
{
    CMainFrame& frame = Start();
    QMenu* file = Popup(frame, "&File");
    QMenu* print = SubMenu(file, "&Print...\tCtrl+P");
    QMenu* style = Popup(frame, "BrickStyle");
    // Of the 14 lines of the full File menu 12 remain: Print Preview and Print Setup are gone. The
    // separators on both sides stay, because the Print submenu still stands between them.
    EXPECT_EQ(Describe(*file, false), (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S",
                                                   "Save &As...", "&Export Picture...", "-", ">&Print...\tCtrl+P", "-", "Recent File",
                                                   "-", "E&xit"}));
    // The submenu's last action is the expand entry, yet it is not in this list: Describe leaves
    // it out, so the test fetches it from the actions below.
    EXPECT_EQ(Describe(*print, false), (QStringList{"Quick Print"}));
    EXPECT_FALSE(Describe(*style, false).contains("Sync style to selected brick"));
    EXPECT_EQ(Describe(*Popup(frame, "&Edit"), false).contains("&Copy\tCtrl+C"), false);
    EXPECT_EQ(Describe(*Popup(frame, "&Window"), false), (QStringList{"&Windows..."}));

    // The expand entry at the bottom reveals the rest of that menu only.
    QAction* expand = print->actions().last();
    // Makes sure the last action really is the expand entry before it is triggered; otherwise the
    // trigger could run a print command.
    ASSERT_EQ(expand->text(), FrameMenus::ExpandText());
    expand->trigger();
    EXPECT_EQ(Describe(*print, false), (QStringList{"Quick Print", "Print (Custom)"}));
    // Once used, the expand entry disappears, as there is nothing left to reveal in this menu.
    EXPECT_FALSE(expand->isVisible());
    // BrickStyle is still folded after the print submenu was opened up, which shows that the
    // expanded state is held for each menu. The direct call to Expand then does for it what the
    // trigger did for the other.
    EXPECT_FALSE(Describe(*style, false).contains("Sync style to selected brick"));
    frame.Menus().Expand(style);
    EXPECT_TRUE(Describe(*style, false).contains("Sync style to selected brick"));
}
