#pragma once
// A file system of 64 KiB, mounted as tmpfs on a folder of its own for as long
// as it lives, so that a save meets a full disk for real. Only root may mount
// one; elsewhere `Active` is false and the test says why it is skipped.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

class SmallFileSystem {
public:
    SmallFileSystem()
    {
        if (!Scratch.isValid())
            return;
        Path = Scratch.filePath(QStringLiteral("small"));
        if (!QDir().mkpath(Path))
            return;
        Active = ::mount("tmpfs", QFile::encodeName(Path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                         "size=64k,mode=0755") == 0;
    }
    ~SmallFileSystem()
    {
        if (Active)
            ::umount2(QFile::encodeName(Path).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    QString FilePath(const QString& name) const { return Path + QLatin1Char('/') + name; }

    bool Active = false;

private:
    QTemporaryDir Scratch;
    QString Path;
};
