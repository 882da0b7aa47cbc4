// The C library's decimal conversion, bounded by an end pointer.

#include "files/DecimalValue.h"

#include <limits>

namespace {

bool IsCSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::int32_t DecimalValue(const char* begin, const char* end)
{
    const char* p = begin;
    while (p < end && IsCSpace(*p))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // One past INT32_MAX is enough to know the value saturates either way.
    constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
    std::int64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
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
