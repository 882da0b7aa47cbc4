// The plan file: the house example read back, each mistake and each refusal
// with its line, the byte bound, the writer's round trip, and bad input.

#include "edit/PlanFile.h"
#include "model/BuiltInStyles.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

constexpr char House[] = "# A small house: a door and a window on the front\n"
                         "bond flemish\n"
                         "style 0\n"
                         "type cavity 75 inner 22\n"
                         "height 2400\n"
                         "\n"
                         "walls 0,0 6000,0 6000,4000 0,4000 close\n"
                         "opening 1 900 1200 sill 900 head 2100   # window\n"
                         "opening 1 3600 900 sill 0 head 2100\n"
                         "pier 3 2000 half\n";

PlanRead Read(const QByteArray& text) { return ReadPlanText(text); }

// Checks the values and the line each statement came from. Lines count from 1, with one entry per
// walls, opening or pier statement in the order read.
TEST(PlanFileTest, TheHouseReadsBack)
{
    const PlanRead read = Read(House);
    ASSERT_EQ(read.Error, QString());
    const WallPlan& plan = read.Plan;
    EXPECT_EQ(plan.TheBond, Bond::Flemish);
    EXPECT_EQ(plan.StyleId, 0);
    EXPECT_EQ(plan.Type, WallType::Cavity);
    EXPECT_EQ(plan.CavityMm, 75);
    EXPECT_EQ(plan.InnerStyleId, 22);
    EXPECT_EQ(plan.HeightMm, 2400);
    // The four corners make four runs because of "close", which adds the run from 0,4000 back to
    // 0,0. Run numbers in the file start at 1, so run 3 is runs[2].
    const std::vector<PlanRun> runs = plan.Runs();
    ASSERT_EQ(runs.size(), 4u);
    const std::int64_t lengths[] = {6000, 4000, 6000, 4000};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(runs[i].LengthMm, lengths[i]) << "run " << i + 1;
    EXPECT_EQ(plan.Openings, (std::vector<PlanOpening>{{1, 900, 1200, 900, 2100}, {1, 3600, 900, 0, 2100}}));
    EXPECT_EQ(plan.Piers, (std::vector<PlanPier>{{3, 2000, PierProjection::HalfBrick}}));
    EXPECT_EQ(read.Lines.Bond, 2);
    EXPECT_EQ(read.Lines.Height, 5);
    EXPECT_EQ(read.Lines.Walls, std::vector<int>{7});
    EXPECT_EQ(read.Lines.Openings, (std::vector<int>{8, 9}));
    EXPECT_EQ(read.Lines.Piers, std::vector<int>{10});
    EXPECT_EQ(PlanRefusal(read, BuiltInStyles(), 10), QString());

    // CR LF, tabs and a missing last line end read the same.
    QByteArray dos = QByteArray(House).replace("\n", "\r\n").replace(' ', '\t');
    // Takes off the last CR LF as a pair. Chopping one byte would leave a lone CR on the pier
    // line.
    dos.chop(2);
    EXPECT_EQ(Read(dos).Plan, plan);
    EXPECT_EQ(Read(dos).Error, QString());
}

// The writer drops comments and blank lines, so statements land on other lines than in the source.
// The round trip therefore compares plans and not their line numbers.
TEST(PlanFileTest, TheWriterRoundTrips)
{
    const WallPlan plan = Read(House).Plan;
    const QByteArray text = PlanText(plan);
    EXPECT_EQ(text, QByteArray("bond flemish\nstyle 0\ntype cavity 75 inner 22\nheight 2400\n"
                               "walls 0,0 6000,0 6000,4000 0,4000 close\n"
                               "opening 1 900 1200 sill 900 head 2100\nopening 1 3600 900 sill 0 head 2100\n"
                               "pier 3 2000 half\n"));
    EXPECT_EQ(Read(text).Plan, plan);

    // Takes the paths House does not: a negative style id, negative corners, and two open walls
    // lines. Each line gives one run and numbering carries on across them, so the pier on run 2
    // stands on the second line. The height stays at 0, which the reader refuses as a statement,
    // so the writer has to leave it out for the text to read back.
    WallPlan other;
    other.TheBond = Bond::Stack;
    other.StyleId = -4;
    other.Type = WallType::OneBrick;
    other.Lines = {{{{-100, 5}, {-100, 4000}}, false}, {{{0, 0}, {1000, 0}}, false}};
    other.Piers = {{2, 0, PierProjection::OneBrick}};
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePlan(out, other));
    const PlanRead back = Read(out.data());
    EXPECT_EQ(back.Error, QString());
    EXPECT_EQ(back.Plan, other);
}

// Each text is read alone and its whole error compared, so rewording a message in the reader means
// changing it here too. The number ranges differ: a height starts at 1 mm, offsets along a run at
// 0, and corners may be negative.
TEST(PlanFileTest, EachMistakeNamesItsLine)
{
    const QString bonds = "stretcher, third, stack, header, english, flemish, garden, pier-1.5, pier-2";
    const QString mm = "a whole number of mm from 0 to 100000000";
    const std::pair<const char*, QString> cases[] = {
        {"bond flemish\n\nfoo 1\n", "line 3: unknown statement 'foo': bond, style, type, height, walls, opening or pier"},
        {"Bond flemish", "line 1: unknown statement 'Bond': bond, style, type, height, walls, opening or pier"},
        {"bond flemmish", "line 1: unknown bond 'flemmish': one of " + bonds},
        {"bond", "line 1: bond takes a bond name"},
        {"height", "line 1: height: expected a whole number of mm from 1 to 100000000, found nothing"},
        {"height 2.4m", "line 1: height: expected a whole number of mm from 1 to 100000000, found '2.4m'"},
        {"height 0", "line 1: height: expected a whole number of mm from 1 to 100000000, found '0'"},
        {"height 99999999999", "line 1: height: expected a whole number of mm from 1 to 100000000, found '99999999999'"},
        {"height 2400 2400", "line 1: height takes a height in mm"},
        {"style 0\nstyle 1", "line 2: a second style statement (the first is on line 1)"},
        {"style zero", "line 1: style: expected a style id, found 'zero'"},
        {"type brick", "line 1: type takes half, one or cavity MM inner STYLE"},
        {"type cavity 75 outer 22", "line 1: type: expected 'inner', found 'outer'"},
        {"type cavity 75 inner", "line 1: type: expected a style id, found nothing"},
        {"walls 0,0", "line 1: walls takes two corners or more, and close after the last to join it to the first"},
        {"walls 0,0 x,5", "line 1: walls: expected a corner X,Y in mm from -100000000 to 100000000, found 'x,5'"},
        {"walls close 0,0 10,0", "line 1: walls: expected a corner X,Y in mm from -100000000 to 100000000, found 'close'"},
        {"walls 0,0 10,0 close 5,5", "line 1: walls: expected a corner X,Y in mm from -100000000 to 100000000, found 'close'"},
        {"walls 0,0 ,5", "line 1: walls: expected a corner X,Y in mm from -100000000 to 100000000, found ',5'"},
        {"opening 1 900 1200 sill 900 top 2100", "line 1: opening: expected 'head', found 'top'"},
        {"opening 1 900 1200 sill 900 head 2100 x", "line 1: opening takes RUN FROM WIDTH sill MM head MM"},
        {"opening 0 900 1200 sill 900 head 2100", "line 1: opening: expected a run number, found '0'"},
        {"opening 1 -5 1200 sill 900 head 2100", "line 1: opening: expected " + mm + ", found '-5'"},
        {"pier 1 100 third", "line 1: pier: expected half or one, found 'third'"},
        {"pier 1 100", "line 1: pier: expected half or one, found nothing"},
        // Runs are counted once every walls line is read; the first line naming a missing one is told.
        {"pier 9 0 half\nwalls 0,0 6000,0 6000,4000 0,4000 close\nopening 5 100 900 sill 0 head 2100\n",
         "line 1: pier on run 9: the walls have 4 runs"},
        {"walls 0,0 6000,0\nopening 2 100 900 sill 0 head 2100\npier 3 0 one", "line 2: opening on run 2: the walls have 1 run"},
        {"bond english\x01\n", "line 1: unknown bond 'english?': one of " + bonds},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(Read(text).Error, error) << text;

    // A comment may follow any statement, and may hide the close.
    const PlanRead commented = Read("height 2400 # the eaves\nwalls 0,0 6000,0 # close\n");
    // With the close hidden the line stays open and has one run. Had the comment not been cut off,
    // the word would have closed it.
    EXPECT_EQ(commented.Error, QString());
    EXPECT_EQ(commented.Plan.HeightMm, 2400);
    EXPECT_FALSE(commented.Plan.Lines.at(0).Closed);
}

TEST(PlanFileTest, APlanThatCannotBeLaidIsRefusedByLine)
{
    const BrickStyleList styles = BuiltInStyles();
    // Swaps a fragment of House for another and returns the refusal. The edited text must still
    // read without a mistake, so what comes back is from the plan check and not from the reader. A
    // fragment that is not found leaves House as it was, which has no refusal, and the comparison
    // then fails. The 10 is the joint in mm: 65 + 10 makes the 75 mm course in the messages.
    const auto refusal = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray text(House);
        text.replace(from, to);
        const PlanRead read = Read(text);
        EXPECT_EQ(read.Error, QString()) << to.toStdString();
        return PlanRefusal(read, styles, 10);
    };
    EXPECT_EQ(refusal("pier 3", "walls 0,5000 200,5000\npier 3"), "line 10: run 5 is 200 mm long, shorter than a brick (215 mm)");
    EXPECT_EQ(refusal("3600 900", "5500 900"), "line 9: opening 2 ends at 6,400 mm, past the end of run 1 at 6,000 mm");
    // Opening 1 covers 900 to 2,100 mm and the moved one 2,000 to 2,900, so they share 100 mm. The
    // refusal names the line of the later opening.
    EXPECT_EQ(refusal("3600 900", "2000 900"), "line 9: openings 1 and 2 on run 1 overlap");
    // 4,000 / 75 is 53.3, and part courses are dropped, leaving 53 against the 50 layers.
    EXPECT_EQ(refusal("height 2400", "height 4000"), "line 5: height 4,000 mm makes 53 courses: a drawing has 50 layers");
    EXPECT_EQ(refusal("style 0", "style 99"), "line 3: style 99 is not in the catalogue");
    // 5,800 plus the pier's width of 328 mm is 6,128, past the 6,000 mm run.
    EXPECT_EQ(refusal("pier 3 2000", "pier 3 5800"), "line 10: pier 1 ends at 6,128 mm, past the end of run 3 at 6,000 mm");
    // The wall is 102 + 75 + 140 = 317 mm thick: at a corner the next run's wall stands behind.
    EXPECT_EQ(refusal("pier 3 2000", "pier 3 100"),
              "line 10: pier 1 runs into the wall at the corner: it needs to stand 327 mm or more from the ends of run 3");
    // Run 3 goes from 6000,4000 back to 0,4000, so x = 4000 is 2,000 mm along it, just where the
    // pier starts. Run 5 ends at y = 3683, which is 4,000 less the wall's 317 mm: it reaches the
    // inner face of run 3 and not its line.
    EXPECT_EQ(refusal("pier 3", "walls 4000,1000 4000,3683\npier 3"), "line 11: pier 1 stands where run 5 meets run 3");
    // This opening runs from 1,500 to 2,400 mm along run 3, across the meeting at 2,000. The 3
    // after "opening" in the message is its place among the plan's openings, not its run.
    EXPECT_EQ(refusal("pier 3 2000 half", "walls 4000,1000 4000,3683\nopening 3 1500 900 sill 0 head 2100"),
              "line 11: opening 3 is where run 5 meets run 3");
    // Every problem, a line each, in the order of the plan.
    EXPECT_EQ(refusal("height 2400", "height 50"),
              "line 5: height 50 mm makes no whole course (a course is 75 mm with its joint)\n"
              "line 8: opening 1: its head (2,100 mm) is above the wall's top (50 mm)\n"
              "line 9: opening 2: its head (2,100 mm) is above the wall's top (50 mm)");
    // A statement left out has no line to name.
    EXPECT_EQ(PlanRefusal(Read("walls 0,0 6000,0"), styles, 10),
              "height 0 mm makes no whole course (a course is 75 mm with its joint)");
}

TEST(PlanFileTest, ALargerFileThanTheBoundIsNotRead)
{
    const QByteArray text = "height 2400\n";
    // The bound is inclusive: a text of exactly that size reads, and one byte over gives an error
    // and leaves the plan at its defaults, with height 0.
    for (const auto& [bound, reads] : {std::pair{text.size(), true}, std::pair{text.size() - 1, false}}) {
        QBuffer in;
        in.setData(text);
        in.open(QIODevice::ReadOnly);
        const PlanRead read = ReadPlan(in, bound);
        EXPECT_EQ(read.Error.isEmpty(), reads) << bound;
        EXPECT_EQ(read.Plan.HeightMm, reads ? 2400 : 0) << bound;
    }
    QBuffer in;
    // Blank lines are no mistake, so the size alone can cause the error here.
    in.setData(QByteArray(MaxPlanBytes + 1, '\n'));
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(ReadPlan(in).Error, QStringLiteral("the plan is larger than %1 bytes").arg(MaxPlanBytes));
}

TEST(PlanFileTest, TheLargestPlanIsReadAndCheckedAtOnce)
{
    // A staircase of the most runs, with the most openings and piers, all on run 1.
    QByteArray text = "height 2400\nwalls";
    // One corner more than there are runs. Integer division makes x and y step in turn: 0,0 then
    // 300,0 then 300,300 then 600,300. Each run is 300 mm, longer than the 215 mm brick, so none
    // is refused as too short.
    for (int i = 0; i <= MaxPlanRuns; ++i)
        text += " " + QByteArray::number((i + 1) / 2 * 300) + "," + QByteArray::number(i / 2 * 300);
    text += "\n";
    for (int i = 0; i < MaxPlanItems; ++i)
        text += "opening 1 " + QByteArray::number(i) + " 100 sill 0 head 900\npier 1 " + QByteArray::number(i) + " one\n";
    const PlanRead read = Read(text);
    ASSERT_EQ(read.Error, QString());
    EXPECT_EQ(read.Plan.RunCount(), MaxPlanRuns);
    const QString refusal = PlanRefusal(read, BuiltInStyles(), 10);
    EXPECT_FALSE(refusal.contains("shorter than a brick"));
    EXPECT_TRUE(refusal.contains("line 4: pier 1 ends at 328 mm, past the end of run 1 at 300 mm\n"));
    EXPECT_TRUE(refusal.contains("line 5: openings 1 and 2 on run 1 overlap\n"));
    EXPECT_EQ(read.Plan.Neighbours(215).size(), std::size_t(MaxPlanRuns));
    // One run more, or one opening more, is a mistake.
    EXPECT_EQ(Read(text + "walls 0,0 0,1000\n").Error, QStringLiteral("line %1: the walls have more than 2000 runs").arg(2 * MaxPlanItems + 3));
    EXPECT_EQ(Read(text + "opening 1 0 100 sill 0 head 900\n").Error,
              QStringLiteral("line %1: more than 1000 openings").arg(2 * MaxPlanItems + 3));
}

// Fragments that steer random input into the reader's statements.
constexpr std::array<const char*, 24> Tokens = {
    "bond ", "style ", "type ", "height ", "walls ", "opening ", "pier ", "cavity ", "inner ", "sill ", "head ",
    "close", "half", "one", "flemish", "0,0 ", "6000,0 ", "6000,4000 ", "-", ",", "2147483648", "12 ", "\n", "#"};

// Odd rounds damage House in one to six places; even rounds string together up to 59 pieces, about
// three in four of them tokens and the rest single random bytes. The fixed seed repeats the same
// inputs on each run, so a failure can be reproduced.
TEST(PlanFileTest, RandomAndMutatedInputNeverCrashesAndWhatReadsRoundTrips)
{
    const BrickStyleList styles = BuiltInStyles();
    std::mt19937 random(20270105);
    int read = 0;
    for (int i = 0; i < 4000; ++i) {
        QByteArray bytes;
        if (i % 2) {
            bytes = House;
            for (int m = int(random() % 6); m >= 0; --m) {
                // The position may equal the size, which appends on insert and removes nothing.
                // Overwriting a byte needs the check below, as there is none at that index. The +
                // 1 also keeps the modulo from dividing by zero once the text is empty.
                const int at = int(random() % (bytes.size() + 1));
                switch (random() % 3) {
                case 0: bytes.insert(at, Tokens[random() % Tokens.size()]); break;
                case 1: bytes.remove(at, int(random() % 8)); break;
                default: if (at < bytes.size()) bytes[at] = char(random() % 256); break;
                }
            }
        } else {
            for (int parts = int(random() % 60); parts > 0; --parts)
                bytes += random() % 4 ? QByteArray(Tokens[random() % Tokens.size()]) : QByteArray(1, char(random() % 256));
        }
        const PlanRead plan = Read(bytes);
        if (!plan.Error.isEmpty())
            continue;
        ++read;
        // The refusal is not looked at, since random plans may well have one; the call just has to
        // return.
        PlanRefusal(plan, styles, 10);
        const auto thickness = plan.Plan.ThicknessMm(styles);
        // There is one entry per run even when the thickness is unknown and 0 stands in for it.
        EXPECT_EQ(plan.Plan.Neighbours(thickness.value_or(0)).size(), std::size_t(plan.Plan.RunCount()));
        const PlanRead back = Read(PlanText(plan.Plan));
        ASSERT_EQ(back.Error, QString()) << bytes.toStdString();
        ASSERT_EQ(back.Plan, plan.Plan) << bytes.toStdString();
    }
    // Inputs with a mistake are skipped above, so without this floor the test could pass having
    // checked no round trip.
    EXPECT_GT(read, 100); // the mutations reach past the first mistake
}

} // namespace
