// Reading a drawing file: key lines and value lines into the layer table.

#include "files/DrawingFile.h"

#include "files/LineReader.h"

#include <string_view>

namespace {

enum class BrickField { X, Y, Rotation };

} // namespace

void ReadDrawing(QIODevice& in, Layer& layers)
{
    using namespace std::string_view_literals;
    const QByteArray bytes = in.readAll();
    LineReader reader(bytes);
    TextLine line;
    int layerCounter = -1;
    DrawingLayer* currentLayer = nullptr;
    // The current brick lives on until the next "Bricktype:", even across a
    // "LayerName", so it is kept as a slot and an index, never a pointer into
    // a vector that may grow.
    int brickSlot = -1;
    size_t brickIndex = 0;

    while (reader.Next(line)) {
        const std::string_view key = line.Text();
        if (key == "LayerName"sv) {
            if (++layerCounter >= Layer::SlotCount)
                break;
            if (!reader.Next(line))
                break;
            auto& slot = layers.LayerSlots[size_t(layerCounter)];
            if (!slot)
                slot.emplace();
            slot->SetName(line.Latin1Text());
            currentLayer = &*slot;
            continue;
        }
        if (layerCounter < 0)
            continue;

        if (key == "Level"sv) {
            if (!reader.Next(line))
                break;
            currentLayer->Level = line.Value();
        } else if (key == "Bricktype:"sv) {
            if (!reader.Next(line))
                break;
            currentLayer->Bricks.push_back(PlacedBrick{.StyleId = line.Value()});
            brickSlot = layerCounter;
            brickIndex = currentLayer->Bricks.size() - 1;
        } else {
            BrickField field;
            if (key == "Rotation:"sv)
                field = BrickField::Rotation;
            else if (key == "XPosition:"sv)
                field = BrickField::X;
            else if (key == "YPosition:"sv)
                field = BrickField::Y;
            else
                continue;
            if (!reader.Next(line))
                break;
            if (brickSlot < 0)
                continue;
            PlacedBrick& brick = layers.LayerSlots[size_t(brickSlot)]->Bricks[brickIndex];
            const std::int32_t value = line.Value();
            switch (field) {
            case BrickField::X: brick.X = value; break;
            case BrickField::Y: brick.Y = value; break;
            case BrickField::Rotation: brick.Rotation = value; break;
            }
        }
    }

    // Growth leaves vectors up to twice their size; a drawing is read once and kept.
    for (auto& slot : layers.LayerSlots)
        if (slot)
            slot->Bricks.shrink_to_fit();
}
