// Where a printed window picture lies: every line inside a pixel that a
// device of 150, 300, 600 or 1200 dpi prints, on sheets whose height is not a
// whole number of its pixels, and no further from the printable area's
// corner than that needs.

#include "print/PrinterPixelGrid.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>
#include <cmath>

namespace {

struct PageCase {
    const char* Name;
    QSizeF Sheet;      // points
    QRectF Printable;  // points
    double PrinterDpi;
    bool Turned;
};

TEST(PrinterPixelGrid, TheTopLineLiesInsideTheDevicesTopWholePixels)
{
    const PageCase cases[] = {
        {"A4 to the edge", {595, 842}, {0, 0, 595, 842}, 1200, false},
        {"A4 to the edge at 600 dpi", {595, 842}, {0, 0, 595, 842}, 600, false},
        {"A4 in margins", {595, 842}, {18, 36, 547, 782}, 1200, false},
        {"A4 a sliver in", {595, 842}, {0, 0.05, 595, 841.95}, 1200, false},
        {"Letter to the edge", {612, 792}, {0, 0, 612, 792}, 1200, false},
        {"A5 to the edge", {420, 595}, {0, 0, 420, 595}, 1200, false},
        {"A4 turned", {842, 595}, {0, 0, 842, 595}, 1200, true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QPointF shift = PictureShiftOnPage(c.Printable, c.Sheet, c.PrinterDpi, c.Turned);
        // Half a pixel, so that a line lies inside the pixel it lights on the screen.
        EXPECT_DOUBLE_EQ(shift.x(), 0.5);
        EXPECT_GE(shift.y(), 0.5);
        // Never as much as one of the coarsest device's pixels more.
        EXPECT_LT((shift.y() - 0.5) * 72 / c.PrinterDpi, 72.0 / DeviceGridDpi);
        if (c.Turned) {
            EXPECT_DOUBLE_EQ(shift.y(), 0.5) << "the page's top runs along the sheet's left edge";
            continue;
        }
        // The top line, counted up from the sheet's bottom as the device lays its pixels.
        const double line = c.Sheet.height() - c.Printable.top() - shift.y() * 72 / c.PrinterDpi;
        for (int deviceDpi : {150, 300, 600, 1200}) {
            const double pitch = 72.0 / deviceDpi;
            const double printedTop = std::floor(c.Sheet.height() / pitch + 1e-9) * pitch;
            EXPECT_LT(line, printedTop - 1e-9) << deviceDpi << " dpi";
        }
        // Inside the printable area, no more than needed below its top.
        EXPECT_LE(shift.y() * 72 / c.PrinterDpi, 72.0 / DeviceGridDpi);
    }
}

TEST(PrinterPixelGrid, APrintableAreaBelowTheDroppedSliverMovesOnlyHalfAPixel)
{
    // 842 points is 1754 pixels and a sixth at 150 dpi: the sixth, 0.08 points, is dropped.
    EXPECT_NEAR(PictureShiftOnPage({0, 0, 595, 842}, {595, 842}, 1200, false).y(), 0.5 + 0.08 * 1200 / 72, 1e-6);
    EXPECT_DOUBLE_EQ(PictureShiftOnPage({0, 36, 595, 782}, {595, 842}, 1200, false).y(), 0.5);
    EXPECT_DOUBLE_EQ(PictureShiftOnPage({0, 0, 612, 792}, {612, 792}, 1200, false).y(), 0.5);
}

TEST(PrinterPixelGrid, TheWindowPictureIsClippedToTheWindowsPixels)
{
    // On an A4 PDF printer to the sheet's edge, the painter's origin and clip.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    StartWindowPicture(painter, printer, QSize(640, 480));
    const QPointF shift = painter.transform().map(QPointF(0, 0));
    EXPECT_DOUBLE_EQ(shift.x(), 0.5);
    EXPECT_GT(shift.y(), 0.5);
    const QRectF clip = painter.clipBoundingRect();
    EXPECT_EQ(clip, QRectF(-0.5, -0.5, 640, 480));
}

} // namespace
