/*
 * Readies a folder for private files: a link is only judged by its target, while a plain path is
 * created if missing and set to owner-only.
 */
#include "files/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

bool MakePrivateFolder(const QString& folder, QString* refusal)
{
    const QByteArray name = QFile::encodeName(folder);
    struct stat link {};
    if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode)) {
        struct stat target {};
        QString why;
        // A dangling link stops here, so owner and mode are read only from a real folder; mode
        // 0750 leaves 050 under the mask and is refused.
        if (::stat(name.constData(), &target) != 0 || !S_ISDIR(target.st_mode))
            why = QStringLiteral("%1 is a link to no folder.");
        else if (target.st_uid != ::geteuid())
            why = QStringLiteral("%1 is a link to a folder of another user.");
        else if ((target.st_mode & 077) != 0)
            why = QStringLiteral("%1 is a link to a folder that others may open.");
        if (why.isEmpty())
            return true;
        if (refusal)
            *refusal = why.arg(folder) + QStringLiteral(" Plinthar keeps no recovery files there.");
        return false;
    }
    // An existing folder also passes mkpath; when it fails, `refusal` stays as the caller passed
    // it.
    if (!QDir().mkpath(folder))
        return false;
    // Only the user may look at what is kept here, even for the moment
    // before each file's own mode is set.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}
