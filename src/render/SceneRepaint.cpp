// Choosing between a partial and a full paint, and painting either.

#include "render/SceneRepaint.h"

#include "render/BrickPainter.h"
#include "render/Labels.h"
#include "render/PaintContext.h"
#include "render/Projection.h"
#include "render/SamplePainter.h"
#include "render/SceneBands.h"
#include "render/StyleIndex.h"
#include "render/ScenePainter.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QPainter>
#include <QRegion>
#include <functional>

namespace {

// More changed bricks than this are painted faster all at once.
constexpr std::size_t MostChangedBricks = 512;
// Beyond this many rectangles the clip is their bounding box.
constexpr std::size_t MostClipRects = 64;

template <typename T>
void Mix(std::size_t& seed, const T& value)
{
    seed ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

std::size_t HashOfLayers(const Layer& layers)
{
    std::size_t seed = 0;
    Mix(seed, layers.OriginX);
    Mix(seed, layers.OriginY);
    for (int s = 0; s < Layer::SlotCount; ++s) {
        const DrawingLayer* layer = layers.Slot(s);
        Mix(seed, layer != nullptr);
        if (layer)
            Mix(seed, layer->Level);
    }
    return seed;
}

std::size_t HashOfStyles(const BrickStyleList& styles)
{
    std::size_t seed = styles.Styles().size();
    for (const BrickStyle& style : styles.Styles()) {
        Mix(seed, style.Id);
        Mix(seed, style.Width);
        Mix(seed, style.Length);
        Mix(seed, style.Height);
    }
    return seed;
}

} // namespace

SceneKey KeyOfScene(const DrawingState& view, const SharedSettings& settings, QSize clientSize, qreal pixelRatio)
{
    return SceneKey{
        .ClientSize = clientSize,
        .PixelRatio = pixelRatio,
        .OffsetX = settings.DisplayOffsetX,
        .OffsetY = settings.DisplayOffsetY,
        .ShowGrid = settings.ShowGrid,
        .GridWidth = settings.GridWidth,
        .ActiveLayer = settings.ActiveLayer(),
        .ViewMode = view.ViewMode,
        .Layers = HashOfLayers(view.Layers()),
        .Styles = HashOfStyles(view.TheBrickTypes),
    };
}

SceneRepaint::SceneRepaint(const DrawingState& view, const SharedSettings& settings)
    : View(view), Settings(settings)
{
}

void SceneRepaint::Follow(const DrawingChange& change)
{
    Bricks.Follow(change);
    if (FullNeeded)
        return;
    if (change.What != DrawingChange::Scope::Bricks || change.Changes.size() > MostChangedBricks) {
        FullNeeded = true;
        Changed.clear();
        return;
    }
    for (const BrickChange& step : change.Changes) {
        if (step.What != BrickChange::Kind::Insert)
            Changed.emplace_back(change.Slot, step.Before);
        if (step.What != BrickChange::Kind::Erase)
            Changed.emplace_back(change.Slot, step.After);
    }
    if (Changed.size() > 2 * MostChangedBricks) {
        FullNeeded = true;
        Changed.clear();
    }
}

std::vector<QRect> SceneRepaint::Furniture(const QImage& image, QSize clientSize) const
{
    QPainter idle;
    PaintContext ctx{idle, idle, clientSize, View, Settings};
    std::vector<QRect> rects = LabelBoxes(ctx, const_cast<QImage*>(&image));
    rects.push_back(SamplePanelBounds(ctx));
    return rects;
}

std::optional<std::vector<QRect>> SceneRepaint::Damage(QSize clientSize) const
{
    QPainter idle;
    PaintContext ctx{idle, idle, clientSize, View, Settings};
    const StyleIndex styles(View.TheBrickTypes);
    std::vector<QRect> rects;
    const QRect client(QPoint(0, 0), clientSize);
    for (const auto& [slot, brick] : Changed) {
        const ScenePoint origin = ScreenLayerOrigin(ctx, slot);
        const QPointF anchor = BrickAnchor(double(origin.x), double(origin.y), brick.X, brick.Y);
        // A brick anchored outside is never drawn, before or after.
        if (!AnchorInClient(anchor, clientSize.width(), clientSize.height()))
            continue;
        const QRect bounds =
            BrickBoxBounds(QPoint(int(anchor.x()), int(anchor.y())), styles.Find(brick.StyleId), brick.Rotation) &
            client;
        if (!bounds.isEmpty())
            rects.push_back(bounds);
    }
    return rects;
}

PaintReport SceneRepaint::PaintAll(QImage& image, QSize clientSize, int threads)
{
    Bricks.Prepare(View.Layers());
    PaintReport report = PaintSceneInBands(image, clientSize, View, Settings, &Bricks, threads);
    LastPartial = false;
    return report;
}

PaintReport SceneRepaint::Paint(QImage& image, QSize clientSize, int threads)
{
    const SceneKey key = KeyOfScene(View, Settings, clientSize, image.devicePixelRatio());
    const std::vector<QRect> furniture = Furniture(image, clientSize);
    const bool partialMayDo = !FullNeeded && PaintedKey && *PaintedKey == key && !PaintedSaidSomething &&
                              View.ClearBackground && Bricks.Follows(View.Layers());
    std::optional<PaintReport> partial;
    if (partialMayDo) {
        std::optional<std::vector<QRect>> damage = Damage(clientSize);
        if (damage) {
            std::vector<QRect> area = std::move(*damage);
            const QRect client(QPoint(0, 0), clientSize);
            // The sample and labels may have changed with the current style,
            // and a brick under them is drawn over: they are always painted again.
            for (const QRect& r : PaintedFurniture)
                area.push_back(r & client);
            for (const QRect& r : furniture)
                area.push_back(r & client);
            std::erase_if(area, [](const QRect& r) { return r.isEmpty(); });
            if (area.size() > MostClipRects) {
                QRect bounds;
                for (const QRect& r : area)
                    bounds |= r;
                area = {bounds};
            }
            Bricks.Prepare(View.Layers());
            QRegion clip;
            for (const QRect& r : area)
                clip += r;
            QPainter painter(&image);
            painter.setClipRegion(clip);
            PaintContext ctx{painter, painter, clientSize, View, Settings};
            ctx.Index = &Bricks;
            ctx.Area = std::move(area);
            PaintScene(ctx);
            // Something to say means a brick of a missing style or a layer
            // gone: a full paint says it as it always did.
            if (ctx.Report.Messages.empty() && ctx.Report.LogLines.isEmpty())
                partial = std::move(ctx.Report);
        }
    }
    PaintReport report;
    if (partial) {
        report = std::move(*partial);
        LastPartial = true;
    } else {
        report = PaintAll(image, clientSize, threads);
    }
    PaintedKey = key;
    PaintedFurniture = furniture;
    PaintedSaidSomething = !report.Messages.empty() || !report.LogLines.isEmpty();
    FullNeeded = false;
    Changed.clear();
    return report;
}
