// The drawing window's view driven as a person would: clicks, drags and keys
// through QTest, with scripted message boxes and file dialogs.

#include "support/DocumentTestAccess.h"
#include "view/CPlintharView.h"
#include "view/LogList.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Sends clicks, drags and keys to a 1280 by 800 view that starts with an empty drawing, and checks
// the bricks, settings, log and paint count that result. The fixture's action helpers settle the
// event loop, so posted commands and paints have run before the checks; a test that calls the view
// directly must settle for itself. Tests that need a starting point put bricks straight into layer
// 0 through Bricks(). Message texts are collected in Prompts, and file paths come from the
// chooser's queue.
class ScriptedChooser final : public FileChooser {
public:
    QStringList Paths;
    QString Choose(FileChooserMode, const QString&) override
    {
        // Each dialog takes one path off the front, so a test queues one for each save or open;
        // with none left the answer is an empty string.
        return Paths.isEmpty() ? QString() : Paths.takeFirst();
    }
};

struct ViewFixture : ::testing::Test {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    ScriptedChooser Chooser;
    // Declared last so that it is destroyed first: the settings, prompts and chooser it was built
    // with outlive it.
    std::unique_ptr<CPlintharView> View;

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(1280, 800);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        Settle();
    }
    // Lets posted commands and paints run.
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    void Click(QPoint at)
    {
        QTest::mouseClick(View.get(), Qt::LeftButton, Qt::NoModifier, at);
        Settle();
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(View.get(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseRelease(View.get(), Qt::LeftButton, Qt::NoModifier, to);
        Settle();
    }
    void Type(const char* keys)
    {
        QTest::keyClicks(View.get(), QString::fromLatin1(keys));
        Settle();
    }
    void Key(Qt::Key key)
    {
        QTest::keyClick(View.get(), key);
        Settle();
    }
    std::vector<PlacedBrick>& Bricks() { return TestLayers(View->State()).Slot(0)->Bricks; }
    QStringList Log() { return View->State().DebugLog.Lines(); }
};

TEST_F(ViewFixture, ClicksPlaceBricksWhereTheExamplesSay)
{
    Settings.SetSnapToGrid(false);
    // Going 100 pixels right and 100 up takes the brick from (67, 67) to (70, -70). Almost all of
    // that is a change in Y, because the drawing's axes run aslant in the window.
    Click({600, 400});
    Click({700, 300});
    ASSERT_EQ(Bricks().size(), 2u);
    EXPECT_EQ(Bricks()[0].X, 67);
    EXPECT_EQ(Bricks()[0].Y, 67);
    EXPECT_EQ(Bricks()[1].X, 70);
    EXPECT_EQ(Bricks()[1].Y, -70);
    Settings.SetSnapToGrid(true);
    Click({600, 400});
    EXPECT_EQ(Bricks()[2].X, 57);
    EXPECT_EQ(Bricks()[2].Y, 57);
    // The picture shows the selected (last) brick in the selection colours.
    EXPECT_EQ(View->Picture().pixel(600, 372), 0xFF00C0F4u); // the top face, above its anchor (600, 380)
}

TEST_F(ViewFixture, AtRatioOneThePictureHasTheWindowsSize)
{
    ASSERT_EQ(View->devicePixelRatioF(), 1.0);
    View->PaintNow();
    EXPECT_EQ(View->Picture().size(), View->size());
    EXPECT_EQ(View->Picture().devicePixelRatio(), 1.0);
    View->resize(640, 480);
    Settle();
    View->PaintNow();
    EXPECT_EQ(View->Picture().size(), QSize(640, 480));
    EXPECT_EQ(View->Picture().devicePixelRatio(), 1.0);
}

TEST_F(ViewFixture, AGestureOnAHandleTurnsTheSampleAndALongDragPans)
{
    // The press at (60, 110) takes hold of the sample's handle and turns it. The 45-pixel drag
    // over the drawing comes out as an offset of 40, and neither gesture lays a brick.
    Drag({60, 110}, {80, 100});
    EXPECT_EQ(View->State().SampleRotation(), 7);
    Drag({600, 400}, {645, 400});
    EXPECT_EQ(Settings.DisplayOffsetX(), 40);
    EXPECT_TRUE(Bricks().empty());
}

TEST_F(ViewFixture, KeysWalkTheSelectionAndEchoToTheLog)
{
    for (int i = 0; i < 4; ++i)
        Bricks().push_back({.X = i, .Y = 10 + i});
    Bricks()[2].Selected = 1;
    // The selection steps from index 2 to 1, whose brick was given X = 1 and Y = 10 + 1; the log
    // echoes the key first and then the brick.
    Type("-");
    EXPECT_EQ(Log(), (QStringList{"Char -", "Layer 0", "Brick index 1", "X 1", "Y 11"}));
    Key(Qt::Key_End);
    EXPECT_EQ(Bricks()[3].Selected, 1);
    EXPECT_EQ(Log().last(), QStringLiteral("Y 13"));
    Key(Qt::Key_Delete);
    EXPECT_EQ(Bricks().size(), 3u);
    Type("7");
    EXPECT_EQ(Settings.CurrentStyle(), 7);
    // The log window shows the same lines.
    ASSERT_NE(View->DebugLogWindow(), nullptr);
    EXPECT_EQ(View->DebugLogWindow()->List()->count(), Log().size());
    EXPECT_EQ(View->DebugLogWindow()->List()->item(Log().size() - 1)->text(), QStringLiteral("Char 7"));
}

TEST_F(ViewFixture, InsertKeysLayBricksBesideTheSelectedOne)
{
    // With rotation 3 the neighbours lie 58 away in Y and 30 away in X: i gives 2000 - 58 and m
    // 2000 + 58, j gives 1000 - 30 and k 1000 + 30. For i and j the new brick stands before the
    // selected one in the vector, for k and m after it. Each key starts from a single brick again,
    // or these indices would not hold.
    Bricks().push_back({.X = 1000, .Y = 2000, .Rotation = 3, .Selected = 1});
    Type("i");
    EXPECT_EQ(Bricks()[0].Y, 1942);
    Bricks().assign(1, {.X = 1000, .Y = 2000, .Rotation = 3, .Selected = 1});
    Type("j");
    EXPECT_EQ(Bricks()[0].X, 970);
    Bricks().assign(1, {.X = 1000, .Y = 2000, .Rotation = 3, .Selected = 1});
    Type("k");
    EXPECT_EQ(Bricks()[1].X, 1030);
    Bricks().assign(1, {.X = 1000, .Y = 2000, .Rotation = 3, .Selected = 1});
    Type("m");
    EXPECT_EQ(Bricks()[1].Y, 2058);
}

TEST_F(ViewFixture, OneClickPaintsTheSceneOnce)
{
    const int before = View->ScenePaintCount();
    Click({600, 400});
    EXPECT_EQ(View->ScenePaintCount(), before + 1);
    const int afterClick = View->ScenePaintCount();
    Key(Qt::Key_F7); // a posted redraw
    EXPECT_EQ(View->ScenePaintCount(), afterClick + 1);
}

TEST_F(ViewFixture, WhilePaintIsSuspendedTheWindowKeepsItsPicture)
{
    const QImage before = View->Picture();
    View->State().SuspendPaint = true;
    Bricks().push_back({.X = 0, .Y = 0, .Rotation = 3});
    // repaint() brings on a paint event at once, yet the hold wins; the RequestRedraw() further
    // down is what ends it.
    View->repaint();
    Settle();
    EXPECT_EQ(View->Picture(), before);
    View->RequestRedraw();
    Settle();
    EXPECT_FALSE(View->State().SuspendPaint);
    EXPECT_NE(View->Picture(), before);
}

TEST_F(ViewFixture, SaveAndOpenThroughTheCommands)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wall.txt");
    Bricks().push_back({.X = 115, .StyleId = 3, .Rotation = 5});
    QString title;
    QObject::connect(View.get(), &CPlintharView::TitleChanged, [&](const QString& t) { title = t; });
    Chooser.Paths = {path};
    View->RunCommand(CommandId::FileSave);
    Settle();
    EXPECT_EQ(Prompts.Texts(), (QStringList{path, "File Saved OK"}));
    EXPECT_EQ(title, QStringLiteral("wall.txt"));
    EXPECT_FALSE(Settings.InputLock());
    EXPECT_FALSE(View->State().SuspendPaint);

    // Emptied so that the brick found afterwards can only come from the file. The path is queued
    // anew because the save used it up.
    Bricks().clear();
    Chooser.Paths = {path};
    View->RunCommand(CommandId::FileOpen);
    Settle();
    ASSERT_EQ(Bricks().size(), 1u);
    EXPECT_EQ(Bricks()[0].X, 115);
    EXPECT_FALSE(View->State().SuspendPaint);
}

TEST_F(ViewFixture, TheMessageOfAnEmptyActiveSlotIsShownOnceAfterThePaint)
{
    Settings.SetActiveLayer(3);
    View->update();
    Settle();
    EXPECT_EQ(Settings.ActiveLayer(), 0);
    // One message although Settle ran several rounds: resetting ActiveLayer must not bring it up
    // again.
    EXPECT_EQ(Prompts.Texts().count(QStringLiteral("The ActiveLayer refers to a\nlayer that does not exist.\nThe ActiveLayer has been\nreset to zero.")), 1);
}

TEST_F(ViewFixture, AnyKeyOrClickLeavesTheViewStanding)
{
    // Style 999 and rotation 77 lie far outside what the other tests use. Apart from the check at
    // the end, this test passes as long as nothing crashes or hangs.
    Bricks().push_back({.X = 5, .Y = 5, .StyleId = 999, .Rotation = 77, .Selected = 1});
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                            Qt::Key_End, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_PageUp,
                            Qt::Key_PageDown, Qt::Key_F2, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9,
                            Qt::Key_F11, Qt::Key_F12, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Return};
    for (Qt::Key key : keys)
        Key(key);
    Type("+-0123456789aswzcdfrijkmloqAZ!@#$%^&*()\\/?<>");
    for (QPoint p : {QPoint(0, 0), QPoint(1279, 799), QPoint(-5, -5), QPoint(110, 110)})
        Click(p);
    Settings.SetActiveLayer(1000);
    Click({600, 400});
    Type("+-ijkm");
    EXPECT_EQ(Settings.ActiveLayer(), 0);
}

TEST_F(ViewFixture, TheChoosersSuspendPaintUntilTheirRedraw)
{
    bool chooserRan = false;
    // Takes the place of the dialog and runs inside RunCommand, while paint is held; the redraw it
    // asks for ends the hold once the events run.
    View->ChooseStyle = [&] {
        chooserRan = true;
        EXPECT_TRUE(View->State().SuspendPaint);
        Settings.SetCurrentStyle(99);
        View->RequestRedraw();
    };
    View->RunCommand(CommandId::SelectStyle);
    EXPECT_TRUE(chooserRan);
    EXPECT_EQ(Settings.CurrentStyle(), 50); // resolved against the catalogue
    Settle();
    EXPECT_FALSE(View->State().SuspendPaint);

    Bricks().push_back({.StyleId = 4, .Selected = 1});
    // The b key hands over the selected brick and then gives it the style that was made current
    // here, 12.
    View->ChooseBrick = [&](const PlacedBrick& brick) {
        EXPECT_EQ(brick.StyleId, 4);
        Settings.SetCurrentStyle(12);
    };
    Type("b");
    EXPECT_EQ(Bricks()[0].StyleId, 12);
}

TEST_F(ViewFixture, TheRealStyleChooserOpensAndCloses)
{
    Settings.SetCurrentStyle(7);
    // Set before the command, because a modal dialog may keep RunCommand from returning until it
    // is closed. Closing it without a choice has to leave style 7.
    QTimer::singleShot(50, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    View->RunCommand(CommandId::SelectStyle);
    Settle();
    EXPECT_EQ(Settings.CurrentStyle(), 7);
    EXPECT_FALSE(View->State().SuspendPaint);
}

} // namespace
