/*
 * Holds brick references as a sorted vector without duplicates, which lets Contains use a binary
 * search and Toggle a plain merge. The constructor and Unite take members in any order and restore
 * the rule through Tidy; Toggle and DropMissing produce results that are already in order.
 */
#include "edit/BrickGroup.h"

#include "model/Layer.h"

#include <algorithm>

namespace {

void Tidy(std::vector<GroupMember>& members)
{
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
}

} // namespace

BrickGroup::BrickGroup(std::vector<GroupMember> members) : Members(std::move(members)) { Tidy(Members); }

bool BrickGroup::Contains(GroupMember member) const
{
    return std::binary_search(Members.begin(), Members.end(), member);
}

void BrickGroup::Unite(const std::vector<GroupMember>& members)
{
    Members.insert(Members.end(), members.begin(), members.end());
    Tidy(Members);
}

void BrickGroup::Toggle(const std::vector<GroupMember>& members)
{
    // Duplicates go first so that a brick listed twice flips once: {1, 2} toggled with {2, 3, 3}
    // gives {1, 3}.
    std::vector<GroupMember> flipped = members;
    Tidy(flipped);
    std::vector<GroupMember> result;
    std::set_symmetric_difference(Members.begin(), Members.end(), flipped.begin(), flipped.end(),
                                  std::back_inserter(result));
    Members = std::move(result);
}

bool BrickGroup::DropMissing(const Layer& layers)
{
    const auto missing = [&layers](const GroupMember& m) {
        const DrawingLayer* layer = layers.Slot(m.Slot);
        return !layer || m.Index >= layer->Bricks.size();
    };
    // remove_if keeps the survivors in their order, so no new sort is needed.
    const auto kept = std::remove_if(Members.begin(), Members.end(), missing);
    const bool dropped = kept != Members.end();
    Members.erase(kept, Members.end());
    return dropped;
}
