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

// Style names by id, each looked up once: the first style with the id wins.
class NameCache {
public:
    explicit NameCache(const BrickStyleList& styles) : Styles(styles) {}

    const BrickStyle* Find(std::int32_t id)
    {
        const auto [it, inserted] = Found.try_emplace(id, nullptr);
        if (inserted)
            it->second = Styles.Find(id);
        return it->second;
    }

private:
    const BrickStyleList& Styles;
    std::unordered_map<std::int32_t, const BrickStyle*> Found;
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

void AppendNewestFirst(QString& report, const IdTally& tally, NameCache& names)
{
    const auto& ids = tally.InFirstAppearanceOrder();
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        AppendStyleLine(report, *it, tally.CountOf(*it), names.Find(*it));
}

bool HasBricks(const Layer& layers)
{
    for (const auto& slot : layers.LayerSlots)
        if (slot && !slot->Bricks.empty())
            return true;
    return false;
}

} // namespace

std::optional<QString> BuildCountReport(const Layer& layers, const BrickStyleList& styles,
                                        std::int32_t activeLayer)
{
    // Any brick means a style line is due, and there is no name to give it.
    if (styles.IsEmpty() && HasBricks(layers))
        return std::nullopt;

    QString report;
    report.reserve(4096);
    report += QLatin1StringView("Brick Count\r\nActive layer ");
    AppendNumber(report, activeLayer);
    report += QLatin1StringView("\r\n");

    NameCache names(styles);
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
        report += QLatin1StringView("Layer ");
        AppendNumber(report, slot);
        report += QLatin1StringView("\r\n");
        AppendNewestFirst(report, layerTally, names);
        for (std::int32_t id : layerTally.InFirstAppearanceOrder())
            totals.Add(id, layerTally.CountOf(id));
    }

    report += QLatin1StringView("\r\nCount totals\r\n");
    AppendNewestFirst(report, totals, names);
    return report;
}
