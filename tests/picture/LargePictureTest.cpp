// A vector picture of 100,000 bricks: written in reasonable time, and opened
// by rsvg-convert and pdftoppm with the same faces where the PNG has them.

#include "PictureTestSupport.h"

#include "support/DocumentTestAccess.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace {

TEST(LargePicture, HundredThousandBricksAsSvgAndPdfOpenWithTheFacesOfThePng)
{
    if (!RasterToolsInstalled())
        GTEST_SKIP() << RasterToolsMissing;
    SharedSettings settings;
    settings.ResetForNewView();
    DrawingState view;
    // Five courses of 20,000 bricks of every style and orientation, strewn
    // over the window and beyond it; the grid on.
    Layer& layers = EmptiedTestLayers(view.Document);
    std::mt19937 random(7);
    for (int slot = 0; slot < 5; ++slot) {
        DrawingLayer& layer = layers.LayerSlots[size_t(slot)].emplace(QStringLiteral("Course %1").arg(slot),
                                                                     slot == 0 ? 0 : 20);
        for (int i = 0; i < 20000; ++i)
            layer.Bricks.push_back({.X = std::int32_t(random() % 1000) - 300,
                                    .Y = std::int32_t(random() % 1000) - 300,
                                    .StyleId = std::int32_t(random() % 51),
                                    .Rotation = std::int32_t(random() % 24)});
    }
    settings.SetShowGrid(true);
    const QSize client(1280, 800);
    const PictureScene scene{view, settings, client, {}};
    QTemporaryDir scratch;

    QElapsedTimer clock;
    clock.start();
    const QImage png = WriteAndRasterise(scene, PictureFormat::Png, scratch.filePath("wall.png"), scratch);
    const qint64 pngMs = clock.restart();
    ASSERT_FALSE(png.isNull());
    for (PictureFormat format : {PictureFormat::Svg, PictureFormat::Pdf}) {
        const char* name = format == PictureFormat::Svg ? "SVG" : "PDF";
        SCOPED_TRACE(name);
        const QString path = scratch.filePath(format == PictureFormat::Svg ? "wall.svg" : "wall.pdf");
        PaintReport report;
        clock.restart();
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_TRUE(WriteVectorPicture(format, scene, file, report));
        }
        const qint64 writeMs = clock.restart();
        const QImage vector = Rasterise(path, format, scratch);
        const qint64 openMs = clock.restart();
        ASSERT_FALSE(vector.isNull()) << "the " << name << " file does not open";
        std::cout << name << ": written in " << writeMs << " ms (the PNG in " << pngMs << " ms, "
                  << double(writeMs) / double(std::max<qint64>(pngMs, 1)) << " times as long), "
                  << QFileInfo(path).size() / 1024 << " KiB, rasterised in " << openMs << " ms\n";
        EXPECT_LE(std::abs(vector.width() - client.width()), 1);
        EXPECT_LE(std::abs(vector.height() - client.height()), 1);
        EXPECT_EQ(FacePixelsMissingFrom(png, vector, 2), 0);
        EXPECT_EQ(FacePixelsMissingFrom(vector, png, 2), 0);
        // Reasonable time: a few times the raster picture's, and far from a hang.
        EXPECT_LT(writeMs, 20000);
    }
}

} // namespace
