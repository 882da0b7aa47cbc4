#pragma once
// A per-paint look-up from style id to the first style of the catalogue with
// that id, so that a brick's style is found once, in logarithmic time.

#include "model/BrickStyleList.h"

#include <cstdint>
#include <utility>
#include <vector>

class StyleIndex {
public:
    explicit StyleIndex(const BrickStyleList& styles);

    // The first style in list order with `id`, or null; the same answer as
    // BrickStyleList::Find even if the list changed since the index was built.
    const BrickStyle* Find(std::int32_t id) const;

private:
    const BrickStyleList& Styles;
    // What the list looked like when the index was built.
    const BrickStyle* BuiltData;
    size_t BuiltSize;
    std::vector<std::pair<std::int32_t, int>> ByID; // (id, first index), ascending by id
};
