// One drawing's recovery file: written only once the drawing has rested, and
// within a bound under steady work; never while the window paints; gone the
// moment the drawing has nothing unsaved, and with the drawing.

#include "FileTestSupport.h"
#include "files/DrawingRecovery.h"
#include "model/CPlintharDoc.h"
#include "model/edits/EditBricks.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Runs the event loop for `ms`, or until `done` holds.
bool RunFor(int ms, const std::function<bool()>& done = [] { return false; })
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done())
            return true;
        QThread::msleep(2);
    }
    return done();
}

class DrawingRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Store.Usable());
        Recovery = std::make_unique<DrawingRecovery>(Store, Doc);
        Recovery->SetDelays(QuietMs, LongestMs);
        Doc.SetTitle(QStringLiteral("Plinthar1"));
    }

    void PlaceBrick(int x)
    {
        const PlacedBrick brick{.X = x, .Y = 7, .StyleId = 2, .Rotation = 3};
        Doc.Push(std::make_unique<EditBricks>(
            Doc, QStringLiteral("Place Brick"), 0,
            std::vector<BrickChange>{{.What = BrickChange::Kind::Insert,
                                      .Index = Doc.Layers().Slot(0)->Bricks.size(),
                                      .After = brick}}));
    }
    QString File() const { return Recovery->Entry().isEmpty() ? QString() : Store.DrawingFile(Recovery->Entry()); }
    bool Written() const { return !File().isEmpty() && QFileInfo::exists(File()); }
    QJsonObject Note() const
    {
        return QJsonDocument::fromJson(Contents(Store.Folder() + u'/' + Recovery->Entry() + ".json")).object();
    }
    QStringList Drawings() const { return QDir(Store.Folder()).entryList({"*.txt"}, QDir::Files); }

    static constexpr int QuietMs = 150;
    static constexpr int LongestMs = 600;
    QTemporaryDir Dir;
    RecoveryStore Store{Dir.filePath("recovery")};
    CPlintharDoc Doc;
    std::unique_ptr<DrawingRecovery> Recovery;
};

TEST_F(DrawingRecoveryTest, WrittenOnceTheDrawingRestsAndGoneWhenNothingIsUnsaved)
{
    PlaceBrick(100);
    EXPECT_TRUE(Drawings().isEmpty()) << "never at once";
    ASSERT_TRUE(RunFor(QuietMs * 10, [&] { return Written(); }));
    EXPECT_EQ(Contents(File()), WrittenDrawing(Doc.Layers()));
    EXPECT_EQ(Note().value("title").toString(), "Plinthar1");
    EXPECT_EQ(Note().value("path").toString(), "");

    // Kept up to date, with where the drawing now belongs and what the window knows of that file.
    Doc.SetDrawingPath(Dir.filePath("wall.txt"));
    Doc.SetTitle(QStringLiteral("wall.txt"));
    Recovery->FileState = [] { return QJsonObject{{"size", "91"}}; };
    PlaceBrick(200);
    const QByteArray edited = WrittenDrawing(Doc.Layers());
    ASSERT_TRUE(RunFor(QuietMs * 10, [&] { return Contents(File()) == edited; }));
    EXPECT_EQ(Note().value("path").toString(), Dir.filePath("wall.txt"));
    EXPECT_EQ(Note().value("title").toString(), "wall.txt");
    EXPECT_EQ(Note().value("file").toObject(), (QJsonObject{{"size", "91"}}));

    // Undone back to nothing unsaved: gone at once, and back with the redo.
    Doc.UndoStack().undo();
    Doc.UndoStack().undo();
    EXPECT_TRUE(Drawings().isEmpty());
    Doc.UndoStack().redo();
    ASSERT_TRUE(RunFor(QuietMs * 10, [&] { return Drawings().size() == 1; }));

    // Saved.
    Doc.MarkSaved();
    EXPECT_TRUE(Drawings().isEmpty());
    RunFor(QuietMs * 2);
    EXPECT_TRUE(Drawings().isEmpty()) << "no write is left pending";

    // Emptied by Close or opened over.
    PlaceBrick(300);
    ASSERT_TRUE(RunFor(QuietMs * 10, [&] { return Written(); }));
    Layer empty;
    empty.ResetToLayer0();
    Doc.ResetDrawing(empty);
    EXPECT_TRUE(Drawings().isEmpty());

    // Closed with its window.
    PlaceBrick(400);
    ASSERT_TRUE(RunFor(QuietMs * 10, [&] { return Written(); }));
    Recovery.reset();
    EXPECT_TRUE(Drawings().isEmpty());
}

TEST_F(DrawingRecoveryTest, SteadyWorkIsStillKeptAndAPaintIsNeverInterrupted)
{
    // A change every third of the quiet time: written within the longest delay all the same.
    QElapsedTimer clock;
    clock.start();
    int x = 0;
    while (!Written() && clock.elapsed() < LongestMs * 4) {
        PlaceBrick(x += 10);
        RunFor(QuietMs / 3);
    }
    ASSERT_TRUE(Written());

    // While the window paints, the write waits for the paint to end.
    bool painting = true;
    Recovery->Busy = [&] { return painting; };
    PlaceBrick(x += 10);
    const QByteArray edited = WrittenDrawing(Doc.Layers());
    RunFor(QuietMs * 4);
    EXPECT_NE(Contents(File()), edited);
    EXPECT_TRUE(Recovery->WritePending());
    painting = false;
    EXPECT_TRUE(RunFor(QuietMs * 4, [&] { return Contents(File()) == edited; }));
}

TEST_F(DrawingRecoveryTest, AnAdoptedEntryIsKeptUntilTheDrawingIsSaved)
{
    RecoveryStore gone(Dir.filePath("recovery"));
    const QString id = gone.NewEntry();
    Layer layers;
    layers.ResetToLayer0().Bricks.push_back(PlacedBrick{.X = 5});
    ASSERT_TRUE(gone.Write(id, layers, {Dir.filePath("wall.txt"), "wall.txt"}));
    const RecoveryEntry entry{id, gone.DrawingFile(id), {Dir.filePath("wall.txt"), "wall.txt"}};

    Doc.ResetDrawing(layers);
    Doc.MarkModified();
    ASSERT_TRUE(Recovery->Adopt(entry));
    EXPECT_FALSE(Recovery->WritePending());
    EXPECT_FALSE(QFileInfo::exists(entry.DrawingFile));
    EXPECT_EQ(Contents(File()), WrittenDrawing(layers));
    RunFor(QuietMs * 3);
    EXPECT_EQ(Drawings().size(), 1);
    Doc.MarkSaved();
    EXPECT_TRUE(Drawings().isEmpty());
}

} // namespace
