// The overlap check's boxes are the boxes the painters draw: for every style
// of the catalogue and every orientation, and for sizes past a float's
// precision, a brick's box has the painters' half extents.

#include "model/BrickBox.h"
#include "model/BuiltInStyles.h"
#include "render/FaceGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectPaintersExtents(const BrickStyle& style)
{
    for (std::int32_t code = 0; code < RotationCount; ++code) {
        SCOPED_TRACE(code);
        const BoxExtents painted = BrickExtents(style, code);
        const BrickBox box = BrickBoxOf(&style, {.X = 7, .Y = -3, .StyleId = style.Id, .Rotation = code}, 50);
        EXPECT_EQ(box.MaxX - 7, std::fabs(painted.hx));
        EXPECT_EQ(7 - box.MinX, std::fabs(painted.hx));
        EXPECT_EQ(box.MaxY + 3, std::fabs(painted.hy));
        EXPECT_EQ(-3 - box.MinY, std::fabs(painted.hy));
        EXPECT_EQ(box.MaxUp - 50, std::fabs(painted.hz));
        EXPECT_EQ(50 - box.MinUp, std::fabs(painted.hz));
    }
}

TEST(BrickBoxExtents, EveryBuiltInStyleInEveryOrientation)
{
    const BrickStyleList styles = BuiltInStyles();
    for (const BrickStyle& style : styles.Styles()) {
        SCOPED_TRACE(style.Name.toStdString());
        ExpectPaintersExtents(style);
    }
}

TEST(BrickBoxExtents, SizesWhereTheFloatRounds)
{
    ExpectPaintersExtents({.Id = 1, .Width = 16777217, .Length = 2147483647, .Height = -33554435});
}

} // namespace
