// Lay Wall (32820) and Lay Pavement (32821), and Lay Plan on the Wall tool's
// line: their dialogs lay the work as one undoable step; the view repaints
// once when the dialog closes. Next Course (32822) lays the active layer again
// on the layer above.

#include "view/ViewDialogCommands.h"

#include "view/CPlintharView.h"
#include "dialogs/CDlgLayPavement.h"
#include "dialogs/CDlgLayPlan.h"
#include "dialogs/CDlgLayWall.h"
#include "edit/LayWork.h"
#include "edit/NextCourse.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

void OpenLayWallDialog(CPlintharView& view)
{
    // Held, as the choosers hold it, so that the work shows in one paint after.
    view.State().SuspendPaint = true;
    CDlgLayWall dialog(view.State(), view.Settings(), view.UserMessages(), view.window());
    dialog.exec();
    view.RequestRedraw();
}

void OpenLayPavementDialog(CPlintharView& view)
{
    // Held, as the choosers hold it, so that the work shows in one paint after.
    view.State().SuspendPaint = true;
    CDlgLayPavement dialog(view.State(), view.Settings(), view.UserMessages(), view.window());
    dialog.exec();
    view.RequestRedraw();
}

void OpenLayPlanDialog(CPlintharView& view, const WallLine& line)
{
    // Held, as the choosers hold it, so that the work shows in one paint after.
    view.State().SuspendPaint = true;
    CDlgLayPlan dialog(view.State(), view.Settings(), view.UserMessages(), line, view.window());
    dialog.exec();
    view.RequestRedraw();
}

void NextCourseCommand(CPlintharView& view)
{
    std::size_t overlaps = 0;
    const QString error = LayNextCourse(view.State(), view.Settings(), &overlaps);
    if (!error.isEmpty()) {
        view.UserMessages().Show(error, PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    view.State().AppendToLog(QStringLiteral("Next course on layer %1").arg(view.Settings().ActiveLayer()));
    // Laid all the same, as the lay dialogs lay it; the log says so.
    if (overlaps > 0)
        view.State().AppendToLog(OverlapsText(overlaps, QStringLiteral("course")));
    view.RequestRedraw();
}
