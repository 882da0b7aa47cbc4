// The picture of a drawing as PNG, SVG or PDF.

#include "picture/PictureWriter.h"

#include "render/PaintContext.h"
#include "render/VisibleFaces.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>

namespace {

// The painters cover the client area; an empty one still makes a picture.
QSize PictureSize(QSize clientSize) { return clientSize.expandedTo(QSize(1, 1)); }

void PaintOnto(QPainter& painter, const PictureScene& scene, PaintReport& report)
{
    // What an unpainted window shows, on the chosen ground.
    painter.fillRect(QRect(QPoint(0, 0), PictureSize(scene.ClientSize)),
                     QColor::fromRgb(PaletteOf(scene.Options).Background));
    // The labels go onto the picture too, as in the window.
    PaintContext ctx{painter, painter, scene.ClientSize, scene.View, scene.Settings};
    ctx.Zoom = scene.Zoom;
    const VisibleFaces visible = VisibleFaces::Of(ctx);
    ShownFacesOnly shownOnly(visible);
    ctx.Faces = &shownOnly;
    PaintPicture(ctx, scene.Options);
    report = std::move(ctx.Report);
}

bool WriteSvg(const PictureScene& scene, QIODevice& out, PaintReport& report)
{
    const QSize size = PictureSize(scene.ClientSize);
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    // At the CSS pixel's 96 to the inch a viewer shows it at the window's size.
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("Plinthar"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintOnto(painter, scene, report);
    return painter.end();
}

bool WritePdf(const PictureScene& scene, QIODevice& out, PaintReport& report)
{
    const QSize size = PictureSize(scene.ClientSize);
    QPdfWriter pdf(&out);
    pdf.setCreator(QStringLiteral("Plinthar"));
    pdf.setTitle(QStringLiteral("Plinthar"));
    // One point a pixel: the page is the picture, and every coordinate the
    // painters give lands where it does in the window.
    pdf.setResolution(72);
    const QPageSize page(size, QString(), QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point)))
        return false;
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    PaintOnto(painter, scene, report);
    return painter.end();
}

} // namespace

QImage PaintPictureImage(const PictureScene& scene, qreal pixelRatio, PaintReport& report)
{
    const QSize logical = PictureSize(scene.ClientSize);
    if (!(pixelRatio > 0.0))
        pixelRatio = 1.0;
    const QSize pixels = pixelRatio == 1.0
                             ? logical
                             : QSize(qCeil(logical.width() * pixelRatio), qCeil(logical.height() * pixelRatio));
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(pixelRatio);
    image.fill(QColor::fromRgb(PaletteOf(scene.Options).Background));
    QPainter painter(&image);
    PaintContext ctx{painter, painter, scene.ClientSize, scene.View, scene.Settings};
    ctx.Zoom = scene.Zoom;
    PaintPicture(ctx, scene.Options);
    report = std::move(ctx.Report);
    return image;
}

bool WritePng(const QImage& image, QIODevice& out) { return image.save(&out, "PNG"); }

bool WriteVectorPicture(PictureFormat format, const PictureScene& scene, QIODevice& out, PaintReport& report)
{
    switch (format) {
    case PictureFormat::Svg:
        return WriteSvg(scene, out, report);
    case PictureFormat::Pdf:
        return WritePdf(scene, out, report);
    case PictureFormat::Png:
        break;
    }
    return false;
}
