// The width dialogs and the key list opened through the real frame and view:
// one dialog per window, the paint suspension, what OK and Apply reach, and a
// drawing window closed under an open dialog.

#include "ShellFixture.h"
#include "app/FrameMenus.h"
#include "dialogs/CDlgKeyList.h"
#include "dialogs/CDlgSetGridWidth.h"
#include "dialogs/CDlgSetMortarWidth.h"
#include "model/SharedSettings.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Opens the grid width, mortar width and key list dialogs by their commands and checks what
// reaches the settings, the views and the message prompts. OpenDialogs, Click and Settle find,
// work and let go of the dialogs, while the fixture's Entry looks up menu actions. Posted redraws
// and deletions run in Settle, so a test calls it before it counts paints or expects a dialog to
// be gone. ScenePaintCount and SuspendPaint show whether a view painted or was held back.
template <typename Dialog>
QList<Dialog*> OpenDialogs()
{
    // A dialog that is hidden but not yet deleted is still among the top-level widgets, so only
    // visible ones count as open.
    QList<Dialog*> open;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible())
            open.append(dialog);
    return open;
}

void Click(QWidget& dialog, const char* name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    // A missing button fails the test but returns from this function only, so the caller goes on
    // as if it had clicked.
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Lets posted commands and deferred deletions run.
void Settle()
{
    // processEvents leaves deferred deletions alone, so they are sent explicitly. Several rounds
    // are run because a handled event or a deletion may post further work.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

class WidthDialogCommandsTest : public ShellTest {
protected:
    void TearDown() override
    {
        // Whatever a failed test left open goes before the frame does.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(widget) && widget->isVisible())
                static_cast<QDialog*>(widget)->reject();
        // Lets the rejected dialogs finish and be deleted while the frame and its views still
        // exist.
        Settle();
        ShellTest::TearDown();
    }
    QAction* Entry(CMainFrame& frame, CommandId id)
    {
        // Enabled states are refreshed first, so callers read the current ones. An id without a
        // menu entry gives null.
        frame.UpdateCommandUi();
        for (const FrameMenus::Entry& entry : frame.Menus().Entries())
            if (entry.Id == id)
                return entry.Action;
        return nullptr;
    }
};

TEST_F(WidthDialogCommandsTest, MenuEntriesAreEnabledWithADrawingWindow)
{
    CMainFrame& frame = Start();
    for (CommandId id : {CommandId::SetGridSize, CommandId::SetMortarWidth, CommandId::ShortcutKeys}) {
        QAction* entry = Entry(frame, id);
        ASSERT_NE(entry, nullptr) << static_cast<int>(id);
        EXPECT_TRUE(entry->isEnabled()) << static_cast<int>(id);
    }
}

TEST_F(WidthDialogCommandsTest, OpeningSuspendsPaintAndShowsTheSetting)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    App->Settings().SetGridWidth(120);
    App->Settings().SetMortarWidth(12);
    struct Case {
        CommandId id;
        // A pointer to the view's member lets one loop body check both dialogs, each through its
        // own QPointer.
        QPointer<QDialog> CPlintharView::*link;
        const char* shown;
    };
    for (const Case c : {Case{CommandId::SetGridSize, &CPlintharView::GridWidthDialog, "120"},
                         Case{CommandId::SetMortarWidth, &CPlintharView::MortarWidthDialog, "12"}}) {
        SCOPED_TRACE(c.shown);
        // The redraw posted when the previous case's dialog closed has to run first, as it is what
        // lifts the suspension.
        Settle();
        ASSERT_FALSE(view.State().SuspendPaint);
        Entry(frame, c.id)->trigger();
        QDialog* dialog = (view.*c.link).data();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->isWindow());
        EXPECT_FALSE(dialog->isModal());
        EXPECT_EQ(dialog->parentWidget(), &view);
        EXPECT_EQ(dialog->findChild<QLineEdit*>()->text(), c.shown);
        EXPECT_TRUE(view.State().SuspendPaint);

        // The view paints nothing of its own while the dialog is open.
        const int paints = view.ScenePaintCount();
        view.repaint();
        Settle();
        EXPECT_EQ(view.ScenePaintCount(), paints);
        EXPECT_TRUE(view.State().SuspendPaint);

        Click(*dialog, "cancelButton");
        Settle();
        EXPECT_TRUE((view.*c.link).isNull());
        EXPECT_FALSE(view.State().SuspendPaint) << "the closing redraw releases the paint";
        // Exactly one paint follows Cancel, the closing redraw; the repaint asked for while the
        // dialog was open is not made up for.
        EXPECT_EQ(view.ScenePaintCount(), paints + 1);
    }
    EXPECT_EQ(App->Settings().GridWidth(), 120);
    EXPECT_EQ(App->Settings().MortarWidth(), 12);
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

TEST_F(WidthDialogCommandsTest, ASecondRequestSaysAlreadyOpenAndTheOtherDialogOpensBeside)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    frame.RouteCommand(CommandId::SetGridSize);
    // This copy turns null when the dialog is deleted, which later tells a real deletion from mere
    // hiding.
    QPointer<QDialog> grid = view.GridWidthDialog;
    ASSERT_FALSE(grid.isNull());

    frame.RouteCommand(CommandId::SetGridSize);
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, "The dialog is already open");
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::Ok);
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::None);
    // The refused request must leave the first dialog in place and not swap in a new one.
    EXPECT_EQ(view.GridWidthDialog, grid);
    EXPECT_EQ(OpenDialogs<CDlgSetGridWidth>().size(), 1);
    EXPECT_TRUE(view.State().SuspendPaint);

    frame.RouteCommand(CommandId::SetMortarWidth);
    EXPECT_EQ(Answers.Messages.size(), 1) << "the mortar dialog opens beside the grid one";
    ASSERT_FALSE(view.MortarWidthDialog.isNull());
    EXPECT_EQ(OpenDialogs<CDlgSetMortarWidth>().size(), 1);
    EXPECT_TRUE(grid->isVisible());

    frame.RouteCommand(CommandId::SetMortarWidth);
    ASSERT_EQ(Answers.Messages.size(), 2);
    EXPECT_EQ(Answers.Messages[1].Text, "The dialog is already open");
    EXPECT_EQ(OpenDialogs<CDlgSetMortarWidth>().size(), 1);

    // Once closed, the dialog can be opened again.
    Click(*grid, "cancelButton");
    Settle();
    EXPECT_TRUE(grid.isNull());
    frame.RouteCommand(CommandId::SetGridSize);
    // Still two messages: reopening after a close brings no "already open" prompt.
    EXPECT_EQ(Answers.Messages.size(), 2);
    EXPECT_FALSE(view.GridWidthDialog.isNull());
}

TEST_F(WidthDialogCommandsTest, OkWith80SetsEveryWindowsGridAndRepaintsTheActiveOne)
{
    CMainFrame& frame = Start();
    frame.RouteCommand(CommandId::NewWindow);
    ASSERT_EQ(frame.Children().size(), 2);
    CPlintharView& active = *frame.ActiveView();
    // The new window is the active one, so the first child is the window in the background.
    CPlintharView& other = *frame.Children()[0]->View();
    ASSERT_NE(&other, &active);
    // Paints still pending from opening the windows run now, so they cannot be mistaken for the
    // redraw after OK.
    Settle();
    frame.RouteCommand(CommandId::SetGridSize);
    QPointer<QDialog> dialog = active.GridWidthDialog;
    ASSERT_FALSE(dialog.isNull());
    dialog->findChild<QLineEdit*>()->setText("80");
    const int paints = active.ScenePaintCount();
    const int otherPaints = other.ScenePaintCount();
    Click(*dialog, "okButton");
    Settle();
    for (CChildFrame* child : frame.Children())
        EXPECT_EQ(child->View()->Settings().GridWidth(), 80);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(active.GridWidthDialog.isNull());
    // The redraw, and the window system's paint of what the dialog uncovered.
    EXPECT_GT(active.ScenePaintCount(), paints);
    EXPECT_FALSE(active.State().SuspendPaint);
    EXPECT_EQ(other.ScenePaintCount(), otherPaints) << "the redraw goes to the active window";
}

TEST_F(WidthDialogCommandsTest, ApplyPaintsAtOnceWhileThePaintStaysSuspended)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    Settle();
    frame.RouteCommand(CommandId::SetGridSize);
    QPointer<QDialog> dialog = view.GridWidthDialog;
    ASSERT_FALSE(dialog.isNull());
    const int paints = view.ScenePaintCount();
    Click(*dialog, "preset230");
    Click(*dialog, "applyButton");
    // Checked before Settle: Apply stores the width during the click itself, while the repaint is
    // posted and runs only in the Settle below.
    EXPECT_EQ(App->Settings().GridWidth(), 230);
    Settle();
    EXPECT_EQ(view.ScenePaintCount(), paints + 1) << "the posted paint-now ran";
    EXPECT_TRUE(view.State().SuspendPaint);
    EXPECT_TRUE(dialog->isVisible());

    Click(*dialog, "cancelButton");
    Settle();
    // Cancel closes the dialog but does not take back what Apply has stored.
    EXPECT_EQ(App->Settings().GridWidth(), 230);
    EXPECT_FALSE(view.State().SuspendPaint);
}

TEST_F(WidthDialogCommandsTest, ClosingTheDrawingWindowTakesItsDialogsAndStoresNothing)
{
    CMainFrame& frame = Start();
    frame.RouteCommand(CommandId::NewWindow);
    CChildFrame* doomed = frame.ActiveChild();
    CPlintharView& view = *doomed->View();
    frame.RouteCommand(CommandId::SetGridSize);
    frame.RouteCommand(CommandId::SetMortarWidth);
    QPointer<QDialog> grid = view.GridWidthDialog;
    QPointer<QDialog> mortar = view.MortarWidthDialog;
    ASSERT_FALSE(grid.isNull());
    ASSERT_FALSE(mortar.isNull());
    grid->findChild<QLineEdit*>()->setText("80");
    // The 3 is typed but never confirmed, so the mortar width must still be 10 at the end. In the
    // grid dialog the preset replaces the typed 80 and Apply stores 230, which has to outlive the
    // window.
    mortar->findChild<QLineEdit*>()->setText("3");
    Click(*grid, "preset230");
    Click(*grid, "applyButton");
    ASSERT_EQ(App->Settings().GridWidth(), 230) << "Apply stored before the window closed";

    // The view reference belongs to this window and must not be used after the close. The
    // QPointers can still be asked, and the remaining window is reached through the frame.
    doomed->close();
    Settle();
    EXPECT_TRUE(grid.isNull());
    EXPECT_TRUE(mortar.isNull());
    EXPECT_EQ(frame.Children().size(), 1);
    EXPECT_EQ(App->Settings().GridWidth(), 230);
    EXPECT_EQ(App->Settings().MortarWidth(), 10);
    EXPECT_TRUE(OpenDialogs<CDlgSetGridWidth>().isEmpty());
    EXPECT_TRUE(Answers.Messages.isEmpty());

    // The remaining window still works and opens its own dialog.
    frame.RouteCommand(CommandId::SetGridSize);
    ASSERT_FALSE(frame.ActiveView()->GridWidthDialog.isNull());
    EXPECT_EQ(frame.ActiveView()->GridWidthDialog->findChild<QLineEdit*>()->text(), "230");
}

TEST_F(WidthDialogCommandsTest, ShortcutKeysRunsTheListModallyAndChangesNothing)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    Settle();
    const std::int32_t gridBefore = App->Settings().GridWidth();
    const std::int32_t mortarBefore = App->Settings().MortarWidth();
    QPointer<CDlgKeyList> seen;
    bool modal = false;
    QTimer poll;
    poll.setInterval(10);
    // The command does not return while the modal list is open, so the checks run from a timer
    // inside the dialog's own event loop. Until the list appears, each tick finds no modal list
    // and returns.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* list = qobject_cast<CDlgKeyList*>(QApplication::activeModalWidget());
        if (!list)
            return;
        // Stopped first, so that the checks and the click on OK happen once.
        poll.stop();
        seen = list;
        // Noted here because the dialog is already gone when the result is checked after the
        // trigger.
        modal = list->isModal() && list->parentWidget() == nullptr;
        // The 35 lines of the keys of old, then the tools' and the group's keys.
        EXPECT_EQ(list->ShownLines().mid(0, 35), CDlgKeyList::KeyLines());
        EXPECT_TRUE(list->ShownLines().contains("Ctrl+D Lay a copy of the chosen bricks beside them"));
        Click(*list, "okButton");
    });
    poll.start();
    // A fault fails the test instead of hanging it.
    QTimer::singleShot(5000, [] {
        if (QWidget* stuck = QApplication::activeModalWidget())
            stuck->close();
    });
    // Returns once the list has been closed, either by the poll's click on OK or by the five
    // second fallback.
    Entry(frame, CommandId::ShortcutKeys)->trigger();
    EXPECT_TRUE(modal) << "modal, with no parent window";
    // No Settle comes before this check, so the dialog has to be destroyed by the time the command
    // returns.
    EXPECT_TRUE(seen.isNull()) << "the dialog lived for its modal run only";
    EXPECT_FALSE(view.State().SuspendPaint);
    EXPECT_EQ(App->Settings().GridWidth(), gridBefore);
    EXPECT_EQ(App->Settings().MortarWidth(), mortarBefore);
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

TEST_F(WidthDialogCommandsTest, TheDialogStaysUpWhenAnotherDrawingWindowIsActivated)
{
    CMainFrame& frame = Start();
    frame.RouteCommand(CommandId::NewWindow);
    CPlintharView& owner = *frame.ActiveView();
    frame.RouteCommand(CommandId::SetGridSize);
    QPointer<QDialog> dialog = owner.GridWidthDialog;
    ASSERT_FALSE(dialog.isNull());
    // Moves activation to the first window while the dialog still belongs to the second, so owner
    // and active view are now different.
    frame.Area()->setActiveSubWindow(frame.Children()[0]);
    Settle();
    ASSERT_NE(frame.ActiveView(), &owner);
    EXPECT_TRUE(dialog->isVisible());

    // OK still stores; its redraw goes to whichever window is active.
    CPlintharView& active = *frame.ActiveView();
    // Counted on the newly active view, not on the dialog's owner, since that is where the redraw
    // after OK is expected.
    const int paints = active.ScenePaintCount();
    dialog->findChild<QLineEdit*>()->setText("75");
    Click(*dialog, "okButton");
    Settle();
    EXPECT_EQ(App->Settings().GridWidth(), 75);
    EXPECT_TRUE(owner.GridWidthDialog.isNull());
    EXPECT_GT(active.ScenePaintCount(), paints);
}
