#pragma once
// The application object: owns the program-wide settings, the message boxes,
// the file chooser and the recovery folder, creates the main frame with its
// first drawing window, offers the drawings a crash left behind, and handles
// the application's commands (New, About, Print Setup).

#include "commands/TableEntry.h"
#include "view/ViewPrintCommands.h"
#include "model/SharedSettings.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class CMainFrame;
class DialogProgress;
class FileChooser;
class Prompts;
class PrinterSystem;
class QDialog;
class RecoveryStore;
struct RecoveryEntry;

class CPlintharApp : public QObject {
    Q_OBJECT
public:
    // Null `prompts` or `chooser` give the widget ones (message boxes, file
    // dialogs); null `printers` gives the machine's printers.
    explicit CPlintharApp(Prompts* prompts = nullptr, FileChooser* chooser = nullptr,
                          PrinterSystem* printers = nullptr);
    ~CPlintharApp() override;

    // Start-up: the main frame with its saved layout, then one drawing window,
    // empty or reading `drawing`; shows the frame when `show` is set. Then the
    // drawings that an editor which is gone left unsaved are offered, each
    // recovered into a window of its own.
    bool InitInstance(const std::optional<QString>& drawing, bool show = true);

    static QString RecoveryQuestion(int drawings);
    // "a.txt could not be recovered: its recovery file is damaged."
    static QString DamagedRecoveryMessage(const RecoveryEntry& entry);
    // Null when the recovery folder cannot be used.
    RecoveryStore* Recovery() const { return Keeper.get(); }

    CMainFrame* MainFrame() const { return Frame.get(); }
    SharedSettings& Settings() { return Shared; }

    // The application's entries of the command table (ApplicationCommands.cpp).
    static std::span<const TableEntry<CPlintharApp>> Commands();

signals:
    // The About box is about to run modally; tests close it from here.
    void AboutBoxShown(QWidget* box);
    // The Print Setup dialog is about to run modally; tests close it from here.
    void PrintSetupShown(QDialog* dialog);

private:
    void OfferRecovery();

    SharedSettings Shared;
    std::unique_ptr<Prompts> OwnPrompts;
    std::unique_ptr<FileChooser> OwnChooser;
    Prompts* UserPrompts;
    FileChooser* Chooser;
    std::unique_ptr<PrinterSystem> OwnPrinters;
    PrinterSystem* Printers;
    std::unique_ptr<DialogProgress> ReadProgress;
    // The printer Print Setup sets up and Print and Print Preview then use.
    ApplicationPrinter Printer;
    // Outlives the frame: the drawing windows remove their files from it as they go.
    std::unique_ptr<RecoveryStore> Keeper;
    std::unique_ptr<CMainFrame> Frame;
};
