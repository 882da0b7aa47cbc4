#pragma once
// Splits file bytes into the pieces that `fgets` into a 300-byte buffer reads
// from a file opened in text mode: CR LF reads as one line end, and a read
// takes at most 298 characters, so a longer line comes in several pieces.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

// One piece, pointing into the bytes it was read from.
struct TextLine {
    const char* Body = nullptr; // the piece without its line end
    qsizetype BodyLength = 0;
    bool HasLineEnd = false;    // the piece ended in LF (CR LF in the file)

    // The piece as a C string with its last character dropped: the text that a
    // key, a name or an image line stands for.
    std::string_view Text() const;
    // The piece's integer value.
    std::int32_t Value() const;
    // Text() as Latin-1: each byte is the character of the same code.
    QString Latin1Text() const;
};

class LineReader {
public:
    static constexpr qsizetype MaxPiece = 298;

    // `bytes` must outlive the reader and the lines it hands out.
    explicit LineReader(const QByteArray& bytes)
        : Pos(bytes.constData()), End(bytes.constData() + bytes.size())
    {
    }

    // The next piece; false at end of file.
    bool Next(TextLine& line);

private:
    const char* Pos;
    const char* End;
};
