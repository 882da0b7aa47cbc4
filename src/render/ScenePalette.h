#pragma once
// The colours of the scene's background, axis markers, grids and sample frame:
// the window's own, and those of a picture on a white ground. Bricks, their
// outlines and the labels keep their colours on either.

#include <QRgb>

struct ScenePalette {
    QRgb Background = qRgb(0, 0, 0);
    QRgb Border = qRgb(190, 190, 190);
    QRgb GroundAxes = qRgb(0, 201, 241);
    QRgb GroundGrid = qRgb(0, 13, 124);
    // The display axes and their grid: at layer 0, and while a higher layer is active.
    QRgb DisplayAxes = qRgb(0, 234, 244);
    QRgb DisplayAxesAbove = qRgb(120, 120, 120);
    QRgb ActiveLayerAxes = qRgb(190, 190, 190);
    QRgb ActiveLayerGrid = qRgb(223, 232, 87);
    QRgb SampleFrame = qRgb(190, 190, 190);
};

// What the drawing window shows.
inline constexpr ScenePalette WindowPalette{};

// On white the light cyans, the light grey and the pale yellow would fade
// away: each takes a darker shade of its own hue. The navy ground grid, the
// mid grey of the display axes above layer 0 and the grey border already
// read on white and stay.
inline constexpr ScenePalette WhitePalette{
    .Background = qRgb(255, 255, 255),
    .GroundAxes = qRgb(0, 122, 170),
    .DisplayAxes = qRgb(0, 150, 160),
    .ActiveLayerAxes = qRgb(96, 96, 96),
    .ActiveLayerGrid = qRgb(150, 140, 0),
    .SampleFrame = qRgb(96, 96, 96),
};
