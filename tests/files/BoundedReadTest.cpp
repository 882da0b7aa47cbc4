// Reads stop at the bound on a file's size: files, pipes and devices alike,
// and a long read can be followed and cancelled.

#include "FileTestSupport.h"
#include "files/BoundedRead.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <limits>
#include <sys/stat.h>

namespace {

// The bound the reads to the bound run against: one and a half read steps, so
// that such a read takes more than one step and ends inside one, and stays
// quick where the bound of a real run would mean reading 256 MiB.
constexpr qint64 LoweredBound = ReadStepBytes + ReadStepBytes / 2;

// Sets the bound on file sizes while it lives.
class BoundOfFiles {
public:
    // Before is initialised ahead of the constructor's body, so it takes the bound in force before
    // SetMaxFileBytes changes it. The destructor puts that value back even when an ASSERT leaves
    // the test early, so a lowered bound cannot leak into later tests.
    explicit BoundOfFiles(qint64 bytes) : Before(MaxFileBytes()) { SetMaxFileBytes(bytes); }
    ~BoundOfFiles() { SetMaxFileBytes(Before); }
    // A copy would set the bound back when it dies, while the first object still counts on the
    // lowered one.
    BoundOfFiles(const BoundOfFiles&) = delete;
    BoundOfFiles& operator=(const BoundOfFiles&) = delete;

private:
    qint64 Before;
};

// A pipe as a device: `size` bytes (or no end when negative), handed out a
// little at a time, as a pipe does.
class PipeDevice final : public QIODevice {
public:
    // Opens itself, since QIODevice refuses reads on a device that is not open.
    explicit PipeDevice(qint64 size, char fill = 'x') : Left(size), Fill(fill) { open(QIODevice::ReadOnly); }
    // A sequential device has no total size to ask for, so a reader learns that it is over a limit
    // just by reading on.
    bool isSequential() const override { return true; }

protected:
    // Hands out at most 65536 bytes a call. With 100000 bytes left and large enough requests, the
    // calls give 65536, then 34464, then 0. As n is cut to Left before it is taken off, a finite
    // pipe stops at 0 and cannot slip below it into the endless case.
    qint64 readData(char* data, qint64 most) override
    {
        qint64 n = std::min<qint64>(most, 65536);
        if (Left >= 0)
            n = std::min(n, Left), Left -= n;
        std::fill(data, data + n, Fill);
        return n;
    }
    // QIODevice declares this pure virtual, so it must exist; -1 is its sign for an error.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Bytes still to hand out. A negative value means no end and is left unchanged by reads.
    qint64 Left;
    char Fill;
};

// Runs each size through a buffer, whose size is known beforehand, and through a pipe, whose size
// is not, and expects the same answer from both.
TEST(BoundedReadTest, ReadsUpToTheLimitAndRefusesOneByteMore)
{
    constexpr qint64 limit = 10000;
    struct Case {
        qint64 Size;
        BoundedRead Expected;
    };
    // Around the limit of 10000: 9999 and 10000 bytes are read, 10001 and 50000 are refused.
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
        for (QIODevice* in : {static_cast<QIODevice*>(&file), static_cast<QIODevice*>(&pipe)}) {
            // Starts with old content to show that a read replaces it and a refusal clears it. For
            // the case of 1 byte, appending would give 4 bytes instead of 1.
            QByteArray bytes = "old";
            EXPECT_EQ(ReadAtMost(*in, limit, bytes), c.Expected);
            EXPECT_EQ(bytes.size(), c.Expected == BoundedRead::Read ? c.Size : 0);
        }
        // A file of known size is refused before a byte of it is read.
        EXPECT_EQ(file.pos(), c.Expected == BoundedRead::Read ? c.Size : 0);
    }
    // Without a check during the read, this call would go on for ever, as the pipe neither ends
    // nor tells a size.
    PipeDevice endless(-1);
    QByteArray bytes;
    EXPECT_EQ(ReadAtMost(endless, limit, bytes), BoundedRead::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(BoundedReadTest, TheLargestLimitReadsAsAnyOther)
{
    // No byte lies past the largest size, and none is counted there.
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    QBuffer file;
    file.setData(QByteArray(1000, 'f'));
    file.open(QIODevice::ReadOnly);
    // Longer than one step, so that the arithmetic with the largest limit is also tried on a
    // second step.
    PipeDevice pipe(ReadStepBytes + 1000);
    for (QIODevice* in : {static_cast<QIODevice*>(&file), static_cast<QIODevice*>(&pipe)}) {
        QByteArray bytes;
        EXPECT_EQ(ReadAtMost(*in, largest, bytes), BoundedRead::Read);
        EXPECT_EQ(bytes.size(), in == &file ? 1000 : ReadStepBytes + 1000);
    }
}

TEST(BoundedReadTest, StepsFollowTheReadAndMayCancelIt)
{
    // Three full steps and a rest of 5 bytes, which gives four reports, the last of them for the
    // short step.
    const qint64 size = 3 * ReadStepBytes + 5;
    QBuffer file;
    file.setData(QByteArray(size, 'f'));
    file.open(QIODevice::ReadOnly);
    QList<qint64> seen;
    QByteArray bytes;
    // The callback gets the bytes read so far and the size of the whole file; returning true lets
    // the read go on.
    EXPECT_EQ(ReadAtMost(file, MaxFileBytes(), bytes, [&](qint64 done, qint64 total) {
                  EXPECT_EQ(total, size);
                  seen << done;
                  return true;
              }),
              BoundedRead::Read);
    // The reports are running totals, not step lengths, and the last one equals the size.
    EXPECT_EQ(seen, (QList<qint64>{ReadStepBytes, 2 * ReadStepBytes, 3 * ReadStepBytes, size}));
    EXPECT_EQ(bytes.size(), size);

    // The first read left the file at its end; without going back there would be nothing left to
    // read and no step to cancel.
    file.seek(0);
    int steps = 0;
    // The first call makes steps 1 and goes on, the second makes it 2 and cancels. That steps
    // stays 2 shows that no call follows the refusal, and bytes, still full from the first read,
    // must come back empty.
    EXPECT_EQ(ReadAtMost(file, MaxFileBytes(), bytes, [&](qint64, qint64) { return ++steps < 2; }),
              BoundedRead::Cancelled);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(bytes.isEmpty());
}

TEST(MaxFileBytesTest, ASettingIsAPositiveWholeNumberOfBytesOrNone)
{
    struct Case {
        const char* Value;
        qint64 Bound;
    };
    // A setting that is not accepted gives the default bound, not zero and not an unlimited size.
    constexpr qint64 none = DefaultMaxFileBytes;
    // Digits alone count, with leading zeros allowed. A conversion such as strtoll would take
    // "+4096" and " 4096", and would read "4M" as 4, so these rows keep the parsing strict. The
    // largest qint64 is still a bound, while one more falls back to the default instead of
    // wrapping round.
    const Case cases[] = {
        {"6291456", 6291456},
        {"1", 1},
        {"0004096", 4096},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"", none},
        {"0", none},
        {"000", none},
        {"-1", none},
        {"-6291456", none},
        {"+4096", none},
        {" 4096", none},
        {"4096 ", none},
        {"4096\n", none},
        {"4M", none},
        {"4MiB", none},
        {"4.5", none},
        {"1e6", none},
        {"0x1000", none},
        {"four", none},
        {"9223372036854775808", none},
        {"99999999999999999999999", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(MaxFileBytesFromSetting(QByteArray(c.Value)), c.Bound);
    }
    // A null array, which Qt tells apart from one that is merely empty.
    EXPECT_EQ(MaxFileBytesFromSetting(QByteArray()), none);
}

TEST(MaxFileBytesTest, TheSetBoundHoldsForDrawingsAndStylesUntilSetBack)
{
    // With the variable set, the run could start with another bound, and the comparisons with
    // DefaultMaxFileBytes below would not hold.
    ASSERT_FALSE(qEnvironmentVariableIsSet(MaxFileBytesVariable)) << "the tests run with the default bound";
    // Line ends alone hold neither bricks nor styles, so the two arrays differ just in size: 4096
    // bytes at the bound and 4097 over it.
    const QByteArray atBound(4096, '\n');
    const QByteArray over(4097, '\n');
    // Gives the same bytes to the drawing reader and the style reader and expects both to agree,
    // so the one answer returned stands for the two. The style reader shows a refusal by a
    // negative result.
    const auto tooLarge = [](const QByteArray& bytes) {
        QBuffer drawing;
        drawing.setData(bytes);
        drawing.open(QIODevice::ReadOnly);
        Layer layers;
        layers.ResetToLayer0();
        const bool drawingRefused = ReadDrawing(drawing, layers).TooLarge;
        BrickStyleList styles;
        const bool stylesRefused = ReadStyleBytes(bytes, styles) < 0;
        EXPECT_EQ(drawingRefused, stylesRefused);
        return drawingRefused;
    };
    {
        // Lives in a block of its own, so that its destructor has run before the checks after the
        // block.
        const BoundOfFiles bound(4096);
        EXPECT_EQ(MaxFileBytes(), 4096);
        EXPECT_FALSE(tooLarge(atBound));
        EXPECT_TRUE(tooLarge(over));
    }
    EXPECT_EQ(MaxFileBytes(), DefaultMaxFileBytes);
    EXPECT_FALSE(tooLarge(over));
    // Nothing, or less, sets back the bound the run started with.
    for (const qint64 back : {qint64(0), qint64(-1), std::numeric_limits<qint64>::min()}) {
        SCOPED_TRACE(back);
        // Lowered first in each round; otherwise a call that did nothing would pass as well.
        SetMaxFileBytes(4096);
        SetMaxFileBytes(back);
        EXPECT_EQ(MaxFileBytes(), DefaultMaxFileBytes);
    }
}

class BoundedFileTest : public ::testing::Test {
protected:
    // resize() sets the length without writing data, so a file of any size is quick to make and
    // reads as zero bytes. The checks are EXPECT because ASSERT returns without a value and does
    // not compile in a function that returns one. The file is closed on return, before a test
    // opens the path.
    QString Sparse(const char* name, qint64 size)
    {
        const QString path = Dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return path;
    }
    QTemporaryDir Dir;
};

TEST_F(BoundedFileTest, TheDefaultBoundIs256MiBAndAFileOverItIsRefusedUnread)
{
    ASSERT_FALSE(qEnvironmentVariableIsSet(MaxFileBytesVariable)) << "the tests run with the default bound";
    EXPECT_EQ(DefaultMaxFileBytes, qint64(256) * 1024 * 1024);
    EXPECT_EQ(MaxFileBytes(), DefaultMaxFileBytes);
    // Sparse, and refused by its size: not a byte of it is read.
    const QString path = Sparse("big.txt", DefaultMaxFileBytes + 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes;
    // The position is still 0 after this, which shows that the size alone decided. It also lets
    // ReadStyles below use the same open file from its start without a seek.
    EXPECT_EQ(ReadAtMost(file, MaxFileBytes(), bytes), BoundedRead::TooLarge);
    EXPECT_EQ(file.pos(), 0);
    Layer layers;
    layers.ResetToLayer0();
    const DrawingFileRead read = ReadDrawingFile(path, layers, FileKinds::AnyReadable);
    EXPECT_EQ(read.Result, OpenResult::TooLarge);
    EXPECT_TRUE(read.Report.TooLarge);
    BrickStyleList styles;
    // nullopt means refused; a file that is read but holds no styles gives 0.
    EXPECT_EQ(ReadStyles(file, styles), std::nullopt);
    EXPECT_EQ(file.pos(), 0);
}

TEST_F(BoundedFileTest, DrawingFilesStopAtTheBound)
{
    const BoundOfFiles bound(LoweredBound);
    const QString fifo = Dir.filePath(QStringLiteral("fifo"));
    // A fifo without a writer: a plain open for reading would block here until one came.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        const char* Label;
        QString Path;
        FileKinds Kinds;
        OpenResult Expected;
    };
    // The kinds decide how a device fails: for AnyReadable, /dev/zero is opened and read until it
    // passes the bound, while RegularOnly turns it away unopened. The 2 GB file has 2147483648
    // bytes, one more than a signed 32-bit size can hold.
    const Case cases[] = {
        {"sparse file one byte over", Sparse("big.txt", LoweredBound + 1), FileKinds::RegularOnly, OpenResult::TooLarge},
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
        // Marks the table, so that a failed read that reset or replaced the layers would show.
        layers.Slot(0)->SetName(QStringLiteral("kept"));
        const DrawingFileRead read = ReadDrawingFile(c.Path, layers, c.Kinds);
        EXPECT_EQ(read.Result, c.Expected);
        EXPECT_EQ(read.Report.TooLarge, c.Expected == OpenResult::TooLarge);
        EXPECT_EQ(layers.Slot(0)->Name(), "kept");
    }

    // The bound itself is still a file: read whole, though it holds no drawing.
    const QString atLimit = Sparse("limit.txt", LoweredBound);
    QFile file(atLimit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes;
    EXPECT_EQ(ReadAtMost(file, MaxFileBytes(), bytes), BoundedRead::Read);
    EXPECT_EQ(bytes.size(), LoweredBound);
    Layer layers;
    layers.ResetToLayer0();
    const DrawingFileRead read = ReadDrawingFile(atLimit, layers, FileKinds::RegularOnly);
    EXPECT_EQ(read.Result, OpenResult::Read);
    EXPECT_FALSE(read.Report.TooLarge);
    EXPECT_EQ(read.Report.Size, LoweredBound);
}

TEST_F(BoundedFileTest, ACancelledReadLeavesTheTableAlone)
{
    // A drawing of 3 steps' size: the reading, then the parsing, report against twice that.
    QByteArray text = "LayerName\r\nBig\r\nLevel\r\n0\r\n";
    const QByteArray brick = "Bricktype:\r\n1\r\nRotation:\r\n3\r\nXPosition:\r\n5\r\nYPosition:\r\n0\r\n";
    // Each block is 59 bytes, and the division keeps to whole blocks, so the text ends after a
    // complete brick and the brick count checked below is the same quotient.
    text += brick.repeated(int(3 * ReadStepBytes / brick.size()));
    const QString path = Dir.filePath(QStringLiteral("big.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }
    // The first value cancels during the reading, at the first full step. The second lies past
    // text.size(), so the reading completes and the parsing is cancelled. With -1 nothing is
    // cancelled.
    for (const qint64 stopAt : {ReadStepBytes, text.size() + ReadStepBytes, qint64(-1)}) {
        SCOPED_TRACE(stopAt);
        Layer layers;
        layers.ResetToLayer0();
        qint64 last = 0;
        const DrawingFileRead read =
            ReadDrawingFile(path, layers, FileKinds::RegularOnly, [&](qint64 done, qint64 total) {
                EXPECT_EQ(total, 2 * text.size());
                // Each report must be larger than the one before, also where the parsing takes
                // over from the reading.
                EXPECT_GT(done, last);
                EXPECT_LE(done, total);
                last = done;
                return stopAt < 0 || done < stopAt;
            });
        if (stopAt < 0) {
            EXPECT_EQ(read.Result, OpenResult::Read);
            // Reading alone ends at text.size(), so a larger last value can come just from the
            // parsing.
            EXPECT_GE(last, text.size() + 2 * ReadStepBytes) << "the parsing reports too";
            ASSERT_NE(layers.Slot(0), nullptr);
            EXPECT_EQ(layers.Slot(0)->Bricks.size(), size_t(3 * ReadStepBytes / brick.size()));
        } else {
            EXPECT_EQ(read.Result, OpenResult::Cancelled);
            // Holds for the cancelled parsing too, when bricks had already been read from the
            // text: the layer is still "Layer 0", not "Big".
            EXPECT_EQ(layers.LayerCount(), 1);
            EXPECT_TRUE(layers.Slot(0)->Bricks.empty());
            EXPECT_EQ(layers.Slot(0)->Name(), "Layer 0");
        }
    }
}

TEST_F(BoundedFileTest, StyleFilesStopAtTheBound)
{
    const BoundOfFiles bound(LoweredBound);
    for (const QString& path : {Sparse("big.sty", LoweredBound + 1), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        BrickStyleList styles;
        // A style already in the list must outlive the refused read.
        styles.Styles().push_back(BrickStyle{.Id = 7, .Name = QStringLiteral("kept")});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(ReadStyles(file, styles), std::nullopt);
        ASSERT_EQ(styles.Styles().size(), 1u);
        EXPECT_EQ(styles.Styles()[0].Name, "kept");
    }
    PipeDevice endless(-1, '\n');
    BrickStyleList styles;
    EXPECT_EQ(ReadStyles(endless, styles), std::nullopt);
    // A pipe that ends below the bound is read and gives 0 styles, unlike the endless one above,
    // which gives nullopt.
    PipeDevice pipe(1000, '\n');
    EXPECT_EQ(ReadStyles(pipe, styles), 0);
    // A file of the bound is read whole.
    QFile file(Sparse("limit.sty", LoweredBound));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(ReadStyles(file, styles), 0);
    // Being at the end shows that the last byte before the bound was taken too.
    EXPECT_TRUE(file.atEnd());
}

TEST(BoundedDrawingTest, ADeviceOverTheBoundIsNotReadAtAll)
{
    const BoundOfFiles bound(LoweredBound);
    Layer layers;
    layers.ResetToLayer0();
    // A pipe tells no size to refuse it by, so bytes are taken from it until the bound is passed.
    // What stays untouched is the table, still as ResetToLayer0 made it.
    PipeDevice endless(-1, '\n');
    EXPECT_TRUE(ReadDrawing(endless, layers).TooLarge);
    EXPECT_EQ(DescribeDrawing(layers), "Layer 0@0:");
}

} // namespace
