/*
 * Makes a tool for each row of one constant table when the box is built and keeps them until the
 * box goes. Switching only changes which one is current, so a tool's object outlives its turn. The
 * same table turns commands into kinds.
 */
#include "view/ToolBox.h"

#include "view/MeasureTool.h"
#include "view/PlaceTool.h"
#include "view/SelectTool.h"
#include "view/WallTool.h"

namespace {

struct ToolRow {
    ToolKind Kind;
    CommandId Command;
    std::unique_ptr<Tool> (*Make)(CPlintharView&);
};

template <class T>
std::unique_ptr<Tool> Make(CPlintharView& view)
{
    return std::make_unique<T>(view);
}

// One row a tool, in ToolKind's order.
constexpr ToolRow Rows[] = {
    {ToolKind::Place, CommandId::ToolPlace, &Make<PlaceTool>},
    {ToolKind::Select, CommandId::ToolSelect, &Make<SelectTool>},
    {ToolKind::Wall, CommandId::ToolWall, &Make<WallTool>},
    {ToolKind::Measure, CommandId::ToolMeasure, &Make<MeasureTool>},
};
static_assert(std::size(Rows) == ToolKindCount);

} // namespace

ToolBox::ToolBox(CPlintharView& view)
{
    for (const ToolRow& row : Rows)
        Tools[std::size_t(row.Kind)] = row.Make(view);
}

// Defined here, where Tool is a complete type, because unique_ptr has to delete it.
ToolBox::~ToolBox() = default;

bool ToolBox::Use(ToolKind kind)
{
    if (kind == Using)
        return false;
    // Current() goes through Using, so the old tool must be put down before Using changes.
    Current().PutDown();
    Using = kind;
    Current().TakeUp();
    return true;
}

std::optional<ToolKind> ToolBox::OfCommand(CommandId id)
{
    for (const ToolRow& row : Rows)
        if (row.Command == id)
            return row.Kind;
    return std::nullopt;
}
