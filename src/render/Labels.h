#pragma once
// The text labels on the view's window: the label font, the "Front" label and
// the debug overlay. DrawLabel and PaintStyleLabel are declared with the scene.

#include "render/PaintContext.h"

#include <QFont>
class QPaintDevice;
#include <QString>
#include <QPoint>
#include <QRect>
#include <optional>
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
// Where the "Front" label and the style label are drawn.
inline constexpr QPoint FrontLabelAt{15, 15};
inline constexpr QPoint StyleLabelAt{15, 215};

// The box DrawLabel fills for `text` at (x, y) on `device`.
QRect LabelBox(const QString& text, int x, int y, QPaintDevice* device);
// The style label's text, when the current style is in the catalogue.
std::optional<QString> StyleLabel(const PaintContext& ctx);
// The boxes of every label the scene draws, as DrawLabel would fill them on `device`.
std::vector<QRect> LabelBoxes(PaintContext& ctx, QPaintDevice* device);

// Draws DebugOverlayLabels on the view's window.
void PaintDebugOverlay(PaintContext& ctx);
