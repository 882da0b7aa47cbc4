// Painting the group's frames over the picture.

#include "view/GroupOverlay.h"

#include "edit/BrickGroup.h"
#include "model/ActiveLayer.h"
#include "model/DrawingState.h"
#include "model/Planometric.h"
#include "model/SharedSettings.h"
#include "render/DrawnBrick.h"
#include "render/LineDrawing.h"
#include "render/SceneBands.h"
#include "render/StyleIndex.h"
#include "view/CPlintharView.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QRgb Light = 0xffff40ff;
constexpr QRgb Dark = 0xff000000;
// Pixels of each dash, light then dark.
constexpr int Dash = 3;

bool Fits(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// The screen's pixels, taken once so that the bands' threads share no QImage call.
struct Pixels {
    uchar* Bits;
    qsizetype BytesPerLine;
    int Width, Height;
};

// One dashed line, Bresenham's way, clipped to the image; only the pixels of
// rows top..bottom - 1 are set, the dashes falling as on the whole line.
void PlotLine(const Pixels& image, QPointF a, QPointF b, int top, int bottom)
{
    const int w = image.Width, h = image.Height;
    if (!ClipSegment(a, b, QRectF(0, 0, w - 1, h - 1)))
        return;
    if (std::max(a.y(), b.y()) < top || std::min(a.y(), b.y()) >= bottom)
        return;
    // Clipped, so inside but for rounding.
    auto pixel = [](double v, int size) { return std::clamp(int(std::floor(v)), 0, size - 1); };
    int x = pixel(a.x(), w), y = pixel(a.y(), h);
    const int x1 = pixel(b.x(), w), y1 = pixel(b.y(), h);
    const int dx = std::abs(x1 - x), sx = x < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y), sy = y < y1 ? 1 : -1;
    const qsizetype row = image.BytesPerLine / qsizetype(sizeof(QRgb)) * sy;
    QRgb* at = reinterpret_cast<QRgb*>(image.Bits + y * image.BytesPerLine) + x;
    int error = dx + dy;
    int dashLeft = Dash;
    QRgb colour = Light;
    for (;;) {
        if (y >= top && y < bottom)
            *at = colour;
        if (--dashLeft == 0) {
            dashLeft = Dash;
            colour = colour == Light ? Dark : Light;
        }
        if (x == x1 && y == y1)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
            at += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
            at += row;
        }
    }
}

struct Segment {
    QPointF A, B;
};

} // namespace

void PaintGroupOutline(QImage& screen, const CPlintharView& view, const BrickGroup& group, std::int64_t dx,
                       std::int64_t dy)
{
    if (group.IsEmpty() || screen.depth() != 32)
        return;
    const DrawingState& state = view.State();
    const SharedSettings& settings = view.Settings();
    const ViewZoom zoom = view.CurrentZoom();
    const double ratio = screen.devicePixelRatio();
    const StyleIndex styles(state.TheBrickTypes);
    // Bricks on layers the view mode hides keep their place in the group but show no frame.
    const ActiveLayerSteps active = ActiveLayerOfScene(state.Layers(), settings.ActiveLayer(), state.ViewMode);
    const SlotRange shown = ViewModeSlots(state.ViewMode, active.Layers);
    std::vector<Segment> lines;
    lines.reserve(group.Size() * 6);
    int lastSlot = -1;
    QPointF origin;
    for (const GroupMember& m : group.All()) {
        const DrawingLayer* layer = state.Layers().Slot(m.Slot);
        if (!layer || m.Index >= layer->Bricks.size() || m.Slot < shown.First || m.Slot > shown.Last)
            continue;
        if (m.Slot != lastSlot) {
            const ScenePoint o = LayerOrigin(state.Layers(), settings.DisplayOffsetX(), settings.DisplayOffsetY(), m.Slot);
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
        for (int i = 0; i < drawn->Corners; ++i) {
            const QPoint a = drawn->Outline[std::size_t(i)];
            const QPoint b = drawn->Outline[std::size_t((i + 1) % drawn->Corners)];
            lines.push_back({zoom.ToScreen(QPointF(a)) * ratio, zoom.ToScreen(QPointF(b)) * ratio});
        }
    }
    // Each band of rows on a thread of its own: ten thousand frames cost a
    // millisecond, not a box selection's worth of time.
    const Pixels pixels{screen.bits(), screen.bytesPerLine(), screen.width(), screen.height()}; // detached here
    RunOnRowBands(screen.height(), PaintThreadCount(), [&](int top, int bottom) {
        for (const Segment& line : lines)
            PlotLine(pixels, line.A, line.B, top, bottom);
    });
}
