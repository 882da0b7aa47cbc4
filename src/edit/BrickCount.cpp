// The brick count report: bricks per style, layer by layer and in total.

#include "edit/BrickCount.h"

#include <array>
#include <charconv>
#include <cstdint>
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

    // `count` is above 0: a count of 0 marks an id not seen yet.
    void Add(std::int32_t id, std::int64_t count)
    {
        std::int64_t& total = IsDense(id) ? Dense[std::size_t(id)] : Sparse[id];
        if (total == 0) [[unlikely]]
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
    static bool IsDense(std::int32_t id) { return id >= 0 && id < DenseSize; }

    std::array<std::int64_t, DenseSize> Dense;
    std::unordered_map<std::int32_t, std::int64_t> Sparse;
    std::vector<std::int32_t> Order;
};

// Appends the decimal digits without a temporary string: the report of a large
// drawing is mostly numbers.
void AppendNumber(QString& report, std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    report += QLatin1StringView(digits, end - digits);
}

void AppendStyleLine(QString& report, std::int32_t id, std::int64_t count, const BrickStyle* style)
{
    report += QLatin1StringView("Style ");
    AppendNumber(report, id);
    if (style) {
        report += QLatin1Char(' ');
        report += style->Name;
    }
    report += QLatin1StringView(" Count ");
    AppendNumber(report, count);
    report += QLatin1StringView(" \r\n");
}

void AppendStyleLines(QString& report, const std::vector<StyleTally>& tallies, StyleLookup& styles)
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
        for (const PlacedBrick& brick : layer->Bricks)
            layerTally.Add(brick.StyleId, 1);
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

    QString report;
    report.reserve(4096);
    report += QLatin1StringView("Brick Count\r\nActive layer ");
    AppendNumber(report, activeLayer);
    report += QLatin1StringView("\r\n");

    StyleLookup lookup(styles);
    for (const LayerTally& layer : counts.Layers) {
        report += QLatin1StringView("Layer ");
        AppendNumber(report, layer.Slot);
        report += QLatin1StringView("\r\n");
        AppendStyleLines(report, layer.Styles, lookup);
    }

    report += QLatin1StringView("\r\nCount totals\r\n");
    AppendStyleLines(report, counts.Totals, lookup);
    return report;
}

std::optional<QString> BuildCountReport(const Layer& layers, const BrickStyleList& styles,
                                        std::int32_t activeLayer)
{
    return BuildCountReport(CountByStyle(layers), styles, activeLayer);
}
