// Brushes, pens and painter-state guards shared by the painters.

#include "render/PaintTools.h"

#include "render/FaceColours.h"
#include "render/FaceGeometry.h"
#include "render/StyleIndex.h"

#include "model/DrawingState.h"

PaintTools::PaintTools() : Spare(Qt::SolidPattern), OutlinePen(HairlinePen(Qt::black)), EmptyPen(HairlinePen(Qt::black))
{
    // A pen of its own rather than Qt's one shared empty pen, whose count of
    // users every band on every thread would otherwise update at each face.
    EmptyPen.setStyle(Qt::NoPen);
    int n = 0;
    // A colour already listed is skipped, so entries stay distinct; the distinct colours must
    // number at most PaletteSize.
    auto add = [&](QRgb colour) {
        for (int i = 0; i < n; ++i)
            if (Colours[size_t(i)] == colour)
                return;
        Colours[size_t(n)] = colour;
        Brushes[size_t(n)] = QBrush(QColor::fromRgba(colour), Qt::SolidPattern);
        ++n;
    };
    for (QRgb c : FaceColours)
        add(c);
    for (QRgb c : FaceColoursX)
        add(c);
    add(SelectedColourY);
    add(SelectedColourUp);
    add(SelectedColourX);
    add(SampleColourX(0));
    // Unused entries repeat the first colour, so every entry is a valid brush.
    for (; n < PaletteSize; ++n) {
        Colours[size_t(n)] = Colours[0];
        Brushes[size_t(n)] = Brushes[0];
    }
}

const QBrush& PaintTools::Brush(QRgb colour)
{
    for (size_t i = 0; i < Colours.size(); ++i)
        if (Colours[i] == colour)
            return Brushes[i];
    // Spare is recoloured in place, so the reference keeps its colour only until another one
    // outside the palette is asked for, and one PaintTools serves one thread at a time.
    Spare.setColor(QColor::fromRgba(colour));
    return Spare;
}

void DrawFace(QPainter& painter, PaintTools& tools, const FaceGeometry& face)
{
    // No pen during the fill, so that edges show only where Segments lists them; drawPolygon would
    // otherwise stroke all four.
    painter.setPen(tools.NoPen());
    painter.setBrush(tools.Brush(face.Fill));
    painter.drawPolygon(face.Corners.data(), 4, Qt::OddEvenFill);
    if (face.SegmentCount > 0) {
        painter.setPen(tools.Outline());
        painter.drawLines(face.Segments.data(), face.SegmentCount);
    }
}

QPen HairlinePen(QColor colour)
{
    QPen pen(colour, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true);
    return pen;
}

PainterToolsGuard::PainterToolsGuard(QPainter& painter)
    : Painter(painter), Pen(painter.pen()), Brush(painter.brush()),
      Antialiased(painter.testRenderHint(QPainter::Antialiasing))
{
    // Turned off only where it was on, so the destructor has nothing to undo otherwise.
    if (Antialiased)
        Painter.setRenderHint(QPainter::Antialiasing, false);
}

PainterToolsGuard::~PainterToolsGuard()
{
    Painter.setPen(Pen);
    Painter.setBrush(Brush);
    if (Antialiased)
        Painter.setRenderHint(QPainter::Antialiasing, true);
}

PaintResources::PaintResources(PaintContext& ctx) : Ctx(ctx)
{
    // Where these objects nest on one ctx, the inner one finds both pointers set and adds nothing,
    // so the outermost builds the tools once.
    if (!Ctx.Tools) {
        OwnTools = std::make_unique<PaintTools>();
        Ctx.Tools = OwnTools.get();
    }
    if (!Ctx.Styles) {
        OwnStyles = std::make_unique<StyleIndex>(Ctx.View.TheBrickTypes);
        Ctx.Styles = OwnStyles.get();
    }
}

PaintResources::~PaintResources()
{
    // Only what this object made is cleared, so an inner one leaves the outer one's tools in
    // place. The pointers go null here before the members are destroyed, so ctx is not left
    // pointing at freed tools.
    if (OwnTools)
        Ctx.Tools = nullptr;
    if (OwnStyles)
        Ctx.Styles = nullptr;
}
