// The layer manager opened through the main window's menu: it works on the
// active drawing, holds the view's painting until Edit or closing, and goes
// with its drawing window.

#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "app/FrameMenus.h"
#include "dialogs/CDlgManageLayers.h"

#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QAction* ManagerEntry(CMainFrame& frame, CommandId id)
{
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (entry.Id == id)
            return entry.Action;
    return nullptr;
}

QList<CDlgManageLayers*> Managers()
{
    QList<CDlgManageLayers*> managers;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* manager = qobject_cast<CDlgManageLayers*>(widget); manager && manager->isVisible())
            managers.append(manager);
    return managers;
}

void Click(CDlgManageLayers& manager, const char* name)
{
    QTest::mouseClick(manager.findChild<QPushButton*>(name), Qt::LeftButton);
}

} // namespace

using LayerManagerCommandTest = ShellTest;

TEST_F(LayerManagerCommandTest, OpensFromTheMenuAndHoldsPaintingUntilEditOrClose)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    QAction* entry = ManagerEntry(frame, CommandId::ManageLayers);
    ASSERT_NE(entry, nullptr);
    frame.UpdateCommandUi();
    ASSERT_TRUE(entry->isEnabled());

    entry->trigger();
    ASSERT_EQ(Managers().size(), 1);
    QPointer<CDlgManageLayers> manager = Managers().front();
    EXPECT_EQ(manager->parentWidget(), &view);
    EXPECT_TRUE(manager->isWindow());
    EXPECT_TRUE(view.State().SuspendPaint);
    ASSERT_EQ(manager->Tree()->topLevelItemCount(), 1);
    EXPECT_EQ(manager->Tree()->topLevelItem(0)->text(0), "Layer 0");

    // Window-system paints paint nothing new while the manager is open.
    const int painted = view.ScenePaintCount();
    view.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.ScenePaintCount(), painted);

    // Edit repaints at once and lets the view paint again.
    Click(*manager, "addButton");
    ASSERT_EQ(TestLayers(view.State()).LayerCount(), 2);
    Click(*manager, "editButton");
    EXPECT_EQ(view.ScenePaintCount(), painted + 1);
    EXPECT_FALSE(view.State().SuspendPaint);

    // A second use opens a further manager; painting is held again.
    entry->trigger();
    ASSERT_EQ(Managers().size(), 2);
    EXPECT_TRUE(view.State().SuspendPaint);
    QPointer<CDlgManageLayers> second = Managers().front() == manager ? Managers().back() : Managers().front();
    EXPECT_EQ(second->Tree()->topLevelItem(1)->text(0), "Layer (1)");

    // Closing posts one redraw, which repaints once.
    Click(*second, "okButton");
    EXPECT_EQ(view.ScenePaintCount(), painted + 1);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(second, nullptr);
    EXPECT_FALSE(view.State().SuspendPaint);
    EXPECT_EQ(view.ScenePaintCount(), painted + 2);
    EXPECT_TRUE(manager);
    manager->close();
}

TEST_F(LayerManagerCommandTest, AManagerGoesWithItsDrawingWindow)
{
    CMainFrame& frame = Start();
    frame.RouteCommand(CommandId::ManageLayers);
    ASSERT_EQ(Managers().size(), 1);
    QPointer<CDlgManageLayers> manager = Managers().front();
    QPointer<CChildFrame> child = frame.Children().front();
    // A second window is active when the first one closes.
    frame.RouteCommand(CommandId::NewWindow);
    child->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(manager, nullptr);
    ASSERT_EQ(frame.Children().size(), 1);
    EXPECT_EQ(TestLayers(frame.ActiveView()->State()).LayerCount(), 1);
}
