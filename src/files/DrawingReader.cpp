// Reading a drawing file: key lines and value lines into the layer table.

#include "files/DrawingFile.h"

#include "files/LineReader.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

namespace {

enum class Key { None, LayerName, Level, Bricktype, Rotation, X, Y };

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
        // Keys told apart by length first. Value lines are read by their key below
        // and so never examined here.
        Key kind = Key::None;
        switch (key.size()) {
        case 5:
            kind = key == "Level"sv ? Key::Level : Key::None;
            break;
        case 9:
            kind = key == "LayerName"sv ? Key::LayerName : key == "Rotation:"sv ? Key::Rotation : Key::None;
            break;
        case 10:
            kind = key == "Bricktype:"sv   ? Key::Bricktype
                : key == "XPosition:"sv ? Key::X
                : key == "YPosition:"sv ? Key::Y
                                        : Key::None;
            break;
        default:
            break;
        }
        if (kind == Key::LayerName) {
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
        // Before the first "LayerName" every line is skipped.
        if (kind == Key::None || layerCounter < 0)
            continue;
        if (!reader.Next(line))
            break;
        const std::int32_t value = line.Value();
        if (kind == Key::Level) {
            currentLayer->Level = value;
            continue;
        }
        if (kind == Key::Bricktype) {
            currentLayer->Bricks.push_back(PlacedBrick{.StyleId = value});
            brickSlot = layerCounter;
            brickIndex = currentLayer->Bricks.size() - 1;
            continue;
        }
        if (brickSlot < 0)
            continue;
        PlacedBrick& brick = layers.LayerSlots[size_t(brickSlot)]->Bricks[brickIndex];
        if (kind == Key::X)
            brick.X = value;
        else if (kind == Key::Y)
            brick.Y = value;
        else
            brick.Rotation = value;
    }

    // Growth leaves vectors up to twice their size; a drawing is read once and kept.
    for (auto& slot : layers.LayerSlots)
        if (slot)
            slot->Bricks.shrink_to_fit();
}

OpenResult ReadDrawingFile(const QString& path, Layer& layers)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return OpenResult::CannotOpen;
    if (!file.seek(0))
        return OpenResult::CannotSeek;
    layers.ResetToLayer0();
    ReadDrawing(file, layers);
    return OpenResult::Read;
}
