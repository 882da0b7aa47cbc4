#pragma once
// The integer value of a value line, read the way the C library's decimal
// conversion to a 32-bit integer reads it.

#include <cstdint>

// Leading white space skipped, an optional sign, then digits up to the first
// non-digit; 0 when no number leads. Out-of-range values saturate to
// INT32_MIN or INT32_MAX.
std::int32_t DecimalValue(const char* begin, const char* end);
