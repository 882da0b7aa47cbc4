/*
 * Tells changes to one followed file by comparing stamps of its size, time, device and inode.
 * Watcher events only start the Settle timer; when it runs out, Settled renews the watches and
 * compares the file with the known and the asked stamp. Follow sets path and stamps together and
 * has to be called again after each read or save.
 */
#include "filecommands/DiskWatch.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// Milliseconds. File events at 0, 100 and 200 lead to one look at 500, as each restarts the timer;
// folder events alone at those times lead to a look at 300.
constexpr int SettleMs = 300;

} // namespace

FileStamp FileStamp::Of(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return FileStamp{
        .Exists = true,
        .Size = std::int64_t(info.st_size),
        .ModifiedNs = std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
        .Device = std::uint64_t(info.st_dev),
        .Inode = std::uint64_t(info.st_ino),
    };
}

QJsonObject FileStamp::ToJson() const
{
    if (!Exists)
        return {};
    // Numbers go in as strings because a double holds whole numbers exactly only up to 2^53, and
    // present-day nanosecond times are larger.
    return {{QStringLiteral("size"), QString::number(Size)},
            {QStringLiteral("modifiedNs"), QString::number(ModifiedNs)},
            {QStringLiteral("device"), QString::number(Device)},
            {QStringLiteral("inode"), QString::number(Inode)}};
}

FileStamp FileStamp::FromJson(const QJsonObject& json)
{
    bool ok[4] = {};
    const FileStamp stamp{
        .Exists = true,
        .Size = json.value(QStringLiteral("size")).toString().toLongLong(&ok[0]),
        .ModifiedNs = json.value(QStringLiteral("modifiedNs")).toString().toLongLong(&ok[1]),
        .Device = json.value(QStringLiteral("device")).toString().toULongLong(&ok[2]),
        .Inode = json.value(QStringLiteral("inode")).toString().toULongLong(&ok[3]),
    };
    // A missing key reads as an empty string, which fails to convert, so the empty object from
    // ToJson comes back as a file that does not exist.
    return ok[0] && ok[1] && ok[2] && ok[3] ? stamp : FileStamp{};
}

DiskWatch::DiskWatch(QObject* parent) : QObject(parent)
{
    Settle.setSingleShot(true);
    Settle.setInterval(SettleMs);
    connect(&Settle, &QTimer::timeout, this, &DiskWatch::Settled);
    connect(&Watcher, &QFileSystemWatcher::fileChanged, this, [this] { Settle.start(); });
    // The folder tells of a file that was removed and made again, which a
    // watch on the file itself no longer sees; a busy folder must not keep
    // putting the look off.
    connect(&Watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!Settle.isActive())
            Settle.start();
    });
}

void DiskWatch::Follow(const QString& path, const FileStamp& known)
{
    const QStringList watched = Watcher.files() + Watcher.directories();
    if (!watched.isEmpty())
        Watcher.removePaths(watched);
    // Drops a look still pending from the file followed before.
    Settle.stop();
    Followed = path;
    Folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    KnownStamp = known;
    AskedStamp = known;
    Rewatch();
}

bool DiskWatch::HasUnaskedChange(FileStamp& now) const
{
    if (Followed.isEmpty())
        return false;
    now = FileStamp::Of(Followed);
    // After a refusal the same stamp stays quiet, but a further write gives a new one and counts
    // again.
    return now.Exists && now != KnownStamp && now != AskedStamp;
}

void DiskWatch::Settled()
{
    // Watching resumes before the look, so that a write just after it still raises an event.
    Rewatch();
    FileStamp now;
    if (HasUnaskedChange(now))
        emit ChangedOnDisk();
}

void DiskWatch::Rewatch()
{
    if (Followed.isEmpty())
        return;
    // A save by rename, ours or another program's, ends the watch on the old
    // file: the new one is watched again.
    if (!Watcher.files().contains(Followed) && QFileInfo::exists(Followed))
        Watcher.addPath(Followed);
    // The folder is watched even while the file is missing, so its return is noticed.
    if (!Watcher.directories().contains(Folder) && QFileInfo(Folder).isDir())
        Watcher.addPath(Folder);
}
