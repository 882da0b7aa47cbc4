// Reads stop at the bound on a file's size: files, pipes and devices alike,
// and a long read can be followed and cancelled.

#include "FileTestSupport.h"
#include "files/BoundedRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A pipe as a device: `size` bytes (or no end when negative), handed out a
// little at a time, as a pipe does.
class PipeDevice final : public QIODevice {
public:
    // Opened on construction, so a test can pass the device on at once. The fill matters where the
    // bytes are parsed: line feeds give a parser blank lines.
    explicit PipeDevice(qint64 size, char fill = 'x') : Left(size), Fill(fill) { open(QIODevice::ReadOnly); }
    // A sequential device can't state its full length beforehand, so the reader has to find the
    // limit by reading.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        // One call gives at most 65536 bytes, so the reader must keep asking until it has enough.
        qint64 n = std::min<qint64>(most, 65536);
        // A sized pipe counts down to zero and then gives 0 bytes; a negative Left is never
        // changed, so the device doesn't end. A size of 100000 could come as 65536, then 34464,
        // then nothing.
        if (Left >= 0)
            n = std::min(n, Left), Left -= n;
        std::fill(data, data + n, Fill);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 Left;
    char Fill;
};

TEST(BoundedReadTest, ReadsUpToTheLimitAndRefusesOneByteMore)
{
    constexpr qint64 limit = 10000;
    struct Case {
        qint64 Size;
        BoundedRead Expected;
    };
    // The limit itself is allowed: 10000 bytes are read, 10001 are refused.
    const Case cases[] = {{0, BoundedRead::Read},
                          {1, BoundedRead::Read},
                          {limit - 1, BoundedRead::Read},
                          {limit, BoundedRead::Read},
                          {limit + 1, BoundedRead::TooLarge},
                          {5 * limit, BoundedRead::TooLarge}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Size);
        QBuffer file;
        file.setData(QByteArray(c.Size, 'f'));
        file.open(QIODevice::ReadOnly);
        PipeDevice pipe(c.Size);
        // The buffer knows its size and the pipe doesn't, yet both must give the same answer.
        for (QIODevice* in : {static_cast<QIODevice*>(&file), static_cast<QIODevice*>(&pipe)}) {
            // Old contents show that the output is replaced on success and emptied on refusal.
            QByteArray bytes = "old";
            EXPECT_EQ(ReadAtMost(*in, limit, bytes), c.Expected);
            EXPECT_EQ(bytes.size(), c.Expected == BoundedRead::Read ? c.Size : 0);
        }
        // A file of known size is refused before a byte of it is read.
        EXPECT_EQ(file.pos(), c.Expected == BoundedRead::Read ? c.Size : 0);
    }
    PipeDevice endless(-1);
    QByteArray bytes;
    // Without a bound this call would not return.
    EXPECT_EQ(ReadAtMost(endless, limit, bytes), BoundedRead::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(BoundedReadTest, StepsFollowTheReadAndMayCancelIt)
{
    // Three full steps and 5 bytes more, so the last report has to be the true size and not a
    // fourth full step.
    const qint64 size = 3 * ReadStepBytes + 5;
    QBuffer file;
    file.setData(QByteArray(size, 'f'));
    file.open(QIODevice::ReadOnly);
    QList<qint64> seen;
    QByteArray bytes;
    EXPECT_EQ(ReadAtMost(file, MaxFileBytes, bytes, [&](qint64 done, qint64 total) {
                  EXPECT_EQ(total, size);
                  seen << done;
                  return true;
              }),
              BoundedRead::Read);
    EXPECT_EQ(seen, (QList<qint64>{ReadStepBytes, 2 * ReadStepBytes, 3 * ReadStepBytes, size}));
    EXPECT_EQ(bytes.size(), size);

    // The first read left the buffer at its end, so it is rewound before the second.
    file.seek(0);
    int steps = 0;
    // The first report returns true and the second false, so the read must stop after exactly two.
    // The bytes still held the earlier result, which the cancel has to clear.
    EXPECT_EQ(ReadAtMost(file, MaxFileBytes, bytes, [&](qint64, qint64) { return ++steps < 2; }),
              BoundedRead::Cancelled);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(bytes.isEmpty());
}

class BoundedFileTest : public ::testing::Test {
protected:
    QString Sparse(const char* name, qint64 size)
    {
        const QString path = Dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        // EXPECT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Sets the length without writing data, so where the file system supports holes even the 2
        // GB file takes hardly any disk space. It reads back as zeros.
        EXPECT_TRUE(file.resize(size));
        return path;
    }
    QTemporaryDir Dir;
};

TEST_F(BoundedFileTest, DrawingFilesStopAtTheBound)
{
    const QString fifo = Dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* Label;
        QString Path;
        FileKinds Kinds;
        OpenResult Expected;
    };
    const Case cases[] = {
        {"sparse file one byte over", Sparse("big.txt", MaxFileBytes + 1), FileKinds::RegularOnly, OpenResult::TooLarge},
        {"sparse file of 2 GB", Sparse("huge.txt", qint64(2) << 30), FileKinds::AnyReadable, OpenResult::TooLarge},
        {"device without end, for a script", "/dev/zero", FileKinds::AnyReadable, OpenResult::TooLarge},
        {"device without end, in the editor", "/dev/zero", FileKinds::RegularOnly, OpenResult::CannotOpen},
        // Never opened, so never waits for a writer.
        {"pipe, in the editor", fifo, FileKinds::RegularOnly, OpenResult::CannotOpen},
        {"folder", Dir.path(), FileKinds::AnyReadable, OpenResult::CannotOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        Layer layers;
        layers.ResetToLayer0();
        // A name that a reset or a read would replace, so the check below shows whether a refused
        // file touched the table.
        layers.Slot(0)->SetName(QStringLiteral("kept"));
        const DrawingFileRead read = ReadDrawingFile(c.Path, layers, c.Kinds);
        EXPECT_EQ(read.Result, c.Expected);
        EXPECT_EQ(read.Report.TooLarge, c.Expected == OpenResult::TooLarge);
        EXPECT_EQ(layers.Slot(0)->Name(), "kept");
    }

    // The bound itself is still a file: read whole, though it holds no drawing.
    const QString atLimit = Sparse("limit.txt", MaxFileBytes);
    QFile file(atLimit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes;
    EXPECT_EQ(ReadAtMost(file, MaxFileBytes, bytes), BoundedRead::Read);
    EXPECT_EQ(bytes.size(), MaxFileBytes);
}

TEST_F(BoundedFileTest, ACancelledReadLeavesTheTableAlone)
{
    // A drawing of 3 steps' size: the reading, then the parsing, report against twice that.
    QByteArray text = "LayerName\r\nBig\r\nLevel\r\n0\r\n";
    const QByteArray brick = "Bricktype:\r\n1\r\nRotation:\r\n3\r\nXPosition:\r\n5\r\nYPosition:\r\n0\r\n";
    // The division keeps whole bricks only, so the text ends cleanly and the brick count can be
    // checked exactly.
    text += brick.repeated(int(3 * ReadStepBytes / brick.size()));
    const QString path = Dir.filePath(QStringLiteral("big.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    // Stops in the first step of reading, then one step into parsing, and with -1 not at all.
    for (const qint64 stopAt : {ReadStepBytes, text.size() + ReadStepBytes, qint64(-1)}) {
        SCOPED_TRACE(stopAt);
        Layer layers;
        layers.ResetToLayer0();
        qint64 last = 0;
        const DrawingFileRead read =
            ReadDrawingFile(path, layers, FileKinds::RegularOnly, [&](qint64 done, qint64 total) {
                EXPECT_EQ(total, 2 * text.size());
                // Progress must grow with every report, including across the change from reading
                // to parsing.
                EXPECT_GT(done, last);
                EXPECT_LE(done, total);
                last = done;
                // Reports go on until done reaches stopAt; returning false then cancels.
                return stopAt < 0 || done < stopAt;
            });
        if (stopAt < 0) {
            EXPECT_EQ(read.Result, OpenResult::Read);
            EXPECT_GE(last, text.size() + 2 * ReadStepBytes) << "the parsing reports too";
            ASSERT_NE(layers.Slot(0), nullptr);
            EXPECT_EQ(layers.Slot(0)->Bricks.size(), size_t(3 * ReadStepBytes / brick.size()));
        } else {
            EXPECT_EQ(read.Result, OpenResult::Cancelled);
            // This holds for the stop during parsing as well, so parsed layers may reach the
            // caller's table only once the whole file has been accepted.
            EXPECT_EQ(layers.LayerCount(), 1);
            EXPECT_TRUE(layers.Slot(0)->Bricks.empty());
            EXPECT_EQ(layers.Slot(0)->Name(), "Layer 0");
        }
    }
}

TEST_F(BoundedFileTest, StyleFilesStopAtTheBound)
{
    for (const QString& path : {Sparse("big.sty", MaxFileBytes + 1), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        BrickStyleList styles;
        styles.Styles().push_back(BrickStyle{.Id = 7, .Name = QStringLiteral("kept")});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // No value means the file was refused, as distinct from 0, which means it was read and
        // held no styles.
        EXPECT_EQ(ReadStyles(file, styles), std::nullopt);
        ASSERT_EQ(styles.Styles().size(), 1u);
        EXPECT_EQ(styles.Styles()[0].Name, "kept");
    }
    PipeDevice endless(-1, '\n');
    BrickStyleList styles;
    EXPECT_EQ(ReadStyles(endless, styles), std::nullopt);
    PipeDevice pipe(1000, '\n');
    // A thousand blank lines are within the bound, so this pipe is read to its end and yields zero
    // styles.
    EXPECT_EQ(ReadStyles(pipe, styles), 0);
}

TEST(BoundedDrawingTest, ADeviceOverTheBoundIsNotReadAtAll)
{
    Layer layers;
    layers.ResetToLayer0();
    PipeDevice endless(-1, '\n');
    EXPECT_TRUE(ReadDrawing(endless, layers).TooLarge);
    // Still the freshly reset table: layer 0 at level 0, with no bricks.
    EXPECT_EQ(DescribeDrawing(layers), "Layer 0@0:");
}

} // namespace
