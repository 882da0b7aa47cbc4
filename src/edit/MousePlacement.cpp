/*
 * Turns a press and release of the left button into one of three actions, tried in this order: a
 * turn of the sample brick, a pan, a placed brick. The press is kept in the view by
 * OnLeftButtonDown and read back by OnLeftButtonUp, so the two must come in that order. For a
 * placement the sample's rotation and size give the lift, and PositionUnderClick undoes the
 * projection from the active layer's origin. The brick then goes in as an edit, while turns and
 * pans change the view and settings directly.
 */
#include "edit/MousePlacement.h"

#include "edit/ActiveLayer.h"
#include "edit/BrickEdit.h"
#include "model/ActiveLayer.h"
#include "model/Planometric.h"
#include "model/edits/EditBricks.h"
#include "platform/Prompts.h"

#include <cmath>

namespace {

// One direction of drag from a handle: Holds compares the press (px, py) with the release (rx,
// ry), y growing downwards, and Apply is the turn it asks for.
struct HandleRule {
    bool (*Holds)(int px, int py, int rx, int ry);
    Turn Apply;
};

struct Handle {
    int MinX, MaxX, MinY, MaxY; // exclusive bounds of the press point
    // Tried in order, the first that holds winning, because they overlap. On the left handle a
    // drag from 60,110 to 75,95 satisfies both the first rule and the third, and spins clockwise.
    HandleRule Rules[4];
};

// The four handles around the sample centre, tested left, top, right, bottom.
const Handle Handles[] = {
    {40, 80, 100, 120,
     {{[](int px, int py, int rx, int ry) { return rx > px + 10 && ry < py; }, Turn::SpinClockwise},
      {[](int px, int py, int rx, int ry) { return rx + 10 > px && ry > py; }, Turn::SpinAntiClockwise},
      {[](int, int py, int, int ry) { return ry + 10 < py; }, Turn::RollRight},
      {[](int, int py, int, int ry) { return ry > py + 10; }, Turn::RollLeft}}},
    {100, 130, 38, 80,
     {{[](int px, int py, int rx, int ry) { return rx > px + 10 && ry + 20 < py; }, Turn::SpinBack},
      {[](int px, int py, int rx, int ry) { return rx > px + 10 && ry > py - 10; }, Turn::RollRight},
      {[](int px, int py, int rx, int ry) { return rx + 10 < px && ry - 10 < py; }, Turn::RollLeft},
      {[](int px, int py, int rx, int ry) { return rx + 10 < px && ry > py + 10; }, Turn::SpinForward}}},
    {140, 180, 100, 120,
     {{[](int px, int py, int rx, int ry) { return rx > px + 10 && ry + 20 < py; }, Turn::SpinAntiClockwise},
      {[](int px, int py, int rx, int ry) { return rx > px + 10 && ry > py; }, Turn::RollRight},
      {[](int px, int py, int rx, int ry) { return rx > px - 10 && ry + 10 < py; }, Turn::RollLeft},
      {[](int px, int py, int rx, int ry) { return rx + 10 < px && ry > py + 10; }, Turn::SpinClockwise}}},
    {100, 120, 138, 180,
     {{[](int px, int py, int rx, int ry) { return rx < px - 10 && ry > py + 10; }, Turn::SpinBack},
      {[](int px, int py, int rx, int ry) { return rx > px + 10 && ry < py - 10; }, Turn::SpinForward},
      {[](int px, int py, int rx, int ry) { return rx + 10 < px && ry - 10 < py; }, Turn::RollRight},
      {[](int px, int py, int rx, int ry) { return rx > px + 10 && ry > py - 10; }, Turn::RollLeft}}},
};

// The rotation code picks which two extents of the sample raise the click, some codes adding a
// fixed amount. A code outside 0 to 23 gives 0, so the click is not raised.
float LiftSum(int code, float h, float l, float w)
{
    switch (code) {
    case 0: case 1: case 8: case 9: case 17: case 21: case 23: return l + h;
    case 2: case 3: case 6: case 7: case 10: case 11: case 14: case 15: return w + l;
    case 4: case 5: case 12: case 13: return w + 1200.0f + h;
    case 16: case 20: case 22: return h + 1900.0f + w;
    case 18: return h + 1200.0f + w;
    case 19: return h + 1900.0f + l;
    default: return 0.0f;
    }
}

} // namespace

float Lift(int code, float height, float length, float width)
{
    const float sum = LiftSum(code, height, length, width);
    const float scaled = float(ProjectionC) * sum;
    const float perLevel = scaled / 24.0f;
    return 0.5f * perLevel;
}

double SnapStep(int gridWidth)
{
    // Squared in 64 bits so that a large width cannot overflow, then halved as an integer: a width
    // of 1 gives 0 and the step vanishes. A width of 20 gives the root of 200, 14.14, and a
    // quarter of that, 3.54, times ProjectionC.
    const std::int64_t square = std::int64_t(gridWidth) * gridWidth;
    const float root = std::sqrt(float(square / 2));
    const float quarter = root * 0.25f;
    return double(quarter) * ProjectionC;
}

std::optional<Turn> TurnGesture(QPoint press, QPoint release)
{
    const int px = press.x(), py = press.y(), rx = release.x(), ry = release.y();
    for (const Handle& handle : Handles) {
        // The bounds themselves are outside: a press at x 40 misses the left handle, one at 41 can
        // hit it.
        if (px <= handle.MinX || px >= handle.MaxX || py <= handle.MinY || py >= handle.MaxY)
            continue;
        for (const HandleRule& rule : handle.Rules)
            if (rule.Holds(px, py, rx, ry))
                return rule.Apply;
    }
    // Also reached from a press on a handle when no rule holds, as for a click without movement;
    // the caller then goes on to pan or place.
    return std::nullopt;
}

std::optional<PlacementPoint> PositionUnderClick(QPointF release, QPointF layerOrigin, float lift,
                                                 bool snap, double snapStep)
{
    const float u = float(release.x() - layerOrigin.x());
    const float v = float(release.y() - layerOrigin.y());
    if (!(float(release.y()) + lift > 0.0f) || std::fabs(u) >= 32000.0f)
        return std::nullopt;

    const float root2 = std::sqrt(2.0f);
    float xf, yf;
    if (v >= std::fabs(u)) {
        // In front of the origin the click is first raised by the lift.
        const float half = (v - lift - std::fabs(u)) / 2.0f;
        // For u 30, v 100 and lift 10, half is 30 and w 42.43, giving X 84.85 and Y 42.43: what
        // the plain rotation below yields for a v of 90.
        const float w = std::sqrt(2.0f * half * half);
        if (u >= 0) {
            xf = root2 * u + w;
            yf = w;
        } else {
            xf = w;
            yf = root2 * std::fabs(u) + w;
        }
    } else {
        // The axes lie at 45 degrees on the screen, so this turns the offset back without the
        // lift. At least one coordinate comes out negative here.
        xf = (u + v) / root2;
        yf = (v - u) / root2;
    }
    // A grid width whose step vanishes leaves the position unsnapped.
    if (snap && snapStep > 0) {
        // Truncation goes towards zero, not down: with a step of 5, 12.7 becomes 10 and -12.7
        // becomes -10.
        xf = float(std::trunc(xf / snapStep) * snapStep);
        yf = float(std::trunc(yf / snapStep) * snapStep);
    }
    // Layers raised by extreme levels can put the click beyond any position a brick can hold.
    constexpr float limit = 2147483520.0f; // the largest float below 2^31
    // Written as a negated test so that a NaN is turned away too; converting such a value, or one
    // out of range, to an integer is undefined.
    if (!(std::fabs(xf) <= limit && std::fabs(yf) <= limit))
        return std::nullopt;
    return PlacementPoint{std::int32_t(xf), std::int32_t(yf)};
}

void OnLeftButtonDown(DrawingState& view, QPoint press)
{
    view.PressPoint = press;
}

void OnLeftButtonUp(DrawingState& view, SharedSettings& settings, Prompts& prompts,
                    QPoint release)
{
    return OnLeftButtonUp(view, settings, prompts, release, QPointF(release));
}

void OnLeftButtonUp(DrawingState& view, SharedSettings& settings, Prompts& prompts,
                    QPoint release, QPointF placeAt)
{
    if (settings.InputLock())
        return;
    view.ReleasePoint = release;
    const QPoint press = view.PressPoint;

    // Asked before the pan, so a long drag that starts on a handle turns the sample and leaves the
    // display where it is.
    if (const std::optional<Turn> turn = TurnGesture(press, release)) {
        view.SetSampleFaces(ApplyTurn(*turn, view.SampleFaces()));
        return;
    }

    const int dx = release.x() - press.x();
    const int dy = release.y() - press.y();
    bool panned = false;
    // Pans go in whole steps of 20 pixels, each axis judged on its own: a drag of 47 moves 40, one
    // of -47 moves -40, and one of exactly 20 does nothing.
    if (std::abs(dx) > 20) {
        settings.SetDisplayOffsetX(settings.DisplayOffsetX() + dx / 20 * 20);
        panned = true;
    }
    if (std::abs(dy) > 20) {
        settings.SetDisplayOffsetY(settings.DisplayOffsetY() + dy / 20 * 20);
        panned = true;
    }
    // A pan along either axis ends the gesture, so a drag never leaves a brick behind as well.
    if (panned)
        return;

    const int code = view.SampleRotation();
    const float lift = Lift(code, view.SampleHeight, view.SampleLength, view.SampleWidth);
    const DrawingLayer* layer = LookUpActiveLayer(view, settings);
    if (!layer) {
        if (!ResetActiveLayerForPlacing(settings)) {
            prompts.Show(QStringLiteral("The drawing has no layers.\n\nCreate a new layer using the Layer Manager."),
                         PromptButtons::Ok, PromptIcon::Information);
        } else {
            prompts.Show(QStringLiteral("The drawing has no layers.\n\nThe ActiveLayer has been\nreset to level zero.\n\nCreate a new layer using the Layer Manager."),
                         PromptButtons::Ok, PromptIcon::Information);
        }
        return;
    }
    const ScenePoint layerOrigin = LayerOrigin(view.Layers(), settings.DisplayOffsetX(), settings.DisplayOffsetY(),
                                                settings.ActiveLayer());
    const QPointF origin(double(layerOrigin.x), double(layerOrigin.y));
    // A click that maps to no position is dropped without a message.
    if (const auto position = PositionUnderClick(placeAt, origin, lift, settings.SnapToGrid(),
                                                 SnapStep(settings.GridWidth()))) {
        // The insert comes last, at the list's present size, which puts the new brick after the
        // others; it arrives selected.
        std::vector<BrickChange> steps = ClearSelectionSteps(layer->Bricks);
        steps.push_back({.What = BrickChange::Kind::Insert, .Index = layer->Bricks.size(),
                         .After = {.X = position->X, .Y = position->Y, .StyleId = settings.CurrentStyle(),
                                   .Rotation = code, .Selected = 1}});
        PushBrickEdit(view, QStringLiteral("Place Brick"), settings.ActiveLayer(), std::move(steps));
    }
}
