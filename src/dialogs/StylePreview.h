#pragma once
// The preview of the two style choosers: a framed background and the three
// faces of the style as the sample brick draws them, moved by a fixed offset.

#include "render/FaceGeometry.h"

#include "model/BrickStyleList.h"
#include "model/PlacedBrick.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <array>
#include <cstdint>
#include <vector>

class QPainter;

// Where a chooser puts its preview: the background starts `Left` pixels into
// the client area, and the faces are moved by `FaceOffset`.
struct PreviewLook {
    int Left = 0;
    QRgb Fill = 0;
    QPoint FaceOffset;
};

inline constexpr PreviewLook StyleChooserPreview{270, 0xFFDAE8F0, QPoint(500, 110)};
inline constexpr PreviewLook BrickChooserPreview{250, 0xFFA05000, QPoint(255, 0)};
inline constexpr QRgb PreviewFrameColour = 0xFFBEBEBE;

// The pixels the background covers: from (left + Left, top + 10) up to, not
// including, (right - 30, bottom - 80) of the client area.
QRect PreviewBackground(const QRect& client, const PreviewLook& look);

// The +Y side, the top and the +X side, in painting order, of the style with
// `shownStyleId` (else the first style, else an empty box) lying as code 15.
std::array<FaceGeometry, 3> PreviewFaces(const BrickStyleList& styles, std::int32_t shownStyleId,
                                         QPoint offset);

void PaintStylePreview(QPainter& painter, const QRect& client, const BrickStyleList& styles,
                       std::int32_t shownStyleId, const PreviewLook& look);

// A few courses of bricks, each `levelStep` above the one below, drawn with the
// same faces as placed bricks and centred in `area` on a framed background.
// Nearer bricks go over further ones; a brick of a missing style is left out.
// With `fit`, work larger than the area is drawn smaller until it all shows.
void PaintCoursesPreview(QPainter& painter, const QRect& area, const BrickStyleList& styles,
                         const std::vector<std::vector<PlacedBrick>>& courses, std::int32_t levelStep,
                         bool fit = false);
