#pragma once
// The Select tool: a box dragged over the window chooses the bricks it meets
// (Shift adds, Ctrl toggles, a click on empty ground clears); a chosen brick
// dragged moves the whole group; Esc, the arrow keys and Delete act on the group.

#include "edit/BrickGroup.h"
#include "view/Tool.h"

#include <cstdint>
#include <utility>

class CPlintharView;

class SelectTool final : public Tool {
public:
    explicit SelectTool(CPlintharView& view) : View(view) {}

    void Press(const ToolEvent& event) override;
    void Move(const ToolEvent& event) override;
    void Release(const ToolEvent& event) override;
    bool Key(const QKeyEvent& event) override;
    bool ShowsOverlay() const override { return Doing != Gesture::None; }
    void PaintOverlay(QPainter& painter, QImage& screen) const override;
    void PutDown() override;

    // A press and release no further apart than this each way is a click.
    static constexpr int ClickSlack = 3;

private:
    enum class Gesture { None, Box, Move };

    // The drag from the press to `event` as a move of the group, snapped
    // when snapping is on: the grabbed brick lands where a click would lay it.
    std::pair<std::int64_t, std::int64_t> DragOf(const ToolEvent& event) const;
    void ChooseBox(const ToolEvent& event);
    void ChooseAtPoint(const ToolEvent& event);
    void EndGesture();

    CPlintharView& View;
    Gesture Doing = Gesture::None;
    QPoint PressAt;
    QPoint Pointer;
    QPointF PressPlane;
    Qt::KeyboardModifiers PressModifiers;
    // The chosen brick the move started on, and the move the pointer asks for now.
    GroupMember Grabbed;
    std::int64_t DragX = 0;
    std::int64_t DragY = 0;
};

// The group's own steps, each one undoable step, for the keys and the Edit menu.
void DeleteChosenBricks(CPlintharView& view);
void MoveChosenBricks(CPlintharView& view, std::int64_t dx, std::int64_t dy);
