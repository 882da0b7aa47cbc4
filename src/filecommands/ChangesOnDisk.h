#pragma once
// What a drawing window does when another program changed its file: the
// questions, the reload, and the check made before a save.

#include "filecommands/DiskWatch.h"
#include "filecommands/FileCommandContext.h"

// Asks about a change to the drawing's file that nobody has been asked about:
// without unsaved changes "wall.txt changed on disk. Reload it?" (Yes reads
// it again as one step Undo takes back), with them "... since it was opened.
// Overwrite it?" (Yes saves the drawing over it). Does nothing when there is
// no such change.
void AskAboutChangeOnDisk(FileCommandContext& ctx);

// Before Save writes the drawing's own file: true when it may. A file that
// another program changed since it was read or saved asks "Overwrite it?";
// a file that is gone is written again without a word.
bool MayOverwriteFile(FileCommandContext& ctx);

// After the drawing was read from or written to `path`: that is the file as
// this window knows it, as `known` shows it.
void RememberFile(FileCommandContext& ctx, const QString& path, const FileStamp& known);
