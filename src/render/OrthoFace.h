#pragma once
// A placed brick's box in millimetres and the face of it that a view drawn to
// scale shows, as a rectangle on that view's face plane.
//
// The face plane's axes, as the viewer sees them (along to the right, up):
//   Front  looking along +Y from low Y: along = X,  up = height; nearer = lower Y
//   Back   looking along -Y from high Y: along = -X, up = height; nearer = higher Y
//   Left   looking along +X from low X: along = -Y, up = height; nearer = lower X
//   Right  looking along -X from high X: along = Y,  up = height; nearer = higher X
//   Plan   looking down from above:      along = X,  up = Y (north up); nearer = higher top

#include "render/OrthoKind.h"
#include "render/StyleIndex.h"

#include "model/ActiveLayer.h"
#include "model/BrickStyle.h"
#include "model/Layer.h"
#include "model/PlacedBrick.h"

#include <cstdint>


// Millimetres: X and Y from the centre (4 mm a drawing unit), up from the
// layer's height, the base of layer 0 being 0.
struct OrthoBox {
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, MinUp = 0, MaxUp = 0;
};

struct OrthoFace {
    double MinAlong = 0, MaxAlong = 0, MinUp = 0, MaxUp = 0;
    // Larger is nearer the viewer: faces painted in ascending order hide the
    // farther ones exactly, since bricks that do not pass into each other are
    // apart along the line of sight wherever their faces overlap.
    double Nearness = 0;
};

// The box of `brick` of `style` lying as its Rotation says, on a layer whose
// height is `baseUnits` drawing units above the ground.
OrthoBox OrthoBoxOf(const BrickStyle& style, const PlacedBrick& brick, std::int64_t baseUnits);

OrthoFace OrthoFaceOf(OrthoKind kind, const OrthoBox& box);

// The slots that a view of `viewMode` with ActiveLayer `activeLayer` shows, as
// the planometric picture chooses them (an active layer naming an empty slot
// counts as 0, as there).
SlotRange OrthoSlots(const Layer& layers, std::int32_t viewMode, std::int32_t activeLayer);

// Calls visit(face, brick) for every brick of slots range.First..range.Last
// whose style the catalogue holds, lower slots first, each in list order.
template <class Visit>
void ForEachOrthoFace(const Layer& layers, const StyleIndex& styles, SlotRange range, OrthoKind kind,
                      Visit&& visit);

template <class Visit>
void ForEachOrthoFace(const Layer& layers, const StyleIndex& styles, SlotRange range, OrthoKind kind,
                      Visit&& visit)
{
    for (int slot = range.First; slot <= range.Last; ++slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer)
            continue;
        const std::int64_t base = layers.BaseOf(slot);
        for (const PlacedBrick& brick : layer->Bricks)
            // A brick whose style the catalogue lacks is drawn as nothing.
            if (const BrickStyle* style = styles.Find(brick.StyleId))
                visit(OrthoFaceOf(kind, OrthoBoxOf(*style, brick, base)), brick);
    }
}
