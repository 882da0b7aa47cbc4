// --lay-wall and --lay-pavement: their options, their usage errors, and the
// drawings they write, counted by --count.

#include "cli/CommandLine.h"
#include "RunPlinthar.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the two laying commands from the reading of their options to the drawings they write. The
// LayCommandLine tests call ParseCommandLine directly on text split by Args, while the LayCommands
// tests run the program and give the drawing it wrote back to --count, whose closing part Totals
// cuts out. The expected counts are worked out by hand, so a mistake in the laying is not repeated
// in the test. In the last test the order matters, as later steps build on files from earlier
// ones.
QStringList Args(const char* line)
{
    // There is no quoting, so a value with a space in it cannot be tested this way. Skipping empty
    // parts keeps a doubled space from becoming an empty argument.
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(LayCommandLine, OptionsAreRead)
{
    // The value of --at starts with a minus sign and must still be taken as a value, not as
    // another option.
    const ParsedCommandLine parsed = ParseCommandLine(
        Args("--lay-wall out.txt --bond flemish --length 2320 --courses 8 --style 21 --along y --at -40,75 "
             "--mortar 12 --styles s.sty --active-layer 2 in.txt"));
    // Fatal, because the next line dereferences Options.
    ASSERT_TRUE(parsed.Options) << parsed.Error.toStdString();
    const CommandLineOptions& o = *parsed.Options;
    EXPECT_EQ(o.Command, CliCommand::LayWall);
    EXPECT_TRUE(o.IsBatch());
    EXPECT_EQ(o.OutPath, "out.txt");
    EXPECT_EQ(o.DrawingPath, "in.txt");
    EXPECT_EQ(o.StylePath, "s.sty");
    EXPECT_EQ(o.ActiveLayer, 2);
    EXPECT_EQ(o.Lay.TheBond, Bond::Flemish);
    EXPECT_EQ(o.Lay.LengthMm, 2320);
    EXPECT_EQ(o.Lay.Courses, 8);
    EXPECT_EQ(o.Lay.StyleId, 21);
    EXPECT_EQ(o.Lay.Along, WallAxis::Y);
    EXPECT_EQ(o.Lay.At, QPoint(-40, 75));
    EXPECT_EQ(o.Lay.MortarWidth, 12);

    const ParsedCommandLine pavement =
        ParseCommandLine(Args("--lay-pavement out.txt --width 900 --length 1200 --pattern basket"));
    ASSERT_TRUE(pavement.Options) << pavement.Error.toStdString();
    EXPECT_EQ(pavement.Options->Command, CliCommand::LayPavement);
    EXPECT_EQ(pavement.Options->Lay.WidthMm, 900);
    EXPECT_EQ(pavement.Options->Lay.Pattern, PavingPattern::BasketWeave);
    // No path follows the options, so there is no drawing to add to.
    EXPECT_FALSE(pavement.Options->DrawingPath);
    // A pier is complete without --length or --bricks, which the other bonds need; giving it
    // either is an error in the next test.
    EXPECT_TRUE(ParseCommandLine(Args("--lay-wall o --bond pier-2")).Options);
    EXPECT_TRUE(ParseCommandLine(Args("--lay-wall o --bricks 10")).Options);
}

TEST(LayCommandLine, BadValuesAreUsageErrors)
{
    // Error is the whole text, compared for equality, so a change of wording or of a limit has to
    // be made here too. The "plinthar: " in front and the pointer to --help are not part of it.
    struct Case {
        const char* Line;
        const char* Error;
    } cases[] = {
        {"--lay-wall o --length 10 --bond brick",
         "--bond: expected a bond: stretcher, third, stack, header, english, flemish, garden, pier-1.5, pier-2, "
         "got \"brick\""},
        {"--lay-wall o --length 0", "--length: expected a length in mm from 1 to 100000000, got \"0\""},
        {"--lay-wall o --length 2m", "--length: expected a length in mm from 1 to 100000000, got \"2m\""},
        {"--lay-wall o --length 10 --courses 51", "--courses: expected a number of courses from 1 to 50, got \"51\""},
        {"--lay-wall o --length 10 --along z", "--along: expected x or y, got \"z\""},
        {"--lay-wall o --length 10 --at 5", "--at: expected X,Y in drawing units from -1000000000 to 1000000000, "
                                            "got \"5\""},
        {"--lay-wall o --length 10 --mortar -1", "--mortar: expected a mortar width in mm from 0 to 1000, got \"-1\""},
        {"--lay-wall o --length 10 --mortar 1001", "--mortar: expected a mortar width in mm from 0 to 1000, got \"1001\""},
        {"--lay-wall o --length 10 --style x", "--style: expected a style id, got \"x\""},
        {"--lay-wall o", "--lay-wall: missing --length or --bricks"},
        {"--lay-wall o --length 10 --bricks 2", "--lay-wall: give --length or --bricks, not both"},
        {"--lay-wall o --bond pier-1.5 --bricks 2", "--lay-wall: a pier takes no --length or --bricks"},
        {"--lay-wall o --length 10 --width 5", "--width does not apply to --lay-wall"},
        {"--lay-wall o --length 10 --length 20", "--length given twice"},
        {"--lay-pavement o --width 100", "--lay-pavement: missing --length"},
        {"--lay-pavement o --length 100", "--lay-pavement: missing --width"},
        {"--lay-pavement o --width 9 --length 9 --pattern herring",
         "--pattern: expected a pattern: stack, stretcher, basket, herringbone, got \"herring\""},
        {"--lay-pavement o --width 9 --length 9 --bond stack", "--bond does not apply to --lay-pavement"},
        {"--render o.png --bond stack", "--bond does not apply to --render"},
        {"--bond stack", "--bond needs a command such as --render"},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        EXPECT_FALSE(parsed.Options) << c.Line;
        EXPECT_EQ(parsed.Error, QString::fromUtf8(c.Error)) << c.Line;
    }
}

TEST(LayCommandLine, UsageNamesBothCommands)
{
    EXPECT_TRUE(UsageText().contains(QStringLiteral("plinthar --lay-wall OUT [--bond NAME]")));
    EXPECT_TRUE(UsageText().contains(QStringLiteral("plinthar --lay-pavement OUT --width MM --length MM")));
}

// The "Count totals" part of a --count report, lines joined by "|".
QByteArray Totals(const QByteArray& report)
{
    // From the heading to the end of the report. Trimming also takes the space that ends the last
    // row, which is why the expected texts have "Count 2 |" inside but no space after the final
    // number. Without the heading the result is empty and matches no case.
    const qsizetype at = report.indexOf("Count totals\r\n");
    return at < 0 ? QByteArray() : report.mid(at).trimmed().replace("\r\n", "|");
}

TEST(LayCommands, CountsOfGeneratedWallsAreTheHandCounts)
{
    QTemporaryDir dir;
    struct Case {
        // The arguments without the output path, which the loop puts in.
        QStringList Lay;
        // For the English wall, two header courses of 19 bricks and two stretcher courses of 20
        // make 78, and two closers in each header course make 4.
        const char* Totals;
    } cases[] = {
        // 10, then a half bat, 9 and a half bat, then 10.
        {{"--lay-wall", "--bricks", "10", "--courses", "3"},
         "Count totals|Style 1 Half bat Count 2 |Style 0 Default brick Count 29"},
        // 2,320 mm holds 20 half bricks (2,240 mm). Header courses: the quoin
        // header, a queen closer (the built-in 50 mm slip is one), 17 headers,
        // a queen closer and the quoin header; stretcher courses 2 leaves of 10.
        {{"--lay-wall", "--bond", "english", "--length", "2320", "--courses", "4"},
         "Count totals|Style 5 Slip SL.1.4 Count 4 |Style 0 Default brick Count 78"},
        // Header, closer, 6 stretchers (2 leaves) and 6 headers, closer, header;
        // then 7 stretchers and 6 headers.
        {{"--lay-wall", "--bond", "flemish", "--length", "2320", "--courses", "2"},
         "Count totals|Style 5 Slip SL.1.4 Count 2 |Style 0 Default brick Count 39"},
        // 1,200 mm high: 16 courses of 75 mm, a half bat at each end of every other.
        {{"--lay-wall", "--bricks", "1", "--height", "1200"},
         "Count totals|Style 1 Half bat Count 16 |Style 0 Default brick Count 8"},
        {{"--lay-wall", "--bond", "pier-1.5", "--courses", "6"},
         "Count totals|Style 1 Half bat Count 6 |Style 0 Default brick Count 24"},
        {{"--lay-pavement", "--width", "960", "--length", "480", "--pattern", "herringbone"},
         "Count totals|Style 0 Default brick Count 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lay.join(' ').toStdString());
        // Every case writes to the same name. None of them names a drawing to add to, so each
        // starts anew and the counts do not add up from case to case.
        const QString out = dir.filePath(QStringLiteral("laid.txt"));
        QStringList lay = c.Lay;
        // Index 1 is right behind the command, which takes the path as its value.
        lay.insert(1, out);
        const Outcome laid = Plinthar(lay);
        // Fatal, since after a failed run --count might read the drawing of the case before.
        ASSERT_EQ(laid.Exit, 0) << laid.Err.toStdString();
        const Outcome count = Plinthar({QStringLiteral("--count"), out});
        ASSERT_EQ(count.Exit, 0) << count.Err.toStdString();
        EXPECT_EQ(Totals(count.Out), QByteArray(c.Totals));
    }
}

TEST(LayCommands, AddsToTheDrawingGivenAndSaysWhatIsToothed)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString second = dir.filePath(QStringLiteral("second.txt"));
    // One course of 4 bricks on layer 0. The steps below use this file as the drawing to add to
    // and never write to it.
    ASSERT_EQ(Plinthar({"--lay-wall", first, "--bricks", "4", "--bond", "stack"}).Exit, 0);
    // The last argument is the drawing read, the one after --lay-wall the drawing written. At 4 mm
    // to a unit, 300 units move the new wall 1,200 mm away from the first, so nothing overlaps.
    const Outcome again = Plinthar({"--lay-wall", second, "--bricks", "3", "--courses", "2", "--bond", "english",
                                "--at", "0,300", first});
    ASSERT_EQ(again.Exit, 0) << again.Err.toStdString();
    // 5 headers and 6 stretchers make the 11 bricks. Three bricks of 225 mm with their joints,
    // less the last joint, are 665 mm; two courses of 75 mm less a joint are 140 mm.
    EXPECT_TRUE(again.Err.contains("11 bricks and 2 queen closers on 2 courses: 665 mm long, 140 mm high\n"))
        << again.Err.toStdString();
    const Outcome count = Plinthar({QStringLiteral("--count"), second});
    // 4, then 5 headers and 2 closers; then 2 leaves of 3 stretchers.
    EXPECT_TRUE(count.Out.contains("Layer 0\r\nStyle 5 Slip SL.1.4 Count 2 \r\nStyle 0 Default brick Count 9 \r\n"))
        << count.Out.toStdString();
    // The first wall had only layer 0, so layer 1 holds nothing but the second course.
    EXPECT_TRUE(count.Out.contains("Layer 1\r\nStyle 0 Default brick Count 6 \r\n")) << count.Out.toStdString();
    QFile written(second);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // One course up: 75 mm is 18.75 units.
    EXPECT_TRUE(written.readAll().contains("LayerName\r\nLayer (1)\r\nLevel\r\n19\r\n"));

    // Toothed where the catalogue lacks the closer, and the note says which.
    const Outcome toothed = Plinthar({"--lay-wall", second, "--bricks", "3", "--courses", "2", "--bond", "stretcher",
                                      "--height", "150"});
    // Both options fix the number of courses, 150 mm being two of 75 mm, so together they are a
    // usage error.
    EXPECT_EQ(toothed.Exit, 2) << "--courses and --height together";
    const QString noHalfBat = dir.filePath(QStringLiteral("styles.txt"));
    // Saves the catalogue the program has without --styles, as a text to alter.
    ASSERT_EQ(Plinthar({"--save-styles", noHalfBat}).Exit, 0);
    {
        // The block closes the file, and so flushes it, before the program reads it.
        QFile styles(noHalfBat);
        ASSERT_TRUE(styles.open(QIODevice::ReadWrite));
        QByteArray bytes = styles.readAll();
        // Makes the half bat 150 mm long, so that it no longer fits as one. The long search text
        // ties the change to this one style, as another may also be 102 mm long. Should the text
        // not be found, nothing is replaced and the check for toothed ends below fails.
        bytes.replace("Half bat\r\nBackImage:\r\n\r\nBottomImage:\r\n\r\nEndImage:\r\n\r\nFrontImage:\r\n\r\n"
                      "RearEndImage:\r\n\r\nTopImage:\r\n\r\nHeight\r\n65\r\nWidth\r\n102\r\nLength\r\n102",
                      "Half bat\r\nBackImage:\r\n\r\nBottomImage:\r\n\r\nEndImage:\r\n\r\nFrontImage:\r\n\r\n"
                      "RearEndImage:\r\n\r\nTopImage:\r\n\r\nHeight\r\n65\r\nWidth\r\n102\r\nLength\r\n150");
        // Reading has left the position at the end. Cutting the file to nothing brings it back to
        // the start; without this the altered catalogue would follow the old one.
        styles.resize(0);
        styles.write(bytes);
    }
    // Two courses again: 3 whole bricks, then 2 with a gap at either end where the half bats would
    // go, hence 5 bricks.
    const Outcome lapped = Plinthar({"--lay-wall", second, "--bricks", "3", "--height", "150", "--styles", noHalfBat});
    ASSERT_EQ(lapped.Exit, 0) << lapped.Err.toStdString();
    EXPECT_TRUE(lapped.Err.contains("5 bricks on 2 courses: 665 mm long, 140 mm high\n")) << lapped.Err.toStdString();
    // The length asked for is half of a 215 mm brick less its 10 mm joint: 205 / 2 = 102.5.
    EXPECT_TRUE(lapped.Err.contains("Both ends of the wall are left toothed. The catalogue holds no half bat "
                                    "(102.5 x 102 x 65 mm) for Default brick.\n"))
        << lapped.Err.toStdString();

    // A style the catalogue lacks, or layers past the last, cannot be laid; nothing is written.
    const QString never = dir.filePath(QStringLiteral("never.txt"));
    const Outcome missing = Plinthar({"--lay-wall", never, "--bricks", "4", "--style", "77"});
    EXPECT_EQ(missing.Exit, 1);
    EXPECT_TRUE(missing.Err.contains("The catalogue holds no style 77")) << missing.Err.toStdString();
    // The drawing has only layer 0, so layer 3 is beyond the first empty slot and is refused.
    EXPECT_EQ(Plinthar({"--lay-wall", never, "--bricks", "4", "--active-layer", "3", first}).Exit, 1);
    // Has to come before the next run, which succeeds and creates this file.
    EXPECT_FALSE(QFile::exists(never));
    // The three courses go on layers 1 to 3, all of them new.
    const Outcome high = Plinthar({"--lay-wall", never, "--bricks", "4", "--courses", "3", "--active-layer", "1", first});
    EXPECT_EQ(high.Exit, 0) << "layer 1 is the first empty slot";

    // Laid through the stack wall: laid all the same, and said.
    const Outcome through = Plinthar({"--lay-wall", never, "--bricks", "2", "--bond", "stack", first});
    EXPECT_EQ(through.Exit, 0) << through.Err.toStdString();
    // Two bricks of 215 mm and the joint between them make 440 mm.
    EXPECT_TRUE(through.Err.contains("2 bricks on 1 course: 440 mm long, 65 mm high. 2 bricks of the new wall overlap "
                                     "bricks already there.\n"))
        << through.Err.toStdString();
}

} // namespace
