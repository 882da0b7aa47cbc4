#pragma once
// Loading a style file into a view: the catalogue is replaced, the sample
// brick takes the first style's size and CurrentStyle a valid id.

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QIODevice>
#include <optional>

// Returns the number of "StyleName:" blocks read; none, with the view left
// alone, when the file is too large to be a style file.
std::optional<int> LoadStylesInto(QIODevice& in, DrawingState& view, SharedSettings& settings);
