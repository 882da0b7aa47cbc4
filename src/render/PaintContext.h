#pragma once
// What every painter is handed: where to draw, the view's window (labels and the
// debug overlay always go there), the size of the view's client area (the
// anchor test uses it even on a printer page), the view's data and the shared
// settings to read, the value of ActiveLayer each step sees, and the report
// the paint hands back, and the window's zoom (Actual Size unless the view
// says otherwise, so printers and previews draw as they always did).

#include "render/PaintReport.h"
#include "render/ScenePalette.h"
#include "render/ViewZoom.h"

#include "model/ActiveLayer.h"

#include <QRect>
#include <QSize>
#include <vector>

class QPainter;
class DrawingState;
class SharedSettings;
class PaintTools;
class StyleIndex;
class BrickIndex;
struct FaceGeometry;

// Takes the faces of placed bricks in painting order in place of the painter.
class FaceSink {
public:
    virtual ~FaceSink() = default;
    virtual void Face(QPainter& surface, PaintTools& tools, const FaceGeometry& face) = 0;
};

struct PaintContext {
    // Each step sees ActiveLayer as the drawing window's picture would show
    // it; a whole-picture painter sets Active for its own order of steps.
    PaintContext(QPainter& surface, QPainter& window, QSize clientSize, const DrawingState& view,
                 const SharedSettings& settings);

    QPainter& Surface;
    QPainter& Window;
    QSize ClientSize;
    const DrawingState& View;
    const SharedSettings& Settings;
    ActiveLayerSteps Active;
    // Set when the caller worked Active out and stored the value ActiveLayer
    // is left with before the paint (see SettleSceneActiveLayer): the
    // whole-picture painters then take Active as it is.
    bool ActiveSettled = false;
    // What the paint would have said, for its caller to show.
    PaintReport Report;
    // Layers, axes and grids are drawn scaled by it about the scene's origin.
    ViewZoom Zoom;
    // Set once the empty-catalogue box of the top-face painter has been
    // reported, so that one paint reports it at most once.
    bool EmptyCatalogueReported = false;
    // The brushes and the style look-up of the paint in progress; a painter
    // called on its own makes its own when these are null.
    PaintTools* Tools = nullptr;
    const StyleIndex* Styles = nullptr;
    // The anchor buckets of the drawing's layers, when the caller keeps them
    // up to date: the layers then visit only the bricks of the area painted.
    const BrickIndex* Index = nullptr;
    // When not empty, the paint covers only these rectangles (the caller
    // clips the painter to them); bricks whose box misses them are skipped.
    std::vector<QRect> Area;
    // False for a piece of a picture painted beside others: what the picture
    // would say is worked out once, by its own pass.
    bool Reporting = true;
    // The background's, markers' and sample frame's colours.
    ScenePalette Colours = WindowPalette;
    // When set, every face of a placed brick goes here instead of onto Surface.
    FaceSink* Faces = nullptr;
};

// Before a window's picture is painted: the steps each part of it sees,
// worked out from ActiveLayer as it stands, go into ctx.Active, and ActiveLayer
// takes the value the picture leaves it with. The paint then only reads.
void SettleSceneActiveLayer(PaintContext& ctx, SharedSettings& settings);
// The same before a quick-print page.
void SettleQuickPrintActiveLayer(PaintContext& ctx, SharedSettings& settings);
