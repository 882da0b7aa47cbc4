#pragma once
// Splits file bytes into the pieces that `fgets` into a 300-byte buffer reads
// from a file opened in text mode: CR LF reads as one line end, and a read
// takes at most 298 characters, so a longer line comes in several pieces.

#include "model/DecimalValue.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <string_view>

// One piece, pointing into the bytes it was read from.
struct TextLine {
    const char* Body = nullptr; // the piece without its line end
    qsizetype BodyLength = 0;
    qsizetype TextLength = 0;   // the length of Text()
    bool HasLineEnd = false;    // the piece ended in LF (CR LF in the file)

    // The piece as a C string with its last character dropped: the text that a
    // key, a name or an image line stands for.
    std::string_view Text() const { return {Body, size_t(TextLength)}; }
    // The piece's integer value; a NUL or the line end stops its digits alike.
    std::int32_t Value() const { return DecimalValue(Body, Body + BodyLength); }
    // Text() as Latin-1: each byte is the character of the same code.
    QString Latin1Text() const { return QString::fromLatin1(Body, TextLength); }
};

class LineReader {
public:
    static constexpr qsizetype MaxPiece = 298;

    // `bytes` must outlive the reader and the lines it hands out.
    explicit LineReader(const QByteArray& bytes)
        : Begin(bytes.constData()), Pos(Begin), End(bytes.constData() + bytes.size())
    {
    }

    // How many bytes the pieces handed out so far took.
    qsizetype Offset() const { return Pos - Begin; }

    // The next piece; false at end of file. Inline: lines are a few bytes
    // long, shorter than a library call's overhead.
    bool Next(TextLine& line)
    {
        if (Pos >= End)
            return false;
        const qsizetype remaining = End - Pos;
        // One byte past a full piece: a CR LF there still fits as its last character.
        const char* const limit = Pos + std::min(remaining, MaxPiece + 1);
        const char* nul = nullptr;
        const char* p = FindLineFeed(Pos, limit, nul);
        if (p < limit) {
            const qsizetype body = p - Pos;
            // Only the CR just before the first LF pairs with it.
            const bool carriageReturn = body > 0 && p[-1] == '\r';
            if (body - carriageReturn + 1 <= MaxPiece) {
                Take(line, body - carriageReturn, true, nul);
                Pos = p + 1;
                return true;
            }
        }
        const qsizetype length = std::min(remaining, MaxPiece);
        Take(line, length, false, nul);
        Pos += length;
        return true;
    }

private:
    // The first LF in [p, limit), or limit; `nul` gets the first NUL before it.
    // Eight bytes at a time: most lines end within the first word.
    static const char* FindLineFeed(const char* p, const char* limit, const char*& nul)
    {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highs = 0x8080808080808080u;
        // The lowest set bit of zeroBytes(w) marks w's first zero byte exactly.
        const auto zeroBytes = [](std::uint64_t w) { return (w - ones) & ~w & highs; };
        static_assert(std::endian::native == std::endian::little);
        for (; limit - p >= 8; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            const std::uint64_t lineFeeds = zeroBytes(word ^ (ones * '\n'));
            const std::uint64_t nuls = zeroBytes(word);
            if ((lineFeeds | nuls) == 0)
                continue;
            const int lineFeedAt = lineFeeds ? std::countr_zero(lineFeeds) / 8 : 8;
            if (nuls && !nul && std::countr_zero(nuls) / 8 < lineFeedAt)
                nul = p + std::countr_zero(nuls) / 8;
            if (lineFeeds)
                return p + lineFeedAt;
        }
        for (; p < limit && *p != '\n'; ++p)
            if (*p == '\0' && !nul)
                nul = p;
        return p;
    }

    void Take(TextLine& line, qsizetype bodyLength, bool hasLineEnd, const char* nul) const
    {
        line.Body = Pos;
        line.BodyLength = bodyLength;
        line.HasLineEnd = hasLineEnd;
        if (nul && nul - Pos < bodyLength) // a NUL ends the C string: drop the character before it
            line.TextLength = std::max<qsizetype>(nul - Pos - 1, 0);
        else // drop the line feed, or the piece's own last character
            line.TextLength = hasLineEnd ? bodyLength : std::max<qsizetype>(bodyLength - 1, 0);
    }

    const char* Begin;
    const char* Pos;
    const char* End;
};
