#pragma once
// The commands of the tools: Place, Select and Wall (a radio group, each taking up
// the tool of its row in the tool box) and Edit > Delete of the chosen bricks.

#include "commands/CommandId.h"

class CPlintharView;

// Tool commands: take up the tool of `id`; checked while it is in use.
void TakeUpTool(CPlintharView& view, CommandId id);
bool ToolInUse(const CPlintharView& view, CommandId id);

// Edit > Delete: enabled with a group, which it removes in one step.
bool ChosenBricksToDelete(const CPlintharView& view, CommandId id);
void DeleteChosen(CPlintharView& view, CommandId id);
