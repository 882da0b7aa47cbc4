// Saving to a path: the new bytes are made in memory first, so nothing on disk
// is touched until they are all known; then they replace the old file through
// QSaveFile, or go into the file itself where a replacement would not be the
// same file, or into a pipe or a device.

#include "files/SaveFile.h"
#include "files/PrivateFolder.h"

#include "files/DrawingFile.h"
#include "files/FileErrors.h"
#include "files/StyleFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Links deeper than this are a loop, as the system counts them.
constexpr int MaxLinkDepth = 40;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file a chain of symbolic links ends at, read link by link so that the
// links themselves stay; the end need not exist yet.
std::optional<QByteArray> FollowLinks(QByteArray path)
{
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length <= 0 || length >= target.size())
            return std::nullopt;
        target.truncate(length);
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            target.prepend(slash < 0 ? QByteArray() : path.left(slash + 1));
        }
        path = target;
    }
    return std::nullopt;
}

bool WriteAll(int fd, const QByteArray& bytes, off_t at)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// Sequential: pipes and devices have no offsets.
bool StreamAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

std::optional<QByteArray> ReadAll(int fd, off_t size)
{
    QByteArray bytes(qsizetype(size), '\0');
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

class FileHandle {
public:
    explicit FileHandle(int fd) : Fd(fd) {}
    ~FileHandle()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return Fd; }
    bool Close()
    {
        const int fd = Fd;
        Fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int Fd;
};

// A reader that goes away would end the program with SIGPIPE; here the write
// fails instead. The signal is held back on this thread and any that came is
// taken before it may be delivered.
class HeldBrokenPipe {
public:
    HeldBrokenPipe()
    {
        sigemptyset(&Pipe);
        sigaddset(&Pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        AlreadyPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &Pipe, &Old);
    }
    ~HeldBrokenPipe()
    {
        if (!AlreadyPending) {
            const timespec none{};
            while (sigtimedwait(&Pipe, nullptr, &none) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &Old, nullptr);
    }
    HeldBrokenPipe(const HeldBrokenPipe&) = delete;
    HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;

private:
    sigset_t Pipe{};
    sigset_t Old{};
    bool AlreadyPending = false;
};

SaveResult WriteIntoDevice(const QByteArray& path, bool isPipe, PipeWait wait, const QByteArray& bytes,
                           QString& why)
{
    // Never O_CREAT: should the device go in the meantime, no file takes its place.
    int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    if (isPipe && wait == PipeWait::Never)
        flags |= O_NONBLOCK;
    FileHandle file(::open(path.constData(), flags));
    if (file.Get() < 0) {
        // No reader on a pipe reads as "No such device or address".
        why = SystemReason(errno);
        return SaveResult::CannotCreate;
    }
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)
        || S_ISBLK(info.st_mode)) {
        why = QStringLiteral("the file changed while it was opened");
        return SaveResult::CannotCreate;
    }
    if (flags & O_NONBLOCK)
        ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    const HeldBrokenPipe held;
    const bool written = StreamAll(file.Get(), bytes);
    if (!written)
        why = SystemReason(errno);
    if (!file.Close() && written)
        why = SystemReason(errno);
    return why.isEmpty() ? SaveResult::WrittenInto : SaveResult::WriteFailed;
}

// A file of our own, made at once: nobody else may open it meanwhile.
bool WriteBackupAt(const QByteArray& path, const QByteArray& old)
{
    FileHandle file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.Get() < 0)
        return false;
    if (WriteAll(file.Get(), old, 0) && ::fsync(file.Get()) == 0 && file.Close())
        return true;
    const int error = errno;
    ::unlink(path.constData());
    errno = error;
    return false;
}

// NAME~ beside the file, unless something already has that name (it may be
// the only copy of an older version) or the folder takes no new files; then a
// file of a name of its own in the recovery folder.
std::optional<QByteArray> WriteBackup(const QByteArray& finalPath, const QByteArray& old)
{
    if (!finalPath.isEmpty() && WriteBackupAt(finalPath + '~', old))
        return finalPath + '~';
    const QString folder = RecoveryFolder();
    if (folder.isEmpty() || !MakePrivateFolder(folder))
        return std::nullopt;
    // The file's own name, cut short to leave room within a name's 255 bytes.
    QByteArray name = finalPath.mid(finalPath.lastIndexOf('/') + 1).left(200);
    const QByteArray stem = QFile::encodeName(folder) + '/' + name + '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray path = stem + QByteArray::number(::getpid()) + '-'
                                + QByteArray::number(qint64(std::time(nullptr))) + '-'
                                + QByteArray::number(attempt) + '~';
        if (WriteBackupAt(path, old))
            return path;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// The file keeps its inode, so its other names, owner and group stay; the old
// bytes wait in a backup until the new ones are safely in.
SaveResult RewriteInPlace(const QByteArray& openPath, const QByteArray& finalPath,
                          const struct stat& before, const QByteArray& bytes, QString& why)
{
    FileHandle file(::open(openPath.constData(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0) {
        why = SystemReason(errno);
        return SaveResult::CannotCreate;
    }
    if (!S_ISREG(info.st_mode) || !SameFile(info, before)) {
        why = QStringLiteral("the file changed while it was opened");
        return SaveResult::CannotCreate;
    }
    const std::optional<QByteArray> old = ReadAll(file.Get(), info.st_size);
    if (!old) {
        why = SystemReason(errno);
        return SaveResult::CannotCreate;
    }
    const std::optional<QByteArray> backup = WriteBackup(finalPath, *old);
    if (!backup) {
        why = QStringLiteral("no backup of the old file could be made: ") + SystemReason(errno);
        return SaveResult::CannotCreate;
    }
    // A drawing is no program: the set-user and set-group bits go before the
    // bytes change, as the system itself drops them for anyone but root.
    if (info.st_mode & (S_ISUID | S_ISGID))
        ::fchmod(file.Get(), info.st_mode & 0777);
    if (WriteAll(file.Get(), bytes, 0) && ::ftruncate(file.Get(), off_t(bytes.size())) == 0
        && ::fsync(file.Get()) == 0 && file.Close()) {
        ::unlink(backup->constData());
        return SaveResult::Saved;
    }
    why = SystemReason(errno);
    // The old bytes go back; where even that fails, the backup stays.
    if (file.Get() >= 0 && WriteAll(file.Get(), *old, 0)
        && ::ftruncate(file.Get(), off_t(old->size())) == 0 && ::fsync(file.Get()) == 0)
        ::unlink(backup->constData());
    return SaveResult::WriteFailed;
}

// A short write is no error to Qt; the write of the rest meets the one that stopped it.
bool WriteWhole(QSaveFile& file, const QByteArray& bytes, QString& why)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            why = file.error() != QFileDevice::NoError ? file.errorString() : SystemReason(errno ? errno : EIO);
            return false;
        }
        done += n;
    }
    return true;
}

enum class Replaced { Yes, WriteFailed, NotHere };

// The atomic save, for a file that a fresh file in its place would equal: one
// name, an owner and group we can give the new file, a folder that takes it.
Replaced ReplaceThroughTemporary(const QByteArray& finalPath, const struct stat& before,
                                 const QByteArray& bytes, QString& why)
{
    // The temporary file's name is the file's own and seven more bytes, and
    // must fit in a name's 255.
    if (finalPath.size() - finalPath.lastIndexOf('/') - 1 > NAME_MAX - 7)
        return Replaced::NotHere;
    QSaveFile file(QFile::decodeName(finalPath));
    // Unbuffered: a short write then shows in write()'s count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Replaced::NotHere;
    const int fd = file.handle();
    struct stat fresh {};
    if (::fstat(fd, &fresh) != 0
        || ((fresh.st_uid != before.st_uid || fresh.st_gid != before.st_gid)
            && ::fchown(fd, before.st_uid, before.st_gid) != 0)
        || ::fchmod(fd, before.st_mode & 0777) != 0) {
        file.cancelWriting();
        return Replaced::NotHere;
    }
    if (!WriteWhole(file, bytes, why)) {
        file.cancelWriting();
        return Replaced::WriteFailed;
    }
    if (file.commit())
        return Replaced::Yes;
    if (file.error() == QFileDevice::RenameError)
        return Replaced::NotHere;
    why = file.errorString();
    return Replaced::WriteFailed;
}

SaveResult CreateNewFile(const QByteArray& finalPath, const QByteArray& bytes, QString& why)
{
    {
        QSaveFile file(QFile::decodeName(finalPath));
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (!WriteWhole(file, bytes, why)) {
                file.cancelWriting();
                return SaveResult::WriteFailed;
            }
            if (file.commit())
                return SaveResult::Saved;
            why = file.errorString();
            return SaveResult::WriteFailed;
        }
    }
    // No room for the temporary name (a name of 249 bytes or more): there is
    // no old file to keep, so the new one is made directly and removed when
    // writing fails.
    // Its errno is the reason told: a missing folder, a name too long, no permission.
    FileHandle file(::open(finalPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        why = SystemReason(errno);
        return SaveResult::CannotCreate;
    }
    if (WriteAll(file.Get(), bytes, 0) && ::fsync(file.Get()) == 0 && file.Close())
        return SaveResult::Saved;
    why = SystemReason(errno);
    ::unlink(finalPath.constData());
    return SaveResult::WriteFailed;
}

SaveResult SaveBytes(const QString& path, const QByteArray& bytes, PipeWait wait, QString& why)
{
    const QByteArray named = QFile::encodeName(path);
    if (named.isEmpty()) {
        why = SystemReason(ENOENT);
        return SaveResult::CannotCreate;
    }
    struct stat info {};
    if (::stat(named.constData(), &info) != 0) {
        if (errno != ENOENT) {
            why = SystemReason(errno);
            return SaveResult::CannotCreate;
        }
        const std::optional<QByteArray> finalPath = FollowLinks(named);
        if (!finalPath) {
            why = SystemReason(ELOOP);
            return SaveResult::CannotCreate;
        }
        return CreateNewFile(*finalPath, bytes, why);
    }
    if (S_ISDIR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode))
        return SaveResult::NotAFile;
    // The kernel follows the links itself, /dev/stdout's to a pipe included.
    if (!S_ISREG(info.st_mode))
        return WriteIntoDevice(named, S_ISFIFO(info.st_mode), wait, bytes, why);

    QByteArray finalPath = FollowLinks(named).value_or(QByteArray());
    struct stat last {};
    if (finalPath.isEmpty() || ::lstat(finalPath.constData(), &last) != 0 || !SameFile(last, info))
        finalPath.clear(); // a link we cannot replace by name: only the file itself is written
    if (!finalPath.isEmpty() && info.st_nlink == 1) {
        switch (ReplaceThroughTemporary(finalPath, info, bytes, why)) {
        case Replaced::Yes: return SaveResult::Saved;
        case Replaced::WriteFailed: return SaveResult::WriteFailed;
        case Replaced::NotHere: break;
        }
    }
    return RewriteInPlace(named, finalPath, info, bytes, why);
}

} // namespace

SaveResult SaveToPath(const QString& path, const std::function<bool(QIODevice&)>& write, PipeWait wait,
                      QString* reason)
{
    QString why;
    SaveResult result = SaveResult::WriteFailed;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (write(buffer))
        result = SaveBytes(path, buffer.data(), wait, why);
    else
        why = QStringLiteral("the bytes to write could not be made");
    if (reason)
        *reason = result == SaveResult::Saved || result == SaveResult::WrittenInto ? QString() : why;
    return result;
}

SaveResult SaveDrawingFile(const QString& path, const Layer& layers, PipeWait wait, QString* reason)
{
    return SaveToPath(path, [&layers](QIODevice& out) { return WriteDrawing(out, layers); }, wait, reason);
}

SaveResult SaveStyleFile(const QString& path, const BrickStyleList& styles, PipeWait wait, QString* reason)
{
    return SaveToPath(path, [&styles](QIODevice& out) { return WriteStyles(out, styles); }, wait, reason);
}

bool IsSpecialFile(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

QString NotAFileText(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    const char* kind = S_ISDIR(info.st_mode)   ? "%1 is a folder, not a file."
                     : S_ISBLK(info.st_mode) ? "%1 is a block device, not a file."
                     : S_ISSOCK(info.st_mode) ? "%1 is a socket, not a file."
                                              : "%1 is not a file.";
    return QString::fromLatin1(kind).arg(path);
}

QString RecoveryFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/recovery");
}
