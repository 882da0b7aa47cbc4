#pragma once
// The drawing window's back buffer in the screen's own pixels: a view of
// `size` logical pixels on a screen of `ratio` device pixels per logical pixel
// keeps a picture of size * ratio pixels, so a HiDPI screen shows edges and
// lines at its own resolution rather than doubled. Painters still draw in
// logical pixels; the buffer's device pixel ratio scales them.

#include <QImage>
#include <QSize>

// The buffer's size in device pixels: at least one pixel each way, and
// rounded up so that the picture covers the whole window.
QSize BackBufferPixels(QSize size, qreal ratio);

// Makes `buffer` fit: keeps it (and the picture in it) while its size and
// ratio are right, else makes a new one. True when it made a new one.
bool FitBackBuffer(QImage& buffer, QSize size, qreal ratio);
