/*
 * Success is judged by reading the clipboard back; when the application has no clipboard, placing
 * text fails at once.
 */
#include "dialogs/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

ClipboardText::~ClipboardText() = default;

bool SystemClipboard::Place(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(text, QClipboard::Clipboard);
    return clipboard->text(QClipboard::Clipboard) == text;
}
