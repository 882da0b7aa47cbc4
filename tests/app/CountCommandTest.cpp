// The brick count through the real frame: its menu entry, the dialog it opens
// over the main window with the drawing's report, the empty-catalogue message,
// the CSV of the rows and waste chosen at the window's mortar width, and a
// drawing left as it was.

#include "support/FocusedModal.h"
#include "support/DocumentTestAccess.h"
#include "ShellFixture.h"
#include "app/FrameMenus.h"
#include "dialogs/CDlgCountBricks.h"
#include "dialogs/CDlgCsvOptions.h"
#include "model/BrickStyleList.h"
#include "model/SharedSettings.h"

#include <QClipboard>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QFile>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Works the next modal dialog from inside its own event loop, then closes it
// if the work left it open, so that a fault fails the test instead of hanging it.
class ModalCatcher {
public:
    // Polling starts here, so the catcher must exist before the command that opens the dialog: if
    // that command blocks in the dialog's own event loop, only a timer already running can get in.
    // With no work given, a dialog is just counted and rejected.
    explicit ModalCatcher(std::function<void(QDialog&)> work = {}) : Work(std::move(work))
    {
        Poll.setInterval(10);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            // Guarded because the work may close the dialog, and a dialog destroyed on closing
            // turns this null instead of leaving a dangling pointer for the check after the work.
            QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Counted before the work runs, so a work that returns early from a failed ASSERT
            // still counts its dialog.
            ++Caught;
            if (Work)
                Work(*dialog);
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        Poll.start();
    }
    int Caught = 0;

private:
    std::function<void(QDialog&)> Work;
    QTimer Poll;
};

// Answers each options step of Save as CSV... from inside its own event loop
// (the count dialog's catcher is busy in the click that opened it).
class CsvOptionsAnswerer {
public:
    // Runs on a timer of its own, so it still ticks while the slot of a ModalCatcher waits in the
    // click that opened the options.
    explicit CsvOptionsAnswerer(std::function<void(CDlgCsvOptions&)> answer) : Answer(std::move(answer))
    {
        Poll.setInterval(5);
        QObject::connect(&Poll, &QTimer::timeout, [this] {
            // Typed too soon, the keys would reach the count's Save as CSV...
            // button under it and open a second dialog.
            QPointer<CDlgCsvOptions> dialog = FocusedModal<CDlgCsvOptions>();
            // Last keeps one dialog from being answered twice. It is a QPointer, so it goes null
            // when that dialog is destroyed, and a later one at the same address still counts as
            // new.
            if (!dialog || dialog == Last)
                return;
            // Recorded before the answer runs, since the answer may destroy the dialog and leave
            // the pointer null.
            Last = dialog;
            ++Answered;
            Answer(*dialog);
            // An answer that leaves the options open would keep the click under them from
            // returning, so they are rejected here.
            if (dialog && dialog->isVisible())
                dialog->reject();
        });
        Poll.start();
    }
    int Answered = 0;

private:
    std::function<void(CDlgCsvOptions&)> Answer;
    QTimer Poll;
    QPointer<CDlgCsvOptions> Last;
};

// Accepts the options as they open, which the expected files show to be totals over the layers
// with no waste added.
void PressReturn(CDlgCsvOptions& options) { QTest::keyClick(&options, Qt::Key_Return); }

// Matches the exact text, mnemonic included: "Count &Bricks" finds the entry, "Count Bricks" does
// not. Null when the popup or the entry is absent.
QAction* PlintharMenuEntry(CMainFrame& frame, const QString& text)
{
    for (QAction* popup : frame.menuBar()->actions())
        if (popup->menu() && popup->text() == "Plinthar")
            for (QAction* action : popup->menu()->actions())
                if (action->text() == text)
                    return action;
    return nullptr;
}

// Looks through the frame's own list of entries by id, so it depends on neither the text nor the
// popup's title. Returns the first match, or null.
QAction* CommandEntry(CMainFrame& frame, CommandId id)
{
    for (const FrameMenus::Entry& entry : frame.Menus().Entries())
        if (entry.Id == id)
            return entry.Action;
    return nullptr;
}

void AddBricks(DrawingLayer& layer, std::initializer_list<std::int32_t> styleIds)
{
    // X comes from the layer's size before the push, so three bricks added to an empty layer stand
    // at 0, 30 and 60, and a later call carries on from there. The other fields keep their
    // defaults.
    for (std::int32_t id : styleIds)
        layer.Bricks.push_back(PlacedBrick{.X = int(layer.Bricks.size()) * 30, .StyleId = id});
}

// What the count may not change: every layer with its bricks, the catalogue
// and the settings it reads.
struct DrawingSnapshot {
    struct SlotState {
        QString Name;
        std::int32_t Level;
        std::vector<PlacedBrick> Bricks;
        friend bool operator==(const SlotState&, const SlotState&) = default;
    };
    // Holds copies, so take it after the test's own setup and compare it with a second one taken
    // after the command.
    explicit DrawingSnapshot(CPlintharView& view)
        : Styles(view.State().TheBrickTypes), ActiveLayer(view.Settings().ActiveLayer()),
          CurrentStyle(view.Settings().CurrentStyle()), SuspendPaint(view.State().SuspendPaint)
    {
        // An empty slot is kept as nullopt, so the positions count too: a layer moved to another
        // slot makes the snapshots differ.
        for (const auto& slot : TestLayers(view.State()).LayerSlots)
            Slots.push_back(slot ? std::optional(SlotState{slot->Name(), slot->Level, slot->Bricks})
                                 : std::nullopt);
    }
    std::vector<std::optional<SlotState>> Slots;
    BrickStyleList Styles;
    std::int32_t ActiveLayer;
    std::int32_t CurrentStyle;
    bool SuspendPaint;
    // Defaulted, so a member added to the snapshot is compared without further work.
    friend bool operator==(const DrawingSnapshot&, const DrawingSnapshot&) = default;
};

// Takes the count by reference, as it changes while qWait runs the event loop. It gives up after
// 200 waits of 10 ms, about two seconds, without failing, so callers must check the count
// themselves.
void WaitFor(const int& caught)
{
    for (int i = 0; i < 200 && caught == 0; ++i)
        QTest::qWait(10);
}

} // namespace

using CountCommandTest = ShellTest;

TEST_F(CountCommandTest, MenuEntryIsEnabledWithADrawingWindowOnly)
{
    CMainFrame& frame = Start();
    // Brings the entry's state up to date before it is read; the same is done again once the
    // windows are closed.
    frame.UpdateCommandUi();
    QAction* entry = PlintharMenuEntry(frame, "Count &Bricks");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isVisible()) << "a basic command of the personalised menu";
    EXPECT_TRUE(entry->isEnabled());

    frame.Area()->closeAllSubWindows();
    frame.UpdateCommandUi();
    QAction* withoutWindow = CommandEntry(frame, CommandId::CountBricks);
    // With no drawing window the entry may be gone or may be there disabled; both pass.
    EXPECT_TRUE(!withoutWindow || !withoutWindow->isEnabled());
}

TEST_F(CountCommandTest, MenuOpensTheReportOverTheMainWindowAndCopyReachesTheClipboard)
{
    CMainFrame& frame = Start();
    CPlintharView& view = *frame.ActiveView();
    Layer& layers = TestLayers(view.State());
    AddBricks(*layers.Slot(0), {3, 7, 3});
    ASSERT_TRUE(layers.InsertLayer(1, DrawingLayer("Top", 10)));
    // Style 7 lies on both layers, so its total has to add 1 and 1, and style 99 is one the report
    // prints without a name. The report heads this layer with its slot, 1, not with the 10 it was
    // built with.
    AddBricks(*layers.Slot(1), {7, 99});
    view.Settings().SetActiveLayer(1);
    const DrawingSnapshot before(view);
    const QString expected = "Brick Count\r\n"
                             "Active layer 1\r\n"
                             "Layer 0\r\n"
                             "Style 7 Floor Tile 316*316 Count 1 \r\n"
                             "Style 3 Slip SL.1.2 Count 2 \r\n"
                             "Layer 1\r\n"
                             "Style 99 Count 1 \r\n"
                             "Style 7 Floor Tile 316*316 Count 1 \r\n"
                             "\r\n"
                             "Count totals\r\n"
                             "Style 99 Count 1 \r\n"
                             "Style 7 Floor Tile 316*316 Count 2 \r\n"
                             "Style 3 Slip SL.1.2 Count 2 \r\n";
    // A known text first, so that the check at the end can't pass on something left in the
    // clipboard.
    QGuiApplication::clipboard()->setText("before");
    frame.UpdateCommandUi();
    QAction* entry = PlintharMenuEntry(frame, "Count &Bricks");
    ASSERT_NE(entry, nullptr);

    // Filled in while the dialog is open, because the dialog is expected to be gone by the time
    // trigger() is done.
    QString shown;
    QWidget* parent = nullptr;
    ModalCatcher catcher([&](QDialog& dialog) {
        auto* count = qobject_cast<CDlgCountBricks*>(&dialog);
        // ASSERT leaves only this lambda, not the test; the catcher then rejects the dialog and
        // the checks below still run.
        ASSERT_NE(count, nullptr);
        shown = count->EditText();
        parent = count->parentWidget();
        EXPECT_EQ(count->windowTitle(), "Dialog");
        QTest::mouseClick(count->findChild<QPushButton*>("copyButton"), Qt::LeftButton);
        QTest::mouseClick(count->findChild<QPushButton*>("okButton"), Qt::LeftButton);
        // Checked inside the work, so it is the OK button that closed the dialog and not the
        // catcher's own reject.
        EXPECT_FALSE(count->isVisible());
    });
    entry->trigger();
    WaitFor(catcher.Caught);

    EXPECT_EQ(catcher.Caught, 1);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(parent, &frame);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(Answers.Texts(), QStringList{"The list has been copied to the Windows paste buffer."});
    EXPECT_TRUE(before == DrawingSnapshot(view)) << "the count changed the drawing";
    // The dialog was a child of the frame, so finding none shows that it was destroyed and not
    // merely hidden.
    EXPECT_TRUE(frame.findChildren<CDlgCountBricks*>().isEmpty()) << "the dialog outlived its command";
}

TEST_F(CountCommandTest, EmptyCatalogueStopsTheReportOnlyWhenABrickNeedsAName)
{
    struct Case {
        const char* what;
        bool bricks;
        int dialogs;
        QStringList messages;
    };
    // The same empty catalogue both times: with bricks the message comes instead of the dialog,
    // without them the report opens, as it has no style to name.
    for (const Case& c : {Case{"bricks", true, 0, {"There are no brick styles loaded"}},
                          Case{"no bricks", false, 1, {}}}) {
        SCOPED_TRACE(c.what);
        CMainFrame& frame = Start();
        CPlintharView& view = *frame.ActiveView();
        view.State().TheBrickTypes = BrickStyleList();
        if (c.bricks)
            AddBricks(*TestLayers(view.State()).Slot(0), {0, 4});
        const DrawingSnapshot before(view);
        QString shown;
        ModalCatcher catcher([&](QDialog& dialog) {
            if (auto* count = qobject_cast<CDlgCountBricks*>(&dialog))
                shown = count->EditText();
        });
        frame.RouteCommand(CommandId::CountBricks);
        // A fixed wait instead of WaitFor: the first case expects no dialog, so WaitFor would run
        // its full two seconds there.
        QTest::qWait(50);

        EXPECT_EQ(catcher.Caught, c.dialogs);
        EXPECT_EQ(Answers.Texts(), c.messages);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Error);
            EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::Ok);
        } else {
            // A layer without bricks gets no heading, so the blank line before the totals follows
            // the active layer directly.
            EXPECT_EQ(shown, "Brick Count\r\nActive layer 0\r\n\r\nCount totals\r\n");
        }
        EXPECT_TRUE(before == DrawingSnapshot(view));
        Restart();
        // Each pass compares the whole list of messages, so none may carry over into the next.
        Answers.Messages.clear();
    }
}

TEST_F(CountCommandTest, SaveAsCsvWritesTheDrawingsCountBesideTheDrawing)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QString drawingPath;
        QString suggested;
    };
    // The suggestion takes the drawing's folder and base name. A drawing that itself ends in .csv
    // gets " count" added, so that the suggested file is not the drawing. An untitled one suggests
    // nothing.
    const Case cases[] = {
        {"untitled", QString(), QString()},
        {"wall.drw", dir.filePath("wall.drw"), dir.filePath("wall.csv")},
        {"a drawing named .csv", dir.filePath("old.csv"), dir.filePath("old count.csv")},
    };
    // Mortar at the window's 10 mm: 2 x (326 x 17 - 316 x 7) x 316 = 2,104,560 mm3,
    // 2 x (225 x 75 - 215 x 65) x 30 = 174,000.
    const QByteArray expected =
        "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3,mortar_m3\n"
        ",99,,,,,1,1,,\n"
        ",7,Floor Tile 316*316,316,316,7,2,2,0.001397984,0.002105\n"
        ",3,Slip SL.1.2,215,30,65,2,2,0.000838500,0.000174\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMainFrame& frame = Start();
        CPlintharView& view = *frame.ActiveView();
        Layer& layers = TestLayers(view.State());
        AddBricks(*layers.Slot(0), {3, 7, 3});
        ASSERT_TRUE(layers.InsertLayer(1, DrawingLayer("Top", 10)));
        AddBricks(*layers.Slot(1), {7, 99});
        view.State().SetDrawingPath(c.drawingPath);
        const DrawingSnapshot before(view);
        // The index of the case goes into the name, so a file written by an earlier case can't
        // pass for this one's. This needs c to be a reference into the array.
        const QString csv = dir.filePath(QStringLiteral("count %1.csv").arg(&c - cases));
        Files.Calls.clear();
        // The chooser's answer is set apart from what it is offered, so the file goes here in each
        // case and the suggestion is checked through Calls.
        Files.Answers = {csv};

        // Must be polling before the save button is clicked, because the catcher's slot stays
        // inside that click until the options are closed.
        CsvOptionsAnswerer options(PressReturn);
        ModalCatcher catcher([&](QDialog& dialog) {
            auto* save = dialog.findChild<QPushButton*>("saveCsvButton");
            ASSERT_NE(save, nullptr);
            EXPECT_TRUE(save->isVisible());
            QTest::mouseClick(save, Qt::LeftButton);
            dialog.accept();
        });
        frame.RouteCommand(CommandId::CountBricks);
        WaitFor(catcher.Caught);

        EXPECT_EQ(catcher.Caught, 1);
        EXPECT_EQ(options.Answered, 1);
        ASSERT_EQ(Files.Calls.size(), 1);
        EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
        EXPECT_EQ(Files.Calls[0].Path, c.suggested);
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Volumes are cubic metres for the whole row: 2 x 316 x 316 x 7 = 1,397,984 mm3 gives
        // 0.001397984, and 2 x 215 x 30 x 65 = 838,500 mm3 gives 0.000838500. Mortar is rounded to
        // six places, so 2,104,560 mm3 becomes 0.002105.
        EXPECT_EQ(file.readAll(), expected);
        EXPECT_EQ(Answers.Texts(), QStringList{"The list has been saved as CSV to\n" + csv});
        EXPECT_TRUE(before == DrawingSnapshot(view)) << "the count changed the drawing";
        Restart();
        Answers.Messages.clear();
    }
}

TEST_F(CountCommandTest, SaveAsCsvWritesTheRowsAndWasteChosenAtTheWindowsMortarWidth)
{
    QTemporaryDir dir;
    const QByteArray header =
        "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3,mortar_m3\n";
    // Alt+W moves the focus to the waste field, and Ctrl+A selects what it holds so that the
    // digits replace it. The focus widget is asked for again at each step because the first key
    // changes it.
    auto waste = [](CDlgCsvOptions& d, const char* digits) {
        QTest::keyClick(&d, Qt::Key_W, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), digits);
    };
    struct Case {
        const char* what;
        std::int32_t mortar;
        std::function<void(CDlgCsvOptions&)> answer;
        QByteArray rows;
    };
    // Layer 0 holds 3, 7, 3 and layer 1 holds 7, 99: tiles 316 x 316 x 7 and
    // slips 215 x 30 x 65. At 10 %, 1 -> 2 and 2 -> 3. Mortar at 20 mm:
    // 2 x (336 x 27 - 316 x 7) x 316 = 2 x 6,860 x 316 = 4,335,520 mm3 -> 0.004336;
    // 2 x (235 x 85 - 215 x 65) x 30 = 2 x 6,000 x 30 = 360,000.
    const Case cases[] = {
        {"by layer", 10,
         [](CDlgCsvOptions&) {
             // Down moves the row choice from totals to by layer, relying on that choice having
             // the focus when the options open. Rows by layer leave volume and mortar blank, even
             // with the 10 mm mortar set here.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         "0,7,Floor Tile 316*316,316,316,7,1,1,,\n"
         "0,3,Slip SL.1.2,215,30,65,2,2,,\n"
         "1,99,,,,,1,1,,\n"
         "1,7,Floor Tile 316*316,316,316,7,1,1,,\n"},
        {"by layer with 10 % waste", 0,
         [&](CDlgCsvOptions& d) {
             // Down has to come before the waste is typed: afterwards the focus is in the waste
             // field, and the key would go there.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
             waste(d, "10");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         "0,7,Floor Tile 316*316,316,316,7,1,2,,\n"
         "0,3,Slip SL.1.2,215,30,65,2,3,,\n"
         "1,99,,,,,1,2,,\n"
         "1,7,Floor Tile 316*316,316,316,7,1,2,,\n"},
        {"totals with 10 % waste at 20 mm", 20,
         [&](CDlgCsvOptions& d) {
             // Waste raises only count_with_waste. The tile row shows 3 there, but its volume and
             // mortar are still those of the 2 tiles counted.
             waste(d, "10");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         },
         ",99,,,,,1,2,,\n"
         ",7,Floor Tile 316*316,316,316,7,2,3,0.001397984,0.004336\n"
         ",3,Slip SL.1.2,215,30,65,2,3,0.000838500,0.000360\n"},
        {"totals at no mortar", 0, PressReturn,
         ",99,,,,,1,1,,\n"
         ",7,Floor Tile 316*316,316,316,7,2,2,0.001397984,0.000000\n"
         ",3,Slip SL.1.2,215,30,65,2,2,0.000838500,0.000000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMainFrame& frame = Start();
        CPlintharView& view = *frame.ActiveView();
        Layer& layers = TestLayers(view.State());
        AddBricks(*layers.Slot(0), {3, 7, 3});
        ASSERT_TRUE(layers.InsertLayer(1, DrawingLayer("Top", 10)));
        AddBricks(*layers.Slot(1), {7, 99});
        // The snapshot does not hold the mortar width, hence the separate check of it at the end
        // of the pass.
        view.Settings().SetMortarWidth(c.mortar);
        const DrawingSnapshot before(view);
        const QString csv = dir.filePath(QStringLiteral("count %1.csv").arg(&c - cases));
        Files.Calls.clear();
        Files.Answers = {csv};

        CsvOptionsAnswerer options(c.answer);
        ModalCatcher catcher([&](QDialog& dialog) {
            // If the button is missing, the dialog is still accepted and the test fails on the
            // number of options answered.
            if (auto* save = dialog.findChild<QPushButton*>("saveCsvButton"))
                QTest::mouseClick(save, Qt::LeftButton);
            dialog.accept();
        });
        frame.RouteCommand(CommandId::CountBricks);
        WaitFor(catcher.Caught);

        EXPECT_EQ(catcher.Caught, 1);
        EXPECT_EQ(options.Answered, 1);
        EXPECT_EQ(Files.Calls.size(), 1);
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Waste is rounded up row by row: at 10 % the tiles by layer give 2 and 2, while the
        // totals row turns 2.2 into 3. A mortar width of 0 writes 0.000000, whereas style 99,
        // which has no dimensions, leaves volume and mortar blank.
        EXPECT_EQ(file.readAll(), header + c.rows);
        EXPECT_EQ(Answers.Texts(), QStringList{"The list has been saved as CSV to\n" + csv});
        EXPECT_TRUE(before == DrawingSnapshot(view)) << "the count changed the drawing";
        EXPECT_EQ(view.Settings().MortarWidth(), c.mortar);
        Restart();
        Answers.Messages.clear();
    }
}
