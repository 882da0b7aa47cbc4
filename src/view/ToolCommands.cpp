// The tool commands on a drawing window.

#include "view/ToolCommands.h"

#include "view/CPlintharView.h"
#include "view/SelectTool.h"

bool HandlesToolCommand(const CPlintharView& view, CommandId id)
{
    switch (id) {
    case CommandId::ToolPlace:
    case CommandId::ToolSelect: return true;
    case CommandId::EditClear: return !view.Group().IsEmpty();
    default: return false;
    }
}

void RunToolCommand(CPlintharView& view, CommandId id)
{
    switch (id) {
    case CommandId::ToolPlace: view.SetTool(ToolKind::Place); break;
    case CommandId::ToolSelect: view.SetTool(ToolKind::Select); break;
    case CommandId::EditClear: DeleteChosenBricks(view); break;
    default: break;
    }
}

bool IsToolCommandChecked(const CPlintharView& view, CommandId id)
{
    switch (id) {
    case CommandId::ToolPlace: return view.CurrentToolKind() == ToolKind::Place;
    case CommandId::ToolSelect: return view.CurrentToolKind() == ToolKind::Select;
    default: return false;
    }
}
