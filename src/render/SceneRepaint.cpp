// Choosing between a partial and a full paint, and painting either.

#include "render/SceneRepaint.h"

#include "render/BrickPainter.h"
#include "render/Labels.h"
#include "render/PaintContext.h"
#include "render/PaintTools.h"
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
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// More changed bricks than this are painted, round them, in bands on every core.
constexpr std::size_t MostChangedBricks = 512;
// More changed bricks than this are painted faster all at once.
constexpr std::size_t MostFollowedBricks = 1u << 16;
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

SceneKey KeyOfScene(const DrawingState& view, const SharedSettings& settings, QSize clientSize, qreal pixelRatio,
                    double zoom)
{
    return SceneKey{
        .ClientSize = clientSize,
        .PixelRatio = pixelRatio,
        .OffsetX = settings.DisplayOffsetX(),
        .OffsetY = settings.DisplayOffsetY(),
        .ShowGrid = settings.ShowGrid(),
        .GridWidth = settings.GridWidth(),
        .ActiveLayer = settings.ActiveLayer(),
        .ViewMode = view.ViewMode,
        .Layers = HashOfLayers(view.Layers()),
        .Styles = HashOfStyles(view.TheBrickTypes),
        .Zoom = zoom,
    };
}

SceneRepaint::SceneRepaint(const DrawingState& view, const SharedSettings& settings)
    : View(view), Settings(settings)
{
}

void SceneRepaint::Follow(const DrawingChange& change)
{
    Bricks.Follow(change, View.TheBrickTypes);
    // Only the cached layer's own bricks may change under the layer images.
    if (change.What != DrawingChange::Scope::Bricks || change.Slot != CachedSlot)
        CacheValid = false;
    if (FullNeeded)
        return;
    if (change.What != DrawingChange::Scope::Bricks || change.Changes.size() > MostFollowedBricks) {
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
    if (Changed.size() > 2 * MostFollowedBricks) {
        FullNeeded = true;
        Changed.clear();
    }
}

SceneRepaint::FurnitureState SceneRepaint::Furniture(const QImage& image, QSize clientSize) const
{
    QPainter idle;
    PaintContext ctx = Context(idle, clientSize);
    FurnitureState state;
    state.Rects = LabelBoxes(ctx, const_cast<QImage*>(&image));
    state.Rects.push_back(SamplePanelBounds(ctx));
    // The sample's style and faces; the labels' texts follow from the same
    // values and the key's, which the rectangles hold besides.
    const FacePair faces = View.SampleFaces();
    state.Shown << QString::number(Settings.CurrentStyle()) << QString::number(faces.a) << QString::number(faces.b);
    if (const std::optional<QString> label = StyleLabel(ctx))
        state.Shown << *label;
    return state;
}

std::vector<QRect> SceneRepaint::Damage(QSize clientSize, const ViewZoom& zoom) const
{
    QPainter idle;
    PaintContext ctx = Context(idle, clientSize);
    ctx.Zoom = zoom;
    const StyleIndex styles(View.TheBrickTypes);
    std::vector<QRect> rects;
    const QRect client(QPoint(0, 0), clientSize);
    for (const auto& [slot, brick] : Changed) {
        const ScenePoint origin = ScreenLayerOrigin(ctx, slot);
        const QPointF anchor = BrickAnchor(double(origin.x), double(origin.y), brick.X, brick.Y);
        // A brick anchored outside is never drawn, before or after.
        if (!AnchorInClient(zoom.ToScreen(anchor), clientSize.width(), clientSize.height()))
            continue;
        const QRect bounds = zoom.ScreenBounds(BrickBoxBounds(QPoint(int(anchor.x()), int(anchor.y())),
                                                              styles.Find(brick.StyleId), brick.Rotation)) &
                             client;
        if (!bounds.isEmpty())
            rects.push_back(bounds);
    }
    return rects;
}

int SceneRepaint::SlotToCache(QSize clientSize) const
{
    if (!View.ClearBackground)
        return -1;
    QPainter idle;
    const PaintContext ctx = Context(idle, clientSize);
    const SlotRange shown = SceneLayers(ctx);
    const int slot = ctx.Active.Selection;
    if (slot < shown.First || slot > shown.Last)
        return -1;
    std::size_t bricks = 0;
    for (int s = shown.First; s <= shown.Last; ++s)
        if (const DrawingLayer* layer = View.Layers().Slot(s))
            bricks += layer->Bricks.size();
    return bricks >= CacheFromBricks ? slot : -1;
}

PaintReport SceneRepaint::PaintAll(QImage& image, QSize clientSize, int threads, const ViewZoom& zoom)
{
    Bricks.Prepare(View.Layers(), View.TheBrickTypes);
    LastPartial = false;
    // The layer pictures are copied by whole device rows, which a band's
    // edge only falls on at a whole pixel ratio.
    const qreal ratio = image.devicePixelRatio();
    const int slot = ratio == std::floor(ratio) ? SlotToCache(clientSize) : -1;
    if (slot >= 0)
        return PaintAllAroundLayer(image, clientSize, threads, slot, zoom);
    CacheValid = false;
    CachedSlot = -1;
    Below = QImage();
    Above = QImage();
    return PaintSceneInBands(image, clientSize, View, Settings, &Bricks, threads, zoom, &Steps);
}

PaintReport SceneRepaint::PaintAllAroundLayer(QImage& image, QSize clientSize, int threads, int slot,
                                              const ViewZoom& zoom)
{
    auto fit = [&](QImage& cache, QImage::Format format) {
        if (cache.size() != image.size() || cache.format() != format)
            cache = QImage(image.size(), format);
        cache.setDevicePixelRatio(image.devicePixelRatio());
    };
    fit(Below, image.format());
    fit(Above, QImage::Format_ARGB32_Premultiplied);

    QPainter idle;
    PaintContext whole = Context(idle, clientSize);
    whole.Index = &Bricks;
    whole.Zoom = zoom;
    const SlotRange shown = SceneLayers(whole);
    uchar* const target = image.bits();
    uchar* const below = Below.bits();
    uchar* const above = Above.bits();
    const int ratio = int(image.devicePixelRatio());
    // One pass per band does it all on the band's rows, while the report is
    // worked out: what lies under the layer, copied in whole (the same format
    // and every pixel painted), the layer, and what lies over it, painted on
    // a transparent picture and laid over the rest; every shape is opaque and
    // drawn without smoothing, so the picture is exactly that of one paint.
    PaintInBands(
        image, whole, threads,
        [&](PaintContext& ctx) {
            const QRect band = ctx.Area.front();
            PaintOnRows(below, Below, whole, band, [&](PaintContext& under) {
                PaintSceneBase(under);
                PaintLayers(under, shown.First, slot - 1);
            });
            const qsizetype line = image.bytesPerLine();
            const qsizetype first = qsizetype(band.top()) * ratio;
            const qsizetype rows =
                std::clamp(qsizetype(band.height()) * ratio, qsizetype(0), qsizetype(image.height()) - first);
            std::memcpy(target + first * line, below + first * line, std::size_t(rows * line));
            PaintLayers(ctx, slot, slot);
            std::memset(above + first * Above.bytesPerLine(), 0, std::size_t(rows * Above.bytesPerLine()));
            if (slot < shown.Last) {
                PaintOnRows(above, Above, whole, band,
                            [&](PaintContext& over) { PaintLayers(over, slot + 1, shown.Last); });
                ctx.Surface.drawImage(QPointF(0, 0), Above);
            }
        },
        [&] {
            PaintResources resources(whole);
            ReportSceneBody(whole);
        });
    CachedSlot = slot;
    CacheValid = true;
    return PaintFurnitureOver(image, whole);
}

std::vector<QRect> SceneRepaint::AreaToPaint(QSize clientSize, const ViewZoom& zoom,
                                             const FurnitureState& furniture) const
{
    std::vector<QRect> area = Damage(clientSize, zoom);
    const QRect client(QPoint(0, 0), clientSize);
    // The sample and the labels are painted over whatever lies under them,
    // so they need painting again only where they changed.
    if (!(furniture == PaintedFurniture)) {
        for (const QRect& r : PaintedFurniture.Rects)
            area.push_back(r & client);
        for (const QRect& r : furniture.Rects)
            area.push_back(r & client);
    }
    std::erase_if(area, [](const QRect& r) { return r.isEmpty(); });
    // Nothing visible changed: the paint still runs, clipped to nothing, for
    // what it works out; an empty area would mean all of it.
    if (area.empty())
        area.push_back(QRect());
    if (area.size() > MostClipRects) {
        QRect bounds;
        for (const QRect& r : area)
            bounds |= r;
        area = {bounds};
    }
    return area;
}

std::optional<PaintReport> SceneRepaint::PaintChangedInBands(QImage& image, QSize clientSize, const ViewZoom& zoom,
                                                             const QRect& bounds, int threads)
{
    Bricks.Prepare(View.Layers(), View.TheBrickTypes);
    PartialRegion = QRegion(bounds);
    QPainter idle;
    PaintContext whole{idle, idle, clientSize, View, Settings};
    whole.Index = &Bricks;
    whole.Zoom = zoom;
    whole.Area = {bounds};
    // Each band paints everything of the scene that touches its part of the
    // area, clipped to it: together the pixels of one paint clipped to it all.
    PaintInBands(
        image, whole, threads, PaintSceneBody,
        [&] {
            PaintResources resources(whole);
            ReportSceneBody(whole);
        },
        bounds);
    PaintReport report = PaintFurnitureOver(image, whole, bounds);
    // Something to say is said by a full paint, as it always was.
    if (!report.Messages.empty() || !report.LogLines.isEmpty())
        return std::nullopt;
    return report;
}

std::optional<PaintReport> SceneRepaint::PaintChanged(QImage& image, QSize clientSize, const ViewZoom& zoom,
                                                      const FurnitureState& furniture, int threads)
{
    std::vector<QRect> area = AreaToPaint(clientSize, zoom, furniture);
    if (Changed.size() > 2 * MostChangedBricks) {
        QRect bounds;
        for (const QRect& r : area)
            bounds |= r;
        // Round many bricks over nearly all the window, all of it costs no more.
        const std::int64_t client = std::int64_t(clientSize.width()) * clientSize.height();
        if (10 * std::int64_t(bounds.width()) * bounds.height() > 8 * client)
            return std::nullopt;
        return PaintChangedInBands(image, clientSize, zoom, bounds, threads);
    }
    Bricks.Prepare(View.Layers(), View.TheBrickTypes);
    QRegion clip;
    for (const QRect& r : area)
        clip += r;
    PartialRegion = clip;
    QPainter painter(&image);
    painter.setClipRegion(clip);
    PaintContext ctx = Context(painter, clientSize);
    ctx.Index = &Bricks;
    ctx.Zoom = zoom;
    ctx.Area = std::move(area);
    // Follow drops the layer pictures on a change of any other layer.
    if (CacheValid) {
        // Under the layer as it was, the layer, then over it as it was.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(0, 0), Below);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        PaintLayers(ctx, CachedSlot, CachedSlot);
        painter.drawImage(QPointF(0, 0), Above);
        PaintSceneFurniture(ctx);
    } else {
        PaintScene(ctx);
    }
    // Something to say means a brick of a missing style or a layer gone: a
    // full paint says it as it always did.
    if (!ctx.Report.Messages.empty() || !ctx.Report.LogLines.isEmpty())
        return std::nullopt;
    return std::move(ctx.Report);
}

PaintContext SceneRepaint::Context(QPainter& surface, QSize clientSize) const
{
    PaintContext ctx{surface, surface, clientSize, View, Settings};
    ctx.Active = Steps;
    ctx.ActiveSettled = true;
    return ctx;
}

PaintReport SceneRepaint::Paint(QImage& image, QSize clientSize, int threads, const ViewZoom& zoom,
                                const ActiveLayerSteps& settled)
{
    Steps = settled;
    SceneKey key = KeyOfScene(View, Settings, clientSize, image.devicePixelRatio(), zoom.Factor());
    // The value the picture was worked out from, before the paint settled it.
    key.ActiveLayer = Steps.Axes;
    // The index files bricks by the size of their boxes, which the catalogue gives.
    if (!PaintedKey || PaintedKey->Styles != key.Styles)
        Bricks.Follow(DrawingChange{.What = DrawingChange::Scope::Everything}, View.TheBrickTypes);
    const FurnitureState furniture = Furniture(image, clientSize);
    const bool partialMayDo = !FullNeeded && PaintedKey && *PaintedKey == key && !PaintedSaidSomething &&
                              View.ClearBackground && Bricks.Follows(View.Layers());
    std::optional<PaintReport> partial;
    if (partialMayDo)
        partial = PaintChanged(image, clientSize, zoom, furniture, threads);
    LastPartial = partial.has_value();
    PaintReport report = partial ? std::move(*partial) : PaintAll(image, clientSize, threads, zoom);
    PaintedKey = key;
    PaintedFurniture = furniture;
    PaintedSaidSomething = !report.Messages.empty() || !report.LogLines.isEmpty();
    FullNeeded = false;
    Changed.clear();
    return report;
}
