#include "view/ViewCursor.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <cstdlib>

namespace {

// The same cross in device pixels at twice the size: the bars keep their two
// logical pixels, the diagonals step one device pixel at a time, and the
// white halo is one logical pixel wide.
QCursor FineViewCursor()
{
    constexpr int size = 64, cx = 32, cy = 18;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    auto ink = [&](int x, int y) {
        const bool across = x >= cx - 18 && x < cx + 20 && y >= cy && y < cy + 4;
        const bool upright = y >= cy - 18 && y < cy + 20 && x >= cx && x < cx + 4;
        // The diagonals run through the centres of the pixels the small cross sets.
        const bool inSpan = x >= cx - 12 && x < cx + 14;
        const bool down = inSpan && std::abs((y - cy) - (x - cx)) <= 1;
        const bool up = inSpan && std::abs((x - cx) + (y - cy) - 1) <= 1;
        return across || upright || down || up;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (ink(x, y)) {
                image.setPixel(x, y, qRgb(0, 0, 0));
                continue;
            }
            bool nearInk = false;
            for (int dy = -2; dy <= 2 && !nearInk; ++dy)
                for (int dx = -2; dx <= 2 && !nearInk; ++dx)
                    nearInk = ink(x + dx, y + dy);
            if (nearInk)
                image.setPixel(x, y, qRgb(255, 255, 255));
        }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2.0);
    // The X11 platform puts the hot spot at these pixels of the picture as given.
    return QCursor(pixmap, cx, cy);
}

// Only X11 is known to show a cursor picture of ratio 2 at its logical size
// with the hot spot in device pixels; elsewhere the cursor stays as it was.
bool FineCursorShown()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

QCursor ViewCursor(qreal ratio)
{
    if (ratio >= 2.0 && FineCursorShown())
        return FineViewCursor();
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
