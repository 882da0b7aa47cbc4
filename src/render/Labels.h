#pragma once
// The text labels on the view's window: the label font, the "Front" label and
// the debug overlay. DrawLabel and PaintStyleLabel are declared with the scene.

#include "render/PaintContext.h"

#include <QFont>
#include <QString>
#include <QPoint>
#include <cstdint>
#include <vector>

inline constexpr int LabelCellHeight = 24;

// "Times New Roman" (or the face fontconfig puts in for it), normal weight,
// upright, at `pixelSize` pixels.
QFont TimesFontOfPixelSize(int pixelSize);

// The Times font with the pixel size whose cell height is LabelCellHeight.
QFont LabelFont();

// "Front %d" with the sample's Y face, at most 19 characters.
QString FrontLabelText(std::int32_t sampleFaceY);
// "%d:%s" with a style's id and name, at most 159 characters.
QString StyleLabelText(std::int32_t id, const QString& name);

struct PlacedLabel {
    QString Text;
    QPoint At;
};

// The debug overlay's captions and values in drawing order: the active layer,
// its height and the display offsets. The first row shows ctx.Active.Overlay;
// the height is that of ctx.Active.After (50 or more lowered to 49), which it
// reports as the value ActiveLayer is left with.
std::vector<PlacedLabel> DebugOverlayLabels(PaintContext& ctx);
// Draws DebugOverlayLabels on the view's window.
void PaintDebugOverlay(PaintContext& ctx);
