// The tree icons, drawn in code so that there is no image file to go missing.

#include "dialogs/LayerTreeImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>

namespace {

const QColor Ink(0, 0, 0);
const QColor BrickRed(176, 48, 32);
const QColor Mortar(224, 224, 208);
const QColor Blue(32, 64, 160);
const QColor SelectedYellow(255, 255, 0);

void DrawLayer(QPainter& p)
{
    // Three courses of bricks, joints staggered.
    p.setPen(Qt::NoPen);
    p.setBrush(Mortar);
    p.drawRect(1, 3, 13, 10);
    p.setBrush(BrickRed);
    for (int course = 0; course < 3; ++course) {
        const int y = 4 + course * 3;
        const int shift = course % 2 == 0 ? 0 : 3;
        for (int x = 2 - shift; x < 14; x += 6)
            p.drawRect(QRect(QPoint(std::max(x, 2), y), QPoint(std::min(x + 4, 12), y + 1)));
    }
    p.setPen(Ink);
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 3, 12, 10);
}

void DrawBrick(QPainter& p)
{
    // One brick seen from above and the side.
    p.setPen(Ink);
    p.setBrush(BrickRed.lighter(130));
    p.drawPolygon(QPolygon({QPoint(1, 6), QPoint(5, 3), QPoint(13, 3), QPoint(9, 6)}));
    p.setBrush(BrickRed);
    p.drawRect(1, 6, 8, 5);
    p.setBrush(BrickRed.darker(130));
    p.drawPolygon(QPolygon({QPoint(9, 6), QPoint(13, 3), QPoint(13, 8), QPoint(9, 11)}));
}

void DrawArrowHead(QPainter& p, QPoint tip, QPoint back1, QPoint back2)
{
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygon({tip, back1, back2}));
}

void DrawXPosition(QPainter& p)
{
    // The letter X above an arrow to the right.
    p.setPen(QPen(Blue, 1));
    p.drawLine(3, 1, 9, 7);
    p.drawLine(9, 1, 3, 7);
    p.setPen(QPen(Ink, 1));
    p.drawLine(1, 11, 11, 11);
    DrawArrowHead(p, QPoint(14, 11), QPoint(11, 8), QPoint(11, 14));
}

void DrawYPosition(QPainter& p)
{
    // The letter Y beside an arrow downwards.
    p.setPen(QPen(Blue, 1));
    p.drawLine(1, 1, 4, 4);
    p.drawLine(7, 1, 4, 4);
    p.drawLine(4, 4, 4, 8);
    p.setPen(QPen(Ink, 1));
    p.drawLine(11, 1, 11, 10);
    DrawArrowHead(p, QPoint(11, 14), QPoint(8, 10), QPoint(14, 10));
}

void DrawNoBricks(QPainter& p)
{
    // An empty course, struck through.
    p.setPen(QPen(Ink, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 4, 12, 7);
    p.setPen(QPen(BrickRed, 2));
    p.drawLine(2, 13, 13, 2);
}

void DrawHeight(QPainter& p)
{
    // A rise between two levels.
    p.setPen(QPen(Ink, 1));
    p.drawLine(1, 0, 13, 0);
    p.drawLine(1, 14, 13, 14);
    p.setPen(QPen(Blue, 1));
    p.drawLine(7, 4, 7, 10);
    DrawArrowHead(p, QPoint(7, 1), QPoint(4, 4), QPoint(10, 4));
    DrawArrowHead(p, QPoint(7, 13), QPoint(4, 10), QPoint(10, 10));
}

void DrawRotation(QPainter& p)
{
    // Three quarters of a turn.
    p.setPen(QPen(Blue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRect(2, 2, 10, 10), 90 * 16, 270 * 16);
    p.setPen(QPen(Blue, 1));
    DrawArrowHead(p, QPoint(11, 1), QPoint(7, -1), QPoint(7, 4));
}

QImage Draw(void (*painter)(QPainter&), bool selected)
{
    QImage image(LayerTreeImages::IconSize, LayerTreeImages::IconSize, QImage::Format_ARGB32);
    image.fill(selected ? SelectedYellow : QColor(Qt::transparent));
    QPainter p(&image);
    painter(p);
    return image;
}

} // namespace

LayerTreeImages::LayerTreeImages()
{
    void (*const painters[])(QPainter&) = {DrawLayer,  DrawBrick,  DrawXPosition, DrawYPosition,
                                           DrawNoBricks, DrawHeight, DrawRotation};
    for (int pair = 0; pair < ImageCount / 2; ++pair) {
        Images[size_t(2 * pair)] = Draw(painters[pair], false);
        Images[size_t(2 * pair + 1)] = Draw(painters[pair], true);
        QIcon& icon = Icons[size_t(pair)];
        icon.addPixmap(QPixmap::fromImage(Images[size_t(2 * pair)]), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(Images[size_t(2 * pair + 1)]), QIcon::Selected);
    }
}

const QImage& LayerTreeImages::Image(int index) const
{
    return Images[size_t(std::clamp(index, 0, ImageCount - 1))];
}

const QIcon& LayerTreeImages::Icon(Pair pair) const
{
    return Icons[size_t(std::clamp(int(pair) / 2, 0, ImageCount / 2 - 1))];
}
