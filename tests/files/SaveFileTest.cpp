// Saving drawings and catalogues to paths: the file written, and the old file
// kept when the save cannot go through.

#include "FileTestSupport.h"
#include "files/SaveFile.h"
#include "model/BuiltInStyles.h"
#include "support/FileAccessLimits.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Each test gets a new fixture, and with it an empty scratch directory and a one-brick Drawing, so
// tests may enlarge the drawing or leave files behind without touching one another. Expected
// contents come from WrittenDrawing and WrittenStyles, which makes these tests about the path
// handling and not the format.
class SaveFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    // The marker text keeps a file that cannot be opened apart from one that is empty.
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Returns void because ASSERT needs that. A failure here ends Put alone, and the calling test
    // runs on.
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir Dir;
    Layer Drawing = [] {
        Layer layers;
        layers.ResetToLayer0().Bricks.push_back(PlacedBrick{.X = 115, .StyleId = 3, .Rotation = 5});
        return layers;
    }();
};

TEST_F(SaveFileTest, SavesReplaceTheFileWithTheFormat)
{
    const QString drawingPath = Path("wall.txt");
    const QString stylePath = Path("styles.txt");
    // Old content of 10,000 bytes, so that a save which wrote over the start without dropping the
    // rest would leave a tail of 'o' and fail the comparison.
    Put(drawingPath, QByteArray(10000, 'o'));
    ASSERT_EQ(SaveDrawingFile(drawingPath, Drawing), SaveResult::Saved);
    EXPECT_EQ(Contents(drawingPath), WrittenDrawing(Drawing));

    ASSERT_EQ(SaveStyleFile(stylePath, BuiltInStyles()), SaveResult::Saved);
    EXPECT_EQ(Contents(stylePath), WrittenStyles(BuiltInStyles()));
}

TEST_F(SaveFileTest, PathThatCannotBeCreatedIsReported)
{
    Put(Path("plain"), "not a directory");
    // Neither can be created, whoever runs the test.
    for (const QString& path : {Path("missing/wall.txt"), Path("plain/wall.txt")}) {
        // The first path has no parent directory and the second has a plain file as its parent.
        // Missing permissions would not do here, since root passes over them.
        EXPECT_EQ(SaveDrawingFile(path, Drawing), SaveResult::CannotCreate) << path.toStdString();
        EXPECT_EQ(SaveStyleFile(path, BuiltInStyles()), SaveResult::CannotCreate) << path.toStdString();
    }
    EXPECT_EQ(Contents(Path("plain")), "not a directory");
}

TEST_F(SaveFileTest, FailedSaveLeavesTheOldFileUnchanged)
{
    // Others may pass through the scratch directory, as through any home.
    ASSERT_TRUE(QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
    const QString path = locked + "/wall.txt";
    Put(path, "old drawing");
    {
        const UnwritableDirectory unwritable(locked);
        // Without an active guard the saves could go through, and the results below would say
        // nothing about a locked directory.
        ASSERT_TRUE(unwritable.Active);
        EXPECT_EQ(SaveDrawingFile(path, Drawing), SaveResult::CannotCreate);
        EXPECT_EQ(SaveStyleFile(path, BuiltInStyles()), SaveResult::CannotCreate);
    }
    EXPECT_EQ(Contents(path), "old drawing");
    // Hidden files are listed too, so a leftover temporary file would show up.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList{"wall.txt"});
}

TEST_F(SaveFileTest, WriteThatFailsLeavesTheOldFileUnchanged)
{
    const QString path = Path("wall.txt");
    Put(path, "old drawing");
    DrawingLayer& layer = *Drawing.Slot(0);
    // At even three bytes a brick, 2,000 bricks make 6,000 bytes, past the 4,096 limit set below.
    // The save can therefore start and must fail part-way, which is WriteFailed and not
    // CannotCreate.
    layer.Bricks.assign(2000, PlacedBrick{.X = 1000000, .Y = -1000000, .StyleId = 12});
    // Used as it is, so the test relies on the built-in catalogue being longer than 4,096 bytes
    // when written.
    BrickStyleList styles = BuiltInStyles();
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active);
        EXPECT_EQ(SaveDrawingFile(path, Drawing), SaveResult::WriteFailed);
        EXPECT_EQ(SaveStyleFile(path, styles), SaveResult::WriteFailed);
    }
    EXPECT_EQ(Contents(path), "old drawing");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), QStringList{"wall.txt"});
}

TEST_F(SaveFileTest, AWriteInPlaceThatFailsPutsTheOldBytesBack)
{
    // Hard-linked, so the file is rewritten in place rather than replaced.
    const QString path = Path("wall.txt");
    Put(path, "old drawing");
    // Both names now lead to the same file. Replacing one by a rename would leave the other on the
    // old bytes and break the link.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(Path("other name")).constData()), 0);
    Drawing.Slot(0)->Bricks.assign(2000, PlacedBrick{.X = 1000000, .Y = -1000000, .StyleId = 12});
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active);
        EXPECT_EQ(SaveDrawingFile(path, Drawing), SaveResult::WriteFailed);
    }
    EXPECT_EQ(Contents(path), "old drawing");
    // Read through the second name as well, since a write in place changes what both names show.
    EXPECT_EQ(Contents(Path("other name")), "old drawing");
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"other name", "wall.txt"}))
        << "the backup goes once the old bytes are back";

    // The same large drawing saves once the limit's block has ended. The new bytes appearing under
    // the other name prove that the file was rewritten in place and the link kept.
    ASSERT_EQ(SaveDrawingFile(path, Drawing), SaveResult::Saved);
    EXPECT_EQ(Contents(Path("other name")), WrittenDrawing(Drawing));
}

} // namespace
