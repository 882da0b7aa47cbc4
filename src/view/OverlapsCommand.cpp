// Check Overlaps (32809). It only reads the drawing: nothing is selected,
// changed or repainted, and the history stays as it was.

#include "view/OverlapsCommand.h"

#include "view/CPlintharView.h"
#include "edit/Overlaps.h"
#include "platform/Prompts.h"

void CheckOverlapsCommand(CPlintharView& view)
{
    DrawingState& state = view.State();
    const Layer& layers = state.Layers();
    const std::vector<OverlapPair> pairs = FindOverlaps(layers, state.TheBrickTypes);
    // The log keeps its last lines only; every pair is still put in it, as
    // every key is, and the box says how many there were.
    for (const OverlapPair& pair : pairs)
        state.AppendToLog(OverlapLine(layers, pair));
    if (pairs.empty())
        view.UserMessages().Show(OverlapSummary(0) + QLatin1Char('.'), PromptButtons::Ok, PromptIcon::Information);
    else
        view.UserMessages().Show(OverlapSummary(pairs.size()) + QStringLiteral(": see the debug log."),
                                 PromptButtons::Ok, PromptIcon::Warning);
}
