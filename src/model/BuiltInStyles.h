#pragma once
// The catalogue every new view starts with: 51 styles, ids 0 to 50.

#include "model/BrickStyleList.h"

BrickStyleList BuiltInStyles();
