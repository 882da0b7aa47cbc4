// The shift of a printed window picture onto the pixels the printing device prints.

#include "print/PrinterPixelGrid.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <cmath>

QPointF PictureShiftOnPage(const QRectF& printable, const QSizeF& sheet, double printerDpi, bool turned)
{
    // A line of the window's picture lights the pixel right of and below its
    // coordinate; a page draws it on the coordinate itself, the edge between
    // two pixels. Half a pixel over, it lies inside the pixel the window lights.
    QPointF shift(0.5, 0.5);
    if (turned || printerDpi <= 0)
        return shift;
    // The printing system lays whole pixels from the sheet's bottom edge, as
    // PostScript does, and drops what a sheet not a whole number of them high
    // leaves over at its top: a line there would not print. A page turned on
    // the sheet has its top along the sheet's left edge, where pixels start.
    const double pitch = 72.0 / DeviceGridDpi;
    const double pixels = sheet.height() / pitch;
    const double dropped = (pixels - std::floor(pixels + 1e-6)) * pitch;
    if (printable.top() < dropped)
        shift.ry() += (dropped - printable.top()) * printerDpi / 72.0;
    return shift;
}

void StartWindowPicture(QPainter& painter, const QPrinter& printer, QSize client)
{
    const QPageLayout layout = printer.pageLayout();
    painter.translate(PictureShiftOnPage(layout.paintRect(QPageLayout::Point),
                                         layout.fullRect(QPageLayout::Point).size(), printer.resolution(),
                                         layout.orientation() == QPageLayout::Landscape));
    // The page shows what the window shows: nothing outside its client area,
    // whose pixels start half a pixel before the lines drawn in them.
    painter.setClipRect(QRectF(QPointF(-0.5, -0.5), QSizeF(client)));
}
