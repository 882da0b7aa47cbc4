// Undo and Redo through the main window, as a user works: clicks and keys on
// the drawing window, Ctrl+Z and Ctrl+Y, the layer manager's buttons; checked
// by the file a save writes and by the picture the window shows.

#include "ShellFixture.h"
#include "dialogs/CDlgManageLayers.h"
#include "model/SharedSettings.h"
#include "support/DocumentTestAccess.h"

#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <random>

namespace {

// Drives edits into a drawing window as key presses and clicks, then checks that undo leads back
// to the bytes of an earlier save and redo forward to those of a later one. Saved() and Picture()
// are the two probes: one compares the file, the other what is painted. LayFourCourses puts down
// the same drawing before an edit run, so there is a brick to act on. UndoEachKindTest builds on
// this fixture and takes one edit at a time through RunCase, using helpers that work the layer
// manager's widgets.
class UndoFrameTest : public DrawingWindowTest {
public:
    void SetUp() override
    {
        DrawingWindowTest::SetUp();
        Path = Dir.filePath("wall.txt");
    }

    void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Press(Qt::Key_Y, Qt::ControlModifier); }
    bool CanUndo() { return View().State().Document.UndoStack().canUndo(); }
    bool CanRedo() { return View().State().Document.UndoStack().canRedo(); }

    // Saves with Ctrl+S (the first time through the chooser) and reads the file back.
    QByteArray Saved()
    {
        // The chooser's answer is queued only while the drawing has no path. Later saves of the
        // same drawing go straight to its file and would leave the answer lying unused.
        if (View().State().DrawingPath().isEmpty())
            Files.Answers = {Path};
        Press(Qt::Key_S, Qt::ControlModifier);
        QFile file(Path);
        // A file that cannot be opened gives "<missing>". Two failed saves would compare equal,
        // which is why the tests also demand that the save after the edits differs from the one
        // before.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // The picture without the sample panel and its style label, which show
    // settings (the current style) rather than the drawing.
    static QImage DrawingArea(QImage picture)
    {
        QPainter painter(&picture);
        // Both pictures of a comparison get the same magenta block, so nothing in that 340 by 245
        // corner can make them differ. The picture comes in by value, so the caller's image keeps
        // its own pixels.
        painter.fillRect(QRect(0, 0, 340, 245), Qt::magenta);
        return picture;
    }
    QImage Picture()
    {
        // Posted redraws must run first, or the picture would still show the state before the last
        // key.
        Settle();
        return View().Picture().copy();
    }

    QTemporaryDir Dir;
    QString Path;
};

// A drawing of four courses with a selected brick on each; course 1 active.
void LayFourCourses(CPlintharView& view, SharedSettings& settings)
{
    Layer layers;
    layers.ResetToLayer0();
    for (int slot = 0; slot < 4; ++slot) {
        // ResetToLayer0 leaves slot 0 in place, so only slots 1 to 3 are inserted.
        if (slot > 0)
            layers.InsertLayer(slot, DrawingLayer(QStringLiteral("Course %1").arg(slot), 62));
        // Slot 2, for example, gets bricks at X 0, 60, 120 and 180 with Y 60, in styles 0 to 3.
        // The brick at X 60 is the selected one in each slot.
        for (int i = 0; i < 4; ++i)
            layers.Slot(slot)->Bricks.push_back({.X = 60 * i, .Y = 30 * slot, .StyleId = i,
                                                 .Rotation = 3, .Selected = i == 1});
    }
    // Replacing the drawing this way leaves nothing to undo: RunCase expects the Undo entry to be
    // disabled right after it.
    view.State().Document.ResetDrawing(std::move(layers));
    settings.SetActiveLayer(1);
    view.RunCommand(CommandId::RedrawView);
}

TEST_F(UndoFrameTest, RandomEditsThroughTheWindowUndoToTheFileBeforeAndRedoToTheFileAfter)
{
    // A smaller window paints faster; the drawing still fits.
    Frame->resize(900, 640);
    Settle();
    LayFourCourses(View(), Settings());
    // This first save also gives the drawing its path, so the saves after the edits and after the
    // undos need no chooser.
    const QByteArray before = Saved();
    // One round runs the posted redraw of a key or a click.
    SettleRounds = 1;
    // The fixed seed repeats the same inputs from run to run. The standard does not fix the
    // algorithm of uniform_int_distribution, so another standard library may turn the same seed
    // into other edits.
    std::mt19937 random(7);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const QSize size = View().size();
    for (int i = 0; i < 1100; ++i) {
        switch (pick(10)) {
        // Clicks fall from 250 up to 11 short of the far edge, which keeps them below the 245 high
        // block that DrawingArea blanks. The view has to be more than 260 wide and high, since
        // pick needs a count of at least 1. Two of the ten cases click, so clicks are twice as
        // likely as each other kind of input.
        case 0: case 1: Click({250 + pick(size.width() - 260), 250 + pick(size.height() - 260)}); break;
        case 2: Type("ijkm"[pick(4)]); break;
        case 3: Press(std::array{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}[size_t(pick(4))]); break;
        case 4: Press(Qt::Key_Delete); break;
        case 5: Type("aswz"[pick(4)]); break;
        case 6: Press(Qt::Key_X, Qt::ControlModifier); break;
        case 7: Type("+-lo"[pick(4)]); break;
        case 8: Press(std::array{Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp}[size_t(pick(3))]); break;
        case 9: Type("0123456789"[pick(10)]); break;
        }
    }
    const QByteArray after = Saved();
    // Without a change the comparison after the undos would hold trivially.
    ASSERT_NE(after, before);
    // Inputs need not all leave an undo step, so 500 are asked of 1100. The count also shows that
    // the history holds a long run without dropping its oldest steps below that number.
    ASSERT_GE(View().State().Document.UndoStack().count(), 500);

    int undos = 0;
    // The cap ends the loop should Undo() stop making progress. It lies well above the 1100
    // inputs, so a working history runs empty first.
    while (CanUndo() && undos < 5000) {
        Undo();
        ++undos;
    }
    EXPECT_EQ(Saved(), before);
    int redos = 0;
    while (CanRedo() && redos < 5000) {
        // Even turns press Ctrl+Shift+Z and odd turns Ctrl+Y, so both redo keys are exercised. If
        // Ctrl+Y did nothing, 600 undos would need 1199 presses, and the comparison of redos with
        // undos would fail.
        Press(redos % 2 ? Qt::Key_Y : Qt::Key_Z, redos % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        ++redos;
    }
    EXPECT_EQ(redos, undos);
    EXPECT_EQ(Saved(), after);
}

// One kind of edit: what it does to the drawing window.
struct EditCase {
    const char* Name; // as the Edit menu shows it after "Undo "
    std::function<void(UndoFrameTest&)> Do;
};

// Adds the one-edit check and the layer manager helpers. OpenManager has to run before the other
// helpers, because they all work on the dialog it stores in Manager.
class UndoEachKindTest : public UndoFrameTest {
public:
    // Lays a fresh drawing, applies the edit, then undoes and redoes it with one key press each.
    // An edit therefore has to form exactly one undo step: with two, the single Undo() would not
    // return to the first save. Closing the drawing at the end keeps the history of one case out
    // of the next.
    void RunCase(const EditCase& edit)
    {
        SCOPED_TRACE(edit.Name);
        LayFourCourses(View(), Settings());
        const QByteArray before = Saved();
        const QImage pictureBefore = Picture();
        EXPECT_FALSE(MenuAction(CommandId::EditUndo)->isEnabled());

        edit.Do(*this);
        Settle();
        const QByteArray after = Saved();
        const QImage pictureAfter = Picture();
        ASSERT_NE(after, before);
        // No menu is opened here, so the entries are brought up to date by a direct call before
        // their text and state are read.
        Frame->UpdateCommandUi();
        QAction* undo = MenuAction(CommandId::EditUndo);
        EXPECT_TRUE(undo->isEnabled());
        // For "Move Brick" the entry has to read "&Undo Move Brick", a tab, then "Ctrl+Z".
        EXPECT_EQ(undo->text(), QStringLiteral("&Undo %1\tCtrl+Z").arg(QLatin1String(edit.Name)));
        EXPECT_EQ(undo->statusTip(), QStringLiteral("Undo the last action: %1").arg(QLatin1String(edit.Name)));

        Undo();
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(DrawingArea(Picture()), DrawingArea(pictureBefore));
        // Other lines may follow the Undo line in the log, so it is taken as the last one
        // containing "Undo ". The Redo line further down has to be the very last of the log.
        EXPECT_EQ(View().State().DebugLog.Lines().filter("Undo ").last(), QStringLiteral("Undo %1").arg(QLatin1String(edit.Name)));
        Frame->UpdateCommandUi();
        EXPECT_EQ(MenuAction(CommandId::EditRedo)->text(), QStringLiteral("&Redo %1\tCtrl+Y").arg(QLatin1String(edit.Name)));

        Redo();
        EXPECT_EQ(Saved(), after);
        EXPECT_EQ(DrawingArea(Picture()), DrawingArea(pictureAfter));
        EXPECT_EQ(View().State().DebugLog.Lines().last(), QStringLiteral("Redo %1").arg(QLatin1String(edit.Name)));
        // Close with Yes clears the history: the closed drawing is not brought back.
        Answers.Answers = {PromptAnswer::Yes};
        View().RunCommand(CommandId::FileClose);
        Settle();
        EXPECT_FALSE(CanUndo());
        EXPECT_FALSE(CanRedo());
    }

    CDlgManageLayers& OpenManager()
    {
        View().RunCommand(CommandId::ManageLayers);
        Settle();
        Manager = View().findChild<CDlgManageLayers*>();
        EXPECT_NE(Manager, nullptr);
        return *Manager;
    }
    // Finds the button by its object name. Settling afterwards lets posted work finish before the
    // next step reads the tree or clicks again.
    void ManagerClick(const char* name)
    {
        QTest::mouseClick(Manager->findChild<QPushButton*>(name), Qt::LeftButton);
        Settle();
    }
    // The first index picks a top-level item and each further one a child of the item before. {1,
    // 0, 2, 2} is thus top-level item 1, its child 0, that item's child 2, and child 2 of that. An
    // empty path gives null.
    QTreeWidgetItem* TreeItem(std::initializer_list<int> path)
    {
        QTreeWidgetItem* item = nullptr;
        for (int index : path)
            item = item ? item->child(index) : Manager->Tree()->topLevelItem(index);
        return item;
    }
    // Ticks the item, shows it in the edit box and saves `value` back.
    void ManagerSave(std::initializer_list<int> path, const QString& value)
    {
        QTreeWidgetItem* item = TreeItem(path);
        // A failed ASSERT leaves this helper only, and the calling case carries on.
        ASSERT_NE(item, nullptr);
        item->setCheckState(0, Qt::Checked);
        Manager->Tree()->setCurrentItem(item);
        // The text goes in after the item is made current, because showing the item fills the same
        // edit box and would overwrite it.
        Manager->findChild<QLineEdit*>("editValue")->setText(value);
        ManagerClick("saveEditButton");
    }
    // Manager keeps its old value here, so the helpers may not be used again until OpenManager has
    // set it anew.
    void CloseManager()
    {
        ManagerClick("okButton");
        Settle();
    }

    CDlgManageLayers* Manager = nullptr;
};

TEST_F(UndoEachKindTest, EachKindOfEditIsUndoneAndRedoneOnce)
{
    const EditCase cases[] = {
        {"Place Brick", [](UndoFrameTest& t) { t.Click({900, 600}); }},
        {"Insert Brick", [](UndoFrameTest& t) { t.Type('i'); }},
        {"Insert Brick", [](UndoFrameTest& t) { t.Type('j'); }},
        {"Insert Brick", [](UndoFrameTest& t) { t.Type('k'); }},
        {"Insert Brick", [](UndoFrameTest& t) { t.Type('m'); }},
        {"Move Brick", [](UndoFrameTest& t) { t.Press(Qt::Key_Left); }},
        {"Move Brick", [](UndoFrameTest& t) { t.Press(Qt::Key_Right); }},
        {"Move Brick", [](UndoFrameTest& t) { t.Press(Qt::Key_Up); }},
        {"Move Brick", [](UndoFrameTest& t) { t.Press(Qt::Key_Down); }},
        {"Delete Brick", [](UndoFrameTest& t) { t.Press(Qt::Key_Delete); }},
        {"Turn Brick", [](UndoFrameTest& t) { t.Type('a'); }},
        {"Turn Brick", [](UndoFrameTest& t) { t.Type('s'); }},
        {"Turn Brick", [](UndoFrameTest& t) { t.Type('w'); }},
        {"Turn Brick", [](UndoFrameTest& t) { t.Type('z'); }},
        {"Cut Brick", [](UndoFrameTest& t) { t.Press(Qt::Key_X, Qt::ControlModifier); }},
        {"Restyle Brick",
         [](UndoFrameTest& t) {
             // Takes the place of the user's choice by setting the current style to 12. The laid
             // bricks have styles 0 to 3, so a restyled brick is bound to differ from the first
             // save.
             t.View().ChooseBrick = [&t](const PlacedBrick&) { t.Settings().SetCurrentStyle(12); };
             t.Type('b');
         }},
    };
    for (const EditCase& c : cases)
        RunCase(c);
}

TEST_F(UndoEachKindTest, EachLayerManagerActionIsUndoneAndRedoneOnce)
{
    const EditCase cases[] = {
        {"Add Layer",
         [](UndoFrameTest& t) {
             // The cast is valid because RunCase passes *this, which is an UndoEachKindTest in the
             // tests that call it.
             auto& u = static_cast<UndoEachKindTest&>(t);
             u.OpenManager();
             u.ManagerClick("addButton");
             u.CloseManager();
         }},
        {"Insert Layer",
         [](UndoFrameTest& t) {
             auto& u = static_cast<UndoEachKindTest&>(t);
             u.OpenManager();
             u.TreeItem({1})->setCheckState(0, Qt::Checked);
             u.ManagerClick("insertButton");
             u.CloseManager();
         }},
        {"Delete Layer(s)",
         [](UndoFrameTest& t) {
             auto& u = static_cast<UndoEachKindTest&>(t);
             u.OpenManager();
             // Two layers that are not neighbours are ticked for one Delete, so a single undo has
             // to bring both back in their places.
             u.TreeItem({0})->setCheckState(0, Qt::Checked);
             u.TreeItem({3})->setCheckState(0, Qt::Checked);
             u.ManagerClick("deleteButton");
             u.CloseManager();
         }},
        {"Rename Layer",
         [](UndoFrameTest& t) {
             auto& u = static_cast<UndoEachKindTest&>(t);
             u.OpenManager();
             u.ManagerSave({1}, QStringLiteral("Soldier course"));
             u.CloseManager();
         }},
        {"Set Layer Level",
         [](UndoFrameTest& t) {
             auto& u = static_cast<UndoEachKindTest&>(t);
             u.OpenManager();
             u.ManagerSave({1, 1}, QStringLiteral("80"));
             u.CloseManager();
         }},
        {"Set Brick XPosition",
         [](UndoFrameTest& t) {
             auto& u = static_cast<UndoEachKindTest&>(t);
             u.OpenManager();
             // The bricks were laid at X 0, 60, 120 and 180, so 333 is a change whichever of them
             // the path reaches. A value equal to the old one would fail RunCase's check that the
             // file changed.
             u.ManagerSave({1, 0, 2, 2}, QStringLiteral("333"));
             u.CloseManager();
         }},
    };
    for (const EditCase& c : cases)
        RunCase(c);
}

TEST_F(UndoFrameTest, UndoWaitsForAnEditAndTheToolbarFollows)
{
    Frame->UpdateCommandUi();
    QAction* undo = MenuAction(CommandId::EditUndo);
    ASSERT_NE(undo, nullptr);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(undo->text(), "&Undo\tCtrl+Z");
    EXPECT_EQ(undo->statusTip(), "Undo the last action");
    EXPECT_FALSE(MenuAction(CommandId::EditRedo)->isEnabled());

    Click({900, 600});
    QAction* button = nullptr;
    // The toolbar button is recognised by the command number in its buttonCommand property. It
    // stays null if no action carries it, hence the ASSERT that follows.
    for (QAction* action : Frame->MainToolbar()->actions())
        if (action->property("buttonCommand").toInt() == static_cast<int>(CommandId::EditUndo))
            button = action;
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled()) << "the toolbar follows the edit without a menu being opened";
    EXPECT_EQ(button->toolTip(), "Undo Place Brick");

    // Open forgets the history too (its changes discarded first).
    Answers.Answers = {PromptAnswer::Discard, PromptAnswer::Yes};
    // The chooser gets no file to hand back, yet the history is expected to be gone all the same.
    Files.Answers = {};
    View().RunCommand(CommandId::FileOpen);
    Settle();
    EXPECT_FALSE(CanUndo());
    // Read without calling UpdateCommandUi, so the button has to have followed the emptied history
    // by itself.
    EXPECT_FALSE(button->isEnabled());
}

} // namespace
