// The bill of bricks as CSV. Everything is worked in integers: the waste
// allowance rounds up exactly, and the volume is printed from the exact number
// of cubic millimetres, so rows add up in a spreadsheet without drift.

#include "edit/BrickCountCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace {

template <typename Integer>
void AppendNumber(QByteArray& out, Integer value)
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

// count × (100 + percent) / 100, rounded up: a part of a brick is bought as a
// whole one. Split by hundreds so that no count can overflow.
std::uint64_t WithWaste(std::int64_t count, int percent)
{
    const std::uint64_t bricks = std::uint64_t(std::max<std::int64_t>(count, 0));
    const std::uint64_t extra = bricks / 100 * std::uint64_t(percent) + (bricks % 100 * std::uint64_t(percent) + 99) / 100;
    return bricks + extra;
}

// Each id's "style,name,length,width,height" part, written once: a drawing has
// far more rows than styles.
class StyleFields {
public:
    explicit StyleFields(const BrickStyleList& styles) : Lookup(styles) {}

    struct Entry {
        QByteArray Fields;
        const BrickStyle* Style = nullptr;
    };

    const Entry& Find(std::int32_t id)
    {
        const auto [it, inserted] = Found.try_emplace(id);
        if (inserted) {
            Entry& entry = it->second;
            entry.Style = Lookup.Find(id);
            AppendNumber(entry.Fields, id);
            entry.Fields += ',';
            if (entry.Style) {
                AppendText(entry.Fields, entry.Style->Name);
                for (std::int32_t size : {entry.Style->Length, entry.Style->Width, entry.Style->Height}) {
                    entry.Fields += ',';
                    AppendNumber(entry.Fields, size);
                }
            } else {
                entry.Fields += ",,,";
            }
        }
        return it->second;
    }

private:
    StyleLookup Lookup;
    std::unordered_map<std::int32_t, Entry> Found;
};

void AppendRow(QByteArray& out, std::optional<int> slot, const StyleTally& tally,
               StyleFields& styles, int wastePercent)
{
    const StyleFields::Entry& style = styles.Find(tally.StyleId);
    if (slot)
        AppendNumber(out, *slot);
    out += ',';
    out += style.Fields;
    out += ',';
    AppendNumber(out, tally.Count);
    out += ',';
    AppendNumber(out, WithWaste(tally.Count, wastePercent));
    out += ',';
    if (!slot && style.Style)
        AppendVolume(out, tally.Count, *style.Style);
    out += '\n';
}

} // namespace

QByteArray BuildCountCsv(const BrickCounts& counts, const BrickStyleList& styles, int wastePercent)
{
    wastePercent = std::clamp(wastePercent, 0, MaxWastePercent);
    QByteArray out(CountCsvHeader);
    std::size_t rows = counts.Totals.size();
    for (const LayerTally& layer : counts.Layers)
        rows += layer.Styles.size();
    // Most rows are short; a name only makes its row grow once more.
    out.reserve(out.size() + qsizetype(rows) * 64);
    StyleFields fields(styles);
    for (const LayerTally& layer : counts.Layers)
        for (const StyleTally& tally : layer.Styles)
            AppendRow(out, layer.Slot, tally, fields, wastePercent);
    for (const StyleTally& tally : counts.Totals)
        AppendRow(out, std::nullopt, tally, fields, wastePercent);
    return out;
}
