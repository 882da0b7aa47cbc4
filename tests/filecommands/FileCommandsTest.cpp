// The drawing and style commands of a window: every message path, the flags
// they set and clear, titles, recent files and the files they leave behind.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "filecommands/DrawingCommands.h"
#include "filecommands/StyleCommands.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ScriptedChooser final : public FileChooser {
public:
    QStringList Paths; // handed out in order; empty means cancelled
    QList<FileChooserMode> Modes;
    QString Choose(FileChooserMode mode, const QString&) override
    {
        // Recorded before the answer is known, so a cancelled dialog counts too and the size of
        // Modes is the number of dialogs shown.
        Modes.append(mode);
        return Paths.isEmpty() ? QString() : Paths.takeFirst();
    }
};

struct Window {
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;
    ScriptedChooser Chooser;
    QString Title = QStringLiteral("Plinthar1");
    int Redraws = 0;
    int Backgrounds = 0;
    QStringList Recent;
    // Stays below the members it refers to, since members are initialised in order. The callbacks
    // capture this, so a Window must stay where it was built.
    FileCommandContext Ctx{View, Settings, Prompts, Chooser,
                           [this](const QString& t) { Title = t; },
                           [this] { ++Redraws; },
                           [this] { ++Backgrounds; },
                           [this](const QString& p) { Recent.append(p); }};

    // Writes straight into the bottom layer rather than pushing an edit on the document, so a test
    // gets its bricks without running any editing command.
    void AddBrick(int x) { TestLayers(View).Slot(0)->Bricks.push_back({.X = x, .StyleId = 3}); }
    size_t BrickCount() { return TestLayers(View).Slot(0)->Bricks.size(); }
    void ExpectUnlocked()
    {
        EXPECT_FALSE(Settings.InputLock());
    }
};

QByteArray ReadAll(const QString& path)
{
    // A file that cannot be opened reads as empty, so a comparison with expected contents fails
    // instead of stopping the test.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT returns from this helper only; the calling test runs on and fails at its own
    // checks.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Both the input of the open tests and the exact bytes Save As must produce, so field order and
// CRLF line ends matter here. The brick has style 3, rotation 5 and X 115.
const QByteArray OneBrickFile = "LayerName\r\nLayer 0\r\nLevel\r\n0\r\nBricktype:\r\n3\r\nRotation:\r\n5\r\n"
                                "XPosition:\r\n115\r\nYPosition:\r\n0\r\n";

TEST(DrawingCommands, OpenReadsTheChosenFileAndTitlesTheWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wall.txt");
    WriteAll(path, OneBrickFile);
    Window w;
    w.AddBrick(1);
    // Moved off zero so that the check for 0 below shows that opening resets the view.
    w.Settings.SetDisplayOffsetX(40);
    w.Chooser.Paths = {path};
    // No answer is scripted, yet the open goes ahead: the recording prompts agree by default.
    OpenDrawing(w.Ctx);
    EXPECT_EQ(w.Prompts.Texts(), QStringList{"Close the current drawing ?"});
    EXPECT_EQ(w.Prompts.Messages[0].Buttons, PromptButtons::YesNo);
    ASSERT_EQ(w.BrickCount(), 1u);
    EXPECT_EQ(TestLayers(w.View).Slot(0)->Bricks[0].X, 115);
    EXPECT_EQ(w.Title, QStringLiteral("wall.txt"));
    EXPECT_EQ(w.View.DrawingPath(), path);
    EXPECT_EQ(w.Settings.DisplayOffsetX(), 0);
    EXPECT_EQ(w.Recent, QStringList{path});
    EXPECT_EQ(w.Redraws, 1);
    EXPECT_EQ(w.Backgrounds, 1);
    EXPECT_EQ(w.Chooser.Modes, QList<FileChooserMode>{FileChooserMode::Open});
    w.ExpectUnlocked();
    EXPECT_TRUE(w.View.SuspendPaint); // until the posted redraw runs
}

// Three ways to end without a drawing. Refusing to close leaves everything alone; cancelling the
// chooser and failing to read both come after the close, so the window is retitled and redrawn.
TEST(DrawingCommands, OpenWaysOut)
{
    Window declined;
    declined.AddBrick(1);
    declined.Prompts.Answers = {PromptAnswer::No};
    OpenDrawing(declined.Ctx);
    EXPECT_EQ(declined.Prompts.Texts().last(),
              QStringLiteral("File open aborted\nbecause you choose\nnot to close your current drawing."));
    EXPECT_EQ(declined.BrickCount(), 1u);
    EXPECT_EQ(declined.Title, QStringLiteral("Plinthar1"));
    EXPECT_EQ(declined.Redraws, 0);
    EXPECT_FALSE(declined.View.SuspendPaint);
    declined.ExpectUnlocked();

    Window cancelled;
    cancelled.View.SetDrawingPath(QStringLiteral("/tmp/old.txt"));
    cancelled.AddBrick(1);
    OpenDrawing(cancelled.Ctx);
    // Consent to close comes before the chooser, so by the time the user cancels, the bricks and
    // the old path are already gone.
    EXPECT_EQ(cancelled.BrickCount(), 0u);
    EXPECT_EQ(cancelled.Title, QStringLiteral("Not a file"));
    EXPECT_TRUE(cancelled.View.DrawingPath().isEmpty());
    EXPECT_EQ(cancelled.Redraws, 1);
    cancelled.ExpectUnlocked();

    Window missing;
    missing.Chooser.Paths = {QStringLiteral("/nonexistent/dir/wall.txt")};
    OpenDrawing(missing.Ctx);
    EXPECT_EQ(missing.Prompts.Texts().last(), QStringLiteral("File Open:\nError: failed to open the file"));
    EXPECT_EQ(missing.Title, QStringLiteral("Not a file"));
    // The chosen path is kept although nothing was read from it, but it does not enter the recent
    // files.
    EXPECT_EQ(missing.View.DrawingPath(), QStringLiteral("/nonexistent/dir/wall.txt"));
    EXPECT_EQ(missing.Redraws, 1);
    EXPECT_TRUE(missing.Recent.isEmpty());
    missing.ExpectUnlocked();
}

// Runs its scope in `folder`, as an editor started there would, and goes back.
struct InFolder {
    // Initialised before the constructor body changes folder, so it holds the folder to return to.
    QString Was = QDir::currentPath();
    explicit InFolder(const QString& folder) { EXPECT_TRUE(QDir::setCurrent(folder)) << folder.toStdString(); }
    ~InFolder() { QDir::setCurrent(Was); }
};

TEST(DrawingCommands, ARelativePathIsKeptAbsoluteAndSavesToItsFileFromAnyFolder)
{
    QTemporaryDir started, elsewhere;
    // The scratch folder may itself lie behind a link; the expected paths have folder links
    // resolved, so they must be built from the canonical one.
    const QString x = QFileInfo(started.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(x).mkdir("sub"));
    ASSERT_TRUE(QFile::link(x + "/sub", x + "/lnk"));
    ASSERT_TRUE(QFile::link(x, elsewhere.filePath("to-x")));
    WriteAll(x + "/a.txt", OneBrickFile);
    WriteAll(x + "/sub/b.txt", OneBrickFile);
    ASSERT_TRUE(QFile::link(x + "/a.txt", x + "/alink.txt"));
    const struct {
        QString Given;
        QString Kept;
    } cases[] = {
        {"a.txt", x + "/a.txt"},
        {"./a.txt", x + "/a.txt"},
        {"sub/../a.txt", x + "/a.txt"},
        {"lnk/b.txt", x + "/sub/b.txt"},           // a folder's link is resolved
        {"lnk/../a.txt", x + "/a.txt"},            // as the system resolves "..": the link's target's parent
        {elsewhere.filePath("to-x/a.txt"), x + "/a.txt"},
        {"alink.txt", x + "/alink.txt"},           // the file's own link keeps its name, and the title
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Given.toStdString());
        Window w;
        w.Chooser.Paths = {c.Given};
        {
            // The folder is left again before the checks and the save, so a path kept relative
            // would no longer lead to the file.
            const InFolder in(x);
            OpenDrawing(w.Ctx);
        }
        EXPECT_EQ(w.View.DrawingPath(), c.Kept);
        EXPECT_EQ(w.Recent, QStringList{c.Kept});
        EXPECT_EQ(w.Title, QFileInfo(c.Kept).fileName());
        ASSERT_EQ(w.BrickCount(), 1u);

        // Saved from another folder: the file it was read from, nothing beside the editor.
        const QByteArray before = ReadAll(c.Kept);
        // A new brick is written last, so the file must now end with X 7, which the check on the
        // ending below looks for.
        w.AddBrick(7);
        {
            const InFolder in(elsewhere.path());
            SaveDrawing(w.Ctx);
        }
        EXPECT_EQ(w.Prompts.Texts().last(), QStringLiteral("File Saved OK"));
        EXPECT_NE(ReadAll(c.Kept), before);
        EXPECT_TRUE(ReadAll(c.Kept).endsWith("XPosition:\r\n7\r\nYPosition:\r\n0\r\n"));
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{});
        // Several cases reach the same a.txt, and each expects to open exactly one brick, so the
        // file is put back before the next case.
        WriteAll(c.Kept, OneBrickFile);
    }

    // Save As to a relative name: shown as typed, kept absolute.
    Window w;
    w.Chooser.Paths = {"sub/../c.txt"};
    {
        const InFolder in(x);
        SaveDrawingAs(w.Ctx);
    }
    EXPECT_EQ(w.Prompts.Texts(), (QStringList{"sub/../c.txt", "File Saved OK"}));
    EXPECT_EQ(w.View.DrawingPath(), x + "/c.txt");
    EXPECT_EQ(w.Recent, QStringList{x + "/c.txt"});
    EXPECT_EQ(w.Title, QStringLiteral("c.txt"));
    EXPECT_TRUE(QFileInfo::exists(x + "/c.txt"));
}

TEST(DrawingCommands, CloseAsksAndEmptiesTheDrawing)
{
    Window kept;
    kept.AddBrick(1);
    kept.View.SetDrawingPath(QStringLiteral("/tmp/a.txt"));
    kept.Prompts.Answers = {PromptAnswer::No};
    CloseCommand(kept.Ctx);
    EXPECT_EQ(kept.BrickCount(), 1u);
    EXPECT_EQ(kept.View.DrawingPath(), QStringLiteral("/tmp/a.txt"));
    EXPECT_EQ(kept.Title, QStringLiteral("Plinthar1"));
    // Close redraws once even when the user says No, unlike a declined open, which does not
    // redraw.
    EXPECT_EQ(kept.Redraws, 1);
    kept.ExpectUnlocked();

    Window closed;
    closed.AddBrick(1);
    closed.Settings.SetActiveLayer(0);
    TestLayers(closed.View).InsertLayer(1, DrawingLayer(QStringLiteral("top"), 62));
    // The active layer is the one that closing removes. With one layer left, index 1 would point
    // past the end, so it must go back to 0.
    closed.Settings.SetActiveLayer(1);
    CloseCommand(closed.Ctx);
    EXPECT_EQ(TestLayers(closed.View).LayerCount(), 1);
    EXPECT_EQ(closed.BrickCount(), 0u);
    EXPECT_EQ(closed.Settings.ActiveLayer(), 0);
    EXPECT_EQ(closed.Title, QStringLiteral("Not a file"));
    EXPECT_EQ(closed.Backgrounds, 1);
    closed.ExpectUnlocked();
}

TEST(DrawingCommands, SaveAsShowsThePathWritesAndTitles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pier.txt");
    Window w;
    // The same values as in OneBrickFile, so the saved file can be compared byte for byte.
    TestLayers(w.View).Slot(0)->Bricks.push_back({.X = 115, .StyleId = 3, .Rotation = 5});
    w.Chooser.Paths = {path};
    SaveDrawing(w.Ctx); // no path yet: behaves as Save As
    EXPECT_EQ(w.Prompts.Texts(), (QStringList{path, "File Saved OK"}));
    EXPECT_EQ(ReadAll(path), OneBrickFile);
    EXPECT_EQ(w.Title, QStringLiteral("pier.txt"));
    EXPECT_EQ(w.Recent, QStringList{path});
    EXPECT_EQ(w.Chooser.Modes, QList<FileChooserMode>{FileChooserMode::Save});
    EXPECT_EQ(w.Redraws, 1);
    // Painting is already allowed again when a save returns, whereas an open leaves it suspended
    // until its redraw runs.
    EXPECT_FALSE(w.View.SuspendPaint);
    w.ExpectUnlocked();

    w.AddBrick(7); // a second Save writes to the same path without asking
    SaveDrawing(w.Ctx);
    // Still the one dialog from the first save, so the second went straight to the kept path.
    EXPECT_EQ(w.Chooser.Modes.size(), 1);
    EXPECT_EQ(w.Prompts.Texts().last(), QStringLiteral("File Saved OK"));
    EXPECT_TRUE(ReadAll(path).endsWith("XPosition:\r\n7\r\nYPosition:\r\n0\r\n"));
}

TEST(DrawingCommands, AFailedSaveLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    // A regular file stands where a folder is needed, so creating anything below it fails for
    // every user, root included, without touching permissions.
    const QString blocker = dir.filePath("not-a-dir");
    WriteAll(blocker, "old contents");
    const QString impossible = blocker + QStringLiteral("/wall.txt");

    Window saveAs;
    saveAs.Chooser.Paths = {impossible};
    SaveDrawingAs(saveAs.Ctx);
    EXPECT_EQ(saveAs.Prompts.Texts(),
              (QStringList{impossible, "File Save As:\nError: failed to create/open file"}));
    // The path is stored even though the save failed, while the title changes only on success.
    EXPECT_EQ(saveAs.View.DrawingPath(), impossible);
    EXPECT_EQ(saveAs.Title, QStringLiteral("Plinthar1"));
    EXPECT_EQ(saveAs.Redraws, 1);
    saveAs.ExpectUnlocked();
    EXPECT_FALSE(saveAs.View.SuspendPaint);

    SaveDrawing(saveAs.Ctx); // the path stays: Save now fails without asking
    EXPECT_EQ(saveAs.Prompts.Texts().last(), QStringLiteral("File Save:\nError: failed to open file"));
    // The one redraw is from Save As; a failed Save adds none.
    EXPECT_EQ(saveAs.Redraws, 1);
    EXPECT_EQ(ReadAll(blocker), QByteArray("old contents"));

    Window cancelled;
    // With no path scripted the chooser is cancelled: no message appears, but Save As still
    // redraws.
    SaveDrawingAs(cancelled.Ctx);
    EXPECT_TRUE(cancelled.Prompts.Texts().isEmpty());
    EXPECT_EQ(cancelled.Redraws, 1);
    cancelled.ExpectUnlocked();
}

TEST(StyleCommands, SaveThenLoadBringsTheCatalogueBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("styles.txt");
    Window w;
    w.Chooser.Paths = {path};
    SaveStyles(w.Ctx);
    EXPECT_EQ(w.Prompts.Texts(), QStringList{"File Saved OK"});
    EXPECT_EQ(w.View.StyleFilePath, path);
    EXPECT_EQ(w.Redraws, 1);
    SaveStyles(w.Ctx); // no dialog the second time
    EXPECT_EQ(w.Chooser.Modes.size(), 1);

    Window other;
    // Emptied first, so the equality below can only come from what the file brought in.
    other.View.TheBrickTypes.Clear();
    other.Settings.SetCurrentStyle(7);
    other.View.SampleFaceUp = 1;
    other.Chooser.Paths = {path};
    LoadStyles(other.Ctx);
    EXPECT_EQ(other.Prompts.Texts(), QStringList{"51  brick styles loaded."});
    EXPECT_EQ(other.View.TheBrickTypes, w.View.TheBrickTypes);
    // Style 7 exists among the 51 loaded, so the choice survives the load.
    EXPECT_EQ(other.Settings.CurrentStyle(), 7);
    EXPECT_EQ(other.View.SampleRotation(), 3);
    EXPECT_EQ(other.Chooser.Modes, QList<FileChooserMode>{FileChooserMode::Open});
    EXPECT_FALSE(other.Settings.InputLock());
    EXPECT_FALSE(other.View.SuspendPaint);
}

TEST(StyleCommands, FailuresKeepTheCatalogueAndThePath)
{
    Window w;
    w.Chooser.Paths = {QStringLiteral("/nonexistent/styles.txt")};
    LoadStyles(w.Ctx);
    EXPECT_EQ(w.Prompts.Texts(), QStringList{"File Open:\nError: failed to open the file"});
    // A load that cannot open its file leaves the built-in styles in place, though the path it
    // tried is kept.
    EXPECT_EQ(w.View.TheBrickTypes.Count(), 51);
    EXPECT_EQ(w.View.StyleFilePath, QStringLiteral("/nonexistent/styles.txt"));
    SaveStyles(w.Ctx); // the kept path is written to without asking, and fails
    EXPECT_EQ(w.Prompts.Texts().last(), QStringLiteral("File Save As:\nError: failed to create/open file"));
    // Neither failure redraws, where a failed Save As of a drawing does.
    EXPECT_EQ(w.Redraws, 0);

    Window cancelled;
    LoadStyles(cancelled.Ctx);
    SaveStylesAs(cancelled.Ctx);
    EXPECT_TRUE(cancelled.Prompts.Texts().isEmpty());
    EXPECT_TRUE(cancelled.View.StyleFilePath.isEmpty());

    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.txt");
    // An empty file opens without error and counts as a catalogue of no styles, so it replaces the
    // current one.
    WriteAll(empty, "");
    Window emptied;
    emptied.Settings.SetCurrentStyle(5);
    emptied.Chooser.Paths = {empty};
    LoadStyles(emptied.Ctx);
    EXPECT_EQ(emptied.Prompts.Texts(), QStringList{"0  brick styles loaded."});
    EXPECT_TRUE(emptied.View.TheBrickTypes.IsEmpty());
    // Style 5 no longer exists in an empty catalogue, so the choice falls back to 0.
    EXPECT_EQ(emptied.Settings.CurrentStyle(), 0);
}

} // namespace
