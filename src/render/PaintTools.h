#pragma once
// The brushes and pens of one paint, made up front so that painting a face
// allocates nothing, and the guard that gives a painter back its tools.

#include "render/PaintContext.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QRgb>
#include <array>
#include <memory>

struct FaceGeometry;
class StyleIndex;

class PaintTools {
public:
    PaintTools();

    // A solid brush of `colour`: one of the face colours is handed out shared.
    const QBrush& Brush(QRgb colour);
    // Every outline segment: black, width 0, cosmetic (a one-pixel hairline).
    const QPen& Outline() const { return OutlinePen; }
    const QPen& NoPen() const { return EmptyPen; }

private:
    static constexpr int PaletteSize = 16;
    std::array<QRgb, PaletteSize> Colours{};
    std::array<QBrush, PaletteSize> Brushes;
    QBrush Spare;
    QPen OutlinePen;
    QPen EmptyPen;
};

// Fills the face's corners and draws its outline segments, in order.
void DrawFace(QPainter& painter, PaintTools& tools, const FaceGeometry& face);

// A solid hairline pen (width 0, cosmetic) of `colour`.
QPen HairlinePen(QColor colour);

// Saves a painter's pen, brush and antialiasing and turns antialiasing off;
// puts them back when it goes out of scope. Unlike QPainter::save it
// allocates nothing, so it may be used per brick.
class PainterToolsGuard {
public:
    explicit PainterToolsGuard(QPainter& painter);
    ~PainterToolsGuard();
    PainterToolsGuard(const PainterToolsGuard&) = delete;
    PainterToolsGuard& operator=(const PainterToolsGuard&) = delete;

private:
    QPainter& Painter;
    QPen Pen;
    QBrush Brush;
    bool Antialiased;
};

// Gives ctx the tools and the style index of a paint for as long as it lives,
// when the caller has not already; removes what it added.
class PaintResources {
public:
    explicit PaintResources(PaintContext& ctx);
    ~PaintResources();
    PaintResources(const PaintResources&) = delete;
    PaintResources& operator=(const PaintResources&) = delete;

private:
    PaintContext& Ctx;
    std::unique_ptr<PaintTools> OwnTools;
    std::unique_ptr<StyleIndex> OwnStyles;
};
