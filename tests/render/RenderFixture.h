#pragma once
// A drawing window for the painter tests: its view, the settings, scripted
// prompts and an image that stands for its client area. ActiveLayer is settled
// before a paint and what the paint reports is shown after it, as the window does.

#include "support/DocumentTestAccess.h"
#include "support/NewWindowSettings.h"
#include "render/PaintContext.h"
#include "render/PaintReport.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

class RenderFixture : public ::testing::Test {
protected:
    NewWindowSettings Settings;
    DrawingState View;
    RecordingPrompts Prompts;
    QImage Image{1000, 700, QImage::Format_ARGB32_Premultiplied};
    int LogAppends = 0;

    RenderFixture()
    {
        Image.fill(0xFF404040);
        View.DebugLog.OnChanged = [this] { ++LogAppends; };
    }

    // Runs `paint` with a context whose surface and window are both the
    // image, after settling ActiveLayer; then logs its report's lines and
    // shows its messages to Prompts.
    template <class Painting>
    auto Paint(Painting paint)
    {
        PaintReport report;
        auto result = [&] {
            QPainter painter(&Image);
            PaintContext ctx{painter, painter, Image.size(), View, Settings};
            SettleSceneActiveLayer(ctx, Settings);
            auto painted = paint(ctx);
            report = std::move(ctx.Report);
            return painted;
        }();
        LogPaintLines(report, View);
        ShowPaintMessages(report.Messages, Prompts);
        return result;
    }

    QRgb At(int x, int y) const { return Image.pixel(x, y); }

    DrawingLayer& AddLayer(int slot, std::int32_t level)
    {
        TestLayers(View).LayerSlots[size_t(slot)].emplace(QStringLiteral("Layer %1").arg(slot), level);
        return *TestLayers(View).LayerSlots[size_t(slot)];
    }
};
