#pragma once
// Where the editor says which file failed and why: a box keeps its words as
// they always were, so the path and the system's reason go beside it, to the
// window's debug log and, where the window has one, the status bar.

#include "filecommands/FileCommandContext.h"

#include <QString>

// "Cannot write /home/ann/wall.txt: Permission denied", told before the box it goes with.
void ReportFileError(FileCommandContext& ctx, const QString& line);
