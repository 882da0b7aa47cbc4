// The brick count dialog. The box keeps lines, not line-end characters, so the
// text is handed on with CR LF between lines whatever the user typed or pasted:
// the report as built comes back byte for byte.

#include "dialogs/CDlgCountBricks.h"

#include "dialogs/ChooserControls.h"
#include "dialogs/ClipboardText.h"
#include "files/FileErrors.h"
#include "files/SaveFile.h"
#include "platform/FileChooser.h"
#include "platform/Prompts.h"
#include "platform/ReplaceQuestion.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString PlaceFailedText = QStringLiteral("SetClipboardData error");
const QString CopyFailedText =
    QStringLiteral("Error(s) occurred while writing the list\nto the Windows paste buffer.");
const QString CopiedText = QStringLiteral("The list has been copied to the Windows paste buffer.");
const QString CsvCreateFailedText = QStringLiteral("Save as CSV:\nError: failed to create/open file\n%1");
const QString CsvWriteFailedText = QStringLiteral("Save as CSV:\nError: failed to write the list to\n%1");

// One clipboard serves every dialog that is not given another by UseClipboard; dialogs only point
// to it.
SystemClipboard TheSystemClipboard;

} // namespace

// The dialog keeps a reference to `prompts`, which must therefore outlive it.
CDlgCountBricks::CDlgCountBricks(const QString& report, Prompts& prompts, QWidget* parent)
    : QDialog(parent), UserPrompts(prompts), Clipboard(&TheSystemClipboard)
{
    SetUpChooserFrame(*this, "Dialog", 501, 272);

    ReportEdit = new QPlainTextEdit(this);
    ReportEdit->setObjectName("reportEdit");
    ReportEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    ReportEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // As in any dialog, Tab moves on to the buttons rather than into the text.
    ReportEdit->setTabChangesFocus(true);
    ReportEdit->setGeometry(DialogUnits(7, 7, 487, 234));
    // Each CR LF of the report becomes one paragraph break here, which EditText turns back into CR
    // LF.
    ReportEdit->setPlainText(report);

    auto* copy = new QPushButton("Copy to clipboard", this);
    copy->setObjectName("copyButton");
    copy->setGeometry(DialogUnits(7, 251, 80, 14));
    connect(copy, &QPushButton::clicked, this, &CDlgCountBricks::CopyToClipboard);
    SaveCsvButton = new QPushButton("Save as CSV...", this);
    SaveCsvButton->setObjectName("saveCsvButton");
    SaveCsvButton->setGeometry(DialogUnits(91, 251, 80, 14));
    // Hidden until OfferCsv hands over the builder and the chooser that a save needs.
    SaveCsvButton->hide();
    connect(SaveCsvButton, &QPushButton::clicked, this, &CDlgCountBricks::SaveAsCsv);
    AddOkCancel(*this, DialogUnits(390, 251, 50, 14), DialogUnits(444, 251, 50, 14));

    // Opens at the top of the report, nothing selected, so a key typed by
    // mistake does not replace the whole list.
    ReportEdit->setFocus();
}

QString CDlgCountBricks::EditText() const
{
    // The raw text keeps no-break spaces, which toPlainText would turn into ordinary ones; in
    // exchange the breaks arrive as Unicode separators and are replaced below.
    QString text = ReportEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1StringView("\r\n"));
    // Shift+Enter puts a line separator inside a paragraph, so it needs its own replacement to
    // come out as a line end.
    text.replace(QChar::LineSeparator, QLatin1StringView("\r\n"));
    return text;
}

void CDlgCountBricks::CopyToClipboard()
{
    // The text is taken at the moment of the click, so the user's edits are copied too. A failure
    // shows two boxes in turn, first the step that failed, then what it means for the list.
    if (!Clipboard->Place(EditText())) {
        UserPrompts.Show(PlaceFailedText, PromptButtons::Ok, PromptIcon::Warning);
        UserPrompts.Show(CopyFailedText, PromptButtons::Ok, PromptIcon::None);
        return;
    }
    UserPrompts.Show(CopiedText, PromptButtons::Ok, PromptIcon::None);
}

// Nothing is built yet: `build` runs anew at each save, so whatever it refers to, and `chooser`,
// of which only the address is kept, must last as long as the dialog can save. A second call
// replaces all three values.
void CDlgCountBricks::OfferCsv(CsvBuilder build, FileChooser& chooser, const QString& suggestedPath)
{
    BuildCsv = std::move(build);
    CsvChooser = &chooser;
    CsvSuggestedPath = suggestedPath;
    SaveCsvButton->show();
}

void CDlgCountBricks::SaveAsCsv()
{
    // The method is public and can be called while the button is still hidden, so it checks for
    // itself that a CSV was offered.
    if (!CsvChooser || !BuildCsv)
        return;
    CDlgCsvOptions options(LastCsvChoice, this);
    if (options.exec() != QDialog::Accepted)
        return;
    // Kept before the path is asked for, so the choice is remembered even when the user then gives
    // up on the file.
    LastCsvChoice = options.Choice();
    const QString path = CsvChooser->Choose(FileChooserMode::Save, CsvSuggestedPath);
    // With no path, or when the user declines to replace the file, the save ends silently before
    // any CSV is built.
    if (path.isEmpty() || !MayReplace(UserPrompts, path))
        return;
    const QByteArray csv = BuildCsv(LastCsvChoice);
    // A window must not hang on a pipe that nobody reads.
    QString reason;
    // QIODevice::write returns -1 on an error and may take fewer bytes than given, so only the
    // full count is a success.
    const SaveResult result =
        SaveToPath(path, [&csv](QIODevice& out) { return out.write(csv) == csv.size(); }, PipeWait::Never, &reason);
    // This line comes in addition to the box below and carries the reason, which the box leaves
    // out. ReportFileError may be unset, so it is tested before the call.
    if ((result == SaveResult::CannotCreate || result == SaveResult::WriteFailed) && ReportFileError)
        ReportFileError(CannotText("write", path, reason));
    // No default case, so a compiler that checks switches can point out a SaveResult added later.
    switch (result) {
    case SaveResult::Saved:
    case SaveResult::WrittenInto:
        UserPrompts.Show(QStringLiteral("The list has been saved as CSV to\n%1").arg(path));
        return;
    case SaveResult::CannotCreate:
        UserPrompts.Show(CsvCreateFailedText.arg(path), PromptButtons::Ok, PromptIcon::Error);
        return;
    case SaveResult::WriteFailed:
        UserPrompts.Show(CsvWriteFailedText.arg(path), PromptButtons::Ok, PromptIcon::Error);
        return;
    case SaveResult::NotAFile:
        UserPrompts.Show(QStringLiteral("Save as CSV:\nError: ") + NotAFileText(path), PromptButtons::Ok,
                         PromptIcon::Error);
        return;
    }
}
