#pragma once
// Where the window's picture lies on a printer page so that every line of it
// lands inside a pixel the printing device really prints.

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class QPainter;
class QPrinter;

// The coarsest pixels a printing system is taken to lay the page in: 150 dpi,
// whose pixel edges 300, 600 and 1200 dpi share.
inline constexpr int DeviceGridDpi = 150;

// How far (in printer pixels at `printerDpi`) the picture moves right and
// down from the top left of `printable` on a sheet of `sheet`, both in
// points, for a page printed upright or (`turned`) a quarter round on an
// upright sheet.
QPointF PictureShiftOnPage(const QRectF& printable, const QSizeF& sheet, double printerDpi, bool turned);

// Sets `painter`, just begun on `printer`, to paint a window of `client`
// pixels: shifted as above, and clipped to the window's pixels on the page.
void StartWindowPicture(QPainter& painter, const QPrinter& printer, QSize client);
