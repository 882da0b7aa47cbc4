#pragma once
// An integer read the way the C library's decimal conversion to a 32-bit
// integer reads it: the value lines of the files and the number boxes of the
// dialogs. Inline: a drawing file is mostly value lines.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <limits>

// Leading white space skipped, an optional sign, then digits up to the first
// non-digit; 0 when no number leads. Out-of-range values saturate to
// INT32_MIN or INT32_MAX.
inline std::int32_t DecimalValue(const char* begin, const char* end)
{
    const char* p = begin;
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) // \t \n \v \f \r
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // One past INT32_MAX is enough to know the value saturates either way.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    for (; p < end && unsigned(*p - '0') < 10u; ++p) {
        value = value * 10 + (*p - '0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    if (negative)
        return std::int32_t(-value); // -limit is INT32_MIN exactly
    return value >= limit ? std::numeric_limits<std::int32_t>::max() : std::int32_t(value);
}

// The same for the text of a number box.
inline std::int32_t DecimalValue(const QString& text)
{
    // Characters outside Latin-1 become '?', which ends the number as any
    // other non-digit does.
    const QByteArray latin = text.toLatin1();
    return DecimalValue(latin.constData(), latin.constData() + latin.size());
}
