// The picture --render paints for an elevation or the plan.

#include "cli/OrthoPicture.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "render/OrthoView.h"
#include "render/SceneBands.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// The scene of the picture on a device of `factor` device pixels a picture pixel.
OrthoScene SceneOf(const CommandLineOptions& options, const DrawingState& view, const SharedSettings& settings,
                   int factor)
{
    // Without a chosen view the picture is the front elevation.
    const OrthoKind kind = options.View.value_or(OrthoKind::Front);
    // The extent is measured over the shown slots alone, so layers the view mode hides do not
    // shift or shrink the picture.
    const SlotRange shown = OrthoSlots(view.Layers(), view.ViewMode, settings.ActiveLayer());
    const OrthoExtent extent = OrthoDrawingExtent(view.Layers(), view.TheBrickTypes, shown, kind);
    // Size, scale and margin all grow by the same factor, so the layout stays the same and only
    // the grid gets finer: at factor 25 the margin of 20 becomes 500 device pixels.
    const QSize size = options.Size * factor;
    const OrthoFrame frame =
        options.ScaleDenominator
            ? CentredOrthoFrame(extent, size, factor * PixelsPerMmAtScale(*options.ScaleDenominator))
            : FitOrthoFrame(extent, size, factor * OrthoFitMargin);
    return {view.Layers(), view.TheBrickTypes, shown, kind, frame, factor};
}

} // namespace

QImage PaintOrthoPicture(const CommandLineOptions& options, const DrawingState& view,
                         const SharedSettings& settings)
{
    QImage image(options.Size, QImage::Format_RGB32);
    // QImage is null when its pixels cannot be allocated; it goes back unpainted for the caller to
    // test.
    if (image.isNull())
        return image;
    PaintOrthoImage(image, SceneOf(options, view, settings, 1), PaintThreadCount());
    return image;
}

bool WriteOrthoPdf(const CommandLineOptions& options, const DrawingState& view, const SharedSettings& settings,
                   QIODevice& out)
{
    // 2400 / 96 is exactly 25. The division is of integers, so a resolution that is no multiple of
    // 96 would be cut down and the drawing would miss its scale.
    constexpr int factor = OrthoPdfResolution / 96;
    QPdfWriter pdf(&out);
    pdf.setCreator(QStringLiteral("Plinthar"));
    pdf.setTitle(QStringLiteral("Plinthar"));
    pdf.setResolution(OrthoPdfResolution);
    // Pixels at 96 an inch turned into millimetres: 960 pixels give 960 * 25.4 / 96 = 254 mm.
    const QSizeF mm(options.Size.width() * 25.4 / 96, options.Size.height() * 25.4 / 96);
    // ExactMatch keeps this size as it is, where a fuzzy match could swap it for a standard page
    // of nearly the same size.
    const QPageSize page(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter)))
        return false;
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    // 960 pixels become 24000 dots, which at 2400 an inch fill the same 10 inches as the page.
    PaintOrthoView(painter, options.Size * factor, SceneOf(options, view, settings, factor));
    return painter.end();
}

bool WriteOrthoSvg(const CommandLineOptions& options, const DrawingState& view, const SharedSettings& settings,
                   QIODevice& out)
{
    // The same fine grid as the PDF's, drawn into a view box of the picture's
    // size in CSS pixels.
    constexpr int factor = OrthoPdfResolution / 96;
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    // The size set next is counted at this resolution, so 960 pixels come out as 10 inches.
    svg.setResolution(96);
    svg.setSize(options.Size);
    // A coordinate of 500 in the view box lands on pixel 20 of the picture.
    svg.setViewBox(QRect(QPoint(0, 0), options.Size * factor));
    svg.setTitle(QStringLiteral("Plinthar"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintOrthoView(painter, options.Size * factor, SceneOf(options, view, settings, factor));
    return painter.end();
}
