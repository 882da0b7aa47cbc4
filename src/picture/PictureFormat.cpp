// The picture formats by extension.

#include "picture/PictureFormat.h"

#include <QFileInfo>

std::optional<PictureFormat> PictureFormatOf(const QString& path)
{
    // The folders may hold dots; only the file's own name counts.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot that starts the name, or ends it, begins no extension.
    if (dot <= 0 || dot == name.size() - 1)
        return PictureFormat::Png;
    const QString extension = name.mid(dot + 1).toLower();
    if (extension == QLatin1StringView("png"))
        return PictureFormat::Png;
    if (extension == QLatin1StringView("svg"))
        return PictureFormat::Svg;
    if (extension == QLatin1StringView("pdf"))
        return PictureFormat::Pdf;
    return std::nullopt;
}

QString PictureFormatsText() { return QStringLiteral("PNG (.png), SVG (.svg) or PDF (.pdf)"); }
