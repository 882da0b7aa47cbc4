#pragma once
// The recovery folder: a running editor keeps there, as plain drawing files,
// the drawings it has with unsaved changes, each beside a small note of where
// the drawing came from. A lock file with the editor's process id marks them
// as that editor's own; the drawings of an editor that is gone are found
// again at the next start. Lock files named after a drawing's path tell other
// editors which files this one shows.

#include "model/Layer.h"

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QLockFile;

// Where a recovered drawing belongs: the path it was kept at (empty: none
// yet), the title its window showed, and what its window knew of that file
// (kept as the window gave it), so that a change made to the file after the
// crash is still noticed.
struct RecoveryOrigin {
    QString Path;
    QString Title;
    QJsonObject File;
    bool operator==(const RecoveryOrigin&) const = default;
};

struct RecoveryEntry {
    QString Id;          // its files' names without their endings: "<owner>-<n>"
    QString DrawingFile; // the drawing, in the drawing format
    RecoveryOrigin Origin;
};

class RecoveryStore {
public:
    // Makes `folder` (mode 0700) and takes this editor's own lock in it.
    // Nothing is kept when either cannot be done: see Usable(). A folder that
    // is a link is used only when its target is private: see Refusal().
    explicit RecoveryStore(const QString& folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // The user's data folder's "recovery" folder.
    static QString DefaultFolder();

    bool Usable() const { return OwnLock != nullptr; }
    // Why the folder was refused, for the user; empty when it was not.
    const QString& Refusal() const { return Refused; }
    const QString& Folder() const { return Dir; }
    // This editor's name in the folder: "<process id>-<random>".
    const QString& Owner() const { return OwnerName; }

    // A new entry of this editor; nothing is written until Write.
    QString NewEntry();
    // Writes the drawing (through the atomic save) and, when it changed, its
    // origin; both mode 0600. False when a write failed.
    bool Write(const QString& id, const Layer& layers, const RecoveryOrigin& origin);
    void Remove(const QString& id);
    QString DrawingFile(const QString& id) const;

    // The entries whose editor is gone (its lock stale, or no lock at all), in
    // the order they were made. Each such editor's lock is taken over, so that
    // no other editor starting now offers them too, until ReleaseClaims.
    std::vector<RecoveryEntry> ClaimAbandoned();
    // Moves a claimed entry into this editor's own; its new id, or empty when
    // its files cannot be moved.
    QString Adopt(const RecoveryEntry& entry);
    void Discard(const RecoveryEntry& entry);
    // Moves a claimed entry that cannot be read into the "damaged" folder
    // beside this one, for a person to look at; false when it stays here.
    bool KeepAside(const RecoveryEntry& entry);
    QString DamagedFolder() const;
    // Lets go of the locks ClaimAbandoned took; entries neither adopted nor
    // discarded are offered again at the next start.
    void ReleaseClaims();

    // Marks `path` as shown by this editor: `Held` names the mark taken.
    // `Elsewhere` (with that editor's process id) when another running editor
    // has marked it; this one then holds no mark.
    struct OpenMark {
        QString Held;
        bool Elsewhere = false;
        qint64 Pid = 0;
    };
    OpenMark MarkOpen(const QString& path);
    // Ends one MarkOpen that held its mark.
    void UnmarkOpen(const QString& held);

private:
    QString LockPath(const QString& owner) const;
    QString OriginPath(const QString& id) const;
    static QString OpenMarkKey(const QString& path);
    static QString OpenMarkName(const QString& key);
    void TidyLeftovers();

    QString Dir;
    QString Refused;
    QString OwnerName;
    std::unique_ptr<QLockFile> OwnLock;
    int NextEntry = 1;
    // The origin last written for each entry, so an unchanged one is not rewritten.
    QHash<QString, RecoveryOrigin> Written;
    std::vector<std::unique_ptr<QLockFile>> Claims;
    struct HeldMark {
        std::unique_ptr<QLockFile> Lock;
        int Count = 0;
    };
    // Several windows of this editor may show one file: one lock, counted.
    std::map<QString, HeldMark> OpenMarks;
};
