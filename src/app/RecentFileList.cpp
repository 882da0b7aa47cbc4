// The recent-file list and its persisted form.

#include "app/RecentFileList.h"
#include "app/AppSettings.h"

#include <QDir>

namespace {
constexpr char Group[] = "Recent File List";
// Indexes count from 0 and stored keys from 1: Key(0) is File1 and Key(3) is File4.
QString Key(int index) { return QStringLiteral("File%1").arg(index + 1); }
} // namespace

// Replaces the list in memory. Gaps and repeats are dropped, so stored values a, empty, a, b load
// as a, b.
void RecentFileList::Load()
{
    QSettings settings = ShellSettings();
    settings.beginGroup(Group);
    Entries.clear();
    for (int i = 0; i < MaxEntries; ++i) {
        const QString path = settings.value(Key(i)).toString();
        if (!path.isEmpty() && !Entries.contains(path))
            Entries.append(path);
    }
}

void RecentFileList::Save() const
{
    QSettings settings = ShellSettings();
    settings.beginGroup(Group);
    // Goes through all four keys, not just the entries, so a list that became shorter leaves
    // nothing old behind: with two entries, File3 and File4 are removed.
    for (int i = 0; i < MaxEntries; ++i) {
        if (i < Entries.size())
            settings.setValue(Key(i), Entries[i]);
        else
            settings.remove(Key(i));
    }
}

void RecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    // Removing first moves a known path to the front instead of listing it twice: adding c to a,
    // b, c gives c, a, b.
    Entries.removeAll(path);
    Entries.prepend(path);
    while (Entries.size() > MaxEntries)
        Entries.removeLast();
}

void RecentFileList::Remove(const QString& path) { Entries.removeAll(path); }

QString RecentFileList::MenuText(int index) const
{
    if (index < 0 || index >= Entries.size())
        return QString();
    // A path may hold '&': doubled, it shows as itself instead of marking a key.
    QString shown = QDir::toNativeSeparators(Entries[index]);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The prefix's single ampersand makes the number the key, so the doubling above has to come
    // first. The path goes in last, so a %1 inside it is not taken for a place marker.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
