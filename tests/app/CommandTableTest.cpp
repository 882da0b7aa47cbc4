// The command table against the command ids, the menus, the key list and the
// accelerators: each command once, with its text and its shortcut, and the
// commands nothing handles yet disabled and inert.

#include "ShellFixture.h"
#include "app/CommandTable.h"
#include "dialogs/CDlgKeyList.h"
#include "view/ViewDialogCommands.h"

#include <QFile>
#include <QRegularExpression>
#include <QToolBar>
#include <QUndoStack>
#include <map>
#include <set>

namespace {

// Ids of the enum that are not commands.
const std::set<QString> NotCommands = {"AboutBox"}; // a dialog's id

// Commands that neither a menu entry nor the key list shows, and where they are instead.
const std::map<CommandId, const char*> ShownElsewhere = {
    {CommandId::ToolbarsAndDocking, "names the popup the toolbar list fills"},
    {CommandId::Customize, "the toolbar list's and the toolbar's own entry"},
    {CommandId::FilePrint, "the toolbar's printer; the Print popup names its Ctrl+P"},
    {CommandId::FilePrintDirect, "posted only"},
    {CommandId::RedrawView, "posted by the view and its dialogs"},
    {CommandId::PaintNowCommand, "posted by the grid-width dialog"},
    {CommandId::NextPane, "a key with nothing to run yet"},
    {CommandId::PrevPane, "a key with nothing to run yet"},
};

// Every enumerator of CommandId, read from its header so that a new id
// without an entry is caught.
std::map<QString, int> DeclaredIds()
{
    QFile header(QStringLiteral(PLINTHAR_COMMAND_ID_HEADER));
    EXPECT_TRUE(header.open(QIODevice::ReadOnly | QIODevice::Text));
    std::map<QString, int> ids;
    const QRegularExpression line(QStringLiteral(R"(^\s*(\w+)\s*=\s*(\d+),)"));
    for (const QString& text : QString::fromUtf8(header.readAll()).split(u'\n'))
        if (const QRegularExpressionMatch match = line.match(text); match.hasMatch())
            ids[match.captured(1)] = match.captured(2).toInt();
    return ids;
}

QString KeyText(const QKeySequence& keys) { return keys.toString(QKeySequence::PortableText); }

// The shortcut a menu text names after its tab; empty when none.
QString NamedShortcut(const QString& menuText)
{
    return menuText.contains(u'\t') ? menuText.section(u'\t', 1) : QString();
}

// The command entries of a menu bar's popups, by id, popups within popups included.
void CollectEntries(const QMenu& menu, std::multimap<CommandId, QAction*>& found)
{
    for (QAction* action : menu.actions()) {
        if (action->menu())
            CollectEntries(*action->menu(), found);
        else if (const QVariant command = action->property("command"); command.isValid())
            found.emplace(static_cast<CommandId>(command.toInt()), action);
    }
}

std::multimap<CommandId, QAction*> MenuEntries(CMainFrame& frame, MenuId menu)
{
    std::multimap<CommandId, QAction*> found;
    for (QMenu* popup : frame.Menus().Popups(menu))
        CollectEntries(*popup, found);
    return found;
}

// The ids of the entries among `entries` that have nothing to run.
template <class Target>
void Unhandled(std::span<const TableEntry<Target>> entries, std::set<int>& ids)
{
    for (const TableEntry<Target>& entry : entries)
        if (!entry.Run)
            ids.insert(int(entry.Id));
}

} // namespace

TEST(CommandTable, HoldsEveryCommandIdOnceAndNothingElse)
{
    const std::map<QString, int> declared = DeclaredIds();
    ASSERT_GT(declared.size(), 80u);
    std::map<int, int> entries;
    for (const CommandInfo* info : CommandTable::Entries())
        ++entries[static_cast<int>(info->Id)];
    for (const auto& [name, id] : declared) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(entries[id], NotCommands.count(name) ? 0 : 1);
    }
    std::set<int> declaredValues;
    for (const auto& [name, id] : declared)
        declaredValues.insert(id);
    for (const auto& [id, count] : entries)
        EXPECT_TRUE(declaredValues.count(id)) << "an entry of no declared id: " << id;
    // What the frame runs for a view's command while no drawing window is
    // open belongs to an entry of the view's, which holds its texts.
    for (const TableEntry<CMainFrame>& fallback : CMainFrame::CommandsWithoutView()) {
        EXPECT_NE(FindCommand(CPlintharView::Commands(), fallback.Id), nullptr) << int(fallback.Id);
        EXPECT_TRUE(fallback.MenuText.isEmpty() && fallback.Keys.isEmpty()) << int(fallback.Id);
    }
}

TEST(CommandTable, EachAcceleratorKeyRunsOneCommand)
{
    std::map<int, CommandId> owner;
    std::size_t keyed = 0;
    for (const CommandInfo* info : CommandTable::Entries()) {
        keyed += !info->Keys.isEmpty();
        for (const QKeySequence& keys : info->Keys) {
            ASSERT_EQ(keys.count(), 1) << KeyText(keys).toStdString();
            const auto [at, fresh] = owner.emplace(keys[0].toCombined(), info->Id);
            EXPECT_TRUE(fresh) << KeyText(keys).toStdString() << " runs " << int(at->second) << " and "
                               << int(info->Id);
        }
    }
    // The main window takes the keys of exactly these entries.
    ASSERT_EQ(CommandTable::Accelerators().size(), keyed);
    for (const Accelerator& accelerator : CommandTable::Accelerators())
        EXPECT_TRUE(accelerator.Keys == CommandTable::Find(accelerator.Id)->Keys) << int(accelerator.Id);
}

using CommandTableMenuTest = ShellTest;

TEST_F(CommandTableMenuTest, EachCommandShowsOnceInTheMenusOrTheKeyListWithItsTextAndShortcut)
{
    CMainFrame& frame = Start();
    const std::multimap<CommandId, QAction*> menus[] = {MenuEntries(frame, MenuId::Drawing),
                                                        MenuEntries(frame, MenuId::NoDrawing)};
    const QStringList keyList = ShortcutKeyLines();
    ASSERT_GE(keyList.size(), CDlgKeyList::KeyLines().size());
    EXPECT_EQ(keyList.mid(0, CDlgKeyList::KeyLines().size()), CDlgKeyList::KeyLines()) << "the fixed lines first";

    std::set<int> elsewhere;
    for (const CommandInfo* info : CommandTable::Entries()) {
        const CommandId id = info->Id;
        SCOPED_TRACE(int(id));
        const bool listed = !info->KeyListLine.isEmpty();
        const bool inMenus = !info->MenuText.isEmpty() && !ShownElsewhere.count(id);
        std::size_t shown = 0;
        for (const auto& menu : menus) {
            const auto [first, last] = menu.equal_range(id);
            const auto count = std::size_t(std::distance(first, last));
            EXPECT_LE(count, 1u) << "once in one menu bar";
            shown += count;
            for (auto it = first; it != last; ++it) {
                EXPECT_EQ(it->second->text(), info->MenuText);
                EXPECT_EQ(it->second->statusTip(), CommandTable::StatusTip(id));
                EXPECT_EQ(it->second->isCheckable(), info->Mark != CommandMark::None);
            }
        }
        EXPECT_EQ(shown > 0, inMenus) << info->MenuText.toStdString();
        if (listed) {
            EXPECT_EQ(keyList.count(info->KeyListLine), 1) << info->KeyListLine.toStdString();
        } else if (!inMenus) {
            elsewhere.insert(int(id));
        }

        // The shortcut a menu text names is one of the entry's keys; Del is
        // the view's own key, which the table leaves to it.
        std::set<QString> keys;
        for (const QKeySequence& key : info->Keys)
            keys.insert(KeyText(key));
        const QString named = NamedShortcut(info->MenuText);
        if (!named.isEmpty() && id != CommandId::EditClear) {
            EXPECT_TRUE(keys.count(named)) << info->MenuText.toStdString();
        }
        const QString lineKey = info->KeyListLine.section(u' ', 0, 0);
        if (listed) {
            EXPECT_TRUE(keys.count(lineKey)) << info->KeyListLine.toStdString();
        }
        // A key that nothing names is one of the commands shown elsewhere.
        if (!info->Keys.isEmpty() && !keys.count(named) && !keys.count(lineKey)) {
            EXPECT_TRUE(ShownElsewhere.count(id));
        }
    }
    std::set<int> expected;
    for (const auto& [id, where] : ShownElsewhere)
        expected.insert(int(id));
    EXPECT_EQ(elsewhere, expected);

    // Where two of them show instead.
    bool customize = false;
    for (QAction* action : frame.findChildren<QAction*>())
        customize = customize || action->text() == CommandTable::Find(CommandId::Customize)->MenuText;
    EXPECT_TRUE(customize);
    bool printer = false;
    for (QAction* button : frame.MainToolbar()->actions())
        printer = printer || button->property("buttonCommand").toInt() == int(CommandId::FilePrint);
    EXPECT_TRUE(printer);
}

class UnhandledCommandsTest : public DrawingWindowTest {};

TEST_F(UnhandledCommandsTest, CommandsNothingHandlesShowDisabledAndChangeNothing)
{
    // The commands whose entries have nothing to run yet, with the key that
    // the main window takes for each (none: no key).
    struct Case {
        CommandId Id;
        QKeySequence Key;
    };
    const Case cases[] = {
        {CommandId::NextPane, Qt::Key_F6},
        {CommandId::PrevPane, Qt::SHIFT | Qt::Key_F6},
        {CommandId::ToolbarsAndDocking, {}},
    };
    Click({600, 400});
    const DrawingLayer* layer = View().State().Layers().Slot(0);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->Bricks.size(), 1u);
    const QUndoStack& undo = View().State().Document.UndoStack();
    const int steps = undo.count();
    const QStringList log = View().State().DebugLog.Lines();
    // Hidden entries of a personalised menu read as disabled; show them all first.
    for (const FrameMenus::Entry& entry : Frame->Menus().Entries())
        if (auto* menu = qobject_cast<QMenu*>(entry.Action->parent()))
            Frame->Menus().Expand(menu);
    Frame->UpdateCommandUi();
    std::set<int> unhandled, listed;
    Unhandled(CPlintharView::Commands(), unhandled);
    Unhandled(CMainFrame::Commands(), unhandled);
    Unhandled(CPlintharApp::Commands(), unhandled);
    for (const Case& c : cases)
        listed.insert(int(c.Id));
    EXPECT_EQ(unhandled, listed) << "each entry with nothing to run is a case here";
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Id));
        EXPECT_FALSE(Frame->IsCommandEnabled(c.Id));
        if (QAction* entry = MenuAction(c.Id)) {
            EXPECT_FALSE(entry->isEnabled());
        }
        Frame->RouteCommand(c.Id);
        Settle();
        if (!c.Key.isEmpty()) {
            ASSERT_EQ(CommandTable::Find(c.Id)->Keys.value(0), c.Key);
            Press(c.Key[0].key(), c.Key[0].keyboardModifiers());
        }
        EXPECT_EQ(layer->Bricks.size(), 1u);
        EXPECT_EQ(undo.count(), steps);
        EXPECT_EQ(View().State().DebugLog.Lines(), log) << "the key never reached the view";
        EXPECT_TRUE(Answers.Messages.isEmpty());
        EXPECT_EQ(Frame->ActiveView(), &View());
    }
}
