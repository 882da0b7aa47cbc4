// The exported pictures: PNG, SVG and PDF of one drawing agree on the faces'
// colours at their centres; the drawing-only and white-background options.

#include "PictureTestSupport.h"
#include "support/NewWindowSettings.h"

#include "support/DocumentTestAccess.h"
#include "render/Labels.h"
#include "render/SamplePainter.h"
#include "render/ScenePainter.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;

class PictureExport : public ::testing::Test {
protected:
    NewWindowSettings Settings;
    DrawingState View;
    QTemporaryDir Scratch;
    const QSize Client{1000, 800};

    PictureExport()
    {
        // Bricks of the default style, apart, in six orientations; one selected.
        Layer& layers = EmptiedTestLayers(View.Document);
        layers.LayerSlots[0].emplace(QStringLiteral("Ground"), 0);
        const PlacedBrick bricks[] = {{0, 0, 0, 3},     {200, 0, 0, 0},  {0, 200, 0, 7},
                                      {200, 200, 0, 12, 1}, {350, 100, 0, 20}, {100, 350, 0, 5}};
        for (const PlacedBrick& brick : bricks)
            layers.LayerSlots[0]->Bricks.push_back(brick);
    }

    PictureScene Scene(PictureOptions options = {}) const { return {View, Settings, Client, options}; }

    QImage Picture(PictureFormat format, PictureOptions options = {})
    {
        const char* names[] = {"picture.png", "picture.svg", "picture.pdf"};
        return WriteAndRasterise(Scene(options), format, Scratch.filePath(names[int(format)]), Scratch);
    }

    // Where the sample brick's top face and the "Front" label lie.
    QPoint SampleTopCentre() const
    {
        QPainter idle;
        const PaintContext ctx{idle, idle, Client, View, Settings};
        const FaceGeometry top = SampleFaceUpGeometry(SampleExtents(ctx), View.SampleFaces());
        QPoint sum;
        for (const QPoint& corner : top.Corners)
            sum += corner;
        return sum / 4;
    }
    static QPoint InFrontLabel() { return FrontLabelAt + QPoint(2, 2); }
};

TEST_F(PictureExport, PngSvgAndPdfShowEveryFaceInItsColourAtItsCentre)
{
    if (!RasterToolsInstalled())
        GTEST_SKIP() << RasterToolsMissing;
    const std::vector<FaceCentre> faces = FaceCentresOf(View, Settings, Client, 0);
    ASSERT_EQ(faces.size(), 18u);
    for (const PictureOptions options : {PictureOptions{}, PictureOptions{true, false}, PictureOptions{false, true},
                                         PictureOptions{true, true}}) {
        SCOPED_TRACE(testing::Message() << "drawing only " << options.DrawingOnly << ", white "
                                        << options.WhiteBackground);
        const QImage png = Picture(PictureFormat::Png, options);
        ASSERT_EQ(png.size(), Client);
        for (PictureFormat format : {PictureFormat::Svg, PictureFormat::Pdf}) {
            SCOPED_TRACE(format == PictureFormat::Svg ? "SVG" : "PDF");
            const QImage vector = Picture(format, options);
            ASSERT_FALSE(vector.isNull());
            // The page or the document is the window's size (SVG's in
            // millimetres, so within a pixel).
            EXPECT_LE(std::abs(vector.width() - Client.width()), 1);
            EXPECT_LE(std::abs(vector.height() - Client.height()), 1);
            for (const FaceCentre& face : faces) {
                EXPECT_EQ(png.pixel(face.At), face.Fill) << face.At.x() << "," << face.At.y();
                EXPECT_TRUE(Near(vector.pixel(face.At), face.Fill, 2))
                    << face.At.x() << "," << face.At.y() << " " << std::hex << vector.pixel(face.At);
            }
            EXPECT_EQ(FacePixelsMissingFrom(png, vector, 2), 0);
            EXPECT_EQ(FacePixelsMissingFrom(vector, png, 2), 0);
            // The ground shows where nothing is drawn.
            EXPECT_TRUE(Near(vector.pixel(Client.width() - 20, 20), options.WhiteBackground ? White : Black, 2));
        }
    }
}

TEST_F(PictureExport, AtAZoomTheVectorsShowTheFacesWhereThePngHasThem)
{
    if (!RasterToolsInstalled())
        GTEST_SKIP() << RasterToolsMissing;
    Settings.SetShowGrid(true);
    for (double factor : {2.0, 0.5}) {
        SCOPED_TRACE(factor);
        PictureScene scene = Scene();
        scene.Zoom = ZoomAboutDisplayOrigin(factor, View.Layers(), Settings);
        const QImage png = WriteAndRasterise(scene, PictureFormat::Png, Scratch.filePath("zoom.png"), Scratch);
        // The zoom reaches the picture.
        EXPECT_NE(png, Picture(PictureFormat::Png));
        for (PictureFormat format : {PictureFormat::Svg, PictureFormat::Pdf}) {
            const QImage vector = WriteAndRasterise(
                scene, format, Scratch.filePath(format == PictureFormat::Svg ? "zoom.svg" : "zoom.pdf"), Scratch);
            ASSERT_FALSE(vector.isNull());
            EXPECT_EQ(FacePixelsMissingFrom(png, vector, 2), 0);
            EXPECT_EQ(FacePixelsMissingFrom(vector, png, 2), 0);
        }
    }
}

TEST_F(PictureExport, DrawingOnlyLeavesOutTheSamplePanelAndTheLabels)
{
    const QImage whole = Picture(PictureFormat::Png);
    const QImage drawing = Picture(PictureFormat::Png, {.DrawingOnly = true});
    EXPECT_TRUE(IsFaceColour(whole.pixel(SampleTopCentre())));
    EXPECT_EQ(whole.pixel(InFrontLabel()), qRgb(50, 50, 50));
    // The overlay's "Layer = " caption.
    EXPECT_EQ(whole.pixel(252, 22), qRgb(50, 50, 50));
    for (QPoint p : {SampleTopCentre(), InFrontLabel(), QPoint(252, 22), QPoint(16, 100)})
        EXPECT_EQ(drawing.pixel(p), Black) << p.x() << "," << p.y();
    // Nothing else differs: the same body, the same bricks.
    for (const FaceCentre& face : FaceCentresOf(View, Settings, Client, 0))
        EXPECT_EQ(drawing.pixel(face.At), whole.pixel(face.At));

    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    PaintReport report;
    ASSERT_TRUE(WriteVectorPicture(PictureFormat::Svg, Scene({.DrawingOnly = true}), svg, report));
    EXPECT_FALSE(svg.data().contains("<text"));
    svg.buffer().clear();
    svg.seek(0);
    ASSERT_TRUE(WriteVectorPicture(PictureFormat::Svg, Scene(), svg, report));
    EXPECT_TRUE(svg.data().contains(">Front 0</text>"));
}

TEST_F(PictureExport, WhiteBackgroundKeepsTheBricksAndTheOutlinesAndDarkensTheMarkers)
{
    // The markers apart: the ground one at (600, 300), the display and
    // active-layer ones above it; the grid on.
    Settings.SetDisplayOffsetY(-100);
    Settings.SetShowGrid(true);
    Settings.SetGridWidth(115);
    TestLayers(View).LayerSlots[1].emplace(QStringLiteral("Upper"), 60);
    Settings.SetActiveLayer(1);
    const QImage black = Picture(PictureFormat::Png);
    const QImage white = Picture(PictureFormat::Png, {.WhiteBackground = true});

    // A point on each piece, beyond the bricks and the grids: down each +X axis
    // from its marker; the active layer's dotted line starts with a dash.
    struct Piece {
        const char* Name;
        QPoint At;
        QRgb OnBlack;
        QRgb OnWhite;
    };
    const Piece pieces[] = {
        {"ground axes", {650, 350}, qRgb(0, 201, 241), qRgb(0, 122, 170)},
        {"display axes above layer 0", {640, 240}, qRgb(120, 120, 120), qRgb(120, 120, 120)},
        {"active-layer axes", {601, 141}, qRgb(190, 190, 190), qRgb(96, 96, 96)},
        {"border", {0, 400}, qRgb(190, 190, 190), qRgb(190, 190, 190)},
        {"sample frame", {16, 100}, qRgb(190, 190, 190), qRgb(96, 96, 96)},
        {"ground", {Client.width() - 20, 20}, Black, White},
    };
    for (const Piece& piece : pieces) {
        EXPECT_EQ(black.pixel(piece.At), piece.OnBlack) << piece.Name;
        EXPECT_EQ(white.pixel(piece.At), piece.OnWhite) << piece.Name;
    }
    // The active layer's grid: its first line of constant Y starts one step
    // down the +Y axis from the marker at (600, 140).
    EXPECT_EQ(black.pixel(589, 170), qRgb(223, 232, 87));
    EXPECT_EQ(white.pixel(589, 170), qRgb(150, 140, 0));

    // Bricks keep their colours; their outlines stay black.
    for (const FaceCentre& face : FaceCentresOf(View, Settings, Client, 0))
        EXPECT_EQ(white.pixel(face.At), face.Fill);
    QPainter idle;
    const PaintContext ctx{idle, idle, Client, View, Settings};
    const ScenePoint origin = ScreenLayerOrigin(ctx, 0);
    const PlacedBrick& brick = View.Layers().Slot(0)->Bricks.front();
    const QPointF anchor = BrickAnchor(double(origin.x), double(origin.y), brick.X, brick.Y);
    const FaceGeometry x = FaceXGeometry(BrickExtents(*View.TheBrickTypes.Find(0), brick.Rotation), brick.Rotation,
                                         QPoint(int(anchor.x()), int(anchor.y())), 0);
    const QLine edge = x.Segments[0];
    EXPECT_EQ(black.pixel(edge.center()), Black);
    EXPECT_EQ(white.pixel(edge.center()), Black);
}

TEST_F(PictureExport, WithNoOptionThePngIsTheWindowsPicture)
{
    // What the window's paint gives, painted as the command line always did.
    QImage expected(Client, QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        PaintContext ctx{painter, painter, Client, View, Settings};
        PaintScene(ctx);
    }
    PaintReport report;
    EXPECT_EQ(PaintPictureImage(Scene(), 1.0, report), expected);
    const QImage doubled = PaintPictureImage(Scene(), 2.0, report);
    EXPECT_EQ(doubled.size(), Client * 2);
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
}

TEST(PictureFormat, IsToldByTheExtensionInAnyLetterCase)
{
    struct Case {
        const char* Path;
        std::optional<PictureFormat> Format;
    };
    const Case cases[] = {
        {"wall.png", PictureFormat::Png},
        {"WALL.PNG", PictureFormat::Png},
        {"wall.Svg", PictureFormat::Svg},
        {"/tmp/site.v2/wall.pdf", PictureFormat::Pdf},
        {"wall.svg.PDF", PictureFormat::Pdf},
        {"wall.jpg", std::nullopt},
        {"wall.svgz", std::nullopt},
        {"wall.png.bak", std::nullopt},
        {"wall.drw", std::nullopt},
        // No extension at all: the PNG the command line always wrote.
        {"wall", PictureFormat::Png},
        {"/dev/stdout", PictureFormat::Png},
        {"/tmp/site.v2/wall", PictureFormat::Png},
        {".png", PictureFormat::Png},
        {"wall.", PictureFormat::Png},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureFormatOf(QString::fromUtf8(c.Path)), c.Format) << c.Path;
    EXPECT_EQ(PictureFormatsText(), "PNG (.png), SVG (.svg) or PDF (.pdf)");
}

} // namespace
