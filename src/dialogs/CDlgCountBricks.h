#pragma once
// The modal brick count dialog: the report in an editable box, and a button
// that copies the box's text to the clipboard.

#include <QDialog>
#include <QString>

class ClipboardText;
class Prompts;
class QPlainTextEdit;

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

private:
    Prompts& UserPrompts;
    ClipboardText* Clipboard;
    QPlainTextEdit* ReportEdit;
};
