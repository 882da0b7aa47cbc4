#pragma once
// File-system failures on demand that also hold when the tests run as root,
// whom permissions alone do not stop: a directory that takes no new files,
// and a file-size limit that makes long writes fail.

#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Keeps `dir` from taking new files while it lives. As root, the calling
// thread's file-system uid becomes nobody's, for whom a root-owned 0755
// directory is read-only (and root's override of permissions is gone);
// otherwise the directory is made 0555. The groups stay root's, so the
// directory's ancestors must let their group and others through (0755), or
// the save would fail for the wrong reason: `Active` checks that the
// directory can be looked into but not written.
class UnwritableDirectory {
public:
    explicit UnwritableDirectory(const QString& dir) : Path(QFile::encodeName(dir))
    {
        struct stat info {};
        if (::stat(Path.constData(), &info) != 0)
            return;
        SavedMode = info.st_mode & 07777;
        AsRoot = geteuid() == 0;
        if (AsRoot) {
            ::chmod(Path.constData(), 0755);
            setfsuid(Nobody);
            // setfsuid answers with the id in force before the call.
            if (setfsuid(Nobody) != static_cast<int>(Nobody))
                return;
        } else {
            ::chmod(Path.constData(), 0555);
        }
        Active = LooksInButCannotCreate();
    }
    ~UnwritableDirectory()
    {
        if (AsRoot)
            setfsuid(0);
        if (SavedMode)
            ::chmod(Path.constData(), SavedMode);
    }
    UnwritableDirectory(const UnwritableDirectory&) = delete;
    UnwritableDirectory& operator=(const UnwritableDirectory&) = delete;

    bool Active = false;

private:
    static constexpr uid_t Nobody = 65534;

    bool LooksInButCannotCreate() const
    {
        struct stat info {};
        if (::stat((Path + "/.").constData(), &info) != 0)
            return false;
        const QByteArray probe = Path + "/.unwritable-probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.constData());
            return false;
        }
        return errno == EACCES;
    }

    QByteArray Path;
    mode_t SavedMode = 0;
    bool AsRoot = false;
};

// Holds the process's file-size limit low, so that writes past it fail even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Saved);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit low = Saved;
        low.rlim_cur = bytes;
        Active = setrlimit(RLIMIT_FSIZE, &low) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active = false;

private:
    rlimit Saved{};
    void (*OldHandler)(int) = nullptr;
};
