#pragma once
// The modal brick count dialog: the report in an editable box, a button that
// copies the box's text to the clipboard and one that saves the count as CSV.

#include "dialogs/CDlgCsvOptions.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>

class ClipboardText;
class FileChooser;
class Prompts;
class QPlainTextEdit;
class QPushButton;

class CDlgCountBricks : public QDialog {
    Q_OBJECT
public:
    // `report` has CR LF line ends; every message goes through `prompts`.
    CDlgCountBricks(const QString& report, Prompts& prompts, QWidget* parent = nullptr);

    // Copies go to `clipboard` instead of the system clipboard.
    void UseClipboard(ClipboardText& clipboard) { Clipboard = &clipboard; }

    // The box's text as it stands, every line break as CR LF.
    QString EditText() const;
    QPlainTextEdit* Edit() const { return ReportEdit; }

    // The "Copy to clipboard" button.
    void CopyToClipboard();

    // The CSV of the count as built (not the box's text) for a choice.
    using CsvBuilder = std::function<QByteArray(const CountCsvChoice& choice)>;
    // Shows "Save as CSV...", which asks for the rows and the waste allowance,
    // then writes what `build` gives for them where `chooser` says, starting
    // at `suggestedPath`; a file there is replaced only when the user says so.
    void OfferCsv(CsvBuilder build, FileChooser& chooser, const QString& suggestedPath);
    // The "Save as CSV..." button. The next save starts from the last choice.
    void SaveAsCsv();

    // Hears which file Save as CSV could not write, and why, beside its box.
    std::function<void(const QString& line)> ReportFileError;

private:
    Prompts& UserPrompts;
    ClipboardText* Clipboard;
    QPlainTextEdit* ReportEdit;
    QPushButton* SaveCsvButton;
    CsvBuilder BuildCsv;
    CountCsvChoice LastCsvChoice;
    FileChooser* CsvChooser = nullptr;
    QString CsvSuggestedPath;
};
