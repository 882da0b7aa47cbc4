#pragma once
// The icons of the layer manager's tree: seven pairs of 15 x 15 images, the
// first of each pair for an item at rest, the second (on yellow) for the
// selected item.

#include <QIcon>
#include <QImage>
#include <array>

class LayerTreeImages {
public:
    static constexpr int IconSize = 15;
    static constexpr int ImageCount = 14;

    // The pairs; the value is the index of the pair's first image.
    enum Pair { LayerItem = 0, BrickItem = 2, XPositionItem = 4, YPositionItem = 6,
                NoBricksItem = 8, HeightItem = 10, RotationItem = 12 };

    LayerTreeImages();

    const QImage& Image(int index) const;
    // Both images of a pair as one icon: the second is its selected mode.
    // The same icon every time: a new pixmap would leave new scaled copies in
    // the icon engine's pixmap cache for every tree filled.
    const QIcon& Icon(Pair pair) const;

private:
    std::array<QImage, ImageCount> Images;
    std::array<QIcon, ImageCount / 2> Icons;
};
