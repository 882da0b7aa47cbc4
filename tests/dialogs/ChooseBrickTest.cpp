// The brick chooser: it opens on the brick's style, steps without looking
// numbers up, and OK hands on whatever number the box holds.

#include "dialogs/CDlgChooseBrick.h"

#include "model/BuiltInStyles.h"
#include "model/PlacedBrick.h"
#include "model/SharedSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the brick chooser and compares the number in the box, the list beside it and the current
// style left in the settings. The fixture opens the dialog on a brick of style 3 while the current
// style is 9, so a test can tell which one a value came from. FactLines builds the four lines a
// step fills in for a style the list holds. The opening adds a fifth, the Type line, and that
// difference shows whether a step refilled the list.
QStringList FactLines(const BrickStyle& style)
{
    return {style.Name, QString("Width %1  ").arg(style.Width), QString("Length %1  ").arg(style.Length),
            QString("Height %1  ").arg(style.Height)};
}

class ChooseBrickTest : public ::testing::Test {
protected:
    ChooseBrickTest() { settings.SetCurrentStyle(9); }
    void Open(PlacedBrick* target)
    {
        dialog = std::make_unique<CDlgChooseBrick>(styles, target, settings, nullptr);
        dialog->show();
    }

    BrickStyleList styles = BuiltInStyles();
    SharedSettings settings;
    PlacedBrick brick{.StyleId = 3, .Selected = 1};
    // Declared last, so it is destroyed first, while the styles, settings and brick it was given
    // still exist.
    std::unique_ptr<CDlgChooseBrick> dialog;
};

TEST_F(ChooseBrickTest, OpensOnTheBricksStyleWithItsType)
{
    Open(&brick);
    EXPECT_EQ(dialog->windowTitle(), "Plinthar - Choose Brick");
    EXPECT_EQ(dialog->ShownStyleId(), 3);
    EXPECT_EQ(dialog->EditText(), "3");
    EXPECT_EQ(dialog->ListLines(),
              (QStringList{"Slip SL.1.2", "Type 3  ", "Width 30  ", "Length 215  ", "Height 65  "}));
}

TEST_F(ChooseBrickTest, SteppingPastTheLastStyleKeepsItsFactsAndOkHandsTheNumberOn)
{
    Open(&brick);
    // From 3 this takes 48 steps, the last of them from 50 to 51, which the list lacks. If StepUp
    // stopped at 50, the loop would never end.
    while (dialog->ShownStyleId() < 51)
        dialog->StepUp();
    EXPECT_EQ(dialog->EditText(), "51");
    // The list was last filled at 50, and without the Type line.
    EXPECT_EQ(dialog->ListLines(), FactLines(*styles.Find(50)));
    QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    EXPECT_EQ(settings.CurrentStyle(), 51);
    // The brick itself is the opener's to change.
    EXPECT_EQ(brick.StyleId, 3);
}

TEST_F(ChooseBrickTest, StepsAreUnresolved)
{
    struct Case {
        const char* start;
        bool up;
        std::int32_t expected;
    };
    // An empty box counts as 0, so up gives 1. Down from 0 stays at 0, and up from the largest
    // 32-bit number stays put instead of overflowing.
    for (const Case c : {Case{"3", true, 4}, Case{"3", false, 2}, Case{"0", false, 0},
                         Case{"", true, 1}, Case{"99", true, 100}, Case{"2147483647", true, 2147483647}}) {
        SCOPED_TRACE(testing::Message() << c.start << (c.up ? " up" : " down"));
        Open(&brick);
        dialog->Edit()->setText(c.start);
        c.up ? dialog->StepUp() : dialog->StepDown();
        EXPECT_EQ(dialog->ShownStyleId(), c.expected);
        EXPECT_EQ(dialog->EditText(), QString::number(c.expected));
        // A style the list holds replaces the opening lines; any other keeps them.
        const BrickStyle* style = styles.Find(c.expected);
        EXPECT_EQ(dialog->ListLines().size(), style ? 4 : 5);
        if (style) {
            EXPECT_EQ(dialog->ListLines(), FactLines(*style));
        }
    }
}

TEST_F(ChooseBrickTest, OpensEmptyWithoutABrickOrItsStyle)
{
    PlacedBrick unknown{.StyleId = 77};
    BrickStyleList none;
    struct Case {
        const char* name;
        PlacedBrick* target;
        const BrickStyleList* list;
    };
    for (const Case c : {Case{"no brick", nullptr, &styles}, Case{"unknown style", &unknown, &styles},
                         Case{"empty list", &brick, &none}}) {
        SCOPED_TRACE(c.name);
        CDlgChooseBrick empty(*c.list, c.target, settings, nullptr);
        empty.show();
        EXPECT_EQ(empty.ShownStyleId(), 0);
        EXPECT_EQ(empty.EditText(), "");
        EXPECT_TRUE(empty.ListLines().isEmpty());
        // Accepting the empty box writes 0 over the 9. The 9 is put back below so that the next
        // case's 0 has to come from its own accept.
        empty.accept();
        EXPECT_EQ(settings.CurrentStyle(), 0);
        settings.SetCurrentStyle(9);
    }
}

TEST_F(ChooseBrickTest, CancelLeavesCurrentStyle)
{
    Open(&brick);
    dialog->StepUp();
    QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(settings.CurrentStyle(), 9);
}

} // namespace
