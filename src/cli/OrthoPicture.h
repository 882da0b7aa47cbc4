#pragma once
// The picture --render paints for --view front, back, left, right or plan.

#include "cli/CommandLine.h"

#include <QImage>

class DrawingState;
class SharedSettings;

// Margin, in pixels, round a drawing fitted to the picture.
inline constexpr int OrthoFitMargin = 20;

// The view of options.View in a picture of options.Size: at 1:N at 96 pixels
// an inch, centred on the drawing, or fitted within the margin without
// --scale. The layers are those the view mode shows of the active layer. A
// null image when the memory for it is lacking.
QImage PaintOrthoPicture(const CommandLineOptions& options, const DrawingState& view,
                         const SharedSettings& settings);
