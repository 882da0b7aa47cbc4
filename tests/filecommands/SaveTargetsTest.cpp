// A drawing window's Save As and Save on every kind of target: what each says,
// which path the drawing keeps, and what is left on disk.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "support/SaveTargets.h"

#include "filecommands/DrawingCommands.h"
#include "filecommands/StyleCommands.h"
#include "files/DrawingFile.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace savetargets;

class ScriptedChooser final : public FileChooser {
public:
    QStringList Paths; // handed out in order; empty means cancelled
    int Calls = 0;
    QString Choose(FileChooserMode, const QString&) override
    {
        ++Calls;
        return Paths.isEmpty() ? QString() : Paths.takeFirst();
    }
};

struct Window {
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;
    ScriptedChooser Chooser;
    QString Title = QStringLiteral("Plinthar1");
    FileCommandContext Ctx{View, Settings, Prompts, Chooser,
                           [this](const QString& t) { Title = t; }, [] {}, [] {}, [](const QString&) {}};

    void AddBrick(int x) { TestLayers(View).Slot(0)->Bricks.push_back({.X = x, .StyleId = 3}); }
    QByteArray Bytes()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteDrawing(buffer, View.Layers());
        return buffer.data();
    }
};

// The data folder, where backups go when a file's own folder is closed.
class DataHome {
public:
    explicit DataHome(const QString& dir) : Saved(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir));
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", Saved); }
    DataHome(const DataHome&) = delete;
    DataHome& operator=(const DataHome&) = delete;

private:
    QByteArray Saved;
};

// Save As to the target, then, where that made it the drawing's file, a
// further brick and Ctrl+S to it: both as the target's saver.
QByteArray SaveAsThenSave(const Target& target, const QString& path, const QString& dataHome)
{
    const DataHome data(dataHome);
    Window w;
    w.AddBrick(10);
    w.Chooser.Paths = {path};
    {
        std::optional<AsNobody> nobody;
        if (target.As == Saver::Nobody)
            nobody.emplace();
        SaveDrawingAs(w.Ctx);
    }
    switch (target.Outcome) {
    case Gives::Saved:
        EXPECT_EQ(w.Prompts.Texts(), (QStringList{path, "File Saved OK"}));
        EXPECT_EQ(w.View.DrawingPath(), path);
        EXPECT_EQ(w.Title, TitleFromPath(path));
        break;
    case Gives::WrittenInto:
        EXPECT_EQ(w.Prompts.Texts(), (QStringList{path, "File Saved OK"}));
        EXPECT_EQ(w.View.DrawingPath(), QString()) << "a device is never the drawing's file";
        EXPECT_EQ(w.Title, "Plinthar1");
        return w.Bytes();
    case Gives::Refused:
        EXPECT_EQ(w.Prompts.Texts(),
                  (QStringList{path, "File Save As:\nError: " + path + " " + target.Refusal}));
        EXPECT_EQ(w.View.DrawingPath(), QString());
        EXPECT_EQ(w.Title, "Plinthar1");
        return w.Bytes();
    }
    w.AddBrick(20);
    {
        std::optional<AsNobody> nobody;
        if (target.As == Saver::Nobody)
            nobody.emplace();
        SaveDrawing(w.Ctx);
    }
    EXPECT_EQ(w.Chooser.Calls, 1);
    EXPECT_EQ(w.Prompts.Texts().last(), "File Saved OK");
    return w.Bytes();
}

TEST(SaveTargets, SaveAsThenSaveToEachKindOfFile)
{
    CheckTargets(FileTargets(), SaveAsThenSave);
}

TEST(SaveTargets, SaveAsToDevicesOfOurOwn)
{
    if (const std::optional<QString> tmpfs = InsidePrivateMounts()) {
        CheckTargets(DeviceTargets(), SaveAsThenSave, *tmpfs);
        return;
    }
    QTemporaryDir mountPoint;
    const PrivateRun run = RerunInPrivateMounts(mountPoint.path());
    if (!run.SkipReason.isEmpty())
        GTEST_SKIP() << run.SkipReason.toStdString();
    EXPECT_EQ(run.Exit, 0) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains("[  PASSED  ] 1 test")) << run.Output.toStdString();
}

// Measured before: opening a FIFO failed, yet the FIFO stayed the drawing's
// path and the next Ctrl+S put a regular file in its place.
TEST(SaveTargets, AWindowNeverTakesAPipeAsItsDrawingNorWaitsForItsReader)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const Tree before = Snapshot(dir.path());

    Window w;
    EXPECT_FALSE(ReadDrawingFromPath(w.Ctx, pipe));
    EXPECT_EQ(w.Prompts.Texts(), QStringList{"File Open:\nError: failed to open the file"});
    EXPECT_EQ(w.View.DrawingPath(), QString());

    // Nobody reads the pipe: the save fails at once instead of hanging the window.
    QElapsedTimer clock;
    clock.start();
    w.Chooser.Paths = {pipe};
    SaveDrawingAs(w.Ctx);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(w.Prompts.Texts().last(), "File Save As:\nError: failed to create/open file");
    EXPECT_EQ(w.View.DrawingPath(), QString());

    SaveDrawing(w.Ctx); // no path: asks for one, and is cancelled
    EXPECT_EQ(w.Chooser.Calls, 2);

    // The same for the catalogue: written into, never kept as its file.
    {
        PipeReader reader(pipe);
        w.Chooser.Paths = {pipe};
        SaveStylesAs(w.Ctx);
        EXPECT_EQ(w.Prompts.Texts().last(), "File Saved OK");
        EXPECT_FALSE(reader.Drain().isEmpty());
        EXPECT_EQ(w.View.StyleFilePath, QString());
    }
    EXPECT_EQ(Snapshot(dir.path()), before);
}

} // namespace
