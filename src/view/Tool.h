#pragma once
// A tool of a drawing window: what the mouse and the keys do there. The view
// hands the current tool its events; the tool keeps the state of its gesture
// and paints its own overlay over the picture on the screen.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <Qt>

class QImage;
class QKeyEvent;
class QPainter;

// A mouse event in the window's and the scene's terms.
struct ToolEvent {
    // Where the window system put the pointer, and the same to the pixel.
    QPointF Position;
    QPoint WindowPoint;
    // The scene point at Actual Size that the window shows at WindowPoint,
    // through the window's zoom.
    QPointF ScenePoint;
    // The position in drawing units on the active layer's plane under
    // WindowPoint, unrounded (no lift, no snap).
    QPointF PlanePoint;
    Qt::MouseButton Button = Qt::NoButton;
    Qt::MouseButtons Buttons;
    Qt::KeyboardModifiers Modifiers;
    // Wheel events: the turn in eighths of a degree (120 a notch).
    int WheelAngle = 0;
};

class Tool {
public:
    virtual ~Tool() = default;

    virtual void Press(const ToolEvent&) {}
    virtual void Move(const ToolEvent&) {}
    virtual void Release(const ToolEvent&) {}
    virtual void DoubleClick(const ToolEvent& event) { Press(event); }
    // True when the tool took the turn; otherwise the window does with it what it always did.
    virtual bool Wheel(const ToolEvent&) { return false; }
    // True when the tool took the key; otherwise the window's keys have it.
    virtual bool Key(const QKeyEvent&) { return false; }
    // Whether the tool has something to draw over the picture now.
    virtual bool ShowsOverlay() const { return false; }
    // Draws over what the screen shows: on a copy of the picture, in its
    // device pixels, and through a painter on it in window pixels.
    // The picture itself is never drawn on.
    virtual void PaintOverlay(QPainter&, QImage&) const {}
    // Another tool takes over: a gesture under way ends without effect.
    virtual void PutDown() {}
    // The tool is taken up.
    virtual void TakeUp() {}
    // What the status bar says for the tool while it is in use; empty for none.
    virtual QString StatusText() const { return {}; }
};
