// The bricks of the preview and the printed page.

#include "print/PrintPainters.h"

#include "print/PrintGeometry.h"

#include "model/ActiveLayer.h"
#include "model/Layer.h"
#include "render/FaceGeometry.h"
#include "render/PaintTools.h"
#include "render/StyleIndex.h"

#include <QPainter>
#include <QString>

namespace {

using GeometryOf = FaceGeometry (*)(const BoxExtents&, std::int32_t, QPoint, std::int32_t);

// What one preview or print paints with: made once, not per brick.
struct PagePaint {
    PrintPage& Page;
    PaintTools Tools;
    StyleIndex Styles;

    explicit PagePaint(PrintPage& page) : Page(page), Styles(page.Styles) {}
};

// The top face asks with a box when there are no styles at all; the sides and
// a style that is merely missing leave no trace on a page.
void ReportEmptyCatalogue(PrintPage& page)
{
    if (page.EmptyCatalogueReported)
        return;
    page.EmptyCatalogueReported = true;
    page.Report.Say(QStringLiteral("Unable to find brick style\nTheBrickTypes->pBase==NULL"));
}

void PaintPrintFace(PagePaint& paint, GeometryOf geometry, bool reportsEmpty, QPoint anchor,
                    const PlacedBrick& brick)
{
    PrintPage& page = paint.Page;
    if (page.Styles.IsEmpty()) {
        if (reportsEmpty)
            ReportEmptyCatalogue(page);
        return;
    }
    const BrickStyle* style = paint.Styles.Find(brick.StyleId);
    if (!style)
        return;
    const BoxExtents box = PrintBrickExtents(*style, brick.Rotation, page.PageScale, page.SizeFactor);
    // A page never shows the selection.
    const FaceGeometry face = geometry(box, brick.Rotation, anchor, 0);
    DrawFace(page.Surface, paint.Tools, ScaledToPage(face, page.PageScale));
}

int PaintLayerOf(PagePaint& paint, int slot)
{
    PrintPage& page = paint.Page;
    const DrawingLayer* layer = page.Layers.Slot(slot);
    if (!layer)
        return -1;
    // The base of the layer: the levels of layers 1 to `slot`, upward.
    const std::int64_t levelOffset = -page.Layers.BaseOf(slot);
    for (const PlacedBrick& brick : layer->Bricks) {
        const QPoint anchor = PrintBrickAnchor(page, brick, levelOffset);
        PaintPrintFace(paint, FaceYGeometry, false, anchor, brick);
        PaintPrintFace(paint, FaceUpGeometry, true, anchor, brick);
        PaintPrintFace(paint, FaceXGeometry, false, anchor, brick);
    }
    return 0;
}

} // namespace

int PaintPrintLayer(PrintPage& page, int slot)
{
    if (!Layer::IsSlotIndex(slot) || !page.Layers.Slot(slot))
        return -1;
    PainterToolsGuard guard(page.Surface);
    PagePaint paint(page);
    return PaintLayerOf(paint, slot);
}

void PaintPrintLayers(PrintPage& page, std::int32_t viewMode, std::int32_t activeLayer)
{
    PainterToolsGuard guard(page.Surface);
    PagePaint paint(page);
    // Counted from the lowered value, so that one above 49 still shows slot
    // 49; a negative mode or active layer chooses no layer at all.
    const SlotRange range = ViewModeSlots(viewMode, LoweredActiveLayer(activeLayer));
    for (int slot = range.First; slot <= range.Last; ++slot)
        PaintLayerOf(paint, slot);
}
