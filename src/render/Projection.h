#pragma once
// The planometric projection: where a placed brick's anchor falls on the
// screen, how large its box is, and where each corner of the box is drawn.

#include "model/BrickStyle.h"
#include "model/Orientation.h"
#include "model/Planometric.h"

#include <QPoint>
#include <QPointF>
#include <cstdint>

// The sample brick is always drawn centred here.
inline constexpr QPoint SampleCentre{110, 110};

// Truncation toward zero that saturates at the ends of int instead of
// overflowing, for coordinates computed from values read out of files.
int TruncateToInt(double value);

// X / sqrt 2 formed through integer squaring and halving: |1| gives 0, |3| gives 2.
// The square is taken in 64 bits; where 32 bits fit the results are the same.
double ProjectAxis(std::int32_t value);

// The real anchor of a brick at (x, y) on a layer whose origin is (x0, y0).
QPointF BrickAnchor(double x0, double y0, std::int32_t x, std::int32_t y);

// Whether a real anchor lies in a client area of `width` x `height`, edges included.
bool AnchorInClient(QPointF anchor, int width, int height);

// Half extents of a box in pixels: along X, along Y and upright.
struct BoxExtents {
    double hx = 0;
    double hy = 0;
    double hz = 0;

    friend bool operator==(const BoxExtents&, const BoxExtents&) = default;
};

// A dimension in millimetres drawn at a quarter, rounded to a 32-bit float, halved.
double HalfExtent(std::int32_t millimetres);

// The box of a style lying with face pair `pair`; a null style gives an empty box.
BoxExtents ExtentsOf(const BrickStyle* style, FacePair pair);

// A corner of the box centred on `anchor`; each sign is +1 (the +X, +Y or upper
// end) or -1. Truncated toward zero.
QPoint BoxCorner(QPoint anchor, const BoxExtents& box, int sx, int sy, int sz);
