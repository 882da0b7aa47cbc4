// Crash recovery through the real frame: each drawing window keeps its
// unsaved changes in the recovery folder and lets them go when saved or
// closed; at start the drawings a gone editor left are offered, recovered
// into windows of their own or discarded; a running editor's are never
// offered; a file another editor shows opens with a warning.

#include "ShellFixture.h"
#include "filecommands/DiskWatch.h"
#include "files/BoundedRead.h"
#include "files/DrawingFile.h"
#include "files/DrawingRecovery.h"
#include "files/RecoveryStore.h"
#include "support/AbandonedRecovery.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// An unreadable file gives "<missing>", which differs from the empty array of an empty file. The
// damaged-file test relies on this, as one of its kept files is empty.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Gives the bytes that WriteDrawing produces for these layers, in memory. Documents, saved files
// and recovery files can then all be compared in one form, byte by byte.
QByteArray Written(const Layer& layers)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteDrawing(buffer, layers);
    return buffer.data();
}

// A drawing of one layer with bricks at the given X positions.
QByteArray DrawingWith(std::initializer_list<int> xs)
{
    Layer layers;
    DrawingLayer& layer = layers.ResetToLayer0();
    // Only X varies between bricks, so two drawings made from different lists have different
    // bytes, which is how the tests tell one file's contents from another's.
    for (int x : xs)
        layer.Bricks.push_back(PlacedBrick{.X = x, .Y = 300, .StyleId = 4, .Rotation = 3});
    return Written(layers);
}

// The tests prepare the recovery folder before calling Start, because the offer to recover is made
// while the editor starts. Answers needed for that offer must be queued before Start as well.
class RecoveryFrameTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The folder is named after the program, as the application object names it.
        QCoreApplication::setApplicationName(QStringLiteral("Plinthar"));
        // This process's own scratch folder (see the test main): start empty.
        ASSERT_TRUE(Folder().contains(QDir::tempPath())) << Folder().toStdString();
        // Reached only when the folder lies under the temporary path, since the check above leaves
        // SetUp otherwise. Without that check, a run with the wrong folder would delete a user's
        // real recovery files.
        QDir(Folder()).removeRecursively();
    }

    static QString Folder() { return RecoveryStore::DefaultFolder(); }
    // Counts the kept drawings alone, leaving out their .json notes and the .lock files. The order
    // by name puts entry 1 of an owner before entry 2.
    static QStringList Kept() { return QDir(Folder()).entryList({"*.txt"}, QDir::Files, QDir::Name); }
    // The editors' own locks, without the marks of the files they show.
    static QStringList Locks()
    {
        // An owner such as 4242-0badcafe begins with a digit, and so does its lock
        // 4242-0badcafe.lock; the pattern keeps those names only.
        return QDir(Folder()).entryList({"*.lock"}, QDir::Files, QDir::Name).filter(QRegularExpression("^[0-9]"));
    }
    static CPlintharDoc& Document(CChildFrame* child) { return child->View()->State().Document; }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Waits for the active window's next write, made quick for the test.
    bool WaitForKept(int count)
    {
        // Runs the event loop until the count matches exactly, for at most five seconds, so the
        // recovery timer can fire. It returns false on timeout, which callers turn into a failure.
        return QTest::qWaitFor([&] { return Kept().size() == count; }, 5000);
    }
    // Needs a window that has a recovery object. Recovery() is null when the folder was refused,
    // as the test of the linked folder shows.
    void QuickWrites(CChildFrame* child) { child->Recovery()->SetDelays(30, 100); }

    QTemporaryDir Dir;
};

// Follows one recovery file through both of its ends: a change creates it and a save removes it,
// then another change creates it again and closing with Discard removes it.
TEST_F(RecoveryFrameTest, AWindowKeepsItsUnsavedChangesUntilTheyAreSavedOrTheWindowCloses)
{
    CMainFrame& frame = Start();
    CChildFrame* child = frame.ActiveChild();
    ASSERT_NE(child->Recovery(), nullptr);
    QuickWrites(child);
    QTest::mouseClick(child->View(), Qt::LeftButton, Qt::NoModifier, {700, 300});
    Settle();
    ASSERT_TRUE(Document(child).IsModified());
    ASSERT_TRUE(WaitForKept(1));
    const QString kept = Folder() + u'/' + Kept()[0];
    // The file name starts with the owner, by which a later start can tell whose drawing it was.
    EXPECT_TRUE(Kept()[0].startsWith(App->Recovery()->Owner()));
    EXPECT_EQ(Contents(kept), Written(Document(child).Layers()));

    // Saved: the file holds it all.
    const QString wall = Dir.filePath("wall.txt");
    Files.Answers = {wall};
    QTest::keyClick(frame.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    ASSERT_EQ(Contents(wall), Written(Document(child).Layers()));
    EXPECT_TRUE(Kept().isEmpty());

    // Changed again, then the window closes with its changes discarded.
    QTest::mouseClick(child->View(), Qt::LeftButton, Qt::NoModifier, {760, 320});
    Settle();
    ASSERT_TRUE(WaitForKept(1));
    Answers.Answers = {PromptAnswer::Discard};
    // The pointer turns null when the window is really destroyed, so the wait below covers a
    // deletion that happens after close() has returned.
    QPointer<CChildFrame> closing = child;
    child->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }, 2000));
    EXPECT_TRUE(Kept().isEmpty());
    // The lock belongs to the running editor and not to a window, so it outlives the last window's
    // recovery file.
    EXPECT_EQ(Locks(), QStringList{App->Recovery()->Owner() + ".lock"});
}

// The stale lock makes 4242-0badcafe look like an editor that is gone. Entry 1 belongs to a file
// on disk; entry 2 was never saved and has only a title.
TEST_F(RecoveryFrameTest, RecoverOpensEachDrawingInAWindowOfItsOwnWithItsPathAndTitle)
{
    const QString wall = Dir.filePath("wall.txt");
    const QByteArray onDisk = DrawingWith({1});
    ASSERT_TRUE(PutFile(wall, onDisk));
    const QByteArray wallEdited = DrawingWith({1, 500, 520});
    const QByteArray untitled = DrawingWith({40});
    ASSERT_TRUE(LeaveStaleLock(Folder(), "4242-0badcafe"));
    // The note carries the stamp of the file as it is on disk now, so the later save finds the
    // file unchanged and may write it.
    ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 1, wallEdited, wall, "wall.txt", FileStamp::Of(wall).ToJson()));
    ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 2, untitled, "", "Plinthar2"));

    CMainFrame& frame = Start();
    Settle();
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "Plinthar closed without saving 2 drawings. Recover them?");
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::RecoverDiscard);
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Question);

    const QList<CChildFrame*> children = frame.Children();
    // Recovered drawings do not reuse the empty first window, so two drawings make three windows.
    ASSERT_EQ(children.size(), 3);
    // The first window as ever, then one per drawing, the last one active.
    EXPECT_EQ(children[0]->windowTitle(), "Plinthar1");
    EXPECT_EQ(children[1]->windowTitle(), "wall.txt*");
    EXPECT_EQ(children[2]->windowTitle(), "Plinthar2*");
    EXPECT_EQ(frame.ActiveChild(), children[2]);
    EXPECT_EQ(frame.windowTitle(), "Plinthar - Plinthar2*");
    EXPECT_EQ(Document(children[1]).DrawingPath(), wall);
    EXPECT_EQ(Document(children[2]).DrawingPath(), "");
    EXPECT_EQ(Written(Document(children[1]).Layers()), wallEdited);
    EXPECT_EQ(Written(Document(children[2]).Layers()), untitled);
    EXPECT_FALSE(Document(children[1]).UndoStack().canUndo()) << "the history is not recovered";

    // Each keeps its recovery file, now this editor's, until it is saved.
    const QString owner = App->Recovery()->Owner();
    // The entries pass from the old owner to this editor and are numbered from 1 under its name.
    // The old editor's lock is gone, so nothing is left to be offered a second time.
    EXPECT_EQ(Kept(), (QStringList{owner + "-1.txt", owner + "-2.txt"}));
    EXPECT_EQ(Locks(), QStringList{owner + ".lock"});
    // Recovering changes only the window. The file on disk keeps its old contents until the user
    // saves.
    EXPECT_EQ(Contents(wall), onDisk);
    // The last recovered window is the active one, so wall.txt must be made active before Ctrl+S,
    // or the untitled drawing would be saved.
    frame.Area()->setActiveSubWindow(children[1]);
    QTest::keyClick(frame.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Contents(wall), wallEdited);
    EXPECT_EQ(children[1]->windowTitle(), "wall.txt");
    // Saving one window removes its own recovery file and leaves the other window's alone.
    EXPECT_EQ(Kept(), QStringList{owner + "-2.txt"});

    // The other is asked about under its old title, and discarded.
    Answers.Messages.clear();
    Answers.Answers = {PromptAnswer::Discard};
    QPointer<CChildFrame> untitledWindow = children[2];
    untitledWindow->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return untitledWindow.isNull(); }, 2000));
    EXPECT_EQ(Answers.Texts(), QStringList{"Save changes to Plinthar2?"});
    EXPECT_TRUE(Kept().isEmpty());
}

TEST_F(RecoveryFrameTest, AFileChangedSinceTheCrashIsAskedAboutBeforeSaveWritesOverIt)
{
    const QString wall = Dir.filePath("wall.txt");
    ASSERT_TRUE(PutFile(wall, DrawingWith({1})));
    // The stamp is taken before the other program writes, so the note describes the file as the
    // lost editor knew it and no longer matches at the save.
    const QJsonObject known = FileStamp::Of(wall).ToJson();
    ASSERT_TRUE(LeaveStaleLock(Folder(), "4242-0badcafe"));
    ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 1, DrawingWith({1, 500}), wall, "wall.txt", known));
    // Another program writes the file after the crash.
    const QByteArray theirs = DrawingWith({7, 8, 9});
    ASSERT_TRUE(PutFile(wall, theirs));

    CMainFrame& frame = Start();
    Settle();
    ASSERT_EQ(frame.ActiveChild()->windowTitle(), "wall.txt*");
    Answers.Messages.clear();
    // Answering No must leave both sides intact: the other program's file on disk, and the
    // recovery file of the drawing that is still unsaved.
    Answers.Answers = {PromptAnswer::No};
    QTest::keyClick(frame.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Answers.Texts(), QStringList{"wall.txt changed on disk since it was opened. Overwrite it?"});
    EXPECT_EQ(Answers.Messages[0].Default, PromptDefault::No);
    EXPECT_EQ(Contents(wall), theirs);
    EXPECT_EQ(Kept().size(), 1) << "the recovered drawing is still unsaved";

    // The window that recovered it is the one that shows the file.
    frame.OpenDrawing(wall);
    Settle();
    // The two windows are the empty first one and the recovered one. A third would mean that the
    // same file had been opened twice.
    EXPECT_EQ(frame.Children().size(), 2);
}

TEST_F(RecoveryFrameTest, DiscardRemovesThemAlsoWithADrawingOnTheCommandLine)
{
    const QString wall = Dir.filePath("wall.txt");
    ASSERT_TRUE(PutFile(wall, DrawingWith({1})));
    ASSERT_TRUE(LeaveStaleLock(Folder(), "4242-0badcafe"));
    ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 1, DrawingWith({2}), "", "Plinthar1"));
    // Queued before Start, because the question is asked during the start itself.
    Answers.Answers = {PromptAnswer::Discard};

    CMainFrame& frame = Start(wall);
    Settle();
    EXPECT_EQ(Answers.Texts(), QStringList{"Plinthar closed without saving 1 drawing. Recover it?"});
    // The drawing from the command line takes the first window, and the discarded one gets none.
    ASSERT_EQ(frame.Children().size(), 1);
    EXPECT_EQ(frame.ActiveChild()->windowTitle(), "wall.txt");
    EXPECT_TRUE(Kept().isEmpty());
    // The notes must go together with the drawings, or they would stay behind without a drawing to
    // describe.
    EXPECT_TRUE(QDir(Folder()).entryList({"*.json"}, QDir::Files).isEmpty());
    EXPECT_EQ(Locks(), QStringList{App->Recovery()->Owner() + ".lock"});
}

TEST_F(RecoveryFrameTest, ARunningEditorsDrawingsAreNotOfferedAndItsOpenFileIsWarnedOf)
{
    // Another editor, still running, keeps a drawing and shows wall.txt.
    const QString wall = Dir.filePath("wall.txt");
    ASSERT_TRUE(PutFile(wall, DrawingWith({1})));
    // A second store on the same folder plays the other editor. It lives in this process, which is
    // why the warning below names this test's own process id.
    RecoveryStore other(Folder());
    const QString id = other.NewEntry();
    ASSERT_TRUE(other.Write(id, Layer(), {"", "Plinthar1"}));
    // Held is not empty when the mark was obtained. As long as the other store has it, the frame
    // under test cannot take it for wall.txt.
    const RecoveryStore::OpenMark shown = other.MarkOpen(wall);
    ASSERT_FALSE(shown.Held.isEmpty());

    CMainFrame& frame = Start(wall);
    Settle();
    // Nothing is offered; the file opens, with a warning after it.
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text,
              QString("wall.txt is also open in another Plinthar (process %1).\n"
                      "Saving it in both would overwrite one drawing with the other.")
                  .arg(QCoreApplication::applicationPid()));
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Warning);
    EXPECT_EQ(frame.ActiveChild()->windowTitle(), "wall.txt");
    EXPECT_EQ(Document(frame.ActiveChild()).DrawingPath(), wall);
    // The running editor's recovery file must survive this start, since that editor still needs
    // it.
    EXPECT_TRUE(QFile::exists(other.DrawingFile(id)));

    // Once is enough: a save of it says nothing more.
    QTest::mouseClick(frame.ActiveView(), Qt::LeftButton, Qt::NoModifier, {700, 300});
    QTest::keyClick(frame.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    // mid(1) skips the warning given at the opening and leaves only what the save said.
    EXPECT_EQ(Answers.Texts().mid(1), QStringList{"File Saved OK"});

    // When the other editor lets go, the next save takes the mark.
    other.UnmarkOpen(shown.Held);
    // The mark can be taken again, which shows that the frame did not get it at its earlier save.
    // It is let go at once, or the next save would still find it held.
    EXPECT_FALSE(other.MarkOpen(wall).Held.isEmpty());
    other.UnmarkOpen(shown.Held);
    QTest::keyClick(frame.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Answers.Texts().mid(1), (QStringList{"File Saved OK", "File Saved OK"}));
    // After the second save the frame holds the mark, so now it is the other store that is told
    // the file is open elsewhere.
    EXPECT_TRUE(other.MarkOpen(wall).Elsewhere);
}

TEST_F(RecoveryFrameTest, ADrawingOpenedByARelativePathIsKeptAbsoluteInTheNoteAndTheRecentList)
{
    // The temporary folder may be reached through a symbolic link. The resolved path is used so
    // that it equals the one built from the current directory.
    const QString x = QFileInfo(Dir.path()).canonicalFilePath();
    ASSERT_TRUE(PutFile(x + "/a.txt", DrawingWith({1})));
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(x));
    CMainFrame& frame = Start(QStringLiteral("a.txt"));
    // The directory is changed back right after the start. A path still kept as "a.txt" would from
    // here on point into another folder.
    QDir::setCurrent(was);
    Settle();
    CChildFrame* child = frame.ActiveChild();
    EXPECT_EQ(Document(child).DrawingPath(), x + "/a.txt");
    EXPECT_EQ(frame.RecentFiles().Paths().value(0), x + "/a.txt");
    EXPECT_EQ(child->windowTitle(), "a.txt");

    QuickWrites(child);
    QTest::mouseClick(child->View(), Qt::LeftButton, Qt::NoModifier, {700, 300});
    Settle();
    ASSERT_TRUE(WaitForKept(1));
    // Dropping the four characters of ".txt" gives the entry's base name, so name-1.txt leads to
    // name-1.json.
    const QString note = Folder() + u'/' + Kept()[0].chopped(4) + ".json";
    // The note is waited for separately, because the drawing's presence does not prove that its
    // note has been written too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(note); }, 5000));
    const QJsonObject origin = QJsonDocument::fromJson(Contents(note)).object();
    EXPECT_EQ(origin.value("path").toString(), x + "/a.txt");
    EXPECT_EQ(origin.value("title").toString(), "a.txt");
}

TEST_F(RecoveryFrameTest, ADamagedOrOversizedRecoveryFileIsSaidAndKeptAsideOrDiscardedNeverAnEmptyDrawing)
{
    const QString wall = Dir.filePath("a.txt");
    std::initializer_list<int> many = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const QByteArray onDisk = DrawingWith(many);
    QByteArray noise(4096, '\0');
    // A fixed seed gives the same bytes on every run. The product wraps at 32 bits and the top
    // byte is taken: 18 leads to 2683417571, whose top byte is 0x9F.
    quint32 seed = 18;
    for (char& byte : noise)
        byte = char((seed = seed * 1103515245u + 12345u) >> 24);
    const QByteArray large = DrawingWith(many);
    // A recovery file without any layer counts as damaged here, although an empty file that the
    // user opens is shown as the empty drawing. The last case is a sound drawing one byte longer
    // than the bound.
    const struct {
        const char* What;
        QByteArray Kept;
        qint64 Bound; // 0: the usual one
    } cases[] = {
        {"random bytes", noise, 0},
        {"no layer at all", QByteArray(), 0},
        {"a drawing larger than the read bound", large, large.size() - 1},
    };
    // The folder for files set aside lies beside the recovery folder and not inside it, so its
    // contents are not offered again.
    const QString damaged = QFileInfo(Folder()).absolutePath() + "/damaged";
    for (const auto& c : cases) {
        for (const PromptAnswer chosen : {PromptAnswer::KeepAside, PromptAnswer::Discard}) {
            SCOPED_TRACE(std::string(c.What) + (chosen == PromptAnswer::KeepAside ? ", kept aside" : ", discarded"));
            // Both folders are emptied, so that each of the six rounds, three files with two
            // answers each, sees only its own entries.
            QDir(Folder()).removeRecursively();
            QDir(damaged).removeRecursively();
            ASSERT_TRUE(PutFile(wall, onDisk));
            ASSERT_TRUE(LeaveStaleLock(Folder(), "4242-0badcafe"));
            ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 1, c.Kept, wall, "a.txt", FileStamp::Of(wall).ToJson()));
            // A sound one beside it still comes back.
            ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 2, DrawingWith({40}), "", "Plinthar2"));
            // The bound must be set before Start, where recovery files are read. The sound drawing
            // has one brick against twenty, so it stays below the bound. Zero brings the usual
            // bound back before the first check that could leave the test.
            SetMaxFileBytes(c.Bound);
            Answers.Messages.clear();
            // The first answer accepts the offer for both drawings; the second replies to the
            // message about the damaged one.
            Answers.Answers = {PromptAnswer::Recover, chosen};
            CMainFrame& frame = Start();
            Settle();
            SetMaxFileBytes(0);

            ASSERT_EQ(Answers.Messages.size(), 2);
            EXPECT_EQ(Answers.Messages[1].Text, "a.txt could not be recovered: its recovery file is damaged.");
            EXPECT_EQ(Answers.Messages[1].Buttons, PromptButtons::KeepAsideDiscard);
            EXPECT_EQ(Answers.Messages[1].Icon, PromptIcon::Warning);
            QStringList titles;
            for (CChildFrame* child : frame.Children())
                titles << child->windowTitle();
            EXPECT_EQ(titles, (QStringList{"Plinthar1", "Plinthar2*"})) << "no window is bound to a.txt";
            for (CChildFrame* child : frame.Children())
                EXPECT_NE(Document(child).DrawingPath(), wall);

            // Nothing is left to offer again, and the file is as it was.
            EXPECT_EQ(Kept().size(), 1);
            EXPECT_FALSE(Kept().contains("4242-0badcafe-1.txt"));
            EXPECT_EQ(Contents(wall), onDisk);
            if (chosen == PromptAnswer::KeepAside) {
                // The file set aside must keep its exact bytes, as it may be all that is left of
                // the drawing.
                EXPECT_EQ(Contents(damaged + "/4242-0badcafe-1.txt"), c.Kept);
                EXPECT_TRUE(QFile::exists(damaged + "/4242-0badcafe-1.json"));
                // The mask 0x0077 covers read, write and execute for the group and for others, so
                // none of these may be set.
                EXPECT_EQ(QFileInfo(damaged).permissions() & 0x0077, 0) << "private, as the recovery folder";
            } else {
                EXPECT_FALSE(QFileInfo::exists(damaged + "/4242-0badcafe-1.txt"));
            }
            // Ends this round's editor, so the next round starts a new one on a freshly prepared
            // folder.
            App.reset();
        }
    }
}

TEST_F(RecoveryFrameTest, ARecoveryFolderThatIsALinkToAFolderOthersMayOpenIsRefusedWithAMessage)
{
    const QString target = Dir.filePath("shared");
    ASSERT_TRUE(QDir().mkpath(target));
    // The owner may do everything, and others may read and enter; that access is what makes the
    // folder unfit for recovery files.
    const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(target, open));
    // SetUp has removed the recovery folder itself, so its name is free for the link; only the
    // parent has to exist.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Folder()).absolutePath()));
    ASSERT_TRUE(QFile::link(target, Folder()));
    // The next test's start would clear the folder through the link.
    const struct Unlink {
        QString Path;
        // Runs also when a failed ASSERT leaves the test early. It removes the link itself, not
        // the folder it points to.
        ~Unlink() { QFile::remove(Path); }
    } unlink{Folder()};

    CMainFrame& frame = Start();
    Settle();
    EXPECT_EQ(Answers.Texts(), QStringList{Folder() + " is a link to a folder that others may open."
                                                      " Plinthar keeps no recovery files there."});
    EXPECT_EQ(Answers.Messages.value(0).Icon, PromptIcon::Warning);
    // Without a usable folder the editor runs with no store, and its windows have no recovery
    // object. Code that uses either must allow for null.
    EXPECT_EQ(App->Recovery(), nullptr);
    EXPECT_EQ(frame.ActiveChild()->Recovery(), nullptr);
    // Qt also reports the rights of the current user as separate flags, which setPermissions was
    // not given, so they are masked out before comparing.
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFileInfo(target).permissions() & ~user, open) << "its mode is its owner's";
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
}

TEST_F(RecoveryFrameTest, ADrawingWhoseNoteNamesARelativePathIsRecoveredWithoutAFileAndSavedThroughSaveAs)
{
    // A note of an older editor, and a file of that name where this one starts.
    const QString here = QFileInfo(Dir.path()).canonicalFilePath();
    const QByteArray stranger = DrawingWith({9});
    // This file would be bound to the recovered drawing if the relative path were resolved against
    // the current directory. Its contents differ from the kept ones, so a wrong write would show.
    ASSERT_TRUE(PutFile(here + "/a.txt", stranger));
    const QByteArray kept = DrawingWith({1, 500});
    ASSERT_TRUE(LeaveStaleLock(Folder(), "4242-0badcafe"));
    ASSERT_TRUE(LeaveEntry(Folder(), "4242-0badcafe", 1, kept, "a.txt", "a.txt"));
    const struct InFolder {
        // The directory is remembered before it is changed, and restored by the destructor even if
        // a check ends the test early.
        QString Was = QDir::currentPath();
        ~InFolder() { QDir::setCurrent(Was); }
    } back;
    ASSERT_TRUE(QDir::setCurrent(here));
    CMainFrame& frame = Start();
    Settle();
    CChildFrame* child = frame.ActiveChild();
    EXPECT_EQ(child->windowTitle(), "a.txt*");
    // The title from the note is kept so the user recognises the drawing, but the relative path is
    // dropped, since it no longer says which folder was meant.
    EXPECT_EQ(Document(child).DrawingPath(), "");

    const QString chosen = here + "/b.txt";
    Files.Answers = {chosen};
    QTest::keyClick(frame.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    Settle();
    // With no path bound, Ctrl+S has to ask for a name. The drawing goes to the chosen b.txt and
    // the unrelated a.txt keeps its bytes.
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
    EXPECT_EQ(Contents(chosen), kept);
    EXPECT_EQ(Contents(here + "/a.txt"), stranger);
}

} // namespace
