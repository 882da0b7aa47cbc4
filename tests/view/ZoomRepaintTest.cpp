// A zoomed window keeps a true picture: after every edit of a long random run,
// at zooms changed now and then (by command and by the wheel), its picture,
// painted in part or in bands, is that of one full paint at its zoom.

#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/PaintContext.h"
#include "render/ScenePainter.h"
#include "render/ViewZoom.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Returns an empty string without showing anything, so a random key or command that asks for a
// file name can't stall the run on a dialog.
class NoFileChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

// Sizes the window and also bounds the random points, so changing it moves every click with it.
constexpr QSize WindowSize(900, 640);

// View is built from the three members above it and declared after them, so it is destroyed first.
struct ZoomRepaintTest : ::testing::Test {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoFileChooser Chooser;
    std::unique_ptr<CPlintharView> View;
    // The fixed seed makes every run draw the same bricks and edits, so an edit number in a
    // failure can be replayed. One extra draw anywhere shifts all that follow.
    QRandomGenerator Random{20261219};

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(WindowSize);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        Layer layers;
        layers.ResetToLayer0();
        for (int slot = 0; slot < 3; ++slot) {
            if (slot > 0)
                layers.InsertLayer(slot, DrawingLayer(QStringLiteral("Course %1").arg(slot), 75));
            // 150 bricks on each of three layers. The braces fix the order of the four draws: X,
            // Y, StyleId, Rotation.
            for (int i = 0; i < 150; ++i)
                layers.Slot(slot)->Bricks.push_back({.X = Random.bounded(-1500, 2500), .Y = Random.bounded(-1500, 2000),
                                                     .StyleId = Random.bounded(0, 12),
                                                     .Rotation = Random.bounded(0, 24)});
        }
        View->State().Document.ResetDrawing(std::move(layers));
        View->PaintNow();
        Settle();
    }

    void Settle()
    {
        // Several rounds, since handling one event can post another, such as a repaint.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }

    // The reference picture: the whole scene painted at the window's present zoom into an image of
    // its own, leaving the window's picture untouched.
    QImage FreshPaint()
    {
        // Images compare equal only if size and format match too, so both must be those of the
        // window's picture.
        QImage image(View->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintContext ctx{painter, painter, View->size(), View->State(), Settings};
        ctx.Zoom = ZoomAboutDisplayOrigin(View->ZoomFactor(), View->State().Layers(), Settings);
        PaintScene(ctx);
        return image;
    }

    // x runs from 230 to 899 and y from 0 to 639, as the upper bounds are exclusive; the leftmost
    // 230 pixels are never hit.
    QPoint AnyPoint() { return {Random.bounded(230, WindowSize.width()), Random.bounded(0, WindowSize.height())}; }

    // Makes one random edit and returns its description for the failure message. Of 100 picks, 25
    // click, 35 type a character, 20 press a special key, 10 undo, 5 run a view command and 5 turn
    // the wheel.
    QString Act()
    {
        static const QString keys = QStringLiteral("ijkmaswz+-cdfrlo0123456789q");
        const int pick = Random.bounded(0, 100);
        if (pick < 25) {
            const QPoint at = AnyPoint();
            QTest::mouseClick(View.get(), Qt::LeftButton, Qt::NoModifier, at);
            return QStringLiteral("click at %1,%2").arg(at.x()).arg(at.y());
        }
        if (pick < 60) {
            const QChar c = keys[Random.bounded(0, int(keys.size()))];
            QTest::keyClick(View.get(), c.toLatin1());
            return QStringLiteral("key %1").arg(c);
        }
        if (pick < 80) {
            static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,  Qt::Key_Down, Qt::Key_Delete,
                                            Qt::Key_Home, Qt::Key_End,   Qt::Key_F7, Qt::Key_F12};
            const Qt::Key key = moves[Random.bounded(0, int(std::size(moves)))];
            QTest::keyClick(View.get(), key);
            return QStringLiteral("key %1").arg(QKeySequence(key).toString());
        }
        if (pick < 90) {
            View->RunCommand(CommandId::EditUndo);
            return QStringLiteral("undo");
        }
        if (pick < 95) {
            static const CommandId zooms[] = {CommandId::ZoomIn, CommandId::ZoomOut, CommandId::ActualSize,
                                              CommandId::FitDrawing, CommandId::ShowGrid};
            const CommandId id = zooms[Random.bounded(0, int(std::size(zooms)))];
            View->RunCommand(id);
            return QStringLiteral("command %1").arg(int(id));
        }
        const QPointF at = AnyPoint();
        // Gives -240, -120, 0, 120 or 240, so a turn of nothing is tried as well.
        const int angle = Random.bounded(-2, 3) * 120;
        QWheelEvent wheel(at, View->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(View.get(), &wheel);
        return QStringLiteral("wheel %1 at %2,%3").arg(angle).arg(at.x()).arg(at.y());
    }
};

TEST_F(ZoomRepaintTest, EveryEditAtEveryZoomEndsWithThePictureOfAFullPaint)
{
    Settings.SetGridWidth(300);
    View->SetZoomFactor(0.5);
    Settle();
    int zoomedPartial = 0;
    constexpr int Edits = 600;
    // The zoom is set at edits 50, 250 and 450 to the smallest and at 150, 350 and 550 to the
    // largest. No Settle comes between it and the edit, so one picture has to take in both.
    for (int i = 0; i < Edits; ++i) {
        // Now and then a zoom of its own, so that the far ends are visited too.
        if (i % 100 == 50)
            View->SetZoomFactor(i % 200 == 50 ? MinZoom : MaxZoom);
        const QString action = Act();
        Settle();
        // Stops at the first mismatch, since later edits would build on a picture already wrong.
        ASSERT_EQ(View->Picture(), FreshPaint())
            << "after edit " << i << " at zoom " << View->ZoomFactor() << ": " << action.toStdString();
        zoomedPartial += View->LastPaintWasPartial() && View->ZoomFactor() != 1.0;
    }
    // Without this the test could pass on full paints alone; at least 61 of the 600 edits must end
    // on a partial paint away from zoom 1.
    EXPECT_GT(zoomedPartial, Edits / 10) << "partial paints at a zoom were put to the test";
}

} // namespace
