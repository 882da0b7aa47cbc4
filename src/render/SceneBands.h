#pragma once
// The scene painted in horizontal bands at once, one band per thread, each
// clipped to its rows of the one picture: the same pixels and the same
// report as PaintScene on one thread.

#include "model/ActiveLayer.h"
#include "render/PaintReport.h"
#include "render/ViewZoom.h"

#include <QImage>
#include <QSize>
#include <functional>

class DrawingState;
class SharedSettings;
class BrickIndex;
struct PaintContext;

// Threads the machine is best served by, at least 1.
int PaintThreadCount();

// Paints the scene of `view` into `image` (whose logical size is at least
// `clientSize`) with `threads` threads (1 paints on the caller's thread
// only) at `zoom`. `index`, when given, must be prepared for the drawing.
// `settled`, when given, holds the active layer's steps its caller worked out
// before the paint (SettleActiveLayerOfScene); else they come from the settings.
PaintReport PaintSceneInBands(QImage& image, QSize clientSize, const DrawingState& view,
                              const SharedSettings& settings, const BrickIndex* index, int threads,
                              const ViewZoom& zoom = ViewZoom(), const ActiveLayerSteps* settled = nullptr);

// Runs `work(top, bottom)` for the rows 0..height split in bands, one per
// thread, on the paint pool, and returns when all are done; with one band,
// on the caller's thread.
void RunOnRowBands(int height, int threads, const std::function<void(int top, int bottom)>& work);

// Runs `paint` for each band of `image` on the pool, each with a context like
// `whole` (its view, settings, zoom, index and active-layer steps) drawing on
// `image`, clipped to the band, and reporting nothing; `meanwhile` runs on the
// caller's thread while they paint. Returns when all are done. With `within`,
// the bands split that rectangle's rows instead of the whole picture's.
void PaintInBands(QImage& image, const PaintContext& whole, int threads,
                  const std::function<void(PaintContext&)>& paint, const std::function<void()>& meanwhile = {},
                  const QRect& within = QRect());

// Runs `paint` with a context like `whole` on the picture laid out as
// `layout` whose pixels start at `bits`, clipped to `band`, reporting nothing:
// one band of PaintInBands.
void PaintOnRows(uchar* bits, const QImage& layout, const PaintContext& whole, QRect band,
                 const std::function<void(PaintContext&)>& paint);

// Paints the sample panel and the labels over a picture whose body the bands
// painted, and hands back the report `whole` gathered with theirs added;
// with `clip`, only within it.
PaintReport PaintFurnitureOver(QImage& image, PaintContext& whole, const QRect& clip = QRect());
