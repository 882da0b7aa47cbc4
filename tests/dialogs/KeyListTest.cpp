// The shortcut-key list: its caption, its 35 lines in their own order, and
// OK and Cancel.

#include "dialogs/CDlgKeyList.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(KeyList, ShowsTheKeyLinesInTheirOwnOrder)
{
    CDlgKeyList dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Plinthar Shortcut Keys");
    EXPECT_TRUE(dialog.isModal());

    // A written-out copy of the whole list, headed by its caption line. A new or moved shortcut
    // has to be entered here at the same position, and the counts of 35 and the last index 34
    // below have to follow.
    const QStringList expected = {
        "Shortcut keys",
        "- Select previous brick on the layer",
        "+ Select next brick on the layer",
        "Home Select the first brick on the active layer",
        "End Select the last brick on the active layer",
        "a Spin selected brick left",
        "s Spin selected brick right",
        "w Spin selected brick up",
        "z Spin selected brick down",
        "0-9 Select brick style",
        "i Insert a brick to the rear of the selected brick",
        "j Insert a brick to the left of the selected brick",
        "k Insert a brick to the right of the selected brick",
        "m Insert a brick to the front of the selected brick",
        "b Choose a new style for the selected brick on the layer",
        "o Select the next layer",
        "l Select the previous layer",
        "d Spin sample brick left",
        "f Spin sample brick right",
        "r Spin sample brick up",
        "c Spin sample brick down",
        "q Sync the sample brick style and rotation to the selected layer brick",
        "F7 Raise the display 20 pixels",
        "F8 Lower the display 20 pixels",
        "F9 Show the display at the default screen location",
        "F11 Shift the display 20 pixels left",
        "F12 Shift the display 20 pixels right",
        "PageUp Select -10th brick",
        "PageDown Select +10th brick",
        "Ctrl++ or Ctrl+= Zoom in",
        "Ctrl+- Zoom out",
        "Ctrl+0 Show the drawing at its actual size",
        "Ctrl+9 Fit the drawing in the window",
        "Ctrl+Wheel Zoom in or out about the pointer",
        "Ctrl+Shift+N Lay the active layer again on the layer above",
    };
    const QStringList shown = dialog.ShownLines();
    // Stops the test on a wrong count, because the loop below indexes both lists up to 34.
    ASSERT_EQ(shown.size(), 35);
    EXPECT_EQ(shown.first(), "Shortcut keys");
    EXPECT_EQ(shown.last(), "Ctrl+Shift+N Lay the active layer again on the layer above");
    // Comparing line by line as standard strings names the position and prints both texts when one
    // differs, which a comparison of the whole lists would not do as plainly.
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(shown[i].toStdString(), expected[i].toStdString()) << "position " << i;
    // Not in sorted order: the table's order is kept.
    QStringList sorted = shown;
    // Sorting a copy that then comes out different shows that the list box has not put the lines
    // in alphabetical order.
    sorted.sort();
    EXPECT_NE(shown, sorted);

    // Every line can be reached in the list box.
    auto* list = dialog.findChild<QListWidget*>("keyList");
    ASSERT_NE(list, nullptr);
    // After scrolling to the end, the rectangle of the last item, row 34, has to overlap the
    // visible area. This would fail if the list could not scroll far enough to show it.
    list->scrollToBottom();
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->item(34))));
}

TEST(KeyList, OkAndCancelCloseTheModalRun)
{
    struct Case {
        const char* button;
        int result;
    };
    // The null button stands for the Escape key, which is expected to give the same result as
    // Cancel.
    for (const Case c : {Case{"okButton", QDialog::Accepted}, Case{"cancelButton", QDialog::Rejected},
                         Case{nullptr, QDialog::Rejected}}) {
        SCOPED_TRACE(c.button ? c.button : "Esc");
        CDlgKeyList dialog;
        // The call to exec blocks, so the click is queued beforehand and runs once the dialog's
        // own event loop has started. Naming the dialog as context drops a pending timer when the
        // dialog is destroyed, so the five-second one below cannot fire on a dialog that is gone.
        QTimer::singleShot(0, &dialog, [&dialog, c] {
            if (c.button)
                QTest::mouseClick(dialog.findChild<QPushButton*>(c.button), Qt::LeftButton);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // A fault fails the test instead of hanging it.
        QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
        // The results of OK and Cancel are 1 and 0, so the -1 of the timeout matches neither and
        // fails the case.
        EXPECT_EQ(dialog.exec(), c.result);
    }
}

} // namespace
