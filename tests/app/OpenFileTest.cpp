// Opening files through the whole main window: files that are not drawings,
// drawings that cannot be read whole, files too large to be drawings, and the
// progress of a long read with its Cancel.

#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "app/FrameMenus.h"
#include "files/BoundedRead.h"
#include "filecommands/LargeFileProgress.h"

#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <string>

namespace {

// Returns "<missing>" when the file cannot be opened, so a comparison with the expected bytes
// fails visibly and a vanished file is not mistaken for an empty one.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Builds the text of a drawing with `count` layers of four lines each. The index is appended to
// the name, so Blocks(2) names its layers L0 and L1, and a 19-character name becomes 20 or more
// characters long.
QByteArray Blocks(int count, const char* name = "L")
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "LayerName\r\n" + QByteArray(name) + QByteArray::number(i) + "\r\nLevel\r\n0\r\n";
    return bytes;
}

// Each test drives one main window through real key presses, with the scripted Answers and Files
// replying to message boxes and file choosers. Recent is the list of recent files before the test,
// which a refused file must leave unchanged.
class OpenFileTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Frame = &Start();
        Settle();
        // The recent list holds a drawing already; no refused file may join it.
        Other = Put("other.txt", Blocks(1));
        Frame->RecentFiles().Add(Other);
        Recent = Frame->RecentFiles().Paths();
    }

    QString Put(const char* name, const QByteArray& bytes)
    {
        // Opening with WriteOnly truncates, so a test may call Put again with the same name to
        // replace the contents. The file is closed on return, which puts the bytes on disk before
        // the window reads them.
        const QString path = Dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }
    QString Sparse(const char* name, qint64 size)
    {
        const QString path = Dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Setting the length writes no data, so a file just over the size limit is made quickly,
        // and takes little room where the file system supports holes.
        EXPECT_TRUE(file.resize(size));
        return path;
    }
    void Settle()
    {
        // One round may post further events, such as repaints or queued calls, so a few rounds are
        // run to let these follow-ups finish too.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The key goes to the native window handle and not to a chosen widget, so it is matched
        // against shortcuts as a typed key would be.
        QTest::keyClick(Frame->windowHandle(), key, modifiers);
        Settle();
    }
    // Ctrl+O on `path`, answering Yes to the close question.
    void Open(const QString& path)
    {
        // Earlier messages and chooser calls are dropped first, so the counts a test checks
        // afterwards belong to this open alone.
        Answers.Messages.clear();
        Files.Calls.clear();
        Files.Answers = {path};
        Press(Qt::Key_O, Qt::ControlModifier);
    }
    CPlintharView& View() { return *Frame->ActiveView(); }
    QString Title() { return Frame->ActiveChild()->windowTitle(); }
    const Layer& Layers() { return TestLayers(View().State()); }
    void ExpectEmptyDrawingWithoutFile()
    {
        EXPECT_EQ(Title(), "Not a file");
        EXPECT_TRUE(View().State().DrawingPath().isEmpty());
        // The fatal check protects Slot(0) below. It leaves only this helper; the calling test
        // goes on with its next line.
        ASSERT_EQ(Layers().LayerCount(), 1);
        EXPECT_EQ(Layers().Slot(0)->Name(), "Layer 0");
        EXPECT_TRUE(Layers().Slot(0)->Bricks.empty());
        EXPECT_EQ(Frame->RecentFiles().Paths(), Recent);
        // A read that ends early must also have released the input lock.
        EXPECT_FALSE(View().Settings().InputLock());
    }
    // Ctrl+S must ask for a name, and leave `path` as it was.
    void ExpectSaveAsksForAName(const QString& path, const QByteArray& bytes)
    {
        Answers.Messages.clear();
        Files.Calls.clear();
        Files.Answers = {QString()};
        Press(Qt::Key_S, Qt::ControlModifier);
        // Exactly one chooser call shows that the drawing has no file of its own. If the refused
        // path had stuck, Ctrl+S would write the empty drawing over the user's file without
        // asking.
        ASSERT_EQ(Files.Calls.size(), 1);
        EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
        EXPECT_TRUE(Answers.Messages.isEmpty());
        EXPECT_EQ(Contents(path), bytes);
    }

    QTemporaryDir Dir;
    CMainFrame* Frame = nullptr;
    QString Other;
    QStringList Recent;
};

// The close question comes before the refusal, so the previous drawing is already gone and an
// empty one titled "Not a file" takes its place. All cases run in the same window, each starting
// from what the one before it left.
TEST_F(OpenFileTest, AFileThatIsNoDrawingIsNotTakenForOne)
{
    struct Case {
        const char* Name;
        QByteArray Bytes;
    };
    // The PNG bytes need an explicit length because they contain zeros, which would end a plain C
    // string. The text cases are near misses: a keyword with a colon, or in lower case, does not
    // make a drawing, and neither does a lone line break.
    const Case cases[] = {
        {"wall.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06", 24)},
        {"letter.txt", "Dear Sir,\r\nthe wall is done.\r\n"},
        {"colon.txt", "LayerName:\r\nA\r\nLevel\r\n5\r\n"},
        {"case.txt", "layername\r\nA\r\n"},
        {"blank.txt", "\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = Put(c.Name, c.Bytes);
        Open(path);
        ASSERT_EQ(Answers.Messages.size(), 2) << Answers.Texts().join(" | ").toStdString();
        EXPECT_EQ(Answers.Messages[0].Text, "Close the current drawing ?");
        EXPECT_EQ(Answers.Messages[1].Text, QString::fromLatin1(c.Name) + " holds no Plinthar drawing.");
        EXPECT_EQ(Answers.Messages[1].Buttons, PromptButtons::Ok);
        EXPECT_EQ(Answers.Messages[1].Icon, PromptIcon::Warning);
        ExpectEmptyDrawingWithoutFile();
        ExpectSaveAsksForAName(path, c.Bytes);
    }
}

// Zero bytes are accepted where a single blank line is refused. The window takes the file's name
// and path, and the file goes to the front of the recent list.
TEST_F(OpenFileTest, AnEmptyFileStillOpensAsTheEmptyDrawing)
{
    const QString path = Put("empty.txt", QByteArray());
    Open(path);
    EXPECT_EQ(Answers.Texts(), QStringList{"Close the current drawing ?"});
    EXPECT_EQ(Title(), "empty.txt");
    EXPECT_EQ(View().State().DrawingPath(), path);
    EXPECT_EQ(Layers().LayerCount(), 1);
    // value(0) yields an empty string for an empty list, so a missing entry fails the comparison
    // and does not index out of range.
    EXPECT_EQ(Frame->RecentFiles().Paths().value(0), path);
}

// Losses while reading do not refuse the file: it opens under its own name, and one message sums
// up what was dropped or cut, with singular and plural wording checked apart.
TEST_F(OpenFileTest, WhatReadingLeftOutIsSaidOnceAfterOpening)
{
    // The value line has 2 + 300 = 302 characters, four more than the 298 that fit, so its end is
    // read as a separate line.
    const QByteArray longValue = "LayerName\r\nA\r\nLevel\r\n12" + QByteArray(300, '0') + "\r\n";
    struct Case {
        const char* Label;
        QByteArray Bytes;
        int Layers;
        QString Message; // empty: none
    };
    // In "every kind" the two long-line layers come first, so 52 layers are offered and 50 kept:
    // those two plus 48 of the block. That gives 2 layers unread, 48 names cut and 2 long lines.
    const Case cases[] = {
        {"whole", Blocks(50), 50, QString()},
        {"layers", Blocks(53), 50, "wall.txt: 3 layers after the 50th were not read; saving will not keep them."},
        {"one layer", Blocks(51), 50, "wall.txt: 1 layer after the 50th was not read; saving will not keep them."},
        {"name", "LayerName\r\nABCDEFGHIJKLMNOPQRSTUVWXY\r\n", 1,
         "wall.txt: 1 layer name was cut to 19 characters; saving will not keep them."},
        {"names", Blocks(3, "twenty characters ."), 3,
         "wall.txt: 3 layer names were cut to 19 characters; saving will not keep them."},
        {"long line", longValue, 1,
         "wall.txt: the end of 1 line longer than 298 characters was read as a line of its own; "
         "saving will not keep them."},
        {"every kind", longValue + longValue + Blocks(50, "twenty characters ."), 50,
         "wall.txt: 2 layers after the 50th were not read, 48 layer names were cut to 19 characters and the "
         "ends of 2 lines longer than 298 characters were read as lines of their own; saving will not keep them."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        const QString path = Put("wall.txt", c.Bytes);
        Open(path);
        QStringList expected{"Close the current drawing ?"};
        if (!c.Message.isEmpty())
            expected << c.Message;
        EXPECT_EQ(Answers.Texts(), expected);
        // The "whole" case has no second message, so index 1 is read only when it exists.
        if (Answers.Messages.size() == 2) {
            EXPECT_EQ(Answers.Messages[1].Icon, PromptIcon::Warning);
            EXPECT_EQ(Answers.Messages[1].Buttons, PromptButtons::Ok);
        }
        // The drawing is read as ever, under its own name.
        EXPECT_EQ(Layers().LayerCount(), c.Layers);
        EXPECT_EQ(Title(), "wall.txt");
        EXPECT_EQ(View().State().DrawingPath(), path);
        EXPECT_EQ(Frame->RecentFiles().Paths().value(0), path);
    }
}

TEST_F(OpenFileTest, AFileTooLargeToBeADrawingIsRefusedAtOnce)
{
    const QString path = Sparse("big.txt", MaxFileBytes() + 1);
    int progressShown = 0;
    QTimer watch;
    // A zero-interval timer fires whenever the event loop is free, so a modal progress dialog that
    // ran events during the open would be counted.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            ++progressShown;
    });
    watch.start(0);
    Open(path);
    watch.stop();
    EXPECT_EQ(progressShown, 0) << "refused by its size, before a byte is read";
    ASSERT_EQ(Answers.Messages.size(), 2);
    EXPECT_EQ(Answers.Messages[1].Text, "big.txt is too large to be a drawing");
    EXPECT_EQ(Answers.Messages[1].Icon, PromptIcon::Warning);
    ExpectEmptyDrawingWithoutFile();

    Answers.Messages.clear();
    Files.Calls.clear();
    Files.Answers = {QString()};
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
    // Only the size is compared, since reading the file back would load all of it into memory.
    EXPECT_EQ(QFileInfo(path).size(), MaxFileBytes() + 1);
}

TEST_F(OpenFileTest, AStyleFileTooLargeKeepsTheCatalogue)
{
    const QString path = Sparse("big.sty", MaxFileBytes() + 1);
    const size_t styles = View().State().TheBrickTypes.Styles().size();
    Answers.Messages.clear();
    Files.Answers = {path};
    Frame->RouteCommand(CommandId::StyleOpen);
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "big.sty is too large to be a brick-style file");
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Warning);
    EXPECT_EQ(View().State().TheBrickTypes.Styles().size(), styles);
    // Without this, an empty catalogue before and after would satisfy the comparison above.
    EXPECT_GT(styles, 0u);
}

// A large drawing is read under the progress dialog, the window alive meanwhile.
class LargeOpenTest : public OpenFileTest {
protected:
    void SetUp() override
    {
        OpenFileTest::SetUp();
        const QByteArray brick = "Bricktype:\r\n1\r\nRotation:\r\n3\r\nXPosition:\r\n5\r\nYPosition:\r\n0\r\n";
        // A brick takes 59 bytes, and the division rounds down, so the bricks fall less than 59
        // bytes short of three times ProgressFromBytes, well past the threshold.
        Bricks = int(3 * ProgressFromBytes / brick.size());
        Path = Put("big.txt", "LayerName\r\nBig\r\nLevel\r\n0\r\n" + brick.repeated(Bricks));
        // Ticks of a timer show that events are answered while the file is read.
        QObject::connect(&Ticker, &QTimer::timeout, [this] {
            ++Ticks;
            if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())) {
                Shown = dialog->labelText();
                Modality = dialog->windowModality();
                if (CancelIt) {
                    // Cleared before the click, so that events run by the click cannot lead a
                    // further tick to click again.
                    CancelIt = false;
                    QPushButton* cancel = dialog->findChild<QPushButton*>();
                    ASSERT_NE(cancel, nullptr);
                    QTest::mouseClick(cancel, Qt::LeftButton);
                }
            }
        });
    }
    // Opens the file, counting the ticks of the read alone.
    void OpenCounting()
    {
        Answers.Messages.clear();
        Files.Answers = {Path};
        Ticker.start(0);
        // The key is sent without Press, whose Settle would run the event loop while the ticker is
        // on and count ticks that have nothing to do with the read.
        QTest::keyClick(Frame->windowHandle(), Qt::Key_O, Qt::ControlModifier);
        Ticker.stop();
        TicksDuring = Ticks;
        Settle();
    }

    int Bricks = 0;
    QString Path;
    QTimer Ticker;
    int Ticks = 0;
    int TicksDuring = 0;
    bool CancelIt = false;
    QString Shown;
    Qt::WindowModality Modality = Qt::NonModal;
};

TEST_F(LargeOpenTest, ALargeDrawingIsReadWhileTheWindowLives)
{
    OpenCounting();
    EXPECT_GT(TicksDuring, 0) << "the event loop ran during the read";
    // Shown and Modality are filled only by a tick that sees the dialog. Their initial values,
    // empty and NonModal, fail these checks if none did.
    EXPECT_EQ(Shown, "Reading big.txt");
    EXPECT_EQ(Modality, Qt::ApplicationModal) << "nothing else starts while a file is half read";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
    EXPECT_EQ(Answers.Texts(), QStringList{"Close the current drawing ?"});
    ASSERT_EQ(Layers().LayerCount(), 1);
    EXPECT_EQ(Layers().Slot(0)->Bricks.size(), size_t(Bricks));
    EXPECT_EQ(Title(), "big.txt");
    EXPECT_EQ(Frame->RecentFiles().Paths().value(0), Path);
}

TEST_F(LargeOpenTest, CancelLeavesTheEmptyDrawingWithNothingHalfRead)
{
    CancelIt = true;
    OpenCounting();
    // The flag drops only once a tick has found the dialog, so a read too quick to show one cannot
    // pass as cancelled.
    EXPECT_FALSE(CancelIt) << "Cancel was clicked";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Answers.Texts(), QStringList{"Close the current drawing ?"});
    ExpectEmptyDrawingWithoutFile();
    // The empty drawing left by Cancel must not count as changed.
    EXPECT_TRUE(View().State().Document.UndoStack().isClean());
}

// The command line's first window reads through the same path.
TEST_F(ShellTest, AFileThatIsNoDrawingNamedOnTheCommandLineOpensNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wall.jpg");
    // The length is given because the fifth byte is zero, where a plain C string would end.
    const QByteArray bytes("\xff\xd8\xff\xe0\0\x10JFIF\0", 11);
    {
        // The inner scope closes the file, so all its bytes are on disk before the editor starts
        // and reads it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    CMainFrame& frame = Start(path);
    // There is no earlier drawing to close at start, so the refusal is the only message.
    EXPECT_EQ(Answers.Texts(), QStringList{"wall.jpg holds no Plinthar drawing."});
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Warning);
    EXPECT_TRUE(frame.ActiveView()->State().DrawingPath().isEmpty());
    EXPECT_FALSE(frame.RecentFiles().Paths().contains(path));
    Files.Answers = {QString()};
    QTest::keyClick(frame.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

} // namespace
