// Command 32806: the custom print dialog, modal over the main window, on this
// view's drawing and the machine's printers. Its closing redraws the view.

#include "view/ViewPrintCommands.h"

#include "view/CPlintharView.h"
#include "print/platform/PrinterSystem.h"
#include "print/CPrintDlg.h"

#include <QPointer>

void OpenPrintDialog(CPlintharView& view)
{
    NoPrinterSystem none;
    PrinterSystem& printers = view.Printers ? *view.Printers : none;
    const DrawingState& drawing = view.State();
    CPrintDlg dialog(drawing.Layers(), drawing.TheBrickTypes, drawing.ViewMode, view.Settings(), printers,
                     view.UserMessages(), view.window());
    dialog.SetPostRedraw([guard = QPointer<CPlintharView>(&view)] {
        if (guard && guard->PostToOwner)
            guard->PostToOwner(CommandId::RedrawView);
    });
    dialog.exec();
}
