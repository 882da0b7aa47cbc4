#pragma once
// Fit Drawing: the largest zoom step at which a window shows every brick,
// with the display moved so that they stand in the middle of the window.

#include <QPoint>
#include <QSize>

class DrawingState;
class SharedSettings;

// The largest zoom step at which every brick of the layers the view mode
// shows lies whole inside a client area of `client`: its drawn box (the box
// of its three faces) and its anchor, zoomed about the display origin, which
// stays where the offsets put it. Bricks whose style is missing are not drawn
// and do not count. Actual Size when there is no brick to show; the smallest
// step when no step shows them all.
double FitZoomStep(const DrawingState& view, const SharedSettings& settings, QSize client);

// What Fit Drawing does to a window of size `client`.
struct DrawingFit {
    double Step = 1.0;
    // Added to DisplayOffsetX and DisplayOffsetY.
    QPoint OffsetMove;
    // False when even the smallest step cannot show every brick whole.
    bool Whole = true;
};

// The largest step at which every brick that FitZoomStep counts lies whole
// inside the client area once the display offsets have moved to put the
// middle of their extent at the middle of the window, and that move. The
// smallest step, still centred, when none shows them whole; Actual Size and
// no move when there is no brick to show.
DrawingFit CentredFit(const DrawingState& view, const SharedSettings& settings, QSize client);
