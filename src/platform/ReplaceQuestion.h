#pragma once
// The question an output of the editor asks before it writes over a file.

#include "platform/Prompts.h"

#include <QString>

// True when `path` names no file yet (nothing to lose, or a pipe or a device
// that is written into), or the user answers Yes to "NAME already exists.
// Replace it?", whose default is No.
bool MayReplace(Prompts& prompts, const QString& path);
