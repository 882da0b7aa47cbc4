// The print dialog's Print button on a real CUPS queue: the dialog is set up
// as a user would (printer, all paper sizes, A5, landscape, the largest
// scale step) and the PDF that comes out is read back.

#include "CupsPdf.h"
#include "model/BuiltInStyles.h"
#include "model/Layer.h"
#include "model/Orientation.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"
#include "print/CPrintDlg.h"
#include "print/PageLayout.h"
#include "print/PrintPainters.h"
#include "print/QtPrinterSystem.h"
#include "print/ScaleTables.h"
#include "render/FaceColours.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>
#include <QTest>
#include <gtest/gtest.h>

namespace {

template <typename T>
T* Control(QWidget& dialog, int id)
{
    T* control = dialog.findChild<T*>(QStringLiteral("id%1").arg(id));
    EXPECT_NE(control, nullptr) << "no control id" << id;
    return control;
}

void Click(QWidget& dialog, int id)
{
    QAbstractButton* button = Control<QAbstractButton>(dialog, id);
    if (!button)
        return;
    const QPoint at = qobject_cast<QRadioButton*>(button) ? QPoint(6, button->height() / 2)
                                                           : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Picks `text` in a combo box as the user does, so that its handler runs.
bool Choose(QWidget& dialog, int id, const QString& text)
{
    QComboBox* combo = Control<QComboBox>(dialog, id);
    if (!combo)
        return false;
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

// Two courses of style 0 bricks, a stretcher row with one brick laid across it.
Layer SmallWall()
{
    Layer layers;
    DrawingLayer& first = layers.ResetToLayer0();
    for (int i = 0; i < 4; ++i)
        first.Bricks.push_back(PlacedBrick{.X = 225 * i, .Y = 0, .StyleId = 0, .Rotation = 3});
    DrawingLayer second(QStringLiteral("Layer 1"), 65);
    second.Bricks.push_back(PlacedBrick{.X = 110, .Y = 0, .StyleId = 0, .Rotation = 3});
    second.Bricks.push_back(PlacedBrick{.X = 335, .Y = 0, .StyleId = 0, .Rotation = 3});
    layers.InsertLayer(1, std::move(second));
    return layers;
}

// The box around the pixels of any face colour.
QRect FaceBox(const QImage& image, const std::array<QRgb, 3>& colours, int tolerance = 6)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == 0xFFFFFFFF)
                continue; // the paper, most of the page
            if (!NearColour(line[x], colours[0], tolerance) && !NearColour(line[x], colours[1], tolerance) &&
                !NearColour(line[x], colours[2], tolerance))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(PrintDialogCups, PrintPutsTheBricksOnOneLandscapePageOfTheChosenPaper)
{
    REQUIRE_PDF_QUEUE();

    const Layer layers = SmallWall();
    const BrickStyleList styles = BuiltInStyles();
    SharedSettings settings;
    QtPrinterSystem printers;
    RecordingPrompts prompts;
    CPrintDlg dialog(layers, styles, 0, settings, printers, prompts);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    ASSERT_TRUE(Choose(dialog, 1029, PdfQueue));
    Click(dialog, 1040); // All paper sizes
    ASSERT_TRUE(Choose(dialog, 1039, QStringLiteral("A5 sheet 148 x 210 mm")))
        << "the paper list has no A5 entry";
    Click(dialog, 1036); // Landscape
    ASSERT_TRUE(Control<QRadioButton>(dialog, 1036)->isChecked());
    // The largest step draws the largest bricks, for a page that reads well at 72 dpi.
    QSlider* trackbar = Control<QSlider>(dialog, 1047);
    ASSERT_NE(trackbar, nullptr);
    trackbar->setValue(MaxScaleStep);
    // The printed page uses the margins and frame of the last preview paint.
    dialog.repaint();

    const auto lock = LockPdfQueue();
    ASSERT_TRUE(lock) << "another test run holds the PDF queue";
    const QString out = PdfOutputDirectory();
    const QSet<QString> before = PdfFilesIn(out);
    Click(dialog, 3); // Print
    EXPECT_TRUE(prompts.Messages.isEmpty()) << prompts.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open after printing";

    // Its document is named "Plinthar"; cups-pdf adds the job number.
    const std::optional<QString> pdf = WaitForNewPdf(out, before, QStringLiteral("Plinthar_"));
    ASSERT_TRUE(pdf.has_value()) << "no PDF from the dialog in " << out.toStdString() << " within 30 s";
    const std::optional<PdfInfo> info = ReadPdfInfo(*pdf);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Pages, 1) << info->Text.toStdString();
    const QPageSize paper(QPageSize::A5);
    const PaperSheet sheet = CheckSheet(*info, paper, true);
    if (HasFailure())
        return;

    // Style 0 laid as code 3: the colours of its three faces.
    const FacePair pair = FacesFromRotation(3);
    const std::array<QRgb, 3> colours = {FaceColour(pair.b), FaceColour(pair.a & pair.b), FaceColourX(pair.a)};
    // The bricks come out a few points long: read the page at the driver's 300 dpi.
    constexpr int renderDpi = 300;
    const QImage image = RenderFirstPage(*pdf, renderDpi);
    ASSERT_FALSE(image.isNull());
    for (QRgb colour : colours)
        EXPECT_GE(CountColour(image, colour), 6 * 8) << "face colour " << std::hex << colour << " is missing";

    // The same page recorded from the dialog's painters in the printer's
    // pixels: the bricks must lie where they put them, at that size, from
    // the top left of the printable area, which on this queue is the sheet's.
    QPrinter probe(QPrinterInfo::printerInfo(PdfQueue), QPrinter::HighResolution);
    const double dpi = probe.resolution();
    const QPointF printableCorner(0, 0);
    QPicture recorded;
    {
        QPainter painter(&recorded);
        const float margin = MarginOf(600);
        PrintPage page{.Surface = painter, .Layers = layers, .Styles = styles,
                       .PageScale = ScaleEntry(ScaleTable::PrintPageScale, MaxScaleStep),
                       .SizeFactor = ScaleEntry(ScaleTable::PrintSizeFactor, MaxScaleStep),
                       .PreviewFrameLeft = dialog.StoredPreviewFrame().left(),
                       .PixelMinX = dialog.Extents().PixelMinX, .PixelMinY = dialog.Extents().PixelMinY,
                       .LeftMarginQuarter = margin / 4, .TopMarginQuarter = margin / 4};
        PaintPrintLayers(page, 0, settings.ActiveLayer());
    }
    // The faces and their hairline outlines, a fraction of a point apart.
    const QRect expectedPixels = recorded.boundingRect();
    ASSERT_FALSE(expectedPixels.isEmpty()) << "the painters drew no bricks";
    const QRectF expected(printableCorner + QPointF(expectedPixels.topLeft()) * 72 / dpi,
                          QSizeF(expectedPixels.size()) * 72 / dpi);
    const QRectF onSheet = QRectF(sheet.ToSheet(expected.topLeft()), sheet.ToSheet(expected.bottomRight()))
                               .normalized();
    const QRect foundPixels = FaceBox(image, colours);
    ASSERT_FALSE(foundPixels.isEmpty());
    const QRectF found(QPointF(foundPixels.topLeft()) * 72 / renderDpi, QSizeF(foundPixels.size()) * 72 / renderDpi);
    // Within a point or two: the driver's whole-point paper and the pipeline's rounding.
    EXPECT_NEAR(found.left(), onSheet.left(), 2.0);
    EXPECT_NEAR(found.top(), onSheet.top(), 2.0);
    EXPECT_NEAR(found.right(), onSheet.right(), 2.0);
    EXPECT_NEAR(found.bottom(), onSheet.bottom(), 2.0);
    if (!HasFailure())
        QFile::remove(*pdf);
}

} // namespace
