// Unsaved work through the main window: the asterisk in the titles, and the
// save question of closing a window, Close, Open and Exit with each answer,
// checked against the file on disk.

#include "ShellFixture.h"
#include "model/SharedSettings.h"
#include "support/DocumentTestAccess.h"

#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class SaveQuestionTest : public DrawingWindowTest {
protected:
    void SetUp() override
    {
        DrawingWindowTest::SetUp();
        Path = Dir.filePath("wall.txt");
    }

    // A saved wall.txt with one brick, then one more brick laid and not saved.
    void SavedThenChanged()
    {
        Click({900, 600});
        Files.Answers = {Path};
        View().RunCommand(CommandId::FileSaveAs);
        Settle();
        Saved = Contents(Path);
        ASSERT_NE(Saved, "<missing>");
        Click({1000, 650});
        ASSERT_TRUE(View().State().Document.IsModified());
        Answers.Messages.clear();
        Files.Calls.clear();
    }
    std::size_t BricksNow() { return View().State().Layers().Slot(0)->Bricks.size(); }
    QString Question() const { return QStringLiteral("Save changes to wall.txt?"); }

    QTemporaryDir Dir;
    QString Path;
    QByteArray Saved;
};

TEST_F(SaveQuestionTest, TitlesCarryAnAsteriskWhileThereAreUnsavedChanges)
{
    EXPECT_EQ(Frame->ActiveChild()->windowTitle(), "Plinthar1");
    Click({900, 600});
    EXPECT_EQ(Frame->ActiveChild()->windowTitle(), "Plinthar1*");
    EXPECT_EQ(Frame->windowTitle(), "Plinthar - Plinthar1*");
    Files.Answers = {Path};
    View().RunCommand(CommandId::FileSaveAs);
    Settle();
    EXPECT_EQ(Frame->ActiveChild()->windowTitle(), "wall.txt");
    EXPECT_EQ(Frame->windowTitle(), "Plinthar - wall.txt");
    // Undo after the save leaves the saved state; Redo comes back to it.
    View().RunCommand(CommandId::EditUndo);
    EXPECT_EQ(Frame->ActiveChild()->windowTitle(), "wall.txt*");
    View().RunCommand(CommandId::EditRedo);
    EXPECT_EQ(Frame->ActiveChild()->windowTitle(), "wall.txt");
    // Selecting is no change to the file.
    QTest::keyClick(Frame->windowHandle(), Qt::Key_Home);
    EXPECT_EQ(Frame->ActiveChild()->windowTitle(), "wall.txt");
}

// The view's Close and Open: each answer of the save question.
TEST_F(SaveQuestionTest, CloseAndOpenAskFirstAndGoOnOnlyAfterSaveOrDiscard)
{
    struct Case {
        CommandId Command;
        PromptAnswer Answer;
        bool FileSaved;    // the file holds the unsaved brick afterwards
        bool ActionWentOn; // the command's own question was asked
    };
    const Case cases[] = {
        {CommandId::FileClose, PromptAnswer::Cancel, false, false},
        {CommandId::FileClose, PromptAnswer::Discard, false, true},
        {CommandId::FileClose, PromptAnswer::Save, true, true},
        {CommandId::FileOpen, PromptAnswer::Cancel, false, false},
        {CommandId::FileOpen, PromptAnswer::Discard, false, true},
        {CommandId::FileOpen, PromptAnswer::Save, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Command) << " answer " << int(c.Answer));
        SavedThenChanged();
        const std::size_t bricks = BricksNow();
        // The command's own question answered No, so the drawing stays to be
        // looked at; a save says "File Saved OK" first.
        Answers.Answers = {c.Answer, PromptAnswer::No};
        if (c.Answer == PromptAnswer::Save)
            Answers.Answers = {c.Answer, PromptAnswer::Ok, PromptAnswer::No};
        View().RunCommand(c.Command);
        Settle();
        ASSERT_GE(Answers.Messages.size(), 1);
        EXPECT_EQ(Answers.Messages[0].Text, Question());
        EXPECT_EQ(Answers.Messages[0].Buttons, PromptButtons::SaveDiscardCancel);
        EXPECT_EQ(Answers.Messages[0].Icon, PromptIcon::Warning);
        const QStringList texts = Answers.Texts();
        EXPECT_EQ(texts.contains("Close the current drawing ?"), c.ActionWentOn) << texts.join(" | ").toStdString();
        if (c.FileSaved)
            EXPECT_NE(Contents(Path), Saved);
        else
            EXPECT_EQ(Contents(Path), Saved) << "the file on disk is unchanged";
        EXPECT_EQ(BricksNow(), bricks) << "answered No or Cancel: the drawing is still there";
        EXPECT_TRUE(Files.Calls.isEmpty()) << "the drawing has a path: Save asks for none";
        EXPECT_FALSE(View().Settings().InputLock());
        // Back to a drawing saved as it stands, for the next case.
        Answers.Answers = {};
        View().RunCommand(CommandId::FileSave);
        Settle();
    }
}

TEST_F(SaveQuestionTest, DiscardThenYesLeavesTheEmptyDrawingNotAFile)
{
    SavedThenChanged();
    Answers.Answers = {PromptAnswer::Discard, PromptAnswer::Yes};
    View().RunCommand(CommandId::FileClose);
    Settle();
    EXPECT_EQ(Answers.Texts(), (QStringList{Question(), "Close the current drawing ?"}));
    EXPECT_EQ(Frame->ActiveChild()->windowTitle(), "Not a file");
    EXPECT_TRUE(View().State().Layers().Slot(0)->Bricks.empty());
    EXPECT_EQ(Contents(Path), Saved);
    EXPECT_FALSE(View().State().Document.IsModified());
}

TEST_F(SaveQuestionTest, SaveWithoutAPathAsksForANameAndACancelledSaveEndsTheClose)
{
    Click({900, 600});
    Answers.Answers = {PromptAnswer::Save};
    Files.Answers = {}; // Save As cancelled
    View().RunCommand(CommandId::FileClose);
    Settle();
    ASSERT_EQ(Files.Calls.size(), 1);
    EXPECT_EQ(Files.Calls[0].Mode, FileChooserMode::Save);
    EXPECT_EQ(Answers.Texts(), QStringList{"Save changes to Plinthar1?"});
    EXPECT_EQ(BricksNow(), 1u);
    EXPECT_TRUE(View().State().Document.IsModified());
}

TEST_F(SaveQuestionTest, ClosingTheWindowAsksAndCancelKeepsItOpen)
{
    SavedThenChanged();
    QPointer<CChildFrame> child = Frame->ActiveChild();
    Answers.Answers = {PromptAnswer::Cancel};
    child->close();
    Settle();
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->isVisible());
    EXPECT_EQ(Answers.Texts(), QStringList{Question()});
    EXPECT_EQ(Contents(Path), Saved);

    Answers.Answers = {PromptAnswer::Save};
    child->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
    EXPECT_FALSE(child);
    EXPECT_NE(Contents(Path), Saved) << "Save wrote the file before the window went";

    // A drawing without unsaved changes closes without a word, as before.
    Frame->RouteCommand(CommandId::FileNew);
    Answers.Messages.clear();
    ASSERT_NE(Frame->ActiveChild(), nullptr);
    Frame->ActiveChild()->close();
    Settle();
    EXPECT_TRUE(Answers.Messages.isEmpty());
}

TEST_F(SaveQuestionTest, ExitAsksForEachChangedDrawingInPlaceOfItsWarning)
{
    SavedThenChanged();
    Frame->RouteCommand(CommandId::NewWindow); // Plinthar2: nothing to save
    Frame->RouteCommand(CommandId::NewWindow); // Plinthar3: changed
    Click({900, 600});

    // Cancel at the second drawing: nothing closes, nothing more is saved.
    Answers.Answers = {PromptAnswer::Discard, PromptAnswer::Cancel};
    Frame->close();
    Settle();
    EXPECT_EQ(Answers.Texts(), (QStringList{Question(), "Save changes to Plinthar3?"}));
    EXPECT_EQ(Frame->Children().size(), 3);
    EXPECT_TRUE(Frame->isVisible());
    EXPECT_EQ(Contents(Path), Saved);

    // Save and Discard: the program closes, wall.txt saved, nothing asked twice.
    Answers.Messages.clear();
    Answers.Answers = {PromptAnswer::Save, PromptAnswer::Discard};
    Frame->close();
    Settle();
    EXPECT_EQ(Answers.Texts(), (QStringList{Question(), "File Saved OK", "Save changes to Plinthar3?"}));
    EXPECT_NE(Contents(Path), Saved);
    EXPECT_FALSE(Frame->isVisible());
}

// Exit through the menu and through the close box: the warning that nothing
// is saved only while nothing is unsaved, else the save question alone.
TEST_F(SaveQuestionTest, ExitWarnsOnlyWhenNoDrawingHasUnsavedChanges)
{
    const QString warning = CMainFrame::ExitQuestion();
    struct Case {
        const char* Name;
        bool Unsaved; // a brick laid since wall.txt was saved
        QList<PromptAnswer> Answers;
        QStringList Texts;
        bool Closes;
        bool FileWritten; // wall.txt holds the unsaved brick afterwards
        bool ByMenu;      // File > Exit, else the close box
    };
    const Case cases[] = {
        {"saved, OK", false, {PromptAnswer::Ok}, {warning}, true, false, true},
        {"saved, Cancel", false, {PromptAnswer::Cancel}, {warning}, false, false, false},
        {"unsaved, Discard", true, {PromptAnswer::Discard}, {Question()}, true, false, false},
        {"unsaved, Save", true, {PromptAnswer::Save, PromptAnswer::Ok}, {Question(), "File Saved OK"}, true, true,
         true},
        {"unsaved, Cancel", true, {PromptAnswer::Cancel}, {Question()}, false, false, true},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Name
                                        << (c.ByMenu ? " through File > Exit" : " through the close box"));
        if (!first) {
            App.reset();
            QFile::remove(Path);
            Frame = &Start();
            View().setFocus();
            Settle();
        }
        first = false;
        SavedThenChanged();
        if (!c.Unsaved) {
            View().RunCommand(CommandId::FileSave);
            Settle();
            Saved = Contents(Path);
            ASSERT_FALSE(View().State().Document.IsModified());
        }
        Frame->RouteCommand(CommandId::NewWindow); // nothing to save in it
        Answers.Messages.clear();
        Answers.Answers = c.Answers;
        if (c.ByMenu)
            Frame->RouteCommand(CommandId::AppExit);
        else
            Frame->close();
        Settle();
        EXPECT_EQ(Answers.Texts(), c.Texts);
        EXPECT_EQ(Frame->isVisible(), !c.Closes);
        EXPECT_EQ(Contents(Path) != Saved, c.FileWritten);
        if (c.Closes)
            continue;
        // Nothing closed, and each window still asks when it closes alone.
        ASSERT_EQ(Frame->Children().size(), 2);
        Answers.Messages.clear();
        Answers.Answers = {PromptAnswer::Cancel};
        Frame->Children().front()->close();
        Settle();
        EXPECT_EQ(Answers.Texts(), c.Unsaved ? QStringList{Question()} : QStringList{});
    }
}

} // namespace
