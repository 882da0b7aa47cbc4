// The tool commands on a drawing window.

#include "view/ToolCommands.h"

#include "view/CPlintharView.h"
#include "view/SelectTool.h"

void TakeUpTool(CPlintharView& view, CommandId id)
{
    // An id that is no tool's gives an empty result and leaves the tool as it is.
    if (const std::optional<ToolKind> tool = ToolBox::OfCommand(id))
        view.SetTool(*tool);
}

bool ToolInUse(const CPlintharView& view, CommandId id)
{
    const std::optional<ToolKind> tool = ToolBox::OfCommand(id);
    return tool && *tool == view.CurrentToolKind();
}

bool ChosenBricksToDelete(const CPlintharView& view, CommandId) { return !view.Group().IsEmpty(); }

void DeleteChosen(CPlintharView& view, CommandId id)
{
    // Asked again here because RunCommand runs a handler without asking the entry's EnabledWhen
    // rule.
    if (ChosenBricksToDelete(view, id))
        DeleteChosenBricks(view);
}
