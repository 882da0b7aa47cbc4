// Loading a style file into a view: the sample brick and CurrentStyle follow.

#include "FileTestSupport.h"
#include "support/NewWindowSettings.h"
#include "files/StyleLoad.h"

#include <gtest/gtest.h>

namespace {

// Style bytes go through a buffer into LoadStylesInto, which fills the view's catalogue and may
// change its sample brick and the current style in the settings. Load returns the number of styles
// counted, or -1 if the loader gives no value. The tests put known values in the view or the
// settings, load, and check what was replaced and what was kept.
class StyleLoadTest : public ::testing::Test {
protected:
    int Load(const QByteArray& bytes)
    {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return LoadStylesInto(buffer, View, Settings).value_or(-1);
    }

    NewWindowSettings Settings;
    DrawingState View;
};

// The heights differ, so a sample height of 215 points to Block and 38 would point to Slab.
const QByteArray TwoBlocks = CrLfLines({"StyleName:", "Block", "Height", "215", "Width", "100", "Length", "440",
                                        "ID", "12", "StyleName:", "Slab", "ID", "30", "Height", "38"});

TEST_F(StyleLoadTest, SampleTakesTheFirstStyleAndTheFacesReset)
{
    View.SetSampleFaces(FacePair{2, 4});
    View.SampleHeight = 1.0f;
    Settings.SetCurrentStyle(30);
    EXPECT_EQ(Load(TwoBlocks), 2);
    ASSERT_EQ(View.TheBrickTypes.Count(), 2);
    EXPECT_EQ(View.SampleFaces(), (FacePair{0, 5}));
    EXPECT_EQ(View.SampleWidth, 100.0f);
    EXPECT_EQ(View.SampleLength, 440.0f);
    EXPECT_EQ(View.SampleHeight, 215.0f);
    // Style 30 is in the file, so it stays current even though the sample took its sizes from
    // style 12.
    EXPECT_EQ(Settings.CurrentStyle(), 30);
}

TEST_F(StyleLoadTest, CurrentStyleBecomesAValidId)
{
    struct Case {
        std::int32_t Before, After;
    };
    // Ids 12 then 30: a missing id gives the largest id walked.
    for (const Case c : {Case{12, 12}, Case{30, 30}, Case{5, 30}, Case{0, 30}}) {
        Settings.SetCurrentStyle(c.Before);
        Load(TwoBlocks);
        EXPECT_EQ(Settings.CurrentStyle(), c.After) << c.Before;
    }
}

TEST_F(StyleLoadTest, EmptyFileEmptiesTheCatalogueAndLeavesTheSample)
{
    View.SetSampleFaces(FacePair{2, 4});
    Settings.SetCurrentStyle(17);
    EXPECT_EQ(Load(QByteArray()), 0);
    EXPECT_TRUE(View.TheBrickTypes.IsEmpty());
    // With no ids to walk, the current style falls back to 0.
    EXPECT_EQ(Settings.CurrentStyle(), 0);
    EXPECT_EQ(View.SampleFaces(), (FacePair{2, 4}));
    EXPECT_EQ(View.SampleLength, 215.0f);
}

TEST_F(StyleLoadTest, UncountedDefaultStyleAloneLeavesTheSample)
{
    View.SampleWidth = 5.0f;
    Settings.SetCurrentStyle(9);
    // An image line before any StyleName yields a default style that is not counted, so 0 does not
    // mean an empty catalogue.
    EXPECT_EQ(Load(CrLfLines({"EndImage:", "e.bmp"})), 0);
    ASSERT_EQ(View.TheBrickTypes.Count(), 1);
    EXPECT_EQ(View.TheBrickTypes.First()->Name, "Default brick");
    EXPECT_EQ(View.SampleWidth, 5.0f);
    EXPECT_EQ(Settings.CurrentStyle(), 0);
}

} // namespace
