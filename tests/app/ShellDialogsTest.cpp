// The shell's dialogs and panes: file dialog set-up, About box, window
// manager, toolbar customisation, status bar and the saved layout.

#include "ShellFixture.h"
#include "app/CAboutDlg.h"
#include "app/CustomizeDialog.h"
#include "app/DialogFileChooser.h"
#include "app/FrameStatusBar.h"
#include "app/WindowManagerDialog.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

namespace {

// Checks the shell's dialogs and bars by reading results back from their widgets, mostly inside a
// real frame made by Start. ButtonTips serves the toolbar test: it lists the tooltips of visible
// buttons with "-" for each separator, so one string list pins both order and visibility before
// customising, after it and in the next run. Tests of remembered state go Start, Restart, Start;
// settings are cleared in SetUp only, so what the first run stored is there for the second. The
// file dialog test needs no frame and configures plain QFileDialog objects.
QStringList ButtonTips(QToolBar& toolbar)
{
    QStringList tips;
    for (QAction* action : toolbar.actions()) {
        if (action->isSeparator())
            tips << "-";
        else if (action->property("buttonCommand").isValid() && action->isVisible())
            tips << action->toolTip();
    }
    return tips;
}

} // namespace

TEST(DialogFileChooserTest, SetsUpTheOneBrowseDialog)
{
    QTemporaryDir dir;
    // Only the temporary directory exists; wall.txt is never created, so the start folder has to
    // come from the directory part of the path.
    const QString inDir = dir.filePath("wall.txt");
    struct Case {
        FileChooserMode Mode;
        QString Current;
        QString StartDir;
        QFileDialog::AcceptMode Accept;
    };
    // The last two cases cover the fallback: with an empty path or a directory that does not
    // exist, the dialog must start in the home directory.
    const Case cases[] = {
        {FileChooserMode::Open, inDir, QDir(dir.path()).absolutePath(), QFileDialog::AcceptOpen},
        {FileChooserMode::Save, inDir, QDir(dir.path()).absolutePath(), QFileDialog::AcceptSave},
        {FileChooserMode::Save, QString(), QDir::homePath(), QFileDialog::AcceptSave},
        {FileChooserMode::Open, "/no/such/dir/x.txt", QDir::homePath(), QFileDialog::AcceptOpen},
    };
    for (const Case& c : cases) {
        QFileDialog dialog;
        DialogFileChooser::Configure(dialog, c.Mode, c.Current);
        EXPECT_EQ(dialog.windowTitle(), "Browse");
        EXPECT_EQ(dialog.nameFilters(), QStringList{"All files *.* (*)"});
        EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.acceptMode(), c.Accept);
        EXPECT_EQ(QDir(dialog.directory()).absolutePath(), c.StartDir) << c.Current.toStdString();
    }
}

using ShellDialogsTest = ShellTest;

TEST_F(ShellDialogsTest, AboutBoxShowsVersionAndOpensLinksFromSettings)
{
    ShellSettings().setValue("AboutLinks/ProductPage", "https://bricks.example.net/plinthar");
    CAboutDlg box;
    EXPECT_EQ(box.windowTitle(), "About Plinthar");
    const auto* version = box.findChild<QLabel*>("version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Plinthar, Version 1.0.0.4");

    QList<QUrl> opened;
    QObject::connect(&box, &CAboutDlg::LinkOpened, [&](const QUrl& url) { opened.append(url); });
    // The order of names fixes the order of the opened list compared below: link1028 gives the
    // address just put in the settings, link1026 the runtime library's and link1027 the
    // framework's.
    for (const char* name : {"link1028", "link1026", "link1027"}) {
        auto* link = box.findChild<QLabel*>(name);
        ASSERT_NE(link, nullptr) << name;
        const QString text = link->text();
        // The 6 is the length of href=" including its quote. In <a href="u"> the match is at 3, so
        // start is 9, the closing quote is at 10 and the extracted address is one character long.
        const qsizetype start = text.indexOf("href=\"") + 6;
        emit link->linkActivated(text.mid(start, text.indexOf('"', start) - start));
    }
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://bricks.example.net/plinthar"), CAboutDlg::RuntimeLibraryUrl(),
                                   CAboutDlg::FrameworkUrl()}));
    for (const QUrl& url : opened)
        EXPECT_EQ(url.scheme(), "https");
}

TEST_F(ShellDialogsTest, TheAboutBoxWallIsTheOneOfTheScreensRatio)
{
    CAboutDlg box;
    const QLabel* picture = nullptr;
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            picture = label;
    ASSERT_NE(picture, nullptr);
    // The comparison below uses the 1x picture, so it only makes sense on a screen with ratio 1.0;
    // both images are converted to one format because QImage equality also depends on the format.
    ASSERT_EQ(picture->devicePixelRatioF(), 1.0);
    const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown, QImage(":/icons/plinthar.png").convertToFormat(QImage::Format_ARGB32));
    // The 2x wall is its own drawing of the same bricks, finer in the joints.
    const QImage wall2x = QImage(":/icons/plinthar@2x.png").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(wall2x.size(), QSize(64, 64));
    EXPECT_NE(wall2x, shown.scaled(64, 64));
}

TEST_F(ShellDialogsTest, AboutCommandRunsTheBoxModally)
{
    CMainFrame& frame = Start();
    bool shown = false;
    // Connected before the command because RouteCommand does not return until the box closes. The
    // accept is queued with a zero timer so that it runs inside the box's own event loop and ends
    // it; without it the test would hang.
    QObject::connect(App.get(), &CPlintharApp::AboutBoxShown, [&](QWidget* box) {
        shown = true;
        QTimer::singleShot(0, box, [box] { static_cast<QDialog*>(box)->accept(); });
    });
    frame.RouteCommand(CommandId::AppAbout);
    EXPECT_TRUE(shown);
}

TEST_F(ShellDialogsTest, WindowManagerActivatesAndClosesDrawingWindows)
{
    CMainFrame& frame = Start();
    frame.RouteCommand(CommandId::FileNew);
    frame.RouteCommand(CommandId::FileNew);
    WindowManagerDialog dialog(*frame.Area());
    // Start opens one drawing window and the two FileNew commands add two more, so the newest sits
    // in row 2.
    ASSERT_EQ(dialog.List()->count(), 3);
    EXPECT_EQ(dialog.List()->item(0)->text(), "Plinthar1");
    EXPECT_EQ(dialog.List()->currentRow(), 2) << "the active window is selected";

    dialog.List()->setCurrentRow(0);
    dialog.ActivateSelected();
    EXPECT_EQ(frame.ActiveChild()->windowTitle(), "Plinthar1");

    WindowManagerDialog again(*frame.Area());
    again.List()->setCurrentRow(1);
    again.CloseSelected();
    // Deferred deletions do not run by themselves between plain calls, so they are sent here
    // before the windows are counted. Removing row 1 leaves Plinthar1 and Plinthar3, which puts
    // Plinthar3 at index 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(frame.Children().size(), 2);
    EXPECT_EQ(again.List()->count(), 2);
    EXPECT_EQ(frame.Children()[1]->windowTitle(), "Plinthar3");
    EXPECT_TRUE(Answers.Messages.isEmpty()) << "closing one drawing window asks nothing";
}

TEST_F(ShellDialogsTest, ToolbarHoldsTheTwelveSlotsAndCustomiseHidesButtonsAcrossRuns)
{
    CMainFrame& frame = Start();
    QToolBar& toolbar = *frame.MainToolbar();
    EXPECT_EQ(toolbar.windowTitle(), "Standard");
    EXPECT_EQ(toolbar.iconSize(), QSize(16, 16));
    EXPECT_EQ(ButtonTips(toolbar),
              (QStringList{"New", "Open", "Save", "-", "Cut", "Copy", "Paste", "Undo", "Redo", "-", "Print", "About"}));
    for (QAction* action : toolbar.actions()) {
        if (action->property("buttonCommand").isValid()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }

    CustomizeDialog dialog(toolbar);
    // Twelve slots less two separators leave ten rows, so separators do not count: New is row 0,
    // Cut row 3 and Paste row 5.
    ASSERT_EQ(dialog.List()->count(), 10);
    dialog.List()->item(5)->setCheckState(Qt::Unchecked); // Paste
    EXPECT_EQ(ButtonTips(toolbar), (QStringList{"New", "Open", "Save", "-", "Cut", "Copy", "Undo", "Redo", "-", "Print", "About"}));
    // Unticking took effect without any confirmation in the dialog. Restart destroys the
    // application and its frame, so from here on only the new frame may be used.
    Restart();

    CMainFrame& again = Start();
    EXPECT_EQ(ButtonTips(*again.MainToolbar()),
              (QStringList{"New", "Open", "Save", "-", "Cut", "Copy", "Undo", "Redo", "-", "Print", "About"}));
}

TEST_F(ShellDialogsTest, StatusBarShowsReadyAndTheThreeIndicators)
{
    CMainFrame& frame = Start();
    FrameStatusBar& bar = *frame.Status();
    EXPECT_EQ(bar.currentMessage(), "Ready");
    bar.showMessage("Save the active document");
    // A plain QStatusBar has an empty message after clearMessage; this bar must come back to its
    // idle text.
    bar.clearMessage();
    EXPECT_EQ(bar.currentMessage(), "Ready");
    EXPECT_EQ(bar.Indicator(0)->text(), "CAP");
    EXPECT_EQ(bar.Indicator(1)->text(), "NUM");
    EXPECT_EQ(bar.Indicator(2)->text(), "SCRL");

    frame.RouteCommand(CommandId::StatusBar);
    // isHidden reports an explicit hide, whereas isVisible would also be false when just the
    // parent window is not shown.
    EXPECT_TRUE(bar.isHidden());
    EXPECT_FALSE(frame.IsCommandChecked(CommandId::StatusBar));
    Restart();
    EXPECT_TRUE(Start().Status()->isHidden()) << "the layout is restored";
}
