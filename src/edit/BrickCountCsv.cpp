// The bill of bricks as CSV. Everything is worked in integers: the waste
// allowance rounds up exactly, and the volume and the mortar are printed from
// the exact number of cubic millimetres, so rows add up in a spreadsheet
// without drift. Rows are written into a standard string, whose appends are
// inline, and handed over as bytes once.

#include "edit/BrickCountCsv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

template <typename Integer>
void AppendNumber(std::string& out, Integer value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, std::size_t(end - digits));
}

// Quoted when a reader could take it otherwise: a separator, a quote or a line
// break inside, or a blank at either end, which some readers trim.
void AppendText(std::string& out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const bool quote = !utf8.isEmpty() &&
                       (isBlank(utf8.front()) || isBlank(utf8.back()) ||
                        std::any_of(utf8.begin(), utf8.end(), [](char c) {
                            return c == ',' || c == '"' || c == '\r' || c == '\n';
                        }));
    if (!quote) {
        out.append(utf8.constData(), std::size_t(utf8.size()));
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

// A product of whole numbers, exact. A count times three sizes can pass 128
// bits for absurd sizes, so it is kept in base-10^9 limbs, lowest first: as
// cubic millimetres, the lowest limb is then the fraction of a cubic metre.
class ExactProduct {
public:
    explicit ExactProduct(std::int64_t first) { Set(first); }

    void MultiplyBy(std::int64_t factor)
    {
        Negative ^= factor < 0;
        std::array<std::uint64_t, 3> digits{}; // 2^63 needs three limbs
        int length = 0;
        for (std::uint64_t rest = Magnitude(factor); rest; rest /= Base)
            digits[std::size_t(length++)] = rest % Base;
        std::array<std::uint64_t, Capacity> product{};
        // Schoolbook: every partial sum stays below Base², so no carry passes Base.
        for (int i = 0; i < Used; ++i) {
            std::uint64_t carry = 0;
            for (int k = 0; k < length; ++k) {
                const std::uint64_t sum = product[std::size_t(i + k)] + Limbs[std::size_t(i)] * digits[std::size_t(k)] + carry;
                product[std::size_t(i + k)] = sum % Base;
                carry = sum / Base;
            }
            product[std::size_t(i + length)] = carry;
        }
        Limbs = product;
        Used = length == 0 ? 0 : Used + length;
        Trim();
    }

    // The product in cubic millimetres as cubic metres with `decimals` (1 to 9)
    // digits after the point, the dropped digits rounded half up in size (away
    // from zero), so a negative product prints as its positive one with a sign.
    void AppendCubicMetres(std::string& out, int decimals) const
    {
        std::uint64_t dropped = 1;
        for (int i = decimals; i < 9; ++i)
            dropped *= 10;
        std::array<std::uint64_t, Capacity> limbs = Limbs;
        int used = Used;
        if (dropped > 1 && used > 0) {
            std::uint64_t carry = dropped / 2;
            for (int i = 0; carry; ++i) {
                if (i == used)
                    limbs[std::size_t(used++)] = 0;
                const std::uint64_t sum = limbs[std::size_t(i)] + carry;
                limbs[std::size_t(i)] = sum % Base;
                carry = sum / Base;
            }
        }
        const std::uint64_t fraction = used ? limbs[0] / dropped : 0;
        if (Negative && (used > 1 || fraction))
            out += '-';
        char digits[16];
        auto appendLimb = [&](std::uint64_t limb, int width) {
            const auto end = std::to_chars(digits, digits + sizeof digits, limb).ptr;
            if (width)
                out.append(std::size_t(width - (end - digits)), '0');
            out.append(digits, std::size_t(end - digits));
        };
        if (used <= 1)
            out += '0';
        for (int i = used - 1; i >= 1; --i)
            appendLimb(limbs[std::size_t(i)], i != used - 1 ? 9 : 0);
        out += '.';
        appendLimb(fraction, decimals);
    }

private:
    static constexpr std::uint64_t Base = 1000000000;
    // 63 bits of count and three factors of at most 34 bits need six limbs; a
    // step works in up to three more before it trims, and rounding may add one.
    static constexpr int Capacity = 10;

    static std::uint64_t Magnitude(std::int64_t value)
    {
        return value < 0 ? 0u - std::uint64_t(value) : std::uint64_t(value);
    }

    void Set(std::int64_t value)
    {
        Negative = value < 0;
        for (std::uint64_t rest = Magnitude(value); rest; rest /= Base)
            Limbs[std::size_t(Used++)] = rest % Base;
    }

    void Trim()
    {
        while (Used > 0 && Limbs[std::size_t(Used - 1)] == 0)
            --Used;
        if (Used == 0)
            Negative = false;
    }

    std::array<std::uint64_t, Capacity> Limbs{};
    int Used = 0;
    bool Negative = false;
};

// count × length × width × height cubic millimetres, exact to the cubic millimetre.
void AppendVolume(std::string& out, std::int64_t count, const BrickStyle& style)
{
    ExactProduct volume(std::max<std::int64_t>(count, 0));
    for (std::int32_t size : {style.Length, style.Width, style.Height})
        volume.MultiplyBy(size);
    volume.AppendCubicMetres(out, 9);
}

// A brick's bed and one end joint, the mortar the brick is laid in:
// ((length + j)(height + j) − length × height) × width, which is
// j × (length + height + j) × width, for each of `count` bricks. The sum of three
// 32-bit values fits 64 bits, so the product stays exact.
void AppendMortar(std::string& out, std::int64_t count, const BrickStyle& style, std::int32_t joint)
{
    ExactProduct mortar(std::max<std::int64_t>(count, 0));
    mortar.MultiplyBy(joint);
    mortar.MultiplyBy(std::int64_t(style.Length) + style.Height + joint);
    mortar.MultiplyBy(style.Width);
    mortar.AppendCubicMetres(out, 6);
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
        std::string Fields;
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

void AppendRow(std::string& out, std::optional<int> slot, const StyleTally& tally,
               StyleFields& styles, const CountCsvOptions& options)
{
    const StyleFields::Entry& style = styles.Find(tally.StyleId);
    if (slot)
        AppendNumber(out, *slot);
    out += ',';
    out += style.Fields;
    out += ',';
    AppendNumber(out, tally.Count);
    out += ',';
    AppendNumber(out, WithWaste(tally.Count, options.WastePercent));
    out += ',';
    if (!slot && style.Style)
        AppendVolume(out, tally.Count, *style.Style);
    out += ',';
    if (!slot && style.Style)
        AppendMortar(out, tally.Count, *style.Style, options.MortarWidth);
    out += '\n';
}

} // namespace

QByteArray BuildCountCsv(const BrickCounts& counts, const BrickStyleList& styles, const CountCsvOptions& given)
{
    CountCsvOptions options = given;
    options.WastePercent = std::clamp(options.WastePercent, 0, MaxWastePercent);
    std::string out(CountCsvHeader);
    const bool byLayer = options.Rows == CountCsvRows::ByLayer;
    std::size_t rows = 0;
    if (byLayer)
        for (const LayerTally& layer : counts.Layers)
            rows += layer.Styles.size();
    else
        rows = counts.Totals.size();
    // Most rows are short, the drawing's a little longer with their volume and
    // mortar; a long name only makes the text grow once more.
    out.reserve(out.size() + rows * (byLayer ? 72 : 104));
    StyleFields fields(styles);
    if (byLayer) {
        for (const LayerTally& layer : counts.Layers)
            for (const StyleTally& tally : layer.Styles)
                AppendRow(out, layer.Slot, tally, fields, options);
    } else {
        for (const StyleTally& tally : counts.Totals)
            AppendRow(out, std::nullopt, tally, fields, options);
    }
    return QByteArray(out.data(), qsizetype(out.size()));
}
