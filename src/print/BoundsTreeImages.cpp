// The dimension icons, drawn in code so that there is no image file to go missing.

#include "print/BoundsTreeImages.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>

namespace {

const QColor Ink(0, 0, 0);
const QColor BrickRed(176, 48, 32);
const QColor Blue(32, 64, 160);
const QColor SelectedYellow(255, 255, 0);

void DrawArrowHead(QPainter& p, QPoint tip, QPoint back1, QPoint back2)
{
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygon({tip, back1, back2}));
}

// A bar at the low or high end of an axis, with an arrow pointing at it.
void DrawXEnd(QPainter& p, bool high)
{
    p.setPen(QPen(Blue, 1));
    p.drawLine(4, 1, 10, 7);
    p.drawLine(10, 1, 4, 7);
    p.setPen(QPen(Ink, 1));
    const int bar = high ? 13 : 1;
    p.drawLine(bar, 8, bar, 14);
    p.drawLine(3, 11, 11, 11);
    if (high)
        DrawArrowHead(p, QPoint(12, 11), QPoint(9, 8), QPoint(9, 14));
    else
        DrawArrowHead(p, QPoint(2, 11), QPoint(5, 8), QPoint(5, 14));
}

void DrawYEnd(QPainter& p, bool high)
{
    p.setPen(QPen(Blue, 1));
    p.drawLine(1, 4, 4, 7);
    p.drawLine(7, 4, 4, 7);
    p.drawLine(4, 7, 4, 11);
    p.setPen(QPen(Ink, 1));
    const int bar = high ? 13 : 1;
    p.drawLine(8, bar, 14, bar);
    p.drawLine(11, 3, 11, 11);
    if (high)
        DrawArrowHead(p, QPoint(11, 12), QPoint(8, 9), QPoint(14, 9));
    else
        DrawArrowHead(p, QPoint(11, 2), QPoint(8, 5), QPoint(14, 5));
}

void DrawMinX(QPainter& p) { DrawXEnd(p, false); }
void DrawMaxX(QPainter& p) { DrawXEnd(p, true); }
void DrawMinY(QPainter& p) { DrawYEnd(p, false); }
void DrawMaxY(QPainter& p) { DrawYEnd(p, true); }

void DrawHeading(QPainter& p)
{
    // A sheet with a brick on it.
    p.setPen(Ink);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 12, 12);
    p.setBrush(BrickRed);
    p.drawRect(3, 6, 8, 4);
}

void DrawLayerCount(QPainter& p)
{
    // Three courses stacked.
    p.setPen(Ink);
    p.setBrush(BrickRed);
    for (int course = 0; course < 3; ++course)
        p.drawRect(2 + course, 10 - 4 * course, 10, 3);
}

QImage Draw(void (*painter)(QPainter&), bool selected)
{
    QImage image(BoundsTreeImages::IconSize, BoundsTreeImages::IconSize, QImage::Format_ARGB32);
    image.fill(selected ? SelectedYellow : QColor(Qt::transparent));
    QPainter p(&image);
    painter(p);
    return image;
}

} // namespace

BoundsTreeImages::BoundsTreeImages()
{
    void (*const painters[])(QPainter&) = {DrawMinX, DrawMinY, DrawMaxX, DrawMaxY, DrawHeading,
                                           DrawLayerCount};
    for (int pair = 0; pair < ImageCount / 2; ++pair) {
        Images[size_t(2 * pair)] = Draw(painters[pair], false);
        Images[size_t(2 * pair + 1)] = Draw(painters[pair], true);
        QIcon& icon = Icons[size_t(pair)];
        icon.addPixmap(QPixmap::fromImage(Images[size_t(2 * pair)]), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(Images[size_t(2 * pair + 1)]), QIcon::Selected);
    }
}

const BoundsTreeImages& BoundsTreeImages::Shared()
{
    // Freed as the application ends, while its pixmaps can still be freed.
    static BoundsTreeImages* shared = nullptr;
    if (!shared) {
        shared = new BoundsTreeImages;
        qAddPostRoutine([] {
            delete shared;
            shared = nullptr;
        });
    }
    return *shared;
}

const QImage& BoundsTreeImages::Image(int index) const
{
    return Images[size_t(std::clamp(index, 0, ImageCount - 1))];
}

const QIcon& BoundsTreeImages::Icon(Pair pair) const
{
    return Icons[size_t(std::clamp(int(pair) / 2, 0, ImageCount / 2 - 1))];
}
