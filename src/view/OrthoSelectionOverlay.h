#pragma once
// The selected brick and the group in an elevation or the plan: a dashed
// frame round each one's face, magenta dashes over black so that it shows
// on any fill and on the mortar.

#include "render/OrthoView.h"

#include <QRect>
#include <vector>

class BrickGroup;
class QImage;

// The window pixels of the face of every brick of the shown layers that is
// selected or in `group`. A face hidden behind a nearer one is framed where
// it lies, so that it can be found.
std::vector<QRect> OrthoSelectionFrames(const OrthoScene& scene, const BrickGroup& group);
// Draws `frames` on `screen` (a copy of the picture, in its device pixels).
void PaintOrthoFrames(QImage& screen, const std::vector<QRect>& frames);
