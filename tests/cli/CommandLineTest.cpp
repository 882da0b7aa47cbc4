// Parsing the command line: good argument lists and the options they give, bad ones and their errors.

#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Feeds argument lists to ParseCommandLine and checks what comes back: the options of a good list,
// or the error text of a bad one. Most lists are written as one line in a table, split by Args and
// parsed in a loop. A good case then runs its own check on the options, while a bad case must give
// no options and an error that holds the expected words. Lists that Args cannot express are passed
// to the parser directly. The texts for usage errors, help and version are compared here too. The
// tests share no state, so they may run in any order.
QStringList Args(const char* line)
{
    // Skipping empty parts turns "" into an empty list, which is the program started without
    // arguments; otherwise it would be a list of one empty argument. It also means that an empty
    // argument, or one with a blank in it, cannot be written this way.
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A list that must parse, with the check to run on its options. The check is called only once the
// options are known to be there, so it may read them freely.
struct GoodCase {
    const char* Line;
    std::function<void(const CommandLineOptions&)> Check;
};

// Where an option has a range, its accepted ends stand here and the first refused value in
// BadArgumentListsAreRefusedWithAReason, such as 16384 here and 16385 there for --size. A changed
// limit has to be changed in both tables.
TEST(CommandLine, GoodArgumentListsGiveTheirOptions)
{
    const GoodCase cases[] = {
        {"",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::Editor);
             EXPECT_FALSE(o.IsBatch());
             // An option that was not given is left unset instead of holding a default, so the
             // caller can tell "not given" from a value such as 0.
             EXPECT_FALSE(o.DrawingPath);
         }},
        {"wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::Editor);
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        {"--render out.png",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::Render);
             EXPECT_TRUE(o.IsBatch());
             EXPECT_EQ(o.OutPath, "out.png");
             // The picture size is the exception: without --size it already holds 1280 by 800,
             // while the options checked next stay unset.
             EXPECT_EQ(o.Size, QSize(1280, 800));
             // One assertion covers eight optional values by testing whether one of them is set.
             // If it fails, it does not say which.
             EXPECT_FALSE(o.DrawingPath || o.StylePath || o.ActiveLayer || o.ViewMode ||
                          o.GridWidth || o.Offset || o.CurrentStyle || o.SampleRotation);
             EXPECT_FALSE(o.ShowGrid);
         }},
        {"--render out.png --size 640x480 --styles s.sty --active-layer -3 --view-mode 3 "
         "--show-grid --grid-width 115 --offset -20,35 --current-style 7 --sample-rotation 23 "
         "wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Size, QSize(640, 480));
             EXPECT_EQ(o.StylePath, "s.sty");
             // A value may begin with a single dash: -3 here and -20,35 for --offset are taken as
             // numbers, not as unknown options.
             EXPECT_EQ(o.ActiveLayer, -3);
             EXPECT_EQ(o.ViewMode, 3);
             EXPECT_TRUE(o.ShowGrid);
             EXPECT_EQ(o.GridWidth, 115);
             EXPECT_EQ(o.Offset, QPoint(-20, 35));
             EXPECT_EQ(o.CurrentStyle, 7);
             EXPECT_EQ(o.SampleRotation, 23);
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        // Options may come before the command and the drawing anywhere.
        {"wall.drw --size 1x16384 --render a.png --grid-width 0 --view-mode 0",
         [](const CommandLineOptions& o) {
             // The drawing and --size come before --render here, so whether an option suits the
             // command can only be judged once the whole list has been read.
             EXPECT_EQ(o.Command, CliCommand::Render);
             EXPECT_EQ(o.Size, QSize(1, 16384));
             // An unset optional never equals 0, so this holds only if the given 0 was really
             // stored. The same goes for the view mode below.
             EXPECT_EQ(o.GridWidth, 0);
             EXPECT_EQ(o.ViewMode, 0);
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        {"--render a.png --grid-width 46340 --offset 1000000000,-1000000000 --sample-rotation 0",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.GridWidth, 46340);
             // Both parts reach their limit at once, one upwards and one downwards; 1000000001 is
             // refused in the table of bad lists.
             EXPECT_EQ(o.Offset, QPoint(1000000000, -1000000000));
             EXPECT_EQ(o.SampleRotation, 0);
         }},
        {"--count --active-layer 2147483647 wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::Count);
             // The largest 32-bit signed number is a valid layer, and 2147483648 is refused, so a
             // value out of range must not wrap round to a negative layer.
             EXPECT_EQ(o.ActiveLayer, 2147483647);
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        {"--count --styles s.sty --active-layer -2147483648 wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.StylePath, "s.sty");
             // The lowest 32-bit number has no positive counterpart of that width: reading the
             // digits as 2147483648 into 32 bits and negating afterwards would overflow.
             EXPECT_EQ(o.ActiveLayer, std::numeric_limits<std::int32_t>::min());
         }},
        {"--check-overlaps wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::CheckOverlaps);
             EXPECT_TRUE(o.IsBatch());
             EXPECT_EQ(o.DrawingPath, "wall.drw");
             // The drawing must not be taken for a style file when --styles is absent.
             EXPECT_FALSE(o.StylePath);
         }},
        {"--styles s.sty wall.drw --check-overlaps",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::CheckOverlaps);
             EXPECT_EQ(o.StylePath, "s.sty");
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        {"--save-as copy.drw wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::SaveAs);
             EXPECT_EQ(o.OutPath, "copy.drw");
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        {"--save-styles out.sty",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::SaveStyles);
             EXPECT_EQ(o.OutPath, "out.sty");
             // Saving styles needs no drawing and no --styles. The path after the command goes to
             // OutPath alone, and the style path stays unset.
             EXPECT_FALSE(o.StylePath);
         }},
        {"--save-styles out.sty --styles in.sty",
         [](const CommandLineOptions& o) { EXPECT_EQ(o.StylePath, "in.sty"); }},
        {"--help", [](const CommandLineOptions& o) { EXPECT_EQ(o.Command, CliCommand::Help); }},
        {"--version",
         [](const CommandLineOptions& o) { EXPECT_EQ(o.Command, CliCommand::Version); }},
        // After "--" every argument is a drawing, even one that looks like an option.
        {"--count -- --weird.drw",
         [](const CommandLineOptions& o) { EXPECT_EQ(o.DrawingPath, "--weird.drw"); }},
        {"--count -", [](const CommandLineOptions& o) { EXPECT_EQ(o.DrawingPath, "-"); }},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.Line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        // This must be an ASSERT, since the check below dereferences the options. A failure here
        // ends the test, so the cases after it do not run.
        ASSERT_TRUE(parsed.Options) << parsed.Error.toStdString();
        // Options and error exclude each other: a successful parse leaves no error text behind.
        EXPECT_TRUE(parsed.Error.isEmpty());
        c.Check(*parsed.Options);
    }
}

// The list is given ready split, as a shell hands over quoted names. Args would break "my
// copy.drw" in two, and "copy.drw" would then be read as a drawing.
TEST(CommandLine, PathsWithBlanksStayWhole)
{
    const ParsedCommandLine parsed =
        ParseCommandLine({"--save-as", "my copy.drw", "old wall.drw"});
    ASSERT_TRUE(parsed.Options);
    EXPECT_EQ(parsed.Options->OutPath, "my copy.drw");
    EXPECT_EQ(parsed.Options->DrawingPath, "old wall.drw");
}

// A list that must be refused. Only a part of the message is compared, so its other wording may
// change without touching the table.
struct BadCase {
    const char* Line;
    const char* Error; // a part of the error text that names what is wrong
};

TEST(CommandLine, BadArgumentListsAreRefusedWithAReason)
{
    // A value that cannot be read is reported under its option's name. An argument starting with
    // two dashes is not taken as a value: in "--render --size 10x10 w.drw" the output file is
    // missing, and --size does not become its name. A lone "-" is taken as a value and then
    // refused as a number.
    const BadCase cases[] = {
        {"--render a.png --size 0x0", "--size"},
        {"--render a.png --size 0x10", "--size"},
        {"--render a.png --size 16385x10", "--size"},
        {"--render a.png --size 10x", "--size"},
        {"--render a.png --size 10x10x10", "--size"},
        {"--render a.png --size 10X10", "--size"},
        {"--render a.png --size -10x10", "--size"},
        {"--render a.png --size 10", "--size"},
        {"--render a.png --grid-width -5", "--grid-width"},
        {"--render a.png --grid-width 46341", "--grid-width"},
        {"--render a.png --view-mode 9", "--view-mode"},
        {"--render a.png --view-mode -1", "--view-mode"},
        {"--render a.png --sample-rotation 24", "--sample-rotation"},
        {"--render a.png --offset 5", "--offset"},
        {"--render a.png --offset 5,", "--offset"},
        {"--render a.png --offset 1000000001,0", "--offset"},
        {"--render a.png --current-style x7", "--current-style"},
        {"--count --active-layer abc w.drw", "--active-layer"},
        {"--count --active-layer 12abc w.drw", "--active-layer"},
        {"--count --active-layer 1.5 w.drw", "--active-layer"},
        {"--count --active-layer +1 w.drw", "--active-layer"},
        {"--count --active-layer - w.drw", "--active-layer"},
        {"--count --active-layer 2147483648 w.drw", "--active-layer"},
        {"--count --active-layer -2147483649 w.drw", "--active-layer"},
        {"--count --active-layer 99999999999999999999 w.drw", "--active-layer"},
        {"--count w.drw --active-layer", "missing value"},
        {"--count w.drw --styles", "missing value"},
        {"--render", "missing value"},
        {"--render --size 10x10 w.drw", "missing value"},
        {"--save-as", "missing value"},
        {"--save-styles", "missing value"},
        {"--frobnicate", "unknown option --frobnicate"},
        {"-x w.drw", "unknown option -x"},
        {"--render a.png one.drw two.drw", "only one DRAWING"},
        {"one.drw two.drw", "only one DRAWING"},
        {"--count", "missing DRAWING"},
        {"--save-as out.drw", "missing DRAWING"},
        {"--save-styles out.sty extra", "unexpected argument \"extra\""},
        {"--version extra", "unexpected argument"},
        {"--count --render a.png w.drw", "only one command"},
        {"--help --version", "only one command"},
        {"--render a.png --size 5x5 --size 6x6", "given twice"},
        {"--render a.png --show-grid --show-grid", "given twice"},
        {"--count --size 5x5 w.drw", "--size does not apply to --count"},
        {"--count --show-grid w.drw", "--show-grid does not apply to --count"},
        {"--save-as out.drw --styles s.sty w.drw", "--styles does not apply to --save-as"},
        {"--save-styles out.sty --active-layer 1", "--active-layer does not apply"},
        {"--help --styles s.sty", "does not apply to --help"},
        {"--view-mode 1 w.drw", "--view-mode needs a command"},
        {"--check-overlaps", "--check-overlaps: missing DRAWING"},
        {"--check-overlaps one.drw two.drw", "only one DRAWING"},
        {"--check-overlaps --active-layer 1 w.drw", "--active-layer does not apply to --check-overlaps"},
        {"--check-overlaps --csv w.drw", "--csv does not apply to --check-overlaps"},
        {"--check-overlaps --count w.drw", "only one command"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.Line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        // EXPECT is enough, because nothing below reads the options; after a failure the remaining
        // cases still run.
        EXPECT_FALSE(parsed.Options);
        EXPECT_TRUE(parsed.Error.contains(QLatin1StringView(c.Error))) << parsed.Error.toStdString();
    }
}

// An empty path is what a script passes when its variable is unset. It has to go in directly,
// because Args would drop it and "w.drw" would become the output file.
TEST(CommandLine, EmptyOutputPathIsRefused)
{
    // For --save-styles the list has a second mistake, as that command takes no drawing. The empty
    // path must still be the one reported.
    for (const char* command : {"--render", "--save-as", "--save-styles"}) {
        const ParsedCommandLine parsed = ParseCommandLine({command, "", "w.drw"});
        EXPECT_FALSE(parsed.Options) << command;
        EXPECT_TRUE(parsed.Error.contains("missing output file")) << parsed.Error.toStdString();
    }
}

TEST(CommandLine, ShortFormsAreHelpAndVersion)
{
    // The third line shows that "-h" after "--" no longer asks for help, so the command remains
    // Count.
    const std::pair<const char*, CliCommand> good[] = {
        {"-h", CliCommand::Help}, {"-V", CliCommand::Version}, {"--count -- -h", CliCommand::Count}};
    for (const auto& [line, command] : good) {
        SCOPED_TRACE(line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(line));
        ASSERT_TRUE(parsed.Options) << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Options->Command, command);
    }
    // After "--" it is a drawing's name.
    EXPECT_EQ(ParseCommandLine(Args("--count -- -h")).Options->DrawingPath, "-h");
    // The "--" works without a command too, and "-V" is then the drawing to open.
    EXPECT_EQ(ParseCommandLine(Args("-- -V")).Options->DrawingPath, "-V");

    // A short form counts as the same command as its long one: "-h --version" is two commands, and
    // an option that does not apply to -V is reported against --version. Case matters, and "-help"
    // is refused whole, not read as -h with more letters.
    const BadCase bad[] = {
        {"-h --version", "only one command"},
        {"-V -h", "only one command"},
        {"-h extra", "unexpected argument \"extra\""},
        {"-V --styles s.sty", "--styles does not apply to --version"},
        {"-H", "unknown option -H"},
        {"-v", "unknown option -v"},
        {"-help", "unknown option -help"},
    };
    for (const BadCase& c : bad) {
        SCOPED_TRACE(c.Line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        EXPECT_FALSE(parsed.Options);
        EXPECT_TRUE(parsed.Error.contains(QLatin1StringView(c.Error))) << parsed.Error.toStdString();
    }
}

TEST(CommandLine, UsageErrorIsTheMistakeAndAPointerToHelp)
{
    // Compared as a whole, both line ends included, since this is the text a user gets on standard
    // error.
    EXPECT_EQ(UsageErrorText(QStringLiteral("unknown option --x")),
              "plinthar: unknown option --x\nTry 'plinthar --help'.\n");
    EXPECT_FALSE(UsageErrorText(QStringLiteral("x")).contains(QStringLiteral("Usage")));
}

TEST(CommandLine, UsageNamesEveryOptionAndVersionIsTheProgramsLine)
{
    const QString usage = UsageText();
    // This list is kept by hand, so a new option is checked only once it is added. --csv, --waste,
    // --mortar and --by-layer are looked for in the usage text by the tests further down.
    for (const char* option :
         {"--render", "--size", "--styles", "--active-layer", "--view-mode", "--show-grid",
          "--grid-width", "--offset", "--current-style", "--sample-rotation", "--count",
          "--save-as", "--save-styles", "--check-overlaps", "--help", "--version"})
        EXPECT_TRUE(usage.contains(QLatin1StringView(option))) << option;
    // The line is compared exactly, so a new version number must be entered here as well.
    EXPECT_EQ(VersionText(), "Plinthar, Version 1.0.0.4");
}

TEST(CommandLine, CountAsCsvTakesAWasteAllowanceFrom0To100)
{
    const GoodCase good[] = {
        {"--count --csv wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::Count);
             EXPECT_TRUE(o.Csv);
             // No allowance given is not the same as an allowance of 0, which a case below checks
             // as a stored value.
             EXPECT_FALSE(o.WastePercent);
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        {"--count wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_FALSE(o.Csv);
             EXPECT_FALSE(o.WastePercent);
         }},
        {"--waste 10 wall.drw --csv --count",
         [](const CommandLineOptions& o) {
             // The order is free here too: --waste comes before both the --csv it depends on and
             // the command.
             EXPECT_TRUE(o.Csv);
             EXPECT_EQ(o.WastePercent, 10);
         }},
        {"--count --csv --waste 0 --styles s.sty wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.WastePercent, 0);
             EXPECT_EQ(o.StylePath, "s.sty");
         }},
        {"--count --csv --waste 100 wall.drw", [](const CommandLineOptions& o) { EXPECT_EQ(o.WastePercent, 100); }},
        // A flag takes no value: what follows is the drawing.
        {"--count --csv 10", [](const CommandLineOptions& o) { EXPECT_EQ(o.DrawingPath, "10"); }},
    };
    for (const GoodCase& c : good) {
        SCOPED_TRACE(c.Line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        ASSERT_TRUE(parsed.Options) << parsed.Error.toStdString();
        c.Check(*parsed.Options);
    }

    // "-1" is read as the value and refused for its range, quoted back in the message, while
    // "--styles" after --waste means that the value is missing. The twenty-digit number must fail
    // as well, not wrap into the range. --waste without --csv is refused even though --count
    // itself is valid.
    const BadCase bad[] = {
        {"--count --csv --waste 101 w.drw", "--waste: expected a whole percentage from 0 to 100, got \"101\""},
        {"--count --csv --waste -1 w.drw", "--waste: expected a whole percentage from 0 to 100, got \"-1\""},
        {"--count --csv --waste 5% w.drw", "--waste: expected"},
        {"--count --csv --waste 2.5 w.drw", "--waste: expected"},
        {"--count --csv --waste +5 w.drw", "--waste: expected"},
        {"--count --csv --waste ten w.drw", "--waste: expected"},
        {"--count --csv --waste 99999999999999999999 w.drw", "--waste: expected"},
        {"--count --csv w.drw --waste", "--waste: missing value"},
        {"--count --csv --waste --styles s.sty w.drw", "--waste: missing value"},
        {"--count --waste 10 w.drw", "--waste needs --csv"},
        {"--count --csv --csv w.drw", "--csv given twice"},
        {"--count --csv --waste 1 --waste 2 w.drw", "--waste given twice"},
        {"--render a.png --csv w.drw", "--csv does not apply to --render"},
        {"--render a.png --waste 5 w.drw", "--waste does not apply to --render"},
        {"--save-as out.drw --csv w.drw", "--csv does not apply to --save-as"},
        {"--csv w.drw", "--csv needs a command"},
        {"--count --csv", "--count: missing DRAWING"},
    };
    for (const BadCase& c : bad) {
        SCOPED_TRACE(c.Line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        EXPECT_FALSE(parsed.Options);
        EXPECT_TRUE(parsed.Error.contains(QLatin1StringView(c.Error))) << parsed.Error.toStdString();
    }
    // An empty value is no number either.
    const ParsedCommandLine empty = ParseCommandLine({"--count", "--csv", "--waste", "", "w.drw"});
    // The argument is present but empty, so the message is the one for a bad number and not
    // "missing value", which is for an option with nothing to follow it.
    EXPECT_FALSE(empty.Options);
    EXPECT_TRUE(empty.Error.contains("--waste: expected")) << empty.Error.toStdString();

    const QString usage = UsageText();
    EXPECT_TRUE(usage.contains("plinthar --count --csv [--waste PERCENT]"));
}

TEST(CommandLine, CountAsCsvTakesItsRowsAndMortarWidth)
{
    const GoodCase good[] = {
        {"--count --csv wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_FALSE(o.CsvByLayer);
             // The mortar width sits in the options of the lay commands, and --count --csv fills
             // the same field. Unset means that --mortar was not given.
             EXPECT_FALSE(o.Lay.MortarWidth);
         }},
        {"--count --csv --by-layer wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_TRUE(o.Csv);
             EXPECT_TRUE(o.CsvByLayer);
             EXPECT_EQ(o.DrawingPath, "wall.drw");
         }},
        {"--mortar 0 wall.drw --csv --count",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::Count);
             // As with the waste allowance, 0 is a real width and must be stored, not treated as
             // absent.
             EXPECT_EQ(o.Lay.MortarWidth, 0);
             EXPECT_FALSE(o.CsvByLayer);
         }},
        {"--count --csv --by-layer --mortar 1000 --waste 5 --styles s.sty wall.drw",
         [](const CommandLineOptions& o) {
             EXPECT_TRUE(o.CsvByLayer);
             EXPECT_EQ(o.Lay.MortarWidth, 1000);
             EXPECT_EQ(o.WastePercent, 5);
             EXPECT_EQ(o.StylePath, "s.sty");
         }},
        // A flag takes no value: what follows is the drawing.
        {"--count --csv --by-layer 12", [](const CommandLineOptions& o) { EXPECT_EQ(o.DrawingPath, "12"); }},
        // The lay commands keep their own --mortar.
        {"--lay-wall out.drw --length 900 --mortar 12",
         [](const CommandLineOptions& o) {
             EXPECT_EQ(o.Command, CliCommand::LayWall);
             // The same --mortar is accepted here without --csv; the need for --csv belongs to
             // --count alone.
             EXPECT_EQ(o.Lay.MortarWidth, 12);
         }},
    };
    for (const GoodCase& c : good) {
        SCOPED_TRACE(c.Line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        ASSERT_TRUE(parsed.Options) << parsed.Error.toStdString();
        c.Check(*parsed.Options);
    }

    // With both --mortar and --by-layer but no --csv, either option may be the one named, so that
    // case expects only "needs --csv". The range is 0 to 1000 in whole millimetres, so 1001, -1
    // and 2.5 are refused.
    const BadCase bad[] = {
        {"--count --by-layer w.drw", "--by-layer needs --csv"},
        {"--count --mortar 10 w.drw", "--mortar needs --csv"},
        {"--count --mortar 0 --by-layer w.drw", "needs --csv"},
        {"--count --csv --mortar 1001 w.drw", "--mortar: expected a mortar width in mm from 0 to 1000, got \"1001\""},
        {"--count --csv --mortar -1 w.drw", "--mortar: expected a mortar width in mm from 0 to 1000, got \"-1\""},
        {"--count --csv --mortar 2.5 w.drw", "--mortar: expected"},
        {"--count --csv w.drw --mortar", "--mortar: missing value"},
        {"--count --csv --mortar 5 --mortar 6 w.drw", "--mortar given twice"},
        {"--count --csv --by-layer --by-layer w.drw", "--by-layer given twice"},
        {"--render a.png --by-layer w.drw", "--by-layer does not apply to --render"},
        {"--lay-wall o --length 10 --by-layer", "--by-layer does not apply to --lay-wall"},
        {"--save-as out.drw --mortar 10 w.drw", "--mortar does not apply to --save-as"},
        {"--by-layer w.drw", "--by-layer needs a command"},
    };
    for (const BadCase& c : bad) {
        SCOPED_TRACE(c.Line);
        const ParsedCommandLine parsed = ParseCommandLine(Args(c.Line));
        EXPECT_FALSE(parsed.Options);
        EXPECT_TRUE(parsed.Error.contains(QLatin1StringView(c.Error))) << parsed.Error.toStdString();
    }

    const QString usage = UsageText();
    // Both options stand in brackets in the usage text, in this order and with one blank between
    // them; a reordered or rewrapped usage line would fail here.
    EXPECT_TRUE(usage.contains("[--mortar MM] [--by-layer]"));
}

} // namespace
