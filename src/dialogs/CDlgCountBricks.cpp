// The brick count dialog. The box keeps lines, not line-end characters, so the
// text is handed on with CR LF between lines whatever the user typed or pasted:
// the report as built comes back byte for byte.

#include "dialogs/CDlgCountBricks.h"

#include "dialogs/ChooserControls.h"
#include "dialogs/ClipboardText.h"
#include "platform/Prompts.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString PlaceFailedText = QStringLiteral("SetClipboardData error");
const QString CopyFailedText =
    QStringLiteral("Error(s) occurred while writing the list\nto the Windows paste buffer.");
const QString CopiedText = QStringLiteral("The list has been copied to the Windows paste buffer.");

SystemClipboard TheSystemClipboard;

} // namespace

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
    ReportEdit->setPlainText(report);

    auto* copy = new QPushButton("Copy to clipboard", this);
    copy->setObjectName("copyButton");
    copy->setGeometry(DialogUnits(7, 251, 80, 14));
    connect(copy, &QPushButton::clicked, this, &CDlgCountBricks::CopyToClipboard);
    AddOkCancel(*this, DialogUnits(390, 251, 50, 14), DialogUnits(444, 251, 50, 14));

    // Opens at the top of the report, nothing selected, so a key typed by
    // mistake does not replace the whole list.
    ReportEdit->setFocus();
}

QString CDlgCountBricks::EditText() const
{
    QString text = ReportEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1StringView("\r\n"));
    text.replace(QChar::LineSeparator, QLatin1StringView("\r\n"));
    return text;
}

void CDlgCountBricks::CopyToClipboard()
{
    if (!Clipboard->Place(EditText())) {
        UserPrompts.Show(PlaceFailedText, PromptButtons::Ok, PromptIcon::Warning);
        UserPrompts.Show(CopyFailedText, PromptButtons::Ok, PromptIcon::None);
        return;
    }
    UserPrompts.Show(CopiedText, PromptButtons::Ok, PromptIcon::None);
}
