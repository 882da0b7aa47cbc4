#pragma once
// The zoom of a drawing window: a factor about the scene's origin on the
// screen, the one point that stays put. Layers, axes and grids are drawn
// scaled by it; the sample panel and the labels are not. Actual Size (1) is
// where every window starts and draws exactly as an unzoomed window.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <span>

class Layer;
class SharedSettings;

// The smallest and largest factors a window or a render may use.
inline constexpr double MinZoom = 1.0 / 16.0;
inline constexpr double MaxZoom = 8.0;

class ViewZoom {
public:
    // Actual Size.
    ViewZoom() = default;
    // `factor` in MinZoom..MaxZoom; `origin` the scene's origin on the screen,
    // (OriginX + DisplayOffsetX, OriginY + DisplayOffsetY).
    ViewZoom(double factor, QPointF origin);

    double Factor() const { return Scale; }
    QPointF Origin() const { return Centre; }
    bool IsActualSize() const { return Scale == 1.0; }

    // An actual-size scene point to where it is drawn, and back.
    QPointF ToScreen(QPointF scene) const;
    QPointF ToScene(QPointF screen) const;
    // A client rectangle back to the actual-size scene area it shows.
    QRectF ToScene(const QRectF& screen) const;
    // The same, grown to whole pixels, for painters that take a QRect.
    QRect SceneBounds(const QRect& screen) const;
    // The screen pixels that scene pixels `scene` may touch when drawn zoomed.
    QRect ScreenBounds(const QRect& scene) const;
    // What a painter is given to draw the scene at this zoom.
    QTransform Transform() const;

private:
    double Scale = 1.0;
    QPointF Centre;
};

// `factor` about the display origin of `layers` with the settings' offsets.
ViewZoom ZoomAboutDisplayOrigin(double factor, const Layer& layers, const SharedSettings& settings);

// The steps Zoom In, Zoom Out, Fit Drawing and the wheel go through, smallest first.
std::span<const double> ZoomSteps();
// The next step above or below `factor`; `factor` itself at either end.
double ZoomStepIn(double factor);
double ZoomStepOut(double factor);

// "100%", "50%", "6.25%", "33.3%": as the status bar shows it.
QString ZoomPercentText(double factor);
