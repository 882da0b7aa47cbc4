#pragma once
// The machine's printers as the print dialog sees them: their names in the
// printing system's order, the default one, each printer's current and
// supported papers, and printing one page on a chosen printer. The Qt
// implementation (print/QtPrinterSystem) goes through QPrinterInfo and
// QPrinter, which on Linux is CUPS; tests answer from a script.

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPainter;

class PrinterSystem {
public:
    virtual ~PrinterSystem();

    virtual QStringList PrinterNames() = 0;
    // Empty when the machine has no default printer.
    virtual QString DefaultPrinterName() = 0;

    struct Papers {
        QPageSize Current;
        QList<QPageSize> Supported; // in the printer's order
    };
    // Nullopt when the printer cannot be opened or its settings not read.
    virtual std::optional<Papers> PapersOf(const QString& printer) = 0;

    struct PageRequest {
        QString Printer;
        QPageSize Paper;
        QPageLayout::Orientation Orientation = QPageLayout::Portrait;
        QString DocumentName = QStringLiteral("Plinthar");
    };
    // Prints one page: `paint` draws it in device pixels of the printer,
    // origin at the top left of the printable area. False when the printer
    // cannot be opened or the page not begun; nothing is printed then.
    virtual bool PrintPage(const PageRequest& request, const std::function<void(QPainter&)>& paint) = 0;
};

// A machine without printers: for a view that was given no printer system,
// and for tests that must never reach a real print queue.
class NoPrinterSystem final : public PrinterSystem {
public:
    QStringList PrinterNames() override { return {}; }
    QString DefaultPrinterName() override { return {}; }
    std::optional<Papers> PapersOf(const QString&) override { return std::nullopt; }
    bool PrintPage(const PageRequest&, const std::function<void(QPainter&)>&) override { return false; }
};
