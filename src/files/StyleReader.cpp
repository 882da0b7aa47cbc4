// Reading a brick-style file: each "StyleName:" starts a style, the keys that
// follow fill it in.

#include "files/StyleFile.h"

#include "files/BoundedRead.h"
#include "files/LineReader.h"

#include <string_view>

namespace {

using namespace std::string_view_literals;

BrickStyle DefaultStyle()
{
    return BrickStyle{.Id = 0,
                      .Name = QStringLiteral("Default brick"),
                      .Width = 100,
                      .Length = 215,
                      .Height = 65,
                      .Rotation = 3};
}

QString BrickStyle::* ImageField(std::string_view key)
{
    if (key == "BackImage:"sv)
        return &BrickStyle::BackImage;
    if (key == "BottomImage:"sv)
        return &BrickStyle::BottomImage;
    if (key == "EndImage:"sv)
        return &BrickStyle::EndImage;
    if (key == "FrontImage:"sv)
        return &BrickStyle::FrontImage;
    if (key == "RearEndImage:"sv)
        return &BrickStyle::RearEndImage;
    if (key == "TopImage:"sv)
        return &BrickStyle::TopImage;
    return nullptr;
}

std::int32_t BrickStyle::* NumberField(std::string_view key)
{
    if (key == "Height"sv)
        return &BrickStyle::Height;
    if (key == "Width"sv)
        return &BrickStyle::Width;
    if (key == "Length"sv)
        return &BrickStyle::Length;
    if (key == "Rotation"sv)
        return &BrickStyle::Rotation;
    if (key == "ID"sv)
        return &BrickStyle::Id;
    return nullptr;
}

} // namespace

std::optional<int> ReadStyles(QIODevice& in, BrickStyleList& styles)
{
    QByteArray bytes;
    if (ReadAtMost(in, MaxFileBytes(), bytes) == BoundedRead::TooLarge)
        return std::nullopt;
    styles.Clear();
    std::vector<BrickStyle>& list = styles.Styles();
    LineReader reader(bytes);
    TextLine line;
    int count = 0;

    // The current style is always the last one made: a line that matches no
    // key leaves it as it is, so nothing read is ever dropped.
    while (reader.Next(line)) {
        const std::string_view key = line.Text();
        if (key == "StyleName:"sv) {
            if (count >= MaxStylesInFile)
                break;
            list.push_back(DefaultStyle());
            ++count;
            if (!reader.Next(line))
                break;
            list.back().Name = line.Latin1Text();
        } else if (QString BrickStyle::* image = ImageField(key)) {
            // An image before any style gets a style of its own, not counted.
            if (list.empty())
                list.push_back(DefaultStyle());
            if (!reader.Next(line))
                break;
            list.back().*image = line.Latin1Text();
        } else if (std::int32_t BrickStyle::* number = NumberField(key)) {
            if (!reader.Next(line))
                break;
            if (!list.empty())
                list.back().*number = line.Value();
        }
    }
    return count;
}
