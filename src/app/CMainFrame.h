#pragma once
// The main window: drawing windows as tabs in an MDI area, the menu bar
// (menu 128 or 130), the toolbar, the status bar, the accelerators, and the
// routing of every command to the active view, then the frame, then the application.

#include "app/MenuLayout.h"
#include "app/RecentFileList.h"
#include "commands/TableEntry.h"
#include "filecommands/DocumentManager.h"

#include <QMainWindow>
#include <vector>

class CChildFrame;
class CPlintharApp;
class CommandRoute;
class CPlintharView;
class FrameMenus;
class FrameStatusBar;
class FileChooser;
class Prompts;
class QAction;
class QMdiArea;
class QToolBar;
class SharedSettings;
class PrinterSystem;
class Progress;
class RecoveryStore;
struct RecoveryEntry;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `application` is the last target of the routing; it may be null.
    CMainFrame(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
               CPlintharApp* application, QWidget* parent = nullptr);
    ~CMainFrame() override;

    static QString ExitQuestion();

    // A new drawing window with an empty drawing, titled "Plinthar<n>".
    CChildFrame* NewDrawingWindow();
    // A new window whose view reads `path`, or the window that already shows
    // that file, brought forward; the file joins the recent list when read.
    CChildFrame* OpenDrawing(const QString& path);
    // A new window showing a drawing kept after a crash, with the path and
    // title it had then and marked modified; it keeps the recovery file. Null
    // (the file left where it is) when the file cannot be read as a drawing:
    // damaged, or larger than the read bound.
    CChildFrame* OpenRecoveredDrawing(const RecoveryEntry& entry);
    static QString OpenElsewhereMessage(const QString& path, qint64 pid);

    // The drawing window that shows the file `path` (the same file by
    // another name included), other than `except`; null when none does.
    CChildFrame* WindowShowing(const QString& path, const CChildFrame* except = nullptr) const;

    CChildFrame* ActiveChild() const;
    CPlintharView* ActiveView() const;
    QList<CChildFrame*> Children() const;
    // The drawings the windows show.
    const DocumentManager& OpenDrawings() const { return Documents; }
    QMdiArea* Area() const { return Mdi; }
    QToolBar* MainToolbar() const { return Toolbar; }
    // The tools' buttons, a radio pair, on a toolbar of their own beside the main one.
    QToolBar* ToolsToolbar() const { return ToolsBar; }
    FrameStatusBar* Status() const { return StatusPanes; }
    FrameMenus& Menus() const { return *MenuSet; }
    MenuId CurrentMenu() const { return ShownMenu; }
    RecentFileList& RecentFiles() { return Recent; }
    CommandId ApplicationLook() const { return Look; }

    // The machine's printers, handed to every new drawing window; may be null.
    PrinterSystem* Printers = nullptr;
    // The progress display of large reads, handed to every new drawing window; may be null.
    Progress* ReadProgress = nullptr;
    // Where every new drawing window keeps its unsaved changes; null: nowhere.
    RecoveryStore* Recovery = nullptr;

    // Runs `id` at the first target that handles it; does nothing when none does.
    void RouteCommand(CommandId id);
    // Queues `id` to be routed after the current handler returns.
    void PostCommand(CommandId id);
    bool IsCommandEnabled(CommandId id) const;
    // Brings the menu bar, entries and toolbar buttons up to date.
    void UpdateCommandUi();

    void RestoreWorkspace();
    void SaveWorkspace() const;

    // The frame's entries of the command table (FrameCommands.cpp).
    static std::span<const TableEntry<CMainFrame>> Commands();
    // What the frame runs for a view's command while no drawing window takes it.
    static std::span<const TableEntry<CMainFrame>> CommandsWithoutView();
    // The check or radio mark of the frame's entry of `id`.
    bool IsCommandChecked(CommandId id) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The accelerator table: its keys become commands before any widget of
    // this window sees them.
    bool eventFilter(QObject* watched, QEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    CommandRoute RouteOf(CommandId id) const;
    void BuildToolbar();
    void BuildAccelerators();
    void BuildTabListButton();
    void TidyTabs();
    void PlaceTabListButton();
    void FillToolbarList(QMenu* menu);
    void ShowMenu(MenuId menu);
    void SetLook(CommandId look);
    void OpenWithChooser();
    void OpenRecent(int index);
    QString UndoName(CommandId id) const;
    void ShowUndoName(QAction& action, CommandId id) const;
    void UpdateTitle();
    void WarnIfOpenElsewhere(CChildFrame& child, const QString& path);

    SharedSettings& Shared;
    Prompts& UserPrompts;
    FileChooser& Chooser;
    CPlintharApp* Application;
    // The open drawings, which outlive the windows that show them.
    DocumentManager Documents;
    QMdiArea* Mdi;
    QToolBar* Toolbar = nullptr;
    QToolBar* ToolsBar = nullptr;
    FrameStatusBar* StatusPanes;
    FrameMenus* MenuSet;
    MenuId ShownMenu = MenuId::NoDrawing;
    bool MenuShown = false;
    RecentFileList Recent;
    CommandId Look;
    int NextDocumentNumber = 1;
};
