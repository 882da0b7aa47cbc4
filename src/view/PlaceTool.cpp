// The Place tool: the left button's press and release as the drawing window
// has always taken them.

#include "view/PlaceTool.h"

#include "edit/ClickSelection.h"
#include "edit/MousePlacement.h"
#include "render/HitTest.h"
#include "view/CPlintharView.h"

#include <cmath>

void PlaceTool::Press(const ToolEvent& event)
{
    if (event.Button != Qt::LeftButton)
        return;
    // The press point stays with the drawing's state, where the button's
    // handlers and their tests have always found it.
    OnLeftButtonDown(View.State(), event.WindowPoint);
    // Decided as the button goes down: letting go of Ctrl before the
    // button does not turn a selecting click into a placing one.
    PickingClick = event.Modifiers.testFlag(Qt::ControlModifier);
    if (PickingClick)
        SelectUnderPointer(event.Position);
}

void PlaceTool::Release(const ToolEvent& event)
{
    if (event.Button != Qt::LeftButton)
        return;
    if (PickingClick) {
        PickingClick = false;
        return;
    }
    // The view shows what the click changed once the event is done.
    OnLeftButtonUp(View.State(), View.Settings(), View.UserMessages(), event.WindowPoint, event.ScenePoint);
}

void PlaceTool::SelectUnderPointer(QPointF pointer)
{
    // The pixel under the pointer shows what its centre was painted with.
    const QPointF pixelCentre(std::floor(pointer.x()) + 0.5, std::floor(pointer.y()) + 0.5);
    const std::optional<BrickHit> hit = TopmostBrickAt(View.State(), View.Settings(), View.size(),
                                                        View.ScenePointOf(pixelCentre), &View.Repainter().Index(),
                                                        View.CurrentZoom());
    if (hit)
        SelectPickedBrick(View.State(), View.Settings(), hit->Slot, hit->Index);
    else
        SelectNoBrick(View.State(), View.Settings());
}
