// The printer forms of the face painters, painted into an image.

#include "print/PrintGeometry.h"
#include "print/PrintPainters.h"

#include "model/BrickStyleList.h"
#include "model/Layer.h"
#include "platform/StreamPrompts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>

namespace {

// Grey that is neither the outline's black nor one of the face colours used here, so a pixel of
// this value means nothing was painted there. It is opaque, so the premultiplied image returns it
// unchanged.
constexpr QRgb Background = 0xFF404040;
constexpr QRgb Black = 0xFF000000;
// Code 3 of an unselected brick.
constexpr QRgb SideYColour = 0xFFA2920D;
constexpr QRgb TopColour = 0xFFE3F43B;
constexpr QRgb SideXColour = 0xFFE3F49F;

// The three sides differ, so a mixed-up width, length or height moves the faces. The cube is small
// enough to stand alone at its place when several layers are painted.
constexpr std::int32_t BrickStyleId = 7; // 100 wide, 440 long, 215 high
constexpr std::int32_t CubeStyleId = 2;  // 40 each way

// Fixture that holds the layers, a catalogue of two styles, the recorded prompts and the image
// painted on. A test fills slots through AddLayer, paints through Paint and then probes single
// pixels with At. Tests that need the page or the painter itself build them from Page.
class PrintPaintersTest : public ::testing::Test {
protected:
    Layer Layers;
    BrickStyleList Styles;
    RecordingPrompts Prompts;
    QImage Image{1000, 700, QImage::Format_ARGB32_Premultiplied};

    PrintPaintersTest()
    {
        Image.fill(Background);
        BrickStyle brick;
        brick.Id = BrickStyleId;
        brick.Width = 100;
        brick.Length = 440;
        brick.Height = 215;
        Styles.Append(brick);
        BrickStyle cube;
        cube.Id = CubeStyleId;
        cube.Width = cube.Length = cube.Height = 40;
        Styles.Append(cube);
    }

    // Replaces whatever the slot held and returns the new layer, so bricks can be assigned in the
    // same statement. The slot is not range checked here and must lie within LayerSlots.
    DrawingLayer& AddLayer(int slot, std::int32_t level = 0)
    {
        return Layers.LayerSlots[size_t(slot)].emplace(QStringLiteral("Layer %1").arg(slot), level);
    }

    // A page on which a brick at (0, 0) of layer 0 is anchored at (600, 300)
    // and drawn at the screen's size.
    PrintPage Page(QPainter& painter)
    {
        // PreviewFrameLeft and LeftMarginQuarter keep their defaults, which have to cancel for x
        // to be 600. Scale times size factor is 1 x 0.25, the quarter used on screen; tests with
        // page scale 0.5 set the factor to 0.5 to keep that product.
        PrintPage page{painter, Layers, Styles};
        page.PageScale = 1.0f;
        page.SizeFactor = 0.25f;
        page.PixelMinX = 0;
        page.PixelMinY = 0;
        page.TopMarginQuarter = 300;
        return page;
    }

    // The callable may change the page before painting. Painting only collects messages in the
    // page's report; they reach Prompts once it is done. The painter ends when this returns, so
    // the image can be read or painted on again afterwards.
    template <class Painting>
    void Paint(Painting paint)
    {
        QPainter painter(&Image);
        PrintPage page = Page(painter);
        paint(page);
        ShowPaintMessages(page.Report.Messages, Prompts);
    }

    QRgb At(int x, int y) const { return Image.pixel(x, y); }

    // Compares the whole image, which also catches stray paint that single pixel probes would
    // miss.
    bool Untouched() const
    {
        QImage blank(Image.size(), Image.format());
        blank.fill(Background);
        return Image == blank;
    }
};

} // namespace

TEST_F(PrintPaintersTest, AnchorFromThePixelExtentsAndTheMargins)
{
    // A page needs a painter, but only arithmetic is tested here, so one pixel is enough.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    PrintPage page{painter, Layers, Styles};
    page.PreviewFrameLeft = 510;
    page.PixelMinX = -105;
    page.PixelMinY = -35;
    page.LeftMarginQuarter = 150;
    page.TopMarginQuarter = 150;
    struct Case {
        std::int32_t X, Y;
        std::int64_t LevelOffset;
        QPoint Anchor;
    };
    // The square is halved as an integer before the root is taken: for x = 3, 9 / 2 is 4 and sX is
    // 2, giving 345 + 2 = 347 and 185 - 50 + 2 = 137. Fractions are kept until the whole sum is
    // cut: for (-100, 50), 345 - 70.71 - 35.36 = 238.93 becomes 238, whereas cutting each term
    // first would give 240.
    const Case cases[] = {
        // x: sX - sY + 600 - 510 + 105 + 150; y: sX + sY + offset + 35 + 150.
        {0, 0, 0, {345, 185}},
        {100, 0, -20, {415, 235}},   // sX 70.71
        {-100, 50, 0, {238, 149}},   // sX -70.71, sY 35.36
        {1, 0, 0, {345, 185}},       // 1 x 1 / 2 is 0
        {3, 0, -50, {347, 137}},     // sX 1.41
        {-1000, 0, 0, {-362, -522}}, // -362.1 and -522.1 truncated toward zero, not down
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintBrickAnchor(page, PlacedBrick{c.X, c.Y, 1, 3, 0}, c.LevelOffset), c.Anchor)
            << c.X << ", " << c.Y;
}

TEST_F(PrintPaintersTest, FacePointsAreScaledAboutTheSurfaceOrigin)
{
    // Page scale 0.5 with size factor 0.5 gives the screen's box (a quarter),
    // whose corners about (600, 300) are then halved.
    const BrickStyle& style = *Styles.Find(BrickStyleId);
    const BoxExtents box = PrintBrickExtents(style, 3, 0.5f, 0.5f);
    const QPoint anchor(600, 300);
    struct Case {
        FaceGeometry Face;
        std::array<QPoint, 4> Corners;
        QRgb Fill;
    };
    const Case cases[] = {
        {FaceYGeometry(box, 3, anchor, 0), {{{276, 151}, {284, 160}, {284, 187}, {276, 178}}}, SideYColour},
        {FaceUpGeometry(box, 3, anchor, 0), {{{315, 112}, {323, 121}, {284, 160}, {276, 151}}}, TopColour},
        {FaceXGeometry(box, 3, anchor, 0), {{{284, 160}, {323, 121}, {323, 148}, {284, 187}}}, SideXColour},
    };
    for (const Case& c : cases) {
        const FaceGeometry scaled = ScaledToPage(c.Face, 0.5f);
        EXPECT_EQ(scaled.Corners, c.Corners);
        EXPECT_EQ(scaled.Fill, c.Fill);
        // Stops the test on a mismatch, so the loop below compares only segments that both faces
        // have. Entries past SegmentCount carry no meaning.
        ASSERT_EQ(scaled.SegmentCount, c.Face.SegmentCount);
        for (int i = 0; i < scaled.SegmentCount; ++i) {
            const QLine& s = scaled.Segments[size_t(i)];
            const QLine& o = c.Face.Segments[size_t(i)];
            EXPECT_EQ(s, QLine(int(o.x1() * 0.5), int(o.y1() * 0.5), int(o.x2() * 0.5), int(o.y2() * 0.5)));
        }
    }
    // Truncation toward zero of negative points.
    FaceGeometry negative;
    // Halving gives -1.5, -2.5, 1.5, 2.5 and -0.5. Rounding down would turn -3 into -2 and -5 into
    // -3, so the negative points tell the two apart.
    negative.Corners = {{{-3, -5}, {3, 5}, {-1, 1}, {0, 0}}};
    EXPECT_EQ(ScaledToPage(negative, 0.5f).Corners, (std::array<QPoint, 4>{{{-1, -2}, {1, 2}, {0, 0}, {0, 0}}}));
}

TEST_F(PrintPaintersTest, ABricksFacesLandWhereTheArithmeticSays)
{
    AddLayer(0).Bricks = {{0, 0, BrickStyleId, 3, 0}};
    Paint([](PrintPage& page) {
        // The anchor's terms cancel to (600, 300).
        page.PageScale = 0.5f;
        page.SizeFactor = 0.5f;
        // With the brick at (0, 0), x is 600 - 510 + 105 + 405 = 600 and y is 40 + 260 = 300. Each
        // term is non-zero, so one left out or given the wrong sign shifts the brick. The page
        // scale then halves the result to (300, 150).
        page.PreviewFrameLeft = 510;
        page.PixelMinX = -105;
        page.LeftMarginQuarter = 405;
        page.PixelMinY = -40;
        page.TopMarginQuarter = 260;
        EXPECT_EQ(PaintPrintLayer(page, 0), 0);
    });
    // The probes lie well inside the scaled faces: the side from x 276 to 284, the top around its
    // middle (299, 136), the other side from x 284 to 323. The two sides share the edge at x 284,
    // probed below.
    EXPECT_EQ(At(280, 169), SideYColour);
    EXPECT_EQ(At(299, 136), TopColour);
    EXPECT_EQ(At(303, 154), SideXColour);
    // The front vertical edge is outlined.
    EXPECT_EQ(At(284, 175), Black);
    // Nothing at the unscaled places, nor beyond the faces.
    EXPECT_EQ(At(560, 338), Background);
    // The anchor before scaling; the next two points lie just left of x 276 and just right of x
    // 323, the outermost corners.
    EXPECT_EQ(At(600, 300), Background);
    EXPECT_EQ(At(270, 165), Background);
    EXPECT_EQ(At(330, 130), Background);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(PrintPaintersTest, SelectedBricksKeepTheirOrdinaryColours)
{
    // The last value marks the brick selected. Scale and anchor match the previous test, so the
    // same three pixels must show the same colours.
    AddLayer(0).Bricks = {{0, 0, BrickStyleId, 3, 1}};
    Paint([](PrintPage& page) {
        page.PageScale = 0.5f;
        page.SizeFactor = 0.5f;
        page.TopMarginQuarter = 300;
        PaintPrintLayers(page, 0, 0);
    });
    EXPECT_EQ(At(280, 169), SideYColour);
    EXPECT_EQ(At(299, 136), TopColour);
    EXPECT_EQ(At(303, 154), SideXColour);
}

TEST_F(PrintPaintersTest, ALayerStandsOnTheLevelsOfTheLayersBelowButLayerZero)
{
    AddLayer(0, 10);
    AddLayer(1, 20);
    // The rise is 20 + 30 = 50: the layer's own level counts, layer 0's 10 does not. Adding the 10
    // would move the top to y 228 to 242 and colour the probe at 235; using only the layer's own
    // 30 would move it to 258 to 272 and colour the one at 266.
    AddLayer(2, 30).Bricks = {{0, 0, CubeStyleId, 3, 0}};
    Paint([](PrintPage& page) { EXPECT_EQ(PaintPrintLayer(page, 2), 0); });
    // Anchored at (600, 300 - 50); the cube's top spans y 238 to 252 there.
    EXPECT_EQ(At(600, 245), TopColour);
    EXPECT_EQ(At(600, 235), Background);
    EXPECT_EQ(At(600, 266), Background);
}

TEST_F(PrintPaintersTest, PaintLayerOfAnEmptySlot)
{
    // Gives the page something to paint, so falling back to layer 0 for a bad slot would show in
    // the image.
    AddLayer(0).Bricks = {{0, 0, CubeStyleId, 3, 0}};
    QPainter painter(&Image);
    PrintPage page = Page(painter);
    // Slots 1, 3 and 49 exist but are empty; 50, -1 and 1000 lie outside the 50 slots. Both kinds
    // return -1.
    for (int slot : {1, 3, 49, 50, -1, 1000})
        EXPECT_EQ(PaintPrintLayer(page, slot), -1) << slot;
    // Painting has to end before the image is compared.
    painter.end();
    EXPECT_TRUE(Untouched());
}

TEST_F(PrintPaintersTest, TheViewModeChoosesTheLayers)
{
    // One cube per layer, each at its own place; slots 3 to 48 are empty.
    AddLayer(0).Bricks = {{0, 0, CubeStyleId, 3, 0}};
    AddLayer(1).Bricks = {{100, 0, CubeStyleId, 3, 0}};
    AddLayer(2).Bricks = {{-100, 0, CubeStyleId, 3, 0}};
    AddLayer(49).Bricks = {{0, 100, CubeStyleId, 3, 0}};
    // Each probe is the cube's anchor moved up 5 pixels, inside its top face. For (100, 0) the
    // anchor is (670, 370), hence (670, 365). The layers have level 0, so none is raised.
    const std::map<int, QPoint> topOf = {{0, {600, 295}}, {1, {670, 365}}, {2, {529, 224}}, {49, {529, 365}}};

    struct Case {
        std::int32_t ViewMode, ActiveLayer;
        std::set<int> Painted;
    };
    // Mode 0 paints every layer. Otherwise the active layer is capped at 49 and a positive mode n
    // paints the n layers ending there, cut off at slot 0: {2, 2} gives 1 and 2, {2, 0} only 0,
    // {1, 60} only 49, {50, 49} all. A negative mode or active layer paints nothing.
    const Case cases[] = {
        {0, 0, {0, 1, 2, 49}}, {0, 70, {0, 1, 2, 49}}, {2, 0, {0}},     {2, 1, {0, 1}},
        {2, 2, {1, 2}},        {1, 60, {49}},          {3, 49, {49}},   {50, 49, {0, 1, 2, 49}},
        {1, 2, {2}},           {-1, 2, {}},            {2, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view mode " << c.ViewMode << " active layer " << c.ActiveLayer);
        // Wipes the previous case's cubes, which would otherwise count as painted.
        Image.fill(Background);
        Paint([&](PrintPage& page) { PaintPrintLayers(page, c.ViewMode, c.ActiveLayer); });
        for (const auto& [slot, at] : topOf)
            EXPECT_EQ(At(at.x(), at.y()), c.Painted.count(slot) ? TopColour : Background) << "layer " << slot;
    }
}

TEST_F(PrintPaintersTest, AnEmptyCatalogueIsReportedOncePerPage)
{
    AddLayer(0).Bricks = {{0, 0, 1, 3, 0}, {50, 0, 1, 3, 0}, {0, 50, 1, 3, 0}};
    AddLayer(1).Bricks = {{0, 0, 1, 3, 0}};
    // The report depends on the catalogue having no styles at all, not on the id being absent.
    // Four bricks in two layers would each fail their lookup, yet one message is expected.
    Styles.Clear();
    {
        // Scoped so that this painter ends before Paint opens another on the same image; a device
        // takes one painter at a time.
        QPainter painter(&Image);
        PrintPage page = Page(painter);
        PaintPrintLayers(page, 0, 0);
        // Asserted rather than expected, since the lines below index the first message.
        ASSERT_EQ(page.Report.Messages.size(), 1);
        EXPECT_EQ(page.Report.Messages[0].Text, QStringLiteral("Unable to find brick style\nTheBrickTypes->pBase==NULL"));
        EXPECT_EQ(page.Report.Messages[0].Buttons, PromptButtons::Ok);
        EXPECT_TRUE(page.EmptyCatalogueReported);
        // Painting the same page again says nothing more.
        PaintPrintLayers(page, 0, 0);
        PaintPrintLayer(page, 1);
        EXPECT_EQ(page.Report.Messages.size(), 1);
        ShowPaintMessages(page.Report.Messages, Prompts);
    }
    // The next preview or print is a new page and says it again.
    Paint([](PrintPage& page) { PaintPrintLayer(page, 0); });
    // One message from each of the two pages.
    EXPECT_EQ(Prompts.Messages.size(), 2);
    EXPECT_TRUE(Untouched());
}

TEST_F(PrintPaintersTest, AMissingStyleIsSkippedSilently)
{
    // Style 99 is absent from a catalogue that does hold styles, so unlike an empty catalogue it
    // gives no message. The brick comes first, to show that the loop goes on after it.
    AddLayer(0).Bricks = {{0, 0, 99, 3, 0}, {100, 0, CubeStyleId, 3, 0}};
    Paint([](PrintPage& page) { PaintPrintLayers(page, 0, 0); });
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(At(600, 295), Background);
    // The bricks after it are still painted.
    EXPECT_EQ(At(670, 365), TopColour);
}

TEST_F(PrintPaintersTest, PrintingTwiceGivesTheSamePageAndLeavesThePainterAsItWas)
{
    // Mixes rotations, both styles, a selected brick and a raised second layer, so that many face
    // colours and overlaps reach the colour check at the end.
    AddLayer(0, 4).Bricks = {{0, 0, BrickStyleId, 3, 0}, {120, -40, BrickStyleId, 13, 1}, {-60, 90, CubeStyleId, 21, 0}};
    AddLayer(1, 54).Bricks = {{30, 30, BrickStyleId, 7, 0}, {-150, 10, CubeStyleId, 0, 0}};
    auto print = [this](QImage& image) {
        image.fill(Background);
        QPainter painter(&image);
        // Pen, brush and antialiasing are set to values the painters would not choose themselves,
        // so a state that is not restored shows up in the checks after painting.
        const QPen pen(Qt::red, 3);
        painter.setPen(pen);
        painter.setBrush(Qt::blue);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PrintPage page{painter, Layers, Styles};
        page.PageScale = 0.9129974f; // step 10
        page.SizeFactor = 0.28350016f;
        page.PreviewFrameLeft = 510;
        page.PixelMinX = -200;
        page.PixelMinY = -100;
        page.LeftMarginQuarter = 150;
        page.TopMarginQuarter = 150;
        PaintPrintLayers(page, 0, 0);
        EXPECT_EQ(painter.pen(), pen);
        EXPECT_EQ(painter.brush(), QBrush(Qt::blue));
        EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    };
    QImage first(Image.size(), Image.format());
    QImage second(Image.size(), Image.format());
    print(first);
    print(second);
    EXPECT_EQ(first, second);
    // Untouched looks at the fixture's image. Without this check two blank pages would also
    // compare equal.
    Image = first;
    EXPECT_FALSE(Untouched());
    // Antialiasing stays off while the faces are filled: only face colours,
    // black and the background appear.
    std::set<QRgb> colours;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            colours.insert(first.pixel(x, y));
    // The background, the outline and twelve face colours. They need not all appear, but a blended
    // edge pixel or a selection colour would add one outside the set.
    const std::set<QRgb> allowed = {Background, Black, 0xFFE3F43B, 0xFFE07760, 0xFF00A5C3, 0xFF00B074,
                                    0xFF8E5528, 0xFFA2920D, 0xFFE3F49F, 0xFFE077C4, 0xFF00A55F,
                                    0xFF00B0D8, 0xFF8E55F0, 0xFFA29271};
    for (QRgb c : colours)
        EXPECT_TRUE(allowed.count(c)) << std::hex << c;
}
