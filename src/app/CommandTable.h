#pragma once
// The command table: the union of the view's, the main frame's and the
// application's entries, each id once (each entry lives beside the target
// that runs it). Menus, toolbar, accelerators, the key list and status tips
// are all built from it.

#include "commands/TableEntry.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <span>
#include <vector>

struct Accelerator {
    QList<QKeySequence> Keys;
    CommandId Id;
};

class CommandTable {
public:
    // Every entry, in routing order: the view's, then the frame's, then the application's.
    static std::span<const CommandInfo* const> Entries();

    // The keys of every entry that has some, in the order of the entries.
    static std::span<const Accelerator> Accelerators();

    // The entry of `id`, or null for an id the table does not hold.
    static const CommandInfo* Find(CommandId id);

    // The prompt up to its line break (the status tip) and after it (the tooltip).
    static QString StatusTip(CommandId id);
    static QString ToolTip(CommandId id);
};
