#pragma once
// The picture formats a drawing is exported in, told by the file's extension.

#include <QString>
#include <optional>

enum class PictureFormat { Png, Svg, Pdf };

// By the extension of the file name, in any letter case: .png, .svg or .pdf.
// A name without one (a pipe such as /dev/stdout, say) is PNG, as pictures
// always were; any other extension names no format of ours: nothing.
std::optional<PictureFormat> PictureFormatOf(const QString& path);

// "PNG (.png), SVG (.svg) or PDF (.pdf)", for messages that name them.
QString PictureFormatsText();
