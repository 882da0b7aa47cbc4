#pragma once
// The selected brick and the group in an elevation or the plan: a dashed
// frame round each one's face, magenta dashes over black so that it shows
// on any fill and on the mortar.

#include "render/OrthoView.h"

class BrickGroup;
class QImage;

// Frames the face of every brick of the shown layers that is selected or in
// `group`, on `screen` (a copy of the picture, in its device pixels). A face
// hidden behind a nearer one is framed where it lies, so that it can be found.
// False when there was nothing to frame.
bool PaintOrthoSelection(QImage& screen, const OrthoScene& scene, const BrickGroup& group);
