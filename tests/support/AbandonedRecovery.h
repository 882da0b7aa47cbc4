#pragma once
// What an editor killed mid-work leaves in a recovery folder, made by hand:
// its lock naming a process that has ended, its drawings and their notes.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QSysInfo>

// The id of a process that ran and has ended.
inline qint64 EndedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

inline bool PutFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The lock of `owner` as its editor wrote it, naming a process that has ended.
inline bool LeaveStaleLock(const QString& folder, const QString& owner)
{
    QDir().mkpath(folder);
    const QByteArray lock = QByteArray::number(EndedProcessId()) + "\nplinthar\n" +
                            QSysInfo::machineHostName().toUtf8() + "\n";
    return PutFile(folder + u'/' + owner + QStringLiteral(".lock"), lock);
}

// One drawing of `owner` with the note of where it belonged (and what its
// window knew of that file).
inline bool LeaveEntry(const QString& folder, const QString& owner, int number, const QByteArray& drawing,
                       const QString& path, const QString& title, const QJsonObject& file = {})
{
    QDir().mkpath(folder);
    const QString id = folder + u'/' + owner + u'-' + QString::number(number);
    QJsonObject note{{QStringLiteral("path"), path}, {QStringLiteral("title"), title}};
    if (!file.isEmpty())
        note.insert(QStringLiteral("file"), file);
    return PutFile(id + QStringLiteral(".txt"), drawing) &&
           PutFile(id + QStringLiteral(".json"), QJsonDocument(note).toJson());
}
