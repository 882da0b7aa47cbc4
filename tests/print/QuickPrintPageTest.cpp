// Quick print's page: the texts, the layers of the view mode without
// selection colours, the axes centred on the page, the paint order, and the
// page painted onto a PDF printer.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "print/QuickPrintPage.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"
#include "render/PaintReport.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr QRgb PageGrey = 0xFF808080; // no piece of the page has this colour
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb TopFace = 0xFFE3F43B;      // FaceColours[0], the unselected top of style 9
constexpr QRgb SelectedFace = 0xFF00C0F4; // the same face selected
constexpr QRgb FrameGrey = 0xFFBEBEBE;

class QuickPrintPageTest : public ::testing::Test {
protected:
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;
    // The page is larger than the window, as paper is.
    QImage Page{2400, 1600, QImage::Format_RGB32};
    QImage Window{1600, 900, QImage::Format_RGB32};

    QuickPrintPageTest()
    {
        Page.fill(PageGrey);
        Window.fill(0xFF404040);
    }

    void Print()
    {
        QPainter page(&Page);
        QPainter window(&Window);
        PaintContext ctx{page, window, Window.size(), View, Settings};
        // Quick print stores what the page leaves ActiveLayer with before it prints.
        SettleQuickPrintActiveLayer(ctx, Settings);
        PaintQuickPrintPage(ctx, Page.rect());
        Apply(ctx.Report);
    }

    // What quick print does with a page's report once the page is done.
    void Apply(const PaintReport& report)
    {
        LogPaintLines(report, View);
        ShowPaintMessages(report.Messages, Prompts);
    }

    QRgb At(int x, int y) const { return Page.pixel(x, y); }

    int Count(const QRect& area, QRgb colour) const
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += Page.pixel(x, y) == colour;
        return n;
    }

    // Black letters on an opaque white box in the text band from x.
    bool TextAt(int x) const
    {
        const QRect band(x, 15, 600, 100);
        return Count(band, White) > 5000 && Count(band, Black) > 200;
    }

    // Slot i holds one block whose anchor lies 282 (i - 2) pixels right of
    // the origin, so each slot's block is seen on its own at (TopOf(i), 270).
    void FillSlots(int count)
    {
        TestLayers(View).Clear();
        for (int i = 0; i < count; ++i) {
            if (!TestLayers(View).LayerSlots[size_t(i)])
                TestLayers(View).LayerSlots[size_t(i)].emplace(QStringLiteral("Layer %1").arg(i), 0);
            TestLayers(View).LayerSlots[size_t(i)]->Bricks = {
                PlacedBrick{.X = 200 * (i - 2), .Y = -200 * (i - 2), .StyleId = 9, .Rotation = 3}};
        }
    }
    static int TopOf(int slot) { return 600 + 282 * (slot - 2); }
};

TEST_F(QuickPrintPageTest, ActiveLayerTextOnlyInViewModesAboveZero)
{
    for (const std::int32_t viewMode : {0, 1, 2, 3}) {
        Page.fill(PageGrey);
        View.ViewMode = viewMode;
        Print();
        EXPECT_TRUE(TextAt(15)) << viewMode;
        EXPECT_EQ(TextAt(900), viewMode > 0) << viewMode;
    }
    // Each box's top left corner is the text's point.
    EXPECT_EQ(At(15, 15), White);
    EXPECT_NE(At(14, 15), White);
    EXPECT_NE(At(15, 14), White);
    EXPECT_EQ(At(900, 15), White);
    EXPECT_NE(At(899, 15), White);
    EXPECT_NE(At(900, 14), White);
    // The cell is (nearly) 100 pixels tall.
    EXPECT_EQ(At(15, 110), White);
    EXPECT_NE(At(15, 116), White);
}

TEST_F(QuickPrintPageTest, TextsAreTheFrontFaceAndTheActiveLayer)
{
    View.SampleFaceY = 4;
    Settings.SetActiveLayer(0);
    View.ViewMode = 1;
    Print();
    // The boxes are as wide as the texts they hold.
    const QFontMetrics metrics(QuickPrintFont(&Page), &Page);
    const int front = metrics.horizontalAdvance(QStringLiteral("Front 4"));
    const int active = metrics.horizontalAdvance(QStringLiteral("Active Layer 0"));
    EXPECT_EQ(At(15 + front - 1, 15), White);
    EXPECT_NE(At(15 + front + 1, 15), White);
    EXPECT_EQ(At(900 + active - 1, 15), White);
    EXPECT_NE(At(900 + active + 1, 15), White);
    EXPECT_EQ(ActiveLayerText(12), "Active Layer 12");
}

TEST_F(QuickPrintPageTest, FontIsACellOf100PixelsSetWide)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QPaintDevice* devices[] = {&Page, &printer};
    for (const QPaintDevice* device : devices) {
        const QFont font = QuickPrintFont(device);
        const QFontMetricsF metrics(font, device);
        EXPECT_LE(metrics.height(), 100.5);
        EXPECT_GT(metrics.height(), 95);
        // An average width of 100 pixels is well over twice the face's own at
        // that height.
        QFont plain = font;
        plain.setStretch(QFont::Unstretched);
        const QString sample = QStringLiteral("Front 0");
        EXPECT_GT(metrics.horizontalAdvance(sample), 2.2 * QFontMetricsF(plain, device).horizontalAdvance(sample));
    }
}

TEST_F(QuickPrintPageTest, ViewModeChoosesTheLayers)
{
    struct Case {
        std::int32_t viewMode, active;
        std::vector<int> printed;
        std::int32_t activeAfter;
    };
    const Case cases[] = {
        {0, 0, {0, 1, 2, 3, 4, 5}, 0},
        {0, 3, {0, 1, 2, 3, 4, 5}, 3},
        {3, 0, {0}, 0},
        {2, 5, {4, 5}, 5},
        {1, 3, {3}, 3},
        {3, 5, {3, 4, 5}, 5},
        // Lowered to 49 first: the empty slots 48 and 49.
        {2, 60, {}, 49},
    };
    for (const Case& c : cases) {
        FillSlots(6);
        Page.fill(PageGrey);
        View.ViewMode = c.viewMode;
        Settings.SetActiveLayer(c.active);
        Print();
        for (int slot = 0; slot < 6; ++slot) {
            const bool expected = std::find(c.printed.begin(), c.printed.end(), slot) != c.printed.end();
            EXPECT_EQ(At(TopOf(slot), 270) == TopFace, expected)
                << "view mode " << c.viewMode << ", active " << c.active << ", slot " << slot;
        }
        EXPECT_EQ(Settings.ActiveLayer(), c.activeAfter) << c.viewMode << "/" << c.active;
    }
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(QuickPrintPageTest, SelectedBrickPrintsInItsOrdinaryColours)
{
    FillSlots(1);
    TestLayers(View).LayerSlots[0]->Bricks[0].Selected = 1;
    TestLayers(View).LayerSlots[0]->Bricks[0].X = 0;
    TestLayers(View).LayerSlots[0]->Bricks[0].Y = 0;
    Print();
    EXPECT_EQ(At(600, 270), TopFace);
    EXPECT_EQ(Count(QRect(500, 200, 200, 120), SelectedFace), 0);
}

TEST_F(QuickPrintPageTest, BricksOutsideTheWindowDoNotPrintThoughThePageHasRoom)
{
    FillSlots(1);
    // Anchor at x 600 + 1414, on the page (2400 wide) but right of the window (1600).
    TestLayers(View).LayerSlots[0]->Bricks[0].X = 1000;
    TestLayers(View).LayerSlots[0]->Bricks[0].Y = -1000;
    Print();
    EXPECT_EQ(Count(QRect(1900, 200, 300, 120), TopFace), 0);
}

TEST_F(QuickPrintPageTest, AxesAreCentredOnThePage)
{
    struct Case {
        std::int32_t active;
        QRgb axes;
    };
    for (const Case c : {Case{0, qRgb(50, 50, 50)}, Case{1, qRgb(240, 240, 240)}}) {
        FillSlots(2);
        // The active layer's dotted axes stand 100 pixels higher, clear of these.
        TestLayers(View).LayerSlots[1]->Bricks.clear();
        TestLayers(View).LayerSlots[1]->Level = 20;
        Settings.SetActiveLayer(c.active);
        Page.fill(PageGrey);
        Print();
        // Centre (1200, 800): the upright to the top edge, the axes down to the sides.
        EXPECT_EQ(At(1200, 400), c.axes) << c.active;
        EXPECT_EQ(At(1200, 810), PageGrey) << c.active;
        EXPECT_EQ(At(1300, 900), c.axes) << c.active;
        EXPECT_EQ(At(1100, 900), c.axes) << c.active;
        EXPECT_EQ(At(1999, 1599), c.axes) << c.active;
        EXPECT_EQ(At(401, 1599), c.axes) << c.active;
    }
}

TEST_F(QuickPrintPageTest, AxesFollowThePageRectangleNotTheWindow)
{
    // A page whose printable area is smaller than the image: its own centre,
    // and nothing beyond its edges, though the Active Layer text runs past x 1000.
    View.ViewMode = 1;
    QPainter page(&Page);
    QPainter window(&Window);
    PaintContext ctx{page, window, Window.size(), View, Settings};
    PaintQuickPrintPage(ctx, QRect(0, 0, 1000, 700));
    page.end();
    Apply(ctx.Report);
    EXPECT_EQ(At(500, 200), qRgb(50, 50, 50));
    EXPECT_EQ(At(600, 450), qRgb(50, 50, 50));
    EXPECT_EQ(At(1200, 400), PageGrey);
    EXPECT_GT(Count(QRect(900, 15, 100, 100), White), 1000);
    const QRect outside(1000, 0, 1400, 1600);
    EXPECT_EQ(Count(outside, PageGrey), outside.width() * outside.height());
}

TEST_F(QuickPrintPageTest, SampleUnderTheTextsFrameOverThemOverlayOnTheWindow)
{
    Print();
    // The sample brick shows below the text box; the frame runs across the box.
    EXPECT_EQ(At(90, 128), 0xFFE3F43B);
    EXPECT_EQ(At(16, 100), FrameGrey);
    EXPECT_EQ(At(110, 60), FrameGrey);
    // The debug overlay's labels go to the window, not onto the page.
    EXPECT_EQ(Window.pixel(250, 20), qRgb(50, 50, 50));
    EXPECT_EQ(At(250, 20), White); // inside the "Front" box
    EXPECT_EQ(Count(QRect(250, 120, 300, 80), qRgb(50, 50, 50)), 0);
}

TEST_F(QuickPrintPageTest, PaintsOnePageOfAPdfPrinter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    FillSlots(3);
    View.ViewMode = 2;
    {
        QPainter page(&printer);
        QPainter window(&Window);
        PaintContext ctx{page, window, Window.size(), View, Settings};
        PaintQuickPrintPage(ctx, QRect(0, 0, printer.width(), printer.height()));
        Apply(ctx.Report);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1) ;
}

} // namespace
