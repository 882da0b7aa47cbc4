// Message boxes: the buttons and icon asked for, and the answer of the button pressed.

#include "app/MessageBoxPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "support/FocusedModal.h"

#include <gtest/gtest.h>

namespace {

// Buttons and Icon are what the caller asks of Show, Shown and ShownIcon are what the Qt box must
// then display, and Answer is what Show must return after Pressed.
struct BoxCase {
    PromptButtons Buttons;
    PromptIcon Icon;
    QMessageBox::StandardButtons Shown;
    QMessageBox::Icon ShownIcon;
    QMessageBox::StandardButton Pressed; // NoButton: the box is closed with Escape
    PromptAnswer Answer;
};

} // namespace

// Show does not return until its box is closed, so the box has to be inspected and answered from a
// timer that runs inside the box's own event loop.
TEST(MessageBoxPromptsTest, ShowsTheButtonsAndIconAndReturnsThePressedButton)
{
    const BoxCase cases[] = {
        {PromptButtons::Ok, PromptIcon::None, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, PromptAnswer::Ok},
        {PromptButtons::Ok, PromptIcon::Error, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok,
         PromptAnswer::Ok},
        {PromptButtons::YesNo, PromptIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
         QMessageBox::No, PromptAnswer::No},
        {PromptButtons::YesNo, PromptIcon::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
         QMessageBox::Yes, PromptAnswer::Yes},
        {PromptButtons::OkCancel, PromptIcon::None, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon,
         QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::OkCancel, PromptIcon::Information, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Information, QMessageBox::NoButton, PromptAnswer::Cancel},
        {PromptButtons::YesNo, PromptIcon::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
         QMessageBox::NoButton, PromptAnswer::No},
    };
    MessageBoxPrompts prompts;
    for (const BoxCase& c : cases) {
        // The timer's lambda fills these by reference. They are still alive when it runs because
        // Show, called further down in the same pass, is waiting for the box.
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        // Queued before Show is called, the zero timeout fires once the box's event loop is
        // running, and by then the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->standardButtons();
            icon = box->icon();
            text = box->text();
            // reject() closes the box with no button clicked, so the last two rows test how Show
            // turns that into an answer: Cancel for OkCancel and No for YesNo.
            if (c.Pressed == QMessageBox::NoButton)
                box->reject();
            else
                box->button(c.Pressed)->click();
        });
        EXPECT_EQ(prompts.Show("Close the current drawing ?", c.Buttons, c.Icon), c.Answer);
        EXPECT_EQ(shown, c.Shown);
        EXPECT_EQ(icon, c.ShownIcon);
        EXPECT_EQ(text, QStringLiteral("Close the current drawing ?"));
    }
}

// Unlike the other questions, this one cannot be dismissed: only one of its two buttons ends it,
// and each pass of the loop presses a different one.
TEST(MessageBoxPromptsTest, TheRecoveryQuestionTakesADeliberateAnswer)
{
    MessageBoxPrompts prompts;
    for (const bool recover : {true, false}) {
        QStringList texts;
        bool defaultIsRecover = false;
        bool stayedUp = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton* button : box->buttons())
                texts << button->text();
            // The order of a message box's buttons depends on the platform style, so the texts are
            // sorted before comparing. The ampersand sorts before letters, which puts "&Recover"
            // ahead of "Discard".
            texts.sort();
            defaultIsRecover = box->defaultButton() && box->defaultButton()->text() == "&Recover";
            // Neither Escape nor the close box throws the drawings away.
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();
            // Read after both attempts to dismiss the box and before the click that ends it, so it
            // is true only if the box survived Escape and close alike.
            stayedUp = box->isVisible();
            // This click is what lets Show return, so the texts here must match the real buttons
            // exactly.
            for (QAbstractButton* button : box->buttons())
                if (button->text() == (recover ? "&Recover" : "Discard"))
                    button->click();
        });
        EXPECT_EQ(prompts.Show("Plinthar closed without saving 2 drawings. Recover them?",
                               PromptButtons::RecoverDiscard, PromptIcon::Question),
                  recover ? PromptAnswer::Recover : PromptAnswer::Discard);
        EXPECT_EQ(texts, (QStringList{"&Recover", "Discard"}));
        EXPECT_TRUE(defaultIsRecover);
        EXPECT_TRUE(stayedUp);
    }
}

TEST(MessageBoxPromptsTest, TheDefaultButtonHoldsTheFocusSoReturnAndSpaceAnswerIt)
{
    // NoButton as Default means the box has no default button set. Focus is recorded apart from it
    // because a button can hold the focus, and so take Return, without being the default: the
    // second row expects no default, yet Yes.
    struct Case {
        PromptButtons Buttons;
        PromptDefault Asked;
        QMessageBox::StandardButton Default;
        QMessageBox::StandardButton Focus;
        PromptAnswer Return;
    };
    // The replace question's default is No, which holds the focus, so Space
    // answers No too; the plain question sets none, as before, and Return
    // presses Yes, which holds the focus.
    const Case cases[] = {
        {PromptButtons::YesNo, PromptDefault::No, QMessageBox::No, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::YesNo, PromptDefault::Usual, QMessageBox::NoButton, QMessageBox::Yes, PromptAnswer::Yes},
    };
    MessageBoxPrompts prompts;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Buttons));
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        QMessageBox::StandardButton shownFocus = QMessageBox::NoButton;
        bool typed = false;
        // Return goes to the box only once it is the active window and holds
        // the focus; before that it would go to whatever window is under it.
        QTimer poll;
        // The timer repeats, so a tick that finds no focused box simply returns and the next one
        // tries again.
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The key click below can end the box, and the guarded pointer turns null if the box
            // is destroyed, so it can be tested afterwards.
            QPointer<QMessageBox> box = FocusedModal<QMessageBox>();
            if (typed || !box)
                return;
            // Set before the key is sent, so that a later tick cannot type Return a second time.
            typed = true;
            if (box->defaultButton())
                shownDefault = box->standardButton(box->defaultButton());
            // The focus widget may be something other than a button, in which case shownFocus
            // stays NoButton and the comparison fails.
            if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
                shownFocus = box->standardButton(button);
            QTest::keyClick(box, Qt::Key_Return);
            // If Return did not close the box, Show would wait for ever; rejecting it lets the
            // test go on to its checks.
            if (box && box->isVisible())
                box->reject();
        });
        // Polling has to start before Show, which blocks until the box is answered.
        poll.start();
        EXPECT_EQ(prompts.Show("w.png already exists. Replace it?", c.Buttons, PromptIcon::Warning, c.Asked), c.Return);
        poll.stop();
        EXPECT_TRUE(typed);
        EXPECT_EQ(shownDefault, c.Default);
        EXPECT_EQ(shownFocus, c.Focus);
    }
}

TEST(MessageBoxPromptsTest, ReturnPressesTheDefaultAndAQuestionThatReplacesAFileDefaultsToNo)
{
    const struct {
        PromptButtons Buttons;
        // With No the default falls on the button that refuses: No itself where the box has one,
        // otherwise Cancel, as in the OkCancel and SaveDiscardCancel rows.
        PromptDefault Default;
        QMessageBox::StandardButton DefaultShown;
        PromptAnswer Return;
    } cases[] = {
        // Usual: the box's default is left to Qt, as it always was (its first button).
        {PromptButtons::YesNo, PromptDefault::Usual, QMessageBox::NoButton, PromptAnswer::Yes},
        {PromptButtons::YesNo, PromptDefault::No, QMessageBox::No, PromptAnswer::No},
        {PromptButtons::OkCancel, PromptDefault::Usual, QMessageBox::NoButton, PromptAnswer::Ok},
        {PromptButtons::OkCancel, PromptDefault::No, QMessageBox::Cancel, PromptAnswer::Cancel},
        {PromptButtons::SaveDiscardCancel, PromptDefault::No, QMessageBox::Cancel, PromptAnswer::Cancel},
    };
    MessageBoxPrompts prompts;
    for (const auto& c : cases) {
        // Joins both settings in one number, so that two rows with the same buttons can be told
        // apart in a failure message.
        SCOPED_TRACE(int(c.Buttons) * 10 + int(c.Default));
        QMessageBox::StandardButton shownDefault = QMessageBox::NoButton;
        bool answered = false;
        // Return goes to the box only once it holds the focus: a busy machine may show it late.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = FocusedModal<QMessageBox>();
            QWidget* focus = QApplication::focusWidget();
            if (answered || !box)
                return;
            answered = true;
            // With no default set the block is skipped and shownDefault keeps NoButton, which is
            // what the Usual rows expect.
            if (QAbstractButton* button = box->defaultButton())
                shownDefault = box->standardButton(button);
            // The key goes to the widget holding the focus, as a typed key would, so the answer
            // depends on the focus as well as on the default.
            QTest::keyClick(focus, Qt::Key_Return);
        });
        poll.start();
        // The answer is kept in a variable so that the polling is stopped before anything is
        // checked.
        const PromptAnswer answer =
            prompts.Show("w.txt changed on disk since it was opened. Overwrite it?", c.Buttons, PromptIcon::Warning,
                         c.Default);
        poll.stop();
        EXPECT_TRUE(answered);
        EXPECT_EQ(shownDefault, c.DefaultShown);
        EXPECT_EQ(answer, c.Return);
    }
}

// Escape is an accepted answer here, unlike in the recovery question, and it picks the choice that
// keeps the file. Of the four ways tried, only pressing Discard gives Discard.
TEST(MessageBoxPromptsTest, ADamagedFileIsKeptAsideUnlessDiscardIsPressed)
{
    MessageBoxPrompts prompts;
    const struct {
        const char* Press; // a button's text, or "Escape", or "Return"
        PromptAnswer Answer;
    } cases[] = {{"Escape", PromptAnswer::KeepAside},
                 {"Return", PromptAnswer::KeepAside},
                 {"&Keep Aside", PromptAnswer::KeepAside},
                 {"Discard", PromptAnswer::Discard}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Press);
        QStringList texts;
        QString defaultText;
        bool answered = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = FocusedModal<QMessageBox>();
            QWidget* focus = QApplication::focusWidget();
            if (answered || !box)
                return;
            // The flag keeps later ticks from adding the button texts to the list again or
            // answering twice.
            answered = true;
            for (QAbstractButton* button : box->buttons())
                texts << button->text();
            texts.sort();
            // An empty text stands for a box without a default button, so that case fails the
            // comparison below instead of dereferencing null.
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            const QString press = QString::fromLatin1(c.Press);
            // The two key names are handled first; any other value of Press is taken as a button's
            // text and must match it, ampersand included.
            if (press == "Escape" || press == "Return") {
                QTest::keyClick(focus, press == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
                return;
            }
            for (QAbstractButton* button : box->buttons())
                if (button->text() == press)
                    button->click();
        });
        poll.start();
        EXPECT_EQ(prompts.Show("a.txt could not be recovered: its recovery file is damaged.",
                               PromptButtons::KeepAsideDiscard, PromptIcon::Warning),
                  c.Answer);
        poll.stop();
        EXPECT_TRUE(answered);
        EXPECT_EQ(texts, (QStringList{"&Keep Aside", "Discard"}));
        EXPECT_EQ(defaultText, "&Keep Aside");
    }
}
