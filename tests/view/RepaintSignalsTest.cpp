// The view repaints because the drawing, the shared settings or the drawing's
// state say they changed: how each change reaches the screen, that one action
// paints once and says once that the selection may have changed, and that a
// paint settles ActiveLayer before it paints.

#include "support/DocumentTestAccess.h"
#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"

#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

class NoChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

struct RepaintSignals : ::testing::Test {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoChooser Chooser;
    std::unique_ptr<CPlintharView> View;
    int SelectionSaid = 0;

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(1000, 700);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        Settle();
        QObject::connect(View.get(), &CPlintharView::SelectionMayHaveChanged, [this] { ++SelectionSaid; });
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    std::vector<PlacedBrick>& Bricks() { return TestLayers(View->State()).Slot(0)->Bricks; }
};

// How each kind of action's change reaches the screen: painted before the
// event returns, or posted and painted once the event loop runs.
TEST_F(RepaintSignals, EachActionPaintsItsChangeOnceAtOnceOrPosted)
{
    struct Case {
        const char* Name;
        std::function<void(RepaintSignals&)> Act;
        bool AtOnce;
    };
    const Case cases[] = {
        {"a placing click", [](RepaintSignals& t) { QTest::mouseClick(t.View.get(), Qt::LeftButton, {}, {600, 400}); }, true},
        {"a turn of the sample by drag",
         [](RepaintSignals& t) {
             QTest::mousePress(t.View.get(), Qt::LeftButton, {}, {60, 110});
             QTest::mouseRelease(t.View.get(), Qt::LeftButton, {}, {75, 100});
         },
         true},
        {"a digit's style", [](RepaintSignals& t) { QTest::keyClick(t.View.get(), Qt::Key_7); }, true},
        {"a sample key", [](RepaintSignals& t) { QTest::keyClicks(t.View.get(), "c"); }, true},
        {"a pan", [](RepaintSignals& t) {
             QTest::mousePress(t.View.get(), Qt::LeftButton, {}, {600, 400});
             QTest::mouseRelease(t.View.get(), Qt::LeftButton, {}, {700, 400});
         }, false},
        {"an offset key", [](RepaintSignals& t) { QTest::keyClick(t.View.get(), Qt::Key_F12); }, false},
        {"a key's edit", [](RepaintSignals& t) { QTest::keyClick(t.View.get(), Qt::Key_Delete); }, false},
        {"a command", [](RepaintSignals& t) { t.View->RunCommand(CommandId::ShowGrid); }, false},
        {"undo", [](RepaintSignals& t) { t.View->RunCommand(CommandId::EditUndo); }, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Something to delete and something to undo, each in a place of its own.
        QTest::mouseClick(View.get(), Qt::LeftButton, {}, {420 + 25 * round++, 450});
        Settle();
        ASSERT_FALSE(Bricks().empty());
        const int before = View->ScenePaintCount();
        const QImage picture = View->Picture();
        c.Act(*this);
        EXPECT_EQ(View->ScenePaintCount(), before + (c.AtOnce ? 1 : 0));
        Settle();
        EXPECT_EQ(View->ScenePaintCount(), before + 1) << "one action, one paint";
        EXPECT_NE(View->Picture(), picture);
    }
}

TEST_F(RepaintSignals, AKeyOrCommandThatChangesNothingPaintsNothing)
{
    Bricks() = {PlacedBrick{.Rotation = 3}};
    Settle();
    const int before = View->ScenePaintCount();
    QTest::keyClick(View.get(), Qt::Key_F2);
    QTest::keyClick(View.get(), Qt::Key_Right); // one unselected brick stays
    QTest::keyClicks(View.get(), "0!");          // the style it has
    View->RunCommand(CommandId::AllLayers);      // the mode it is in
    View->RunCommand(CommandId::SnapToGrid);     // nothing the window shows
    Settle();
    EXPECT_EQ(View->ScenePaintCount(), before);
}

TEST_F(RepaintSignals, AClickPaintsOnceAndSaysOnceThatTheSelectionMayHaveChanged)
{
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        SCOPED_TRACE(int(modifiers));
        if (!Bricks().empty())
            View->State().Document.SetSelected(0, 0, 0);
        SelectionSaid = 0;
        const int before = View->ScenePaintCount();
        QTest::mouseClick(View.get(), Qt::LeftButton, modifiers, {600, 400});
        Settle();
        EXPECT_EQ(View->ScenePaintCount(), before + 1);
        EXPECT_EQ(SelectionSaid, 1);
    }
    ASSERT_EQ(Bricks().size(), 1u);
    EXPECT_EQ(Bricks()[0].Selected, 1) << "the Ctrl+click picked the brick just laid";
}

TEST_F(RepaintSignals, APostedRedrawSaysTheSelectionOnceAfterItsPaint)
{
    QTest::mouseClick(View.get(), Qt::LeftButton, {}, {600, 400});
    Settle();
    SelectionSaid = 0;
    int paintsWhenSaid = -1;
    QObject::connect(View.get(), &CPlintharView::SelectionMayHaveChanged,
                     [&] { paintsWhenSaid = View->ScenePaintCount(); });
    const int before = View->ScenePaintCount();
    QTest::keyClick(View.get(), Qt::Key_Delete);
    EXPECT_EQ(SelectionSaid, 0) << "not before the picture shows it";
    Settle();
    EXPECT_EQ(SelectionSaid, 1);
    EXPECT_EQ(paintsWhenSaid, before + 1);
}

TEST_F(RepaintSignals, ThePaintSettlesActiveLayerBeforeItPaintsAndShowsItsMessageAfter)
{
    const QImage before = View->Picture();
    Settings.SetActiveLayer(7); // an empty slot
    std::vector<std::pair<int, bool>> seen; // ActiveLayer as set, and whether the picture was still the old one
    QObject::connect(&Settings, &SharedSettings::Changed, [&](SharedSettings::Setting which) {
        if (which == SharedSettings::Setting::ActiveLayer)
            seen.emplace_back(Settings.ActiveLayer(), View->Picture() == before);
    });
    View->RunCommand(CommandId::PaintNowCommand);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 0);
    EXPECT_TRUE(seen[0].second) << "stored before anything was painted";
    EXPECT_EQ(Prompts.Texts(), QStringList{"The ActiveLayer refers to a\nlayer that does not exist.\nThe ActiveLayer has been\nreset to zero."});
    Settle();
    EXPECT_EQ(Prompts.Texts().size(), 1) << "the settling paints nothing again";
}

TEST_F(RepaintSignals, AChangeFromElsewhereWaitsForItsRedrawAndAHeldPictureStaysHeld)
{
    const int before = View->ScenePaintCount();
    Settings.SetDisplayOffsetX(60); // another window's pan of the shared offsets
    Settle();
    EXPECT_EQ(View->ScenePaintCount(), before);
    View->State().SuspendPaint = true;
    QTest::keyClicks(View.get(), "5"); // paints at once, and the hold stays
    EXPECT_EQ(View->ScenePaintCount(), before + 1);
    EXPECT_TRUE(View->State().SuspendPaint);
    QTest::keyClick(View.get(), Qt::Key_F7); // posts the redraw, which ends the hold
    Settle();
    EXPECT_EQ(View->ScenePaintCount(), before + 2);
    EXPECT_FALSE(View->State().SuspendPaint);
}

} // namespace
