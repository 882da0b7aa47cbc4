#pragma once
// The icons of the print dialog's "Drawing dimensions" list: six pairs of
// 15 x 15 images, the first of each pair for an item at rest, the second (on
// yellow) for the selected item.

#include "dialogs/TreeImages.h"

class BoundsTreeImages : public TreeImages {
public:
    static constexpr int ImageCount = 12;

    // The pairs; the value is the index of the pair's first image.
    enum Pair { MinXItem = 0, MinYItem = 2, MaxXItem = 4, MaxYItem = 6, HeadingItem = 8,
                LayerCountItem = 10 };

    BoundsTreeImages();

    // The images every print dialog shows, made once while the application runs.
    static const BoundsTreeImages& Shared();
};
