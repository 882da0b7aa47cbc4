#pragma once
// The Place tool: a click lays a brick of the current style on the active
// layer, a drag on a handle of the sample panel turns the sample, a longer
// drag pans the display, and Ctrl+click selects the brick under the pointer.

#include "view/Tool.h"

class CPlintharView;

class PlaceTool final : public Tool {
public:
    explicit PlaceTool(CPlintharView& view) : View(view) {}

    void Press(const ToolEvent& event) override;
    void Release(const ToolEvent& event) override;
    void PutDown() override { PickingClick = false; }

private:
    // Ctrl+click: selects the brick drawn topmost under the pointer.
    void SelectUnderPointer(QPointF pointer);

    CPlintharView& View;
    // The left button went down with Ctrl held: that click selects, so its
    // release lays, turns and pans nothing.
    bool PickingClick = false;
};
