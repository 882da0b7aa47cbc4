// The path and the reason of a failed file operation, in words.

#include "files/FileErrors.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

// Turns an errno value or a stat result into a reason and joins it to fixed words and a path.
QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString NotRegularFileReason(const QString& path)
{
    struct stat info {};
    // stat follows symbolic links: a link to a folder gives the EISDIR text, a dangling one
    // ENOENT's.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return SystemReason(errno);
    if (S_ISDIR(info.st_mode))
        return SystemReason(EISDIR);
    return QStringLiteral("not a regular file");
}

QString WithPathAndReason(const QString& text, const QString& path, const QString& reason)
{
    QString line = text + QLatin1Char(' ') + path;
    if (!reason.isEmpty())
        line += QStringLiteral(": ") + reason;
    return line;
}

QString CannotText(const char* verb, const QString& path, const QString& reason)
{
    // The verb goes in before the path is joined, so a "%1" in the path stays as it is.
    return WithPathAndReason(QStringLiteral("Cannot %1").arg(QLatin1String(verb)), path, reason);
}
