// The brick count dialog alone: the report in its box, copying the box's text
// as it stands, the messages of a copy that works and of one that fails, and
// the buttons that close it.

#include "dialogs/CDlgCountBricks.h"

#include "dialogs/ClipboardText.h"
#include "platform/StreamPrompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// The CSV test file defines the same function. Being inline, both can be linked into one program,
// but only while the two bodies stay identical.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// The text ends with a line end, so splitting it gives ten parts, the last one empty.
const QString Report = "Brick Count\r\n"
                       "Active layer 1\r\n"
                       "Layer 0\r\n"
                       "Style 7 Floor Tile 316*316 Count 1 \r\n"
                       "Style 3 Count 2 \r\n"
                       "\r\n"
                       "Count totals\r\n"
                       "Style 7 Floor Tile 316*316 Count 1 \r\n"
                       "Style 3 Count 2 \r\n";

const QString Copied = "The list has been copied to the Windows paste buffer.";
const QString PlaceFailed = "SetClipboardData error";
const QString CopyFailed = "Error(s) occurred while writing the list\nto the Windows paste buffer.";

// A clipboard that takes or refuses every text, and keeps what it was given.
class FakeClipboard final : public ClipboardText {
public:
    bool Accepts = true;
    QStringList Offered;
    // The text is recorded before the answer is given, so a refused copy can still be checked for
    // what it tried to place.
    bool Place(const QString& text) override
    {
        Offered.append(text);
        return Accepts;
    }
};

class CountBricksTest : public ::testing::Test {
protected:
    // A known text on the system clipboard lets a test tell an untouched clipboard from a written
    // one.
    void SetUp() override { QGuiApplication::clipboard()->setText("before"); }

    // Each call builds a new dialog, so edits made in an earlier case do not carry over. The
    // message list and the clipboard do carry over, and looping tests reset them where it matters.
    void Open(const QString& report = Report)
    {
        dialog = std::make_unique<CDlgCountBricks>(report, prompts, nullptr);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }

    QPushButton* Button(const char* name) { return dialog->findChild<QPushButton*>(name); }
    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    RecordingPrompts prompts;
    std::unique_ptr<CDlgCountBricks> dialog;
};

TEST_F(CountBricksTest, ShowsTheReportLineForLineInAnEditableUnwrappedBox)
{
    Open();
    EXPECT_EQ(dialog->windowTitle(), "Dialog");
    EXPECT_TRUE(dialog->isModal());
    // 501 by 272 dialog units of the 6 by 13 pixel dialog font the other dialogs use.
    EXPECT_NEAR(double(dialog->width()) / dialog->height(), (501.0 * 6 / 4) / (272.0 * 13 / 8), 0.02);

    QPlainTextEdit* edit = dialog->Edit();
    const QStringList lines = Report.split("\r\n");
    // This has to stop the test on a mismatch, since the loop below indexes by the expected line
    // count.
    ASSERT_EQ(edit->document()->blockCount(), lines.size());
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(edit->document()->findBlockByNumber(i).text(), lines[i]) << "line " << i;
    // The text box keeps separate lines and not the CR LF pairs, so EditText has to put them back
    // for this to match the report exactly.
    EXPECT_EQ(dialog->EditText(), Report);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The cursor starts at the front with nothing selected, so text typed right after opening goes
    // before the report. Other tests here depend on that.
    EXPECT_EQ(edit->textCursor().position(), 0);
    EXPECT_FALSE(edit->textCursor().hasSelection());

    ASSERT_NE(Button("copyButton"), nullptr);
    EXPECT_EQ(Button("copyButton")->text(), "Copy to clipboard");
    EXPECT_EQ(Button("okButton")->text(), "OK");
    EXPECT_TRUE(Button("okButton")->isDefault());
    EXPECT_EQ(Button("cancelButton")->text(), "Cancel");
    EXPECT_TRUE(prompts.Messages.isEmpty());
}

TEST_F(CountBricksTest, CopyTakesTheBoxAsEditedWithCrLfLineEnds)
{
    // Each case changes the box through its edit function. The expected text is checked twice,
    // once as the dialog reads it and once as it arrives on the clipboard.
    struct Case {
        const char* what;
        std::function<void(QPlainTextEdit&)> edit;
        QString expected;
    };
    const Case cases[] = {
        {"unedited", [](QPlainTextEdit&) {}, Report},
        {"typed at the end",
         [](QPlainTextEdit& edit) {
             QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClicks(&edit, "Bought 3");
             QTest::keyClick(&edit, Qt::Key_Return);
             QTest::keyClicks(&edit, "done");
         },
         Report + "Bought 3\r\ndone"},
        {"first line retyped",
         [](QPlainTextEdit& edit) {
             // Ctrl+Home followed by Shift+End selects the first line without its line end, so the
             // typed word replaces the words and leaves the lines below in place.
             QTest::keyClick(&edit, Qt::Key_Home, Qt::ControlModifier);
             QTest::keyClick(&edit, Qt::Key_End, Qt::ShiftModifier);
             QTest::keyClicks(&edit, "Wall");
         },
         QString(Report).replace("Brick Count\r\n", "Wall\r\n")},
        {"all replaced by pasted lines with LF and CR ends",
         [](QPlainTextEdit& edit) {
             edit.selectAll();
             // LF, a lone CR and CR LF each end one line, which gives a, b, c and an empty last
             // line. Read back, every end has become CR LF.
             edit.insertPlainText("a\nb\rc\r\n");
         },
         "a\r\nb\r\nc\r\n"},
        {"emptied",
         [](QPlainTextEdit& edit) {
             edit.selectAll();
             // The expected text is empty, so a clipboard that no longer holds the text set
             // beforehand shows that an empty copy was really made.
             QTest::keyClick(&edit, Qt::Key_Delete);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prompts.Messages.clear();
        // Reset for each case, otherwise text left by the previous copy could pass for a new one.
        QGuiApplication::clipboard()->setText("before");
        Open();
        dialog->Edit()->setFocus();
        c.edit(*dialog->Edit());
        EXPECT_EQ(dialog->EditText(), c.expected);
        Click("copyButton");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.expected);
        ASSERT_EQ(prompts.Messages.size(), 1);
        EXPECT_EQ(prompts.Messages[0].Text, Copied);
        EXPECT_EQ(prompts.Messages[0].Buttons, PromptButtons::Ok);
        EXPECT_EQ(prompts.Messages[0].Icon, PromptIcon::None);
        EXPECT_TRUE(dialog->isVisible()) << "copying leaves the dialog open";
    }
}

TEST_F(CountBricksTest, ClipboardThatDoesNotTakeTheTextGivesBothErrorMessages)
{
    struct Case {
        bool accepts;
        QStringList texts;
        QList<PromptIcon> icons;
    };
    // A clipboard that accepts gives one plain message. One that refuses gives two in a fixed
    // order: the warning about placing the text, then the general error, which has no icon.
    for (const Case& c : {Case{true, {Copied}, {PromptIcon::None}},
                          Case{false, {PlaceFailed, CopyFailed}, {PromptIcon::Warning, PromptIcon::None}}}) {
        SCOPED_TRACE(c.accepts ? "accepted" : "refused");
        prompts.Messages.clear();
        FakeClipboard clipboard;
        clipboard.Accepts = c.accepts;
        Open();
        // The replacement is made after Open, because each Open builds a new dialog that does not
        // know about the fake.
        dialog->UseClipboard(clipboard);
        QTest::keyClicks(dialog->Edit(), "x");
        Click("copyButton");
        // The list must hold exactly one text, so a refused copy is not tried a second time.
        EXPECT_EQ(clipboard.Offered, QStringList{"x" + Report});
        EXPECT_EQ(prompts.Texts(), c.texts);
        // The icons are gathered in the order shown, so the comparison covers their order as well
        // as their values.
        QList<PromptIcon> icons;
        for (const RecordingPrompts::Shown& shown : prompts.Messages)
            icons.append(shown.Icon);
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "the system clipboard is left alone";
        EXPECT_TRUE(dialog->isVisible());
    }
}

TEST_F(CountBricksTest, OkCancelAndEscapeCloseWithoutCopying)
{
    struct Case {
        const char* what;
        std::function<void()> close;
        int result;
    };
    // Escape is sent to the text box and not to the dialog, so the box has to let the key through
    // for the dialog to close.
    const Case cases[] = {
        {"OK", [this] { Click("okButton"); }, QDialog::Accepted},
        {"Cancel", [this] { Click("cancelButton"); }, QDialog::Rejected},
        {"Escape", [this] { QTest::keyClick(dialog->Edit(), Qt::Key_Escape); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        // The edit leaves the box different from the report, so closing has changed text that must
        // not reach the clipboard and must not raise a question.
        QTest::keyClicks(dialog->Edit(), "edited ");
        c.close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), c.result);
        EXPECT_TRUE(prompts.Messages.isEmpty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    }
}

TEST_F(CountBricksTest, ReturnInTheBoxStartsANewLineAndKeepsTheDialogOpen)
{
    Open("ab");
    dialog->Edit()->setFocus();
    // Moves the cursor between a and b, so that Return splits the text there. OK is the default
    // button, so the dialog would close if the box did not take the key itself.
    QTest::keyClick(dialog->Edit(), Qt::Key_Right);
    QTest::keyClick(dialog->Edit(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->EditText(), "a\r\nb");
}

} // namespace
