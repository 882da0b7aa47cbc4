// The built-in catalogue value for value, find-by-id and ValidStyleId.

#include "model/BuiltInStyles.h"

#include <gtest/gtest.h>

namespace {

// Compares the built-in brick styles with a fixed table and checks the two ways of looking up an
// id. Each table row is held against the style at the same position of a new BuiltInStyles() list,
// so the order counts as much as the values. The lookup tests use that list again, and also small
// lists made in place where ids repeat, are absent or stand out of order. The tests share only the
// constant table.
struct Expected {
    int Id;
    const char* Name;
    int Height, Width, Length;
};

// Row i must carry id i, because the test uses the index for both lists. The numbers run height,
// width, length, whatever order the name uses: row 38 is called 560x275x22mm and holds 22, 275,
// 560. Rows 26 and 27 differ only in their id.
const Expected Catalogue[] = {
    {0, "Default brick", 65, 102, 215},
    {1, "Half bat", 65, 102, 102},
    {2, "Slip SL.1.1", 65, 25, 215},
    {3, "Slip SL.1.2", 65, 30, 215},
    {4, "Slip SL.1.3", 65, 40, 215},
    {5, "Slip SL.1.4", 65, 50, 215},
    {6, "Quarry Tile 300*300", 11, 300, 300},
    {7, "Floor Tile 316*316", 7, 316, 316},
    {8, "Floor Tile 450*450", 9, 450, 450},
    {9, "Concrete block H215 W100 L440", 215, 100, 440},
    {10, "Half Concrete block H215 W100 L220", 215, 100, 220},
    {11, "Foundation Block H215 W300 L440", 215, 300, 440},
    {12, "Concrete Lintel H65 W100 L600", 65, 100, 600},
    {13, "Concrete Lintel H65 W100 L900", 65, 100, 900},
    {14, "Concrete Lintel H65 W100 L1200", 65, 100, 1200},
    {15, "Concrete Lintel H65 W100 L1500", 65, 100, 1500},
    {16, "Concrete Lintel H65 W100 L1800", 65, 100, 1800},
    {17, "Glass Block Clear H190 W80 L190", 190, 80, 190},
    {18, "Concrete Block H215 W100 L610", 215, 100, 610},
    {19, "Concrete Block H215 W275 L440", 215, 275, 440},
    {20, "Concrete Block H215 W300 L440", 215, 300, 440},
    {21, "Coursing Unit H65 W100 L215", 65, 100, 215},
    {22, "Block H215 W140 L440", 215, 140, 440},
    {23, "Block H215 W215 L440", 215, 215, 440},
    {24, "Foundation block H140 W275 L300", 140, 275, 300},
    {25, "Hepworth Square Hole Airbrick H140 W50 L215", 140, 50, 215},
    {26, "Hepworth Square Hole Airbrick H215 W50 L215", 215, 50, 215},
    {27, "Hepworth Square Hole Airbrick H215 W50 L215", 215, 50, 215},
    {28, "Hepworth Cavity Liner 65 x 200mm H65 W200 L215", 65, 200, 215},
    {29, "Hepworth Cavity Liner 140 x 200mm H140 W200 L215", 140, 200, 215},
    {30, "Wickes Natural Slate Blue Paving 300x300x20mm", 20, 300, 300},
    {31, "Wickes Saxon Paving 300x300x35mm Mocha", 35, 300, 300},
    {32, "Wickes Firedstone Paving 300x300x38mm", 38, 300, 300},
    {33, "Wickes Derby Utility Paving Slab 400x400x28mm Buff", 28, 400, 400},
    {34, "Wickes Argent Paving 400x400mmx38mm Smooth Dark Grey ", 38, 400, 400},
    {35, "Wickes Lindale Utility Paving Slab 450x450x32mm Buff", 32, 450, 450},
    {36, "Wickes Derby Utility Paving Slab 450x450x35mm Buff", 35, 450, 450},
    {37, "Wickes Heritage Paving 450x450x38mm Old Yorkstone", 38, 450, 450},
    {38, "Wickes Fairstone Sawn Paving 560x275x22mm", 22, 275, 560},
    {39, "Wickes Fairstone Sawn Paving 560x560x22mm", 22, 560, 560},
    {40, "Wickes Natural Slate Paving 600x300x20mm Blue", 20, 300, 600},
    {41, "Wickes Saxon Paving 600x300x35mm Mocha", 35, 300, 600},
    {42, "Wickes Wentworth Paving 600x300x38mm Calder Brown", 38, 300, 600},
    {43, "Wickes Chancery Paving 600x300x45mm Honeydew", 45, 300, 600},
    {44, "Wickes Heritage Paving 600x450x38mm Yorkstone", 38, 450, 600},
    {45, "Wickes Natural Slate Paving 600x600x20mm Blue", 20, 600, 600},
    {46, "Wickes Perfecta Paving 600x600x35mm Buff", 35, 600, 600},
    {47, "Wickes Firedstone Paving 600x600x38mm Dusk", 38, 600, 600},
    {48, "Wickes Drivesett Tegula Paving 240x160x50mm Traditional", 50, 160, 240},
    {49, "Wickes Drivesett Tegula Walling 220x100x65mm ", 65, 100, 220},
    {50, "Wickes Croft Stone Walling 300x170x100mm Buff", 100, 170, 300},
};

TEST(BuiltInStyles, HoldsTheFiftyOneStylesInIdOrder)
{
    const BrickStyleList styles = BuiltInStyles();
    // A shorter list must end the test here, since the loop below indexes up to 50 without a
    // further check.
    ASSERT_EQ(styles.Count(), 51);
    for (int i = 0; i < 51; ++i) {
        const BrickStyle& s = styles.Styles()[size_t(i)];
        const Expected& e = Catalogue[i];
        SCOPED_TRACE(e.Id);
        EXPECT_EQ(s.Id, e.Id);
        EXPECT_EQ(s.Name, QString::fromLatin1(e.Name));
        EXPECT_EQ(s.Height, e.Height);
        EXPECT_EQ(s.Width, e.Width);
        EXPECT_EQ(s.Length, e.Length);
        // Rotation and images are the same for all the built-in styles, so they are compared with
        // constants and have no column in the table.
        EXPECT_EQ(s.Rotation, 3);
        for (const QString* image : {&s.FrontImage, &s.BackImage, &s.TopImage, &s.BottomImage,
                                     &s.EndImage, &s.RearEndImage})
            EXPECT_TRUE(image->isEmpty());
    }
    // The blank at the end belongs to the name. If it were trimmed in both the table and the
    // catalogue, the loop above would still pass and only these two lines would fail.
    EXPECT_TRUE(styles.Find(34)->Name.endsWith(QLatin1String("Grey ")));
    EXPECT_TRUE(styles.Find(49)->Name.endsWith(QLatin1String("65mm ")));
}

TEST(BrickStyleList, FindTakesTheFirstStyleWithTheId)
{
    const BrickStyleList styles = BuiltInStyles();
    // Compares addresses, so the result has to be the list's own element and not an equal style
    // elsewhere; such a pointer is good only while the list lives.
    EXPECT_EQ(styles.Find(27), &styles.Styles()[27]);
    // Ids run from 0 to 50, so 51 is the first one past the end. A missing id gives null, not a
    // nearby style.
    EXPECT_EQ(styles.Find(51), nullptr);
    EXPECT_EQ(BrickStyleList().Find(0), nullptr);

    BrickStyleList twice;
    twice.Append({.Id = 4, .Name = QStringLiteral("first")});
    twice.Append({.Id = 4, .Name = QStringLiteral("second")});
    EXPECT_EQ(twice.Find(4)->Name, QStringLiteral("first"));
}

// Makes styles with nothing set but the id, in the order given; ValidStyleId depends on that
// order.
BrickStyleList WithIds(std::initializer_list<int> ids)
{
    BrickStyleList list;
    for (int id : ids)
        list.Append({.Id = id});
    return list;
}

TEST(BrickStyleList, ValidStyleId)
{
    const BrickStyleList builtIn = BuiltInStyles();
    EXPECT_EQ(ValidStyleId(builtIn, 7), 7);
    EXPECT_EQ(ValidStyleId(builtIn, 0), 0);
    // Neither 99 nor -1 is ever met, so the whole list is walked and the largest id, 50, comes
    // back.
    EXPECT_EQ(ValidStyleId(builtIn, 99), 50);
    EXPECT_EQ(ValidStyleId(builtIn, -1), 50);
    // With no styles the answer is 0, which does not mean that style 0 exists: Find(0) on an empty
    // list is null.
    EXPECT_EQ(ValidStyleId(BrickStyleList(), 7), 0);
    // Id 3 is in the list and still 9 is expected: the walk meets 5, 9 and then 3, and the largest
    // id met so far wins. A present id comes back unchanged only if no larger one stands before
    // it.
    EXPECT_EQ(ValidStyleId(WithIds({5, 9, 3}), 3), 9);
    EXPECT_EQ(ValidStyleId(WithIds({5, 9, 3}), 5), 5);
    // The walk stops at the wanted id: a larger id behind it is not seen.
    EXPECT_EQ(ValidStyleId(WithIds({1, 4, 9}), 4), 4);
    EXPECT_EQ(ValidStyleId(WithIds({8, 2, 3}), 3), 8);
}

} // namespace
