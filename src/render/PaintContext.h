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
class PaintTools;
class StyleIndex;

struct PaintContext {
    QPainter& Surface;
    QPainter& Window;
    QSize ClientSize;
    DrawingState& View;
    SharedSettings& Settings;
    // Qualified, so that the member may carry the type's own name.
    ::Prompts& Prompts;
    // Set once the empty-catalogue box of the top-face painter has been shown,
    // so that one paint shows it at most once.
    bool EmptyCatalogueReported = false;
    // The brushes and the style look-up of the paint in progress; a painter
    // called on its own makes its own when these are null.
    PaintTools* Tools = nullptr;
    const StyleIndex* Styles = nullptr;
};
