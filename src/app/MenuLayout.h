#pragma once
// The layout of the two menu bars: menu 128 while no drawing window is open,
// menu 130 while one is active. Entries name commands of the command table.

#include "commands/CommandId.h"

#include <QString>
#include <vector>

struct MenuEntry {
    enum class Kind { Command, Separator, Popup, RecentFiles, ToolbarList };
    Kind What = Kind::Command;
    CommandId Id = CommandId::FileNew; // for Command
    QString Title;                     // for Popup
    std::vector<MenuEntry> Entries;    // for Popup
};

struct MenuPopup {
    QString Title;
    std::vector<MenuEntry> Entries;
};

enum class MenuId { NoDrawing = 128, Drawing = 130 };

std::vector<MenuPopup> MenuLayout(MenuId menu);
