#pragma once
// The group: the bricks the Select tool chose, by layer slot and index. It is
// not the drawing's selected brick (the Selected flag); it is kept by the
// window, never saved, and never on the undo stack.

#include <compare>
#include <cstddef>
#include <vector>

class Layer;

struct GroupMember {
    int Slot = 0;
    std::size_t Index = 0;

    friend auto operator<=>(const GroupMember&, const GroupMember&) = default;
};

class BrickGroup {
public:
    BrickGroup() = default;
    explicit BrickGroup(std::vector<GroupMember> members);

    bool IsEmpty() const { return Members.empty(); }
    std::size_t Size() const { return Members.size(); }
    // Sorted by slot, then index; no member twice.
    const std::vector<GroupMember>& All() const { return Members; }
    bool Contains(GroupMember member) const;

    void Clear() { Members.clear(); }
    // Shift: adds to the group. Ctrl: each one in or out.
    void Unite(const std::vector<GroupMember>& members);
    void Toggle(const std::vector<GroupMember>& members);

    // Leaves out members that name no brick of `layers` (an undo or an edit
    // elsewhere took them away). True when any was left out.
    bool DropMissing(const Layer& layers);

    friend bool operator==(const BrickGroup&, const BrickGroup&) = default;

private:
    std::vector<GroupMember> Members;
};
