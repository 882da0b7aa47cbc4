#pragma once
// The brick count report: bricks per style, layer by layer and in total.

#include "model/BrickStyleList.h"
#include "model/Layer.h"

#include <QString>
#include <optional>

// The report text, lines ending in CR LF; nullopt when a style line is due and
// the catalogue is empty ("There are no brick styles loaded").
std::optional<QString> BuildCountReport(const Layer& layers, const BrickStyleList& styles,
                                        std::int32_t activeLayer);
