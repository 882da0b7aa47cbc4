#pragma once
// A view's catalogue of brick styles, in creation order. Every search and
// listing walks it in this order; the first style with an id wins.

#include "model/BrickStyle.h"

#include <vector>

class BrickStyleList {
public:
    BrickStyleList() = default;
    explicit BrickStyleList(std::vector<BrickStyle> styles) : List(std::move(styles)) {}

    // The list is empty: what the painters report as "pBase==NULL".
    bool IsEmpty() const { return List.empty(); }
    int Count() const { return int(List.size()); }

    // The first style in list order with this id, or null.
    const BrickStyle* Find(std::int32_t id) const;
    // The first style of the list (pBase), or null when empty.
    const BrickStyle* First() const { return List.empty() ? nullptr : &List.front(); }

    const std::vector<BrickStyle>& Styles() const { return List; }
    std::vector<BrickStyle>& Styles() { return List; }

    BrickStyle& Append(BrickStyle style);
    BrickStyle& Prepend(BrickStyle style);
    void Clear() { List.clear(); }

    friend bool operator==(const BrickStyleList&, const BrickStyleList&) = default;

private:
    std::vector<BrickStyle> List;
};

// The id that CurrentStyle should take after the list changed or a chooser
// closed: CurrentStyle itself when the list holds it (ids ascending), else the
// largest id walked; 0 for an empty list.
std::int32_t ValidStyleId(const BrickStyleList& styles, std::int32_t currentStyle);
