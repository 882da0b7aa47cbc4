// The command table as one list, gathered from the entries of each target.

#include "app/CommandTable.h"

#include "app/CMainFrame.h"
#include "app/CPlintharApp.h"
#include "view/CPlintharView.h"

#include <algorithm>

namespace {

// Stores the addresses of the entries, not copies, so the tables behind the spans must live as
// long as the gathered list.
template <class Target>
void Gather(std::vector<const CommandInfo*>& all, std::span<const TableEntry<Target>> entries)
{
    for (const TableEntry<Target>& entry : entries)
        all.push_back(&entry);
}

} // namespace

std::span<const CommandInfo* const> CommandTable::Entries()
{
    // Built once, on the first call. CMainFrame::CommandsWithoutView is left out because it
    // answers for ids of the view, which would then appear twice.
    static const std::vector<const CommandInfo*> all = [] {
        std::vector<const CommandInfo*> gathered;
        Gather(gathered, CPlintharView::Commands());
        Gather(gathered, CMainFrame::Commands());
        Gather(gathered, CPlintharApp::Commands());
        return gathered;
    }();
    return all;
}

std::span<const Accelerator> CommandTable::Accelerators()
{
    static const std::vector<Accelerator> list = [] {
        std::vector<Accelerator> keyed;
        // An entry with several keys gives one Accelerator holding them all.
        for (const CommandInfo* info : Entries())
            if (!info->Keys.isEmpty())
                keyed.push_back({info->Keys, info->Id});
        return keyed;
    }();
    return list;
}

const CommandInfo* CommandTable::Find(CommandId id)
{
    const auto entries = Entries();
    const auto it = std::find_if(entries.begin(), entries.end(), [id](const CommandInfo* info) { return info->Id == id; });
    return it == entries.end() ? nullptr : *it;
}

// For the prompt "Opens a file\nOpen" this gives "Opens a file" and ToolTip gives "Open". A prompt
// without a line break is returned whole here.
QString CommandTable::StatusTip(CommandId id)
{
    const CommandInfo* info = Find(id);
    return info ? info->Prompt.section(QLatin1Char('\n'), 0, 0) : QString();
}

QString CommandTable::ToolTip(CommandId id)
{
    const CommandInfo* info = Find(id);
    if (!info || !info->Prompt.contains(QLatin1Char('\n')))
        return QString();
    // Everything after the first break is kept, further breaks included: "A\nB\nC" gives "B\nC".
    return info->Prompt.section(QLatin1Char('\n'), 1);
}
