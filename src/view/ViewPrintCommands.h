#pragma once
// The view's print commands: the custom print dialog (32806), quick print
// (32777), printing the view through the standard print dialog (57607, 57608)
// and its print preview (57609).

#include <QAbstractPrintDialog>
#include <functional>
#include <memory>

class CPlintharView;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// PrintDialogCommand.cpp
void OpenPrintDialog(CPlintharView& view);
// PrintCommands.cpp
void QuickPrint(CPlintharView& view);
void PrintView(CPlintharView& view);
void PreviewView(CPlintharView& view);

// The printer that Print, Print Preview and Print Setup share, so that what
// Print Setup chose is what the next print uses. The application holds one;
// while none lives, each print has a printer of its own. Quick print always
// starts from a printer of its own.
class ApplicationPrinter {
public:
    ApplicationPrinter();
    ~ApplicationPrinter();
    ApplicationPrinter(const ApplicationPrinter&) = delete;
    ApplicationPrinter& operator=(const ApplicationPrinter&) = delete;

    QPrinter& Printer() { return *Shared; }
    // The one the application holds, or null.
    static ApplicationPrinter* Current();

private:
    std::unique_ptr<QPrinter> Shared;
    ApplicationPrinter* Previous;
};

// What the print commands show the user, in places tests can take. The
// defaults run the standard print dialog (true for OK) and the preview, modally.
struct PrintCommandDialogs {
    std::function<bool(QPrinter& printer, QWidget* parent, QAbstractPrintDialog::PrintDialogOptions options)>
        ChoosePrinter;
    std::function<void(QPrintPreviewDialog& preview)> RunPreview;
};
PrintCommandDialogs& ViewPrintDialogs();
