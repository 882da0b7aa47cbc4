#pragma once
// Drawing text outside a file: layer blocks written exactly as the drawing
// file writes them, and any text read back with the drawing reader, which
// keeps to what a table can hold whatever the text says. The Clipboard's
// bricks travel this way.

#include "model/Layer.h"

#include <QByteArray>
#include <cstddef>
#include <optional>
#include <vector>

// The blocks one after another, as the drawing file has them.
QByteArray DrawingText(const std::vector<DrawingLayer>& blocks);

// The layers of a text, from slot 0, and how many bricks they hold; nothing
// when the text holds no layer or no brick.
struct DrawingTextBricks {
    Layer Layers;
    std::size_t BrickCount = 0;
};
std::optional<DrawingTextBricks> ReadDrawingText(const QByteArray& text);
