#pragma once
// The tools of a drawing window, one of them in use: a new tool is a class of
// its own and one row of the table in ToolBox.cpp (and its command's entry).

#include "commands/CommandId.h"

#include <array>
#include <memory>
#include <optional>

class CPlintharView;
class Tool;

// The tools a drawing window offers.
enum class ToolKind { Place, Select, Wall, Measure };
inline constexpr int ToolKindCount = 4;

class ToolBox {
public:
    explicit ToolBox(CPlintharView& view);
    ~ToolBox();

    ToolKind InUse() const { return Using; }
    Tool& Current() { return *Tools[std::size_t(Using)]; }
    const Tool& Current() const { return *Tools[std::size_t(Using)]; }
    // Puts the tool in use down (its gesture ends) and takes up `kind`; false
    // when `kind` is in use already.
    bool Use(ToolKind kind);

    // The tool a command takes up (ToolPlace, ToolSelect, ToolWall, ToolMeasure), if it is a tool's.
    static std::optional<ToolKind> OfCommand(CommandId id);

private:
    std::array<std::unique_ptr<Tool>, ToolKindCount> Tools;
    ToolKind Using = ToolKind::Place;
};
