// The grid-width and mortar-width dialogs on their own: conversion, stepping,
// presets, Apply, and what OK, Cancel and Esc store and post.

#include "dialogs/CDlgSetGridWidth.h"
#include "dialogs/CDlgSetMortarWidth.h"
#include "dialogs/SpinArrows.h"

#include "model/SharedSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

// Drives the two width dialogs as a user would, through named buttons, keys and the edit, and
// watches three outlets: the shared settings, the redraw callback and the grid dialog's paint
// callback. Stepping and presets change only the edit; Apply stores and paints at once; OK stores
// and closes; any closing posts one redraw. Closing only schedules the dialog's deletion, so a
// test must call Settle before it expects the dialog to be gone. The settings must outlive the
// dialogs, which work on them by reference.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

TEST(WidthFromText, SignAndLeadingDigitsOrZero)
{
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    // Reading stops at the first character that is not a digit, so "12x" gives 12 and "x12" gives
    // 0. Values out of range stop at the nearest limit. The long run of zeros before 80 shows that
    // the value counts, not the number of digits.
    const Case cases[] = {
        {"", 0},          {"0", 0},          {"115", 115},     {"007", 7},
        {"abc", 0},       {"12x", 12},       {"-7", -7},       {"+5", 5},
        {"  42", 42},     {"-", 0},          {"x12", 0},       {"2147483647", Max32},
        {"99999999999", Max32},              {"-2147483648", Min32},
        {"-99999999999", Min32},             {"000000000000000000000080", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WidthFromText(QString::fromLatin1(c.text)), c.expected);
    }
    // A very long run of digits is read to its limit without hanging.
    EXPECT_EQ(WidthFromText(QString(1'000'000, u'9')), Max32);
}

// Both dialogs through the shared width frame, fresh for every case.
struct DialogKind {
    const char* name;
    // Returns a new dialog that the caller owns; the tests hand it straight to Opened.
    std::function<WidthDialog*(SharedSettings&)> make;
};
// The order matters: later tests take Kinds[0] as the grid dialog and Kinds[1] as the mortar
// dialog.
const DialogKind Kinds[] = {
    {"grid", [](SharedSettings& s) -> WidthDialog* { return new CDlgSetGridWidth(s); }},
    {"mortar", [](SharedSettings& s) -> WidthDialog* { return new CDlgSetMortarWidth(s); }},
};

// Owns a dialog that deletes itself on closing: whatever is left is deleted at the end.
struct Opened {
    explicit Opened(WidthDialog* made) : Dialog(made)
    {
        // The callback keeps this object's address, so an Opened must not be copied or moved once
        // built.
        Dialog->SetPostRedraw([this] { ++Redraws; });
        Dialog->show();
    }
    // If the dialog has already deleted itself the pointer is null and the delete does nothing.
    ~Opened() { delete Dialog.data(); }
    void Click(const char* name)
    {
        // QAbstractButton covers both the push buttons and the spin arrows' buttons. A failed
        // ASSERT leaves only this helper; the calling test carries on.
        auto* button = Dialog->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Runs the deletion that closing scheduled.
    void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QPointer<WidthDialog> Dialog;
    int Redraws = 0;
};

TEST(WidthDialogSteps, UpAddsOneDownSubtractsOneStoppingAtOne)
{
    struct Case {
        const char* start;
        int delta;
        const char* expected;
    };
    // An empty edit counts as 0, so up gives 1 and down gives -1, raised to 1. "99999999999" is
    // first read as 2147483647, so one step down shows 2147483646, and a step up from the limit
    // stays there.
    const Case cases[] = {
        {"", SpinArrows::UpDelta, "1"},     {"", SpinArrows::DownDelta, "1"},
        {"1", SpinArrows::DownDelta, "1"},  {"0", SpinArrows::DownDelta, "1"},
        {"2", SpinArrows::DownDelta, "1"},  {"115", SpinArrows::DownDelta, "114"},
        {"115", SpinArrows::UpDelta, "116"}, {"0", SpinArrows::UpDelta, "1"},
        {"2147483647", SpinArrows::UpDelta, "2147483647"},
        {"99999999999", SpinArrows::DownDelta, "2147483646"},
        // Only exactly -1 is the up arrow; every other change steps down.
        {"10", 5, "9"},                      {"10", -2, "9"},
        {"10", 0, "9"},
    };
    SharedSettings settings;
    for (const DialogKind& kind : Kinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " '" + c.start + "' " + std::to_string(c.delta));
            Opened opened(kind.make(settings));
            opened.Dialog->Edit()->setText(c.start);
            opened.Dialog->OnSpinDelta(c.delta);
            EXPECT_EQ(opened.Dialog->EditText(), c.expected);
            EXPECT_EQ(opened.Redraws, 0);
        }
    }
    // Stepping is display only.
    EXPECT_EQ(settings.GridWidth(), 0);
    EXPECT_EQ(settings.MortarWidth(), 0);
}

TEST(WidthDialogSteps, ArrowButtonsAndArrowKeysStep)
{
    SharedSettings settings;
    for (const DialogKind& kind : Kinds) {
        SCOPED_TRACE(kind.name);
        Opened opened(kind.make(settings));
        opened.Dialog->ShowValue(2);
        opened.Click("spinUp");
        EXPECT_EQ(opened.Dialog->EditText(), "3");
        // One more step than is needed to reach the bottom and stay: 3, 2, 1, 1, 1.
        for (int i = 0; i < 4; ++i)
            opened.Click("spinDown");
        EXPECT_EQ(opened.Dialog->EditText(), "1");
        auto* arrows = opened.Dialog->findChild<SpinArrows*>();
        // Keys are sent to the arrows widget itself, so this does not depend on where the focus
        // is.
        QTest::keyClick(arrows, Qt::Key_Up);
        QTest::keyClick(arrows, Qt::Key_Up);
        EXPECT_EQ(opened.Dialog->EditText(), "3");
        QTest::keyClick(arrows, Qt::Key_Down);
        EXPECT_EQ(opened.Dialog->EditText(), "2");
    }
}

TEST(WidthDialogFrame, TextsEditAndButtons)
{
    SharedSettings settings;
    struct Case {
        const DialogKind& kind;
        const char* caption;
        const char* text;
        QStringList buttons;
    };
    const Case cases[] = {
        {Kinds[0], "Plinthar SetGridWidth", "Choose a grid width in millimetres\nDefault of 100+15 = 115",
         {"80", "115", "230", "75", "110", "225", "Apply", "OK", "Cancel"}},
        {Kinds[1], "Plinthar SetMortarWidth", "Choose a mortar width in millimetres", {"OK", "Cancel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.name);
        Opened opened(c.kind.make(settings));
        WidthDialog& dialog = *opened.Dialog;
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        EXPECT_FALSE(dialog.isModal());
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_DeleteOnClose));
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint) << "no system menu";

        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), c.text);
        // The text is never cut short by its box.
        EXPECT_LE(labels[0]->sizeHint().width(), labels[0]->width());
        EXPECT_LE(labels[0]->sizeHint().height(), labels[0]->height());

        // The buttons in the order Tab reaches them, each inside the frame.
        QStringList buttons;
        // The focus chain is a ring, so the walk ends when it returns to the edit. It passes
        // through every kind of widget; the cast keeps the push buttons and drops the spin arrows.
        for (QWidget* w = dialog.Edit()->nextInFocusChain(); w != dialog.Edit(); w = w->nextInFocusChain()) {
            if (auto* button = qobject_cast<QPushButton*>(w)) {
                buttons << button->text();
                // geometry() is relative to the parent, so the comparison with the dialog's rect
                // needs buttons that are its direct children.
                EXPECT_TRUE(dialog.rect().contains(button->geometry())) << button->text().toStdString();
            }
        }
        EXPECT_EQ(buttons.join(' ').toStdString(), c.buttons.join(' ').toStdString());
        EXPECT_TRUE(dialog.findChild<QPushButton*>("okButton")->isDefault());

        // The edit takes digits only, centred; the arrows sit to its right.
        QLineEdit* edit = dialog.Edit();
        // alignment() also carries the vertical flags, hence the mask.
        EXPECT_EQ(edit->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QTest::keyClicks(edit, "4a-2 .7");
        EXPECT_EQ(dialog.EditText(), "427");
        EXPECT_LT(edit->geometry().right(), dialog.findChild<SpinArrows*>()->geometry().left());
    }
}

TEST(GridWidthDialog, EveryPresetFillsTheEditAndStoresNothing)
{
    SharedSettings settings;
    settings.SetGridWidth(115);
    int paints = 0;
    Opened opened(new CDlgSetGridWidth(settings));
    // The paint callback belongs to the grid dialog alone, so the cast is needed; it is valid
    // because the dialog was made as that type just above.
    static_cast<CDlgSetGridWidth&>(*opened.Dialog).SetPostPaintNow([&paints] { ++paints; });
    opened.Dialog->ShowValue(115);
    for (const char* preset : {"80", "115", "230", "75", "110", "225"}) {
        SCOPED_TRACE(preset);
        // 5 is no preset, so a button that does nothing cannot pass on the text left by the one
        // before.
        opened.Dialog->Edit()->setText("5");
        opened.Click(qPrintable(QStringLiteral("preset") + preset));
        EXPECT_EQ(opened.Dialog->EditText(), preset);
    }
    EXPECT_EQ(settings.GridWidth(), 115);
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(opened.Redraws, 0);
    EXPECT_TRUE(opened.Dialog->isVisible());
}

class GridWidthDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings.SetGridWidth(115);
        Grid().SetPostPaintNow([this] { ++paints; });
        opened.Dialog->ShowValue(settings.GridWidth());
    }
    // Valid only while the dialog lives; after a close and Settle the pointer is null.
    CDlgSetGridWidth& Grid() { return static_cast<CDlgSetGridWidth&>(*opened.Dialog); }

    // Declared before the dialog that refers to it, so it is built first and destroyed last.
    SharedSettings settings;
    int paints = 0;
    Opened opened{new CDlgSetGridWidth(settings)};
};

TEST_F(GridWidthDialogTest, ApplyStoresAndPaintsAndACancelAfterKeepsIt)
{
    opened.Click("preset230");
    opened.Click("applyButton");
    EXPECT_EQ(settings.GridWidth(), 230);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(opened.Redraws, 0);
    EXPECT_TRUE(opened.Dialog->isVisible()) << "Apply stays open";

    // Cancel does not bring back 115: Apply has already stored 230. Closing then posts the one
    // redraw, while the paint count stays at 1.
    opened.Click("cancelButton");
    opened.Settle();
    EXPECT_EQ(settings.GridWidth(), 230);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(opened.Redraws, 1);
    EXPECT_TRUE(opened.Dialog.isNull()) << "the dialog deletes itself";
}

TEST_F(GridWidthDialogTest, CancelAndEscapeStoreNothing)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel");
        // A second dialog beside the fixture's own, so each way of closing starts with a redraw
        // count of 0.
        Opened again(new CDlgSetGridWidth(settings));
        again.Click("preset230");
        if (escape)
            QTest::keyClick(again.Dialog->Edit(), Qt::Key_Escape);
        else
            again.Click("cancelButton");
        again.Settle();
        EXPECT_EQ(settings.GridWidth(), 115);
        EXPECT_EQ(again.Redraws, 1);
        EXPECT_TRUE(again.Dialog.isNull());
    }
}

TEST_F(GridWidthDialogTest, ApplyRaisesAnEmptyOrZeroWidthToOne)
{
    for (const char* typed : {"0", "", "000"}) {
        SCOPED_TRACE(typed);
        // Each pass leaves 1 behind; without this reset the later passes would succeed even if
        // Apply stored nothing.
        settings.SetGridWidth(115);
        opened.Dialog->Edit()->setText(typed);
        Grid().Apply();
        EXPECT_EQ(settings.GridWidth(), 1);
        EXPECT_EQ(opened.Dialog->EditText(), "1") << "the edit shows the width in force";
    }
    // Read as 80, which needs no raising, so Apply does not rewrite the edit.
    opened.Dialog->Edit()->setText("0080");
    Grid().Apply();
    EXPECT_EQ(settings.GridWidth(), 80);
    EXPECT_EQ(opened.Dialog->EditText(), "0080") << "a usable width is left as typed";
}

TEST(WidthDialogOk, StoresTheEditsValueOnceAndCloses)
{
    struct Case {
        const DialogKind& kind;
        const char* typed;
        std::int32_t expected;
    };
    // The grid width is never stored below 1; a mortar width of 0 is usable.
    const Case cases[] = {
        {Kinds[0], "80", 80}, {Kinds[0], "0", 1},  {Kinds[0], "", 1},   {Kinds[0], "007", 7},
        {Kinds[0], "99999999999", Max32},
        {Kinds[1], "80", 80}, {Kinds[1], "0", 0},  {Kinds[1], "", 0},   {Kinds[1], "15", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind.name) + " '" + c.typed + "'");
        SharedSettings settings;
        // The starting widths, 115 and 10, match no expected value, so both a missing store and a
        // store to the wrong setting show up.
        settings.SetGridWidth(115);
        settings.SetMortarWidth(10);
        Opened opened(c.kind.make(settings));
        opened.Dialog->Edit()->setText(c.typed);
        opened.Click("okButton");
        // This compares pointers, not text. It works because each case refers to an element of
        // Kinds instead of a copy with another name.
        const bool grid = c.kind.name == Kinds[0].name;
        EXPECT_EQ(grid ? settings.GridWidth() : settings.MortarWidth(), c.expected);
        EXPECT_EQ(grid ? settings.MortarWidth() : settings.GridWidth(), grid ? 10 : 115) << "the other width stays";
        EXPECT_FALSE(opened.Dialog->isVisible());
        // A second close before the deletion has run neither stores nor posts again.
        opened.Dialog->Edit()->setText("3");
        // 3 is no case's expected value, so a second store would be seen. Both ways of closing are
        // tried while the dialog is hidden but still alive.
        opened.Dialog->accept();
        opened.Dialog->reject();
        EXPECT_EQ(grid ? settings.GridWidth() : settings.MortarWidth(), c.expected);
        EXPECT_EQ(opened.Redraws, 1);
        opened.Settle();
        EXPECT_TRUE(opened.Dialog.isNull());
    }
}

TEST(WidthDialogOk, EnterInTheEditIsOk)
{
    SharedSettings settings;
    Opened opened(new CDlgSetMortarWidth(settings));
    opened.Dialog->Edit()->setFocus();
    opened.Dialog->Edit()->setText("25");
    // Return typed in the edit goes on to the dialog's default button, which is OK.
    QTest::keyClick(opened.Dialog->Edit(), Qt::Key_Return);
    EXPECT_EQ(settings.MortarWidth(), 25);
    // Without Settle the closed dialog still exists here; the destructor of Opened deletes it.
    EXPECT_EQ(opened.Redraws, 1);
}

TEST(WidthDialogLifetime, DeletedOpenDialogStoresAndPostsNothing)
{
    SharedSettings settings;
    settings.SetGridWidth(115);
    int posts = 0;
    auto* dialog = new CDlgSetGridWidth(settings);
    // Both callbacks feed one counter, since neither may run.
    dialog->SetPostRedraw([&posts] { ++posts; });
    dialog->SetPostPaintNow([&posts] { ++posts; });
    dialog->show();
    dialog->Edit()->setText("80");
    // Plain deletion passes through neither accept nor reject, so the typed 80 is dropped. The
    // destructor of Opened relies on this when it removes a dialog left open.
    delete dialog;
    EXPECT_EQ(settings.GridWidth(), 115);
    EXPECT_EQ(posts, 0);
}

} // namespace
