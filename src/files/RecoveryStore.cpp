// The recovery folder: entries, owners' locks and open-file marks.
//
// Names in the folder:
//   <owner>.lock        an editor's own lock (QLockFile: process id, program, host)
//   <owner>-<n>.txt     a drawing with unsaved changes, in the drawing format
//   <owner>-<n>.json    where it belongs: {"path": ..., "title": ..., "file": {...}}
//   open-<name>-<hash>.lock  a drawing file shown by a running editor, named after its path
// and the backups of saves (NAME.<...>~), which are the saves' own and left alone.

#include "files/RecoveryStore.h"

#include "files/PrivateFolder.h"
#include "files/SaveFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace {

const QString DrawingEnding = QStringLiteral(".txt");
const QString OriginEnding = QStringLiteral(".json");
const QString LockEnding = QStringLiteral(".lock");
const QString OpenMarkPrefix = QStringLiteral("open-");

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A lock held as long as its editor runs, however long: only a dead owner makes it stale.
std::unique_ptr<QLockFile> LongLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock;
}

// "<owner>-<n>" -> "<owner>"; empty when the name is not an entry's.
QString OwnerOf(const QString& id)
{
    const qsizetype dash = id.lastIndexOf(u'-');
    if (dash <= 0)
        return QString();
    bool number = false;
    id.mid(dash + 1).toInt(&number);
    return number ? id.left(dash) : QString();
}

int NumberOf(const QString& id) { return id.mid(id.lastIndexOf(u'-') + 1).toInt(); }

RecoveryOrigin ReadOrigin(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A note is a few hundred bytes; anything far larger is not one of ours.
    const QJsonObject note = QJsonDocument::fromJson(file.read(1 << 16)).object();
    return {note.value(QStringLiteral("path")).toString(), note.value(QStringLiteral("title")).toString(),
            note.value(QStringLiteral("file")).toObject()};
}

bool WriteOrigin(const QString& path, const RecoveryOrigin& origin)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QJsonObject note{{QStringLiteral("path"), origin.Path}, {QStringLiteral("title"), origin.Title}};
    if (!origin.File.isEmpty())
        note.insert(QStringLiteral("file"), origin.File);
    const QByteArray bytes = QJsonDocument(note).toJson(QJsonDocument::Compact);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit() && QFile::setPermissions(path, OwnerOnly);
}

} // namespace

RecoveryStore::RecoveryStore(const QString& folder) : Dir(QDir::cleanPath(folder))
{
    if (!MakePrivateFolder(Dir, &Refused))
        return;
    for (int attempt = 0; attempt < 8 && !OwnLock; ++attempt) {
        OwnerName = QStringLiteral("%1-%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        // A name already in the folder belongs to another editor's files.
        if (QFileInfo::exists(LockPath(OwnerName)) || QFileInfo::exists(DrawingFile(OwnerName + QStringLiteral("-1"))))
            continue;
        auto lock = LongLock(LockPath(OwnerName));
        if (lock->tryLock(0))
            OwnLock = std::move(lock);
    }
    if (!OwnLock)
        OwnerName.clear();
}

RecoveryStore::~RecoveryStore()
{
    // The locks go with their QLockFiles; the entries are the windows' to remove.
    OpenMarks.clear();
    Claims.clear();
    OwnLock.reset();
}

QString RecoveryStore::DefaultFolder()
{
    // The one the saves keep their backups in, when a file's own folder takes none.
    return RecoveryFolder();
}

QString RecoveryStore::LockPath(const QString& owner) const { return Dir + u'/' + owner + LockEnding; }
QString RecoveryStore::DrawingFile(const QString& id) const { return Dir + u'/' + id + DrawingEnding; }
QString RecoveryStore::OriginPath(const QString& id) const { return Dir + u'/' + id + OriginEnding; }

QString RecoveryStore::NewEntry()
{
    if (!Usable())
        return QString();
    return OwnerName + u'-' + QString::number(NextEntry++);
}

bool RecoveryStore::Write(const QString& id, const Layer& layers, const RecoveryOrigin& origin)
{
    if (!Usable() || OwnerOf(id) != OwnerName)
        return false;
    // The note first: a drawing is only ever offered with the note it was written with.
    const auto written = Written.constFind(id);
    if (written == Written.constEnd() || *written != origin) {
        if (!WriteOrigin(OriginPath(id), origin))
            return false;
        Written.insert(id, origin);
    }
    const QString path = DrawingFile(id);
    return SaveDrawingFile(path, layers) == SaveResult::Saved && QFile::setPermissions(path, OwnerOnly);
}

void RecoveryStore::Remove(const QString& id)
{
    if (id.isEmpty())
        return;
    QFile::remove(DrawingFile(id));
    QFile::remove(OriginPath(id));
    Written.remove(id);
}

std::vector<RecoveryEntry> RecoveryStore::ClaimAbandoned()
{
    std::vector<RecoveryEntry> found;
    if (!Usable())
        return found;
    QMap<QString, QStringList> idsOfOwner;
    const QStringList drawings = QDir(Dir).entryList({u'*' + DrawingEnding}, QDir::Files);
    for (const QString& name : drawings) {
        const QString id = name.chopped(DrawingEnding.size());
        const QString owner = OwnerOf(id);
        if (!owner.isEmpty() && owner != OwnerName)
            idsOfOwner[owner].append(id);
    }
    for (auto owner = idsOfOwner.cbegin(); owner != idsOfOwner.cend(); ++owner) {
        // A running owner keeps its lock; a gone one left it stale, or none.
        auto lock = LongLock(LockPath(owner.key()));
        if (!lock->tryLock(0))
            continue;
        Claims.push_back(std::move(lock));
        for (const QString& id : owner.value())
            found.push_back({id, DrawingFile(id), ReadOrigin(OriginPath(id))});
    }
    std::sort(found.begin(), found.end(), [](const RecoveryEntry& a, const RecoveryEntry& b) {
        const QString ownerA = OwnerOf(a.Id), ownerB = OwnerOf(b.Id);
        return ownerA != ownerB ? ownerA < ownerB : NumberOf(a.Id) < NumberOf(b.Id);
    });
    TidyLeftovers();
    return found;
}

void RecoveryStore::TidyLeftovers()
{
    // Locks and notes of gone editors that left no drawing, and open-file
    // marks of gone editors: nothing is lost with them.
    const QDir dir(Dir);
    for (const QString& name : dir.entryList({u'*' + LockEnding}, QDir::Files)) {
        const QString owner = name.chopped(LockEnding.size());
        if (owner == OwnerName)
            continue;
        const bool mark = owner.startsWith(OpenMarkPrefix);
        if (!mark && !dir.entryList({owner + QStringLiteral("-*") + DrawingEnding}, QDir::Files).isEmpty())
            continue;
        auto lock = LongLock(dir.filePath(name));
        if (!lock->tryLock(0))
            continue;
        if (!mark)
            for (const QString& note : dir.entryList({owner + QStringLiteral("-*") + OriginEnding}, QDir::Files))
                QFile::remove(dir.filePath(note));
        lock->unlock();
    }
}

QString RecoveryStore::Adopt(const RecoveryEntry& entry)
{
    const QString id = NewEntry();
    if (id.isEmpty() || !QFile::rename(DrawingFile(entry.Id), DrawingFile(id)))
        return QString();
    if (QFileInfo::exists(OriginPath(entry.Id)) && QFile::rename(OriginPath(entry.Id), OriginPath(id)))
        Written.insert(id, entry.Origin);
    return id;
}

void RecoveryStore::Discard(const RecoveryEntry& entry)
{
    QFile::remove(DrawingFile(entry.Id));
    QFile::remove(OriginPath(entry.Id));
}

QString RecoveryStore::DamagedFolder() const { return QFileInfo(Dir).absolutePath() + QStringLiteral("/damaged"); }

bool RecoveryStore::KeepAside(const RecoveryEntry& entry)
{
    const QString aside = DamagedFolder();
    // As private as the drawings were where they came from.
    if (!MakePrivateFolder(aside))
        return false;
    // The drawing's name is unique among editors' entries, but one kept aside before may share it.
    QString name = entry.Id;
    for (int n = 2; QFileInfo::exists(aside + u'/' + name + DrawingEnding); ++n)
        name = entry.Id + QStringLiteral("-aside%1").arg(n);
    if (!QFile::rename(DrawingFile(entry.Id), aside + u'/' + name + DrawingEnding))
        return false;
    if (QFileInfo::exists(OriginPath(entry.Id)))
        QFile::rename(OriginPath(entry.Id), aside + u'/' + name + OriginEnding);
    return true;
}

void RecoveryStore::ReleaseClaims() { Claims.clear(); }

QString RecoveryStore::OpenMarkKey(const QString& path)
{
    // One file, however it is named: through links and relative paths alike.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

QString RecoveryStore::OpenMarkName(const QString& key)
{
    // The file's name for a person looking in the folder, the hash of its
    // whole path to tell files of one name apart.
    QString shown = QFileInfo(key).fileName().left(60);
    for (QChar& c : shown)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'_')
            c = u'_';
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return OpenMarkPrefix + shown + u'-' + QString::fromLatin1(hash) + LockEnding;
}

RecoveryStore::OpenMark RecoveryStore::MarkOpen(const QString& path)
{
    if (!Usable() || path.isEmpty())
        return {};
    const QString key = OpenMarkKey(path);
    if (auto held = OpenMarks.find(key); held != OpenMarks.end()) {
        ++held->second.Count;
        return {.Held = key};
    }
    auto lock = LongLock(Dir + u'/' + OpenMarkName(key));
    if (lock->tryLock(0)) {
        OpenMarks[key] = HeldMark{std::move(lock), 1};
        return {.Held = key};
    }
    OpenMark mark;
    if (lock->error() == QLockFile::LockFailedError) {
        mark.Elsewhere = true;
        lock->getLockInfo(&mark.Pid, nullptr, nullptr);
    }
    return mark;
}

void RecoveryStore::UnmarkOpen(const QString& held)
{
    const auto mark = OpenMarks.find(held);
    if (mark != OpenMarks.end() && --mark->second.Count <= 0)
        OpenMarks.erase(mark);
}
