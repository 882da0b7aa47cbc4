#pragma once
// A window that handles commands: the active view first, then the main frame,
// then the application.

#include "commands/CommandId.h"

class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    // True when this target has a handler for `id` (a command with no handler
    // anywhere is shown disabled).
    virtual bool HandlesCommand(CommandId id) const = 0;
    virtual void RunCommand(CommandId id) = 0;
    // Check or radio mark of a menu entry.
    virtual bool IsCommandChecked(CommandId) const { return false; }
};
