#pragma once
// The file of one drawing window as the window last read or wrote it, and a
// watch on it, so that a change made by another program is told from our own
// saves and noticed while the drawing is open.

#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

// What a file was at one moment: enough to tell whether anyone wrote,
// replaced or removed it since.
struct FileStamp {
    bool Exists = false;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;

    // The file `path` names now, through symbolic links.
    static FileStamp Of(const QString& path);
    bool operator==(const FileStamp&) const = default;

    // As text that keeps every digit, for a recovery note; a note that is no
    // stamp gives a file that does not exist.
    QJsonObject ToJson() const;
    static FileStamp FromJson(const QJsonObject& json);
};

class DiskWatch final : public QObject {
    Q_OBJECT
public:
    explicit DiskWatch(QObject* parent = nullptr);

    // From now on `path` is the drawing's file, as `known` shows it (read from
    // or written to); an empty path watches nothing.
    void Follow(const QString& path, const FileStamp& known);
    const QString& Path() const { return Followed; }
    const FileStamp& Known() const { return KnownStamp; }

    // The file as it is now, when another program has changed or created it
    // since it was known and nobody has been asked about that yet. A file
    // that is gone is no question: the next Save writes it again.
    bool HasUnaskedChange(FileStamp& now) const;
    // The user has been asked about the file as `now` shows it.
    void MarkAsked(const FileStamp& now) { AskedStamp = now; }

signals:
    // The file changed on disk and has settled for a moment, and nobody has
    // been asked about it yet.
    void ChangedOnDisk();

private:
    void Settled();
    void Rewatch();

    QFileSystemWatcher Watcher;
    // Another program's save comes as a burst of events, half-written files
    // among them: the file is looked at once it has been quiet for a moment.
    QTimer Settle;
    QString Followed;
    QString Folder;
    FileStamp KnownStamp;
    FileStamp AskedStamp;
};
