// Saving drawings and catalogues to paths: the file written, and the old file
// kept when the save cannot go through.

#include "FileTestSupport.h"
#include "files/SaveFile.h"
#include "model/BuiltInStyles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class SaveFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return Dir.filePath(QString::fromLatin1(name)); }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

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
        EXPECT_EQ(SaveDrawingFile(path, Drawing), SaveResult::CannotCreate) << path.toStdString();
        EXPECT_EQ(SaveStyleFile(path, BuiltInStyles()), SaveResult::CannotCreate) << path.toStdString();
    }
    EXPECT_EQ(Contents(Path("plain")), "not a directory");
}

TEST_F(SaveFileTest, FailedSaveLeavesTheOldFileUnchanged)
{
    const QString locked = Path("locked");
    ASSERT_TRUE(QDir(Dir.path()).mkdir("locked"));
    const QString path = locked + "/wall.txt";
    Put(path, "old drawing");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (geteuid() == 0) {
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "permissions do not bind root";
    }
    EXPECT_EQ(SaveDrawingFile(path, Drawing), SaveResult::CannotCreate);
    EXPECT_EQ(SaveStyleFile(path, BuiltInStyles()), SaveResult::CannotCreate);
    EXPECT_EQ(Contents(path), "old drawing");
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Holds the process's file-size limit low, so that writes past it fail even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &Saved);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit low = Saved;
        low.rlim_cur = bytes;
        Active = setrlimit(RLIMIT_FSIZE, &low) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &Saved);
        std::signal(SIGXFSZ, OldHandler);
    }
    bool Active = false;

private:
    rlimit Saved{};
    void (*OldHandler)(int) = nullptr;
};

TEST_F(SaveFileTest, WriteThatFailsLeavesTheOldFileUnchanged)
{
    const QString path = Path("wall.txt");
    Put(path, "old drawing");
    DrawingLayer& layer = *Drawing.Slot(0);
    layer.Bricks.assign(2000, PlacedBrick{.X = 1000000, .Y = -1000000, .StyleId = 12});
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

} // namespace
