// The style chooser: resolution of every number against the catalogue, its
// facts list, and what OK and Cancel leave in CurrentStyle.

#include "dialogs/CDlgChooseStyle.h"

#include "model/BuiltInStyles.h"
#include "model/SharedSettings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the style chooser, which settles any number on an id from its list: a match if the walk
// meets one in time, otherwise the largest id, or 0 when the list is empty. The fixture stores the
// current style before it builds the dialog, because that value decides what is shown first. Tests
// then step, type or click and compare the box, the resolved id and the facts. OK stores the
// resolved id, Cancel leaves the old one, and either way one redraw is counted.
const QStringList Style7Lines = {"Floor Tile 316*316", "Width 316  ", "Length 316  ", "Height 7  "};

class ChooseStyleTest : public ::testing::Test {
protected:
    void Open(std::int32_t currentStyle)
    {
        settings.SetCurrentStyle(currentStyle);
        dialog = std::make_unique<CDlgChooseStyle>(styles, settings, nullptr);
        dialog->SetPostRedraw([this] { ++redraws; });
        dialog->show();
    }

    // Clears the box first, so the result does not depend on the cursor or selection in the
    // opening number.
    void Type(const QString& text)
    {
        dialog->Edit()->clear();
        QTest::keyClicks(dialog->Edit(), text);
    }

    void Click(const char* name)
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(name), Qt::LeftButton);
    }

    BrickStyleList styles = BuiltInStyles();
    SharedSettings settings;
    int redraws = 0;
    // Declared last, so it goes before the list, the settings and the counter its redraw callback
    // writes to.
    std::unique_ptr<CDlgChooseStyle> dialog;
};

TEST_F(ChooseStyleTest, OpensOnCurrentStyleWithItsFacts)
{
    Open(7);
    EXPECT_EQ(dialog->windowTitle(), "Plinthar - Choose Style");
    EXPECT_EQ(dialog->ShownStyleId(), 7);
    EXPECT_EQ(dialog->EditText(), "7");
    EXPECT_EQ(dialog->ListLines(), Style7Lines);
}

TEST_F(ChooseStyleTest, StepsThroughIdsStopAtTheTopAndWrapFromZero)
{
    struct Case {
        std::int32_t start;
        bool up;
        std::int32_t expected;
    };
    // Down from 0 asks for -1, which no style has, and lands on the last id, 50. Up from 50 asks
    // for 51 and lands on 50 again. Style 0 exists, so 1 down is a plain match.
    for (const Case c : {Case{7, true, 8}, Case{8, false, 7}, Case{0, false, 50}, Case{50, true, 50},
                         Case{49, true, 50}, Case{1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.start << (c.up ? " up" : " down"));
        Open(c.start);
        c.up ? dialog->StepUp() : dialog->StepDown();
        EXPECT_EQ(dialog->ShownStyleId(), c.expected);
        EXPECT_EQ(dialog->EditText(), QString::number(c.expected));
        EXPECT_EQ(dialog->ListLines().front(), styles.Find(c.expected)->Name);
    }
}

TEST_F(ChooseStyleTest, TypedNumberBeyondTheListShowsTheLastStyleAndOkResolvesIt)
{
    Open(7);
    Type("99");
    // The box keeps the 99 as typed; only the shown id and the facts are resolved to 50.
    EXPECT_EQ(dialog->EditText(), "99");
    EXPECT_EQ(dialog->ShownStyleId(), 50);
    const BrickStyle& last = *styles.Find(50);
    EXPECT_EQ(dialog->ListLines(),
              (QStringList{last.Name, QString("Width %1  ").arg(last.Width),
                           QString("Length %1  ").arg(last.Length),
                           QString("Height %1  ").arg(last.Height)}));
    Click("okButton");
    EXPECT_EQ(settings.CurrentStyle(), 50);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ChooseStyleTest, CancelLeavesCurrentStyle)
{
    Open(7);
    Type("12");
    EXPECT_EQ(dialog->ShownStyleId(), 12);
    Click("cancelButton");
    EXPECT_EQ(settings.CurrentStyle(), 7);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ChooseStyleTest, ACurrentStyleMissingFromTheListOpensOnTheResolvedOne)
{
    // Ids out of order: the walk keeps the largest id seen until it meets a match.
    styles = BrickStyleList({{.Id = 10, .Name = "Ten", .Width = 1, .Length = 2, .Height = 3},
                             {.Id = 30, .Name = "Thirty", .Width = 4, .Length = 5, .Height = 6},
                             {.Id = 20, .Name = "Twenty", .Width = 7, .Length = 8, .Height = 9}});
    struct Case {
        std::int32_t current;
        int step; // +1 up, -1 down, 0 none
        std::int32_t expected;
    };
    // 20 gives 30 although the list holds it: 30 stands before it and is already kept when the
    // walk gets there. 10 comes first and matches at once. One up from 10 asks for 11, which also
    // ends at 30.
    for (const Case c : {Case{25, 0, 30}, Case{10, 0, 10}, Case{20, 0, 30}, Case{10, +1, 30},
                         Case{30, -1, 30}, Case{30, +1, 30}, Case{0, -1, 30}}) {
        SCOPED_TRACE(testing::Message() << c.current << " step " << c.step);
        Open(c.current);
        if (c.step > 0)
            dialog->StepUp();
        else if (c.step < 0)
            dialog->StepDown();
        EXPECT_EQ(dialog->ShownStyleId(), c.expected);
        EXPECT_EQ(dialog->ListLines().front(), styles.Find(c.expected)->Name);
        dialog->accept();
        EXPECT_EQ(settings.CurrentStyle(), c.expected);
    }
}

TEST_F(ChooseStyleTest, EmptyListShowsZeroAndListsNothing)
{
    // The list has to be replaced before Open, which hands it to the dialog.
    styles = BrickStyleList();
    Open(7);
    EXPECT_EQ(dialog->EditText(), "0");
    dialog->StepUp();
    EXPECT_EQ(dialog->ShownStyleId(), 0);
    dialog->StepDown();
    EXPECT_EQ(dialog->ShownStyleId(), 0);
    EXPECT_TRUE(dialog->ListLines().isEmpty());
    dialog->accept();
    EXPECT_EQ(settings.CurrentStyle(), 0);
}

TEST_F(ChooseStyleTest, EmptyBoxReadsAsZero)
{
    Open(7);
    dialog->Edit()->clear();
    EXPECT_EQ(dialog->ShownStyleId(), 0);
    dialog->StepDown();
    EXPECT_EQ(dialog->ShownStyleId(), 50);
}

} // namespace
