// Framing the selected brick and the group in an elevation or the plan.

#include "view/OrthoSelectionOverlay.h"

#include "edit/BrickGroup.h"
#include "render/OrthoFace.h"
#include "render/StyleIndex.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <vector>

// Gathers a window rectangle for each selected or grouped brick of the shown slots, then strokes
// those rectangles over a finished picture. Frames come in slot order, and a brick whose style id
// is not found gets none.
std::vector<QRect> OrthoSelectionFrames(const OrthoScene& scene, const BrickGroup& group)
{
    const StyleIndex styles(scene.Styles);
    std::vector<QRect> frames;
    for (int slot = scene.Slots.First; slot <= scene.Slots.Last; ++slot) {
        const DrawingLayer* layer = scene.Layers.Slot(slot);
        if (!layer)
            continue;
        const std::int64_t base = scene.Layers.BaseOf(slot);
        for (std::size_t i = 0; i < layer->Bricks.size(); ++i) {
            const PlacedBrick& brick = layer->Bricks[i];
            if (brick.Selected != 1 && !group.Contains({slot, i}))
                continue;
            if (const BrickStyle* style = styles.Find(brick.StyleId))
                frames.push_back(OrthoFaceRect(scene.Frame, OrthoFaceOf(scene.Kind, OrthoBoxOf(*style, brick, base))));
        }
    }
    return frames;
}

void PaintOrthoFrames(QImage& screen, const std::vector<QRect>& frames)
{
    QPainter painter(&screen);
    // The painter works in logical pixels, so the bounds do too: an image 1600 pixels wide at
    // ratio 2 gives 800.
    const QRect window(QPoint(0, 0), screen.deviceIndependentSize().toSize());
    QPen black(QColor(0, 0, 0), 0);
    QPen magenta(QColor(255, 0, 255), 0, Qt::DashLine);
    // Every black outline goes down before the first magenta one, so no frame's black covers
    // another's dashes on a shared edge.
    for (const QPen& pen : {black, magenta}) {
        painter.setPen(pen);
        for (const QRect& frame : frames)
            if (frame.intersects(window))
                painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}
