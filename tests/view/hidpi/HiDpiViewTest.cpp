// The drawing window's view on a screen of two device pixels per logical
// pixel: this executable runs with a scale factor of 2, set before the
// application starts. The picture is compared with the same scene painted at
// one pixel per logical pixel.

#include "support/DocumentTestAccess.h"
#include "view/CPlintharView.h"
#include "model/SharedSettings.h"
#include "platform/FileChooser.h"
#include "platform/StreamPrompts.h"
#include "render/Labels.h"
#include "render/OrthoFace.h"
#include "render/OrthoView.h"
#include "render/PaintContext.h"
#include "render/ScenePainter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Grey = qRgb(190, 190, 190); // the border and the sample frame
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb LabelText = qRgb(200, 200, 200);
constexpr QRgb LabelBackground = qRgb(50, 50, 50);

class NoChooser final : public FileChooser {
public:
    QString Choose(FileChooserMode, const QString&) override { return {}; }
};

struct HiDpiViewFixture : ::testing::Test {
    SharedSettings Settings;
    RecordingPrompts Prompts;
    NoChooser Chooser;
    std::unique_ptr<CPlintharView> View;

    void SetUp() override
    {
        Settings.ResetForNewView();
        View = std::make_unique<CPlintharView>(Settings, Prompts, Chooser);
        View->resize(1000, 700);
        View->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View.get()));
        ASSERT_EQ(View->devicePixelRatioF(), 2.0) << "this test needs a scale factor of 2";
        // A few bricks of several styles and turns, one of them selected, on two layers.
        std::vector<PlacedBrick>& bricks = TestLayers(View->State()).Slot(0)->Bricks;
        const int rotations[] = {3, 5, 0, 9, 14, 20};
        for (int i = 0; i < 6; ++i)
            bricks.push_back({.X = -300 + 130 * i, .Y = 40 * i - 100, .StyleId = i % 4, .Rotation = rotations[i]});
        bricks[2].Selected = 1;
        Settle();
    }
    void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The same scene painted at one pixel per logical pixel, as the command
    // line's render paints it.
    QImage PictureAtRatioOne()
    {
        QImage image(View->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintContext ctx{painter, painter, View->size(), View->State(), Settings};
        ::PaintScene(ctx);
        return image;
    }
};

// A whole scene painted afresh by one painter in the screen's pixels.
QImage FreshPicture(HiDpiViewFixture& f)
{
    QImage image(f.View->size() * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    image.fill(Qt::black);
    QPainter painter(&image);
    PaintContext ctx{painter, painter, f.View->size(), f.View->State(), f.Settings};
    ::PaintScene(ctx);
    return image;
}

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

bool IsFace(QRgb c) { return c != Black && c != Grey && c != LabelText && c != LabelBackground; }

// Black pixels with a face on both sides along a row or a column: the one
// pixel wide outlines between faces. A pixel-doubled picture has none.
int ThinOutlinePixels(const QImage& image)
{
    int count = 0;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (At(image, x, y) != Black)
                continue;
            if ((IsFace(At(image, x - 1, y)) && IsFace(At(image, x + 1, y)))
                || (IsFace(At(image, x, y - 1)) && IsFace(At(image, x, y + 1))))
                ++count;
        }
    return count;
}

TEST_F(HiDpiViewFixture, TheBufferHoldsTheScreensPixels)
{
    View->PaintNow();
    const QImage& picture = View->Picture();
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.size(), View->size() * 2);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(View->size()));

    // A resize follows in the screen's pixels.
    View->resize(640, 480);
    Settle();
    View->PaintNow();
    EXPECT_EQ(View->Picture().size(), QSize(1280, 960));
    EXPECT_EQ(View->Picture().devicePixelRatio(), 2.0);
}

TEST_F(HiDpiViewFixture, FacesMatchThePictureAtRatioOne)
{
    for (const bool grid : {false, true}) {
        SCOPED_TRACE(grid ? "with the grid" : "without the grid");
        Settings.SetShowGrid(grid);
        View->PaintNow();
        const QImage one = PictureAtRatioOne();
        const QImage& two = View->Picture();
        // Every logical pixel well inside an area of one colour (a face, the
        // background) covers four device pixels of that colour.
        int facePixels = 0;
        int mismatches = 0;
        for (int y = 2; y + 2 < one.height(); ++y)
            for (int x = 2; x + 2 < one.width(); ++x) {
                const QRgb c = At(one, x, y);
                if (c == LabelText || c == LabelBackground)
                    continue;
                bool uniform = true;
                for (int dy = -2; dy <= 2 && uniform; ++dy)
                    for (int dx = -2; dx <= 2 && uniform; ++dx)
                        uniform = At(one, x + dx, y + dy) == c;
                if (!uniform)
                    continue;
                facePixels += IsFace(c);
                for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                    if (At(two, 2 * x + d.x(), 2 * y + d.y()) != c && ++mismatches <= 5)
                        ADD_FAILURE() << "logical pixel " << x << "," << y << " device offset " << d.x() << ","
                                      << d.y() << ": " << std::hex << At(two, 2 * x + d.x(), 2 * y + d.y())
                                      << " instead of " << c;
            }
        EXPECT_EQ(mismatches, 0);
        // Enough of the bricks' faces were compared for the check to mean something.
        EXPECT_GT(facePixels, 2000);
    }
}

TEST_F(HiDpiViewFixture, HairlinesAreOneDevicePixelWide)
{
    View->PaintNow();
    const QImage one = PictureAtRatioOne();
    const QImage& two = View->Picture();
    const int w = View->width();
    const int h = View->height();
    // A point on a grey hairline, and whether the line runs across (so the
    // probe steps down) or upright (the probe steps right).
    struct Probe {
        QPoint At;
        bool Across;
    };
    const Probe probes[] = {
        {{110, 16}, true},  {{110, 214}, true}, {{16, 110}, false}, {{204, 110}, false}, // the sample frame
        {{110, 60}, false}, {{60, 110}, true},                                           // its cross-hair
        {{w / 2, 0}, true}, {{0, h / 2}, false}, {{w / 2, h - 1}, true}, {{w - 1, h / 2}, false}, // the border
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(testing::Message() << "at " << probe.At.x() << "," << probe.At.y());
        ASSERT_EQ(At(one, probe.At.x(), probe.At.y()), Grey);
        int greyDevicePixels = 0;
        for (int step = -3; step <= 3; ++step) {
            const int x = 2 * probe.At.x() + (probe.Across ? 0 : step);
            const int y = 2 * probe.At.y() + (probe.Across ? step : 0);
            if (x >= 0 && y >= 0 && x < two.width() && y < two.height())
                greyDevicePixels += At(two, x, y) == Grey;
        }
        EXPECT_EQ(greyDevicePixels, 1);
    }
    // The bricks' outlines too: twice as long in device pixels, and one pixel wide.
    const int thinAtOne = ThinOutlinePixels(one);
    ASSERT_GT(thinAtOne, 100);
    EXPECT_GT(ThinOutlinePixels(two), 3 * thinAtOne / 2);
}

TEST_F(HiDpiViewFixture, LabelsKeepTheirSizeAndAreDrawnInDevicePixels)
{
    View->PaintNow();
    const QImage& two = View->Picture();
    const QString text = FrontLabelText(View->State().SampleFaceY);
    const QFontMetrics metrics(LabelFont());
    const QRect box(15, 15, metrics.horizontalAdvance(text), metrics.height());
    // The label's box is where it is at ratio one, in logical pixels.
    EXPECT_EQ(At(two, 2 * box.left(), 2 * box.top()), LabelBackground);
    EXPECT_EQ(At(two, 2 * box.right() + 1, 2 * box.bottom() + 1), LabelBackground);
    EXPECT_NE(At(two, 2 * box.right() + 2, 2 * box.top() + 4), LabelBackground);
    // Its text is not a doubled copy: some aligned 2 x 2 block holds two colours.
    int mixedBlocks = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb c = At(two, 2 * x, 2 * y);
            mixedBlocks += At(two, 2 * x + 1, 2 * y) != c || At(two, 2 * x, 2 * y + 1) != c
                           || At(two, 2 * x + 1, 2 * y + 1) != c;
        }
    EXPECT_GT(mixedBlocks, 20);
}

TEST_F(HiDpiViewFixture, PartialAndBandedPaintsGiveTheFreshPicture)
{
    // Without and with the pictures kept under and over the active layer.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "layer pictures kept" : "no layer pictures");
        View->Repainter().SetLayerCacheThreshold(kept ? 0 : std::size_t(-1));
        View->Repainter().Forget();
        View->PaintNow();
        EXPECT_EQ(View->Picture(), FreshPicture(*this));
        // Clicks and keys repaint only round the bricks they change.
        int partial = 0;
        for (const QPoint at : {QPoint(640, 420), QPoint(500, 330), QPoint(720, 380)}) {
            QTest::mouseClick(View.get(), Qt::LeftButton, Qt::NoModifier, at);
            Settle();
            partial += View->LastPaintWasPartial();
            EXPECT_EQ(View->Picture(), FreshPicture(*this));
        }
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_Delete}) {
            QTest::keyClick(View.get(), key);
            Settle();
            partial += View->LastPaintWasPartial();
            EXPECT_EQ(View->Picture(), FreshPicture(*this));
        }
        EXPECT_GT(partial, 0);
    }
}

TEST_F(HiDpiViewFixture, AnElevationIsPaintedInDevicePixels)
{
    View->RunCommand(CommandId::ViewFrontElevation);
    Settle();
    ASSERT_EQ(View->Picture().devicePixelRatio(), 2.0);
    const DrawingState& state = View->State();
    OrthoFrame frame = View->CurrentOrthoFrame();
    frame.Scale *= 2;
    frame.Offset *= 2;
    QImage expected(View->size() * 2, QImage::Format_RGB32);
    PaintOrthoImage(expected, {state.Layers(), state.TheBrickTypes,
                               OrthoSlots(state.Layers(), state.ViewMode, Settings.ActiveLayer()), OrthoKind::Front,
                               frame, 1}, 1);
    QImage picture = View->Picture().copy();
    picture.setDevicePixelRatio(1.0);
    EXPECT_EQ(picture, expected);
}

TEST_F(HiDpiViewFixture, AClickLaysTheBrickUnderTheSameLogicalPoint)
{
    Settings.SetSnapToGrid(false);
    std::vector<PlacedBrick>& bricks = TestLayers(View->State()).Slot(0)->Bricks;
    const size_t before = bricks.size();
    QTest::mouseClick(View.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
    Settle();
    ASSERT_EQ(bricks.size(), before + 1);
    EXPECT_EQ(bricks.back().X, 67);
    EXPECT_EQ(bricks.back().Y, 67);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
