#pragma once
// The scene as an exported picture shows it: the whole window's picture, or
// the drawing alone (no sample panel, labels or debug overlay), on the
// window's black or on white.

#include "render/PaintContext.h"

struct PictureOptions {
    bool DrawingOnly = false;
    bool WhiteBackground = false;

    friend bool operator==(const PictureOptions&, const PictureOptions&) = default;
};

// The colours of the scene on the options' background.
const ScenePalette& PaletteOf(const PictureOptions& options);

// Paints the picture onto ctx.Surface (ctx.Window should be the same painter)
// with ctx.Colours set from the options. With the default options this is
// PaintScene. The report is PaintScene's, the drawing-only picture's that of
// the body: the same messages and the same ActiveLayer afterwards.
void PaintPicture(PaintContext& ctx, const PictureOptions& options);
