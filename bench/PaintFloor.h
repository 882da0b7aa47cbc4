#pragma once
// The floor of the scene benchmark: every face the scene would fill, worked
// out before timing, then filled and outlined with a bare QPainter loop.

#include "model/BrickStyleList.h"
#include "model/Layer.h"

#include <QColor>
#include <QLine>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>
#include <vector>

class QPainter;

struct FloorFace {
    std::array<QPoint, 4> Corners;
    QColor Fill;
    std::array<QLine, 3> Segments;
    int SegmentCount = 0;
};

struct FloorScene {
    std::vector<FloorFace> Faces; // three per drawn brick, in painting order
    std::int64_t BricksDrawn = 0;  // bricks whose anchor passed the client-area test
    std::int64_t BricksTotal = 0;
};

// The faces of every brick of slots 0 up to the first empty one, in slot and
// list order, as the scene paints them with no display offset and no selection.
FloorScene BuildFloorScene(const Layer& layers, const BrickStyleList& styles, QSize client);

// Fills each face (no antialiasing, odd-even rule) and draws its outline
// segments with a cosmetic black pen, changing the brush per face.
void PaintFloorScene(QPainter& painter, const FloorScene& scene);
