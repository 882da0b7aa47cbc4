#pragma once
// Saving a drawing or a catalogue to a path through QSaveFile, so that a save
// that fails leaves the file that was there untouched.

#include "model/BrickStyleList.h"
#include "model/Layer.h"

#include <QString>

enum class SaveResult {
    Saved,
    CannotCreate, // the file could not be created or opened for writing
    WriteFailed,  // writing or committing failed; the old file is unchanged
};

SaveResult SaveDrawingFile(const QString& path, const Layer& layers);
SaveResult SaveStyleFile(const QString& path, const BrickStyleList& styles);
