// The four scale tables and the trackbar's look-up and limits.

#include "print/ScaleTables.h"

#include "render/PaintReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The values as written to their last digit; the entry lies within half a
// unit of that digit (which tells 0.10448142 from the rule's 0.10448143).
struct StoredEntry {
    ScaleTable Table;
    int Step;
    // Kept as text because the number of digits written after the point sets how closely the entry
    // must match. Each value needs a decimal point for that count to work.
    const char* Value;
};

const StoredEntry StoredEntries[] = {
    {ScaleTable::PrintPageScale, 0, "0.352"},
    {ScaleTable::PrintPageScale, 5, "0.5668995"},
    {ScaleTable::PrintPageScale, 10, "0.9129974"},
    {ScaleTable::PrintPageScale, 20, "2.3680799"},
    {ScaleTable::PrintSizeFactor, 0, "0.76925"},
    {ScaleTable::PrintSizeFactor, 5, "0.46699303"},
    {ScaleTable::PrintSizeFactor, 10, "0.28350016"},
    {ScaleTable::PrintSizeFactor, 20, "0.10448142"},
    {ScaleTable::PreviewPageScale, 0, "0.077"},
    {ScaleTable::PreviewPageScale, 5, "0.12400927"},
    {ScaleTable::PreviewPageScale, 10, "0.19971816"},
    {ScaleTable::PreviewPageScale, 20, "0.51801747"},
    {ScaleTable::PreviewSizeFactor, 0, "1.87"},
    {ScaleTable::PreviewSizeFactor, 5, "1.3362868"},
    {ScaleTable::PreviewSizeFactor, 10, "0.9548996"},
    {ScaleTable::PreviewSizeFactor, 20, "0.48761138"},
};

struct Rule {
    ScaleTable Table;
    double Base;
    double Ratio;
};

const Rule Rules[] = {
    {ScaleTable::PrintPageScale, 0.352, 1.1},
    {ScaleTable::PrintSizeFactor, 0.76925, 0.905},
    {ScaleTable::PreviewPageScale, 0.077, 1.1},
    {ScaleTable::PreviewSizeFactor, 1.87, 0.935},
};

constexpr ScaleTable AllTables[] = {ScaleTable::PrintPageScale, ScaleTable::PrintSizeFactor,
                                    ScaleTable::PreviewPageScale, ScaleTable::PreviewSizeFactor};

} // namespace

TEST(ScaleTables, StoredEntriesAtTheNamedSteps)
{
    for (const StoredEntry& e : StoredEntries) {
        SCOPED_TRACE(testing::Message() << "table " << int(e.Table) << " step " << e.Step);
        const std::string value = e.Value;
        // "0.352" has five characters with the point at index 1, so 5 - 1 - 1 = 3 decimals and a
        // tolerance of 0.0005.
        const int decimals = int(value.size() - value.find('.') - 1);
        EXPECT_NEAR(double(ScaleEntry(e.Table, e.Step)), std::stod(value), 0.5 * std::pow(10.0, -decimals));
    }
}

TEST(ScaleTables, EveryEntryIsTheRuleRoundedToFloatExceptTheLastPrintSizeFactor)
{
    for (const Rule& rule : Rules)
        for (int step = 0; step <= MaxScaleStep; ++step) {
            SCOPED_TRACE(testing::Message() << "table " << int(rule.Table) << " step " << step);
            // The power and the product are taken in double and rounded to float once, at the end.
            // Rounding at each step would drift and break the exact comparison below.
            const float ruled = float(rule.Base * std::pow(rule.Ratio, step));
            // This one entry is the next float below the rule's result, so the exception is exact
            // as well and not a looser tolerance.
            if (rule.Table == ScaleTable::PrintSizeFactor && step == MaxScaleStep)
                EXPECT_EQ(ScaleEntry(rule.Table, step), std::nextafter(ruled, 0.0f));
            else
                EXPECT_EQ(ScaleEntry(rule.Table, step), ruled);
        }
}

TEST(ScaleTables, LookupAboveTwentySaysSoAndUsesTwenty)
{
    for (ScaleTable table : AllTables) {
        // A fresh report for each table, so that the single message counted below comes from this
        // look-up alone.
        PaintReport report;
        EXPECT_EQ(ScaleLookup(table, 25, report), ScaleEntry(table, 20));
        // Stops the test here when the count is wrong, since the next lines index the first
        // message.
        ASSERT_EQ(report.Messages.size(), 1);
        EXPECT_EQ(report.Messages[0].Text, QStringLiteral("GetPreviewScale() Slider max value can not be > 20"));
        EXPECT_EQ(report.Messages[0].Buttons, PromptButtons::Ok);
    }
}

TEST(ScaleTables, LookupWithinTheTableTruncatesQuietly)
{
    struct Case {
        double Position;
        int Step;
    };
    // 5.9 must give step 5 and 0.5 step 0, which rules out rounding to the nearest. Positions
    // below zero use step 0 without a message, unlike those above twenty.
    const Case cases[] = {{20, 20}, {20.0, 20}, {5.9, 5}, {1, 1}, {0, 0}, {0.5, 0}, {-3, 0}};
    for (ScaleTable table : AllTables)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "table " << int(table) << " position " << c.Position);
            PaintReport report;
            EXPECT_EQ(ScaleLookup(table, c.Position, report), ScaleEntry(table, c.Step));
            EXPECT_TRUE(report.Messages.empty());
        }
}

TEST(ScaleTables, ClampScaleStepKeepsOneToTwenty)
{
    struct Case {
        long long Edit;
        int Step;
    };
    // The lowest result is 1 although the tables also have a step 0, so 0 and -4 both come out as
    // 1. The last two values do not fit in 32 bits and must still end at the limit on their own
    // side.
    const Case cases[] = {{25, 20}, {21, 20}, {20, 20}, {7, 7}, {1, 1}, {0, 1}, {-4, 1},
                          {9000000000LL, 20}, {-9000000000LL, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ClampScaleStep(c.Edit), c.Step) << c.Edit;
}
