// Keeping the group's members on their bricks through a drawing's changes.

#include "edit/GroupFollow.h"

#include "model/DrawingChange.h"

#include <algorithm>

namespace {

// Beyond this many steps times members a change of a layer drops that
// layer's members rather than following them one step at a time.
constexpr std::size_t MostFollowedWork = 1u << 24;

// Applies one insert or erase at `index` to the sorted member indices of a layer.
void Shift(std::vector<std::size_t>& indices, BrickChange::Kind kind, std::size_t index)
{
    if (kind == BrickChange::Kind::Insert) {
        for (std::size_t& i : indices)
            if (i >= index)
                ++i;
        return;
    }
    std::erase(indices, index);
    for (std::size_t& i : indices)
        if (i > index)
            --i;
}

} // namespace

bool FollowDrawingChange(BrickGroup& group, const DrawingChange& change)
{
    if (group.IsEmpty())
        return false;
    std::vector<GroupMember> kept;
    switch (change.What) {
    case DrawingChange::Scope::Layer:
        return false; // a name or a level: every brick stays where it is in its list
    case DrawingChange::Scope::Everything:
        group.Clear();
        return true;
    case DrawingChange::Scope::LayerTable:
        for (const GroupMember& m : group.All())
            if (m.Slot < change.Slot)
                kept.push_back(m);
        break;
    case DrawingChange::Scope::Bricks: {
        const bool moves = std::any_of(change.Changes.begin(), change.Changes.end(),
                                       [](const BrickChange& c) { return c.What != BrickChange::Kind::Set; });
        std::vector<std::size_t> indices;
        for (const GroupMember& m : group.All()) {
            if (m.Slot == change.Slot)
                indices.push_back(m.Index);
            else
                kept.push_back(m);
        }
        if (!moves || indices.empty())
            return false;
        if (indices.size() * change.Changes.size() <= MostFollowedWork) {
            if (!change.Undone) {
                for (const BrickChange& step : change.Changes)
                    if (step.What != BrickChange::Kind::Set)
                        Shift(indices, step.What, step.Index);
            } else {
                // An undo took the steps back last to first, each the other way round.
                for (auto step = change.Changes.rbegin(); step != change.Changes.rend(); ++step) {
                    if (step->What == BrickChange::Kind::Set)
                        continue;
                    Shift(indices, step->What == BrickChange::Kind::Insert ? BrickChange::Kind::Erase
                                                                            : BrickChange::Kind::Insert,
                          step->Index);
                }
            }
            for (std::size_t i : indices)
                kept.push_back({change.Slot, i});
        }
        break;
    }
    }
    BrickGroup followed(std::move(kept));
    if (followed == group)
        return false;
    group = std::move(followed);
    return true;
}
