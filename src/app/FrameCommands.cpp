// The main window's entries of the command table: what the frame runs, with
// the texts, keys and marks of each command.

#include "app/CMainFrame.h"

#include "app/CustomizeDialog.h"
#include "app/FrameStatusBar.h"
#include "app/WindowManagerDialog.h"

#include <QToolBar>
#include <vector>

namespace {

// The place of a recent file's entry in the list, 0 to 3.
int RecentIndex(CommandId id) { return static_cast<int>(id) - static_cast<int>(CommandId::RecentFile1); }

} // namespace

std::span<const TableEntry<CMainFrame>> CMainFrame::Commands()
{
    using F = CMainFrame;
    using C = CommandId;
    using Command = TableEntry<CMainFrame>;
    // The rules that several entries share: the recent files' and the looks'.
    const auto recentListed = [](const F& f, C id) { return RecentIndex(id) < f.Recent.Paths().size(); };
    const auto openRecent = [](F& f, C id) { f.OpenRecent(RecentIndex(id)); };
    const auto isLook = [](const F& f, C id) { return id == f.Look; };
    const auto setLook = [](F& f, C id) { f.SetLook(id); };
    // One line per command: id, menu text, prompt, then keys, marks, rules and what it runs.
    // Without Runs, nothing handles the command yet and its entries show disabled.
    static const std::vector<Command> entries = {
        Command(C::RecentFile1, "Recent File", "Open this document").EnabledWhen(recentListed).Runs(openRecent),
        Command(C::RecentFile2, "Recent File", "Open this document").EnabledWhen(recentListed).Runs(openRecent),
        Command(C::RecentFile3, "Recent File", "Open this document").EnabledWhen(recentListed).Runs(openRecent),
        Command(C::RecentFile4, "Recent File", "Open this document").EnabledWhen(recentListed).Runs(openRecent),
        Command(C::AppExit, "E&xit", "Quit the application; prompts to save documents\nExit").Runs([](F& f, C) { f.close(); }),
        // Names the popup that the toolbar list fills.
        Command(C::ToolbarsAndDocking, "<placeholder>", ""),
        Command(C::StatusBar, "&Status Bar", "Show or hide the status bar\nToggle Status Bar").CheckedWhen([](const F& f, C) { return !f.StatusPanes->isHidden(); }).Runs([](F& f, C) { f.StatusPanes->setVisible(f.StatusPanes->isHidden()); }),
        Command(C::LookWindows2000, "Windows &2000", "").NotBasic().Radio("Look", isLook).Runs(setLook),
        Command(C::LookOfficeXP, "Office &XP", "").NotBasic().Radio("Look", isLook).Runs(setLook),
        Command(C::LookWindowsXP, "&Windows XP", "").NotBasic().Radio("Look", isLook).Runs(setLook),
        Command(C::LookOffice2003, "Office 200&3", "").Radio("Look", isLook).Runs(setLook),
        Command(C::LookVS2005, "Visual Studio.NET 200&5", "").Radio("Look", isLook).Runs(setLook),
        Command(C::LookOffice2007Blue, "&Blue Style", "").Radio("Look", isLook).Runs(setLook),
        Command(C::LookOffice2007Black, "B&lack Style", "").Radio("Look", isLook).Runs(setLook),
        Command(C::LookOffice2007Silver, "&Silver Style", "").Radio("Look", isLook).Runs(setLook),
        Command(C::LookOffice2007Aqua, "&Aqua Style", "").Radio("Look", isLook).Runs(setLook),
        Command(C::NewWindow, "&New Window", "Open another window for the active document\nNew Window").NotBasic().EnabledWhen([](const F& f, C) { return f.ActiveChild() != nullptr; }).Runs([](F& f, C) { f.NewDrawingWindow(); }),
        // The window manager entry always stands at the end of the Window menu.
        Command(C::WindowManager, "&Windows...", "").Runs([](F& f, C) { WindowManagerDialog dialog(*f.Mdi, &f); dialog.exec(); }),
        Command(C::Customize, "Customize...", "").NotBasic().Runs([](F& f, C) { CustomizeDialog dialog(*f.Toolbar, &f); dialog.exec(); }),
        // The keys of the next and previous window are taken, with nothing to run yet.
        Command(C::NextPane, "", "").NotBasic().Shortcut(Qt::Key_F6),
        Command(C::PrevPane, "", "").NotBasic().Shortcut(Qt::SHIFT | Qt::Key_F6),
    };
    return entries;
}

std::span<const TableEntry<CMainFrame>> CMainFrame::CommandsWithoutView()
{
    using F = CMainFrame;
    using C = CommandId;
    using Command = TableEntry<CMainFrame>;
    // A view's command that the frame runs while no drawing window takes it:
    // only the id and what runs; the view's entry holds its texts and keys.
    static const std::vector<Command> entries = {
        Command(C::FileOpen, "", "").Runs([](F& f, C) { f.OpenWithChooser(); }),
    };
    return entries;
}

bool CMainFrame::IsCommandChecked(CommandId id) const { return CommandChecked(FindCommand(Commands(), id), *this); }
