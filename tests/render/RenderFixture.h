#pragma once
// A drawing window for the painter tests: its view, the settings, scripted
// prompts and an image that stands for its client area.

#include "support/DocumentTestAccess.h"
#include "render/PaintContext.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/StreamPrompts.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

class RenderFixture : public ::testing::Test {
protected:
    SharedSettings Settings;
    DrawingState View{Settings};
    RecordingPrompts Prompts;
    QImage Image{1000, 700, QImage::Format_ARGB32_Premultiplied};
    int LogAppends = 0;

    RenderFixture()
    {
        Image.fill(0xFF404040);
        View.DebugLog.OnChanged = [this] { ++LogAppends; };
    }

    // Runs `paint` with a context whose surface and window are both the image.
    template <class Painting>
    auto Paint(Painting paint)
    {
        QPainter painter(&Image);
        PaintContext ctx{painter, painter, Image.size(), View, Settings, Prompts};
        return paint(ctx);
    }

    QRgb At(int x, int y) const { return Image.pixel(x, y); }

    DrawingLayer& AddLayer(int slot, std::int32_t level)
    {
        TestLayers(View).LayerSlots[size_t(slot)].emplace(QStringLiteral("Layer %1").arg(slot), level);
        return *TestLayers(View).LayerSlots[size_t(slot)];
    }
};
