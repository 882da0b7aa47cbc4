// The back buffer's size in the screen's pixels, and when it is made anew.

#include "view/BackBuffer.h"

#include <gtest/gtest.h>

namespace {

TEST(BackBufferTest, TheBufferHoldsTheWindowInDevicePixels)
{
    struct Case {
        QSize Size;
        qreal Ratio;
        QSize Pixels;
        qreal BufferRatio;
    };
    const Case cases[] = {
        {{1280, 800}, 1.0, {1280, 800}, 1.0},
        {{0, 0}, 1.0, {1, 1}, 1.0},      // a window of no size still has a picture
        {{1280, 800}, 2.0, {2560, 1600}, 2.0},
        {{101, 51}, 1.5, {152, 77}, 1.5}, // rounded up: the picture covers the window
        {{100, 50}, 1.25, {125, 63}, 1.25},
        {{0, 7}, 2.0, {2, 14}, 2.0},
        {{100, 50}, 0.0, {100, 50}, 1.0}, // no ratio is a ratio of one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Size.width() << "x" << c.Size.height() << " at " << c.Ratio);
        QImage buffer;
        EXPECT_TRUE(FitBackBuffer(buffer, c.Size, c.Ratio));
        EXPECT_EQ(buffer.size(), c.Pixels);
        EXPECT_EQ(buffer.devicePixelRatio(), c.BufferRatio);
        EXPECT_EQ(buffer.format(), QImage::Format_RGB32);
        EXPECT_GE(buffer.deviceIndependentSize().width(), c.Size.width());
        EXPECT_GE(buffer.deviceIndependentSize().height(), c.Size.height());
    }
}

TEST(BackBufferTest, TheBufferIsKeptUntilTheSizeOrTheRatioChanges)
{
    QImage buffer;
    FitBackBuffer(buffer, {300, 200}, 1.0);
    buffer.setPixel(5, 5, 0xFF123456u);
    const uchar* bits = buffer.constBits();
    // The same window on the same screen keeps its picture.
    EXPECT_FALSE(FitBackBuffer(buffer, {300, 200}, 1.0));
    EXPECT_EQ(buffer.constBits(), bits);
    EXPECT_EQ(buffer.pixel(5, 5), 0xFF123456u);

    // Moved to a screen of another ratio, the buffer is made again in its
    // pixels; moved back, again.
    EXPECT_TRUE(FitBackBuffer(buffer, {300, 200}, 2.0));
    EXPECT_EQ(buffer.size(), QSize(600, 400));
    EXPECT_EQ(buffer.devicePixelRatio(), 2.0);
    EXPECT_FALSE(FitBackBuffer(buffer, {300, 200}, 2.0));
    EXPECT_TRUE(FitBackBuffer(buffer, {300, 200}, 1.0));
    EXPECT_EQ(buffer.size(), QSize(300, 200));
    EXPECT_EQ(buffer.devicePixelRatio(), 1.0);
    // A buffer of the right pixels at another ratio is made again too.
    EXPECT_TRUE(FitBackBuffer(buffer, {150, 100}, 2.0));
    EXPECT_EQ(buffer.size(), QSize(300, 200));
    EXPECT_EQ(buffer.devicePixelRatio(), 2.0);
    // At a fractional ratio the slivers the painters may leave are black.
    FitBackBuffer(buffer, {101, 51}, 1.5);
    EXPECT_EQ(buffer.pixel(151, 76), 0xFF000000u);
}

} // namespace
