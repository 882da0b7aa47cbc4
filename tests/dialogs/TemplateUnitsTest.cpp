// Fixed dialog-template units cut toward zero: the choosers' 6 by 13 pixel
// base and the print dialog's 7 by 16.

#include "dialogs/ChooserControls.h"
#include "dialogs/TemplateUnits.h"

#include <gtest/gtest.h>

namespace {

TEST(TemplateUnits, FixedBasesCutTowardZero)
{
    const TemplateUnits chooser(6, 13);
    EXPECT_EQ(chooser.Rect(47, 60, 65, 22), QRect(70, 97, 97, 35));
    EXPECT_EQ(chooser.Size(259, 127), QSize(388, 206));
    EXPECT_EQ(chooser.Point(-1, -1), QPoint(-1, -1));
    EXPECT_EQ(DialogUnits(47, 60, 65, 22), chooser.Rect(47, 60, 65, 22));

    const TemplateUnits print(7, 16);
    EXPECT_EQ(print.Rect(307, 185, 234, 121), QRect(537, 370, 409, 242));
    EXPECT_EQ(print.Size(575, 364), QSize(1006, 728));
    EXPECT_EQ(print.Point(-3, -5), QPoint(-5, -10));
}

} // namespace
