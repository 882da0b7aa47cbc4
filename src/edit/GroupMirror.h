#pragma once
// Mirror Along X and Mirror Along Y: the group's boxes mirrored end for end
// about the plane through its centre across that axis, as one step.
//
// A box is the same box mirrored, so every brick keeps its orientation code:
// each keeps its dimension along every axis and the faces that look along Y
// and up. (No turn can mirror a brick; the face that looked along the
// mirrored axis still looks the same way.) The plane lies on the nearest
// whole or half unit to the centre, ties to the even sum, so that the
// mirrored group's centre gives the same plane and twice is no change.

#include "edit/BrickGroup.h"

class DrawingState;

enum class MirrorAxis { X, Y };

// Pushes "Mirror Along X" or "Mirror Along Y"; the group keeps its members.
// Nothing when a position would pass the 32-bit range.
BrickGroup MirrorGroup(DrawingState& view, const BrickGroup& group, MirrorAxis axis);
