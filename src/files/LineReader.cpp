// Piece by piece reading of file bytes in place, without copying.

#include "files/LineReader.h"

#include "files/DecimalValue.h"

#include <algorithm>
#include <cstring>

std::string_view TextLine::Text() const
{
    // A NUL byte ends the C string; its last character is then the one before.
    if (const void* nul = std::memchr(Body, 0, size_t(BodyLength))) {
        const qsizetype length = static_cast<const char*>(nul) - Body;
        return {Body, size_t(length > 0 ? length - 1 : 0)};
    }
    if (HasLineEnd)
        return {Body, size_t(BodyLength)};
    return {Body, size_t(BodyLength > 0 ? BodyLength - 1 : 0)};
}

std::int32_t TextLine::Value() const
{
    // A NUL or the line end stops the digits just as the end of the body does.
    return DecimalValue(Body, Body + BodyLength);
}

QString TextLine::Latin1Text() const
{
    const std::string_view text = Text();
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

bool LineReader::Next(TextLine& line)
{
    if (Pos >= End)
        return false;
    const qsizetype remaining = End - Pos;
    // Look one byte past a full piece: a CR LF there still fits as its last character.
    const qsizetype window = std::min(remaining, MaxPiece + 1);
    if (const void* found = std::memchr(Pos, '\n', size_t(window))) {
        const char* lineFeed = static_cast<const char*>(found);
        const qsizetype body = lineFeed - Pos;
        // Only the CR just before the first LF pairs with it.
        const bool carriageReturn = body > 0 && lineFeed[-1] == '\r';
        if (body - carriageReturn + 1 <= MaxPiece) {
            line = {Pos, body - carriageReturn, true};
            Pos = lineFeed + 1;
            return true;
        }
    }
    const qsizetype length = std::min(remaining, MaxPiece);
    line = {Pos, length, false};
    Pos += length;
    return true;
}
