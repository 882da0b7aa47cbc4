#pragma once
// What Open tells the user about a file it refused or could not read whole.

#include "files/DrawingFile.h"

#include <QString>

// "wall.jpg holds no Plinthar drawing."
QString NotADrawingMessage(const QString& fileName);
// "huge.txt is too large to be a drawing"; a path as given names the file the same way.
QString TooLargeMessage(const QString& fileName);
// Each kind of loss the report names, in one sentence; empty when nothing was lost.
QString DroppedContentMessage(const QString& fileName, const DrawingReadReport& report);
