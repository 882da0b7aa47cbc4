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

// Paints the body of the scene in `band` of the picture whose pixels start at `bits`.
void PaintBand(uchar* bits, const QImage& layout, QSize clientSize, QRect band, const DrawingState& view,
               const SharedSettings& settings, const BrickIndex* index, const ActiveLayerSteps& active)
{
    // A view of the whole picture, so that every band rasterises each shape
    // exactly as one painter on the whole picture would; the clip keeps it to its rows.
    QImage whole(bits, layout.width(), layout.height(), layout.bytesPerLine(), layout.format());
    whole.setDevicePixelRatio(layout.devicePixelRatio());
    QPainter painter(&whole);
    painter.setClipRect(band);
    PaintContext ctx{painter, painter, clientSize, view, settings};
    ctx.Active = active;
    ctx.Index = index;
    ctx.Area = {band};
    ctx.Reporting = false;
    PaintSceneBody(ctx);
}

} // namespace

int PaintThreadCount()
{
    return std::max(1, QThread::idealThreadCount());
}

PaintReport PaintSceneInBands(QImage& image, QSize clientSize, const DrawingState& view,
                              const SharedSettings& settings, const BrickIndex* index, int threads)
{
    // Bands split the picture's own rows, so that nothing drawn past the
    // client area is lost either.
    const QSize picture = image.deviceIndependentSize().toSize();
    const int height = picture.height();
    const int bands = std::clamp(std::min(threads, height / MinimumBandHeight), 1, 256);
    if (bands <= 1) {
        QPainter painter(&image);
        PaintContext ctx{painter, painter, clientSize, view, settings};
        ctx.Index = index;
        PaintScene(ctx);
        return std::move(ctx.Report);
    }

    // The active layer's steps and the report are the whole picture's, worked
    // out here once while the bands paint.
    QPainter idle;
    PaintContext whole{idle, idle, clientSize, view, settings};
    whole.Index = index;
    uchar* bits = image.bits(); // detaches here, before any band writes
    std::latch done(bands);
    for (int b = 0; b < bands; ++b) {
        const int top = height * b / bands;
        const int bottom = height * (b + 1) / bands;
        const QRect band(0, top, picture.width(), bottom - top);
        BandPool().start([&, band] {
            PaintBand(bits, image, clientSize, band, view, settings, index, whole.Active);
            done.count_down();
        });
    }
    {
        PaintResources resources(whole);
        ReportSceneBody(whole);
    }
    done.wait();

    QPainter painter(&image);
    PaintContext over{painter, painter, clientSize, view, settings};
    over.Active = whole.Active;
    over.Report = std::move(whole.Report);
    over.EmptyCatalogueReported = whole.EmptyCatalogueReported;
    PaintSceneFurniture(over);
    return std::move(over.Report);
}
