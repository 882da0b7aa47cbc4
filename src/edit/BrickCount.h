#pragma once
// The brick count report: bricks per style, layer by layer and in total.

#include "model/BrickStyleList.h"
#include "model/Layer.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// How many bricks of one style id.
struct StyleTally {
    std::int32_t StyleId = 0;
    std::int64_t Count = 0;
    friend bool operator==(const StyleTally&, const StyleTally&) = default;
};

// The bricks of one layer by style, newest id first.
struct LayerTally {
    int Slot = 0;
    std::vector<StyleTally> Styles;
    friend bool operator==(const LayerTally&, const LayerTally&) = default;
};

// The count every form of the report is written from. Ids come newest first
// (the reverse order of their first brick), as the report lists them.
struct BrickCounts {
    std::vector<LayerTally> Layers; // the slots that hold bricks, from slot 0 up
    std::vector<StyleTally> Totals; // over the whole drawing, first appearances in slot order
    bool HasBricks() const { return !Totals.empty(); }
};

BrickCounts CountByStyle(const Layer& layers);

// Styles by id, each looked up once: the first style with the id wins.
class StyleLookup {
public:
    explicit StyleLookup(const BrickStyleList& styles) : Styles(styles) {}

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

// The report text, lines ending in CR LF; nullopt when a style line is due and
// the catalogue is empty ("There are no brick styles loaded").
std::optional<QString> BuildCountReport(const BrickCounts& counts, const BrickStyleList& styles,
                                        std::int32_t activeLayer);
std::optional<QString> BuildCountReport(const Layer& layers, const BrickStyleList& styles,
                                        std::int32_t activeLayer);
