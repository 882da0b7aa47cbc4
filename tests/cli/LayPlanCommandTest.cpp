// --lay-plan laying: the drawing it writes holds what LayPlan lays, course by
// course on the layers from the active one up, says the summary, and counts
// as laid.

#include "PlanFiles.h"
#include "RunPlinthar.h"

#include "edit/LayWork.h"
#include "edit/PlanFile.h"
#include "edit/PlanLaying.h"
#include "files/StyleFile.h"
#include "model/BuiltInStyles.h"

#include <QRegularExpression>
#include <map>

namespace {

LaidPlan Laid(const QByteArray& text, const BrickStyleList& styles, std::int32_t mortar = 10)
{
    const PlanRead read = ReadPlanText(text);
    EXPECT_EQ(read.Error, QString()) << text.toStdString();
    const LaidPlan laid = LayPlan(read.Plan, styles, mortar);
    EXPECT_EQ(laid.Work.Error, QString());
    EXPECT_FALSE(laid.Work.Courses.empty());
    return laid;
}

BrickStyleList BrickworkStyles()
{
    QFile file(QStringLiteral(PLINTHAR_SOURCE_DIR "/res/styles/brickwork.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    BrickStyleList styles;
    EXPECT_TRUE(ReadStyles(file, styles));
    return styles;
}

// Course c of `laid` is on layer first + c, after the bricks the layer held
// `before`; a layer it made rises by the course's level; every other layer is
// as it was.
void ExpectLaidOnLayers(const Layer& written, const Layer& before, const LaidPlan& laid, int first)
{
    const int courses = int(laid.Work.Courses.size());
    ASSERT_EQ(written.LayerCount(), std::max(before.LayerCount(), first + courses));
    for (int i = 0; i < written.LayerCount(); ++i) {
        SCOPED_TRACE(i);
        const DrawingLayer* had = before.Slot(i);
        std::vector<PlacedBrick> expected = had ? had->Bricks : std::vector<PlacedBrick>();
        const int course = i - first;
        if (course >= 0 && course < courses) {
            const std::vector<PlacedBrick>& laidHere = laid.Work.Courses[std::size_t(course)];
            expected.insert(expected.end(), laidHere.begin(), laidHere.end());
        }
        EXPECT_EQ(written.Slot(i)->Bricks, expected);
        EXPECT_EQ(written.Slot(i)->Level, had ? had->Level : laid.Work.Levels.at(std::size_t(course)));
    }
}

Layer NewDrawing()
{
    Layer layers;
    layers.ResetToLayer0();
    return layers;
}

// The bricks per style id in a --count report's totals.
std::map<int, long long> CountTotals(const QByteArray& report)
{
    std::map<int, long long> totals;
    const QString text = QString::fromUtf8(report.mid(report.indexOf("Count totals")));
    static const QRegularExpression row(QStringLiteral("^Style (-?\\d+) .* Count (\\d+) \\r?$"),
                                        QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : row.globalMatch(text))
        totals[match.captured(1).toInt()] += match.captured(2).toLongLong();
    return totals;
}

std::map<int, long long> LaidByStyle(const LaidPlan& laid)
{
    std::map<int, long long> bricks;
    for (const auto& course : laid.Work.Courses)
        for (const PlacedBrick& brick : course)
            ++bricks[brick.StyleId];
    return bricks;
}

class LayPlanCommand : public PlanFiles {};

TEST_F(LayPlanCommand, LaysANewDrawingFromTheActiveLayerUpAndSaysTheSummary)
{
    const QString plan = WriteFile("small.plan", SmallPlan);
    const QString out = Path("out.drw");
    const Outcome run = Plinthar({"--lay-plan", plan, out});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const LaidPlan laid = Laid(SmallPlan, BuiltInStyles());
    EXPECT_EQ(run.Err, (PlanSummaryText(laid) + QStringLiteral("\nFile Saved OK\n")).toUtf8());
    EXPECT_TRUE(run.Out.isEmpty());
    ExpectLaidOnLayers(ReadDrawing(out), NewDrawing(), laid, 0);
}

TEST_F(LayPlanCommand, AddsToTheDrawingGivenFromItsActiveLayerAndSaysWhatItLaysThrough)
{
    const QString plan = WriteFile("small.plan", SmallPlan);
    const QString drawing = Path("wall.drw");
    ASSERT_EQ(Plinthar({"--lay-wall", drawing, "--bricks", "4", "--courses", "3", "--at", "0,4000"}).Exit, 0);
    const Layer before = ReadDrawing(drawing);
    const LaidPlan laid = Laid(SmallPlan, BuiltInStyles());

    // From layer 1 of three: two layers gain the first courses, the rest are made.
    const QString out = Path("out.drw");
    const Outcome run = Plinthar({"--lay-plan", plan, out, "--active-layer", "1", drawing});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err, (PlanSummaryText(laid) + QStringLiteral("\nFile Saved OK\n")).toUtf8());
    ExpectLaidOnLayers(ReadDrawing(out), before, laid, 1);
    EXPECT_EQ(ReadDrawing(drawing).LayerCount(), before.LayerCount()) << "DRAWING is only read";

    // The plan laid again on itself: every brick of it passes into its twin.
    const QString twice = Path("twice.drw");
    const Outcome again = Plinthar({"--lay-plan", plan, twice, "--active-layer", "1", out});
    ASSERT_EQ(again.Exit, 0) << again.Err.toStdString();
    EXPECT_EQ(again.Err, (PlanSummaryText(laid) + QLatin1Char(' ') +
                          OverlapsText(laid.Work.BrickCount(), QStringLiteral("walls")) +
                          QStringLiteral("\nFile Saved OK\n"))
                             .toUtf8());
    ExpectLaidOnLayers(ReadDrawing(twice), ReadDrawing(out), laid, 1);
}

TEST_F(LayPlanCommand, LaysInTheStylesOfTheStyleFile)
{
    // The paver is in the brickwork catalogue and not among the built-in styles.
    QByteArray text(SmallPlan);
    text.replace("style 0", "style 53");
    const QString plan = WriteFile("paver.plan", text);
    const QString out = Path("out.drw");
    const QString styleFile = QStringLiteral(PLINTHAR_SOURCE_DIR "/res/styles/brickwork.txt");
    const BrickStyleList styles = BrickworkStyles();
    const Outcome run = Plinthar({"--lay-plan", plan, out, "--styles", styleFile});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const LaidPlan laid = Laid(text, styles);
    EXPECT_EQ(run.Err, QStringLiteral("%1  brick styles loaded.\n%2\nFile Saved OK\n")
                           .arg(styles.Count())
                           .arg(PlanSummaryText(laid))
                           .toUtf8());
    ExpectLaidOnLayers(ReadDrawing(out), NewDrawing(), laid, 0);
    EXPECT_TRUE(LaidByStyle(laid).contains(53));

    const Outcome builtIn = Plinthar({"--lay-plan", plan, out});
    EXPECT_EQ(builtIn.Exit, 1);
    EXPECT_EQ(builtIn.Err, plan.toUtf8() + ": line 3: style 53 is not in the catalogue\n");
}

TEST_F(LayPlanCommand, LaysWithTheMortarGiven)
{
    const QString plan = WriteFile("small.plan", SmallPlan);
    const QString out = Path("out.drw");
    const Outcome run = Plinthar({"--lay-plan", plan, out, "--mortar", "0"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    const LaidPlan dry = Laid(SmallPlan, BuiltInStyles(), 0);
    // Without joints every course rises less: the option must reach the laying.
    ASSERT_NE(dry.Work.Levels, Laid(SmallPlan, BuiltInStyles()).Work.Levels);
    EXPECT_EQ(run.Err, (PlanSummaryText(dry) + QStringLiteral("\nFile Saved OK\n")).toUtf8());
    ExpectLaidOnLayers(ReadDrawing(out), NewDrawing(), dry, 0);
}

TEST_F(LayPlanCommand, CountOfTheDrawingWrittenIsWhatWasLaid)
{
    const QByteArray cavity = QByteArray(SmallPlan).replace("bond stretcher\n", "bond flemish\ntype cavity 75 inner 22\n") +
                              "pier 1 2000 half\n";
    for (const QByteArray& text : {QByteArray(SmallPlan), cavity}) {
        SCOPED_TRACE(text.toStdString());
        const QString plan = WriteFile("count.plan", text);
        const QString out = Path("count.drw");
        ASSERT_EQ(Plinthar({"--lay-plan", plan, out}).Exit, 0);
        const Outcome count = Plinthar({"--count", out});
        ASSERT_EQ(count.Exit, 0) << count.Err.toStdString();
        const LaidPlan laid = Laid(text, BuiltInStyles());
        long long bricks = 0;
        for (const auto& course : laid.Work.Courses)
            bricks += qsizetype(course.size());
        const std::map<int, long long> counted = CountTotals(count.Out);
        EXPECT_EQ(counted, LaidByStyle(laid)) << count.Out.toStdString();
        long long total = 0;
        for (const auto& [style, n] : counted)
            total += n;
        EXPECT_EQ(total, bricks);
    }
}


// A small half-brick house of brick sizes: 2,915 x 2,015 mm outside (13 and
// 9 stretchers less a joint), 1,200 mm (16 courses) high, with a 910 mm
// gateway from 1,115 mm along run 1 through the whole height. By hand:
//   even courses: runs 1 and 3 pass both corners, 2 and 4 butt 112.5 mm in
//     (1,790 mm: 8 stretchers each); run 1 is 1,115 (5 stretchers) and
//     890 (4) either side of the gateway, run 3 13: 9 + 13 + 8 + 8 = 38;
//   odd courses: runs 2 and 4 pass (9 each), 1 and 3 butt (2,690 mm: 12);
//     run 1 is 1,002.5 (4 stretchers and a half bat at the reveal) and
//     777.5 (a half bat and 3): 7 + 12 + 9 + 9 = 37 and 2 half bats.
// 8 x 38 + 8 x 37 = 600 bricks and 16 half bats, where the house without its
// gateway is 16 x 42 = 672 bricks.
TEST_F(LayPlanCommand, CountOfAHouseIsItsHandCountNetOfItsOpening)
{
    const QString plan = WriteFile("house.plan", "bond stretcher\nheight 1200\n"
                                                 "walls 0,0 2915,0 2915,2015 0,2015 close\n"
                                                 "opening 1 1115 910 sill 0 head 1200\n");
    const QString out = Path("house.drw");
    const Outcome laid = Plinthar({"--lay-plan", plan, out});
    ASSERT_EQ(laid.Exit, 0) << laid.Err.toStdString();
    EXPECT_TRUE(laid.Err.startsWith("600 Default brick and 16 half bats on 16 courses, 1,190 mm high.")) << laid.Err.toStdString();
    const Outcome count = Plinthar({"--count", out});
    ASSERT_EQ(count.Exit, 0) << count.Err.toStdString();
    EXPECT_EQ(CountTotals(count.Out), (std::map<int, long long>{{0, 600}, {1, 16}})) << count.Out.toStdString();
}

} // namespace
