#pragma once
// The icons of the layer manager's tree: seven pairs of 15 x 15 images, the
// first of each pair for an item at rest, the second (on yellow) for the
// selected item.

#include "dialogs/TreeImages.h"

class LayerTreeImages : public TreeImages {
public:
    static constexpr int ImageCount = 14;

    // The pairs; the value is the index of the pair's first image.
    enum Pair { LayerItem = 0, BrickItem = 2, XPositionItem = 4, YPositionItem = 6,
                NoBricksItem = 8, HeightItem = 10, RotationItem = 12 };

    LayerTreeImages();
};
