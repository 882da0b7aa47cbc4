// The brick count (32805): the report of the drawing in a modal dialog. It
// only reads the drawing, so nothing is repainted afterwards.

#include "view/ViewDialogCommands.h"

#include "view/CPlintharView.h"
#include "dialogs/CDlgCountBricks.h"
#include "edit/BrickCount.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

void ShowBrickCount(CPlintharView& view)
{
    const std::optional<QString> report =
        BuildCountReport(view.State().Layers(), view.State().TheBrickTypes, view.Settings().ActiveLayer());
    if (!report) {
        view.UserMessages().Show("There are no brick styles loaded", PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    CDlgCountBricks dialog(*report, view.UserMessages(), view.window());
    dialog.exec();
}
