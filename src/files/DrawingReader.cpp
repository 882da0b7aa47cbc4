// Reading a drawing file: key lines and value lines into the layer table.

#include "files/DrawingFile.h"

#include "files/FileErrors.h"
#include "files/LineReader.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

namespace {

enum class Key { None, LayerName, Level, Bricktype, Rotation, X, Y };

// Reads `bytes` into `layers` and says in `report` what it found; false when
// `step` stopped it. `step` hears of the offset from `doneBefore` on.
bool ParseDrawing(const QByteArray& bytes, Layer& layers, DrawingReadReport& report, const ProgressStep& step,
                  qint64 doneBefore, qint64 total)
{
    using namespace std::string_view_literals;
    report.Size = bytes.size();
    LineReader reader(bytes);
    TextLine line;
    int layerCounter = -1;
    DrawingLayer* currentLayer = nullptr;
    // The current brick lives on until the next "Bricktype:", even across a
    // "LayerName", so it is kept as a slot and an index, never a pointer into
    // a vector that may grow.
    int brickSlot = -1;
    size_t brickIndex = 0;
    // Past the 50th layer nothing more is read; the rest is only looked
    // through, as it would be read, to count the layers left out.
    bool reading = true;
    // Of the last piece taken: whether its line went on past it, and whether
    // it was read as a value.
    bool lastOpen = false;
    bool lastValue = false;
    const auto nextValue = [&] {
        if (!reader.Next(line))
            return false;
        lastOpen = !line.HasLineEnd;
        lastValue = true;
        return true;
    };
    qsizetype nextStep = ReadStepBytes;

    for (;;) {
        if (step && reader.Offset() >= nextStep) {
            if (!step(doneBefore + reader.Offset(), total))
                return false;
            nextStep = reader.Offset() + ReadStepBytes;
        }
        const bool tail = lastOpen;
        const bool tailOfValue = lastOpen && lastValue;
        if (!reader.Next(line))
            break;
        lastOpen = !line.HasLineEnd;
        lastValue = false;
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
        if (!reading) {
            if (kind == Key::LayerName)
                ++report.LayersNotRead;
            // A key's value line is never a key, here as when reading.
            if (kind != Key::None && !nextValue())
                break;
            continue;
        }
        // The rest of a long line read as a line of its own: a value's tail is
        // lost, and a key found there was never meant as one.
        if (tail && line.BodyLength > 0 &&
            (tailOfValue || kind == Key::LayerName || (kind != Key::None && layerCounter >= 0)))
            ++report.LinesSplit;
        if (kind == Key::LayerName) {
            report.FoundLayer = true;
            if (++layerCounter >= Layer::SlotCount) {
                reading = false;
                ++report.LayersNotRead;
                if (!nextValue())
                    break;
                continue;
            }
            if (!nextValue())
                break;
            auto& slot = layers.LayerSlots[size_t(layerCounter)];
            if (!slot)
                slot.emplace();
            // Latin-1: one character per byte.
            if (line.TextLength > DrawingLayer::MaxNameLength)
                ++report.NamesCut;
            slot->SetName(line.Latin1Text());
            currentLayer = &*slot;
            continue;
        }
        // Before the first "LayerName" every line is skipped.
        if (kind == Key::None || layerCounter < 0)
            continue;
        if (!nextValue())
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
    return true;
}

} // namespace

DrawingReadReport ReadDrawing(QIODevice& in, Layer& layers)
{
    DrawingReadReport report;
    QByteArray bytes;
    if (ReadAtMost(in, MaxFileBytes(), bytes) == BoundedRead::TooLarge) {
        report.TooLarge = true;
        return report;
    }
    ParseDrawing(bytes, layers, report, {}, 0, 0);
    return report;
}

DrawingFileRead ReadDrawingFile(const QString& path, Layer& layers, FileKinds kinds, const ProgressStep& step)
{
    DrawingFileRead read;
    const QFileInfo info(path);
    const bool readable = kinds == FileKinds::AnyReadable ? !info.isDir() : info.isFile();
    QFile file(path);
    if (!readable) {
        read.Reason = NotRegularFileReason(path);
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.Reason = file.errorString();
        return read;
    }
    read.Result = OpenResult::CannotSeek;
    if (!file.isSequential() && !file.seek(0)) {
        read.Reason = file.errorString();
        return read;
    }

    // Reading and then parsing each take about half the time.
    const qint64 total = file.isSequential() ? 0 : 2 * file.size();
    QByteArray bytes;
    const BoundedRead got = ReadAtMost(file, MaxFileBytes(), bytes, step ? [&](qint64 done, qint64) {
        return step(done, total);
    } : ProgressStep());
    file.close();
    if (got != BoundedRead::Read) {
        read.Result = got == BoundedRead::TooLarge ? OpenResult::TooLarge : OpenResult::Cancelled;
        read.Report.TooLarge = got == BoundedRead::TooLarge;
        return read;
    }
    // Into a table of its own: a cancelled read leaves nothing half read.
    Layer parsed;
    parsed.OriginX = layers.OriginX;
    parsed.OriginY = layers.OriginY;
    parsed.ResetToLayer0();
    if (!ParseDrawing(bytes, parsed, read.Report, step, bytes.size(), total)) {
        read.Result = OpenResult::Cancelled;
        return read;
    }
    layers = std::move(parsed);
    read.Result = OpenResult::Read;
    return read;
}
