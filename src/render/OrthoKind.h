#pragma once
// The views drawn to scale: the four elevations and the plan.

enum class OrthoKind { Front, Back, Left, Right, Plan };
