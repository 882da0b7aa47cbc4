#pragma once
// The PDF printer of the end-to-end print tests: the CUPS queue that
// tests/print_cups/cups-server sets up, where cups-pdf writes its files, and
// what poppler's tools read back from them.

#include <QImage>
#include <QLockFile>
#include <QPageSize>
#include <QMarginsF>
#include <QRect>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <ostream>

// Prints to the sheet's edge: its printable area is the whole sheet.
inline const QString PdfQueue = QStringLiteral("PlintharPDF");
// Keeps the margins of PlintharMarginsPDF.ppd free on every paper.
inline const QString MarginsQueue = QStringLiteral("PlintharMarginsPDF");
// What MarginsQueue leaves free of an upright sheet, in points: left, top,
// right, bottom.
inline const QMarginsF MarginsQueueMargins(18, 36, 30, 24);

// Empty when the queue is there; else why not, for a skip or a failure.
QString PdfQueueMissing(const QString& queue = PdfQueue);
// PLINTHAR_REQUIRE_CUPS=1: a missing queue fails the test instead of skipping it.
bool CupsRequired();

// Skips the test (or fails it, as above) when the queue is not there.
#define REQUIRE_QUEUE(queue)                                                                       \
    do {                                                                                           \
        if (const QString missing = PdfQueueMissing(queue); !missing.isEmpty()) {                  \
            if (CupsRequired())                                                                    \
                FAIL() << missing.toStdString() << " (PLINTHAR_REQUIRE_CUPS=1)";                   \
            GTEST_SKIP() << missing.toStdString();                                                 \
        }                                                                                          \
    } while (false)
#define REQUIRE_PDF_QUEUE() REQUIRE_QUEUE(PdfQueue)

// Where cups-pdf puts this user's jobs: the Out setting of its configuration
// with ${HOME} and ${USER} filled in from the password database, as cups-pdf
// does.
QString PdfOutputDirectory();

// Held while a test prints and waits for its file, so that test runs of other
// build trees on the same machine do not take each other's PDFs.
std::unique_ptr<QLockFile> LockPdfQueue();

QSet<QString> PdfFilesIn(const QString& directory);

// The first PDF that is not in `before` and whose name starts with `prefix`,
// once pdfinfo can read it whole and `queue` has no job left; nullopt after
// `timeoutMs`.
std::optional<QString> WaitForNewPdf(const QString& directory, const QSet<QString>& before,
                                     const QString& prefix, int timeoutMs = 30000,
                                     const QString& queue = PdfQueue);

struct PdfInfo {
    int Pages = 0;
    QSizeF PageSize; // points, as the page shows (rotation applied)
    QString Text;    // pdfinfo's whole output, for failure messages
};
std::optional<PdfInfo> ReadPdfInfo(const QString& pdf);

// Page 1 rendered by pdftoppm; at 72 dpi a pixel is a point.
QImage RenderFirstPage(const QString& pdf, int dpi = 72);
// Only `area` (in pixels at `dpi`) of page 1: a printer's resolution without
// the whole sheet at it.
QImage RenderFirstPageArea(const QString& pdf, int dpi, const QRect& area);

// Pixels of `image` within `tolerance` of `colour` in each channel.
int CountColour(const QImage& image, QRgb colour, int tolerance = 6);
bool NearColour(QRgb a, QRgb b, int tolerance = 6);
// The box around the pixels of `image` within `tolerance` of `colour`; empty
// when there are none.
QRect ColourBox(const QImage& image, QRgb colour, int tolerance = 6);
// The box around every pixel that is not the white of the paper.
QRect InkBox(const QImage& image);

// Readable failure messages for rectangles.
inline void PrintTo(const QRectF& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

// The paper's size in points, portrait.
QSizeF PaperPoints(const QPageSize& paper);

// How a printed page lies on the PDF's sheet. CUPS prints a landscape page
// the way a printer does, on the paper fed upright with the picture turned a
// quarter anticlockwise (the page's top along the sheet's left edge); a
// driver may instead give a sheet with its sides swapped.
struct PaperSheet {
    QSizeF Size;          // points, as the PDF's page shows
    bool Turned = false;  // the picture is turned on an upright sheet
    // A point of the page (points from its top left) on the sheet.
    QPointF ToSheet(QPointF pagePoint) const;
};

// Checks (with gtest's EXPECTs) that the PDF's page is `paper` and lies as
// the orientation asks; the sheet for reading the page's picture.
PaperSheet CheckSheet(const PdfInfo& info, const QPageSize& paper, bool landscape);
