// --lay-plan refusing: its options' mistakes, a plan file with a mistake in
// it, a plan that cannot be laid and a plan file that cannot be read, each
// said, with its exit status and nothing written.

#include "PlanFiles.h"
#include "RunPlinthar.h"

#include "cli/CommandLine.h"
#include "edit/PlanFile.h"

namespace {

QStringList Args(const char* line) { return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts); }

TEST(LayPlanCommandLine, PlanOutAndOptionsAreRead)
{
    const ParsedCommandLine parsed = ParseCommandLine(
        Args("--lay-plan house.plan out.drw --styles s.txt --mortar 12 --active-layer 3 in.drw"));
    ASSERT_TRUE(parsed.Options) << parsed.Error.toStdString();
    const CommandLineOptions& o = *parsed.Options;
    EXPECT_EQ(o.Command, CliCommand::LayPlan);
    EXPECT_TRUE(o.IsBatch());
    EXPECT_EQ(o.PlanPath, "house.plan");
    EXPECT_EQ(o.OutPath, "out.drw");
    EXPECT_EQ(o.DrawingPath, "in.drw");
    EXPECT_EQ(o.StylePath, "s.txt");
    EXPECT_EQ(o.Lay.MortarWidth, 12);
    EXPECT_EQ(o.ActiveLayer, 3);

    // The options may come first; the drawing is optional.
    const ParsedCommandLine first = ParseCommandLine(Args("--mortar 0 --lay-plan p o"));
    ASSERT_TRUE(first.Options) << first.Error.toStdString();
    EXPECT_EQ(first.Options->PlanPath, "p");
    EXPECT_EQ(first.Options->OutPath, "o");
    EXPECT_EQ(first.Options->Lay.MortarWidth, 0);
    EXPECT_FALSE(first.Options->DrawingPath);
}

TEST(LayPlanCommandLine, MistakesInTheOptionsAreUsageErrors)
{
    const struct {
        QStringList Arguments;
        const char* Error;
    } cases[] = {
        {{"--lay-plan"}, "--lay-plan: missing value"},
        {{"--lay-plan", "p"}, "--lay-plan: missing output file"},
        {{"--lay-plan", "p", "--mortar", "5"}, "--lay-plan: missing output file"},
        {{"--lay-plan", "", "o"}, "--lay-plan: missing plan file"},
        {{"--lay-plan", "p", ""}, "--lay-plan: missing output file"},
        {{"--lay-plan", "p", "o", "--mortar", "x"}, "--mortar: expected a mortar width in mm from 0 to 1000, got \"x\""},
        {{"--lay-plan", "p", "o", "--mortar", "1001"},
         "--mortar: expected a mortar width in mm from 0 to 1000, got \"1001\""},
        {{"--lay-plan", "p", "o", "--active-layer", "one"}, "--active-layer: expected a whole number, got \"one\""},
        {{"--lay-plan", "p", "o", "--bond", "english"}, "--bond does not apply to --lay-plan"},
        {{"--lay-plan", "p", "o", "--style", "3"}, "--style does not apply to --lay-plan"},
        {{"--lay-plan", "p", "o", "--plan-file", "x"}, "unknown option --plan-file"},
        {{"--lay-plan", "p", "o", "--styles", "a", "--styles", "b"}, "--styles given twice"},
        {{"--lay-plan", "p", "o", "a.drw", "b.drw"}, "only one DRAWING may be given"},
        {{"--lay-plan", "p", "o", "--lay-wall", "w", "--bricks", "2"},
         "only one command may be given, not both --lay-plan and --lay-wall"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        const ParsedCommandLine parsed = ParseCommandLine(c.Arguments);
        EXPECT_FALSE(parsed.Options);
        EXPECT_EQ(parsed.Error, QString::fromUtf8(c.Error));
    }
}

TEST(LayPlanCommandLine, UsageNamesTheCommandBesideLayWall)
{
    const QString usage = UsageText();
    const qsizetype plan = usage.indexOf(QStringLiteral(
        "plinthar --lay-plan PLAN OUT [--styles STYLEFILE] [--mortar MM]\n           [--active-layer N] [DRAWING]\n"));
    ASSERT_GE(plan, 0) << usage.toStdString();
    EXPECT_LT(usage.indexOf(QStringLiteral("plinthar --lay-wall OUT")), plan);
    EXPECT_GT(usage.indexOf(QStringLiteral("plinthar --lay-pavement OUT")), plan);
}

class LayPlanRefusal : public PlanFiles {
protected:
    // Runs --lay-plan on `plan` into OUT, a file that is not there or, every
    // other run, one that holds "old bytes"; neither may be written.
    Outcome LayLeavingOutAlone(const QString& plan, const QStringList& more = {})
    {
        const bool there = ++Runs % 2 == 0;
        SCOPED_TRACE(there ? "OUT there" : "no OUT");
        const QString out = Path("out.drw");
        QFile::remove(out);
        if (there)
            WriteFile("out.drw", "old bytes");
        const Outcome run = Plinthar(QStringList{"--lay-plan", plan, out} + more);
        EXPECT_TRUE(run.Out.isEmpty());
        if (there)
            EXPECT_EQ(ReadBytes(out), "old bytes");
        else
            EXPECT_FALSE(QFile::exists(out));
        return run;
    }

private:
    int Runs = 0;
};

TEST_F(LayPlanRefusal, APlanThatCannotBeLaidIsRefusedByItsLines)
{
    const struct {
        const char* From;
        const char* To;
        const char* Refusal;
    } cases[] = {
        {"walls 0,0 3000,0 3000,2000\n", "walls 0,0 3000,0 3000,2000\nwalls 0,5000 200,5000\n",
         "line 6: run 3 is 200 mm long, shorter than a brick (215 mm)"},
        {"opening 1 500 900", "opening 1 2500 900", "line 6: opening 1 ends at 3,400 mm, past the end of run 1 at 3,000 mm"},
        {"opening 2 600 600", "opening 1 1000 600", "line 7: openings 1 and 2 on run 1 overlap"},
        {"height 600", "height 50",
         "line 4: height 50 mm makes no whole course (a course is 75 mm with its joint)\n"
         "line 6: opening 1: its head (450 mm) is above the wall's top (50 mm)\n"
         "line 7: opening 2: its head (450 mm) is above the wall's top (50 mm)"},
        {"height 600", "height 4000", "line 4: height 4,000 mm makes 53 courses: a drawing has 50 layers"},
        {"style 0", "style 99", "line 3: style 99 is not in the catalogue"},
        {"bond stretcher\n", "bond stretcher\ntype cavity 50 inner 98\n",
         "line 3: inner style 98 is not in the catalogue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.To);
        const QByteArray text = QByteArray(SmallPlan).replace(c.From, c.To);
        ASSERT_NE(text, QByteArray(SmallPlan));
        const QString plan = WriteFile("refused.plan", text);
        const Outcome run = LayLeavingOutAlone(plan);
        EXPECT_EQ(run.Exit, 1);
        // Every line of the refusal names the file.
        QByteArray expected;
        for (const QByteArray& line : QByteArray(c.Refusal).split('\n'))
            expected += plan.toUtf8() + ": " + line + "\n";
        EXPECT_EQ(run.Err, expected);
    }
}

TEST_F(LayPlanRefusal, AMistakeInThePlanFileIsAUsageErrorNamingItsLine)
{
    const struct {
        const char* From;
        const char* To;
        const char* Error;
    } cases[] = {
        {"height 600", "height 2.4m",
         "line 4: height: expected a whole number of mm from 1 to 100000000, found '2.4m'"},
        {"3000,2000", "3000,2000 x,5", "line 5: walls: expected a corner X,Y in mm from -100000000 to 100000000, found 'x,5'"},
        {"sill 150 head 450", "sill 150 top 450", "line 7: opening: expected 'head', found 'top'"},
        {"style 0\n", "style 0\nstyle 1\n", "line 4: a second style statement (the first is on line 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.To);
        const QString plan = WriteFile("mistaken.plan", QByteArray(SmallPlan).replace(c.From, c.To));
        const Outcome run = LayLeavingOutAlone(plan);
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Err, "plinthar: " + plan.toUtf8() + ": " + c.Error + "\nTry 'plinthar --help'.\n");
    }
}

TEST_F(LayPlanRefusal, APlanFileThatCannotBeReadIsNamedWithTheReason)
{
    const QString missing = Path("missing.plan");
    const Outcome absent = LayLeavingOutAlone(missing);
    EXPECT_EQ(absent.Exit, 1);
    EXPECT_EQ(absent.Err, "File Open:\nError: failed to open the file " + missing.toUtf8() + ": No such file or directory\n");

    const Outcome folder = LayLeavingOutAlone(Dir.path());
    EXPECT_EQ(folder.Exit, 1);
    EXPECT_TRUE(folder.Err.startsWith("File Open:\nError: failed to open the file " + Dir.path().toUtf8() + ": "))
        << folder.Err.toStdString();

    // One byte past the bound: no plan, though its first line reads.
    const QString large = WriteFile("large.plan", "height 600\n");
    ASSERT_TRUE(QFile::resize(large, MaxPlanBytes + 1));
    const Outcome tooLarge = LayLeavingOutAlone(large);
    EXPECT_EQ(tooLarge.Exit, 1);
    EXPECT_EQ(tooLarge.Err, large.toUtf8() + " is too large to be a plan file\n");
}

TEST_F(LayPlanRefusal, AnActiveLayerTheDrawingLacksIsRefusedAsLayWallRefusesIt)
{
    // A new drawing has layer 0; layer 1 would be made, as the first empty slot.
    const QString plan = WriteFile("small.plan", SmallPlan);
    for (const char* layer : {"2", "-1", "50"}) {
        SCOPED_TRACE(layer);
        const Outcome run = LayLeavingOutAlone(plan, {"--active-layer", layer});
        EXPECT_EQ(run.Exit, 1);
        const Outcome wall = Plinthar({"--lay-wall", Path("wall.drw"), "--bricks", "4", "--active-layer", layer});
        EXPECT_EQ(wall.Exit, 1);
        EXPECT_EQ(run.Err, wall.Err);
        EXPECT_TRUE(run.Err.contains("active layer")) << run.Err.toStdString();
    }
}

} // namespace
