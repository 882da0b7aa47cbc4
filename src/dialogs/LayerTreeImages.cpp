// The layer manager's tree icons.

#include "dialogs/LayerTreeImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

namespace {

const QColor Mortar(224, 224, 208);

void DrawLayer(QPainter& p)
{
    // Three courses of bricks, joints staggered.
    p.setPen(Qt::NoPen);
    p.setBrush(Mortar);
    p.drawRect(1, 3, 13, 10);
    p.setBrush(TreeBrickRed);
    for (int course = 0; course < 3; ++course) {
        const int y = 4 + course * 3;
        // Odd courses start half a step to the left and are clipped to 2..12. Course 0 has bricks
        // at 2..6 and 8..12; course 1 starts at x -1, 5 and 11, which gives 2..3, 5..9 and 11..12.
        // Each course is two pixels high in a step of three, leaving one row of mortar.
        const int shift = course % 2 == 0 ? 0 : 3;
        for (int x = 2 - shift; x < 14; x += 6)
            p.drawRect(QRect(QPoint(std::max(x, 2), y), QPoint(std::min(x + 4, 12), y + 1)));
    }
    p.setPen(TreeInk);
    p.setBrush(Qt::NoBrush);
    // An outline reaches one pixel further than a fill of the same size, so width 12 ends at x 13,
    // the last column of the 13-wide mortar.
    p.drawRect(1, 3, 12, 10);
}

void DrawBrick(QPainter& p)
{
    // One brick seen from above and the side.
    p.setPen(TreeInk);
    p.setBrush(TreeBrickRed.lighter(130));
    p.drawPolygon(QPolygon({QPoint(1, 6), QPoint(5, 3), QPoint(13, 3), QPoint(9, 6)}));
    p.setBrush(TreeBrickRed);
    // The outline reaches x 9 and y 11, where the side face begins, so the faces share their
    // edges.
    p.drawRect(1, 6, 8, 5);
    p.setBrush(TreeBrickRed.darker(130));
    p.drawPolygon(QPolygon({QPoint(9, 6), QPoint(13, 3), QPoint(13, 8), QPoint(9, 11)}));
}

void DrawXPosition(QPainter& p)
{
    // The letter X above an arrow to the right.
    p.setPen(QPen(TreeBlue, 1));
    p.drawLine(3, 1, 9, 7);
    p.drawLine(9, 1, 3, 7);
    p.setPen(QPen(TreeInk, 1));
    // The shaft stops at x 11, level with the two rear points of the head.
    p.drawLine(1, 11, 11, 11);
    DrawTreeArrowHead(p, QPoint(14, 11), QPoint(11, 8), QPoint(11, 14));
}

void DrawYPosition(QPainter& p)
{
    // The letter Y beside an arrow downwards.
    p.setPen(QPen(TreeBlue, 1));
    p.drawLine(1, 1, 4, 4);
    p.drawLine(7, 1, 4, 4);
    p.drawLine(4, 4, 4, 8);
    p.setPen(QPen(TreeInk, 1));
    p.drawLine(11, 1, 11, 10);
    DrawTreeArrowHead(p, QPoint(11, 14), QPoint(8, 10), QPoint(14, 10));
}

void DrawNoBricks(QPainter& p)
{
    // An empty course, struck through.
    p.setPen(QPen(TreeInk, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 4, 12, 7);
    p.setPen(QPen(TreeBrickRed, 2));
    p.drawLine(2, 13, 13, 2);
}

void DrawHeight(QPainter& p)
{
    // A rise between two levels.
    p.setPen(QPen(TreeInk, 1));
    p.drawLine(1, 0, 13, 0);
    p.drawLine(1, 14, 13, 14);
    p.setPen(QPen(TreeBlue, 1));
    p.drawLine(7, 4, 7, 10);
    DrawTreeArrowHead(p, QPoint(7, 1), QPoint(4, 4), QPoint(10, 4));
    DrawTreeArrowHead(p, QPoint(7, 13), QPoint(4, 10), QPoint(10, 10));
}

void DrawRotation(QPainter& p)
{
    // Three quarters of a turn.
    p.setPen(QPen(TreeBlue, 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc starts
    // at the top and runs over the left and the bottom to the right. The head sits at its start
    // and points right, so the turn reads as clockwise.
    p.drawArc(QRect(2, 2, 10, 10), 90 * 16, 270 * 16);
    p.setPen(QPen(TreeBlue, 1));
    DrawTreeArrowHead(p, QPoint(11, 1), QPoint(7, -1), QPoint(7, 4));
}

} // namespace

// The order must match Pair, whose values are twice the position here: DrawHeight is at index 5
// and HeightItem is 10.
LayerTreeImages::LayerTreeImages()
    : TreeImages({DrawLayer, DrawBrick, DrawXPosition, DrawYPosition, DrawNoBricks, DrawHeight, DrawRotation})
{
}
