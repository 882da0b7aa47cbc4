#pragma once
// Removes layers one after another, each closing the gap it leaves
// ("Delete Layer(s)"). Undo puts them back in reverse order, bricks and all.

#include "model/edits/DrawingEdit.h"

#include <utility>
#include <vector>

class DeleteLayers final : public DrawingEdit {
public:
    // `positions` are the slots in the order they are removed, each counted
    // after the removals before it.
    DeleteLayers(CPlintharDoc& document, std::vector<int> positions);

    void redo() override;
    void undo() override;

private:
    std::vector<int> Positions;
    // The layers taken out by the last redo, with the slot each came from.
    std::vector<std::pair<int, DrawingLayer>> Removed;
};
