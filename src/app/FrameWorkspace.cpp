// The main window's toolbar, accelerators, tab list, pane menu and the saved
// workspace layout.

#include "app/AppSettings.h"
#include "app/CChildFrame.h"
#include "app/CMainFrame.h"
#include "app/CommandTable.h"
#include "app/FrameStatusBar.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace {

// Builds the window's toolbars, tab list button and pane menus and carries the layout over from
// one run to the next. Toolbar buttons and accelerator keys hold no behaviour of their own: each
// passes a command id to RouteCommand, with texts and keys taken from the command table.
// BuildToolbar comes first, since FillToolbarList and the two workspace methods use its toolbars;
// SaveWorkspace and RestoreWorkspace share the settings group Workspace and its key names. The tab
// list button is placed by a watcher on Mdi.
struct ToolbarButton {
    CommandId Id;
    // Null stands for a separator, and the Id beside it is then not read.
    const char* Icon;
};

constexpr ToolbarButton Buttons[] = {
    {CommandId::FileNew, "new"},      {CommandId::FileOpen, "open"}, {CommandId::FileSave, "save"},
    {CommandId::FileNew, nullptr}, // separator
    {CommandId::EditCut, "cut"},      {CommandId::EditCopy, "copy"}, {CommandId::EditPaste, "paste"},
    {CommandId::EditUndo, "undo"},    {CommandId::EditRedo, "redo"},
    {CommandId::FileNew, nullptr}, // separator
    {CommandId::FilePrint, "print"},  {CommandId::AppAbout, "about"},
};

constexpr ToolbarButton ToolButtons[] = {
    {CommandId::ToolPlace, "place"},
    {CommandId::ToolSelect, "select"},
    {CommandId::ToolWall, "wall"},
    {CommandId::ToolMeasure, "measure"},
};

// Each call makes a new action owned by parent, so a menu that is destroyed takes its own copy
// along.
QAction* CustomizeAction(QObject* parent, CMainFrame* frame)
{
    auto* action = new QAction(CommandTable::Find(CommandId::Customize)->MenuText, parent);
    QObject::connect(action, &QAction::triggered, frame, [frame] { frame->RouteCommand(CommandId::Customize); });
    return action;
}

// Calls `place` whenever the watched widget changes size or shows.
class ResizeWatcher : public QObject {
public:
    ResizeWatcher(std::function<void()> place, QObject* parent) : QObject(parent), Place(std::move(place)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            Place();
        // Lets the watched widget handle the event as well.
        return false;
    }

private:
    std::function<void()> Place;
};

// A toolbar icon with its drawing for screens of two device pixels per
// logical pixel. Qt finds the @2x file by itself only when the application
// starts on such a screen, not for a window moved to one later.
QIcon ToolbarIcon(const char* name)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
    icon.addFile(QStringLiteral(":/icons/%1@2x.png").arg(QLatin1String(name)));
    return icon;
}

} // namespace

void CMainFrame::BuildToolbar()
{
    Toolbar = addToolBar(QStringLiteral("Standard"));
    // saveState and restoreState identify toolbars by object name, so renaming this one loses its
    // saved position.
    Toolbar->setObjectName(QStringLiteral("Standard"));
    Toolbar->setIconSize(QSize(16, 16));
    Toolbar->setMovable(true);
    Toolbar->setAllowedAreas(Qt::AllToolBarAreas);
    Toolbar->setContentsMargins(1, 1, 1, 1);
    for (const ToolbarButton& button : Buttons) {
        if (!button.Icon) {
            Toolbar->addSeparator();
            continue;
        }
        const CommandId id = button.Id;
        QAction* action = Toolbar->addAction(ToolbarIcon(button.Icon), CommandTable::ToolTip(id));
        action->setToolTip(CommandTable::ToolTip(id));
        action->setStatusTip(CommandTable::StatusTip(id));
        // Marks the buttons that SaveWorkspace and RestoreWorkspace may hide; separators and the
        // customise button have no such property and are passed over.
        action->setProperty("buttonCommand", static_cast<int>(id));
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    }
    // The customise button: a small drop-down at the end of the toolbar.
    auto* more = new QToolButton(Toolbar);
    more->setObjectName(QStringLiteral("CustomizeButton"));
    more->setArrowType(Qt::DownArrow);
    more->setAutoRaise(true);
    more->setPopupMode(QToolButton::InstantPopup);
    more->setToolTip(CommandTable::Find(CommandId::Customize)->MenuText);
    auto* moreMenu = new QMenu(more);
    moreMenu->addAction(CustomizeAction(moreMenu, this));
    more->setMenu(moreMenu);
    Toolbar->addWidget(more);

    // The tools sit on a toolbar of their own, so the main one keeps its slots.
    ToolsBar = addToolBar(QStringLiteral("Tools"));
    ToolsBar->setObjectName(QStringLiteral("Tools"));
    ToolsBar->setIconSize(QSize(16, 16));
    ToolsBar->setMovable(true);
    ToolsBar->setAllowedAreas(Qt::AllToolBarAreas);
    ToolsBar->setContentsMargins(1, 1, 1, 1);
    // Exclusive by default, so one tool is down at a time and a click on the checked one leaves it
    // down.
    auto* tools = new QActionGroup(ToolsBar);
    for (const ToolbarButton& button : ToolButtons) {
        const CommandId id = button.Id;
        QAction* action = ToolsBar->addAction(ToolbarIcon(button.Icon), CommandTable::ToolTip(id));
        action->setToolTip(CommandTable::ToolTip(id));
        action->setStatusTip(CommandTable::StatusTip(id));
        action->setCheckable(true);
        action->setProperty("toolCommand", static_cast<int>(id));
        tools->addAction(action);
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    }
}

void CMainFrame::BuildAccelerators()
{
    // Seen at the application, so the keys are taken before the view's key
    // handler, even when their command has no handler at all.
    qApp->installEventFilter(this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The type test must come before the cast, as an application filter also sees events of
    // QWindow objects. Keys pressed in a dialog, which is a window of its own, pass through.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Drops the keypad flag, so Ctrl with the keypad's plus compares equal to Ctrl with the main
    // one.
    const QKeyCombination pressed(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key()));
    for (const Accelerator& accelerator : CommandTable::Accelerators()) {
        for (const QKeySequence& keys : accelerator.Keys) {
            // Only the first chord counts, so a sequence of two would fire at its first.
            if (keys[0] == pressed) {
                RouteCommand(accelerator.Id);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::BuildTabListButton()
{
    auto* button = new QToolButton(Mdi);
    button->setObjectName(QStringLiteral("TabListButton"));
    button->setArrowType(Qt::DownArrow);
    button->setAutoRaise(true);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolTip(QStringLiteral("Active Files"));
    auto* list = new QMenu(button);
    connect(list, &QMenu::aboutToShow, this, [this, list] {
        // Rebuilt at each opening, so titles, the mark and the captured window pointers match the
        // windows open now.
        list->clear();
        for (CChildFrame* child : Children()) {
            QAction* entry = list->addAction(child->windowTitle());
            entry->setCheckable(true);
            entry->setChecked(child == ActiveChild());
            connect(entry, &QAction::triggered, this, [this, child] { Mdi->setActiveSubWindow(child); });
        }
    });
    button->setMenu(list);
    Mdi->installEventFilter(new ResizeWatcher([this] { PlaceTabListButton(); }, Mdi));
}

void CMainFrame::PlaceTabListButton()
{
    auto* button = Mdi->findChild<QToolButton*>(QStringLiteral("TabListButton"));
    if (!button)
        return;
    const QTabBar* tabs = Mdi->findChild<QTabBar*>();
    // The button is square and as high as the tab bar: with tabs 24 high in an area 800 wide it
    // sits at x 776. Without visible tabs its own size hint decides.
    const int side = tabs && tabs->isVisible() ? tabs->height() : button->sizeHint().height();
    button->setGeometry(Mdi->width() - side, 0, side, side);
    // Widgets created later in Mdi would otherwise cover it.
    button->raise();
}

void CMainFrame::FillToolbarList(QMenu* menu)
{
    // Qt's own actions, so their marks follow the toolbars however those are hidden or shown.
    menu->addAction(Toolbar->toggleViewAction());
    menu->addAction(ToolsBar->toggleViewAction());
    menu->addSeparator();
    menu->addAction(CustomizeAction(menu, this));
}

QMenu* CMainFrame::createPopupMenu()
{
    // Qt returns null when there is no toolbar or dock widget to list; the new menu then carries
    // Customize alone.
    QMenu* menu = QMainWindow::createPopupMenu();
    if (!menu)
        menu = new QMenu(this);
    menu->addSeparator();
    menu->addAction(CustomizeAction(menu, this));
    return menu;
}

void CMainFrame::RestoreWorkspace()
{
    QSettings settings = ShellSettings();
    settings.beginGroup(QStringLiteral("Workspace"));
    // With nothing saved the array is empty, and Qt rejects it and leaves the window as built; the
    // same holds for the state.
    restoreGeometry(settings.value(QStringLiteral("Geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("State")).toByteArray());
    StatusPanes->setVisible(settings.value(QStringLiteral("StatusBar"), true).toBool());
    QList<int> hidden;
    for (const QVariant& value : settings.value(QStringLiteral("HiddenButtons")).toList())
        hidden.append(value.toInt());
    // Covers every button rather than only the hidden ones, so a missing list shows them all.
    for (QAction* button : Toolbar->actions()) {
        const QVariant command = button->property("buttonCommand");
        if (command.isValid())
            button->setVisible(!hidden.contains(command.toInt()));
    }
}

void CMainFrame::SaveWorkspace() const
{
    QSettings settings = ShellSettings();
    settings.beginGroup(QStringLiteral("Workspace"));
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("State"), saveState());
    // isHidden tells the bar's own setting; isVisible would also be false while the main window is
    // not shown.
    settings.setValue(QStringLiteral("StatusBar"), !StatusPanes->isHidden());
    // Stored as command numbers, so a change to CommandId's numbering would make old settings hide
    // other buttons.
    QVariantList hidden;
    for (QAction* button : Toolbar->actions()) {
        const QVariant command = button->property("buttonCommand");
        if (command.isValid() && !button->isVisible())
            hidden.append(command);
    }
    settings.setValue(QStringLiteral("HiddenButtons"), hidden);
}
