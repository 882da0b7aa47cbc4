// The custom print dialog through the real frame: its menu entry, the modal
// dialog over the main window on the active view's drawing and printers, and
// the redraw its closing brings.

#include "print/platform/PrinterSystem.h"
#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "../support/ScriptedPrinters.h"
#include "app/FrameMenus.h"
#include "print/CPrintDlg.h"
#include "render/FaceColours.h"

#include <QComboBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

QAction* CommandEntry(CMainFrame& frame, CommandId id)
{
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (entry.Id == id)
            return entry.Action;
    return nullptr;
}

// True at the first pixel that equals a face colour exactly; blended edge pixels do not count, and
// an image without pixels gives false.
bool HasFaceColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            for (QRgb face : FaceColours)
                if (image.pixel(x, y) == face)
                    return true;
    return false;
}

} // namespace

using PrintDialogCommandTest = ShellTest;

TEST_F(PrintDialogCommandTest, MenuOpensTheDialogOnTheViewsDrawingAndItsClosingRedraws)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    ScriptedPrinters printers;
    // One scripted printer with A4 paper takes the place of the machine's, and its pages are kept
    // as images that can be examined below.
    printers.Machine = {{"Office", PrinterSystem::Papers{QPageSize(QPageSize::A4), {QPageSize(QPageSize::A4)}}}};
    printers.Default = "Office";
    view.Printers = &printers;
    TestLayers(view.State()).Slot(0)->Bricks.push_back(PlacedBrick{.X = -40, .Y = 12, .StyleId = 7});
    QAction* entry = CommandEntry(frame, CommandId::PrintCustom);
    ASSERT_NE(entry, nullptr);
    // Not a basic command: the personalised menu shows it once expanded.
    if (auto* menu = qobject_cast<QMenu*>(entry->parent()))
        frame.Menus().Expand(menu);
    frame.UpdateCommandUi();
    EXPECT_EQ(entry->text(), "Print (Custom)");
    EXPECT_TRUE(entry->isEnabled());

    int caught = 0;
    QStringList dimensions;
    QString printer;
    QWidget* parent = nullptr;
    QTimer poll;
    poll.setInterval(10);
    // The trigger below may not return while the modal dialog is open, so the dialog is worked
    // from a timer that its event loop keeps running.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A click below may close and delete the dialog, so it is held by a pointer that then
        // turns null.
        QPointer<CPrintDlg> dialog = qobject_cast<CPrintDlg*>(QApplication::activeModalWidget());
        // Ticks before the dialog is up do nothing, and caught keeps a later tick from printing a
        // second page.
        if (!dialog || caught > 0)
            return;
        ++caught;
        parent = dialog->parentWidget();
        auto* tree = dialog->findChild<QTreeWidget*>("id1034");
        // A missing tree leaves the list empty, which the size check after the command reports.
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            dimensions << tree->topLevelItem(i)->text(0);
        printer = dialog->findChild<QComboBox*>("id1029")->currentText();
        QTest::mouseClick(dialog->findChild<QPushButton*>("id3"), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible()) << "Print leaves the dialog open";
        QTest::mouseClick(dialog->findChild<QPushButton*>("id1"), Qt::LeftButton);
        // Should the id1 button fail to close the dialog, this does, so the test cannot hang in
        // the modal loop.
        if (dialog && dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    const int paintsBefore = view.ScenePaintCount();
    entry->trigger();
    // Ends at once if the dialog was already caught; otherwise waits up to 200 times 10 ms, about
    // two seconds.
    for (int i = 0; i < 200 && caught == 0; ++i)
        QTest::qWait(10);
    poll.stop();
    // Leaves time for the redraw and for the deletion of the dialog, both checked below.
    QTest::qWait(50);

    EXPECT_EQ(caught, 1);
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(printer, "Office");
    ASSERT_EQ(dimensions.size(), 13);
    // The rows are checked by position: the only brick lies at X -40 and Y 12, so these are the
    // minimums.
    EXPECT_EQ(dimensions[2], "Min X -40");
    EXPECT_EQ(dimensions[4], "Min Y 12");
    EXPECT_EQ(dimensions[7], "1");
    // Stops the test before the first page and request are read from lists that might be empty.
    ASSERT_EQ(printers.Pages.size(), 1);
    EXPECT_EQ(printers.Requests[0].Printer, "Office");
    EXPECT_TRUE(HasFaceColour(printers.Pages[0]));
    EXPECT_GT(view.ScenePaintCount(), paintsBefore) << "the closing redraws the view";
    EXPECT_TRUE(frame.findChildren<CPrintDlg*>().isEmpty()) << "the dialog outlived its command";
}

TEST_F(PrintDialogCommandTest, AViewWithoutPrintersOpensTheDialogWithNone)
{
    CMainFrame& frame = Start();
    frame.ActiveView()->Printers = nullptr;
    // Starts at -1, so that 0 can only come from a dialog that was found and listed no printer.
    int listed = -1;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<CPrintDlg*>(QApplication::activeModalWidget())) {
            listed = dialog->findChild<QComboBox*>("id1029")->count();
            // Pressing id3 with no printer must bring up no message; the reject after it ends the
            // modal loop.
            QTest::mouseClick(dialog->findChild<QPushButton*>("id3"), Qt::LeftButton);
            dialog->reject();
        }
    });
    poll.start();
    frame.RouteCommand(CommandId::PrintCustom);
    poll.stop();
    EXPECT_EQ(listed, 0);
    EXPECT_TRUE(Answers.Messages.isEmpty());
}
