#pragma once
// The command table: per command its id, menu text, status prompt and whether
// the personalised menus show it from the start; and the accelerator table.
// Menus, toolbar, accelerators and status tips are all built from it.

#include "commands/CommandId.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <span>

struct CommandInfo {
    CommandId Id;
    QString MenuText; // as the menu shows it, the tab separating the shortcut text
    QString Prompt;   // status-bar text, then a line break and the tooltip; may be empty
    bool Basic;       // shown before the user expands a personalised menu
};

struct Accelerator {
    QList<QKeySequence> Keys;
    CommandId Id;
};

class CommandTable {
public:
    static std::span<const Accelerator> Accelerators();

    // The entry of `id`, or null for an id the table does not hold.
    static const CommandInfo* Find(CommandId id);

    // The prompt up to its line break (the status tip) and after it (the tooltip).
    static QString StatusTip(CommandId id);
    static QString ToolTip(CommandId id);
};
