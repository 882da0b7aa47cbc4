// The brick count report: bricks per style, layer by layer and in total.

#include "edit/BrickCount.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// Distinct style ids in order of first appearance, each with its count. The
// report lists them newest first, which is the order of the original list that
// put every new id at its front. Ids in a small dense range count straight into
// a table, the rest into a hash map, so a pass costs about as much as counting.
class IdTally {
public:
    IdTally() { Dense.fill(0); }

    // One count for each brick. The loop keeps only the table lookup and two
    // well-predicted tests; a first sighting and a sparse id leave it.
    void CountBricks(const std::vector<PlacedBrick>& bricks)
    {
        std::int64_t* const dense = Dense.data();
        for (const PlacedBrick& brick : bricks) {
            const std::int32_t id = brick.StyleId;
            if (IsDense(id)) [[likely]] {
                if (dense[std::size_t(id)]++ == 0) [[unlikely]]
                    NoteFirst(id);
            } else {
                AddSparse(id, 1);
            }
        }
    }

    // `count` is above 0: a count of 0 marks an id not seen yet.
    void Add(std::int32_t id, std::int64_t count)
    {
        if (!IsDense(id)) {
            AddSparse(id, count);
            return;
        }
        std::int64_t& total = Dense[std::size_t(id)];
        if (total == 0)
            Order.push_back(id);
        total += count;
    }

    std::int64_t CountOf(std::int32_t id) const
    {
        if (IsDense(id))
            return Dense[std::size_t(id)];
        const auto it = Sparse.find(id);
        return it == Sparse.end() ? 0 : it->second;
    }

    void Clear()
    {
        for (std::int32_t id : Order)
            if (IsDense(id))
                Dense[std::size_t(id)] = 0;
        Sparse.clear();
        Order.clear();
    }

    const std::vector<std::int32_t>& InFirstAppearanceOrder() const { return Order; }

private:
    static constexpr int DenseSize = 1024;
    static bool IsDense(std::int32_t id) { return std::uint32_t(id) < std::uint32_t(DenseSize); }

    [[gnu::noinline]] void NoteFirst(std::int32_t id) { Order.push_back(id); }

    [[gnu::noinline]] void AddSparse(std::int32_t id, std::int64_t count)
    {
        std::int64_t& total = Sparse[id];
        if (total == 0)
            Order.push_back(id);
        total += count;
    }

    std::array<std::int64_t, DenseSize> Dense;
    std::unordered_map<std::int32_t, std::int64_t> Sparse;
    std::vector<std::int32_t> Order;
};

// Writes the report's UTF-16 straight into the string, making room a line at a
// time: appending piece by piece through QString costs more than the counting.
class ReportText {
public:
    ReportText() { Grow(0, 4096); }

    // Room for `length` more characters.
    void MakeRoom(qsizetype length)
    {
        if (Limit - Cursor < length) [[unlikely]]
            Grow(Used(), length);
    }

    template <size_t N>
    void Literal(const char (&text)[N])
    {
        for (size_t i = 0; i + 1 < N; ++i)
            *Cursor++ = char16_t(static_cast<unsigned char>(text[i]));
    }

    void Number(std::int64_t value)
    {
        char digits[MaxNumber];
        const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        for (const char* d = digits; d != end; ++d)
            *Cursor++ = char16_t(*d);
    }

    void Characters(const QString& text)
    {
        std::memcpy(Cursor, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        Cursor += text.size();
    }

    QString Finish()
    {
        Text.truncate(Used());
        return std::move(Text);
    }

    // The most characters a 64-bit decimal takes ("-9223372036854775808").
    static constexpr qsizetype MaxNumber = 20;

private:
    void Grow(qsizetype used, qsizetype length)
    {
        Text.resize(std::max(2 * Text.size(), used + length));
        Cursor = reinterpret_cast<char16_t*>(Text.data()) + used;
        Limit = reinterpret_cast<char16_t*>(Text.data()) + Text.size();
    }

    qsizetype Used() const { return Cursor - reinterpret_cast<const char16_t*>(Text.constData()); }

    QString Text;
    char16_t* Cursor = nullptr;
    char16_t* Limit = nullptr;
};

void AppendStyleLine(ReportText& report, std::int32_t id, std::int64_t count, const BrickStyle* style)
{
    // "Style ", id, " " and name, " Count ", count, " \r\n".
    report.MakeRoom(6 + ReportText::MaxNumber + (style ? 1 + style->Name.size() : 0) + 7 +
                    ReportText::MaxNumber + 3);
    report.Literal("Style ");
    report.Number(id);
    if (style) {
        report.Literal(" ");
        report.Characters(style->Name);
    }
    report.Literal(" Count ");
    report.Number(count);
    report.Literal(" \r\n");
}

void AppendStyleLines(ReportText& report, const std::vector<StyleTally>& tallies, StyleLookup& styles)
{
    for (const StyleTally& tally : tallies)
        AppendStyleLine(report, tally.StyleId, tally.Count, styles.Find(tally.StyleId));
}

std::vector<StyleTally> NewestFirst(const IdTally& tally)
{
    const auto& ids = tally.InFirstAppearanceOrder();
    std::vector<StyleTally> tallies;
    tallies.reserve(ids.size());
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        tallies.push_back({*it, tally.CountOf(*it)});
    return tallies;
}

} // namespace

BrickCounts CountByStyle(const Layer& layers)
{
    BrickCounts counts;
    IdTally layerTally;
    // The drawing's first appearances are the layers' first appearances in slot
    // order, so the totals are gathered from the per-layer tallies.
    IdTally totals;
    for (int slot = 0; slot < Layer::SlotCount; ++slot) {
        const DrawingLayer* layer = layers.Slot(slot);
        if (!layer || layer->Bricks.empty())
            continue;
        layerTally.Clear();
        layerTally.CountBricks(layer->Bricks);
        counts.Layers.push_back({slot, NewestFirst(layerTally)});
        for (std::int32_t id : layerTally.InFirstAppearanceOrder())
            totals.Add(id, layerTally.CountOf(id));
    }
    counts.Totals = NewestFirst(totals);
    return counts;
}

std::optional<QString> BuildCountReport(const BrickCounts& counts, const BrickStyleList& styles,
                                        std::int32_t activeLayer)
{
    // Any brick means a style line is due, and there is no name to give it.
    if (styles.IsEmpty() && counts.HasBricks())
        return std::nullopt;

    ReportText report;
    report.Literal("Brick Count\r\nActive layer ");
    report.Number(activeLayer);
    report.Literal("\r\n");

    StyleLookup lookup(styles);
    for (const LayerTally& layer : counts.Layers) {
        report.MakeRoom(6 + ReportText::MaxNumber + 2);
        report.Literal("Layer ");
        report.Number(layer.Slot);
        report.Literal("\r\n");
        AppendStyleLines(report, layer.Styles, lookup);
    }

    report.MakeRoom(16);
    report.Literal("\r\nCount totals\r\n");
    AppendStyleLines(report, counts.Totals, lookup);
    return report.Finish();
}

std::optional<QString> BuildCountReport(const Layer& layers, const BrickStyleList& styles,
                                        std::int32_t activeLayer)
{
    return BuildCountReport(CountByStyle(layers), styles, activeLayer);
}
