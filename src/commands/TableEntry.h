#pragma once
// One entry of the command table: a command's id, menu text, prompt, keys and
// mark, and the rules of the window that runs it.

#include "commands/CommandId.h"

#include <QKeySequence>
#include <QList>
#include <QString>
#include <algorithm>
#include <span>
#include <utility>

// The mark a menu entry shows: none, a check mark, or a radio mark that one
// entry of its group holds at a time.
enum class CommandMark { None, Check, Radio };

// What the menus, the toolbar, the accelerators and the key list take from an entry.
struct CommandInfo {
    CommandId Id;
    QString MenuText;         // as the menu shows it, the tab separating the shortcut text
    QString Prompt;           // status-bar text, then a line break and the tooltip; may be empty
    bool Basic = true;        // shown before the user expands a personalised menu
    QList<QKeySequence> Keys; // accelerators: taken before any widget of the main window sees them
    CommandMark Mark = CommandMark::None;
    QString RadioGroup;       // the radio entries of one group in one popup exclude each other
    QString KeyListLine;      // the line of the Shortcut Keys list, for a key that list names
};

// An entry run by `Target`: the active view, the main frame or the application.
// Each rule gets the target and the id, so one function may serve several entries.
template <class Target>
struct TableEntry : CommandInfo {
    using Rule = bool (*)(const Target&, CommandId);
    using Action = void (*)(Target&, CommandId);

    Rule Enabled = nullptr; // null: enabled whenever the target is there
    Rule Checked = nullptr; // null: never checked
    Action Run = nullptr;   // null: nothing runs it yet, so it shows disabled

    TableEntry(CommandId id, QString menuText, QString prompt)
        : CommandInfo{id, std::move(menuText), std::move(prompt)}
    {
    }

    // The builders, one per column of a table line.
    template <class... K>
    TableEntry&& Shortcut(K... keys) &&
    {
        (Keys.append(QKeySequence(keys)), ...);
        return std::move(*this);
    }
    TableEntry&& NotBasic() &&
    {
        Basic = false;
        return std::move(*this);
    }
    TableEntry&& CheckedWhen(Rule checked) &&
    {
        Mark = CommandMark::Check;
        Checked = checked;
        return std::move(*this);
    }
    TableEntry&& Radio(QString group, Rule checked) &&
    {
        Mark = CommandMark::Radio;
        RadioGroup = std::move(group);
        Checked = checked;
        return std::move(*this);
    }
    TableEntry&& InKeyList(QString line) &&
    {
        KeyListLine = std::move(line);
        return std::move(*this);
    }
    TableEntry&& EnabledWhen(Rule enabled) &&
    {
        Enabled = enabled;
        return std::move(*this);
    }
    TableEntry&& Runs(Action run) &&
    {
        Run = run;
        return std::move(*this);
    }
};

// The entry of `id` among `entries`, or null.
template <class Target>
const TableEntry<Target>* FindCommand(std::span<const TableEntry<Target>> entries, CommandId id)
{
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [id](const TableEntry<Target>& entry) { return entry.Id == id; });
    return it == entries.end() ? nullptr : &*it;
}

// True when `entry` has something to run and its rule lets `target` run it now.
template <class Target>
bool TakesCommand(const TableEntry<Target>* entry, const Target& target)
{
    return entry && entry->Run && (!entry->Enabled || entry->Enabled(target, entry->Id));
}

// True when `entry`'s check or radio mark is set for `target`.
template <class Target>
bool CommandChecked(const TableEntry<Target>* entry, const Target& target)
{
    return entry && entry->Checked && entry->Checked(target, entry->Id);
}
