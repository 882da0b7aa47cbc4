// Another program changing an open drawing's file, through the main window:
// the reload and overwrite questions with their answers, the check made at
// Save, a file deleted behind the drawing, the questions waiting for a modal
// dialog or a file command, and one window per file.

#include "ShellFixture.h"
#include "model/SharedSettings.h"

#include <QDialog>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// A drawing of one layer with `bricks` bricks, as the editor writes it.
QByteArray Drawing(int bricks)
{
    QByteArray bytes = "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n";
    for (int i = 0; i < bricks; ++i)
        bytes += "Bricktype:\r\n3\r\nRotation:\r\n5\r\nXPosition:\r\n" + QByteArray::number(100 + 300 * i) +
                 "\r\nYPosition:\r\n0\r\n";
    return bytes;
}

// The file's bytes as text, for readable failures.
QString Contents(const QString& path)
{
    QFile file(path);
    return QString::fromLatin1(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>"));
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Long enough for a change to settle and a waiting question to be tried again.
constexpr int Quiet = 1200;

class ChangesOnDiskTest : public DrawingWindowTest {
protected:
    void SetUp() override
    {
        Path = Dir.filePath("wall.txt");
        Write(Path, Drawing(1));
        StartWith = Path;
        DrawingWindowTest::SetUp();
        ASSERT_EQ(BricksNow(), 1u);
        Answers.Messages.clear();
    }

    std::size_t BricksNow() { return View().State().Layers().Slot(0)->Bricks.size(); }
    qsizetype Asked(const QString& text) const { return Answers.Texts().count(text); }
    // Waits until `text` has been asked `times` times in all.
    bool AskedWithin(const QString& text, qsizetype times = 1)
    {
        return QTest::qWaitFor([&] { return Asked(text) >= times; }, 5000);
    }
    QString Title() const { return Frame->ActiveChild()->windowTitle(); }

    static QString Reload() { return QStringLiteral("wall.txt changed on disk. Reload it?"); }
    static QString Overwrite() { return QStringLiteral("wall.txt changed on disk since it was opened. Overwrite it?"); }

    QTemporaryDir Dir;
    QString Path;
};

TEST_F(ChangesOnDiskTest, AnotherProgramsWriteAsksToReloadAndYesIsOneStepUndoTakesBack)
{
    Answers.Answers = {PromptAnswer::Yes};
    const QByteArray theirs = Drawing(3);
    ASSERT_EQ(QProcess::execute("sh", {"-c", "printf '%s' \"$1\" > \"$2\"", "sh", QString::fromLatin1(theirs), Path}), 0);
    ASSERT_TRUE(AskedWithin(Reload())) << Answers.Texts().join(" | ").toStdString();
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::YesNo);
    EXPECT_EQ(Answers.Messages[0].Default, PromptDefault::Usual) << "Undo takes a reload back";
    EXPECT_EQ(BricksNow(), 3u);
    EXPECT_EQ(Title(), "wall.txt") << "the drawing is its file again";
    EXPECT_EQ(View().UndoName(), "Reload");

    View().RunCommand(CommandId::EditUndo);
    EXPECT_EQ(BricksNow(), 1u);
    EXPECT_EQ(Title(), "wall.txt*");
    View().RunCommand(CommandId::EditRedo);
    EXPECT_EQ(BricksNow(), 3u);
    EXPECT_EQ(Title(), "wall.txt");

    QTest::qWait(Quiet);
    EXPECT_EQ(Answers.Texts(), QStringList{Reload()}) << "one change, one question";
    EXPECT_EQ(Contents(Path), QString::fromLatin1(theirs));
}

TEST_F(ChangesOnDiskTest, AFileThatIsNoLongerADrawingIsNotReadOverTheDrawing)
{
    Answers.Answers = {PromptAnswer::Yes, PromptAnswer::Ok};
    Write(Path, "Dear neighbour,\r\nthe wall is too high.\r\n");
    ASSERT_TRUE(AskedWithin(Reload()));
    EXPECT_EQ(Answers.Texts(), (QStringList{Reload(), "wall.txt holds no Plinthar drawing."}));
    EXPECT_EQ(BricksNow(), 1u);
    EXPECT_TRUE(View().UndoName().isEmpty());
}

TEST_F(ChangesOnDiskTest, AfterNoASaveAsksBeforeOverwritingAndNoKeepsTheOtherProgramsBytes)
{
    const QByteArray theirs = Drawing(2);
    Answers.Answers = {PromptAnswer::No};
    Write(Path, theirs);
    ASSERT_TRUE(AskedWithin(Reload()));
    EXPECT_EQ(BricksNow(), 1u) << "No keeps the drawing as it is";

    Answers.Messages.clear();
    Answers.Answers = {PromptAnswer::No};
    Frame->RouteCommand(CommandId::FileSave);
    ASSERT_EQ(Answers.Texts(), QStringList{Overwrite()});
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::YesNo);
    EXPECT_EQ(Answers.Messages[0].Default, PromptDefault::No) << "Return keeps the other program's bytes";
    EXPECT_EQ(Contents(Path), QString::fromLatin1(theirs));

    // A save question whose save is cancelled there is a save not made: the
    // window stays, with its changes.
    Click({1000, 650});
    QPointer<CChildFrame> child = Frame->ActiveChild();
    Answers.Messages.clear();
    Answers.Answers = {PromptAnswer::Save, PromptAnswer::No};
    child->close();
    Settle();
    ASSERT_TRUE(child);
    EXPECT_EQ(Answers.Texts(), (QStringList{"Save changes to wall.txt?", Overwrite()}));
    EXPECT_EQ(Contents(Path), QString::fromLatin1(theirs));
    EXPECT_TRUE(View().State().Document.IsModified());

    Answers.Messages.clear();
    Answers.Answers = {PromptAnswer::Yes, PromptAnswer::Ok};
    Frame->RouteCommand(CommandId::FileSave);
    EXPECT_EQ(Answers.Texts(), (QStringList{Overwrite(), "File Saved OK"}));
    EXPECT_EQ(Contents(Path).count("XPosition"), 2);
    EXPECT_EQ(Title(), "wall.txt");

    // Our own save is no change; the next one of theirs is, through the
    // watch taken again after our save replaced the file.
    QTest::qWait(Quiet);
    EXPECT_EQ(Answers.Messages.size(), 2);
    Answers.Answers = {PromptAnswer::No};
    Write(Path, Drawing(5));
    EXPECT_TRUE(AskedWithin(Reload()));
}

TEST_F(ChangesOnDiskTest, AChangeUnderUnsavedChangesOffersToOverwriteAndASaveAtOnceAsksOnce)
{
    Click({1000, 650});
    Answers.Answers = {PromptAnswer::Yes, PromptAnswer::Ok};
    Write(Path, Drawing(4));
    ASSERT_TRUE(AskedWithin(Overwrite()));
    EXPECT_EQ(Answers.Texts(), (QStringList{Overwrite(), "File Saved OK"}));
    EXPECT_EQ(Answers.Messages[0].Default, PromptDefault::No) << "the watch's question too";
    EXPECT_EQ(Contents(Path).count("XPosition"), 2) << "Yes wrote our drawing over theirs";
    EXPECT_EQ(Title(), "wall.txt");

    // A save made before the watch has settled asks there, and only there.
    Click({900, 600});
    Answers.Messages.clear();
    Answers.Answers = {PromptAnswer::No};
    const QByteArray theirs = Drawing(6);
    Write(Path, theirs);
    Frame->RouteCommand(CommandId::FileSave);
    QTest::qWait(Quiet);
    EXPECT_EQ(Answers.Texts(), QStringList{Overwrite()});
    EXPECT_EQ(Contents(Path), QString::fromLatin1(theirs));
}

TEST_F(ChangesOnDiskTest, ADeletedFileIsWrittenAgainAtSaveWithoutAQuestion)
{
    ASSERT_TRUE(QFile::remove(Path));
    QTest::qWait(Quiet);
    EXPECT_TRUE(Answers.Messages.isEmpty());

    Click({1000, 650});
    Frame->RouteCommand(CommandId::FileSave);
    EXPECT_EQ(Answers.Texts(), QStringList{"File Saved OK"});
    EXPECT_EQ(Contents(Path).count("XPosition"), 2);

    // Another program's save by rename is seen on the file written again.
    Answers.Answers = {PromptAnswer::No};
    const QString temporary = Dir.filePath("wall.txt.new");
    Write(temporary, Drawing(3));
    ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(Path).constData()), 0);
    EXPECT_TRUE(AskedWithin(Reload()));
}

TEST_F(ChangesOnDiskTest, TheQuestionWaitsForAFileCommandAndForAModalDialog)
{
    Answers.Answers = {PromptAnswer::No, PromptAnswer::No};
    View().Settings().SetInputLock(true);
    Write(Path, Drawing(2));
    QTest::qWait(Quiet);
    EXPECT_TRUE(Answers.Messages.isEmpty()) << "never while a file command holds the input";
    View().Settings().SetInputLock(false);
    ASSERT_TRUE(AskedWithin(Reload()));

    QDialog dialog(Frame);
    dialog.setModal(true);
    dialog.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    Write(Path, Drawing(3));
    QTest::qWait(Quiet);
    EXPECT_EQ(Asked(Reload()), 1) << "never over a dialog of ours";
    dialog.hide();
    EXPECT_TRUE(AskedWithin(Reload(), 2));
    EXPECT_EQ(BricksNow(), 1u);
}

TEST_F(ChangesOnDiskTest, OpeningAFileAnotherWindowShowsSwitchesToThatWindow)
{
    CChildFrame* first = Frame->ActiveChild();
    ASSERT_TRUE(QFile::link(Path, Dir.filePath("link.txt")));
    const QString names[] = {Path, Dir.path() + "/./wall.txt", Dir.filePath("link.txt")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        Frame->RouteCommand(CommandId::FileNew);
        const int windows = Frame->Children().size();
        EXPECT_EQ(Frame->OpenDrawing(name), first);
        EXPECT_EQ(Frame->ActiveChild(), first);
        EXPECT_EQ(Frame->Children().size(), windows);
    }

    // The recent list, from another window.
    Frame->Area()->setActiveSubWindow(Frame->Children().last());
    ASSERT_EQ(Frame->RecentFiles().Paths().value(0), Dir.filePath("link.txt"));
    const int windows = Frame->Children().size();
    Frame->RouteCommand(CommandId::RecentFile1);
    EXPECT_EQ(Frame->ActiveChild(), first);
    EXPECT_EQ(Frame->Children().size(), windows);

    // Open in another window: that one closes its drawing as asked, then the
    // file's own window comes forward.
    CChildFrame* other = Frame->Children().last();
    Frame->Area()->setActiveSubWindow(other);
    Files.Answers = {Path};
    Answers.Answers = {PromptAnswer::Yes};
    Frame->RouteCommand(CommandId::FileOpen);
    Settle();
    EXPECT_EQ(Frame->ActiveChild(), first);
    EXPECT_EQ(other->DocumentTitle(), "Not a file");
    EXPECT_TRUE(other->View()->State().DrawingPath().isEmpty());
    EXPECT_EQ(Frame->Children().size(), windows);

    // Another file gets a window of its own.
    const QString second = Dir.filePath("pier.txt");
    Write(second, Drawing(2));
    EXPECT_NE(Frame->OpenDrawing(second), first);
    EXPECT_EQ(Frame->Children().size(), windows + 1);
}

} // namespace
