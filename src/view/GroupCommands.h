#pragma once
// The Edit menu's commands on the group of chosen bricks, and Copy, Cut and
// Paste, as the drawing window runs them: the rules and the actions that
// their entries of the command table (ViewCommands.cpp) name.

#include "commands/CommandId.h"

class CPlintharView;

// When they may run: a group on the drawing (the layer moves, one that may go
// up or down), text on the Clipboard (Paste).
bool GroupChosen(const CPlintharView& view, CommandId id);
bool GroupCanMoveUp(const CPlintharView& view, CommandId id);
bool GroupCanMoveDown(const CPlintharView& view, CommandId id);
bool ClipboardHoldsText(const CPlintharView& view, CommandId id);

// What they do; each does nothing when its rule says no, and nothing that
// edits while a file command's box waits for an answer. The turns, mirrors
// and layer moves read which way from `id`.
void SelectAllShown(CPlintharView& view, CommandId id);
void SelectSameStyle(CPlintharView& view, CommandId id);
void InvertSelection(CPlintharView& view, CommandId id);
void CopyChosen(CPlintharView& view, CommandId id);
void PasteClipboard(CPlintharView& view, CommandId id);
void DuplicateChosen(CPlintharView& view, CommandId id);
void TurnChosen(CPlintharView& view, CommandId id);
void MirrorChosen(CPlintharView& view, CommandId id);
void MoveChosenLayer(CPlintharView& view, CommandId id);

// Cut with a group: the group to the Clipboard, then one "Cut" step deleting
// it. False, doing nothing, without a group (Cut then removes the last brick).
bool CutGroup(CPlintharView& view);
