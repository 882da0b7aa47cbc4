#pragma once
// Keeps a window's picture up to date at the least cost: after a change of
// some bricks only the pixels those bricks covered before and cover after are
// painted again, with everything of the scene that touches them, in the
// scene's order; anything else paints the whole scene, in bands on every core.
// Either way the picture is the one a full PaintScene gives.

#include "model/ActiveLayer.h"
#include "render/BrickIndex.h"
#include "render/PaintContext.h"
#include "render/PaintReport.h"
#include "render/ViewZoom.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class DrawingState;
class SharedSettings;

// Everything besides the bricks, the sample and the labels that the picture
// depends on: when any of it differs from the last paint, all is painted again.
struct SceneKey {
    QSize ClientSize;
    qreal PixelRatio = 1;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    bool ShowGrid = false;
    std::int32_t GridWidth = 0;
    std::int32_t ActiveLayer = 0;
    std::int32_t ViewMode = 0;
    // The layer table's origin and which slots are used at which levels.
    std::size_t Layers = 0;
    // The catalogue's ids and sizes, which give every box its size.
    std::size_t Styles = 0;
    // The window's zoom factor.
    double Zoom = 1;

    friend bool operator==(const SceneKey&, const SceneKey&) = default;
};
SceneKey KeyOfScene(const DrawingState& view, const SharedSettings& settings, QSize clientSize, qreal pixelRatio,
                    double zoom = 1);

class SceneRepaint {
public:
    SceneRepaint(const DrawingState& view, const SharedSettings& settings);

    // Takes one change of the drawing into account (its document's signal).
    void Follow(const DrawingChange& change);
    // The picture no longer shows the scene (something else was drawn over it).
    void Forget() { FullNeeded = true; }

    // Brings `image` (of logical size `clientSize`) up to date at `zoom`;
    // `threads` as for PaintSceneInBands. `settled` are the active layer's
    // steps its caller worked out before the paint (SettleActiveLayerOfScene).
    // Returns what the paint would say.
    PaintReport Paint(QImage& image, QSize clientSize, int threads, const ViewZoom& zoom,
                      const ActiveLayerSteps& settled);

    // Whether the last Paint painted only part of the picture.
    bool LastPaintWasPartial() const { return LastPartial; }
    // The part of the picture the last partial paint painted again.
    const QRegion& LastPaintedRegion() const { return PartialRegion; }
    // From how many bricks in the layers shown a full paint also keeps the
    // picture without the active layer, as two images: what lies under it
    // and what lies over it. An edit of the active layer then paints only
    // that layer's bricks, between the two.
    void SetLayerCacheThreshold(std::size_t bricks) { CacheFromBricks = bricks; }
    static constexpr std::size_t DefaultLayerCacheThreshold = 4096;
    const BrickIndex& Index() const { return Bricks; }

private:
    // A context of the paint in progress, seeing its settled steps.
    PaintContext Context(QPainter& surface, QSize clientSize) const;
    PaintReport PaintAll(QImage& image, QSize clientSize, int threads, const ViewZoom& zoom);
    PaintReport PaintAllAroundLayer(QImage& image, QSize clientSize, int threads, int slot, const ViewZoom& zoom);
    // The slot whose edits the layer images serve at the next full paint, or -1.
    int SlotToCache(QSize clientSize) const;
    // The screen boxes of the bricks changed since the last paint, before and after.
    std::vector<QRect> Damage(QSize clientSize, const ViewZoom& zoom) const;
    // Where the sample panel and the labels lie, and what they show.
    struct FurnitureState {
        std::vector<QRect> Rects;
        QStringList Shown;
        friend bool operator==(const FurnitureState&, const FurnitureState&) = default;
    };
    FurnitureState Furniture(const QImage& image, QSize clientSize) const;
    // The rectangles a paint of what changed covers.
    std::vector<QRect> AreaToPaint(QSize clientSize, const ViewZoom& zoom, const FurnitureState& furniture) const;
    // Paints only what changed; nothing when the paint would have something
    // to say, which a full paint must say.
    std::optional<PaintReport> PaintChanged(QImage& image, QSize clientSize, const ViewZoom& zoom,
                                            const FurnitureState& furniture, int threads);
    // The same for many changed bricks: everything within `bounds`, in bands.
    std::optional<PaintReport> PaintChangedInBands(QImage& image, QSize clientSize, const ViewZoom& zoom,
                                                   const QRect& bounds, int threads);

    const DrawingState& View;
    const SharedSettings& Settings;
    // The active layer's steps of the paint in progress.
    ActiveLayerSteps Steps;
    BrickIndex Bricks;
    // The bricks changed since the last paint, each as it was and as it is.
    std::vector<std::pair<int, PlacedBrick>> Changed;
    bool FullNeeded = true;
    bool LastPartial = false;
    QRegion PartialRegion;
    // What the last paint showed: its key, where its sample and labels lie,
    // and whether it had anything to say (a partial paint would not say it).
    std::optional<SceneKey> PaintedKey;
    FurnitureState PaintedFurniture;
    bool PaintedSaidSomething = false;
    // The picture without layer CachedSlot, under it and over it; valid only
    // while CacheValid.
    std::size_t CacheFromBricks = DefaultLayerCacheThreshold;
    QImage Below;
    QImage Above;
    int CachedSlot = -1;
    bool CacheValid = false;
};
