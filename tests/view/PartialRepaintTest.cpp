// The view repaints only what an edit changed: after every one of a long run
// of random edits, keys and commands, its picture must equal a fresh full
// paint of the same drawing, and most edits must have been partial paints.

#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/PaintContext.h"
#include "render/ScenePainter.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Throws a repeatable stream of random clicks, keys and commands at the view and compares its
// picture after each with FreshPaint, which paints the whole scene anew from the same state and
// settings. SetUp builds three layers of scattered bricks, and the test parameter decides whether
// layer images are in use. The drawing and the edits draw on one seeded generator, so adding or
// reordering a draw changes the run from that point on. Comparisons come after Settle, because
// some edits post their repaint.
class NoFileChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

constexpr QSize WindowSize(900, 640);

// Three layers of bricks scattered round the origin, some overlapping.
Layer ScatteredDrawing(QRandomGenerator& random)
{
    Layer layers;
    layers.ResetToLayer0();
    // ResetToLayer0 already leaves slot 0 in place, so only slots 1 and 2 are inserted. Each slot
    // gets 120 bricks, 360 in all; bounded() leaves out its upper end, so rotations run from 0 to
    // 23.
    for (int slot = 0; slot < 3; ++slot) {
        if (slot > 0)
            layers.InsertLayer(slot, DrawingLayer(QStringLiteral("Course %1").arg(slot), 75));
        DrawingLayer& layer = *layers.Slot(slot);
        for (int i = 0; i < 120; ++i)
            layer.Bricks.push_back({.X = random.bounded(-300, 1400), .Y = random.bounded(-300, 900),
                                    .StyleId = random.bounded(0, 6), .Rotation = random.bounded(0, 24)});
    }
    return layers;
}

// With the layer images from the first brick, and without them at all.
struct PartialRepaintTest : ::testing::TestWithParam<bool> {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoFileChooser Chooser;
    std::unique_ptr<CPlintharView> View;
    QRandomGenerator Random{20261218};

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        // The b key among Act's keys asks for a style through this callback; a random answer keeps
        // the run from waiting for a person.
        View->ChooseBrick = [this](const PlacedBrick&) { Settings.SetCurrentStyle(Random.bounded(0, 8)); };
        // Zero keeps images from the first brick, while size_t(-1), the largest value of the type,
        // puts the threshold out of reach.
        View->Repainter().SetLayerCacheThreshold(GetParam() ? 0 : std::size_t(-1));
        View->resize(WindowSize);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        View->State().Document.ResetDrawing(ScatteredDrawing(Random));
        View->PaintNow();
        Settle();
    }

    void Settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    QImage FreshPaint()
    {
        QImage image(View->size(), QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so whatever the scene leaves bare must be filled
        // first.
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintContext ctx{painter, painter, View->size(), View->State(), Settings};
        PaintScene(ctx);
        return image;
    }

    // Starts at 230 to stay right of the sample, where a press could take hold of a handle instead
    // of laying a brick.
    QPoint AnyPoint() { return {Random.bounded(230, WindowSize.width()), Random.bounded(0, WindowSize.height())}; }

    // One action a person might take; returns what it was, for the failure message.
    QString Act()
    {
        static const QString keys = QStringLiteral("ijkmaswz+-bcdfrlo0123456789q");
        // Out of 100: 22 clicks, 40 character keys, 18 movement keys, 12 undo or redo and 8
        // commands. Undo is twice as likely as redo, since one draw in three gives redo.
        const int pick = Random.bounded(0, 100);
        if (pick < 22) {
            const QPoint at = AnyPoint();
            QTest::mouseClick(View.get(), Qt::LeftButton, Qt::NoModifier, at);
            return QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y());
        }
        if (pick < 62) {
            const QChar c = keys[Random.bounded(0, int(keys.size()))];
            QTest::keyClick(View.get(), c.toLatin1());
            return QStringLiteral("key %1").arg(c);
        }
        if (pick < 80) {
            static const Qt::Key moves[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,  Qt::Key_Down,
                                            Qt::Key_Delete, Qt::Key_Home,     Qt::Key_End, Qt::Key_PageUp,
                                            Qt::Key_PageDown};
            const Qt::Key key = moves[Random.bounded(0, int(std::size(moves)))];
            QTest::keyClick(View.get(), key);
            return QStringLiteral("key %1").arg(QKeySequence(key).toString());
        }
        if (pick < 92) {
            const bool redo = Random.bounded(0, 3) == 0;
            View->RunCommand(redo ? CommandId::EditRedo : CommandId::EditUndo);
            return redo ? QStringLiteral("redo") : QStringLiteral("undo");
        }
        static const CommandId commands[] = {CommandId::AllLayers,          CommandId::ActiveLayerOnly,
                                             CommandId::ActiveLayerPlusOne, CommandId::ActiveLayerPlusTwo,
                                             CommandId::ShowGrid,           CommandId::EditCut};
        const CommandId id = commands[Random.bounded(0, int(std::size(commands)))];
        View->RunCommand(id);
        return QStringLiteral("command %1").arg(int(id));
    }
};

TEST_P(PartialRepaintTest, EveryEditEndsWithThePictureOfAFullPaint)
{
    Settings.SetGridWidth(300);
    int partial = 0;
    constexpr int Edits = 1200;
    for (int i = 0; i < Edits; ++i) {
        const QString action = Act();
        Settle();
        // Stops at the first difference: later edits would build on a wrong picture, and the
        // message names the action that led to it.
        ASSERT_EQ(View->Picture(), FreshPaint()) << "after edit " << i << ": " << action.toStdString();
        // Each true adds one; more than 300 of the 1200 edits must end with this set.
        partial += View->LastPaintWasPartial();
        // Now and then a layer more, so that every view mode has layers to leave out.
        if (i % 300 == 299 && View->State().Layers().LayerCount() < 6) {
            // Reached when i is 299, 599, 899 or 1199 and there are fewer than six layers. Slots
            // count from 0, so LayerCount() - 1 is the last one.
            Settings.SetActiveLayer(View->State().Layers().LayerCount() - 1);
            QTest::keyClick(View.get(), 'o');
            Settle();
        }
    }
    // Without partial paints the comparison above would prove nothing.
    EXPECT_GT(partial, Edits / 4);
}

TEST_P(PartialRepaintTest, APlacingClickPaintsOnlyRoundTheNewBrick)
{
    QTest::mouseClick(View.get(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 400));
    Settle();
    EXPECT_TRUE(View->LastPaintWasPartial());
    EXPECT_EQ(View->Picture(), FreshPaint());
    View->RunCommand(CommandId::EditUndo);
    Settle();
    EXPECT_TRUE(View->LastPaintWasPartial());
    EXPECT_EQ(View->Picture(), FreshPaint());
}

TEST_P(PartialRepaintTest, AChangeMadeBehindTheDocumentsBackStillPaintsEverything)
{
    // A layer whose bricks changed without a signal cannot be followed.
    auto& bricks = const_cast<DrawingLayer*>(View->State().Layers().Slot(0))->Bricks;
    bricks.push_back({.X = 10, .Y = 10, .Rotation = 3});
    // The request does not say what changed, so the view has to notice the stray brick by itself
    // and fall back to a full paint.
    View->RequestRedraw();
    Settle();
    EXPECT_FALSE(View->LastPaintWasPartial());
    EXPECT_EQ(View->Picture(), FreshPaint());
}

INSTANTIATE_TEST_SUITE_P(LayerImages, PartialRepaintTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Kept" : "None"; });

} // namespace
