// The main frame driven as a user would: routing, accelerators, exit
// confirmation, application look, recent files and new windows.

#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "app/ApplicationLook.h"
#include "app/CommandTable.h"
#include "app/FrameMenus.h"
#include "model/SharedSettings.h"

#include <QActionGroup>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Records the key presses that reach a widget, leaving out the presses of
// the modifier keys themselves.
class KeySpy : public QObject {
public:
    // Key and modifiers are kept together, in order of arrival, so Delete and Shift+Delete count
    // as different entries.
    QList<QKeyCombination> Seen;
    // Always returns false, so the spy only watches and the view still receives every event.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        // QTest::keyClick sends a held Shift or Ctrl as a key press of its own, ahead of the real
        // key. Those presses would fill the list even when the accelerator itself was caught.
        if (code != Qt::Key_Shift && code != Qt::Key_Control && code != Qt::Key_Alt && code != Qt::Key_Meta)
            Seen.append(key->keyCombination());
        return false;
    }
};

// Gives the live layer for direct changes, which make no undo step. Slot 0 must exist, as it does
// in a new drawing; a null slot is not checked for.
DrawingLayer& Layer0(CPlintharView& view) { return *TestLayers(view.State()).Slot(0); }

// Searches all the menu entries, so it serves the recent files as well as the looks. The result is
// null when no entry has the id.
QAction* LookEntry(CMainFrame& frame, CommandId id)
{
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (entry.Id == id)
            return entry.Action;
    return nullptr;
}

} // namespace

using MainFrameTest = ShellTest;

TEST_F(MainFrameTest, StartsWithOneEmptyDrawingWindowTitledPlinthar1)
{
    CMainFrame& frame = Start();
    ASSERT_EQ(frame.Children().size(), 1);
    EXPECT_EQ(frame.Children()[0]->windowTitle(), "Plinthar1");
    EXPECT_EQ(TestLayers(frame.ActiveView()->State()).LayerCount(), 1);
    // The main window carries the active drawing's title.
    EXPECT_EQ(frame.windowTitle(), "Plinthar - Plinthar1");
}

TEST_F(MainFrameTest, NamesItselfByTheDesktopEntryThatIsInstalled)
{
    Start();
    // Only the last suffix is dropped by completeBaseName, so a name with dots survives:
    // a.b.desktop gives a.b, where baseName would give a.
    const QFileInfo entry(QStringLiteral(PLINTHAR_DESKTOP_ENTRY));
    ASSERT_TRUE(entry.exists()) << PLINTHAR_DESKTOP_ENTRY;
    EXPECT_EQ(QGuiApplication::desktopFileName(), entry.completeBaseName());
}

TEST_F(MainFrameTest, CommandsGoToTheActiveViewFirst)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    Layer0(view).Bricks = {PlacedBrick{.X = 1}, PlacedBrick{.X = 2}};
    // Cut takes the last brick of the list, so of the bricks at 1 and 2 the one at 1 stays.
    frame.RouteCommand(CommandId::EditCut);
    ASSERT_EQ(Layer0(view).Bricks.size(), 1u);
    EXPECT_EQ(Layer0(view).Bricks[0].X, 1);

    // Open: the view's own while a drawing window is active (it asks for a file),
    // not the frame's (which would make a second window).
    frame.RouteCommand(CommandId::FileOpen);
    // The file chooser being asked, with the window count still at one, tells the view's Open from
    // the frame's.
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Open);
    EXPECT_EQ(frame.Children().size(), 1);

    // A posted command runs only once the current handler has returned.
    const bool grid = App->Settings().ShowGrid();
    frame.PostCommand(CommandId::ShowGrid);
    EXPECT_EQ(App->Settings().ShowGrid(), grid);
    QCoreApplication::processEvents();
    EXPECT_NE(App->Settings().ShowGrid(), grid);
}

TEST_F(MainFrameTest, FrameOpenWithNoDrawingWindowReadsIntoANewWindow)
{
    QTemporaryDir dir;
    // Nothing is ever written to this path, so the test shows that the window is made and stays
    // even when there is no file to read.
    const QString path = dir.filePath("wall.txt");
    CMainFrame& frame = Start();
    // Without a drawing window there is no view to take the command, and it falls through to the
    // frame.
    frame.Area()->closeAllSubWindows();
    frame.UpdateCommandUi();
    ASSERT_TRUE(frame.Children().isEmpty());
    Files.Answers = {path};
    frame.RouteCommand(CommandId::FileOpen);
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Open);
    EXPECT_EQ(frame.Children().size(), 1);
    EXPECT_EQ(frame.CurrentMenu(), MenuId::Drawing);
}

TEST_F(MainFrameTest, AcceleratorsRunTheirCommandsAndNeverReachTheView)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    view.setFocus();
    KeySpy spy;
    // The filter sees an event before the view handles it. Qt drops the filter by itself when the
    // spy is destroyed at the end of the test.
    view.installEventFilter(&spy);

    Layer0(view).Bricks = {PlacedBrick{.X = 1}, PlacedBrick{.X = 2}};
    QTest::keyClick(&view, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Layer0(view).Bricks.size(), 1u) << "Shift+Delete runs Cut";

    QTest::keyClick(&view, Qt::Key_S, Qt::ControlModifier);
    // The drawing has no file yet, so Save has to ask for one, and the chooser's call is the sign
    // that the command ran.
    ASSERT_EQ(Files.Calls.size(), 1) << "Ctrl+S reaches the view's Save";
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);

    // Copy and Paste have no handler, Undo takes the Cut back (and then has
    // nothing left), and Print's dialog is cancelled: their keys still stop here.
    const QKeyCombination eaten[] = {
        Qt::CTRL | Qt::Key_Insert, Qt::SHIFT | Qt::Key_Insert, Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_V,
        Qt::CTRL | Qt::Key_Z,      Qt::ALT | Qt::Key_Backspace, Qt::CTRL | Qt::Key_P, Qt::Key_F6,
        Qt::SHIFT | Qt::Key_F6,    Qt::SHIFT | Qt::Key_Delete,  Qt::CTRL | Qt::Key_S};
    for (QKeyCombination keys : eaten)
        QTest::keyClick(&view, keys.key(), keys.keyboardModifiers());
    EXPECT_TRUE(spy.Seen.isEmpty()) << spy.Seen.size() << " accelerator keys reached the view";
    // The first Cut left one brick of two. In the loop Ctrl+Z brings back the second,
    // Alt+Backspace finds nothing more to undo, and Shift+Delete cuts down to one again.
    EXPECT_EQ(Layer0(view).Bricks.size(), 1u) << "Cut, Undo, Cut";

    // Keys outside the table do reach the view.
    QTest::keyClick(&view, Qt::Key_Insert);
    // This also proves that the spy works; without it, the empty list above could come from a
    // filter that never saw a key.
    ASSERT_EQ(spy.Seen.size(), 1);
    EXPECT_EQ(spy.Seen[0], QKeyCombination(Qt::Key_Insert));
}

TEST_F(MainFrameTest, ExitAsksAndCancelKeepsEverything)
{
    CMainFrame& frame = Start();
    // With two windows open, a question asked once per window would show up in the message counts
    // below.
    frame.RouteCommand(CommandId::NewWindow);
    Answers.Answers = {PromptAnswer::Cancel};
    frame.RouteCommand(CommandId::AppExit);
    ASSERT_EQ(Answers.Messages.size(), 1);
    EXPECT_EQ(Answers.Messages[0].Text, CMainFrame::ExitQuestion());
    // The comparison above ties the box to ExitQuestion; this one fixes the wording, so a change
    // inside ExitQuestion is noticed too.
    EXPECT_EQ(Answers.Messages[0].Text,
              "Plinthar does not do a save when you exit the program\nIf you need to save your drawing before "
              "exitting click Cancel.\n\nTo close the Plinthar program click OK");
    EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::OkCancel);
    EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::None);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.Children().size(), 2);

    Answers.Answers = {PromptAnswer::Ok};
    // Closing the window directly must lead to the same question as the Exit command, hence a
    // second answer and a second message.
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.isVisible());
    // Deferred deletions wait for an event loop that the test does not run, so they are delivered
    // by hand before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.Children().isEmpty());
    EXPECT_EQ(Answers.Messages.size(), 2) << "closing the drawing windows asks nothing more";
}

TEST_F(MainFrameTest, LookIsPersistedAndRestoredWithItsRadioMark)
{
    CMainFrame& first = Start();
    EXPECT_EQ(first.ApplicationLook(), CommandId::LookVS2005) << "default 214";
    first.UpdateCommandUi();
    EXPECT_TRUE(LookEntry(first, CommandId::LookVS2005)->isChecked());

    first.RouteCommand(CommandId::LookOffice2003);
    // The stored value is the number of the command itself, so renumbering the look commands would
    // change the meaning of settings already saved.
    EXPECT_EQ(ShellSettings().value("ApplicationLook").toInt(), 213);
    EXPECT_TRUE(LookEntry(first, CommandId::LookOffice2003)->isChecked());
    EXPECT_FALSE(LookEntry(first, CommandId::LookVS2005)->isChecked());
    // The look's style paints under a proxy that carries the look's palette.
    const auto* looked = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(looked, nullptr);
    // Both names are lowered because the same style may be spelt with different capitals.
    EXPECT_EQ(looked->baseStyle()->name().toLower(), StyleOfLook(CommandId::LookOffice2003).StyleName.toLower());
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              StyleOfLook(CommandId::LookOffice2003).Palette.color(QPalette::Window));
    // Starting again stands for the next run of the program: the look can then come only from the
    // stored settings.
    Restart();

    CMainFrame& second = Start();
    EXPECT_EQ(second.ApplicationLook(), CommandId::LookOffice2003);
    QAction* office2003 = LookEntry(second, CommandId::LookOffice2003);
    EXPECT_TRUE(office2003->isChecked());
    ASSERT_NE(office2003->actionGroup(), nullptr);
    EXPECT_TRUE(office2003->actionGroup()->isExclusive()) << "a radio mark, not a check mark";
    // The look commands run from 210 to 218; all but the chosen 213 must be unmarked.
    for (int id = 210; id <= 218; ++id) {
        if (id != 213) {
            EXPECT_FALSE(LookEntry(second, static_cast<CommandId>(id))->isChecked()) << id;
        }
    }
}

TEST_F(MainFrameTest, InvalidStoredLookFallsBackTo214)
{
    // One value just below the range 210 to 218, one just above it, and one that is no number at
    // all.
    for (const QVariant& stored : {QVariant(209), QVariant(219), QVariant("blue")}) {
        ShellSettings().setValue("ApplicationLook", stored);
        EXPECT_EQ(ReadApplicationLook(), CommandId::LookVS2005) << stored.toString().toStdString();
    }
}

TEST_F(MainFrameTest, RecentFilesKeepFourMostRecentFirstAcrossRuns)
{
    CMainFrame& frame = Start();
    RecentFileList& recent = frame.RecentFiles();
    // After the first four the list is d, c, b, a. Adding e pushes out a, and adding c again moves
    // it to the front without a second entry, giving c, e, d, b.
    for (const char* path : {"/d/a", "/d/b", "/d/c", "/d/d", "/d/e", "/d/c"})
        recent.Add(path);
    EXPECT_EQ(recent.Paths(), (QStringList{"/d/c", "/d/e", "/d/d", "/d/b"}));
    // The index counts from 0 and the label from 1; the ampersand makes the digit the entry's menu
    // key.
    EXPECT_EQ(recent.MenuText(0), "&1 /d/c");
    // The list is saved explicitly, before the restart, so that the second run has something to
    // read.
    recent.Save();
    frame.UpdateCommandUi();
    EXPECT_TRUE(frame.IsCommandEnabled(CommandId::RecentFile4));
    EXPECT_EQ(LookEntry(frame, CommandId::RecentFile2)->text(), "&2 /d/e");
    Restart();

    CMainFrame& again = Start();
    EXPECT_EQ(again.RecentFiles().Paths(), (QStringList{"/d/c", "/d/e", "/d/d", "/d/b"}));
    // Opening an entry reads it into a new window; a file that cannot be read leaves the list.
    again.RouteCommand(CommandId::RecentFile2);
    // The second entry is /d/e, which is not on disk. Its window opens all the same, making two,
    // and only that path is dropped, with the order of the rest kept.
    EXPECT_EQ(again.Children().size(), 2);
    EXPECT_EQ(again.RecentFiles().Paths(), (QStringList{"/d/c", "/d/d", "/d/b"}));
}

TEST_F(MainFrameTest, NewWindowAndNewEachHoldTheirOwnDrawing)
{
    CMainFrame& frame = Start();
    CPlintharView* first = frame.ActiveView();
    Layer0(*first).Bricks = {PlacedBrick{.X = 5}};
    frame.RouteCommand(CommandId::NewWindow);
    ASSERT_EQ(frame.Children().size(), 2);
    CPlintharView* second = frame.ActiveView();
    EXPECT_NE(second, first);
    // The new window is active at once, and its number continues the count instead of reusing the
    // first title.
    EXPECT_EQ(frame.ActiveChild()->windowTitle(), "Plinthar2");
    EXPECT_TRUE(Layer0(*second).Bricks.empty());
    EXPECT_EQ(Layer0(*first).Bricks.size(), 1u);

    // The key is sent to the second view, so this also covers New as reached from a window that
    // was not the first.
    QTest::keyClick(second, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(frame.Children().size(), 3);
    EXPECT_EQ(frame.ActiveChild()->windowTitle(), "Plinthar3");
}

TEST_F(MainFrameTest, EachNewDrawingWindowStartsTheSharedSettingsAfresh)
{
    CMainFrame& frame = Start();
    // One reference serves for the whole test because the windows share a single settings object;
    // a change made through it is what the next window has to reset.
    SharedSettings& settings = frame.ActiveView()->Settings();
    EXPECT_EQ(settings.GridWidth(), 115) << "the first window's reset";
    EXPECT_TRUE(settings.SnapToGrid());
    // Moves each setting off its starting value, for example the grid from 115 to 230 and the
    // mortar from 10 to 5, so that a reset can be told from no change.
    auto change = [&] {
        settings.SetDisplayOffsetX(40);
        settings.SetDisplayOffsetY(-20);
        settings.SetGridWidth(230);
        settings.SetMortarWidth(5);
        settings.SetSnapToGrid(false);
        settings.SetShowGrid(true);
        settings.SetCurrentStyle(12);
    };
    change();
    frame.RouteCommand(CommandId::NewWindow);
    ASSERT_EQ(frame.Children().size(), 2);
    // Round 0 checks the window from NewWindow and round 1 the one from the first Ctrl+N. The
    // Ctrl+N that ends round 1 opens a fourth window, which is checked after the loop.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(settings.DisplayOffsetX(), 0);
        EXPECT_EQ(settings.DisplayOffsetY(), 0);
        EXPECT_EQ(settings.GridWidth(), 115);
        EXPECT_EQ(settings.MortarWidth(), 10);
        EXPECT_TRUE(settings.SnapToGrid());
        EXPECT_TRUE(settings.ShowGrid()) << "kept";
        EXPECT_EQ(settings.CurrentStyle(), 12) << "kept";
        // The settings are upset again each time; otherwise the next window would find them
        // already at their starting values.
        change();
        QTest::keyClick(frame.ActiveView(), Qt::Key_N, Qt::ControlModifier);
    }
    // Nothing but a new window resets them: reading a drawing into this one does not.
    EXPECT_EQ(settings.GridWidth(), 115);
    settings.SetGridWidth(230);
    frame.ActiveView()->RunCommand(CommandId::PaintNowCommand);
    EXPECT_EQ(settings.GridWidth(), 230);
}

TEST_F(MainFrameTest, EachWindowIsTheCanvasOfADrawingTheFrameKeepsUntilTheWindowCloses)
{
    CMainFrame& frame = Start();
    frame.RouteCommand(CommandId::NewWindow);
    ASSERT_EQ(frame.Children().size(), 2);
    const DocumentManager& drawings = frame.OpenDrawings();
    ASSERT_EQ(drawings.Count(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        CPlintharView& view = *frame.Children()[int(i)]->View();
        // Addresses are compared, not contents: the view has to work on the very drawing the frame
        // holds, as changes to a copy would be lost. Windows and drawings must also keep the same
        // order.
        EXPECT_EQ(&view.Document(), &drawings.At(i));
        EXPECT_EQ(&view.State(), &drawings.At(i).State);
        EXPECT_EQ(&view.FileOnDisk(), &drawings.At(i).Disk);
    }
    // This reference is kept while the drawing before it is removed, so a drawing must not move in
    // memory when another one closes. The address check at the end depends on that.
    ManagedDrawing& second = drawings.At(1);
    Layer0(*frame.Children()[0]->View()).Bricks = {PlacedBrick{.X = 5}};
    // A QPointer turns null when its object is destroyed, which makes the end of the drawing
    // visible without touching freed memory.
    const QPointer<CPlintharDoc> closing(&drawings.At(0).State.Document);
    frame.Children()[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull()) << "the drawing went with its window";
    ASSERT_EQ(drawings.Count(), 1u);
    EXPECT_EQ(&drawings.At(0), &second);
    EXPECT_EQ(&frame.ActiveView()->Document(), &second);
}

TEST_F(MainFrameTest, StartWithADrawingNamedOnTheCommandLineReadsIt)
{
    QTemporaryDir dir;
    // The file is never created, so the read must fail, and the window is still expected to be
    // there.
    const QString missing = dir.filePath("missing.txt");
    CMainFrame& frame = Start(missing);
    ASSERT_EQ(frame.Children().size(), 1);
    // The view reports the unreadable file through the prompts.
    EXPECT_FALSE(Answers.Messages.isEmpty());
}

TEST_F(MainFrameTest, EveryToolbarIconHasATwiceAsFineVersionForHiDpiScreens)
{
    CMainFrame& frame = Start();
    auto* toolbar = frame.findChild<QToolBar*>(QStringLiteral("Standard"));
    ASSERT_NE(toolbar, nullptr);
    const QStringList names = {"new", "open", "save", "cut", "copy", "paste", "print", "undo", "redo", "about"};
    // Brings both pictures to one pixel format, so that they are compared by their pixels and not
    // by how each was loaded.
    auto image = [](const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
    int icons = 0;
    for (QAction* action : toolbar->actions()) {
        // Entries without an icon, such as separators, have nothing to compare.
        if (action->icon().isNull())
            continue;
        ++icons;
        SCOPED_TRACE(action->toolTip().toStdString());
        const QImage one = image(action->icon().pixmap(QSize(16, 16), 1.0));
        QString name;
        // An action does not tell which file its icon came from, so the file is found by matching
        // the 16 x 16 pixels against each candidate.
        for (const QString& candidate : names)
            if (image(QPixmap(QStringLiteral(":/icons/%1.png").arg(candidate))) == one)
                name = candidate;
        ASSERT_FALSE(name.isEmpty()) << "a toolbar icon that is none of the icon files";
        // On a screen of two device pixels per logical pixel the icon is its
        // own 32 x 32 drawing, not the 16 x 16 one doubled.
        const QImage two = image(action->icon().pixmap(QSize(16, 16), 2.0));
        const QImage file = image(QPixmap(QStringLiteral(":/icons/%1@2x.png").arg(name)));
        EXPECT_EQ(file.size(), QSize(32, 32));
        EXPECT_EQ(two.size(), QSize(32, 32));
        EXPECT_EQ(two, file);
        // The fine file must also be a drawing of its own: scaled turns each pixel into a 2 x 2
        // block, and a file made that way would pass the check above.
        EXPECT_NE(file, one.scaled(32, 32));
    }
    // Guards against a loop that skipped everything, which would otherwise pass without one
    // comparison.
    EXPECT_GE(icons, 9);
}
