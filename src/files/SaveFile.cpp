// Saving through QSaveFile: the bytes go to a temporary file that replaces
// the old one only once everything was written.

#include "files/SaveFile.h"

#include "files/DrawingFile.h"
#include "files/StyleFile.h"

#include <QSaveFile>

namespace {

template <typename Write>
SaveResult SaveThrough(const QString& path, Write write)
{
    QSaveFile file(path);
    // Unbuffered: a short write then shows in write()'s count; through the
    // buffer, a flush that writes only part of the bytes still commits.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::CannotCreate;
    if (!write(file)) {
        file.cancelWriting();
        return SaveResult::WriteFailed;
    }
    return file.commit() ? SaveResult::Saved : SaveResult::WriteFailed;
}

} // namespace

SaveResult SaveDrawingFile(const QString& path, const Layer& layers)
{
    return SaveThrough(path, [&layers](QIODevice& out) { return WriteDrawing(out, layers); });
}

SaveResult SaveStyleFile(const QString& path, const BrickStyleList& styles)
{
    return SaveThrough(path, [&styles](QIODevice& out) { return WriteStyles(out, styles); });
}
