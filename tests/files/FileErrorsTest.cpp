// Saves and reads that fail say why, in the system's words, each on its real
// cause: a missing folder, a name too long, no permission, a full disk.

#include "files/DrawingFile.h"
#include "files/FileErrors.h"
#include "files/SaveFile.h"
#include "model/BuiltInStyles.h"
#include "support/FileAccessLimits.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class FileErrorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Others may pass through the scratch folder, as through any home, so
        // that a folder in it can be locked against them alone.
        ASSERT_TRUE(QFile::setPermissions(Dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                          QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                          QFileDevice::ExeOther));
        // Used both as a folder to lock and, in the read tests, as a folder opened as though it
        // were a file.
        ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
        // A regular file, so that a path through it fails with "Not a directory".
        Put(Path("plain"), "not a folder");
        Put(Path("locked/wall.txt"), "old drawing");
        ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
    }

    QString Path(const QString& name) const { return Dir.filePath(name); }

    // An ASSERT in here ends just this helper, not its caller. When SetUp is the caller, gtest
    // still skips the test's body after such a failure.
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker keeps a file that cannot be opened apart from an empty one.
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // More than the small file system holds.
    static Layer LargeDrawing()
    {
        Layer layers;
        // At 17 bytes a brick, 4000 bricks make 68000 bytes, already more than the 65536 of a 64
        // KiB disk. The long positions help each brick's text past that.
        layers.ResetToLayer0().Bricks.assign(4000, PlacedBrick{.X = 123456, .Y = -123456, .StyleId = 12});
        return layers;
    }

    QTemporaryDir Dir;
};

TEST_F(FileErrorsTest, AFailedSaveGivesTheSystemsReason)
{
    const QString longName(300, QLatin1Char('w'));
    // CannotCreate is a failure to open the target, WriteFailed one that comes later: /dev/full
    // opens like any device and fails when bytes are written. Linux allows 255 bytes in one part
    // of a path, so 300 characters fail as a file and as a folder. A fifo without a reader, opened
    // for writing without waiting, gives "No such device or address".
    const struct {
        const char* Cause;
        QString Path;
        SaveResult Result;
        const char* Reason;
    } cases[] = {
        {"missing folder", Path("missing/wall.txt"), SaveResult::CannotCreate, "No such file or directory"},
        {"a file where a folder should be", Path("plain/wall.txt"), SaveResult::CannotCreate, "Not a directory"},
        {"name of 300 characters", Path(longName), SaveResult::CannotCreate, "File name too long"},
        {"folder of 300 characters", Path(longName + "/wall.txt"), SaveResult::CannotCreate, "File name too long"},
        {"device that is always full", QStringLiteral("/dev/full"), SaveResult::WriteFailed,
         "No space left on device"},
        // A window does not wait for a reader that may never come.
        {"pipe that nobody reads", Path("pipe"), SaveResult::CannotCreate, "No such device or address"},
    };
    const Layer drawing = LargeDrawing();
    for (const auto& c : cases) {
        const QString& path = c.Path;
        // Styles and drawings are saved to the same paths and must give the same result and
        // reason.
        for (const bool styles : {false, true}) {
            // A failure that left the reason unset would show this text instead of passing as an
            // empty reason.
            QString reason = QStringLiteral("<untouched>");
            const SaveResult result = styles ? SaveStyleFile(path, BuiltInStyles(), PipeWait::Never, &reason)
                                             : SaveDrawingFile(path, drawing, PipeWait::Never, &reason);
            EXPECT_EQ(result, c.Result) << c.Cause;
            EXPECT_EQ(reason, QString::fromLatin1(c.Reason)) << c.Cause << (styles ? " (styles)" : " (drawing)");
        }
    }
}

TEST_F(FileErrorsTest, ASaveWithoutPermissionSaysSo)
{
    const QString locked = Path("locked");
    const UnwritableDirectory unwritable(locked);
    // Root is not held back by permission bits, so without this check the saves below could
    // succeed for a cause that has nothing to do with SaveDrawingFile.
    ASSERT_TRUE(unwritable.Active) << "the scratch folder could not be locked";
    // A new file, and one there already that is neither replaced nor written in place.
    for (const QString& path : {locked + "/new.txt", locked + "/wall.txt"}) {
        QString reason;
        EXPECT_EQ(SaveDrawingFile(path, LargeDrawing(), PipeWait::Never, &reason), SaveResult::CannotCreate);
        EXPECT_EQ(reason, "Permission denied") << path.toStdString();
    }
    // The refused save must not have emptied or shortened the file that was there.
    EXPECT_EQ(Contents(locked + "/wall.txt"), "old drawing");
}

TEST_F(FileErrorsTest, ASaveOnAFullDiskSaysSoAndKeepsTheOldFile)
{
    const SmallFileSystem small;
    if (!small.Active)
        GTEST_SKIP() << "a 64 KiB tmpfs cannot be mounted here (only root may mount one)";
    Put(small.FilePath("old.txt"), "old drawing");
    // A name not yet taken and one that holds an old drawing: after the failed save the first must
    // not exist and the second must be as it was.
    for (const QString& path : {small.FilePath("new.txt"), small.FilePath("old.txt")}) {
        QString reason;
        EXPECT_EQ(SaveDrawingFile(path, LargeDrawing(), PipeWait::Never, &reason), SaveResult::WriteFailed)
            << path.toStdString();
        EXPECT_EQ(reason, "No space left on device") << path.toStdString();
    }
    EXPECT_EQ(Contents(small.FilePath("old.txt")), "old drawing");
    EXPECT_FALSE(QFile::exists(small.FilePath("new.txt")));
}

TEST_F(FileErrorsTest, ASaveThatWorksLeavesNoReason)
{
    // A save that works must clear the string, so a caller may pass one that still holds an
    // earlier reason.
    QString reason = QStringLiteral("<untouched>");
    EXPECT_EQ(SaveDrawingFile(Path("wall.txt"), LargeDrawing(), PipeWait::Never, &reason), SaveResult::Saved);
    EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
}

TEST_F(FileErrorsTest, AFailedReadGivesTheSystemsReason)
{
    const QString longName(300, QLatin1Char('w'));
    const struct {
        const char* Cause;
        QString Path;
        const char* Reason;
    } cases[] = {
        {"missing file", Path("missing.txt"), "No such file or directory"},
        {"missing folder", Path("missing/wall.txt"), "No such file or directory"},
        {"folder", Path("locked"), "Is a directory"},
        {"name of 300 characters", Path(longName), "File name too long"},
    };
    for (const auto& c : cases) {
        // The reason must not depend on which kinds of file the caller accepts.
        for (const FileKinds kinds : {FileKinds::RegularOnly, FileKinds::AnyReadable}) {
            Layer layers;
            const DrawingFileRead read = ReadDrawingFile(c.Path, layers, kinds);
            EXPECT_EQ(read.Result, OpenResult::CannotOpen) << c.Cause;
            EXPECT_EQ(read.Reason, QString::fromLatin1(c.Reason)) << c.Cause;
        }
    }
}

TEST_F(FileErrorsTest, AReadWithoutPermissionSaysSo)
{
    const QString path = Path("locked/wall.txt");
    // Read and write for the owner alone, so that another user is refused by the file itself and
    // not by its folder.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // As root, another user's view of a file only its owner may read.
    const UnwritableDirectory otherUser(Path("locked"));
    if (!otherUser.Active)
        GTEST_SKIP() << "the file cannot be kept from this user";
    // A trial open, since a user with special rights may read the file in spite of its bits, and
    // then there is no refusal to check.
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files whatever their permission bits";
    Layer layers;
    const DrawingFileRead read = ReadDrawingFile(path, layers);
    EXPECT_EQ(read.Result, OpenResult::CannotOpen);
    EXPECT_EQ(read.Reason, "Permission denied");
}

TEST(FileErrorsText, PathAndReasonFollowTheWordsOnTheirLastLine)
{
    // The first line of the words stays as it is; the path follows the second after a space, and
    // the reason after a colon.
    EXPECT_EQ(WithPathAndReason("File Save As:\nError: failed to create/open file", "/home/ann/wall.txt",
                                "Permission denied"),
              "File Save As:\nError: failed to create/open file /home/ann/wall.txt: Permission denied");
    // Without a reason the colon is left out too, so the text ends with the path.
    EXPECT_EQ(WithPathAndReason("File Open:\nError: failed to open the file", "a.txt", QString()),
              "File Open:\nError: failed to open the file a.txt");
    // Builds the whole sentence from the verb, the path and the reason, in one line.
    EXPECT_EQ(CannotText("write", "/home/ann/wall.txt", "No space left on device"),
              "Cannot write /home/ann/wall.txt: No space left on device");
}

} // namespace
