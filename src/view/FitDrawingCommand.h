#pragma once
// Fit Drawing (Ctrl+9) of a drawing window.

#include <QString>

class CPlintharView;

// The status bar's word when even the smallest zoom cannot show the drawing whole.
QString DrawingTooLargeText();

// Zooms to the largest step that shows every shown brick and moves the
// display offsets, which every window shares, to centre them in the window;
// says so in the status bar when even the smallest step cannot show them whole.
void FitDrawingToWindow(CPlintharView& view);
