#pragma once
// The Measure tool: a click (or a press) takes a first point and a second
// click (or the release of a drag) a second one on the active layer's plane,
// each snapped to the nearest drawn brick corner within 8 pixels, else to the
// grid when snapping is on; the distance between them in mm, and its parts
// along X, Y and up, shows beside the pointer and in the status bar. With
// Shift a point lies on the plane of the layer whose brick is under the
// pointer. A third click starts anew; Esc lets the measurement go.

#include "view/MeasurePoint.h"
#include "view/Tool.h"

#include <QString>
#include <optional>

class CPlintharView;

class MeasureTool final : public Tool {
public:
    explicit MeasureTool(CPlintharView& view);

    void Press(const ToolEvent& event) override;
    void Move(const ToolEvent& event) override;
    void Release(const ToolEvent& event) override;
    bool Key(const QKeyEvent& event) override;
    bool ShowsOverlay() const override { return First.has_value() || Hover.OnCorner; }
    void PaintOverlay(QPainter& painter, QImage& screen) const override;
    void TakeUp() override;
    void PutDown() override;
    QString StatusText() const override;

    // The points taken so far; the second is none until it is taken.
    const std::optional<MeasurePoint>& FirstPoint() const { return First; }
    const std::optional<MeasurePoint>& SecondPoint() const { return Second; }
    // Where a click under the pointer puts a point now.
    const MeasurePoint& PointUnderPointer() const { return Hover; }
    // "2,925 mm  (X 2,925, Y 0, up 0)" from the first point to the second,
    // or to the point under the pointer until the second is taken; empty
    // before the first.
    QString MeasurementText() const;
    // "X 2,925 mm, Y 1,200 mm": the pointer on the active layer's plane;
    // empty before the pointer is seen.
    QString PointerText() const;

    // A press and release further apart than this, each way, is a drag that
    // takes both points.
    static constexpr int DragSlack = 3;

private:
    MeasureScene Scene() const;
    MeasurePoint PointUnder(const ToolEvent& event) const;
    void Follow(const ToolEvent& event);
    void Clear();
    void Changed();

    CPlintharView& View;
    std::optional<MeasurePoint> First;
    std::optional<MeasurePoint> Second;
    MeasurePoint Hover;
    // The pointer's own place on the active layer's plane, in mm.
    std::optional<QPointF> Pointer;
    QPoint PointerWindow;
    // Where the press that took the first point was, while its button is down.
    std::optional<QPoint> PressedAt;
};

// "2,925 mm  (X 2,925, Y 0, up 0)": the distance from `from` to `to`, whose
// heights above the ground are `fromHeight` and `toHeight`, and its parts.
QString DistanceText(const MeasurePoint& from, double fromHeight, const MeasurePoint& to, double toHeight);
// "X 2,925 mm, Y 1,200 mm".
QString PlaceText(QPointF mm);
