#pragma once
// The icons of the print dialog's "Drawing dimensions" list: six pairs of
// 15 x 15 images, the first of each pair for an item at rest, the second (on
// yellow) for the selected item.

#include <QIcon>
#include <QImage>
#include <array>

class BoundsTreeImages {
public:
    static constexpr int IconSize = 15;
    static constexpr int ImageCount = 12;

    // The pairs; the value is the index of the pair's first image.
    enum Pair { MinXItem = 0, MinYItem = 2, MaxXItem = 4, MaxYItem = 6, HeadingItem = 8,
                LayerCountItem = 10 };

    BoundsTreeImages();

    // The images every print dialog shows, made once while the application runs.
    static const BoundsTreeImages& Shared();

    const QImage& Image(int index) const;
    // Both images of a pair as one icon: the second is its selected mode.
    // The same icon every time: a new pixmap would leave new scaled copies in
    // the icon engine's pixmap cache for every tree filled.
    const QIcon& Icon(Pair pair) const;

private:
    std::array<QImage, ImageCount> Images;
    std::array<QIcon, ImageCount / 2> Icons;
};
