// The pairs of tree icons and what their drawings share.

#include "dialogs/TreeImages.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>

namespace {

const QColor SelectedYellow(255, 255, 0);

QImage Draw(TreeImages::Painter painter, bool selected, int ratio = 1)
{
    QImage image(ratio * TreeImages::IconSize, ratio * TreeImages::IconSize, QImage::Format_ARGB32);
    // At a ratio of 2 the painter draws the same picture in twice the pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(selected ? SelectedYellow : QColor(Qt::transparent));
    QPainter p(&image);
    painter(p);
    return image;
}

} // namespace

TreeImages::TreeImages(std::initializer_list<Painter> painters)
{
    Images.reserve(2 * painters.size());
    Icons.reserve(painters.size());
    for (Painter painter : painters) {
        Images.push_back(Draw(painter, false));
        Images.push_back(Draw(painter, true));
        QIcon& icon = Icons.emplace_back();
        icon.addPixmap(QPixmap::fromImage(Images[Images.size() - 2]), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(Images.back()), QIcon::Selected);
        // For HiDPI screens, so that the tree shows them sharp rather than doubled.
        icon.addPixmap(QPixmap::fromImage(Draw(painter, false, 2)), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(Draw(painter, true, 2)), QIcon::Selected);
    }
}

const QImage& TreeImages::Image(int index) const
{
    return Images[size_t(std::clamp(index, 0, int(Images.size()) - 1))];
}

const QIcon& TreeImages::Icon(int pair) const
{
    return Icons[size_t(std::clamp(pair / 2, 0, int(Icons.size()) - 1))];
}

void DrawTreeArrowHead(QPainter& p, QPoint tip, QPoint back1, QPoint back2)
{
    p.setBrush(p.pen().color());
    p.drawPolygon(QPolygon({tip, back1, back2}));
}
