#pragma once
// The picture --render paints for --view front, back, left, right or plan, as
// a PNG, or as a PDF page or an SVG true to the scale.

#include "cli/CommandLine.h"

#include <QImage>

class DrawingState;
class QIODevice;
class SharedSettings;

// Margin, in pixels, round a drawing fitted to the picture.
inline constexpr int OrthoFitMargin = 20;
// The PDF page's dots an inch: fine enough that rounding a face's edges to
// them moves none by more than a hundredth of a millimetre.
inline constexpr int OrthoPdfResolution = 2400;

// The view of options.View in a picture of options.Size: at 1:N at 96 pixels
// an inch, centred on the drawing, or fitted within the margin without
// --scale. The layers are those the view mode shows of the active layer. A
// null image when the memory for it is lacking.
QImage PaintOrthoPicture(const CommandLineOptions& options, const DrawingState& view,
                         const SharedSettings& settings);

// The same picture as a one-page PDF of options.Size pixels at 96 an inch,
// so that a face at 1:N measures its length over N on the page.
bool WriteOrthoPdf(const CommandLineOptions& options, const DrawingState& view, const SharedSettings& settings,
                   QIODevice& out);
// And as an SVG of options.Size CSS pixels, 96 an inch, true to the scale as the PDF.
bool WriteOrthoSvg(const CommandLineOptions& options, const DrawingState& view, const SharedSettings& settings,
                   QIODevice& out);
