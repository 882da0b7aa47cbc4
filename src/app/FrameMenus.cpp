// Menus from the layout: entries, separators, popups, groups of radio marks
// and the personalised expand entry.

#include "app/FrameMenus.h"
#include "app/CommandTable.h"
#include "app/ApplicationLook.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>

namespace {

// Turns the menu layout into Qt menus and sends each triggered entry's command id to the Run hook.
// Popups builds a menu set on first request and keeps it; BuildPopup recurses for nested popups
// and uses AddCommand for the command entries, which also collects them in AllEntries. Non-basic
// entries start invisible under this property, and Expand uses it to tell them from entries that
// are invisible for another reason.
constexpr char HiddenProperty[] = "personalisedHidden";

bool IsViewMode(CommandId id)
{
    return id == CommandId::ActiveLayerOnly || id == CommandId::AllLayers ||
           id == CommandId::ActiveLayerPlusOne || id == CommandId::ActiveLayerPlusTwo;
}

bool IsCourseShift(CommandId id)
{
    return id == CommandId::NextCourseNoShift || id == CommandId::NextCourseHalfShift ||
           id == CommandId::NextCourseQuarterShift;
}

bool IsTool(CommandId id) { return id == CommandId::ToolPlace || id == CommandId::ToolSelect; }

// Names the entries that can carry a mark; the radio groups in BuildPopup cover these except the
// grid and status bar ones, which toggle on their own.
bool IsCheckable(CommandId id)
{
    return IsApplicationLook(id) || IsViewMode(id) || IsCourseShift(id) || IsTool(id) || id == CommandId::SnapToGrid ||
           id == CommandId::ShowGrid || id == CommandId::StatusBar;
}

} // namespace

FrameMenus::FrameMenus(Hooks hooks, QWidget* owner) : QObject(owner), Callbacks(std::move(hooks)), Owner(owner) {}

QString FrameMenus::ExpandText() { return QStringLiteral("\u25BE More..."); }

const std::vector<QMenu*>& FrameMenus::Popups(MenuId menu)
{
    std::vector<QMenu*>& popups = menu == MenuId::Drawing ? DrawingPopups : NoDrawingPopups;
    // Built once per set, so actions keep their identity and AllEntries gets no duplicates from
    // later calls.
    if (popups.empty()) {
        for (const MenuPopup& popup : MenuLayout(menu))
            popups.push_back(BuildPopup(popup.Title, popup.Entries, Owner));
    }
    return popups;
}

void FrameMenus::AddCommand(QMenu* menu, CommandId id, std::vector<QAction*>& hidden)
{
    const CommandInfo* info = CommandTable::Find(id);
    if (!info)
        return;
    QAction* action = menu->addAction(info->MenuText);
    action->setStatusTip(CommandTable::StatusTip(id));
    action->setToolTip(CommandTable::ToolTip(id));
    action->setCheckable(IsCheckable(id));
    action->setProperty("command", static_cast<int>(id));
    connect(action, &QAction::triggered, this, [this, id] { Callbacks.Run(id); });
    AllEntries.push_back({action, id});
    if (!info->Basic) {
        action->setVisible(false);
        action->setProperty(HiddenProperty, true);
        hidden.push_back(action);
    }
}

QMenu* FrameMenus::BuildPopup(const QString& title, const std::vector<MenuEntry>& entries, QWidget* parent)
{
    auto* menu = new QMenu(title, parent);
    menu->setToolTipsVisible(false);
    // Local to this call, like the two groups below: a nested popup gets its own expand entry and
    // its own radio groups.
    std::vector<QAction*> hidden;
    QActionGroup* looks = nullptr;
    QActionGroup* modes = nullptr;
    for (const MenuEntry& entry : entries) {
        switch (entry.What) {
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Popup:
            menu->addMenu(BuildPopup(entry.Title, entry.Entries, menu));
            break;
        case MenuEntry::Kind::RecentFiles:
            // Adds RecentFile1 to RecentFile1 + 3 by number, so the four ids must stay
            // consecutive.
            for (int i = 0; i < 4; ++i)
                AddCommand(menu, static_cast<CommandId>(static_cast<int>(CommandId::RecentFile1) + i), hidden);
            break;
        case MenuEntry::Kind::ToolbarList:
            Callbacks.FillToolbarList(menu);
            break;
        case MenuEntry::Kind::Command:
            AddCommand(menu, entry.Id, hidden);
            // Radio marks: one look, one view mode, one course shift and one tool at a time.
            if (IsApplicationLook(entry.Id) || IsViewMode(entry.Id) || IsCourseShift(entry.Id) || IsTool(entry.Id)) {
                // View modes, course shifts and tools share one variable, which works because the
                // layout puts no two of these kinds directly in one popup; mixed, they would clear
                // each other's marks.
                QActionGroup*& group = IsApplicationLook(entry.Id) ? looks : modes;
                if (!group)
                    group = new QActionGroup(menu);
                // Allows a group without a mark, as the outer looks need while the current look is
                // in the nested popup.
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                group->addAction(AllEntries.back().Action);
            }
            break;
        }
    }
    if (!hidden.empty()) {
        QAction* expand = menu->addAction(ExpandText());
        expand->setObjectName(QStringLiteral("expand"));
        connect(expand, &QAction::triggered, this, [this, menu] {
            // Read before Expand and the timer, so the larger menu opens at the old place.
            const QPoint where = menu->pos();
            Expand(menu);
            // Opened again, so the user sees the whole menu at once.
            QTimer::singleShot(0, menu, [menu, where] { menu->popup(where); });
        });
    }
    connect(menu, &QMenu::aboutToShow, this, [this] {
        if (Callbacks.Update)
            Callbacks.Update();
    });
    return menu;
}

void FrameMenus::Expand(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->property(HiddenProperty).toBool()) {
            // Clearing the property makes a second call leave the action's visibility alone.
            action->setProperty(HiddenProperty, false);
            action->setVisible(true);
        }
        if (action->objectName() == QLatin1String("expand"))
            action->setVisible(false);
    }
}
