// The recovery folder: entries are plain drawings only the user may read, a
// running editor's entries are never taken by another, a gone editor's are
// claimed by exactly one, and open-file marks tell editors apart.

#include "FileTestSupport.h"
#include "files/RecoveryStore.h"
#include "support/AbandonedRecovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace {

// Each test gets a fresh temporary directory and builds one or more stores on a folder in it, so
// that several editors can be played inside one process. Gone editors are staged by leaving lock,
// drawing and note files behind; a store then claims them, adopts, discards or keeps them aside,
// and releases the rest. Results are read from the disk, by listing names and comparing bytes and
// modes with what the drawing writer gives. Claims last until ReleaseClaims, so what a later store
// is offered depends on the order of these calls.
constexpr QFileDevice::Permissions OwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions OwnerAll = OwnerReadWrite | QFileDevice::ExeOwner;

// A file that cannot be opened gives a marker text rather than empty bytes, so a missing file
// cannot pass for an empty one in a comparison.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What QFileInfo reports, without the "user" copies of the owner bits.
QFileDevice::Permissions Mode(const QString& path)
{
    // The User bits tell what the current user may do and so depend on who runs the test. Without
    // them a mode can be compared for equality with OwnerReadWrite or OwnerAll.
    return QFileInfo(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
}

// Only x varies, so a test can tell from a file's bytes which of its drawings the file holds.
Layer Drawing(int x)
{
    Layer layers;
    layers.ResetToLayer0().Bricks.push_back(PlacedBrick{.X = x, .Y = 40, .StyleId = 3, .Rotation = 5});
    return layers;
}

// Folder() is only a path below Dir. Nothing creates it here: the store or a support helper has
// to. Dir deletes itself with its contents when the fixture is destroyed after each test.
class RecoveryStoreTest : public ::testing::Test {
protected:
    QString Folder() const { return Dir.filePath("recovery"); }
    // The list is sorted by name, so a list it is compared with must be sorted too.
    QStringList Names() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir Dir;
};

TEST_F(RecoveryStoreTest, EntriesArePlainDrawingsThatOnlyTheUserMayRead)
{
    RecoveryStore store(Folder());
    ASSERT_TRUE(store.Usable());
    EXPECT_EQ(Mode(Folder()), OwnerAll);
    // The process id alone would not do as an owner name, since two stores can live in one process
    // and still need different names.
    EXPECT_TRUE(store.Owner().startsWith(QString::number(QCoreApplication::applicationPid()) + u'-'));
    EXPECT_EQ(Names(), QStringList{store.Owner() + ".lock"});

    const QString id = store.NewEntry();
    EXPECT_TRUE(Names().size() == 1) << "an entry is only written when asked";
    ASSERT_TRUE(store.Write(id, Drawing(115), {"/home/me/wall.txt", "wall.txt"}));
    EXPECT_EQ(Contents(store.DrawingFile(id)), WrittenDrawing(Drawing(115)));
    EXPECT_EQ(Mode(store.DrawingFile(id)), OwnerReadWrite);
    // The note carries the path of the user's own file, so it is kept as private as the drawing.
    EXPECT_EQ(Mode(Folder() + u'/' + id + ".json"), OwnerReadWrite);

    // A person can open it as any drawing.
    Layer read;
    ASSERT_EQ(ReadDrawingFile(store.DrawingFile(id), read).Result, OpenResult::Read);
    EXPECT_EQ(WrittenDrawing(read), WrittenDrawing(Drawing(115)));

    // Rewritten in place, then gone with its note.
    ASSERT_TRUE(store.Write(id, Drawing(230), {"/home/me/wall.txt", "wall.txt"}));
    EXPECT_EQ(Contents(store.DrawingFile(id)), WrittenDrawing(Drawing(230)));
    store.Remove(id);
    EXPECT_EQ(Names(), QStringList{store.Owner() + ".lock"});
}

// Both stores share one process id here, and the first still counts as a running editor for as
// long as its object lives.
TEST_F(RecoveryStoreTest, ARunningEditorsEntriesAreNeverTakenByAnother)
{
    RecoveryStore first(Folder());
    const QString id = first.NewEntry();
    ASSERT_TRUE(first.Write(id, Drawing(115), {"", "Plinthar1"}));
    // However long ago the editor started.
    QFile lock(Folder() + u'/' + first.Owner() + ".lock");
    // setFileTime needs an open file. ReadWrite keeps the lock's content, where WriteOnly alone
    // would truncate it.
    ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
    // A store that judged a lock by its age would take this one for abandoned and offer the entry
    // below.
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lock.close();
    // Listed before the second store exists. The loop at the end asks only that none of these
    // names has vanished, so the second store's own files do not matter.
    const QStringList before = Names();

    RecoveryStore second(Folder());
    ASSERT_TRUE(second.Usable());
    EXPECT_NE(second.Owner(), first.Owner());
    EXPECT_TRUE(second.ClaimAbandoned().empty());
    // Releasing after an empty claim must leave the running editor's files alone as well, which
    // the checks below read back.
    second.ReleaseClaims();
    EXPECT_TRUE(before.contains(first.Owner() + ".lock"));
    EXPECT_EQ(Contents(first.DrawingFile(id)), WrittenDrawing(Drawing(115)));
    for (const QString& name : before)
        EXPECT_TRUE(Names().contains(name)) << name.toStdString();
}

TEST_F(RecoveryStoreTest, AGoneEditorsEntriesAreClaimedByOneEditorAlone)
{
    // Killed while it kept two drawings; another gone one left only a lock and
    // a note, and a third left drawings with no lock at all.
    ASSERT_TRUE(LeaveStaleLock(Folder(), "4242-0badcafe"));
    // Number 10 is left before number 2 and also sorts before it as text. The order expected
    // below, 2 then 10, therefore comes only from comparing the numbers as numbers.
    ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 10, WrittenDrawing(Drawing(1)), "/w/ten.txt", "ten.txt"));
    ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 2, WrittenDrawing(Drawing(2)), "", "Plinthar2"));
    ASSERT_TRUE(LeaveStaleLock(Folder(), "4343-00000001"));
    ASSERT_TRUE(PutFile(Folder() + "/4343-00000001-1.json", "{}"));
    ASSERT_TRUE(LeaveEntry(Folder(), "4444-00000002", 1, WrittenDrawing(Drawing(3)), "/w/lost.txt", "lost.txt"));

    RecoveryStore store(Folder());
    const std::vector<RecoveryEntry> found = store.ClaimAbandoned();
    ASSERT_EQ(found.size(), 3u);
    // By editor, then in the order each made them.
    EXPECT_EQ(found[0].Id, "4242-0badcafe-2");
    EXPECT_EQ(found[0].Origin, (RecoveryOrigin{"", "Plinthar2"}));
    EXPECT_EQ(found[1].Id, "4242-0badcafe-10");
    EXPECT_EQ(found[1].Origin, (RecoveryOrigin{"/w/ten.txt", "ten.txt"}));
    EXPECT_EQ(Contents(found[1].DrawingFile), WrittenDrawing(Drawing(1)));
    EXPECT_EQ(found[2].Origin, (RecoveryOrigin{"/w/lost.txt", "lost.txt"}));
    // A note without its drawing has nothing to restore. The claim offers no entry for it and
    // removes it with its lock, so three entries come back and not four.
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/4343-00000001.lock"));
    EXPECT_FALSE(QFileInfo::exists(Folder() + "/4343-00000001-1.json"));

    // An editor starting while the first decides is offered nothing.
    {
        // The block ends this store before the folder is listed below, where only the lock of the
        // first store is expected.
        RecoveryStore meanwhile(Folder());
        EXPECT_TRUE(meanwhile.ClaimAbandoned().empty());
    }

    // Adopting moves the entry to a new id under this store's owner. It is the first id this store
    // gives out, hence the "-1" in the names expected below.
    const QString adopted = store.Adopt(found[1]);
    ASSERT_FALSE(adopted.isEmpty());
    store.Discard(found[0]);
    // Adopt and Discard come before this call, because it gives up whatever is still claimed and
    // another editor may then take it, as the last store below does.
    store.ReleaseClaims();
    // The adopted drawing is now this editor's; the one neither adopted nor
    // discarded waits for the next start.
    QStringList expected{store.Owner() + "-1.json", store.Owner() + "-1.txt", store.Owner() + ".lock",
                         "4444-00000002-1.json", "4444-00000002-1.txt"};
    // The owner starts with a process id, which may sort before or after 4444, so the order is
    // only known at run time.
    expected.sort();
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Contents(store.DrawingFile(adopted)), WrittenDrawing(Drawing(1)));

    RecoveryStore next(Folder());
    const std::vector<RecoveryEntry> later = next.ClaimAbandoned();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].Id, "4444-00000002-1");
}

TEST_F(RecoveryStoreTest, OpenMarksTellThisEditorFromAnother)
{
    const QString wall = Dir.filePath("wall.txt");
    ASSERT_TRUE(PutFile(wall, WrittenDrawing(Drawing(1))));
    ASSERT_TRUE(QFile::link(wall, Dir.filePath("link.txt")));

    RecoveryStore here(Folder());
    RecoveryStore there(Folder());
    // Two windows of one editor on one file: one mark, counted.
    const RecoveryStore::OpenMark first = here.MarkOpen(wall);
    const RecoveryStore::OpenMark second = here.MarkOpen(Dir.filePath("link.txt"));
    EXPECT_FALSE(first.Elsewhere);
    EXPECT_FALSE(second.Elsewhere);
    ASSERT_FALSE(first.Held.isEmpty());
    // One match after two calls shows a shared mark. It bears the name wall.txt although the
    // second call came through link.txt, so the mark belongs to the file behind the link.
    EXPECT_EQ(Names().filter(QRegularExpression("^open-wall\\.txt-[0-9a-f]{20}\\.lock$")).size(), 1)
        << Names().join(' ').toStdString();

    // The other editor sees it marked, by this process, under any of its names.
    RecoveryStore::OpenMark other = there.MarkOpen(Dir.filePath("./link.txt"));
    EXPECT_TRUE(other.Elsewhere);
    EXPECT_TRUE(other.Held.isEmpty());
    EXPECT_EQ(other.Pid, QCoreApplication::applicationPid());

    // Each successful MarkOpen needs its own UnmarkOpen. The count drops from two to one here and
    // the mark stays; it reaches zero with the second call, and only then can the other store take
    // the mark.
    here.UnmarkOpen(first.Held);
    EXPECT_TRUE(there.MarkOpen(wall).Elsewhere) << "one window still shows it";
    here.UnmarkOpen(second.Held);
    other = there.MarkOpen(wall);
    EXPECT_FALSE(other.Elsewhere);
    EXPECT_TRUE(here.MarkOpen(wall).Elsewhere);
    there.UnmarkOpen(other.Held);
}

TEST_F(RecoveryStoreTest, AFolderThatCannotBeMadeKeepsNothing)
{
    // A plain file in the place of the parent makes the folder impossible to create even for root,
    // whom a mere lack of permission would not stop.
    ASSERT_TRUE(PutFile(Dir.filePath("plain"), "not a folder"));
    RecoveryStore store(Dir.filePath("plain/recovery"));
    EXPECT_FALSE(store.Usable());
    EXPECT_TRUE(store.NewEntry().isEmpty());
    EXPECT_FALSE(store.Write("x-1", Drawing(1), {}));
    EXPECT_TRUE(store.ClaimAbandoned().empty());
    // With no folder there are no marks to find, so the file is not reported as open elsewhere.
    EXPECT_FALSE(store.MarkOpen(Dir.filePath("plain")).Elsewhere);
}

TEST_F(RecoveryStoreTest, ADamagedEntryIsKeptAsideInAPrivateFolderBesideThisOne)
{
    const QString damaged = Dir.filePath("damaged");
    // Both rounds leave an entry with the same id but different bytes. Damaged files pile up from
    // round to round, so the counts below equal the round number.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(LeaveStaleLock(Folder(), "4242-0badcafe"));
        const QByteArray bytes = "not a drawing " + QByteArray::number(round);
        ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 1, bytes, "/home/me/a.txt", "a.txt"));
        RecoveryStore store(Folder());
        const std::vector<RecoveryEntry> found = store.ClaimAbandoned();
        // The claim offers the entry although its bytes are no drawing; setting it aside is a
        // separate step left to the caller.
        ASSERT_EQ(found.size(), 1u);
        ASSERT_TRUE(store.KeepAside(found[0]));
        EXPECT_EQ(store.DamagedFolder(), damaged);
        EXPECT_FALSE(QFileInfo::exists(found[0].DrawingFile));
        EXPECT_FALSE(QFileInfo::exists(Folder() + "/4242-0badcafe-1.json"));
        EXPECT_EQ(Mode(damaged), OwnerAll);
        // A second one of the same name keeps the first beside it.
        const QStringList aside = QDir(damaged).entryList({"*.txt"}, QDir::Files, QDir::Name);
        ASSERT_EQ(aside.size(), round);
        EXPECT_EQ(Contents(damaged + "/4242-0badcafe-1.txt"), "not a drawing 1");
        if (round == 2) {
            // The second copy's name is not fixed beyond its ending, so the known name is taken
            // out and whatever remains is read.
            QStringList second = aside;
            second.removeAll("4242-0badcafe-1.txt");
            ASSERT_EQ(second.size(), 1);
            EXPECT_EQ(Contents(damaged + '/' + second[0]), "not a drawing 2");
        }
        EXPECT_EQ(QDir(damaged).entryList({"*.json"}, QDir::Files).size(), round);
        // Released first, since an empty answer below would prove nothing if this store still held
        // the claim.
        store.ReleaseClaims();
        EXPECT_TRUE(RecoveryStore(Folder()).ClaimAbandoned().empty()) << "never offered again";
    }
}

TEST_F(RecoveryStoreTest, AFolderThatIsALinkIsUsedAsItIsWhenPrivateAndRefusedOtherwise)
{
    const struct {
        const char* What;
        QFileDevice::Permissions Mode; // of the link's target; none: the link leads nowhere
        bool OtherUser;
        const char* Refusal; // empty: used
    } cases[] = {
        {"a private folder", OwnerAll, false, ""},
        {"a folder others may open", OwnerAll | QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther,
         false, "%1 is a link to a folder that others may open. Plinthar keeps no recovery files there."},
        {"a folder the group may write", OwnerAll | QFileDevice::WriteGroup | QFileDevice::ExeGroup, false,
         "%1 is a link to a folder that others may open. Plinthar keeps no recovery files there."},
        {"another user's folder", OwnerAll, true,
         "%1 is a link to a folder of another user. Plinthar keeps no recovery files there."},
        {"nothing", {}, false, "%1 is a link to no folder. Plinthar keeps no recovery files there."},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const QString target = Dir.filePath(QStringLiteral("target%1").arg(++n));
        const QString link = Dir.filePath(QStringLiteral("link%1").arg(n));
        if (c.Mode) {
            ASSERT_TRUE(QDir().mkpath(target));
            // The mode mkpath gives depends on the umask, so the wanted one is set explicitly.
            ASSERT_TRUE(QFile::setPermissions(target, c.Mode));
        }
        // The mode of this case is private, so only the ownership can bring the refusal. The ids
        // just have to differ from root's, under which the test then runs.
        if (c.OtherUser) {
            if (::geteuid() != 0) {
                std::cout << "  (only root can give a folder to another user: " << c.What << " not tried)\n";
                continue;
            }
            ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 65534, 65534), 0);
        }
        ASSERT_TRUE(QFile::link(target, link));
        {
            RecoveryStore store(link);
            EXPECT_EQ(store.Usable(), !*c.Refusal);
            // The message names the link as the user knows it, not the folder it leads to.
            const QString refusal = *c.Refusal ? QString::fromLatin1(c.Refusal).arg(QDir::cleanPath(link)) : QString();
            EXPECT_EQ(store.Refusal(), refusal);
            if (store.Usable()) {
                const QString id = store.NewEntry();
                EXPECT_TRUE(store.Write(id, Drawing(1), {"/home/me/a.txt", "a.txt"}));
                // Looked up through the target, which shows that the entry went through the link
                // and not into a folder put in its place.
                EXPECT_TRUE(QFileInfo::exists(target + '/' + id + ".txt"));
            }
        }
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
        if (c.Mode) {
            // A folder the store makes itself gets OwnerAll, but a link's target keeps its mode,
            // whether it is used or refused.
            EXPECT_EQ(Mode(target), c.Mode) << "the target's mode is its owner's";
            if (*c.Refusal) {
                // Refusal comes before anything is written, so not even a lock is left behind.
                EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
            }
        }
    }
}

} // namespace
