// The editor's file commands on real failures: each box keeps its words, and
// the window's debug log and status bar say which path failed and why.

#include "filecommands/DrawingCommands.h"
#include "support/NewWindowSettings.h"
#include "filecommands/StyleCommands.h"
#include "files/BoundedRead.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "support/DocumentTestAccess.h"
#include "support/FileAccessLimits.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Makes file commands fail on the real file system and checks what the user is told in the message
// box, the debug log and the status bar. Each table of causes or commands is run with a fresh
// Window per entry, and ExpectReported compares the outcome. The box keeps general words, while
// the log and status line carry the path and the reason. The fixture's scratch folder holds a
// subfolder that serves both as a place where writing is forbidden and as a folder opened like a
// file.
class ChosenPaths final : public FileChooser {
public:
    QStringList Paths;
    QString Choose(FileChooserMode, const QString&) override { return Paths.isEmpty() ? QString() : Paths.takeFirst(); }
};

struct Window {
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;
    ChosenPaths Chooser;
    QStringList Status;
    // The title, redraw, background and recent-file callbacks are left empty, so the commands run
    // here with none of them; the status callback is the last argument.
    FileCommandContext Ctx{View, Settings, Prompts, Chooser, {}, {}, {}, {}, nullptr, {}, nullptr,
                           [this](const QString& text) { Status.append(text); }};
};

struct Command {
    const char* Name;
    // Hands over the path where the command looks for it: the chooser for the Save As commands,
    // the drawing's own path for Save.
    std::function<void(Window&, const QString& path)> Run;
    const char* Box; // the words of the box, as they have always been
    const char* Verb;
};

// Each command that writes, run on `path`.
const Command WritingCommands[] = {
    {"Save As", [](Window& w, const QString& path) { w.Chooser.Paths = {path}; SaveDrawingAs(w.Ctx); },
     "File Save As:\nError: failed to create/open file", "write"},
    {"Save", [](Window& w, const QString& path) { w.View.SetDrawingPath(path); SaveDrawing(w.Ctx); },
     "File Save:\nError: failed to open file", "write"},
    {"Save Styles As", [](Window& w, const QString& path) { w.Chooser.Paths = {path}; SaveStylesAs(w.Ctx); },
     "File Save As:\nError: failed to create/open file", "write"},
};

// The box and the log are judged by their last entry, but the status must hold exactly this one
// line, so a failure reported twice is caught. A failed ASSERT leaves only this helper, not the
// test.
void ExpectReported(const Window& w, const QString& box, const QString& line)
{
    ASSERT_FALSE(w.Prompts.Texts().isEmpty());
    EXPECT_EQ(w.Prompts.Texts().last(), box);
    ASSERT_FALSE(w.View.DebugLog.Lines().isEmpty());
    EXPECT_EQ(w.View.DebugLog.Lines().last(), line);
    EXPECT_EQ(w.Status, QStringList{line});
}

class FileErrorReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Others may pass through, so that a folder inside can be locked against them alone.
        ASSERT_TRUE(QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                          QFileDevice::ExeOther));
        // Only created here; it stays writable until a test locks it.
        ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
    }
    QString Path(const QString& name) const { return Dir.filePath(name); }
    QTemporaryDir Dir;
};

TEST_F(FileErrorReport, AWriteThatCannotBeginNamesThePathAndTheReason)
{
    // A name of 300 characters exceeds the usual limit of 255 bytes. It is tried as the file's
    // name and as its folder's, since the failure must be reported alike at either place.
    const struct {
        QString Path;
        const char* Reason;
    } causes[] = {
        {Path("no folder/wall.txt"), "No such file or directory"},
        {Path(QString(300, QLatin1Char('w'))), "File name too long"},
        {Path(QString(300, QLatin1Char('f')) + "/wall.txt"), "File name too long"},
    };
    for (const auto& cause : causes) {
        for (const Command& command : WritingCommands) {
            SCOPED_TRACE(std::string(command.Name) + " " + cause.Reason);
            Window w;
            command.Run(w, cause.Path);
            ExpectReported(w, command.Box, QStringLiteral("Cannot write %1: %2").arg(cause.Path, cause.Reason));
        }
    }
}

TEST_F(FileErrorReport, AWriteWithoutPermissionSaysSo)
{
    const QString path = Path("locked/wall.txt");
    // Lives to the end of the test, so that each command in the loop meets the locked folder.
    const UnwritableDirectory unwritable(Path("locked"));
    ASSERT_TRUE(unwritable.Active) << "the scratch folder could not be locked";
    for (const Command& command : WritingCommands) {
        SCOPED_TRACE(command.Name);
        Window w;
        command.Run(w, path);
        ExpectReported(w, command.Box, "Cannot write " + path + ": Permission denied");
    }
}

TEST_F(FileErrorReport, AFullDiskSaysNoSpaceLeft)
{
    const SmallFileSystem small;
    if (!small.Active)
        GTEST_SKIP() << "a 64 KiB tmpfs cannot be mounted here (only root may mount one)";
    const QString path = small.FilePath("wall.txt");
    const struct {
        const char* Name;
        std::function<void(Window&)> Run;
        const char* Box;
    } commands[] = {
        {"Save As", [&](Window& w) { w.Chooser.Paths = {path}; SaveDrawingAs(w.Ctx); },
         "File Save As:\nError: failed to write layer information."},
        {"Save", [&](Window& w) { w.View.SetDrawingPath(path); SaveDrawing(w.Ctx); },
         "File Save:\nError: failed to write layer information."},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.Name);
        Window w;
        // The position lines alone take 41 bytes a brick (12 + 8 for X, 12 + 9 for Y with CRLF),
        // so 4,000 bricks need at least 164,000 bytes, far over the 65,536 of the disk. The file
        // can be created, and the failure comes while writing.
        TestLayers(w.View).Slot(0)->Bricks.assign(4000, PlacedBrick{.X = 123456, .Y = -123456, .StyleId = 3});
        command.Run(w);
        ExpectReported(w, command.Box, "Cannot write " + path + ": No space left on device");
        // What was written before the disk filled must not stay behind as a partial drawing.
        EXPECT_FALSE(QFile::exists(path));
    }
}

TEST_F(FileErrorReport, AnOpenThatFailsNamesThePathAndTheReason)
{
    const QString missing = Path("no folder/wall.txt");
    const QString folder = Path("locked");
    const struct {
        const char* Name;
        std::function<void(Window&)> Run;
        QString Line;
    } cases[] = {
        {"Open of a missing file", [&](Window& w) { ReadDrawingFromPath(w.Ctx, missing); },
         "Cannot open " + missing + ": No such file or directory"},
        {"Open of a folder", [&](Window& w) { ReadDrawingFromPath(w.Ctx, folder); },
         "Cannot open " + folder + ": Is a directory"},
        {"Load Styles of a missing file", [&](Window& w) { w.Chooser.Paths = {missing}; LoadStyles(w.Ctx); },
         "Cannot open " + missing + ": No such file or directory"},
        {"Load Styles of a folder", [&](Window& w) { w.Chooser.Paths = {folder}; LoadStyles(w.Ctx); },
         "Cannot open " + folder + ": Is a directory"},
        // The editor reads regular files only: a device that never ends is not opened.
        {"Open of a device", [&](Window& w) { ReadDrawingFromPath(w.Ctx, "/dev/zero"); },
         "Cannot open /dev/zero: not a regular file"},
    };
    // The box is the same for all these cases; only the log and status line tell them apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Window w;
        c.Run(w);
        ExpectReported(w, "File Open:\nError: failed to open the file", c.Line);
    }
}

TEST_F(FileErrorReport, ADrawingTooLargeIsNamedByItsPathInTheLog)
{
    const QString path = Path("big.txt");
    {
        // The inner scope closes the file, which flushes its 100 bytes before the size is judged.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, '\n'));
    }
    // One byte below the file's size, the closest limit that still refuses it.
    SetMaxFileBytes(99);
    Window w;
    ReadDrawingFromPath(w.Ctx, path);
    // The limit is set outside the window, so it is put back to 0 straight after the read, before
    // any check, and does not reach later tests.
    SetMaxFileBytes(0);
    // The box gives the bare file name, while the log and the status bar give the full path.
    EXPECT_EQ(w.Prompts.Texts(), QStringList{"big.txt is too large to be a drawing"});
    EXPECT_EQ(w.View.DebugLog.Lines().last(), path + " is too large to be a drawing");
    EXPECT_EQ(w.Status, QStringList{path + " is too large to be a drawing"});
}

} // namespace
