// Drawing text written and read in memory.

#include "files/DrawingText.h"

#include "files/DrawingFile.h"

#include <QBuffer>

// Runs the drawing file's own writer and reader over in-memory buffers, so text and file share one
// format.
QByteArray DrawingText(const std::vector<DrawingLayer>& blocks)
{
    QByteArray text;
    QBuffer out(&text);
    out.open(QIODevice::WriteOnly);
    for (const DrawingLayer& block : blocks)
        WriteLayerBlock(out, block);
    return text;
}

std::optional<DrawingTextBricks> ReadDrawingText(const QByteArray& text)
{
    DrawingTextBricks read;
    read.Layers.ResetToLayer0();
    // QBuffer needs a mutable array, which the const parameter is not.
    QByteArray bytes = text;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    const DrawingReadReport report = ReadDrawing(in, read.Layers);
    // Without a "LayerName" line the table still holds layer 0, so only the report tells.
    if (report.TooLarge || !report.FoundLayer)
        return std::nullopt;
    for (int slot = 0; slot < read.Layers.LayerCount(); ++slot)
        read.BrickCount += read.Layers.Slot(slot)->Bricks.size();
    if (read.BrickCount == 0)
        return std::nullopt;
    return read;
}
