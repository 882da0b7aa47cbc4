#pragma once
// The modal brick count dialog: the report in an editable box, a button that
// copies the box's text to the clipboard and one that saves the count as CSV.

#include <QByteArray>
#include <QDialog>
#include <QString>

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

    // Shows "Save as CSV...", which writes `csv` (the count as built, not the
    // box's text) where `chooser` says, starting at `suggestedPath`.
    void OfferCsv(const QByteArray& csv, FileChooser& chooser, const QString& suggestedPath);
    // The "Save as CSV..." button.
    void SaveAsCsv();

private:
    Prompts& UserPrompts;
    ClipboardText* Clipboard;
    QPlainTextEdit* ReportEdit;
    QPushButton* SaveCsvButton;
    QByteArray Csv;
    FileChooser* CsvChooser = nullptr;
    QString CsvSuggestedPath;
};
