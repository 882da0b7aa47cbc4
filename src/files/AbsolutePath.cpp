#include "files/AbsolutePath.h"

#include <QDir>
#include <QFileInfo>

QString AbsoluteFilePath(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    const QString name = info.fileName();
    const QString clean = QDir::cleanPath(info.filePath());
    if (name.isEmpty() || name == u'.' || name == QStringLiteral(".."))
        return clean;
    // The folder as the system resolves it ("link/.." is the link's target's
    // parent); a folder that is not there (yet) keeps its clean name.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return clean;
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}
