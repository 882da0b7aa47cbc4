// The command line's file errors on their real causes: the fixed words, then
// the path as given and the system's reason, on the same line.

#include "RunPlinthar.h"
#include "support/SmallFileSystem.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Provokes real errors from the operating system and checks that plinthar reports them with status
// 1, the path and the system's reason. The constants hold the fixed words of each message, the
// fixture supplies paths and drawings, and ExpectFailure runs a command and looks for the whole
// line. The failures range from files that cannot be created, through refused permission and a
// full disk, to a standard output that takes no bytes. That last test starts the process itself
// because it has to redirect the output.
const QString CreateFailed = QStringLiteral("File Save As:\nError: failed to create/open file ");
const QString WriteFailed = QStringLiteral("File Save As:\nError: failed to write layer information. ");
const QString ImageWriteFailed = QStringLiteral("File Save As:\nError: failed to write the image. ");
const QString OpenFailed = QStringLiteral("File Open:\nError: failed to open the file ");

// googletest builds a new fixture for each test, so no test sees the files of another.
class FileErrorMessages : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return Dir.filePath(name); }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(Path(name));
        // EXPECT and not ASSERT, since the fatal macros need a function that returns void and this
        // one returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return file.fileName();
    }

    // A drawing of some 200 KB, more than the small file system holds.
    QString LargeDrawing() const
    {
        // Each brick takes 70 bytes, its X staying at six digits from 100000 to 102999, so 3000 of
        // them and the 30 bytes of layer header make 210,030 bytes, against the 65,536 of a 64 KiB
        // file system.
        QByteArray text = "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n";
        for (int i = 0; i < 3000; ++i)
            text += "Bricktype:\r\n3\r\nRotation:\r\n5\r\nXPosition:\r\n" + QByteArray::number(100000 + i)
                    + "\r\nYPosition:\r\n-100000\r\n";
        return WriteFile("large.drw", text);
    }

    static void ExpectFailure(const QStringList& arguments, const QString& message)
    {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Plinthar(arguments);
        EXPECT_EQ(run.Exit, 1);
        // The newline added to the message proves that nothing follows the reason on its line.
        EXPECT_TRUE(run.Err.contains((message + QLatin1Char('\n')).toUtf8())) << run.Err.toStdString();
    }

    QTemporaryDir Dir;
};

TEST_F(FileErrorMessages, ASaveThatCannotBeginNamesThePathAndTheReason)
{
    const QString drawing = LargeDrawing();
    // 300 characters exceed the 255 bytes that common Linux file systems allow for one name.
    const QString longName = Path(QString(300, QLatin1Char('w')));
    // Here the folder is the part that is too long, not the file name.
    const QString longFolder = Path(QString(300, QLatin1Char('f')) + "/wall.txt");
    const QString missing = Path("no folder/wall.txt");
    const struct {
        QString Target;
        const char* Reason;
    } cases[] = {
        {longName, "File name too long"},
        {longFolder, "File name too long"},
        {missing, "No such file or directory"},
    };
    for (const auto& c : cases) {
        const QString reason = QStringLiteral(": ") + QLatin1String(c.Reason);
        ExpectFailure({"--save-as", c.Target, drawing}, CreateFailed + c.Target + reason);
        ExpectFailure({"--save-styles", c.Target}, CreateFailed + c.Target + reason);
        // The ending is part of the path given, so the message has to show it too.
        ExpectFailure({"--render", c.Target + ".png", drawing}, CreateFailed + c.Target + ".png" + reason);
        // Nothing has created the target, so reading it as a drawing fails for the same reason,
        // but behind the words for opening.
        ExpectFailure({"--count", c.Target}, OpenFailed + c.Target + reason);
    }
}

TEST_F(FileErrorMessages, ASaveWithoutPermissionSaysPermissionDenied)
{
    // sysfs takes no new files from anyone, root included.
    const QString target = QStringLiteral("/sys/plinthar-wall.txt");
    // The test tries the creation itself first, to learn whether this system refuses it as
    // expected. With O_EXCL a success means that this very call made the file, so the unlink below
    // cannot remove one that was there before.
    const int fd = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    // Saved at once, because later calls may change errno.
    const int error = errno;
    if (fd >= 0) {
        ::close(fd);
        ::unlink(QFile::encodeName(target).constData());
    }
    if (fd >= 0 || error != EACCES)
        GTEST_SKIP() << "no sysfs here that refuses new files with EACCES";
    ExpectFailure({"--save-as", target, LargeDrawing()}, CreateFailed + target + ": Permission denied");
    ExpectFailure({"--save-styles", target}, CreateFailed + target + ": Permission denied");
}

TEST_F(FileErrorMessages, AFullDiskSaysNoSpaceLeft)
{
    const QString drawing = LargeDrawing();
    // /dev/full takes no byte: a device written into.
    ExpectFailure({"--save-as", "/dev/full", drawing}, WriteFailed + "/dev/full: No space left on device");
    ExpectFailure({"--render", "/dev/full", "--size", "64x64", drawing},
                  ImageWriteFailed + "/dev/full: No space left on device");

    // The checks on /dev/full have already run by now, so a skip below loses only the part that
    // needs a mount.
    const SmallFileSystem small;
    if (!small.Active)
        GTEST_SKIP() << "a 64 KiB tmpfs cannot be mounted here (only root may mount one)";
    // A new file, and one there already, which keeps its old bytes.
    const QString fresh = small.FilePath("new.drw");
    const QString old = small.FilePath("old.drw");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old drawing");
    }
    for (const QString& target : {fresh, old})
        ExpectFailure({"--save-as", target, drawing}, WriteFailed + target + ": No space left on device");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A failed save must leave the old drawing whole and, for the new name, no partial file.
    EXPECT_EQ(file.readAll(), "old drawing");
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST_F(FileErrorMessages, AStandardOutputThatTakesNothingIsNamedWithTheReason)
{
    const QString drawing = WriteFile("one.drw", "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n");
    const QStringList commands[] = {{"--count", drawing}, {"--count", "--csv", drawing},
                                    {"--check-overlaps", drawing}, {"--help"}};
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the commands must do their work with no display at all.
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
        // The child writes straight into /dev/full, where each write fails for lack of space,
        // while its standard error still comes back through the pipe.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(PLINTHAR_BINARY), arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().endsWith("Cannot write standard output: No space left on device\n"));
    }
}

} // namespace
