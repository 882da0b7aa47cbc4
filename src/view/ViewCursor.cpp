#include "view/ViewCursor.h"

#include <QImage>

QCursor ViewCursor()
{
    // Drawn here rather than loaded, so the shape is plain in the code.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb ink = qRgb(0, 0, 0);
    const QRgb halo = qRgb(255, 255, 255);
    constexpr int cx = 16, cy = 9;
    auto put = [&](int x, int y, QRgb colour) {
        if (x >= 0 && x < 32 && y >= 0 && y < 32)
            image.setPixel(x, y, colour);
    };
    auto plot = [&](int x, int y) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (x + dx >= 0 && x + dx < 32 && y + dy >= 0 && y + dy < 32
                    && qAlpha(image.pixel(x + dx, y + dy)) == 0)
                    put(x + dx, y + dy, halo);
    };
    for (int i = -9; i <= 9; ++i) {
        plot(cx + i, cy);
        plot(cx + i, cy + 1);
        plot(cx, cy + i);
        plot(cx + 1, cy + i);
        if (std::abs(i) <= 6) {
            plot(cx + i, cy + i);
            plot(cx + i, cy - i);
        }
    }
    for (int i = -9; i <= 9; ++i) {
        put(cx + i, cy, ink);
        put(cx + i, cy + 1, ink);
        put(cx, cy + i, ink);
        put(cx + 1, cy + i, ink);
        if (std::abs(i) <= 6) {
            put(cx + i, cy + i, ink);
            put(cx + i, cy - i, ink);
        }
    }
    return QCursor(QPixmap::fromImage(image), cx, cy);
}
