#include "print/QtPrinterSystem.h"

#include "print/PrinterOrigin.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// A name the printing system does not know gives a null info; QPrinter would
// quietly fall back to another printer or to PDF output, so it is refused
// before a QPrinter is made.
std::optional<QPrinterInfo> FindPrinter(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull() || info.printerName() != name)
        return std::nullopt;
    return info;
}

} // namespace

QStringList QtPrinterSystem::PrinterNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterSystem::DefaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

std::optional<PrinterSystem::Papers> QtPrinterSystem::PapersOf(const QString& printer)
{
    const std::optional<QPrinterInfo> info = FindPrinter(printer);
    if (!info)
        return std::nullopt;
    return Papers{info->defaultPageSize(), info->supportedPageSizes()};
}

bool QtPrinterSystem::PrintPage(const PageRequest& request, const std::function<void(QPainter&)>& paint)
{
    const std::optional<QPrinterInfo> info = FindPrinter(request.Printer);
    if (!info)
        return false;

    const std::unique_ptr<QPrinter> printer = MakePrinter(*info);
    if (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat)
        return false;
    printer->setPrinterName(request.Printer);
    if (request.Paper.isValid())
        printer->setPageSize(request.Paper);
    printer->setPageOrientation(request.Orientation);
    // The printable area of the paper just chosen.
    StartAtPrintableArea(*printer);
    // The bricks' face colours are the picture; a grey default would lose them.
    printer->setColorMode(QPrinter::Color);
    printer->setDocName(request.DocumentName);

    QPainter painter;
    if (!painter.begin(printer.get()))
        return false;
    paint(painter);
    return painter.end();
}
