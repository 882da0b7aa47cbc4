#pragma once
// An edit of one layer's brick list as a list of steps (set, insert, erase at
// an index), applied in order and taken back in reverse. Every brick edit of
// the editor is one of these, named for what it does ("Place Brick", ...).

#include "model/edits/DrawingEdit.h"

#include <vector>

class EditBricks final : public DrawingEdit {
public:
    EditBricks(CPlintharDoc& document, const QString& name, int slot, std::vector<BrickChange> changes);

    void redo() override;
    void undo() override;

    int Slot() const { return LayerSlot; }

private:
    int LayerSlot;
    std::vector<BrickChange> Changes;
};

// The steps that clear the selection flags of `bricks`.
std::vector<BrickChange> ClearSelectionSteps(const std::vector<PlacedBrick>& bricks);
