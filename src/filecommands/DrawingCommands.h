#pragma once
// The File commands of a drawing window: Open, Close, Save and Save As.

#include "filecommands/FileCommandContext.h"

// With unsaved changes, asks "Save changes to wall.txt?" (Save, Discard,
// Cancel) and saves on Save. True when the action that asked may go on: no
// unsaved changes, Discard, or a save that worked.
bool AskToSaveChanges(FileCommandContext& ctx);

// Asks "Close the current drawing ?"; true when the user declined, false when
// the drawing was emptied.
bool CloseDrawing(FileCommandContext& ctx);

void OpenDrawing(FileCommandContext& ctx);   // 57601
void CloseCommand(FileCommandContext& ctx);  // 57602
void SaveDrawing(FileCommandContext& ctx);   // 57603
void SaveDrawingAs(FileCommandContext& ctx); // 57604

// Reads the drawing at `path` into the view's emptied table, as Open does after
// its dialog: the command line and the recent-file list use it. False, with
// the message shown, when the file cannot be opened, is too large, holds no
// drawing or its reading was cancelled; the drawing is then left as it was.
bool ReadDrawingFromPath(FileCommandContext& ctx, const QString& path);
