// The drawing window's back buffer, sized for the screen's pixels.

#include "view/BackBuffer.h"

#include <QColor>
#include <QtMath>

QSize BackBufferPixels(QSize size, qreal ratio)
{
    const QSize logical = size.expandedTo(QSize(1, 1));
    if (ratio == 1.0)
        return logical;
    return QSize(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio)).expandedTo(QSize(1, 1));
}

bool FitBackBuffer(QImage& buffer, QSize size, qreal ratio)
{
    if (!(ratio > 0.0))
        ratio = 1.0;
    const QSize pixels = BackBufferPixels(size, ratio);
    if (!buffer.isNull() && buffer.size() == pixels && buffer.devicePixelRatio() == ratio)
        return false;
    buffer = QImage(pixels, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(ratio);
    // At a fractional ratio the last device row and column lie partly outside
    // the logical area the painters cover: they show what an unpainted window shows.
    if (ratio != 1.0)
        buffer.fill(Qt::black);
    return true;
}
