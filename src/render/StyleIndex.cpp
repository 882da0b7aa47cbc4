// The per-paint style look-up.

#include "render/StyleIndex.h"

#include <algorithm>

StyleIndex::StyleIndex(const BrickStyleList& styles)
    : Styles(styles), BuiltData(styles.Styles().data()), BuiltSize(styles.Styles().size())
{
    const auto& list = styles.Styles();
    ByID.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        ByID.emplace_back(list[i].Id, int(i));
    // A stable sort keeps the first of equal ids first; unique keeps that one.
    std::stable_sort(ByID.begin(), ByID.end(),
                     [](const auto& l, const auto& r) { return l.first < r.first; });
    ByID.erase(std::unique(ByID.begin(), ByID.end(),
                           [](const auto& l, const auto& r) { return l.first == r.first; }),
               ByID.end());
}

const BrickStyle* StyleIndex::Find(std::int32_t id) const
{
    const auto& list = Styles.Styles();
    // The catalogue changed since the index was built: the plain search answers.
    if (list.data() != BuiltData || list.size() != BuiltSize)
        return Styles.Find(id);
    const auto it = std::lower_bound(ByID.begin(), ByID.end(), id,
                                     [](const auto& entry, std::int32_t v) { return entry.first < v; });
    if (it == ByID.end() || it->first != id)
        return nullptr;
    return &list[size_t(it->second)];
}
