#pragma once
// Builds file text straight into a QByteArray: the caller sizes the buffer for
// the most it will write, then lines of literals, decimals and 8-bit text go
// in without further checks, and Finish cuts the buffer to what was written.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The decimals -9999..9999 by value + 9999: sign and digits from
// the lowest byte up, the length in the top byte.
inline constexpr int SmallDecimalLimit = 10000;
extern const std::array<std::uint64_t, 2 * SmallDecimalLimit - 1> SmallDecimalTexts;

class TextOutput {
public:
    // The most bytes a decimal 32-bit number takes ("-2147483648").
    static constexpr qsizetype MaxDecimal = 11;

    // Grows `buffer` by `bound` bytes, which must cover everything written
    // before Finish, counting MaxDecimal for each number.
    TextOutput(QByteArray& buffer, qsizetype bound) : Buffer(buffer)
    {
        const qsizetype start = Buffer.size();
        Buffer.resize(start + bound);
        Cursor = Buffer.data() + start;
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

    // Plain signed decimal, as "%d" writes it. Inline, and without branches
    // for the values of up to four digits that ids, codes and positions
    // mostly have: their text comes whole from a table, a drawing file being
    // mostly such numbers, whose signs and lengths vary at random. Up to
    // MaxDecimal bytes may be stored; those past the number are overwritten
    // by what comes next.
    void Decimal(std::int32_t value)
    {
        const std::uint32_t index = std::uint32_t(value) + std::uint32_t(SmallDecimalLimit - 1);
        if (index < SmallDecimalTexts.size()) [[likely]] {
            static_assert(std::endian::native == std::endian::little);
            const std::uint64_t text = SmallDecimalTexts[index];
            std::memcpy(Cursor, &text, sizeof text);
            Cursor += text >> 56;
            return;
        }
        *Cursor = '-';
        Cursor += value < 0;
        std::uint32_t magnitude = value < 0 ? 0u - std::uint32_t(value) : std::uint32_t(value);
        char digits[10];
        char* const end = digits + sizeof digits;
        char* first = end;
        while (magnitude >= 100) {
            first -= 2;
            std::memcpy(first, DigitPairs + 2 * (magnitude % 100), 2);
            magnitude /= 100;
        }
        if (magnitude >= 10) {
            first -= 2;
            std::memcpy(first, DigitPairs + 2 * magnitude, 2);
        } else {
            *--first = char('0' + magnitude);
        }
        std::memcpy(Cursor, first, size_t(end - first));
        Cursor += end - first;
    }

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
    static constexpr char DigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                         "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                         "8081828384858687888990919293949596979899";

    QByteArray& Buffer;
    char* Cursor = nullptr;
    char* Limit = nullptr;
};

// Writes all of `bytes`; false when the device took less.
inline bool WriteAll(QIODevice& out, const QByteArray& bytes)
{
    return out.write(bytes) == bytes.size();
}
