#pragma once
// Ctrl+click in a drawing window: the brick drawn under the pointer becomes
// the selected brick, and its layer the active one. Selecting is not an edit:
// nothing goes on the undo stack.

#include <cstddef>

class DrawingState;
class SharedSettings;

// Selects brick `index` of layer `slot` (the one found under the pointer) as
// the only selected brick of that layer, which becomes the active layer; the
// layer that was active loses its selection, as choosing a layer does.
// Nothing while a file command runs or for a brick that is not there.
void SelectPickedBrick(DrawingState& view, SharedSettings& settings, int slot, std::size_t index);

// A Ctrl+click on no brick: the active layer's selection is cleared.
void SelectNoBrick(DrawingState& view, const SharedSettings& settings);
