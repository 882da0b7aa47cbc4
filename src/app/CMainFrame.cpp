// The main window: drawing windows, menus, routing and exit confirmation.

#include "app/CMainFrame.h"
#include "app/ApplicationLook.h"
#include "app/AppSettings.h"
#include "app/CChildFrame.h"
#include "view/CPlintharView.h"
#include "app/CommandRoute.h"
#include "app/CommandTable.h"
#include "app/ExitQuestions.h"
#include "app/FrameMenus.h"
#include "app/FrameStatusBar.h"
#include "app/SelectionStatusPane.h"
#include "app/ToolStatusPane.h"
#include "filecommands/DiskWatch.h"
#include "filecommands/FileCommandContext.h"
#include "files/AbsolutePath.h"
#include "files/DrawingFile.h"
#include "files/DrawingRecovery.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/Prompts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QTabBar>
#include <QToolBar>

CMainFrame::CMainFrame(SharedSettings& settings, Prompts& prompts, FileChooser& chooser,
                       CPlintharApp* application, QWidget* parent)
    : QMainWindow(parent), Shared(settings), UserPrompts(prompts), Chooser(chooser),
      Application(application), Look(ReadApplicationLook())
{
    setWindowTitle(QStringLiteral("Plinthar"));
    setObjectName(QStringLiteral("MainFrame"));
    SetLook(Look);

    Mdi = new QMdiArea(this);
    Mdi->setViewMode(QMdiArea::TabbedView);
    Mdi->setTabsClosable(true);
    Mdi->setTabsMovable(true);
    Mdi->setDocumentMode(true);
    setCentralWidget(Mdi);
    connect(Mdi, &QMdiArea::subWindowActivated, this, [this] {
        StatusPanes->ShowZoomOf(ActiveView());
        UpdateCommandUi();
    });

    MenuSet = new FrameMenus({[this](CommandId id) { RouteCommand(id); },
                              [this](QMenu* menu) { FillToolbarList(menu); },
                              [this] { UpdateCommandUi(); }},
                             this);
    menuBar()->setNativeMenuBar(false);
    BuildToolbar();
    StatusPanes = new FrameStatusBar(this);
    setStatusBar(StatusPanes);
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
    BuildAccelerators();
    BuildTabListButton();

    // Paste is enabled by what the Clipboard holds, whoever put it there.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { UpdateCommandUi(); });

    Recent.Load();
    resize(1280, 800);
    UpdateCommandUi();
}

CMainFrame::~CMainFrame()
{
    // The drawing windows go first, while the frame their signals reach still exists.
    disconnect(Mdi, nullptr, this, nullptr);
    // Left to the base class destructor, the drawing windows would go only after Recent and the
    // frame's other members were destroyed.
    delete Mdi;
    Mdi = nullptr;
}

QString CMainFrame::ExitQuestion()
{
    return QStringLiteral("Plinthar does not do a save when you exit the program\n"
                          "If you need to save your drawing before exitting click Cancel.\n\n"
                          "To close the Plinthar program click OK");
}

CChildFrame* CMainFrame::NewDrawingWindow()
{
    // Every new drawing window starts the shared settings afresh.
    Shared.ResetForNewView();
    auto* child = new CChildFrame(Documents, Shared, UserPrompts, Chooser,
                                  QStringLiteral("Plinthar%1").arg(NextDocumentNumber++));
    Mdi->addSubWindow(child);
    child->View()->PostToOwner = [this](CommandId id) { PostCommand(id); };
    child->View()->Printers = Printers;
    child->View()->ReadProgress = ReadProgress;
    child->View()->ShowOtherWindowOf = [this, child](const QString& path) {
        CChildFrame* other = WindowShowing(path, child);
        if (other)
            Mdi->setActiveSubWindow(other);
        return other != nullptr;
    };
    connect(child->View(), &CPlintharView::UndoStateChanged, this, [this] { UpdateCommandUi(); });
    // The commands on the group are enabled by the group.
    connect(child->View(), &CPlintharView::GroupChanged, this, [this] { UpdateCommandUi(); });
    connect(child, &QWidget::windowTitleChanged, this, [this] { UpdateTitle(); });
    if (Recovery)
        child->KeepRecoveryIn(*Recovery);
    // Until the next status tip, as a message pane holds a prompt.
    connect(child->View(), &CPlintharView::StatusText, StatusPanes,
            [this](const QString& text) { StatusPanes->showMessage(text); });
    connect(child->View(), &CPlintharView::FileUsed, this, [this, child](const QString& path) {
        Recent.Add(path);
        Recent.Save();
        WarnIfOpenElsewhere(*child, path);
    });
    child->show();
    Mdi->setActiveSubWindow(child);
    TidyTabs();
    UpdateCommandUi();
    return child;
}

void CMainFrame::TidyTabs()
{
    // Tabs carry no icons and keep to their text, leaving the right end of the
    // row to the tab-list button.
    if (auto* tabs = Mdi->findChild<QTabBar*>()) {
        tabs->setExpanding(false);
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabIcon(i, QIcon());
    }
    PlaceTabListButton();
}

CChildFrame* CMainFrame::OpenDrawing(const QString& given)
{
    // The recent list keeps the name that finds the file from any folder.
    const QString path = AbsoluteFilePath(given);
    // One window per file: a second would save over the first one's bricks.
    if (CChildFrame* shown = WindowShowing(path)) {
        Mdi->setActiveSubWindow(shown);
        Recent.Add(path);
        Recent.Save();
        UpdateCommandUi();
        return shown;
    }
    CChildFrame* child = NewDrawingWindow();
    if (child->View()->OpenPath(path))
        Recent.Add(path);
    else
        Recent.Remove(path);
    Recent.Save();
    UpdateCommandUi();
    return child;
}

namespace {

// One name for one file: links and "." or ".." resolved where the file exists.
QString SameFileKey(const QString& path)
{
    const QFileInfo info(path);
    // Empty when the file does not exist. The cleaned absolute path then serves as the key:
    // "/a/./b/../wall.txt" becomes "/a/wall.txt", with links left unresolved.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

CChildFrame* CMainFrame::WindowShowing(const QString& path, const CChildFrame* except) const
{
    if (path.isEmpty())
        return nullptr;
    const QString key = SameFileKey(path);
    for (CChildFrame* child : Children()) {
        // A window shows the file it read or saved, not one it failed to read.
        CPlintharView* view = child->View();
        const QString& shown = view->State().DrawingPath();
        // The key comparison comes last because it looks at the disk; the tests before it are
        // plain comparisons.
        if (child != except && !shown.isEmpty() && shown == view->FileOnDisk().Path() && SameFileKey(shown) == key)
            return child;
    }
    return nullptr;
}

CChildFrame* CMainFrame::OpenRecoveredDrawing(const RecoveryEntry& entry)
{
    Layer layers;
    // Every recovery file was written with a layer: one without is damaged,
    // and must never become an empty drawing that Save writes over the file.
    const DrawingFileRead read = ReadDrawingFile(entry.DrawingFile, layers);
    if (read.Result != OpenResult::Read || !read.Report.FoundLayer)
        return nullptr;
    CChildFrame* child = NewDrawingWindow();
    CPlintharDoc& document = child->View()->State().Document;
    document.ResetDrawing(std::move(layers));
    // A relative path (a note of an older editor) names a file of a folder no
    // longer known: taken from this one, Save would write over a stranger.
    // Such a drawing keeps its title and is saved through Save As.
    const QString path = QDir::isAbsolutePath(entry.Origin.Path) ? entry.Origin.Path : QString();
    document.SetDrawingPath(path);
    // A drawing whose note was lost keeps the new window's own title.
    if (!entry.Origin.Title.isEmpty())
        child->SetDocumentTitle(entry.Origin.Title);
    else if (!entry.Origin.Path.isEmpty())
        child->SetDocumentTitle(TitleFromPath(entry.Origin.Path));
    // Nothing of it is in its file yet: modified, with no history to undo.
    document.MarkModified();
    // The file as the window that crashed knew it: one changed since is asked about before Save.
    if (!path.isEmpty() && !entry.Origin.File.isEmpty())
        child->View()->FileOnDisk().Follow(path, FileStamp::FromJson(entry.Origin.File));
    if (DrawingRecovery* recovery = child->Recovery())
        recovery->Adopt(entry);
    if (!path.isEmpty())
        WarnIfOpenElsewhere(*child, path);
    child->View()->RequestRedraw();
    UpdateCommandUi();
    return child;
}

QString CMainFrame::OpenElsewhereMessage(const QString& path, qint64 pid)
{
    return QStringLiteral("%1 is also open in another Plinthar (process %2).\n"
                          "Saving it in both would overwrite one drawing with the other.")
        .arg(TitleFromPath(path))
        .arg(pid);
}

// Relies on the window's recovery object: ShowsFile gives the id of the other process, or nothing
// when there is none to warn about.
void CMainFrame::WarnIfOpenElsewhere(CChildFrame& child, const QString& path)
{
    DrawingRecovery* recovery = child.Recovery();
    if (!recovery)
        return;
    const std::optional<qint64> pid = recovery->ShowsFile(path);
    if (!pid)
        return;
    // Said once the command that opened the file has finished.
    const QString text = OpenElsewhereMessage(path, *pid);
    // The text is captured by value, so the message does not depend on the drawing window still
    // being there. With the frame as context object, the call is dropped if the frame is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, text] { UserPrompts.Show(text, PromptButtons::Ok, PromptIcon::Warning); }, Qt::QueuedConnection);
}

CChildFrame* CMainFrame::ActiveChild() const
{
    // The current window stays current while a dialog or menu has the focus.
    return qobject_cast<CChildFrame*>(Mdi->currentSubWindow());
}

CPlintharView* CMainFrame::ActiveView() const
{
    CChildFrame* child = ActiveChild();
    return child ? child->View() : nullptr;
}

// A list of its own, in order of creation rather than of tabs. Closing windows while walking it
// does not change it.
QList<CChildFrame*> CMainFrame::Children() const
{
    QList<CChildFrame*> children;
    for (QMdiSubWindow* window : Mdi->subWindowList())
        if (auto* child = qobject_cast<CChildFrame*>(window))
            children.append(child);
    return children;
}

CommandRoute CMainFrame::RouteOf(CommandId id) const
{
    // The frame's own rules only read it; its Run may change it.
    return CommandRoute(id, ActiveView(), const_cast<CMainFrame&>(*this), Application);
}

void CMainFrame::RouteCommand(CommandId id)
{
    RouteOf(id).Run();
    UpdateCommandUi();
}

// The target is chosen when the queued call runs, not when it is posted, so a change of active
// window in between counts.
void CMainFrame::PostCommand(CommandId id)
{
    QMetaObject::invokeMethod(this, [this, id] { RouteCommand(id); }, Qt::QueuedConnection);
}

bool CMainFrame::IsCommandEnabled(CommandId id) const { return RouteOf(id).Enabled(); }

void CMainFrame::UpdateCommandUi()
{
    ShowMenu(ActiveChild() ? MenuId::Drawing : MenuId::NoDrawing);
    // The selected brick shown is always the active drawing window's.
    StatusPanes->SelectionPane()->Follow(ActiveView());
    StatusPanes->ToolPane()->Follow(ActiveView());
    const QStringList& recent = Recent.Paths();
    for (const FrameMenus::Entry& entry : MenuSet->Entries()) {
        const int recentIndex = static_cast<int>(entry.Id) - static_cast<int>(CommandId::RecentFile1);
        if (recentIndex >= 0 && recentIndex < RecentFileList::MaxEntries) {
            // An empty list shows the one disabled "Recent File" entry.
            entry.Action->setVisible(recentIndex < recent.size() || (recent.isEmpty() && recentIndex == 0));
            entry.Action->setText(recent.isEmpty() ? QStringLiteral("Recent File") : Recent.MenuText(recentIndex));
        }
        const CommandRoute route = RouteOf(entry.Id);
        entry.Action->setEnabled(route.Enabled());
        if (entry.Id == CommandId::EditUndo || entry.Id == CommandId::EditRedo)
            ShowUndoName(*entry.Action, entry.Id);
        if (entry.Action->isCheckable())
            entry.Action->setChecked(route.Checked());
    }
    for (QAction* button : Toolbar->actions()) {
        const QVariant command = button->property("buttonCommand");
        if (!command.isValid())
            continue;
        const auto id = static_cast<CommandId>(command.toInt());
        button->setEnabled(IsCommandEnabled(id));
        if (id == CommandId::EditUndo || id == CommandId::EditRedo) {
            const QString name = UndoName(id);
            button->setToolTip(name.isEmpty() ? CommandTable::ToolTip(id) : CommandTable::ToolTip(id) + u' ' + name);
        }
    }
    for (QAction* button : ToolsBar->actions()) {
        const QVariant command = button->property("toolCommand");
        if (!command.isValid())
            continue;
        const auto id = static_cast<CommandId>(command.toInt());
        const CommandRoute route = RouteOf(id);
        button->setEnabled(route.Enabled());
        button->setChecked(route.Checked());
    }
    UpdateTitle();
}

// Any id but EditUndo gives the redo name, so callers must check the id first.
QString CMainFrame::UndoName(CommandId id) const
{
    const CPlintharView* view = ActiveView();
    if (!view)
        return QString();
    return id == CommandId::EditUndo ? view->UndoName() : view->RedoName();
}

void CMainFrame::ShowUndoName(QAction& action, CommandId id) const
{
    // "&Undo\tCtrl+Z" becomes "&Undo Place Brick\tCtrl+Z" while there is something to undo.
    const QString name = UndoName(id);
    // Starts from the table's text, not the action's present one; otherwise each refresh would add
    // the name again. The id must be in the command table, as the result of Find is used
    // unchecked.
    const QString text = CommandTable::Find(id)->MenuText;
    if (name.isEmpty()) {
        action.setText(text);
        action.setStatusTip(CommandTable::StatusTip(id));
        return;
    }
    action.setText(text.section(u'\t', 0, 0) + u' ' + name + u'\t' + text.section(u'\t', 1));
    action.setStatusTip(CommandTable::StatusTip(id) + QStringLiteral(": ") + name);
}

// The child's window title brings its asterisk along: "Plinthar - wall.txt*". A title change in a
// background window also lands here, but the active one is shown.
void CMainFrame::UpdateTitle()
{
    // The application's name, then the active drawing's title, as a frame
    // that adds its document's title shows it.
    const CChildFrame* child = ActiveChild();
    setWindowTitle(child ? QStringLiteral("Plinthar - ") + child->windowTitle() : QStringLiteral("Plinthar"));
}

void CMainFrame::ShowMenu(MenuId menu)
{
    // ShownMenu starts out as NoDrawing, so without MenuShown the first call for that menu would
    // return here and leave the bar empty.
    if (MenuShown && menu == ShownMenu)
        return;
    MenuShown = true;
    ShownMenu = menu;
    // Clearing takes the popups off the bar without deleting them, so they can be put back at the
    // next switch.
    menuBar()->clear();
    for (QMenu* popup : MenuSet->Popups(menu))
        menuBar()->addMenu(popup);
}

// Stores the look at once rather than at exit. Override cursors stack, so a return added between
// the two cursor calls would leave the wait cursor on.
void CMainFrame::SetLook(CommandId look)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Look = look;
    ApplyApplicationLook(look);
    update();
    WriteApplicationLook(look);
    QApplication::restoreOverrideCursor();
}

void CMainFrame::OpenWithChooser()
{
    const QString path = Chooser.Choose(FileChooserMode::Open, QString());
    // An empty path means that nothing was chosen.
    if (!path.isEmpty())
        OpenDrawing(path);
}

void CMainFrame::OpenRecent(int index)
{
    if (index < 0 || index >= Recent.Paths().size())
        return;
    // A copy: opening the file reorders the list that the path was taken from.
    const QString path = Recent.Paths()[index];
    OpenDrawing(path);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!AskBeforeExit(UserPrompts, Children(), [this](CChildFrame* child) { Mdi->setActiveSubWindow(child); })) {
        event->ignore();
        return;
    }
    SaveWorkspace();
    Recent.Save();
    Mdi->closeAllSubWindows();
    event->accept();
}
