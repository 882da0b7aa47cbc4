// Command 32806: the custom print dialog, modal over the main window, on this
// view's drawing and the machine's printers. Its closing redraws the view.

#include "app/ViewPrintCommands.h"

#include "app/CPlintharView.h"
#include "platform/PrinterSystem.h"
#include "print/CPrintDlg.h"

#include <QPointer>

namespace {

// A view that was given no printer system sees a machine without printers.
class NoPrinters final : public PrinterSystem {
public:
    QStringList PrinterNames() override { return {}; }
    QString DefaultPrinterName() override { return {}; }
    std::optional<Papers> PapersOf(const QString&) override { return std::nullopt; }
    bool PrintPage(const PageRequest&, const std::function<void(QPainter&)>&) override { return false; }
};

} // namespace

void OpenPrintDialog(CPlintharView& view)
{
    NoPrinters none;
    PrinterSystem& printers = view.Printers ? *view.Printers : none;
    const DrawingState& drawing = view.State();
    CPrintDlg dialog(drawing.Layers, drawing.TheBrickTypes, drawing.ViewMode, view.Settings(), printers,
                     view.UserMessages(), view.window());
    dialog.SetPostRedraw([guard = QPointer<CPlintharView>(&view)] {
        if (guard && guard->PostToOwner)
            guard->PostToOwner(CommandId::RedrawView);
    });
    dialog.exec();
}
