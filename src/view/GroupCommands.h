#pragma once
// The Edit menu's commands on the group of chosen bricks, and Copy, Cut and
// Paste, as the drawing window runs them.

#include "commands/CommandId.h"

class CPlintharView;

// Whether the window runs `id` now: the commands on the group want a group
// (the layer moves one that may go up or down), Paste text on the Clipboard,
// Select All nothing. False for every other command.
bool HandlesGroupCommand(const CPlintharView& view, CommandId id);
// Runs one of the commands HandlesGroupCommand answers for.
void RunGroupCommand(CPlintharView& view, CommandId id);
// Cut with a group: the group to the Clipboard, then one "Cut" step deleting
// it. False, doing nothing, without a group (Cut then removes the last brick).
bool CutGroup(CPlintharView& view);
