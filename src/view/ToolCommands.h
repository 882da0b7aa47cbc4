#pragma once
// The commands of the tools: Place and Select (a radio pair) and Edit >
// Delete of the chosen bricks.

#include "commands/CommandId.h"

class CPlintharView;

bool HandlesToolCommand(const CPlintharView& view, CommandId id);
void RunToolCommand(CPlintharView& view, CommandId id);
bool IsToolCommandChecked(const CPlintharView& view, CommandId id);
