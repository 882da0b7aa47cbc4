// The open drawings kept apart from their windows: each its own state and
// file watch, its recovery file written with what the watch knows, and the
// drawing and its recovery file gone with the last window that holds it.

#include "filecommands/DocumentManager.h"
#include "files/DrawingRecovery.h"
#include "files/RecoveryStore.h"
#include "model/edits/EditBricks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives a DocumentManager without windows: one test opens two drawings and releases the first,
// the other attaches a recovery keeper and waits for its file. The keeper writes after a delay, so
// that test polls through RunFor, which pumps the event loop until its condition holds or the time
// is up. PlaceBrick supplies the edits, pushed through the document. A reference from Open ends
// with the Release that takes away its last window.
bool RunFor(int ms, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done())
            return true;
        QThread::msleep(2);
    }
    // One last look, so that a condition met during the final sleep still counts.
    return done();
}

void PlaceBrick(CPlintharDoc& doc, std::int32_t x)
{
    // The insert index is the current brick count, so the brick goes on the end of layer 0.
    doc.Push(std::make_unique<EditBricks>(
        doc, QStringLiteral("Place Brick"), 0,
        std::vector<BrickChange>{{.What = BrickChange::Kind::Insert, .Index = doc.Layers().Slot(0)->Bricks.size(),
                                  .After = {.X = x, .Rotation = 3}}}));
}

TEST(DocumentManager, EachDrawingIsItsOwnAndClosesWithItsLastWindow)
{
    DocumentManager documents;
    ManagedDrawing& first = documents.Open();
    ManagedDrawing& second = documents.Open();
    ASSERT_EQ(documents.Count(), 2u);
    EXPECT_EQ(&documents.At(0), &first);
    EXPECT_EQ(first.Windows(), 1);
    PlaceBrick(first.State.Document, 5);
    EXPECT_EQ(first.State.Layers().Slot(0)->Bricks.size(), 1u);
    EXPECT_TRUE(second.State.Layers().Slot(0)->Bricks.empty());
    EXPECT_NE(&first.Disk, &second.Disk);

    // QPointer goes null when its object is destroyed, which shows the deletion without touching
    // the dead reference.
    const QPointer<CPlintharDoc> gone(&first.State.Document);
    documents.Release(first);
    EXPECT_TRUE(gone.isNull());
    ASSERT_EQ(documents.Count(), 1u);
    EXPECT_EQ(&documents.At(0), &second);
}

TEST(DocumentManager, TheRecoveryFileHoldsWhatTheWatchKnowsAndGoesWithTheDrawing)
{
    QTemporaryDir dir;
    // Declared before the manager, so the store is destroyed after it and its drawings.
    RecoveryStore store(dir.filePath("recovery"));
    ASSERT_TRUE(store.Usable());
    DocumentManager documents;
    ManagedDrawing& drawing = documents.Open();
    DrawingRecovery& keeper = documents.KeepRecoveryIn(drawing, store);
    EXPECT_EQ(&documents.KeepRecoveryIn(drawing, store), &keeper) << "one keeper per drawing";
    EXPECT_EQ(drawing.Recovery(), &keeper);
    keeper.SetDelays(20, 80);

    const QString path = dir.filePath("wall.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    drawing.State.SetDrawingPath(path);
    // The stamp is taken once the file is closed, with its byte written; nothing changes it
    // afterwards, so a fresh stamp can be compared with the note's.
    drawing.Disk.Follow(path, FileStamp::Of(path));
    PlaceBrick(drawing.State.Document, 7);
    auto drawings = [&] { return QDir(store.Folder()).entryList({"*.txt"}, QDir::Files); };
    ASSERT_TRUE(RunFor(2000, [&] { return drawings().size() == 1; }));
    QFile note(store.Folder() + u'/' + keeper.Entry() + ".json");
    ASSERT_TRUE(note.open(QIODevice::ReadOnly));
    const QJsonObject origin = QJsonDocument::fromJson(note.readAll()).object();
    EXPECT_EQ(origin.value("file").toObject(), FileStamp::Of(path).ToJson());

    documents.Release(drawing);
    EXPECT_TRUE(drawings().isEmpty());
    EXPECT_EQ(documents.Count(), 0u);
}

} // namespace
