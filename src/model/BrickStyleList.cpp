/*
 * Searches and extends one vector of styles, and picks a valid current id by walking it from the
 * front.
 */
#include "model/BrickStyleList.h"

const BrickStyle* BrickStyleList::Find(std::int32_t id) const
{
    for (const BrickStyle& style : List)
        if (style.Id == id)
            return &style;
    return nullptr;
}

BrickStyle& BrickStyleList::Append(BrickStyle style)
{
    // Growing the vector may move its styles, so pointers from Find or First can go stale.
    List.push_back(std::move(style));
    return List.back();
}

BrickStyle& BrickStyleList::Prepend(BrickStyle style)
{
    return *List.insert(List.begin(), std::move(style));
}

std::int32_t ValidStyleId(const BrickStyleList& styles, std::int32_t currentStyle)
{
    const auto& list = styles.Styles();
    if (list.empty())
        return 0;
    std::int32_t result = list.front().Id;
    if (result == currentStyle)
        return result;
    for (size_t i = 1; i < list.size(); ++i) {
        // A larger id ahead of the match wins: ids 5, 9, 7 with 7 current give 9.
        if (list[i].Id > result)
            result = list[i].Id;
        if (list[i].Id == currentStyle)
            break;
    }
    return result;
}
