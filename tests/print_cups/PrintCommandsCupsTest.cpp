// The drawing window's print commands on real CUPS queues: Quick Print,
// Print (Ctrl+P and the direct print) and the print preview's own print, each
// sent to the queue the test picks as a user would in the print dialog, and
// where its picture lands on the sheet read back from the PDF.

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

// What each command puts at the page's top left.
enum class Picture {
    // Print: the window's client area in black, from the origin, as many
    // printer pixels as the window has.
    WindowArea,
    // Quick print: the axes, which run to the left edge, the top edge and the
    // right edge of the printable area.
    QuickPrintPage,
};

struct CommandCase {
    const char* Name;
    CommandId Command;
    QString Queue;
    QRectF Printable; // points of the queue's default paper, A4
    Picture Shows;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.Name; }

class PrintCommandsCups : public ShellTest, public ::testing::WithParamInterface<CommandCase> {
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

TEST_P(PrintCommandsCups, PictureStartsAtThePrintableAreasTopLeft)
{
    const CommandCase param = GetParam();
    REQUIRE_QUEUE(PdfQueue);
    REQUIRE_QUEUE(MarginsQueue);
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    ASSERT_TRUE(view.State().ClearBackground);
    // Print Setup chose the other queue before: its printable area must not stay.
    ASSERT_NE(ApplicationPrinter::Current(), nullptr);
    ApplicationPrinter::Current()->Printer().setPrinterName(param.Queue == PdfQueue ? MarginsQueue : PdfQueue);

    // The user picks the queue in the print dialog, or in the preview's.
    PrintDialogAnswers answers;
    AnswerPrintDialogs(answers, param.Queue);

    const auto lock = LockPdfQueue();
    ASSERT_TRUE(lock) << "another test run holds the PDF queue";
    const QString out = PdfOutputDirectory();
    const QSet<QString> before = PdfFilesIn(out);
    frame.RouteCommand(param.Command);
    ASSERT_EQ(answers.Dialogs, 1);
    ASSERT_GT(answers.Dpi, 0);
    EXPECT_TRUE(Answers.Messages.isEmpty()) << Answers.Texts().join(QLatin1Char('\n')).toStdString();

    // Quick print names its document "Plinthar", the others after the window, "Plinthar1".
    const std::optional<QString> pdf = WaitForNewPdf(out, before, QStringLiteral("Plinthar"), 30000, param.Queue);
    ASSERT_TRUE(pdf.has_value()) << "no new PDF in " << out.toStdString() << " within 30 s";
    const std::optional<PdfInfo> info = ReadPdfInfo(*pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Pages, 1) << info->Text.toStdString();
    CheckSheet(*info, QPageSize(QPageSize::A4), false);

    // At 72 dpi a pixel is a point; within a pixel of where it belongs.
    const QImage image = RenderFirstPage(*pdf);
    ASSERT_FALSE(image.isNull());
    const QRect ink = InkBox(image);
    ASSERT_FALSE(ink.isEmpty()) << "nothing printed";
    EXPECT_NEAR(ink.left(), param.Printable.left(), 1.0);
    EXPECT_NEAR(ink.top(), param.Printable.top(), 1.0);
    if (param.Shows == Picture::WindowArea) {
        EXPECT_NEAR(ink.width(), view.width() * 72 / answers.Dpi, 1.0);
        EXPECT_NEAR(ink.height(), view.height() * 72 / answers.Dpi, 1.0);
    } else {
        EXPECT_NEAR(ink.right() + 1, param.Printable.right(), 1.0);
    }
    if (!HasFailure())
        QFile::remove(*pdf);
}

const QRectF ToTheEdge(0, 0, 595, 842);
const QRectF InMargins = ToTheEdge.marginsRemoved(MarginsQueueMargins);

INSTANTIATE_TEST_SUITE_P(
    Commands, PrintCommandsCups,
    ::testing::Values(
        CommandCase{"QuickPrintToTheEdge", CommandId::QuickPrint, PdfQueue, ToTheEdge, Picture::QuickPrintPage},
        CommandCase{"QuickPrintInMargins", CommandId::QuickPrint, MarginsQueue, InMargins,
                    Picture::QuickPrintPage},
        CommandCase{"PrintToTheEdge", CommandId::FilePrint, PdfQueue, ToTheEdge, Picture::WindowArea},
        CommandCase{"PrintInMargins", CommandId::FilePrint, MarginsQueue, InMargins, Picture::WindowArea},
        CommandCase{"PrintDirectToTheEdge", CommandId::FilePrintDirect, PdfQueue, ToTheEdge, Picture::WindowArea},
        CommandCase{"PreviewToTheEdge", CommandId::PrintPreview, PdfQueue, ToTheEdge, Picture::WindowArea},
        CommandCase{"PreviewInMargins", CommandId::PrintPreview, MarginsQueue, InMargins,
                    Picture::WindowArea}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
