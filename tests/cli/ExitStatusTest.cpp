// The exit statuses as --help tells them: 1 for a drawing or catalogue that
// cannot be used, with the reason and nothing written; 2 only for a usage
// error, and then always with the pointer to --help.

#include "RunPlinthar.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs the plinthar program on input it cannot use and checks its exit status, its messages and
// the files it leaves behind. Each test plants its catalogue and drawing in a temporary directory
// with WriteFile, passes argument lists to Plinthar and judges the Outcome that comes back;
// ReadFile then shows whether a target kept its bytes. One empty catalogue serves both sides: it
// is an error when the drawing holds a brick and harmless when it holds none.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so comparing the result with non-empty bytes fails
// for a missing file as well as for an emptied one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Must be absent from the errors with status 1 and be the last line of those with status 2.
constexpr char Pointer[] = "Try 'plinthar --help'.";

TEST(ExitStatus, WhatCannotBeUsedIsOneWithItsReasonAndWritesNothing)
{
    QTemporaryDir dir;
    const QString noStyles = dir.filePath("empty.sty");
    WriteFile(noStyles, QByteArray());
    const QString bricks = dir.filePath("bricks.txt");
    // One layer with a single brick of style 0. That brick is what makes the count and the overlap
    // check need the catalogue.
    WriteFile(bricks, "LayerName\r\nLayer 0\r\nLevel\r\n0\r\nBricktype:\r\n0\r\nRotation:\r\n7\r\n"
                      "XPosition:\r\n0\r\nYPosition:\r\n0\r\n");
    // Every case writes, if anything, to `out`, which holds this beforehand.
    const QString out = dir.filePath("out");
    // The picture has its own path because --render minds the ending: out.bmp is a usage error in
    // the last test.
    const QString png = dir.filePath("out.png");
    // Not empty, so that a target which was merely opened and truncated also shows as changed.
    const QByteArray before = "kept as it was";
    const QByteArray namedStyles = "There are no brick styles loaded: " + noStyles.toUtf8() + " holds none\n";
    struct Case {
        QStringList Arguments;
        QByteArray Message;
    };
    // The layer limits by number: 50 courses from layer 1 would fill layers 1 to 50, one past the
    // last, 49.
    const Case cases[] = {
        {{"--save-styles", out, "--styles", noStyles}, namedStyles},
        {{"--render", png, "--styles", noStyles, bricks}, namedStyles},
        {{"--render", png, "--drawing-only", "--styles", noStyles}, namedStyles},
        {{"--count", "--styles", noStyles, bricks}, namedStyles},
        {{"--count", "--csv", "--styles", noStyles, bricks}, namedStyles},
        {{"--check-overlaps", "--styles", noStyles, bricks}, namedStyles},
        {{"--lay-wall", out, "--bricks", "2", "--styles", noStyles}, "The catalogue holds no style 0\n"},
        {{"--lay-wall", out, "--bricks", "2", "--style", "77"}, "The catalogue holds no style 77\n"},
        {{"--lay-wall", out, "--bricks", "2", "--active-layer", "2"},
         "The active layer 2 is not a layer of the drawing\n"},
        {{"--lay-wall", out, "--bricks", "2", "--active-layer", "-1", bricks},
         "The active layer -1 is not a layer of the drawing\n"},
        {{"--lay-wall", out, "--bricks", "2", "--courses", "50", "--active-layer", "1"},
         "50 courses from layer 1 need layers past the last, 49\n"},
        {{"--lay-pavement", out, "--width", "900", "--length", "900", "--pattern", "basket", "--style", "7"},
         "basket needs a style about twice as long as it is wide\n"},
        {{"--lay-wall", out, "--bricks", "3", "--bond", "english", "--style", "7"},
         "A one-brick wall needs a style about twice as long as it is wide\n"},
        {{"--lay-pavement", out, "--width", "20", "--length", "20"}, "The pavement is too small for one brick\n"},
        {{"--lay-pavement", out, "--width", "20", "--length", "20", "--active-layer", "5", bricks},
         "The pavement is too small for one brick\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        // Written afresh for each case, so a case that overwrites it does not make the later ones
        // fail too.
        WriteFile(out, before);
        QFile::remove(png);
        const Outcome run = Plinthar(c.Arguments);
        EXPECT_EQ(run.Exit, 1) << run.Err.toStdString();
        // Only contained, not equal, as a run may print other lines around the reason.
        EXPECT_TRUE(run.Err.contains(c.Message)) << run.Err.toStdString();
        EXPECT_FALSE(run.Err.contains(Pointer)) << run.Err.toStdString();
        EXPECT_FALSE(run.Err.contains("File Saved OK")) << run.Err.toStdString();
        EXPECT_TRUE(run.Out.isEmpty()) << run.Out.toStdString();
        EXPECT_EQ(ReadFile(out), before);
        EXPECT_FALSE(QFile::exists(png));
    }
}

TEST(ExitStatus, NoStylesAndNoBricksIsStillDone)
{
    // Nothing in the drawing needs a style's name or size.
    QTemporaryDir dir;
    const QString noStyles = dir.filePath("empty.sty");
    WriteFile(noStyles, QByteArray());
    const QString bare = dir.filePath("bare.txt");
    // A layer without any brick records, against the same empty catalogue that fails above.
    WriteFile(bare, "LayerName\r\nLayer 0\r\nLevel\r\n0\r\n");
    const Outcome overlaps = Plinthar({"--check-overlaps", "--styles", noStyles, bare});
    EXPECT_EQ(overlaps.Exit, 0) << overlaps.Err.toStdString();
    EXPECT_EQ(overlaps.Out, "No bricks overlap.\n");
    const Outcome count = Plinthar({"--count", "--styles", noStyles, bare});
    EXPECT_EQ(count.Exit, 0) << count.Err.toStdString();
}

TEST(ExitStatus, TwoIsAUsageErrorAndAlwaysPointsToHelp)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const QStringList cases[] = {
        {"--lay-wall", out, "--bricks", "3", "--courses", "2", "--height", "150"},
        {"--lay-wall", out},
        {"--lay-pavement", out, "--width", "100"},
        {"--lay-pavement", out, "--width", "9", "--length", "9", "--pattern", "herring"},
        {"--save-styles", out, "extra.txt"},
        {"--check-overlaps"},
        {"--render", dir.filePath("out.bmp")},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Plinthar(arguments);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_TRUE(run.Err.startsWith("plinthar: ")) << run.Err.toStdString();
        // The newline in front makes sure that the pointer stands on a line of its own, after the
        // reason.
        EXPECT_TRUE(run.Err.endsWith(QByteArray("\n") + Pointer + "\n")) << run.Err.toStdString();
        // Nothing removes `out` between the cases, so if it does appear, the first case reported
        // is the one that wrote it.
        EXPECT_FALSE(QFile::exists(out));
    }
}

} // namespace
