// QtPrinterSystem on a real CUPS queue: the printer list, its papers, a page
// of face-coloured rectangles printed to a PDF and read back, and where on
// the sheet a page starts.

#include "CupsPdf.h"
#include "print/QtPrinterSystem.h"
#include "render/FaceColours.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

// What the page told the painter about itself, in points of the paper.
struct PageSeen {
    double Dpi = 0;
    QRectF Printable; // points, paper coordinates
    QRectF Paper;
    bool FullPage = true;
};

// A unique document name, so that this test's file is told from any other.
QString DocumentName(const char* what)
{
    static int serial = 0;
    return QStringLiteral("PlintharCupsTest-%1-%2-%3")
        .arg(QLatin1String(what))
        .arg(QCoreApplication::applicationPid())
        .arg(++serial);
}

TEST(QtPrinterSystemCups, ListsTheQueueWithItsPapers)
{
    REQUIRE_PDF_QUEUE();
    QtPrinterSystem printers;
    EXPECT_TRUE(printers.PrinterNames().contains(PdfQueue));

    const auto papers = printers.PapersOf(PdfQueue);
    ASSERT_TRUE(papers.has_value());
    // The CUPS-PDF driver's default paper and some of the sizes it lists.
    EXPECT_EQ(papers->Current.id(), QPageSize::A4);
    QList<QPageSize::PageSizeId> ids;
    for (const QPageSize& size : papers->Supported)
        ids.append(size.id());
    EXPECT_TRUE(ids.contains(QPageSize::A4));
    EXPECT_TRUE(ids.contains(QPageSize::A5));
    EXPECT_TRUE(ids.contains(QPageSize::Letter));
}

TEST(QtPrinterSystemCups, UnknownPrinterGivesNothingAndPrintsNothing)
{
    REQUIRE_PDF_QUEUE();
    QtPrinterSystem printers;
    const QString unknown = QStringLiteral("PlintharNoSuchPrinter");
    EXPECT_FALSE(printers.PrinterNames().contains(unknown));
    EXPECT_FALSE(printers.PapersOf(unknown).has_value());
    EXPECT_FALSE(printers.PapersOf(QString()).has_value());

    const auto lock = LockPdfQueue();
    ASSERT_TRUE(lock);
    const QString out = PdfOutputDirectory();
    const QSet<QString> before = PdfFilesIn(out);
    const QString name = DocumentName("unknown");
    bool painted = false;
    const auto paint = [&](QPainter&) { painted = true; };
    EXPECT_FALSE(printers.PrintPage({.Printer = unknown, .Paper = QPageSize(QPageSize::A4), .DocumentName = name},
                                    paint));
    EXPECT_FALSE(printers.PrintPage({.Printer = QString(), .Paper = QPageSize(QPageSize::A4), .DocumentName = name},
                                    paint));
    EXPECT_FALSE(painted);
    // Neither the queue nor a PDF fallback got a job.
    EXPECT_FALSE(WaitForNewPdf(out, before, name, 3000).has_value());
}

struct PaperCase {
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
};

void PrintTo(const PaperCase& c, std::ostream* os)
{
    *os << QPageSize(c.Paper).key().toStdString()
        << (c.Orientation == QPageLayout::Landscape ? " landscape" : " portrait");
}

class QtPrinterSystemCupsPage : public ::testing::TestWithParam<PaperCase> {};

TEST_P(QtPrinterSystemCupsPage, PrintsOnePageOfThePaperWithTheRectanglesInPlace)
{
    REQUIRE_PDF_QUEUE();
    const PaperCase param = GetParam();
    const QPageSize paper(param.Paper);
    const bool landscape = param.Orientation == QPageLayout::Landscape;

    const auto lock = LockPdfQueue();
    ASSERT_TRUE(lock) << "another test run holds the PDF queue";
    const QString out = PdfOutputDirectory();
    const QSet<QString> before = PdfFilesIn(out);
    const QString name = DocumentName(landscape ? "landscape" : "portrait");

    // One inch by half an inch of each of three face colours, half an inch apart,
    // an inch in and down from the printable area's corner.
    const std::array<QRgb, 3> colours = {FaceColours[0], FaceColours[2], FaceColoursX[4]};
    PageSeen seen;
    QtPrinterSystem printers;
    const bool printed = printers.PrintPage(
        {.Printer = PdfQueue, .Paper = paper, .Orientation = param.Orientation, .DocumentName = name},
        [&](QPainter& painter) {
            auto* printer = dynamic_cast<QPrinter*>(painter.device());
            ASSERT_NE(printer, nullptr);
            seen.Dpi = printer->resolution();
            seen.Printable = printer->pageRect(QPrinter::Point);
            seen.Paper = printer->paperRect(QPrinter::Point);
            seen.FullPage = printer->fullPage();
            const int inch = printer->resolution();
            for (int i = 0; i < 3; ++i)
                painter.fillRect(QRect(inch, inch + i * inch, inch, inch / 2), QColor::fromRgb(colours[i]));
        });
    ASSERT_TRUE(printed);
    // Printer pixels, not the screen's.
    EXPECT_GE(seen.Dpi, 300);
    // The queue prints to the sheet's edge, so the printable area, where the
    // painter's origin lies, is the whole paper; and the page is not printed
    // in full page mode, which would ignore a printer's hardware margins.
    EXPECT_FALSE(seen.FullPage);
    EXPECT_EQ(seen.Printable, seen.Paper);

    const std::optional<QString> pdf = WaitForNewPdf(out, before, name);
    ASSERT_TRUE(pdf.has_value()) << "no PDF named " << name.toStdString() << "* in " << out.toStdString()
                                 << " within 30 s";

    const std::optional<PdfInfo> info = ReadPdfInfo(*pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Pages, 1) << info->Text.toStdString();
    const PaperSheet sheet = CheckSheet(*info, paper, landscape);
    if (HasFailure())
        return;

    const QImage image = RenderFirstPage(*pdf);
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), info->PageSize.width(), 1.5);
    EXPECT_NEAR(image.height(), info->PageSize.height(), 1.5);
    // At 72 dpi a point is a pixel: each rectangle's middle, an inch from the
    // printable area's corner, has its colour, and the paper beside it is white.
    const QPointF origin = seen.Printable.topLeft() - seen.Paper.topLeft();
    const auto pixelAt = [&](QPointF pagePoint) {
        const QPoint p = sheet.ToSheet(origin + pagePoint).toPoint();
        return image.rect().contains(p) ? image.pixel(p) : qRgb(0, 0, 0);
    };
    for (int i = 0; i < 3; ++i) {
        const QPointF middle(72 + 36, 72 + 72 * i + 18);
        EXPECT_TRUE(NearColour(pixelAt(middle), colours[i]))
            << "rectangle " << i << " is " << std::hex << pixelAt(middle);
        // Close to the full 72 x 36 points, less the antialiased border.
        EXPECT_GE(CountColour(image, colours[i]), 60 * 30) << "rectangle " << i;
        EXPECT_TRUE(NearColour(pixelAt(middle + QPointF(0, 36)), qRgb(255, 255, 255)))
            << "below rectangle " << i;
        EXPECT_TRUE(NearColour(pixelAt(middle + QPointF(-72, 0)), qRgb(255, 255, 255)))
            << "left of rectangle " << i;
    }
    if (!HasFailure())
        QFile::remove(*pdf);
}

INSTANTIATE_TEST_SUITE_P(Papers, QtPrinterSystemCupsPage,
                         ::testing::Values(PaperCase{QPageSize::A5, QPageLayout::Portrait},
                                           PaperCase{QPageSize::A5, QPageLayout::Landscape},
                                           PaperCase{QPageSize::Letter, QPageLayout::Landscape}),
                         [](const auto& info) {
                             return std::string(info.param.Paper == QPageSize::A5 ? "A5" : "Letter") +
                                    (info.param.Orientation == QPageLayout::Landscape ? "Landscape" : "Portrait");
                         });

// A page starts at the top left of the printer's printable area: at the
// sheet's corner on a queue that prints to the edge, inside the hardware
// margins on one that cannot.
struct CornerCase {
    const char* Name;
    QString Queue;
    QPageSize::PageSizeId Paper;
    QPageLayout::Orientation Orientation;
    QPointF Corner; // points from the page's top left
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.Name; }

class QtPrinterSystemCupsCorner : public ::testing::TestWithParam<CornerCase> {};

TEST_P(QtPrinterSystemCupsCorner, PageStartsAtThePrintableAreasTopLeft)
{
    const CornerCase param = GetParam();
    REQUIRE_QUEUE(param.Queue);
    const QPageSize paper(param.Paper);
    const bool landscape = param.Orientation == QPageLayout::Landscape;

    const auto lock = LockPdfQueue();
    ASSERT_TRUE(lock) << "another test run holds the PDF queue";
    const QString out = PdfOutputDirectory();
    const QSet<QString> before = PdfFilesIn(out);
    const QString name = DocumentName(param.Name);

    // An inch by half an inch from the painter's origin, in a colour nothing else has.
    const QRgb colour = FaceColours[2];
    QtPrinterSystem printers;
    ASSERT_TRUE(printers.PrintPage(
        {.Printer = param.Queue, .Paper = paper, .Orientation = param.Orientation, .DocumentName = name},
        [&](QPainter& painter) {
            const int inch = painter.device()->logicalDpiX();
            painter.fillRect(QRect(0, 0, inch, inch / 2), QColor::fromRgb(colour));
        }));

    const std::optional<QString> pdf = WaitForNewPdf(out, before, name, 30000, param.Queue);
    ASSERT_TRUE(pdf.has_value()) << "no PDF named " << name.toStdString() << "* in " << out.toStdString();
    const std::optional<PdfInfo> info = ReadPdfInfo(*pdf);
    ASSERT_TRUE(info.has_value());
    const PaperSheet sheet = CheckSheet(*info, paper, landscape);
    if (HasFailure())
        return;

    // At 72 dpi a pixel is a point.
    const QRect found = ColourBox(RenderFirstPage(*pdf), colour);
    ASSERT_FALSE(found.isEmpty()) << "the rectangle is not on the page";
    const QRectF expected =
        QRectF(sheet.ToSheet(param.Corner), sheet.ToSheet(param.Corner + QPointF(72, 36))).normalized();
    // Within a pixel: the driver's whole-point paper and the renderer's rounding.
    EXPECT_NEAR(found.left(), expected.left(), 1.0);
    EXPECT_NEAR(found.top(), expected.top(), 1.0);
    EXPECT_NEAR(found.right() + 1, expected.right(), 1.0);
    EXPECT_NEAR(found.bottom() + 1, expected.bottom(), 1.0);
    if (!HasFailure())
        QFile::remove(*pdf);
}

const QPointF MarginsCorner(MarginsQueueMargins.left(), MarginsQueueMargins.top());

// On the margins queue only upright pages: Qt takes a printer's margins as
// they lie on the upright sheet, whichever way the page is turned.
INSTANTIATE_TEST_SUITE_P(
    Queues, QtPrinterSystemCupsCorner,
    ::testing::Values(CornerCase{"ToTheEdgeA4Portrait", PdfQueue, QPageSize::A4, QPageLayout::Portrait, {0, 0}},
                      CornerCase{"ToTheEdgeA5Landscape", PdfQueue, QPageSize::A5, QPageLayout::Landscape, {0, 0}},
                      CornerCase{"MarginsA4Portrait", MarginsQueue, QPageSize::A4, QPageLayout::Portrait,
                                 MarginsCorner},
                      CornerCase{"MarginsLetterPortrait", MarginsQueue, QPageSize::Letter, QPageLayout::Portrait,
                                 MarginsCorner}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
