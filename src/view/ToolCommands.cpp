// The tool commands on a drawing window.

#include "view/ToolCommands.h"

#include "view/CPlintharView.h"
#include "view/SelectTool.h"

bool HandlesToolCommand(const CPlintharView& view, CommandId id)
{
    if (ToolBox::OfCommand(id))
        return true;
    return id == CommandId::EditClear && !view.Group().IsEmpty();
}

void RunToolCommand(CPlintharView& view, CommandId id)
{
    if (const std::optional<ToolKind> tool = ToolBox::OfCommand(id))
        view.SetTool(*tool);
    else if (id == CommandId::EditClear)
        DeleteChosenBricks(view);
}

bool IsToolCommandChecked(const CPlintharView& view, CommandId id)
{
    const std::optional<ToolKind> tool = ToolBox::OfCommand(id);
    return tool && *tool == view.CurrentToolKind();
}
