#pragma once
// Export Picture (32808): the drawing window's picture written as PNG, SVG or
// PDF, by the extension of the file chosen in the export dialog.

#include "render/ScenePicture.h"

#include <QString>
#include <functional>
#include <optional>

class CPlintharView;

struct ExportChoice {
    QString Path;
    PictureOptions Options;
};

// The export dialog: shown with the choice to start from, it gives the user's
// choice or nothing when cancelled. The default runs CDlgExportPicture
// modally; tests put a scripted one in its place.
using ExportDialog = std::function<std::optional<ExportChoice>(CPlintharView& view, const ExportChoice& start)>;
ExportDialog& ExportPictureDialog();

void ExportPicture(CPlintharView& view);

// Writes the view's picture to choice.Path, asking first before it replaces a
// file; false after telling the user why not, or when told not to replace.
// The PNG with neither option is the window's own picture, pixel for pixel.
bool WriteViewPicture(CPlintharView& view, const ExportChoice& choice);
