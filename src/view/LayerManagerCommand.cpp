// Command 32775: opens a further modeless layer manager on this view's drawing.

#include "view/ViewDialogCommands.h"

#include "view/CPlintharView.h"
#include "dialogs/CDlgManageLayers.h"

#include <QPointer>

void OpenLayerManager(CPlintharView& view)
{
    view.State().SuspendPaint = true;
    // A manager also goes when its view is destroyed; by then the view is no
    // longer a CPlintharView (only its QWidget part is left), so the cast
    // fails and nothing reaches for its members.
    const QPointer<QObject> guard(&view);
    auto redrawNow = [guard] {
        if (auto* alive = qobject_cast<CPlintharView*>(guard.data()))
            alive->RunCommand(CommandId::RedrawView);
    };
    auto postRedraw = [guard] {
        if (auto* alive = qobject_cast<CPlintharView*>(guard.data()))
            alive->PostToOwner(CommandId::RedrawView);
    };
    auto* manager = new CDlgManageLayers(view.State().Document, view.Settings(), view.TreeImages,
                                         view.UserMessages(), redrawNow, postRedraw, &view);
    manager->setWindowFlag(Qt::Window);
    manager->show();
}
