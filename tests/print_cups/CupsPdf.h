#pragma once
// The PDF printer of the end-to-end print tests: the CUPS queue that
// tests/print_cups/cups-server sets up, where cups-pdf writes its files, and
// what poppler's tools read back from them.

#include <QImage>
#include <QLockFile>
#include <QPageSize>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>

inline const QString PdfQueue = QStringLiteral("PlintharPDF");

// Empty when the queue is there; else why not, for a skip or a failure.
QString PdfQueueMissing();
// PLINTHAR_REQUIRE_CUPS=1: a missing queue fails the test instead of skipping it.
bool CupsRequired();

// Skips the test (or fails it, as above) when the queue is not there.
#define REQUIRE_PDF_QUEUE()                                                                        \
    do {                                                                                           \
        if (const QString missing = PdfQueueMissing(); !missing.isEmpty()) {                       \
            if (CupsRequired())                                                                    \
                FAIL() << missing.toStdString() << " (PLINTHAR_REQUIRE_CUPS=1)";                   \
            GTEST_SKIP() << missing.toStdString();                                                 \
        }                                                                                          \
    } while (false)

// Where cups-pdf puts this user's jobs: the Out setting of its configuration
// with ${HOME} and ${USER} filled in from the password database, as cups-pdf
// does.
QString PdfOutputDirectory();

// Held while a test prints and waits for its file, so that test runs of other
// build trees on the same machine do not take each other's PDFs.
std::unique_ptr<QLockFile> LockPdfQueue();

QSet<QString> PdfFilesIn(const QString& directory);

// The first PDF that is not in `before` and whose name starts with `prefix`,
// once pdfinfo can read it whole; nullopt after `timeoutMs`.
std::optional<QString> WaitForNewPdf(const QString& directory, const QSet<QString>& before,
                                     const QString& prefix, int timeoutMs = 30000);

struct PdfInfo {
    int Pages = 0;
    QSizeF PageSize; // points, as the page shows (rotation applied)
    QString Text;    // pdfinfo's whole output, for failure messages
};
std::optional<PdfInfo> ReadPdfInfo(const QString& pdf);

// Page 1 rendered by pdftoppm; at 72 dpi a pixel is a point.
QImage RenderFirstPage(const QString& pdf, int dpi = 72);

// Pixels of `image` within `tolerance` of `colour` in each channel.
int CountColour(const QImage& image, QRgb colour, int tolerance = 6);
bool NearColour(QRgb a, QRgb b, int tolerance = 6);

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
