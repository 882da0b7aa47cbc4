// The group as layer blocks for the Clipboard.

#include "edit/GroupCopy.h"

#include "edit/GroupPlan.h"
#include "model/DrawingState.h"

#include <QList>
#include <algorithm>

// Two passes: the first finds the lowest X and Y over the whole group, the second copies each
// brick relative to that corner, so bricks keep their places across layers.
GroupBlocks GroupLayerBlocks(const DrawingState& view, const BrickGroup& group)
{
    const Layer& table = view.Layers();
    const auto bySlot = GroupBySlot(table, group);
    GroupBlocks copy;
    // begin() and rbegin() below need at least one slot.
    if (bySlot.empty())
        return copy;
    bool first = true;
    for (const auto& [slot, indices] : bySlot)
        for (std::size_t i : indices) {
            const PlacedBrick& brick = table.Slot(slot)->Bricks[i];
            copy.CornerX = first ? brick.X : std::min(copy.CornerX, brick.X);
            copy.CornerY = first ? brick.Y : std::min(copy.CornerY, brick.Y);
            first = false;
        }
    // Slots between the first and last without members still get an empty block, which keeps the
    // layer spacing: members on slots 2 and 5 give four blocks.
    for (int slot = bySlot.begin()->first; slot <= bySlot.rbegin()->first; ++slot) {
        const DrawingLayer* source = table.Slot(slot);
        DrawingLayer block(source ? source->Name() : QString(), source ? source->Level : 0);
        if (const auto members = bySlot.find(slot); members != bySlot.end())
            for (std::size_t i : members->second) {
                PlacedBrick brick = source->Bricks[i];
                // The difference is taken in 64 bits because two 32-bit positions can lie further
                // apart than 32 bits hold, such as -2000000000 and 2000000000.
                const std::int64_t x = std::int64_t(brick.X) - copy.CornerX;
                const std::int64_t y = std::int64_t(brick.Y) - copy.CornerY;
                // One brick that does not fit empties the whole result; no partial copy is
                // returned.
                if (!FitsPosition(x) || !FitsPosition(y))
                    return {};
                brick.X = std::int32_t(x);
                brick.Y = std::int32_t(y);
                brick.Selected = 0;
                block.Bricks.push_back(brick);
            }
        copy.Blocks.push_back(std::move(block));
    }
    return copy;
}

QByteArray CornerText(std::int32_t x, std::int32_t y)
{
    return QByteArray::number(x) + ' ' + QByteArray::number(y);
}

// Reads what CornerText writes, such as "-120 45". Split keeps empty parts, so a doubled space
// makes three parts and is refused.
std::optional<std::pair<std::int32_t, std::int32_t>> ReadCornerText(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(' ');
    if (parts.size() != 2)
        return std::nullopt;
    bool okX = false, okY = false;
    const int x = parts[0].toInt(&okX);
    const int y = parts[1].toInt(&okY);
    if (!okX || !okY)
        return std::nullopt;
    return std::make_pair(std::int32_t(x), std::int32_t(y));
}
