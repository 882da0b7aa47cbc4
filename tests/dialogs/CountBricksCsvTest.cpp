// The count dialog's "Save as CSV...": offered only with a CSV, the file
// chooser in save mode, the bytes as built whatever the box holds, and a clear
// message for a file that cannot be written.

#include "dialogs/CDlgCountBricks.h"

#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// GoogleTest finds this through argument-dependent lookup, so it has to stand in the global
// namespace beside QString and not in the unnamed one. It makes a failed comparison print readable
// text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const QString Report = "Brick Count\r\nActive layer 0\r\nLayer 0\r\nStyle 3 Three Count 1 \r\n"
                       "\r\nCount totals\r\nStyle 3 Three Count 1 \r\n";
// The name holds a comma, so it is quoted, and the two escaped bytes are its last letter in UTF-8.
// The first row belongs to layer 0 and leaves the volume empty. The second is the total: its layer
// is empty and its volume is 215 * 102 * 65 = 1425450 cubic millimetres, or 0.001425450 cubic
// metres.
const QByteArray CsvBytes = "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3\n"
                            "0,3,\"Three, \xc3\xa9\",215,102,65,1,1,\n"
                            ",3,\"Three, \xc3\xa9\",215,102,65,1,1,0.001425450\n";

// Stands in for the file chooser. It hands out Answers from the front, one for each call, and an
// empty list gives an empty path, which plays the user cancelling. Entries of Modes and Paths at
// the same index belong to the same call.
class ScriptedChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode mode, const QString& currentPath) override
    {
        Modes.append(mode);
        Paths.append(currentPath);
        return Answers.isEmpty() ? QString() : Answers.takeFirst();
    }
    QList<FileChooserMode> Modes;
    QStringList Paths;
    QStringList Answers;
};

// A file that cannot be opened also reads as empty, so comparing with the non-empty CsvBytes fails
// in that case too. There is no text mode, so line ends are compared byte for byte.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CountBricksCsvTest : public ::testing::Test {
protected:
    // With offer false the dialog is left as built, without a CSV. The path given to OfferCsv is
    // just the chooser's starting point, and nothing creates that file here. The wait makes sure
    // the window is on screen before a test clicks or measures.
    void Open(bool offer = true)
    {
        dialog = std::make_unique<CDlgCountBricks>(Report, prompts, nullptr);
        if (offer)
            dialog->OfferCsv(CsvBytes, chooser, Dir.filePath("wall.csv"));
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    }
    QPushButton* SaveButton() { return dialog->findChild<QPushButton*>("saveCsvButton"); }

    // Each test gets its own temporary folder, which is removed with the fixture.
    QTemporaryDir Dir;
    RecordingPrompts prompts;
    ScriptedChooser chooser;
    std::unique_ptr<CDlgCountBricks> dialog;
};

TEST_F(CountBricksCsvTest, ButtonIsOfferedBesideCopyOnlyWithACsv)
{
    Open(false);
    // The button exists without a CSV and is merely hidden, so the check is on visibility and not
    // on a missing widget.
    ASSERT_NE(SaveButton(), nullptr);
    EXPECT_FALSE(SaveButton()->isVisible()) << "a dialog without a CSV looks as before";

    Open();
    ASSERT_TRUE(SaveButton()->isVisible());
    EXPECT_EQ(SaveButton()->text(), "Save as CSV...");
    const QPushButton* copy = dialog->findChild<QPushButton*>("copyButton");
    const QPushButton* ok = dialog->findChild<QPushButton*>("okButton");
    EXPECT_EQ(SaveButton()->geometry().top(), copy->geometry().top());
    EXPECT_GT(SaveButton()->geometry().left(), copy->geometry().right());
    EXPECT_LT(SaveButton()->geometry().right(), ok->geometry().left());
    EXPECT_FALSE(SaveButton()->isDefault());
    EXPECT_TRUE(prompts.Messages.isEmpty());
}

TEST_F(CountBricksCsvTest, WritesTheCsvAsBuiltWhereTheChooserSays)
{
    Open();
    // What the user typed in the box is for the clipboard, not the CSV.
    QTest::keyClicks(dialog->Edit(), "edited ");
    const QString path = Dir.filePath("bill of bricks.csv");
    chooser.Answers = {path};
    QTest::mouseClick(SaveButton(), Qt::LeftButton);

    EXPECT_EQ(chooser.Modes, QList<FileChooserMode>{FileChooserMode::Save});
    EXPECT_EQ(chooser.Paths, QStringList{Dir.filePath("wall.csv")});
    EXPECT_EQ(ReadFile(path), CsvBytes);
    EXPECT_EQ(prompts.Texts(), QStringList{"The list has been saved as CSV to\n" + path});
    EXPECT_TRUE(dialog->isVisible()) << "saving leaves the dialog open";

    // Again over the same file, which is replaced.
    prompts.Messages.clear();
    // The first save used up its answer, so the path has to be given again. Without it the second
    // click would count as cancelled.
    chooser.Answers = {path};
    QTest::mouseClick(SaveButton(), Qt::LeftButton);
    EXPECT_EQ(ReadFile(path), CsvBytes);
    EXPECT_EQ(prompts.Messages.size(), 1);
}

TEST_F(CountBricksCsvTest, CancelledChooserWritesNothingAndSaysNothing)
{
    Open();
    QTest::mouseClick(SaveButton(), Qt::LeftButton);
    // Proves that the click reached the chooser, so the silence checked next comes from the cancel
    // and not from a missed click.
    EXPECT_EQ(chooser.Modes.size(), 1);
    EXPECT_TRUE(prompts.Messages.isEmpty());
    EXPECT_TRUE(QDir(Dir.path()).isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(CountBricksCsvTest, FilesThatCannotBeWrittenGiveAClearError)
{
    // This folder has to exist for the second case, where the chosen path names a folder.
    QDir(Dir.path()).mkdir("folder");
    struct Case {
        QString path;
        QString message;
    };
    // The paths fail at different stages: the first cannot be created because its parent is
    // missing, the second is already a folder, and the third opens but refuses the data.
    const Case cases[] = {
        {Dir.filePath("no such folder/bill.csv"),
         "Save as CSV:\nError: failed to create/open file\n" + Dir.filePath("no such folder/bill.csv")},
        {Dir.filePath("folder"), "Save as CSV:\nError: " + Dir.filePath("folder") + " is a folder, not a file."},
        // A device that takes no bytes: every write fails.
        {"/dev/full", "Save as CSV:\nError: failed to write the list to\n/dev/full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompts.Messages.clear();
        Open();
        chooser.Answers = {c.path};
        QTest::mouseClick(SaveButton(), Qt::LeftButton);
        ASSERT_EQ(prompts.Messages.size(), 1);
        EXPECT_EQ(prompts.Messages[0].Text, c.message);
        EXPECT_EQ(prompts.Messages[0].Icon, PromptIcon::Error);
        EXPECT_EQ(prompts.Messages[0].Buttons, PromptButtons::Ok);
        EXPECT_TRUE(dialog->isVisible());
    }
    // A failed save must neither create the missing parent folder nor leave a file behind.
    EXPECT_FALSE(QFile::exists(Dir.filePath("no such folder")));
    EXPECT_TRUE(QDir(Dir.filePath("folder")).isEmpty());
}

} // namespace
