// Painting the scene's bands on a thread pool.

#include "render/SceneBands.h"

#include "render/PaintContext.h"
#include "render/PaintTools.h"
#include "render/ScenePainter.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <latch>

namespace {

// Bands lower than this cost more in bricks painted twice, across their
// edges, than they win.
constexpr int MinimumBandHeight = 48;

QThreadPool& BandPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(PaintThreadCount());
        // Kept for the next paint rather than started again.
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

int BandCount(int height, int threads)
{
    return std::clamp(std::min(threads, height / MinimumBandHeight), 1, 256);
}

int BandCount(const QImage& image, int threads)
{
    return BandCount(int(image.deviceIndependentSize().height()), threads);
}

} // namespace

void PaintOnRows(uchar* bits, const QImage& layout, const PaintContext& whole, QRect band,
                 const std::function<void(PaintContext&)>& paint)
{
    // A view of the whole picture, so that every band rasterises each shape
    // exactly as one painter on the whole picture would; the clip keeps it to
    // its rows.
    QImage view(bits, layout.width(), layout.height(), layout.bytesPerLine(), layout.format());
    view.setDevicePixelRatio(layout.devicePixelRatio());
    QPainter painter(&view);
    painter.setClipRect(band);
    PaintContext ctx{painter, painter, whole.ClientSize, whole.View, whole.Settings};
    ctx.Active = whole.Active;
    ctx.Zoom = whole.Zoom;
    ctx.Index = whole.Index;
    ctx.Area = {band};
    ctx.Reporting = false;
    ctx.Colours = whole.Colours;
    paint(ctx);
}

int PaintThreadCount()
{
    return std::max(1, QThread::idealThreadCount());
}

void RunOnRowBands(int height, int threads, const std::function<void(int top, int bottom)>& work)
{
    const int bands = BandCount(height, threads);
    if (bands <= 1) {
        work(0, height);
        return;
    }
    std::latch done(bands);
    for (int b = 0; b < bands; ++b) {
        const int top = height * b / bands;
        const int bottom = height * (b + 1) / bands;
        BandPool().start([&, top, bottom] {
            work(top, bottom);
            done.count_down();
        });
    }
    done.wait();
}

void PaintInBands(QImage& image, const PaintContext& whole, int threads,
                  const std::function<void(PaintContext&)>& paint, const std::function<void()>& meanwhile,
                  const QRect& within)
{
    // Bands split the picture's own rows, so that nothing drawn past the
    // client area is lost either.
    const QRect split = within.isNull() ? QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()) : within;
    const int bands = BandCount(split.height(), threads);
    uchar* bits = image.bits(); // detaches here, before any band writes
    std::latch done(bands);
    for (int b = 0; b < bands; ++b) {
        const int top = split.top() + split.height() * b / bands;
        const int bottom = split.top() + split.height() * (b + 1) / bands;
        const QRect band(split.left(), top, split.width(), bottom - top);
        BandPool().start([&, band] {
            PaintOnRows(bits, image, whole, band, paint);
            done.count_down();
        });
    }
    if (meanwhile)
        meanwhile();
    done.wait();
}

PaintReport PaintSceneInBands(QImage& image, QSize clientSize, const DrawingState& view,
                              const SharedSettings& settings, const BrickIndex* index, int threads,
                              const ViewZoom& zoom, const ActiveLayerSteps* settled)
{
    auto settle = [settled](PaintContext& ctx) {
        if (!settled)
            return;
        ctx.Active = *settled;
        ctx.ActiveSettled = true;
    };
    if (BandCount(image, threads) <= 1) {
        QPainter painter(&image);
        PaintContext ctx{painter, painter, clientSize, view, settings};
        settle(ctx);
        ctx.Index = index;
        ctx.Zoom = zoom;
        PaintScene(ctx);
        return std::move(ctx.Report);
    }

    // The active layer's steps and the report are the whole picture's, worked
    // out here once while the bands paint.
    QPainter idle;
    PaintContext whole{idle, idle, clientSize, view, settings};
    settle(whole);
    whole.Index = index;
    whole.Zoom = zoom;
    PaintInBands(image, whole, threads, PaintSceneBody, [&] {
        PaintResources resources(whole);
        ReportSceneBody(whole);
    });

    return PaintFurnitureOver(image, whole);
}

PaintReport PaintFurnitureOver(QImage& image, PaintContext& whole, const QRect& clip)
{
    QPainter painter(&image);
    if (!clip.isNull())
        painter.setClipRect(clip);
    PaintContext over{painter, painter, whole.ClientSize, whole.View, whole.Settings};
    over.Active = whole.Active;
    over.Report = std::move(whole.Report);
    over.EmptyCatalogueReported = whole.EmptyCatalogueReported;
    PaintSceneFurniture(over);
    return std::move(over.Report);
}
