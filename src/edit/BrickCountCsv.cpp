// The bill of bricks as CSV. Everything is worked in integers: the waste
// allowance rounds up exactly, and the volume is printed from the exact number
// of cubic millimetres, so rows add up in a spreadsheet without drift.

#include "edit/BrickCountCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace {

void AppendNumber(QByteArray& out, std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// Quoted when a reader could take it otherwise: a separator, a quote or a line
// break inside, or a blank at either end, which some readers trim.
void AppendText(QByteArray& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const bool quote = !utf8.isEmpty() &&
                       (isBlank(utf8.front()) || isBlank(utf8.back()) ||
                        std::any_of(utf8.begin(), utf8.end(), [](char c) {
                            return c == ',' || c == '"' || c == '\r' || c == '\n';
                        }));
    if (!quote) {
        out += utf8;
        return;
    }
    out += '"';
    for (char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// count × length × width × height cubic millimetres as cubic metres with nine
// decimals. The product can pass 128 bits for absurd sizes, so it is kept in
// base-10^9 limbs, lowest first: the lowest limb is then the fraction.
void AppendVolume(QByteArray& out, std::int64_t count, const BrickStyle& style)
{
    constexpr std::uint64_t Base = 1000000000;
    std::array<std::uint64_t, 8> limbs{}; // 63 + 3 × 31 bits need six
    int used = 0;
    for (std::uint64_t rest = std::uint64_t(std::max<std::int64_t>(count, 0)); rest; rest /= Base)
        limbs[std::size_t(used++)] = rest % Base;
    bool negative = false;
    for (std::int32_t size : {style.Length, style.Width, style.Height}) {
        negative ^= size < 0;
        const std::uint64_t factor = size < 0 ? 0u - std::uint64_t(std::int64_t(size)) : std::uint64_t(size);
        std::uint64_t carry = 0;
        for (int i = 0; i < used; ++i) {
            const std::uint64_t product = limbs[std::size_t(i)] * factor + carry;
            limbs[std::size_t(i)] = product % Base;
            carry = product / Base;
        }
        for (; carry; carry /= Base)
            limbs[std::size_t(used++)] = carry % Base;
        if (factor == 0)
            used = 0;
    }
    if (used == 0)
        negative = false;
    if (negative)
        out += '-';
    char digits[16];
    auto appendLimb = [&](std::uint64_t limb, bool padded) {
        const auto end = std::to_chars(digits, digits + sizeof digits, limb).ptr;
        if (padded)
            out.append(int(9 - (end - digits)), '0');
        out.append(digits, end - digits);
    };
    if (used <= 1)
        out += '0';
    for (int i = used - 1; i >= 1; --i)
        appendLimb(limbs[std::size_t(i)], i != used - 1);
    out += '.';
    appendLimb(used ? limbs[0] : 0, true);
}

void AppendRow(QByteArray& out, std::optional<int> slot, const StyleTally& tally,
               const BrickStyle* style, int wastePercent)
{
    if (slot)
        AppendNumber(out, *slot);
    out += ',';
    AppendNumber(out, tally.StyleId);
    out += ',';
    if (style) {
        AppendText(out, style->Name);
        for (std::int32_t size : {style->Length, style->Width, style->Height}) {
            out += ',';
            AppendNumber(out, size);
        }
    } else {
        out += ",,,";
    }
    out += ',';
    AppendNumber(out, tally.Count);
    out += ',';
    // Rounded up: a part of a brick is bought as a whole one.
    AppendNumber(out, (tally.Count * (100 + wastePercent) + 99) / 100);
    out += ',';
    if (!slot && style)
        AppendVolume(out, tally.Count, *style);
    out += '\n';
}

} // namespace

QByteArray BuildCountCsv(const BrickCounts& counts, const BrickStyleList& styles, int wastePercent)
{
    wastePercent = std::clamp(wastePercent, 0, MaxWastePercent);
    QByteArray out(CountCsvHeader);
    StyleLookup lookup(styles);
    for (const LayerTally& layer : counts.Layers)
        for (const StyleTally& tally : layer.Styles)
            AppendRow(out, layer.Slot, tally, lookup.Find(tally.StyleId), wastePercent);
    for (const StyleTally& tally : counts.Totals)
        AppendRow(out, std::nullopt, tally, lookup.Find(tally.StyleId), wastePercent);
    return out;
}
