#pragma once
// Pairs of tree icons drawn in code, so that there is no image file to go
// missing: the first image of each pair for an item at rest, the second (on
// yellow) for the selected item. The layer manager's and the print dialog's
// icon sets are made of these.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <initializer_list>
#include <vector>

class QPainter;

class TreeImages {
public:
    static constexpr int IconSize = 15;

    using Painter = void (*)(QPainter&);
    // One pair for each painter, in order.
    explicit TreeImages(std::initializer_list<Painter> painters);

    // Image `index`, held to the images there are.
    const QImage& Image(int index) const;
    // Both images of the pair whose first image is `pair` as one icon: the
    // second is its selected mode. The same icon every time: a new pixmap
    // would leave new scaled copies in the icon engine's pixmap cache for
    // every tree filled.
    const QIcon& Icon(int pair) const;

private:
    std::vector<QImage> Images;
    std::vector<QIcon> Icons;
};

// The inks the icons are drawn in.
inline const QColor TreeInk(0, 0, 0);
inline const QColor TreeBrickRed(176, 48, 32);
inline const QColor TreeBlue(32, 64, 160);

// A filled arrow head in the pen's colour.
void DrawTreeArrowHead(QPainter& p, QPoint tip, QPoint back1, QPoint back2);
