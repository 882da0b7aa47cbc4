// The view's commands that open the grid-width and mortar-width dialogs and
// show the shortcut-key list.

#include "view/ViewDialogCommands.h"

#include "view/CPlintharView.h"
#include "dialogs/CDlgKeyList.h"
#include "dialogs/CDlgSetGridWidth.h"
#include "dialogs/CDlgSetMortarWidth.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QPointer>

namespace {

// Posts `id` to the view's owner, unless the view has gone in the meantime.
std::function<void()> PosterFor(CPlintharView& view, CommandId id)
{
    return [guard = QPointer<CPlintharView>(&view), id] {
        if (guard && guard->PostToOwner)
            guard->PostToOwner(id);
    };
}

// One width dialog per window: a second request only says so. The view stays
// unpainted while its dialog is open; the dialog's closing redraw ends that.
template <typename Dialog>
Dialog* OpenWidthDialog(CPlintharView& view, QPointer<QDialog>& link, std::int32_t value)
{
    view.State().SuspendPaint = true;
    if (link) {
        view.UserMessages().Show(QStringLiteral("The dialog is already open"), PromptButtons::Ok,
                                 PromptIcon::None);
        return nullptr;
    }
    auto* dialog = new Dialog(view.Settings(), &view);
    dialog->SetPostRedraw(PosterFor(view, CommandId::RedrawView));
    link = dialog;
    dialog->show();
    dialog->ShowValue(value);
    return dialog;
}

} // namespace

void OpenGridWidthDialog(CPlintharView& view)
{
    if (auto* dialog =
            OpenWidthDialog<CDlgSetGridWidth>(view, view.GridWidthDialog, view.Settings().GridWidth()))
        dialog->SetPostPaintNow(PosterFor(view, CommandId::PaintNowCommand));
}

void OpenMortarWidthDialog(CPlintharView& view)
{
    OpenWidthDialog<CDlgSetMortarWidth>(view, view.MortarWidthDialog, view.Settings().MortarWidth());
}

void ShowKeyList(CPlintharView&)
{
    // Modal with no parent window; nothing of the view changes.
    CDlgKeyList dialog(ShortcutKeyLines());
    dialog.exec();
}

QStringList ShortcutKeyLines()
{
    QStringList lines = CDlgKeyList::KeyLines();
    for (const TableEntry<CPlintharView>& entry : CPlintharView::Commands())
        if (!entry.KeyListLine.isEmpty() && !lines.contains(entry.KeyListLine))
            lines.append(entry.KeyListLine);
    return lines;
}
