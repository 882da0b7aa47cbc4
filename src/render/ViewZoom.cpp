// The zoom of a drawing window and its steps.

#include "render/ViewZoom.h"

#include "model/Planometric.h"
#include "model/SharedSettings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Maps points and rectangles between the unzoomed scene and the screen by scaling about one fixed
// point, and picks the neighbouring zoom step. The rectangle conversions go through the point
// conversions and then round outwards to whole pixels. The step searches rely on this table being
// in ascending order.
constexpr std::array<double, 13> Steps = {1.0 / 16, 1.0 / 8, 1.0 / 4, 1.0 / 3, 1.0 / 2, 2.0 / 3, 1.0,
                                          1.5,      2.0,      3.0,      4.0,      6.0,      8.0};

// Steps are compared with some slack, so a factor read back from a
// computation still finds its place among them.
constexpr double Slack = 1e-9;

} // namespace

ViewZoom::ViewZoom(double factor, QPointF origin) : Scale(std::clamp(factor, MinZoom, MaxZoom)), Centre(origin)
{
    // std::clamp passes NaN through, so it is caught here; an infinite factor also becomes 1
    // rather than the limit it was clamped to.
    if (!std::isfinite(factor))
        Scale = 1.0;
}

QPointF ViewZoom::ToScreen(QPointF scene) const
{
    if (IsActualSize())
        return scene;
    return Centre + (scene - Centre) * Scale;
}

QPointF ViewZoom::ToScene(QPointF screen) const
{
    if (IsActualSize())
        return screen;
    return Centre + (screen - Centre) / Scale;
}

QRectF ViewZoom::ToScene(const QRectF& screen) const
{
    return QRectF(ToScene(screen.topLeft()), ToScene(screen.bottomRight())).normalized();
}

QRect ViewZoom::SceneBounds(const QRect& screen) const
{
    if (IsActualSize())
        return screen;
    // QRect's right and bottom are the last pixels inside; the area runs one further.
    const QRectF area = ToScene(QRectF(screen.x(), screen.y(), screen.width(), screen.height()));
    const double left = std::floor(area.left());
    const double top = std::floor(area.top());
    const double right = std::ceil(area.right());
    const double bottom = std::ceil(area.bottom());
    // Dividing by a small Scale can enlarge coordinates up to 16 times, past int's range, where
    // the conversion would be undefined.
    auto fit = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    // QRect's corners are inclusive, hence the -1: an area from 0.5 to 2 widens to 0 to 2 and
    // gives pixels 0 and 1.
    return QRect(QPoint(fit(left), fit(top)), QPoint(fit(right) - 1, fit(bottom) - 1));
}

QRect ViewZoom::ScreenBounds(const QRect& scene) const
{
    if (IsActualSize())
        return scene;
    const QPointF from = ToScreen(QPointF(scene.x(), scene.y()));
    // Widened to double before adding, so that a far edge beyond int's range cannot overflow.
    const QPointF to = ToScreen(QPointF(double(scene.x()) + scene.width(), double(scene.y()) + scene.height()));
    auto fit = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    // A pixel more each way: a hairline drawn on an edge may light the next one.
    return QRect(QPoint(fit(std::floor(from.x())) - 1, fit(std::floor(from.y())) - 1),
                 QPoint(fit(std::ceil(to.x())), fit(std::ceil(to.y()))));
}

QTransform ViewZoom::Transform() const
{
    if (IsActualSize())
        return QTransform();
    // The same mapping as ToScreen, multiplied out: with Centre 100 and Scale 2 the shift is -100,
    // so 110 lands on 120.
    return QTransform(Scale, 0, 0, Scale, Centre.x() * (1 - Scale), Centre.y() * (1 - Scale));
}

ViewZoom ZoomAboutDisplayOrigin(double factor, const Layer& layers, const SharedSettings& settings)
{
    const ScenePoint origin = LayerOrigin(layers, settings.DisplayOffsetX(), settings.DisplayOffsetY(), 0);
    return ViewZoom(factor, QPointF(double(origin.x), double(origin.y)));
}

std::span<const double> ZoomSteps() { return Steps; }

double ZoomStepIn(double factor)
{
    for (double step : Steps)
        if (step > factor + Slack)
            return step;
    // Nothing larger was found: 8 stays 8, and a factor above the table comes down to 8.
    return std::min(factor, Steps.back());
}

double ZoomStepOut(double factor)
{
    for (auto it = Steps.rbegin(); it != Steps.rend(); ++it)
        if (*it < factor - Slack)
            return *it;
    return std::max(factor, Steps.front());
}

QString ZoomPercentText(double factor)
{
    // Three significant digits turn 1/3 into 33.3%; 'g' would switch to an exponent from 1000, but
    // MaxZoom gives only 800%.
    return QString::number(factor * 100.0, 'g', 3) + QLatin1Char('%');
}
