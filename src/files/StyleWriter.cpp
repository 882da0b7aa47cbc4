// Writing a brick-style file: 24 lines per style, CR LF line ends, 8-bit text.

#include "files/StyleFile.h"

#include "files/TextOutput.h"

#include <algorithm>

namespace {

// A text value holds at most 253 characters: the rest of its 255-byte buffer
// is the terminating zero.
constexpr qsizetype MaxTextLength = 253;

qsizetype TextBound(const QString& text)
{
    return std::min(text.size(), MaxTextLength);
}

qsizetype StyleBlockBound(const BrickStyle& style)
{
    // Seven text keys of at most 13 bytes and five number keys of at most 8,
    // each line with its CR LF.
    return 7 * (13 + 2 + 2) + TextBound(style.Name) + TextBound(style.BackImage)
        + TextBound(style.BottomImage) + TextBound(style.EndImage) + TextBound(style.FrontImage)
        + TextBound(style.RearEndImage) + TextBound(style.TopImage)
        + 5 * (8 + 2 + TextOutput::MaxDecimal + 2);
}

void AppendStyleBlock(QByteArray& buffer, const BrickStyle& style)
{
    TextOutput out(buffer, StyleBlockBound(style));
    const auto text = [&out](const QString& value) {
        out.LowBytes(value, MaxTextLength);
        out.LineEnd();
    };
    const auto number = [&out](std::int32_t value) {
        out.Decimal(value);
        out.LineEnd();
    };
    out.Literal("StyleName:\r\n");
    text(style.Name);
    out.Literal("BackImage:\r\n");
    text(style.BackImage);
    out.Literal("BottomImage:\r\n");
    text(style.BottomImage);
    out.Literal("EndImage:\r\n");
    text(style.EndImage);
    out.Literal("FrontImage:\r\n");
    text(style.FrontImage);
    out.Literal("RearEndImage:\r\n");
    text(style.RearEndImage);
    out.Literal("TopImage:\r\n");
    text(style.TopImage);
    out.Literal("Height\r\n");
    number(style.Height);
    out.Literal("Width\r\n");
    number(style.Width);
    out.Literal("Length\r\n");
    number(style.Length);
    out.Literal("Rotation\r\n");
    number(style.Rotation);
    out.Literal("ID\r\n");
    number(style.Id);
    out.Finish();
}

} // namespace

int WriteStyleBlock(QIODevice& out, const BrickStyle& style)
{
    QByteArray buffer;
    AppendStyleBlock(buffer, style);
    return WriteAll(out, buffer) ? 0 : 1;
}

bool WriteStyles(QIODevice& out, const BrickStyleList& styles)
{
    const auto& list = styles.Styles();
    const size_t count = std::min(list.size(), size_t(MaxStylesInFile));
    qsizetype bound = 0;
    for (size_t i = 0; i < count; ++i)
        bound += StyleBlockBound(list[i]);
    QByteArray buffer;
    buffer.reserve(bound);
    for (size_t i = 0; i < count; ++i)
        AppendStyleBlock(buffer, list[i]);
    return WriteAll(out, buffer);
}
