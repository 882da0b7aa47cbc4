// Message boxes through QMessageBox, captioned with the application title.

#include "app/MessageBoxPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Turns a prompt request into one modal QMessageBox and the user's choice back into a
// PromptAnswer. Show maps the icon and the buttons through two small switches, then takes one of
// three paths: the two sets with a specially labelled button compare the clicked button by
// pointer, while the standard sets translate the value exec returns. The box lives only for the
// one call, so the parent widget is all that carries over between prompts.
QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Warning: return QMessageBox::Warning;
    case PromptIcon::Error: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The recover and keep-aside sets yield NoButton because Show adds their buttons itself, one of
// them with its own label; a new set of that sort needs both an entry here and a branch there.
QMessageBox::StandardButtons BoxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::SaveDiscardCancel: return QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    case PromptButtons::RecoverDiscard:
    case PromptButtons::KeepAsideDiscard: return QMessageBox::NoButton;
    case PromptButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

} // namespace

PromptAnswer MessageBoxPrompts::Show(const QString& text, PromptButtons buttons, PromptIcon icon,
                                     PromptDefault defaultButton)
{
    // The active window may itself be null, and the box then opens without a parent.
    QWidget* parent = Parent ? Parent : QApplication::activeWindow();
    QMessageBox box(BoxIcon(icon), QStringLiteral("Plinthar"), text, BoxButtons(buttons), parent);
    if (buttons == PromptButtons::RecoverDiscard) {
        // Neither Escape nor the close box answers: Discard loses the drawings
        // for good, so it takes a deliberate press.
        QPushButton* recover = box.addButton(QStringLiteral("&Recover"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QMessageBox::Discard);
        box.setDefaultButton(recover);
        box.exec();
        // A button added by text and role has no StandardButton value for exec to return, so the
        // press is told by pointer. Whatever is not Discard counts as Recover.
        return box.clickedButton() == discard ? PromptAnswer::Discard : PromptAnswer::Recover;
    }
    if (buttons == PromptButtons::KeepAsideDiscard) {
        // As above: only a press of Discard throws the file away; Escape keeps it.
        QPushButton* keep = box.addButton(QStringLiteral("&Keep Aside"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QMessageBox::Discard);
        box.setDefaultButton(keep);
        // Qt finds an escape button by itself only for a lone button, a Cancel button or a single
        // one of reject or no role. Neither button here fits, so without this call Escape would do
        // nothing.
        box.setEscapeButton(keep);
        box.exec();
        return box.clickedButton() == discard ? PromptAnswer::Discard : PromptAnswer::KeepAside;
    }
    if (defaultButton == PromptDefault::No) {
        // Return then keeps what is there; only a deliberate Yes or OK replaces it.
        const QMessageBox::StandardButton keep = buttons == PromptButtons::YesNo      ? QMessageBox::No
                                                 : buttons == PromptButtons::OkCancel ? QMessageBox::Cancel
                                                 : buttons == PromptButtons::SaveDiscardCancel
                                                     ? QMessageBox::Cancel
                                                     : QMessageBox::NoButton;
        // A plain Ok box has nothing to refuse: keep stays NoButton and Qt chooses the default.
        if (keep != QMessageBox::NoButton)
            box.setDefaultButton(keep);
    }
    switch (box.exec()) {
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Ok: return PromptAnswer::Ok;
    case QMessageBox::Save: return PromptAnswer::Save;
    case QMessageBox::Discard: return PromptAnswer::Discard;
    default:
        // Escape or the close box answers the box's "no" button.
        if (buttons == PromptButtons::YesNo)
            return PromptAnswer::No;
        // A lone Ok box has no refusal to report, so closing it counts as Ok.
        return buttons == PromptButtons::OkCancel || buttons == PromptButtons::SaveDiscardCancel
            ? PromptAnswer::Cancel
            : PromptAnswer::Ok;
    }
}
