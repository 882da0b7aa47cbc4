// Quick print's page, piece by piece in painting order.

#include "print/QuickPrintPage.h"

#include "render/Labels.h"
#include "render/PaintTools.h"
#include "print/PrintForms.h"
#include "render/SamplePainter.h"
#include "render/ScenePainter.h"

#include "model/DrawingState.h"
#include "model/Layer.h"
#include "model/SharedSettings.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int TextCellHeight = 100;
constexpr int TextAverageWidth = 100;

// The average character width as the named face's own tables give it: the
// mean of the lower-case letters and the space weighted by how often they
// occur in English text. A substitute face shares the advances but may
// record another average (one over all its glyphs), which would change how
// wide the texts come out.
qreal WeightedAverageCharWidth(const QFontMetricsF& metrics)
{
    static constexpr int Weights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6,  35, 20,
                                        56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2};
    qreal sum = 166 * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int letter = 0; letter < 26; ++letter)
        sum += Weights[letter] * metrics.horizontalAdvance(QLatin1Char(char('a' + letter)));
    return sum / 1000;
}

// Draws `text` with its top left corner at (x, y), black on an opaque white box.
void DrawPageText(QPainter& page, const QFont& font, const QString& text, int x, int y)
{
    page.save();
    page.setFont(font);
    const QFontMetrics metrics(font, page.device());
    page.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), Qt::white);
    page.setPen(Qt::black);
    page.drawText(QPoint(x, y + metrics.ascent()), text);
    page.restore();
}

} // namespace

QFont QuickPrintFont(const QPaintDevice* device)
{
    // The largest pixel size whose cell fits the height, then stretched until
    // the average character is as wide as asked.
    int pixels = TextCellHeight;
    for (; pixels > 1; --pixels)
        if (QFontMetrics(TimesFontOfPixelSize(pixels), device).height() <= TextCellHeight)
            break;
    QFont font = TimesFontOfPixelSize(pixels);
    const qreal average = WeightedAverageCharWidth(QFontMetricsF(font, device));
    if (average > 0)
        font.setStretch(std::clamp(int(std::lround(100.0 * TextAverageWidth / average)), 1, 4000));
    return font;
}

QString ActiveLayerText(std::int32_t activeLayer)
{
    return QStringLiteral("Active Layer %1").arg(activeLayer);
}

void PaintQuickPrintPage(PaintContext& ctx, const QRect& page)
{
    // Worked out before anything is drawn: the steps below only read it.
    if (!ctx.ActiveSettled)
        ctx.Active = ActiveLayerOfQuickPrint(ctx.Settings.ActiveLayer());
    ctx.EmptyCatalogueReported = false;
    PaintResources resources(ctx);
    QPainter& surface = ctx.Surface;
    surface.save();
    // Like a printer's own surface, the page takes nothing outside its printable area.
    surface.setClipRect(page, Qt::IntersectClip);
    // The page's background colour, as the window's; only opaque drawing shows it.
    surface.setBackground(Qt::black);

    PaintSampleFaceY(ctx);
    PaintSampleFaceUp(ctx);
    PaintSampleFaceX(ctx);

    const QFont font = QuickPrintFont(surface.device());
    DrawPageText(surface, font, FrontLabelText(ctx.View.SampleFaceY), 15, 15);
    if (ctx.View.ViewMode > 0)
        DrawPageText(surface, font, ActiveLayerText(ctx.Active.After), 900, 15);

    PrintAxes(ctx, page);
    if (ctx.Active.Axes > 0)
        PrintActiveLayerAxes(ctx, page);
    // The page prints every layer for a view mode of 0 or below.
    const SlotRange layers = ViewModeSlots(std::max(ctx.View.ViewMode, 0), ctx.Active.Layers);
    for (int slot = layers.First; slot <= layers.Last; ++slot)
        PrintLayer(ctx, slot);
    PaintSampleFrame(surface);
    surface.restore();
}
