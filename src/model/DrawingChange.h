#pragma once
// What one change of a drawing touched: a layer's bricks, the layer table, or
// everything. Views repaint and dialogs refresh from it.

#include "model/PlacedBrick.h"

#include <cstddef>
#include <vector>

// One step of an edit of a layer's brick list, with what it replaces, so that
// it can be applied and taken back exactly.
struct BrickChange {
    enum class Kind { Set, Insert, Erase };
    Kind What = Kind::Set;
    std::size_t Index = 0;
    PlacedBrick Before; // Set, Erase: the brick that was there
    PlacedBrick After;  // Set, Insert: the brick that is there afterwards
};

struct DrawingChange {
    enum class Scope {
        Bricks,     // bricks of layer Slot, as Changes say (in the order applied)
        Layer,      // the name or level of layer Slot
        LayerTable, // layers added, inserted or removed: every slot from Slot up may differ
        Everything, // a whole drawing in place of the old one
    };
    Scope What = Scope::Everything;
    int Slot = 0;
    std::vector<BrickChange> Changes;
    // True when the change is an undo of the edit that made Changes.
    bool Undone = false;
};
