#pragma once
// What every painter is handed: where to draw, the view's window (labels and the
// debug overlay always go there), the size of the view's client area (the
// anchor test uses it even on a printer page), the view's data, the shared
// settings, the message boxes and the per-paint report state.

#include <QSize>

class QPainter;
class DrawingState;
struct SharedSettings;
class Prompts;

struct PaintContext {
    QPainter& Surface;
    QPainter& Window;
    QSize ClientSize;
    DrawingState& View;
    SharedSettings& Settings;
    Prompts& Prompts;
    // Set once the empty-catalogue box of the top-face painter has been shown,
    // so that one paint shows it at most once.
    bool EmptyCatalogueReported = false;
};
