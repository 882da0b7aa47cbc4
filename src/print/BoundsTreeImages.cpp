// The print dialog's dimension icons.

#include "print/BoundsTreeImages.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

// A bar at the low or high end of an axis, with an arrow pointing at it.
void DrawXEnd(QPainter& p, bool high)
{
    p.setPen(QPen(TreeBlue, 1));
    p.drawLine(4, 1, 10, 7);
    p.drawLine(10, 1, 4, 7);
    p.setPen(QPen(TreeInk, 1));
    const int bar = high ? 13 : 1;
    p.drawLine(bar, 8, bar, 14);
    p.drawLine(3, 11, 11, 11);
    if (high)
        DrawTreeArrowHead(p, QPoint(12, 11), QPoint(9, 8), QPoint(9, 14));
    else
        DrawTreeArrowHead(p, QPoint(2, 11), QPoint(5, 8), QPoint(5, 14));
}

void DrawYEnd(QPainter& p, bool high)
{
    p.setPen(QPen(TreeBlue, 1));
    p.drawLine(1, 4, 4, 7);
    p.drawLine(7, 4, 4, 7);
    p.drawLine(4, 7, 4, 11);
    p.setPen(QPen(TreeInk, 1));
    const int bar = high ? 13 : 1;
    p.drawLine(8, bar, 14, bar);
    p.drawLine(11, 3, 11, 11);
    if (high)
        DrawTreeArrowHead(p, QPoint(11, 12), QPoint(8, 9), QPoint(14, 9));
    else
        DrawTreeArrowHead(p, QPoint(11, 2), QPoint(8, 5), QPoint(14, 5));
}

void DrawMinX(QPainter& p) { DrawXEnd(p, false); }
void DrawMaxX(QPainter& p) { DrawXEnd(p, true); }
void DrawMinY(QPainter& p) { DrawYEnd(p, false); }
void DrawMaxY(QPainter& p) { DrawYEnd(p, true); }

void DrawHeading(QPainter& p)
{
    // A sheet with a brick on it.
    p.setPen(TreeInk);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 12, 12);
    p.setBrush(TreeBrickRed);
    p.drawRect(3, 6, 8, 4);
}

void DrawLayerCount(QPainter& p)
{
    // Three courses stacked.
    p.setPen(TreeInk);
    p.setBrush(TreeBrickRed);
    for (int course = 0; course < 3; ++course)
        p.drawRect(2 + course, 10 - 4 * course, 10, 3);
}

} // namespace

BoundsTreeImages::BoundsTreeImages()
    : TreeImages({DrawMinX, DrawMinY, DrawMaxX, DrawMaxY, DrawHeading, DrawLayerCount})
{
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
