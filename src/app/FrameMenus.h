#pragma once
// The main window's menus built from the menu layout and the command table:
// one action per entry, personalised menus that hide the non-basic commands
// behind an expand entry, and the check and radio marks the entries name.

#include "app/MenuLayout.h"
#include "commands/CommandId.h"

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

class FrameMenus : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(CommandId)> Run;
        // Fills the "Toolbars and Docking Windows" popup.
        std::function<void(QMenu*)> FillToolbarList;
        // Called before a menu shows, so that its states are current.
        std::function<void()> Update;
    };

    FrameMenus(Hooks hooks, QWidget* owner);

    // The popups of `menu`, owned by the owner widget.
    const std::vector<QMenu*>& Popups(MenuId menu);

    struct Entry {
        QAction* Action;
        CommandId Id;
    };
    const std::vector<Entry>& Entries() const { return AllEntries; }

    // Reveals the hidden commands of `menu`.
    void Expand(QMenu* menu);
    static QString ExpandText();

private:
    QMenu* BuildPopup(const QString& title, const std::vector<MenuEntry>& entries, QWidget* parent);
    QAction* AddCommand(QMenu* menu, CommandId id, std::vector<QAction*>& hidden);

    Hooks Callbacks;
    QWidget* Owner;
    std::vector<QMenu*> NoDrawingPopups;
    std::vector<QMenu*> DrawingPopups;
    std::vector<Entry> AllEntries;
};
