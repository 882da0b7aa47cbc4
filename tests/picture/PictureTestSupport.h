#pragma once
// Pictures of a drawing for the export tests: the faces a drawing shows and
// their centres, SVG and PDF files turned back into pixels by rsvg-convert and
// pdftoppm, and a comparison of two pictures face by face.

#include "picture/PictureWriter.h"
#include <QFileInfo>
#include "render/FaceColours.h"
#include "render/FaceGeometry.h"
#include "render/PaintContext.h"
#include "render/Projection.h"
#include "render/ScenePoints.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

struct FaceCentre {
    QPoint At;
    QRgb Fill;
};

// The centre of every face of the bricks of `slot` as the window paints them.
inline std::vector<FaceCentre> FaceCentresOf(const DrawingState& view, const SharedSettings& settings,
                                             QSize clientSize, int slot)
{
    QPainter idle;
    const PaintContext ctx{idle, idle, clientSize, view, settings};
    std::vector<FaceCentre> centres;
    const DrawingLayer* layer = view.Layers().Slot(slot);
    if (!layer)
        return centres;
    const ScenePoint origin = ScreenLayerOrigin(ctx, slot);
    for (const PlacedBrick& brick : layer->Bricks) {
        const BrickStyle* style = view.TheBrickTypes.Find(brick.StyleId);
        const QPointF anchor = BrickAnchor(double(origin.x), double(origin.y), brick.X, brick.Y);
        const QPoint at(int(anchor.x()), int(anchor.y()));
        const BoxExtents box = BrickExtents(*style, brick.Rotation);
        const std::int32_t selected = slot == ctx.Active.Selection ? brick.Selected : 0;
        for (auto geometry : {FaceYGeometry, FaceUpGeometry, FaceXGeometry}) {
            const FaceGeometry face = geometry(box, brick.Rotation, at, selected);
            QPoint sum;
            for (const QPoint& corner : face.Corners)
                sum += corner;
            centres.push_back({sum / 4, face.Fill});
        }
    }
    return centres;
}

inline bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline bool IsFaceColour(QRgb colour)
{
    const QRgb c = colour | 0xFF000000u;
    return std::find(FaceColours.begin(), FaceColours.end(), c) != FaceColours.end() ||
           std::find(FaceColoursX.begin(), FaceColoursX.end(), c) != FaceColoursX.end() ||
           c == SelectedColourY || c == SelectedColourUp || c == SelectedColourX || c == SampleColourX(0);
}

// The pixels of `picture` inside a face: a face colour, with every
// neighbour the same. Each must have that colour in `other` too, there or at
// a neighbour: every face of one lies where it lies in the other, within a
// pixel (a rasteriser that smooths edges blends a pixel that a thin sliver of
// another face crosses, where the window's picture gives it to one face).
// Returns how many do not.
inline int FacePixelsMissingFrom(const QImage& picture, const QImage& other, int tolerance)
{
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    int missing = 0;
    for (int y = 1; y + 1 < a.height() && y + 1 < b.height(); ++y)
        for (int x = 1; x + 1 < a.width() && x + 1 < b.width(); ++x) {
            const QRgb c = a.pixel(x, y);
            if (!IsFaceColour(c))
                continue;
            bool inside = true;
            bool found = false;
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx) {
                    inside = a.pixel(x + dx, y + dy) == c;
                    found = found || Near(b.pixel(x + dx, y + dy), c, tolerance);
                }
            if (inside && !found)
                ++missing;
        }
    return missing;
}

// Where rsvg-convert and pdftoppm are not installed the tests that need them
// are skipped; scripts/install-deps installs both.
inline QString ToolPath(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }
inline constexpr char RasterToolsMissing[] =
    "rsvg-convert or pdftoppm is not installed (scripts/install-deps installs librsvg2-bin and poppler-utils)";
inline bool RasterToolsInstalled() { return !ToolPath("rsvg-convert").isEmpty() && !ToolPath("pdftoppm").isEmpty(); }

// The SVG or PDF file `path` in pixels, one a unit: SVG at its own size (96
// to the inch), PDF at 72 dots to the inch. A null image when the tool fails.
inline QImage Rasterise(const QString& path, PictureFormat format, const QTemporaryDir& scratch)
{
    const QString out = scratch.filePath(QStringLiteral("raster"));
    QFile::remove(out + QStringLiteral(".png"));
    QProcess tool;
    if (format == PictureFormat::Svg)
        tool.start(ToolPath("rsvg-convert"), {QStringLiteral("-o"), out + QStringLiteral(".png"), path});
    else
        tool.start(ToolPath("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                          QStringLiteral("-singlefile"), path, out});
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QImage();
    return QImage(out + QStringLiteral(".png"));
}

// The picture of `scene` written to `path` in `format`, read back as pixels.
inline QImage WriteAndRasterise(const PictureScene& scene, PictureFormat format, const QString& path,
                                const QTemporaryDir& scratch)
{
    PaintReport report;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QImage();
    if (format == PictureFormat::Png) {
        const QImage image = PaintPictureImage(scene, 1.0, report);
        return WritePng(image, file) ? image : QImage();
    }
    const bool written = WriteVectorPicture(format, scene, file, report);
    file.close();
    return written ? Rasterise(path, format, scratch) : QImage();
}
