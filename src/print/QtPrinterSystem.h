#pragma once
// The machine's printers through QPrinterInfo and QPrinter (CUPS on Linux).

#include "print/platform/PrinterSystem.h"

class QtPrinterSystem final : public PrinterSystem {
public:
    QStringList PrinterNames() override;
    QString DefaultPrinterName() override;
    std::optional<Papers> PapersOf(const QString& printer) override;
    bool PrintPage(const PageRequest& request, const std::function<void(QPainter&)>& paint) override;
};
