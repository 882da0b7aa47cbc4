/*
 * Keeps layer names within their length limit and finds a layer's selected brick.
 */
#include "model/DrawingLayer.h"

DrawingLayer::DrawingLayer(const QString& name, std::int32_t level) : Level(level)
{
    SetName(name);
}

void DrawingLayer::SetName(const QString& name)
{
    LayerName = name.left(MaxNameLength);
}

// The pointer leads into Bricks, so adding or removing bricks can invalidate it.
const PlacedBrick* DrawingLayer::SelectedBrick() const
{
    for (const PlacedBrick& brick : Bricks)
        if (brick.Selected > 0)
            return &brick;
    return nullptr;
}
