// The print commands through the frame: quick print, Print (Ctrl+P), Print
// Preview and Print Setup, with the print dialog answered by the test and
// PDF files standing in for paper.

#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "app/FrameMenus.h"
#include "model/SharedSettings.h"
#include "render/AxesPainter.h"
#include "render/BrickPainter.h"
#include "view/ViewPrintCommands.h"

#include <QFile>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The pages of a PDF file: its page objects, not the page tree (/Pages).
int PdfPages(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives -1, as does one without the PDF header, so a print that
    // wrote nothing cannot pass for a page count, not even for zero.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    if (!pdf.startsWith("%PDF"))
        return -1;
    int pages = 0;
    const QByteArray key("/Type /Page");
    // The key also matches the start of "/Type /Pages", so the byte after each match decides: a
    // file with one page tree and one page matches twice and counts 1. A match that ends the file
    // has no byte after it and counts nothing; the size test also keeps the index in range.
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1))
        pages += at + key.size() < pdf.size() && pdf[at + key.size()] != 's';
    return pages;
}

// The first entry with this id, or null when no menu has one. Callers use the result unchecked, so
// pass only commands that have a menu entry.
QAction* Entry(CMainFrame& frame, CommandId id)
{
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (entry.Id == id)
            return entry.Action;
    return nullptr;
}

class PrintCommandsTest : public ShellTest {
protected:
    // What the view passed to the print dialog hook. Printer may belong to the command and be gone
    // once it returns, so the tests compare the address and do not read through it.
    struct DialogCall {
        QPrinter* Printer;
        QWidget* Parent;
        QAbstractPrintDialog::PrintDialogOptions Options;
    };

    void SetUp() override
    {
        ShellTest::SetUp();
        // ViewPrintDialogs() hands out the shared hooks by reference. They outlast the test, so
        // they are copied here before any is replaced.
        Saved = ViewPrintDialogs();
        ViewPrintDialogs().ChoosePrinter = [this](QPrinter& printer, QWidget* parent,
                                                  QAbstractPrintDialog::PrintDialogOptions options) {
            Calls.append({&printer, parent, options});
            // The PDF output is set before the answer is given, also for Cancel: a command that
            // printed in spite of a Cancel would leave a file for the test to find.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(Output());
            return Accept;
        };
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to be gone before the fixture is.
        ViewPrintDialogs() = Saved;
        ShellTest::TearDown();
    }

    // Each print of a test goes to this one path, so a test that prints repeatedly removes the
    // file in between.
    QString Output() const { return Dir.filePath(QStringLiteral("page.pdf")); }

    QTemporaryDir Dir;
    PrintCommandDialogs Saved;
    QList<DialogCall> Calls;
    // What the print dialog answers: OK, or Cancel.
    bool Accept = true;
};

TEST_F(PrintCommandsTest, PrintEntriesHaveHandlers)
{
    CMainFrame& frame = Start();
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (auto* menu = qobject_cast<QMenu*>(entry.Action->parent()))
            frame.Menus().Expand(menu);
    // The entries' enabled state is read from their actions, which are brought up to date here,
    // after the menus are expanded.
    frame.UpdateCommandUi();
    for (CommandId id : {CommandId::QuickPrint, CommandId::PrintPreview, CommandId::PrintSetup})
        EXPECT_TRUE(Entry(frame, id)->isEnabled()) << int(id);
    for (CommandId id : {CommandId::FilePrint, CommandId::FilePrintDirect})
        EXPECT_TRUE(frame.IsCommandEnabled(id)) << int(id);

    // Print Setup is the application's: it stays with no drawing window; the rest go.
    frame.Area()->closeAllSubWindows();
    // Closing the windows changes what is enabled, so the actions are refreshed again before Print
    // Setup's entry is read.
    frame.UpdateCommandUi();
    EXPECT_TRUE(Entry(frame, CommandId::PrintSetup)->isEnabled());
    for (CommandId id : {CommandId::QuickPrint, CommandId::FilePrint, CommandId::PrintPreview})
        EXPECT_FALSE(frame.IsCommandEnabled(id)) << int(id);
}

TEST_F(PrintCommandsTest, CtrlPRunsPrintOnTheApplicationsPrinter)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    QTest::keyClick(&view, Qt::Key_P, Qt::ControlModifier);
    ASSERT_EQ(Calls.size(), 1);
    ASSERT_NE(ApplicationPrinter::Current(), nullptr);
    // The same object, not just a printer with equal settings: the addresses are compared.
    EXPECT_EQ(Calls[0].Printer, &ApplicationPrinter::Current()->Printer());
    EXPECT_EQ(Calls[0].Parent, &frame);
    EXPECT_EQ(PdfPages(Output()), 1);
}

TEST_F(PrintCommandsTest, CancellingThePrintDialogPrintsNothing)
{
    CMainFrame& frame = Start();
    Accept = false;
    for (CommandId id : {CommandId::QuickPrint, CommandId::FilePrint, CommandId::FilePrintDirect}) {
        // Cleared for each command, so that a count of 1 means this command asked once.
        Calls.clear();
        frame.RouteCommand(id);
        EXPECT_EQ(Calls.size(), 1) << int(id);
        EXPECT_FALSE(QFile::exists(Output())) << int(id);
    }
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

TEST_F(PrintCommandsTest, EachPrintWritesOnePdfPage)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    TestLayers(view.State()).Slot(0)->Bricks = {PlacedBrick{.X = 0, .Y = 0, .StyleId = 9, .Rotation = 3}};
    view.State().ViewMode = 2;
    for (CommandId id : {CommandId::QuickPrint, CommandId::FilePrint, CommandId::FilePrintDirect}) {
        // Without this, a command that wrote nothing would pass on the page its predecessor left;
        // now it gives -1.
        QFile::remove(Output());
        frame.RouteCommand(id);
        EXPECT_EQ(PdfPages(Output()), 1) << int(id);
    }
}

TEST_F(PrintCommandsTest, APrintStoresWhatItsPaintWorkedOutThenSaysIt)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    // Only the printed pages paint: the window keeps its picture meanwhile.
    view.State().SuspendPaint = true;
    Layer& layers = TestLayers(view.State());
    layers.OriginX = 50;
    layers.OriginY = 50;
    // A brick of a style that does not exist: its three faces log a line each.
    layers.Slot(0)->Bricks = {PlacedBrick{.X = 0, .Y = 0, .StyleId = 999, .Rotation = 3}};
    // Active is the layer set before the print and After the one stored once it is done; Reset
    // tells whether the reset message is expected.
    struct Case {
        CommandId Command;
        std::int32_t Active, After;
        bool Reset;
    };
    // Quick print's page lowers a value above 49 and never resets one; the
    // window's picture on a printer resets a value naming an empty slot.
    const Case cases[] = {
        {CommandId::QuickPrint, 60, 49, false},
        {CommandId::QuickPrint, 3, 3, false},
        {CommandId::FilePrint, 3, 0, true},
        {CommandId::FilePrint, 60, 0, true},
        {CommandId::FilePrint, 0, 0, false},
    };
    // Only slot 0 is given a brick. So Print takes both 3 and 60 back to 0 with a message, leaving
    // 0 alone in silence, while quick print turns 60 into 49 and keeps 3, saying nothing in either
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << int(c.Command) << ", active layer " << c.Active);
        while (!view.State().DebugLog.Lines().isEmpty())
            view.State().DebugLog.RemoveAt(0);
        // Set anew for each case, since the print before may have changed it.
        view.Settings().SetActiveLayer(c.Active);
        Answers.Messages.clear();
        QFile::remove(Output());
        frame.RouteCommand(c.Command);
        EXPECT_EQ(PdfPages(Output()), 1);
        EXPECT_EQ(view.Settings().ActiveLayer(), c.After);
        // Three lines mean that the one brick was painted exactly once: a second pass over the
        // page would make it six.
        EXPECT_EQ(view.State().DebugLog.Lines(), QStringList(3, MissingStyleText));
        EXPECT_EQ(Answers.Texts(), c.Reset ? QStringList{ActiveLayerResetText} : QStringList{});
    }
}

TEST_F(PrintCommandsTest, QuickPrintStartsFromAPrinterOfItsOwnWithoutRangeOrFile)
{
    CMainFrame& frame = Start();
    frame.RouteCommand(CommandId::QuickPrint);
    ASSERT_EQ(Calls.size(), 1);
    EXPECT_NE(Calls[0].Printer, &ApplicationPrinter::Current()->Printer());
    // Quick print's dialog has no parent, unlike the one of Ctrl+P, which gets the frame.
    EXPECT_EQ(Calls[0].Parent, nullptr);
    for (auto option : {QAbstractPrintDialog::PrintToFile, QAbstractPrintDialog::PrintSelection,
                        QAbstractPrintDialog::PrintPageRange, QAbstractPrintDialog::PrintCurrentPage})
        EXPECT_FALSE(Calls[0].Options.testFlag(option)) << int(option);
}

TEST_F(PrintCommandsTest, PrintSetupSetsUpThePrinterPrintAndPreviewUse)
{
    CMainFrame& frame = Start();
    QPrinter* setUp = nullptr;
    QObject::connect(App.get(), &CPlintharApp::PrintSetupShown, [&](QDialog* dialog) {
        setUp = static_cast<QPageSetupDialog*>(dialog)->printer();
        // The zero timer rejects the dialog from the event loop instead of inside the signal. With
        // the dialog as its context, it does not fire once the dialog is gone.
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    frame.RouteCommand(CommandId::PrintSetup);
    ASSERT_NE(setUp, nullptr);

    // Cancel is enough here, because the hook records the printer before it answers.
    Accept = false;
    frame.RouteCommand(CommandId::FilePrint);
    ASSERT_EQ(Calls.size(), 1);
    EXPECT_EQ(Calls[0].Printer, setUp);

    QPrinter* previewed = nullptr;
    // This hook only notes the printer and returns without running the dialog, so the command goes
    // straight on.
    ViewPrintDialogs().RunPreview = [&](QPrintPreviewDialog& preview) { previewed = preview.printer(); };
    frame.RouteCommand(CommandId::PrintPreview);
    EXPECT_EQ(previewed, setUp);

    // With no drawing window Print Setup still runs, on the same printer.
    frame.Area()->closeAllSubWindows();
    // Emptied so that the second Print Setup must fill it again; the connection made above still
    // serves.
    setUp = nullptr;
    frame.RouteCommand(CommandId::PrintSetup);
    EXPECT_EQ(setUp, previewed);
}

TEST_F(PrintCommandsTest, PreviewPaintsThroughPaintRequested)
{
    CMainFrame& frame = Start();
    int requests = 0;
    int previewPages = 0;
    ViewPrintDialogs().RunPreview = [&](QPrintPreviewDialog& preview) {
        // This only counts, next to the handler the command itself connected, which does the
        // painting.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&] { ++requests; });
        // Shown, the dialog asks for its pages at once.
        preview.show();
        // The dialog is shown without a loop of its own, so its pending events are run here before
        // the pages are counted.
        QCoreApplication::processEvents();
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
            previewPages = widget->pageCount();
        // The same request on a PDF printer writes the page to a file.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(Output());
        // The connected handlers run inside the emit, so the page is painted before the dialog is
        // rejected.
        emit preview.paintRequested(&pdf);
        preview.reject();
    };
    frame.RouteCommand(CommandId::PrintPreview);
    // One request comes from the dialog when shown and one from the emit above. It may ask more
    // often, hence no exact count.
    EXPECT_GE(requests, 2);
    EXPECT_EQ(previewPages, 1);
    EXPECT_EQ(PdfPages(Output()), 1);
    // Preview must not go through the print dialog hook.
    EXPECT_TRUE(Calls.isEmpty());
}

} // namespace
