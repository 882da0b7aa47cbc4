// The window's picture printed whole: Print (Ctrl+P) and the preview's print
// onto the CUPS PDF queues, read back at the printer's own resolution, where a
// pixel of the page is a pixel of the window, and the grey border of the
// window looked for along each of its four sides.

#include "CupsPdf.h"
#include "ScriptedPrintDialogs.h"
#include "app/ShellFixture.h"
#include "view/ViewPrintCommands.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

// The border the window draws just inside its client area.
constexpr QRgb BorderGrey = qRgb(190, 190, 190);

struct BorderCase {
    const char* Name;
    CommandId Command;
    QString Queue;
    QPointF PrintableTopLeft; // points of the queue's default paper, A4
    bool Landscape = false;
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.Name; }

class PrintedBorderCups : public ShellTest, public ::testing::WithParamInterface<BorderCase> {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Saved = ViewPrintDialogs();
    }
    void TearDown() override
    {
        ViewPrintDialogs() = Saved;
        ShellTest::TearDown();
    }
    PrintCommandDialogs Saved;
};

// Whether a grey pixel lies within `reach` pixels of `at`.
bool GreyNear(const QImage& image, QPoint at, int reach)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && NearColour(image.pixel(p), BorderGrey, 40))
                return true;
        }
    return false;
}

TEST_P(PrintedBorderCups, EverySideOfTheWindowsBorderPrints)
{
    const BorderCase param = GetParam();
    REQUIRE_QUEUE(param.Queue);
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    ASSERT_TRUE(view.State().ClearBackground);
    PrintDialogAnswers answers;
    AnswerPrintDialogs(answers, param.Queue, param.Landscape);

    const auto lock = LockPdfQueue();
    ASSERT_TRUE(lock) << "another test run holds the PDF queue";
    const QString out = PdfOutputDirectory();
    const QSet<QString> before = PdfFilesIn(out);
    frame.RouteCommand(param.Command);
    ASSERT_EQ(answers.Dialogs, 1);
    ASSERT_GT(answers.Dpi, 0);
    const std::optional<QString> pdf = WaitForNewPdf(out, before, QStringLiteral("Plinthar"), 30000, param.Queue);
    ASSERT_TRUE(pdf.has_value()) << "no new PDF in " << out.toStdString() << " within 30 s";

    // The window's area and a little round it on the sheet, at the printer's
    // resolution; a landscape page may lie turned on an upright sheet.
    const std::optional<PdfInfo> info = ReadPdfInfo(*pdf);
    ASSERT_TRUE(info.has_value());
    const PaperSheet sheet = CheckSheet(*info, QPageSize(QPageSize::A4), param.Landscape);
    const double scale = answers.Dpi / 72.0;
    QSize shown = view.size();
    QPointF corner = param.PrintableTopLeft;
    if (sheet.Turned) {
        shown.transpose();
        corner = sheet.ToSheet(corner) - QPointF(0, view.width() / scale);
    }
    const QRect area =
        QRect((corner * scale).toPoint(), shown).adjusted(-12, -12, 12, 12) & QRect(0, 0, 1 << 20, 1 << 20);
    const QImage image = RenderFirstPageArea(*pdf, int(answers.Dpi), area);
    ASSERT_FALSE(image.isNull());
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty()) << "nothing printed";
    EXPECT_NEAR(ink.width(), shown.width(), 3);
    EXPECT_NEAR(ink.height(), shown.height(), 3);

    // Thirty points along each side, each looked for within two pixels.
    struct Side {
        const char* Name;
        QPoint From, To;
    };
    const Side sides[] = {
        {"top", ink.topLeft(), ink.topRight()},
        {"bottom", ink.bottomLeft(), ink.bottomRight()},
        {"left", ink.topLeft(), ink.bottomLeft()},
        {"right", ink.topRight(), ink.bottomRight()},
    };
    constexpr int Points = 30;
    for (const Side& side : sides) {
        int missing = 0;
        for (int i = 0; i < Points; ++i) {
            const double t = 0.05 + 0.9 * i / (Points - 1);
            const QPoint at = (QPointF(side.From) + (QPointF(side.To) - QPointF(side.From)) * t).toPoint();
            missing += GreyNear(image, at, 2) ? 0 : 1;
        }
        EXPECT_EQ(missing, 0) << missing << " of " << Points << " points along the " << side.Name
                              << " lack the grey";
    }
    if (!HasFailure())
        QFile::remove(*pdf);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PrintedBorderCups,
    ::testing::Values(BorderCase{"PrintToTheEdge", CommandId::FilePrint, PdfQueue, {0, 0}},
                      BorderCase{"PrintInMargins", CommandId::FilePrint, MarginsQueue,
                                 {MarginsQueueMargins.left(), MarginsQueueMargins.top()}},
                      BorderCase{"PrintLandscapeToTheEdge", CommandId::FilePrint, PdfQueue, {0, 0}, true},
                      BorderCase{"PreviewToTheEdge", CommandId::PrintPreview, PdfQueue, {0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
