// The label font, the labels and the debug overlay.

#include "render/Labels.h"

#include "render/ScenePainter.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr QRgb LabelText = qRgb(200, 200, 200);
constexpr QRgb LabelBackground = qRgb(50, 50, 50);

// The largest pixel size whose cell height (ascent plus descent) is at most
// the label height; the font files do not change while the program runs.
int LabelPixelSize()
{
    // The static local is worked out on the first call only, so later labels reuse the size
    // without measuring fonts again.
    static const int size = [] {
        // Counting down from LabelCellHeight makes the first size that fits the largest one. If 24
        // pixels gave a cell 27 high, 23 would be tried next, and so on.
        for (int pixels = LabelCellHeight; pixels > 1; --pixels)
            if (QFontMetrics(TimesFontOfPixelSize(pixels)).height() <= LabelCellHeight)
                return pixels;
        // Reached only when none of the sizes from LabelCellHeight down to 2 fits, so the caller
        // still gets a usable positive size.
        return LabelCellHeight;
    }();
    return size;
}

} // namespace

QFont TimesFontOfPixelSize(int pixelSize)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    // A size in pixels does not vary with the device's resolution, as one in points would.
    font.setPixelSize(pixelSize);
    return font;
}

QFont LabelFont()
{
    return TimesFontOfPixelSize(LabelPixelSize());
}

QString FrontLabelText(std::int32_t sampleFaceY)
{
    // "Front " takes 6 characters and the longest 32-bit number, -2147483648, takes 11, so the
    // limit of 19 never cuts a digit.
    return QStringLiteral("Front %1").arg(sampleFaceY).left(19);
}

QString StyleLabelText(std::int32_t id, const QString& name)
{
    // The cut falls on the joined text, so the id and colon use up part of the 159: id 12 leaves
    // 156 characters for the name.
    return (QString::number(id) + QLatin1Char(':') + name).left(159);
}

QRect LabelBox(const QString& text, int x, int y, QPaintDevice* device)
{
    const QFontMetrics metrics(LabelFont(), device);
    // An opaque label: the background covers the text's advance and cell height.
    return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
}

int DrawLabel(PaintContext& ctx, const QString& text, int x, int y)
{
    QPainter& window = ctx.Window;
    // The font and pen set below are undone by the matching restore(), so the caller's painter
    // state survives each label.
    window.save();
    const QFont font = LabelFont();
    window.setFont(font);
    const QFontMetrics metrics(font, window.device());
    const QRect box = LabelBox(text, x, y, window.device());
    window.fillRect(box, QColor::fromRgb(LabelBackground));
    window.setPen(QColor::fromRgb(LabelText));
    // drawText takes the baseline, not the top of the text, so the ascent is added: with y = 15
    // and an ascent of 19 the baseline is at 34 and the cell starts at 15, level with the filled
    // box.
    window.drawText(QPoint(x, y + metrics.ascent()), text);
    window.restore();
    return 0;
}

std::optional<QString> StyleLabel(const PaintContext& ctx)
{
    const BrickStyle* style = ctx.View.TheBrickTypes.Find(ctx.Settings.CurrentStyle());
    if (!style)
        return std::nullopt;
    return StyleLabelText(style->Id, style->Name);
}

void PaintStyleLabel(PaintContext& ctx)
{
    if (const std::optional<QString> text = StyleLabel(ctx))
        DrawLabel(ctx, *text, StyleLabelAt.x(), StyleLabelAt.y());
}

std::vector<QRect> LabelBoxes(PaintContext& ctx, QPaintDevice* device)
{
    std::vector<QRect> boxes;
    // These are the same texts and positions the drawing uses. A label added to the picture needs
    // its box added here too, or the list falls short of what is drawn.
    boxes.push_back(LabelBox(FrontLabelText(ctx.View.SampleFaceY), FrontLabelAt.x(), FrontLabelAt.y(), device));
    if (const std::optional<QString> text = StyleLabel(ctx))
        boxes.push_back(LabelBox(*text, StyleLabelAt.x(), StyleLabelAt.y(), device));
    for (const PlacedLabel& label : DebugOverlayLabels(ctx))
        boxes.push_back(LabelBox(label.Text, label.At.x(), label.At.y(), device));
    return boxes;
}

std::vector<PlacedLabel> DebugOverlayLabels(PaintContext& ctx)
{
    const SharedSettings& settings = ctx.Settings;
    std::vector<PlacedLabel> labels;
    // Captions and values are separate opaque boxes, so a value's x must clear its caption. Rows
    // are 25 apart: a cell 24 high at y = 20 ends before the next row at 45.
    labels.push_back({QStringLiteral("Layer = "), {250, 20}});
    labels.push_back({QString::number(ctx.Active.Overlay), {350, 20}});
    labels.push_back({QStringLiteral("Height = "), {250, 45}});
    labels.push_back({QString::number(ctx.View.Layers().LevelSum(0, ctx.Active.After)), {350, 45}});
    labels.push_back({QStringLiteral("Display Height = "), {250, 70}});
    // Widened to 64 bits before the sign is turned, since the lowest 32-bit value has no positive
    // counterpart. An offset of 120 shows as -120.
    labels.push_back({QString::number(-std::int64_t(settings.DisplayOffsetY())), {420, 70}});
    labels.push_back({QStringLiteral("Display X offset = "), {250, 95}});
    labels.push_back({QString::number(settings.DisplayOffsetX()), {420, 95}});
    return labels;
}

void PaintDebugOverlay(PaintContext& ctx)
{
    for (const PlacedLabel& label : DebugOverlayLabels(ctx))
        DrawLabel(ctx, label.Text, label.At.x(), label.At.y());
}
