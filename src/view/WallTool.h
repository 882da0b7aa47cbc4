#pragma once
// The Wall tool: clicks on the active layer's plane lay out the corners of a
// wall line, each run kept along X or Y; a click on the first corner closes
// the outline, Enter or a double-click ends an open one, Backspace takes back
// the last corner and Esc lets the outline go. An ended line goes to the Lay
// Plan dialog.

#include "edit/WallPlan.h"
#include "view/Tool.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class CPlintharView;

class WallTool final : public Tool {
public:
    explicit WallTool(CPlintharView& view);

    void Press(const ToolEvent& event) override;
    void Move(const ToolEvent& event) override;
    void DoubleClick(const ToolEvent& event) override;
    bool Key(const QKeyEvent& event) override;
    bool ShowsOverlay() const override { return !Corners.empty(); }
    void PaintOverlay(QPainter& painter, QImage& screen) const override;
    void PutDown() override { Reset(); }

    // The corners laid out so far, in mm from the drawing's origin.
    const std::vector<PlanPoint>& CornersSoFar() const { return Corners; }
    // The corner a click under the pointer adds now, the run's axis kept;
    // none before the first corner.
    std::optional<PlanPoint> NextCorner() const;
    // The length of the run to the pointer, "2,925 mm"; empty before the first corner.
    QString LengthText() const;
    // Where the window shows the plan point `mm` of the active layer's plane.
    QPointF WindowPointOf(PlanPoint mm) const;

    // What an ended line is handed to. The tool's own opens the Lay Plan
    // dialog once the event that ended it is over.
    std::function<void(const WallLine&)> Finished;

    // A click no further than this from the first corner, each way, or one
    // that snaps onto it, closes the outline.
    static constexpr int CloseSlack = 5;

private:
    // The plan point under the pointer, on the grid when snapping is on.
    PlanPoint PlanPointUnder(const ToolEvent& event) const;
    bool OnFirstCorner(QPointF window) const;
    void Close();
    void End(bool closed);
    void Reset();

    CPlintharView& View;
    std::vector<PlanPoint> Corners;
    PlanPoint Pointer;
    QPoint PointerWindow;
};

// `to` moved onto the run from `from` along whichever of X and Y it is further along.
PlanPoint AxisKept(PlanPoint from, PlanPoint to);
// "2,925 mm".
QString RunLengthText(std::int64_t mm);
