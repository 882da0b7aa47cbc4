#pragma once
// The left button in a drawing window: a short drag on a handle of the sample
// panel turns the sample brick, a longer drag pans the display, a click places
// a brick on the active layer under the cursor.

#include "model/Orientation.h"

#include <QPoint>
#include <optional>

class DrawingState;
class SharedSettings;
class Prompts;

// How far a click is raised before it is mapped back to the layer, pixels.
float Lift(int code, float height, float length, float width);
// The spacing of snapped positions along X and Y, drawing units; 0 for a
// grid width whose step vanishes.
double SnapStep(int gridWidth);

// The turn of the sample brick that a drag from `press` to `release` asks for,
// when it starts on a handle of the sample panel.
std::optional<Turn> TurnGesture(QPoint press, QPoint release);

// The drawing position under a client point for the active layer's origin.
struct PlacementPoint {
    std::int32_t X;
    std::int32_t Y;
};
std::optional<PlacementPoint> PositionUnderClick(QPointF release, QPointF layerOrigin, float lift,
                                                 bool snap, double snapStep);

void OnLeftButtonDown(DrawingState& view, QPoint press);
void OnLeftButtonUp(DrawingState& view, SharedSettings& settings, Prompts& prompts,
                    QPoint release);
// The same in a zoomed window: a click lays its brick under `placeAt`, the
// release mapped back to the unzoomed scene, while the turn gestures and the
// pan keep to window pixels (the sample panel and the offsets do not zoom).
void OnLeftButtonUp(DrawingState& view, SharedSettings& settings, Prompts& prompts,
                    QPoint release, QPointF placeAt);
