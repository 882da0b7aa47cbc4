// Writing a drawing file: one block per layer, CR LF line ends, 8-bit names.

#include "files/DrawingFile.h"

#include "files/TextOutput.h"

namespace {

// "Bricktype:", "Rotation:", "XPosition:", "YPosition:" with their values and line ends.
constexpr qsizetype MaxBrickBytes = (12 + 11 + 12 + 12) + 4 * (TextOutput::MaxDecimal + 2);

qsizetype LayerBlockBound(const DrawingLayer& layer)
{
    return 11 + layer.Name().size() + 2 + 7 + TextOutput::MaxDecimal + 2
        + qsizetype(layer.Bricks.size()) * MaxBrickBytes;
}

void AppendLayerBlock(QByteArray& buffer, const DrawingLayer& layer)
{
    TextOutput out(buffer, LayerBlockBound(layer));
    out.Literal("LayerName\r\n");
    out.LowBytes(layer.Name(), layer.Name().size());
    out.LineEnd();
    out.Literal("Level\r\n");
    out.Decimal(layer.Level);
    out.LineEnd();
    for (const PlacedBrick& brick : layer.Bricks) {
        out.Literal("Bricktype:\r\n");
        out.Decimal(brick.StyleId);
        out.Literal("\r\nRotation:\r\n");
        out.Decimal(brick.Rotation);
        out.Literal("\r\nXPosition:\r\n");
        out.Decimal(brick.X);
        out.Literal("\r\nYPosition:\r\n");
        out.Decimal(brick.Y);
        out.LineEnd();
    }
    out.Finish();
}

} // namespace

int WriteLayerBlock(QIODevice& out, const DrawingLayer& layer)
{
    QByteArray buffer;
    AppendLayerBlock(buffer, layer);
    return WriteAll(out, buffer) ? 0 : 1;
}

bool WriteDrawing(QIODevice& out, const Layer& layers)
{
    const int count = layers.LayerCount();
    qsizetype bound = 0;
    for (int i = 0; i < count; ++i)
        bound += LayerBlockBound(*layers.Slot(i));
    // The whole file in one buffer and one write: saving is then as fast as copying.
    QByteArray buffer;
    buffer.reserve(bound);
    for (int i = 0; i < count; ++i)
        AppendLayerBlock(buffer, *layers.Slot(i));
    return WriteAll(out, buffer);
}
