// The View menu's radio group of the ways a drawing window looks: Planometric
// checked as a window opens, one entry checked at a time, and the choice kept
// by each window on its own.

#include "ShellFixture.h"
#include "app/CommandTable.h"

#include <optional>

namespace {

// Checks the View menu's radio group against the view of the active window. Lookings pairs each
// menu command with the orthographic kind it should set, where an empty kind stands for
// planometric. The tests trigger entries from that table and let ExpectChecked compare the whole
// group.
struct Looking {
    CommandId Id;
    std::optional<OrthoKind> Kind;
};

const Looking Lookings[] = {
    {CommandId::ViewFrontElevation, OrthoKind::Front}, {CommandId::ViewBackElevation, OrthoKind::Back},
    {CommandId::ViewLeftElevation, OrthoKind::Left},   {CommandId::ViewRightElevation, OrthoKind::Right},
    {CommandId::ViewPlan, OrthoKind::Plan},            {CommandId::ViewPlanometric, std::nullopt},
};

class ViewLookingMenuTest : public DrawingWindowTest {
protected:
    // Walks the whole table, so it also catches a second entry left checked. An entry missing from
    // Lookings would go unnoticed.
    void ExpectChecked(CommandId checked)
    {
        Frame->UpdateCommandUi();
        for (const Looking& l : Lookings) {
            QAction* action = MenuAction(l.Id);
            ASSERT_NE(action, nullptr) << static_cast<int>(l.Id);
            EXPECT_TRUE(action->isCheckable());
            EXPECT_EQ(action->isChecked(), l.Id == checked) << static_cast<int>(l.Id);
        }
    }
};

} // namespace

TEST_F(ViewLookingMenuTest, OneEntryIsCheckedAndItNamesTheWindowsView)
{
    EXPECT_EQ(View().Orthographic(), std::nullopt);
    ExpectChecked(CommandId::ViewPlanometric);
    // Planometric comes last in the table, so the loop also covers the way back from an
    // orthographic view to none.
    for (const Looking& l : Lookings) {
        SCOPED_TRACE(static_cast<int>(l.Id));
        MenuAction(l.Id)->trigger();
        Settle();
        EXPECT_EQ(View().Orthographic(), l.Kind);
        ExpectChecked(l.Id);
    }
}

TEST_F(ViewLookingMenuTest, EachWindowKeepsItsOwnView)
{
    // View() means the active window and will name the new one after NewWindow, so the first is
    // held by reference.
    CPlintharView& first = View();
    MenuAction(CommandId::ViewLeftElevation)->trigger();
    Settle();
    Frame->RouteCommand(CommandId::NewWindow);
    Settle();
    ASSERT_NE(&View(), &first);
    EXPECT_EQ(View().Orthographic(), std::nullopt) << "a new window opens planometric";
    ExpectChecked(CommandId::ViewPlanometric);
    EXPECT_EQ(first.Orthographic(), OrthoKind::Left);
}

TEST_F(ViewLookingMenuTest, TheEntriesTakeNoKeys)
{
    for (const Looking& l : Lookings) {
        EXPECT_TRUE(MenuAction(l.Id)->shortcuts().isEmpty()) << static_cast<int>(l.Id);
        EXPECT_FALSE(MenuAction(l.Id)->text().contains(u'\t')) << static_cast<int>(l.Id);
    }
}
