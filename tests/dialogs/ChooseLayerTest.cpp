// The layer chooser: what it shows, its steps, and what OK and Cancel leave behind.

#include "dialogs/CDlgChooseLayer.h"
#include "dialogs/SpinArrows.h"

#include "model/Layer.h"
#include "support/DocumentTestAccess.h"
#include "model/SharedSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives the layer chooser over a document with three layers and checks the active layer, the
// selections and the redraw requests. SetUp fills the document, makes layer 2 active and only then
// shows the dialog, which shares the document and settings with the test. OK clears the selection
// on the layer that was active and stores the typed number, whether or not such a layer exists.
// Cancel and Escape change neither, but still ask for one redraw.
class ChooseLayerTest : public ::testing::Test {
protected:
    // Layers 0..2, each with one selected brick; ActiveLayer 2.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            DrawingLayer layer(QString("Layer %1").arg(i));
            layer.Bricks.push_back(PlacedBrick{.X = 10 * i, .Selected = 1});
            layers.InsertLayer(i, layer);
        }
        settings.SetActiveLayer(2);
        dialog.SetPostRedraw([this] { ++redraws; });
        dialog.show();
    }

    // Needs a slot that holds at least one brick, which SetUp ensures for 0 to 2.
    int SelectedOn(int slot) { return layers.Slot(slot)->Bricks.front().Selected; }

    void Click(const char* name)
    {
        // Looking for QAbstractButton finds push buttons and tool buttons alike by object name. An
        // unknown name would give a null widget.
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(name), Qt::LeftButton);
    }

    CPlintharDoc document;
    // Refers into the document above, so the bricks that the tests inspect are the ones the dialog
    // changes.
    Layer& layers = EmptiedTestLayers(document);
    SharedSettings settings;
    int redraws = 0;
    // Must come after document and settings, which it is built from. It is constructed before
    // SetUp sets the active layer, so the 2 it opens with cannot have been read in its
    // constructor.
    CDlgChooseLayer dialog{document, settings, nullptr};
};

TEST_F(ChooseLayerTest, OpensOnTheActiveLayer)
{
    EXPECT_EQ(dialog.windowTitle(), "Plinthar - Choose Layer");
    EXPECT_EQ(dialog.EditText(), "2");
}

TEST_F(ChooseLayerTest, OkClearsTheOldActiveLayersSelectionAndSetsTheNumber)
{
    dialog.Edit()->setText("0");
    Click("okButton");
    EXPECT_EQ(settings.ActiveLayer(), 0);
    EXPECT_EQ(SelectedOn(2), 0);
    // Only the layer that was active loses its selection.
    EXPECT_EQ(SelectedOn(0), 1);
    EXPECT_EQ(SelectedOn(1), 1);
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ChooseLayerTest, CancelKeepsLayerAndSelection)
{
    dialog.Edit()->setText("0");
    Click("cancelButton");
    EXPECT_EQ(settings.ActiveLayer(), 2);
    EXPECT_EQ(SelectedOn(2), 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ChooseLayerTest, EscapeIsCancel)
{
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(settings.ActiveLayer(), 2);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ChooseLayerTest, OkTakesAnyNumberAndAnEmptyBoxAsZero)
{
    struct Case {
        int active;
        const char* typed;
        int expected;
    };
    // 99 and -4 are active layers outside the filled slots, and OK must cope with having no
    // selection to clear there. 99999999999 does not fit in 32 bits and reads as 0, like the empty
    // box.
    for (const Case c : {Case{2, "73", 73}, Case{2, "", 0}, Case{99, "1", 1}, Case{-4, "3", 3},
                         Case{2, "99999999999", 0}}) {
        SCOPED_TRACE(c.typed);
        settings.SetActiveLayer(c.active);
        // A second dialog without a redraw callback: accept() has to work when none was set.
        CDlgChooseLayer again(document, settings, nullptr);
        again.show();
        again.Edit()->setText(c.typed);
        again.accept();
        EXPECT_EQ(settings.ActiveLayer(), c.expected);
    }
    // A value outside the table cleared nothing.
    EXPECT_EQ(SelectedOn(0), 1);
}

TEST(ChooseLayerSteps, UpHasNoCeilingDownStopsAtZero)
{
    struct Case {
        const char* start;
        bool up;
        const char* expected;
    };
    // Text that is no number counts as 0, so a step up from "12x" gives 1, not 13. Up passes 49
    // and 50 freely and stays at 2147483647 instead of overflowing.
    const Case cases[] = {
        {"0", false, "0"},   {"1", false, "0"},   {"", false, "0"},
        {"5", true, "6"},    {"49", true, "50"},  {"50", true, "51"},
        {"", true, "1"},     {"2147483647", true, "2147483647"},
        {"12x", true, "1"}, // not a number reads as 0
    };
    CPlintharDoc document;
    SharedSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        CDlgChooseLayer dialog(document, settings, nullptr);
        dialog.show();
        // Set directly: typing could not put letters into the box.
        dialog.Edit()->setValidator(nullptr);
        // Set after show(), so that the opening number cannot replace the text under test.
        dialog.Edit()->setText(c.start);
        c.up ? dialog.StepUp() : dialog.StepDown();
        EXPECT_EQ(dialog.EditText(), c.expected);
    }
}

TEST_F(ChooseLayerTest, ArrowButtonsAndKeysStep)
{
    // The number carries on through the whole test: from 2 up to 3, down twice to 1, then 2 and 1
    // by the keys.
    QTest::mouseClick(dialog.findChild<QToolButton*>("spinUp"), Qt::LeftButton);
    EXPECT_EQ(dialog.EditText(), "3");
    QTest::mouseClick(dialog.findChild<QToolButton*>("spinDown"), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QToolButton*>("spinDown"), Qt::LeftButton);
    EXPECT_EQ(dialog.EditText(), "1");
    QTest::keyClick(dialog.findChild<SpinArrows*>(), Qt::Key_Up);
    EXPECT_EQ(dialog.EditText(), "2");
    QTest::keyClick(dialog.findChild<SpinArrows*>(), Qt::Key_Down);
    EXPECT_EQ(dialog.EditText(), "1");
    // The sign runs against the number: a delta of -1 raises it from 1 to 2.
    dialog.OnSpinDelta(-1);
    EXPECT_EQ(dialog.EditText(), "2");
    // Any change but -1 is a step down.
    dialog.OnSpinDelta(5);
    EXPECT_EQ(dialog.EditText(), "1");
}

TEST_F(ChooseLayerTest, EditTakesDigitsOnly)
{
    dialog.Edit()->clear();
    // The letter and the dash are dropped one by one as they are typed, and the digits around them
    // join to 42.
    QTest::keyClicks(dialog.Edit(), "4a-2");
    EXPECT_EQ(dialog.EditText(), "42");
    EXPECT_EQ(dialog.Edit()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

} // namespace
