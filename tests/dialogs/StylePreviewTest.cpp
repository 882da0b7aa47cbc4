// The choosers' preview: its background rectangle, the moved faces, and the
// picture the dialogs actually paint.

#include "dialogs/CDlgChooseBrick.h"
#include "dialogs/CDlgChooseStyle.h"
#include "dialogs/StylePreview.h"

#include "model/BuiltInStyles.h"
#include "model/PlacedBrick.h"
#include "model/SharedSettings.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks the preview in two stages: PreviewBackground and PreviewFaces are compared with
// rectangles and corners given as plain numbers, then the painting tests use those two functions
// to find the pixels to read in a grabbed dialog. A slip in the geometry shows in the first tests,
// a slip in the painting in the last two. The three colours are the fills expected of faces 0, 1
// and 2 in that order, for style 9 and style 0 alike.
constexpr QRgb PlusY = 0xFF00B074;
constexpr QRgb Top = 0xFFA2920D;
constexpr QRgb PlusX = 0xFF00A5C3;

// A face is a parallelogram, so the mean of its corners is a point well inside it, away from the
// outlines. QPoint division rounds: the top face in the test below sums to (2438, 771) and gives
// (610, 193).
QPoint Centre(const FaceGeometry& face)
{
    QPoint sum;
    for (const QPoint& corner : face.Corners)
        sum += corner;
    return sum / 4;
}

TEST(StylePreview, BackgroundKeepsItsDistancesToTheClientEdges)
{
    struct Case {
        QRect client;
        PreviewLook look;
        QRect expected;
    };
    // QRect::right() and bottom() are inclusive, so a client 814 wide ends at 813 and the
    // background at 813 - 30 = 783; 411 - 80 gives 331. The third client starts at (5, 7) to prove
    // that the distances count from its own corner: 5 + 270 = 275.
    const Case cases[] = {
        {QRect(0, 0, 814, 412), StyleChooserPreview, QRect(QPoint(270, 10), QPoint(783, 331))},
        {QRect(0, 0, 519, 302), BrickChooserPreview, QRect(QPoint(250, 10), QPoint(488, 221))},
        {QRect(5, 7, 400, 200), StyleChooserPreview, QRect(QPoint(275, 17), QPoint(374, 126))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PreviewBackground(c.client, c.look), c.expected);
}

TEST(StylePreview, FacesLieAsCode15AroundTheMovedSampleCentre)
{
    // Concrete block: 100 wide, 440 long, 215 high; length along X, width along Y.
    const BrickStyleList styles = BuiltInStyles();
    // The unmoved sample centre is (110, 110), so this offset puts it at (610, 220), midway
    // between the outermost corners.
    const auto faces = PreviewFaces(styles, 9, QPoint(500, 110));
    const std::array<std::array<QPoint, 4>, 3> expected = {{
        {QPoint(562, 163), QPoint(640, 240), QPoint(640, 294), QPoint(562, 216)},
        {QPoint(579, 145), QPoint(657, 223), QPoint(640, 240), QPoint(562, 163)},
        {QPoint(640, 240), QPoint(657, 223), QPoint(657, 276), QPoint(640, 294)},
    }};
    const QRgb fills[] = {PlusY, Top, PlusX};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(faces[i].Corners, expected[i]);
        EXPECT_EQ(faces[i].Fill, fills[i]);
    }
    // The outlines moved with the corners: the top's run from its right corner.
    ASSERT_EQ(faces[1].SegmentCount, 2);
    EXPECT_EQ(faces[1].Segments[0], QLine(QPoint(657, 223), QPoint(640, 240)));
    EXPECT_EQ(faces[0].SegmentCount, 0);
    EXPECT_EQ(faces[2].SegmentCount, 3);
}

TEST(StylePreview, MissingStyleFallsBackToTheFirstAndAnEmptyListCollapses)
{
    const BrickStyleList styles = BuiltInStyles();
    // Style 51 is not in the built-in list, so its faces must equal those of style 0.
    EXPECT_EQ(PreviewFaces(styles, 51, {}).at(1).Corners, PreviewFaces(styles, 0, {}).at(1).Corners);
    for (const FaceGeometry& face : PreviewFaces(BrickStyleList(), 3, QPoint(255, 0)))
        for (const QPoint& corner : face.Corners)
            EXPECT_EQ(corner, QPoint(365, 110));
}

TEST(StylePreview, StyleChooserPaintsBackgroundFrameAndFaces)
{
    const BrickStyleList styles = BuiltInStyles();
    SharedSettings settings;
    settings.SetCurrentStyle(9);
    CDlgChooseStyle dialog(styles, settings, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect background = PreviewBackground(dialog.rect(), StyleChooserPreview);

    EXPECT_EQ(image.pixel(background.left() + 20, background.top() + 20), 0xFFDAE8F0);
    // Inclusive corners lie on the frame itself, which is why the checks one pixel further out
    // must find another colour.
    for (const QPoint frame : {background.topLeft(), background.bottomRight(),
                               QPoint(background.left(), background.center().y())})
        EXPECT_EQ(image.pixel(frame), 0xFFBEBEBE) << frame.x() << "," << frame.y();
    EXPECT_NE(image.pixel(background.left() - 1, background.center().y()), 0xFFBEBEBE);
    EXPECT_NE(image.pixel(background.right() + 1, background.center().y()), 0xFFBEBEBE);

    // Widget coordinates serve directly as image pixels, which needs a device pixel ratio of 1.
    const auto faces = PreviewFaces(styles, 9, StyleChooserPreview.FaceOffset);
    const QRgb fills[] = {PlusY, Top, PlusX};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(image.pixel(Centre(faces[i])), fills[i]) << i;
}

TEST(StylePreview, BrickChooserPaintsItsBackgroundAndTheFirstStyleForAMissingOne)
{
    const BrickStyleList styles = BuiltInStyles();
    SharedSettings settings;
    PlacedBrick brick{.StyleId = 50};
    CDlgChooseBrick dialog(styles, &brick, settings, nullptr);
    dialog.show();
    // Stepping from 50 reaches a style the list lacks: the dialog keeps showing id 51 while the
    // picture falls back to style 0.
    dialog.StepUp();
    ASSERT_EQ(dialog.ShownStyleId(), 51);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect background = PreviewBackground(dialog.rect(), BrickChooserPreview);

    EXPECT_EQ(image.pixel(background.right() - 5, background.bottom() - 5), 0xFFA05000);
    const auto faces = PreviewFaces(styles, 0, BrickChooserPreview.FaceOffset);
    const QRgb fills[] = {PlusY, Top, PlusX};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(image.pixel(Centre(faces[i])), fills[i]) << i;
}

} // namespace
