// Painting the group's frames over the picture.

#include "view/GroupOverlay.h"

#include "edit/BrickGroup.h"
#include "model/DrawingState.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"
#include "render/DrawnBrick.h"
#include "render/StyleIndex.h"
#include "view/CPlintharView.h"

#include <QPainter>
#include <QPolygon>
#include <limits>

namespace {

bool Fits(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

void PaintGroupOutline(QPainter& painter, const CPlintharView& view, const BrickGroup& group, std::int64_t dx,
                       std::int64_t dy)
{
    if (group.IsEmpty())
        return;
    const DrawingState& state = view.State();
    const SharedSettings& settings = view.Settings();
    const ViewZoom zoom = view.CurrentZoom();
    const StyleIndex styles(state.TheBrickTypes);
    std::vector<QPolygon> frames;
    frames.reserve(group.Size());
    int lastSlot = -1;
    QPointF origin;
    for (const GroupMember& m : group.All()) {
        const DrawingLayer* layer = state.Layers().Slot(m.Slot);
        if (!layer || m.Index >= layer->Bricks.size())
            continue;
        if (m.Slot != lastSlot) {
            const ScenePoint o = LayerOrigin(state.Layers(), settings.DisplayOffsetX, settings.DisplayOffsetY, m.Slot);
            origin = QPointF(double(o.x), double(o.y));
            lastSlot = m.Slot;
        }
        PlacedBrick brick = layer->Bricks[m.Index];
        if (!Fits(brick.X + dx) || !Fits(brick.Y + dy))
            continue;
        brick.X = std::int32_t(brick.X + dx);
        brick.Y = std::int32_t(brick.Y + dy);
        const std::optional<DrawnBrick> drawn = DrawBrickShape(brick, origin, styles, view.size(), zoom);
        if (!drawn)
            continue;
        QPolygon frame(drawn->Corners);
        for (int i = 0; i < drawn->Corners; ++i)
            frame[i] = drawn->Outline[std::size_t(i)];
        frames.push_back(std::move(frame));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    if (!zoom.IsActualSize())
        painter.setTransform(zoom.Transform());
    // Hairlines: one pixel wide at every zoom.
    QPen dark(QColor(0, 0, 0), 0);
    QPen light(QColor(255, 255, 96), 0, Qt::CustomDashLine);
    light.setDashPattern({3, 3});
    light.setCosmetic(true);
    dark.setCosmetic(true);
    for (const QPen& pen : {dark, light}) {
        painter.setPen(pen);
        for (const QPolygon& frame : frames)
            painter.drawPolygon(frame);
    }
    painter.restore();
}
