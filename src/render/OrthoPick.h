#pragma once
// The brick whose face a view drawn to scale shows at a window pixel.

#include "render/HitTest.h"
#include "render/OrthoView.h"

#include <QPoint>
#include <optional>

// The brick painted last over `pixel` (the nearest face there, as the
// painting orders them), among the layers the scene shows; none over the mortar.
std::optional<BrickHit> OrthoBrickAt(const OrthoScene& scene, QPoint pixel);
