#include "print/PrinterOrigin.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

std::unique_ptr<QPrinter> MakePrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    StartAtPrintableArea(*printer);
    return printer;
}

std::unique_ptr<QPrinter> MakePrinter(const QPrinterInfo& printer)
{
    auto made = std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
    StartAtPrintableArea(*made);
    return made;
}

void StartAtPrintableArea(QPrinter& printer)
{
    // Qt starts every page 10 points in from the sheet's corner, whatever the
    // printer can reach. The printer's own minimum margins are exactly its
    // printable area. Qt refuses margins below that minimum rather than
    // raising them to it, so the minimum itself is set; and full page mode
    // is no answer, as it puts the origin at the sheet's corner, outside
    // the printable area of a printer with hardware margins.
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}
