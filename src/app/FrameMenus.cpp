// Menus from the layout: entries, separators, popups, groups of radio marks
// and the personalised expand entry.

#include "app/FrameMenus.h"
#include "app/CommandTable.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QTimer>
#include <map>

namespace {

constexpr char HiddenProperty[] = "personalisedHidden";

} // namespace

FrameMenus::FrameMenus(Hooks hooks, QWidget* owner) : QObject(owner), Callbacks(std::move(hooks)), Owner(owner) {}

QString FrameMenus::ExpandText() { return QStringLiteral("\u25BE More..."); }

const std::vector<QMenu*>& FrameMenus::Popups(MenuId menu)
{
    std::vector<QMenu*>& popups = menu == MenuId::Drawing ? DrawingPopups : NoDrawingPopups;
    if (popups.empty()) {
        for (const MenuPopup& popup : MenuLayout(menu))
            popups.push_back(BuildPopup(popup.Title, popup.Entries, Owner));
    }
    return popups;
}

QAction* FrameMenus::AddCommand(QMenu* menu, CommandId id, std::vector<QAction*>& hidden)
{
    const CommandInfo* info = CommandTable::Find(id);
    if (!info)
        return nullptr;
    QAction* action = menu->addAction(info->MenuText);
    action->setStatusTip(CommandTable::StatusTip(id));
    action->setToolTip(CommandTable::ToolTip(id));
    action->setCheckable(info->Mark != CommandMark::None);
    action->setProperty("command", static_cast<int>(id));
    connect(action, &QAction::triggered, this, [this, id] { Callbacks.Run(id); });
    AllEntries.push_back({action, id});
    if (!info->Basic) {
        action->setVisible(false);
        action->setProperty(HiddenProperty, true);
        hidden.push_back(action);
    }
    return action;
}

QMenu* FrameMenus::BuildPopup(const QString& title, const std::vector<MenuEntry>& entries, QWidget* parent)
{
    auto* menu = new QMenu(title, parent);
    menu->setToolTipsVisible(false);
    std::vector<QAction*> hidden;
    // Radio marks: one entry of each group of this popup at a time.
    std::map<QString, QActionGroup*> radioGroups;
    for (const MenuEntry& entry : entries) {
        switch (entry.What) {
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Popup:
            menu->addMenu(BuildPopup(entry.Title, entry.Entries, menu));
            break;
        case MenuEntry::Kind::RecentFiles:
            for (int i = 0; i < 4; ++i)
                AddCommand(menu, static_cast<CommandId>(static_cast<int>(CommandId::RecentFile1) + i), hidden);
            break;
        case MenuEntry::Kind::ToolbarList:
            Callbacks.FillToolbarList(menu);
            break;
        case MenuEntry::Kind::Command: {
            QAction* action = AddCommand(menu, entry.Id, hidden);
            const CommandInfo* info = CommandTable::Find(entry.Id);
            if (action && info->Mark == CommandMark::Radio) {
                QActionGroup*& group = radioGroups[info->RadioGroup];
                if (!group)
                    group = new QActionGroup(menu);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
                group->addAction(action);
            }
            break;
        }
        }
    }
    if (!hidden.empty()) {
        QAction* expand = menu->addAction(ExpandText());
        expand->setObjectName(QStringLiteral("expand"));
        connect(expand, &QAction::triggered, this, [this, menu] {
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
            action->setProperty(HiddenProperty, false);
            action->setVisible(true);
        }
        if (action->objectName() == QLatin1String("expand"))
            action->setVisible(false);
    }
}
