#pragma once
// Helpers of the file-format tests: byte buffers as devices, drawings and
// catalogues read from and written to bytes, and a drawing in one line of text.

#include "files/DrawingFile.h"
#include "files/StyleFile.h"

#include <QBuffer>
#include <QByteArray>

#include <initializer_list>
#include <string>
#include <string_view>

// Bytes that may hold NULs, from a std::string.
inline QByteArray Bytes(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// The lines joined, each followed by CR LF.
inline QByteArray CrLfLines(std::initializer_list<const char*> lines)
{
    QByteArray bytes;
    for (const char* line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

// A table emptied as an Open empties it, then the bytes read into it.
inline Layer ReadDrawingBytes(const QByteArray& bytes)
{
    Layer layers;
    layers.ResetToLayer0();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadDrawing(buffer, layers);
    return layers;
}

inline QByteArray WrittenDrawing(const Layer& layers)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteDrawing(buffer, layers);
    return buffer.data();
}

inline int ReadStyleBytes(const QByteArray& bytes, BrickStyleList& styles)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadStyles(buffer, styles).value_or(-1);
}

inline QByteArray WrittenStyles(const BrickStyleList& styles)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteStyles(buffer, styles);
    return buffer.data();
}

// "name@level: style,rotation,x,y ..." per layer, layers joined by " | ";
// selected bricks are marked with a trailing '*'.
inline std::string DescribeDrawing(const Layer& layers)
{
    // Appends one at a time: GCC 12 warns falsely on chains of string operator+.
    std::string text;
    const auto number = [&text](std::int32_t value) { text.append(std::to_string(value)); };
    for (int i = 0; i < layers.LayerCount(); ++i) {
        const DrawingLayer& layer = *layers.Slot(i);
        if (i > 0)
            text.append(" | ");
        text.append(layer.Name().toStdString()).append("@");
        number(layer.Level);
        text.append(":");
        for (const PlacedBrick& brick : layer.Bricks) {
            text.append(" ");
            number(brick.StyleId);
            text.append(",");
            number(brick.Rotation);
            text.append(",");
            number(brick.X);
            text.append(",");
            number(brick.Y);
            if (brick.Selected)
                text.append("*");
        }
    }
    return text;
}
