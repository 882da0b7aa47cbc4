#pragma once
// Builds file text straight into a QByteArray: the caller sizes the buffer for
// the most it will write, then lines of literals, decimals and 8-bit text go
// in without further checks, and Finish cuts the buffer to what was written.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

class TextOutput {
public:
    // The most bytes a decimal 32-bit number takes ("-2147483648").
    static constexpr qsizetype MaxDecimal = 11;

    // Grows `buffer` by `bound` bytes, which must cover everything written before Finish.
    TextOutput(QByteArray& buffer, qsizetype bound) : Buffer(buffer), Start(buffer.size())
    {
        Buffer.resize(Start + bound);
        Cursor = Buffer.data() + Start;
        Limit = Cursor + bound;
    }

    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    template <size_t N>
    void Literal(const char (&text)[N])
    {
        std::memcpy(Cursor, text, N - 1);
        Cursor += N - 1;
    }

    void Decimal(std::int32_t value) { Cursor = std::to_chars(Cursor, Limit, value).ptr; }

    // One byte per character, the low 8 bits of its code, at most `maxLength` characters.
    void LowBytes(const QString& text, qsizetype maxLength)
    {
        const qsizetype length = std::min(text.size(), maxLength);
        const QChar* source = text.constData();
        for (qsizetype i = 0; i < length; ++i)
            *Cursor++ = char(source[i].unicode() & 0xFF);
    }

    void LineEnd() { Literal("\r\n"); }

    void Finish()
    {
        Q_ASSERT(Cursor <= Limit);
        Buffer.resize(Cursor - Buffer.constData());
    }

private:
    QByteArray& Buffer;
    qsizetype Start;
    char* Cursor = nullptr;
    char* Limit = nullptr;
};

// Writes all of `bytes`; false when the device took less.
inline bool WriteAll(QIODevice& out, const QByteArray& bytes)
{
    return out.write(bytes) == bytes.size();
}
