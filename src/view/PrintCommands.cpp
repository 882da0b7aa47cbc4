// Quick print, Print and Print Preview of a drawing window.

#include "view/ViewPrintCommands.h"

#include "view/CPlintharView.h"
#include "print/PrinterOrigin.h"
#include "print/PrinterPixelGrid.h"
#include "print/QuickPrintPage.h"
#include "render/PaintContext.h"
#include "render/PaintReport.h"
#include "render/ScenePainter.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

ApplicationPrinter* CurrentPrinter = nullptr;

// Quick print offers neither a page range nor a selection nor printing to a file.
constexpr QAbstractPrintDialog::PrintDialogOptions QuickPrintOptions = QAbstractPrintDialog::PrintShowPageSize |
                                                                       QAbstractPrintDialog::PrintCollateCopies;
constexpr QAbstractPrintDialog::PrintDialogOptions PrintOptions =
    QuickPrintOptions | QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange;

bool RunStandardPrintDialog(QPrinter& printer, QWidget* parent, QAbstractPrintDialog::PrintDialogOptions options)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

void RunPreviewModally(QPrintPreviewDialog& preview) { preview.exec(); }

// A paint onto a printer says what it said once the page is done: no message
// box runs with a painter open on the printer.
void FinishPrintedPaint(CPlintharView& view, const PaintReport& report)
{
    LogPaintLines(report, view.State());
    ShowPaintMessages(report.Messages, view.UserMessages());
}

// The printer that Print and Preview use: the application's, else `own`.
QPrinter& PrinterFor(std::unique_ptr<QPrinter>& own)
{
    if (ApplicationPrinter* shared = ApplicationPrinter::Current())
        return shared->Printer();
    own = MakePrinter();
    return *own;
}

// The document's name in the print queue: the drawing window's title.
QString DocumentName(const QWidget& view)
{
    for (const QWidget* widget = &view; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (!widget->windowTitle().isEmpty())
            return widget->windowTitle();
    return QStringLiteral("Plinthar");
}

// The view's picture painted onto a printer as onto its window, in the
// printer's pixels at the window's size.
void PaintViewOnto(CPlintharView& view, QPrinter& printer)
{
    PaintReport report;
    {
        // A print dialog or the preview's page setup may have changed the printer or the paper.
        StartAtPrintableArea(printer);
        QPainter painter;
        if (!painter.begin(&printer))
            return;
        // The page shows what the window shows, every line of it: nothing
        // outside its client area.
        StartWindowPicture(painter, printer, view.size());
        PaintContext ctx{painter, painter, view.size(), view.State(), view.Settings()};
        SettleSceneActiveLayer(ctx, view.Settings());
        PaintScene(ctx);
        report = std::move(ctx.Report);
    }
    FinishPrintedPaint(view, report);
}

} // namespace

ApplicationPrinter::ApplicationPrinter()
    : Shared(MakePrinter()), Previous(CurrentPrinter)
{
    CurrentPrinter = this;
}

ApplicationPrinter::~ApplicationPrinter()
{
    if (CurrentPrinter == this)
        CurrentPrinter = Previous;
}

ApplicationPrinter* ApplicationPrinter::Current() { return CurrentPrinter; }

PrintCommandDialogs& ViewPrintDialogs()
{
    static PrintCommandDialogs dialogs{RunStandardPrintDialog, RunPreviewModally};
    return dialogs;
}

void QuickPrint(CPlintharView& view)
{
    const std::unique_ptr<QPrinter> own = MakePrinter();
    QPrinter& printer = *own;
    if (!ViewPrintDialogs().ChoosePrinter(printer, nullptr, QuickPrintOptions))
        return;
    printer.setDocName(QStringLiteral("Plinthar"));
    // The dialog may have changed the printer or the paper.
    StartAtPrintableArea(printer);
    // The sample's debug overlay belongs on the window, never on the page: it
    // goes to a scratch picture of the window's size.
    QImage windowPicture(view.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter window(&windowPicture);
    PaintReport report;
    {
        QPainter page;
        if (!page.begin(&printer))
            return;
        PaintContext ctx{page, window, view.size(), view.State(), view.Settings()};
        SettleQuickPrintActiveLayer(ctx, view.Settings());
        // The printable area, origin at its top left, in the printer's pixels.
        PaintQuickPrintPage(ctx, QRect(0, 0, printer.width(), printer.height()));
        report = std::move(ctx.Report);
    }
    FinishPrintedPaint(view, report);
}

void PrintView(CPlintharView& view)
{
    std::unique_ptr<QPrinter> own;
    QPrinter& printer = PrinterFor(own);
    if (!ViewPrintDialogs().ChoosePrinter(printer, view.window(), PrintOptions))
        return;
    printer.setDocName(DocumentName(view));
    PaintViewOnto(view, printer);
}

void PreviewView(CPlintharView& view)
{
    std::unique_ptr<QPrinter> own;
    QPrinter& printer = PrinterFor(own);
    printer.setDocName(DocumentName(view));
    QPrintPreviewDialog preview(&printer, view.window());
    QPointer<CPlintharView> shown(&view);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [shown](QPrinter* target) {
        if (shown && target)
            PaintViewOnto(*shown, *target);
    });
    ViewPrintDialogs().RunPreview(preview);
}
