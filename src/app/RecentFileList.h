#pragma once
// The recent-file list: the 4 drawings last used, most recent first,
// persisted under "Recent File List" as File1 to File4.

#include <QStringList>

class RecentFileList {
public:
    static constexpr int MaxEntries = 4;

    // Reads the stored list.
    void Load();
    void Save() const;

    // Puts `path` first, dropping an older copy of it and the entries past 4.
    void Add(const QString& path);
    void Remove(const QString& path);

    const QStringList& Paths() const { return Entries; }

    // Menu text of entry `index`: "&1 name" and so on.
    QString MenuText(int index) const;

private:
    QStringList Entries;
};
