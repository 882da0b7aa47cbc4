// The table of short decimals that TextOutput writes whole.

#include "files/TextOutput.h"

namespace {

constexpr std::array<std::uint64_t, 2 * SmallDecimalLimit - 1> MakeSmallDecimalTexts()
{
    std::array<std::uint64_t, 2 * SmallDecimalLimit - 1> texts{};
    for (int value = 1 - SmallDecimalLimit; value < SmallDecimalLimit; ++value) {
        char digits[4];
        int length = 0;
        // Testing length == 0 lets zero run once and give the digit 0; digits come out lowest
        // first, so the packing loop takes them from the end.
        for (int rest = value < 0 ? -value : value; length == 0 || rest > 0; rest /= 10)
            digits[length++] = char('0' + rest % 10);
        std::uint64_t text = 0;
        int at = 0;
        if (value < 0)
            text |= std::uint64_t('-') << (8 * at++);
        while (length > 0)
            text |= std::uint64_t(std::uint8_t(digits[--length])) << (8 * at++);
        // Sign and four digits fill at most five bytes, leaving the top byte free: -42 goes to
        // index 9957 with length 3.
        texts[std::size_t(value + SmallDecimalLimit - 1)] = text | std::uint64_t(at) << 56;
    }
    return texts;
}

} // namespace

constexpr std::array<std::uint64_t, 2 * SmallDecimalLimit - 1> SmallDecimalTexts = MakeSmallDecimalTexts();
