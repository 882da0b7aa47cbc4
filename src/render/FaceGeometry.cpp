// Corners, colours and outlines of the three visible faces of a box.

#include "render/FaceGeometry.h"

#include "render/FaceColours.h"

namespace {

// Turns a box's half extents and an integer anchor into drawable faces, without painting anything
// itself. Each face function picks a fill colour and hands Build a corner order and an outline
// table. Placed bricks derive their face pair from the rotation, while the sample receives its
// pair directly and sits at a fixed centre.
struct Signs {
    int sx, sy, sz;
};

// Corner orders of the fills; the outline tables below index into them.
constexpr std::array<Signs, 4> SideY = {{{-1, +1, +1}, {+1, +1, +1}, {+1, +1, -1}, {-1, +1, -1}}};
constexpr std::array<Signs, 4> Top = {{{-1, -1, +1}, {+1, -1, +1}, {+1, +1, +1}, {-1, +1, +1}}};
constexpr std::array<Signs, 4> SideX = {{{+1, +1, +1}, {+1, -1, +1}, {+1, -1, -1}, {+1, +1, -1}}};

// Each entry in ends is a pair of corner positions in the matching fill order, so reordering a
// fill's corners moves its outline too.
struct Outline {
    int count;
    std::array<std::array<int, 2>, 3> ends;
};

// Only the edges nearest the viewer get a line: the front vertical edge and
// the top front edges.
constexpr Outline OutlineY = {2, {{{0, 1}, {1, 2}}}};
constexpr Outline OutlineUp = {2, {{{2, 3}, {3, 0}}}};
// Segment 3 to 0 is the vertical edge shared with SideY; a brick's X face is painted last, so its
// fill would otherwise cover that line.
constexpr Outline OutlineX = {3, {{{0, 1}, {1, 2}, {3, 0}}}};
constexpr Outline NoOutline = {0, {}};
constexpr Outline SampleOutlineUp = {2, {{{1, 2}, {2, 3}}}};

FaceGeometry Build(const std::array<Signs, 4>& order, const Outline& outline, const BoxExtents& box,
                   QPoint anchor, QRgb fill)
{
    FaceGeometry face;
    for (size_t i = 0; i < 4; ++i)
        face.Corners[i] = BoxCorner(anchor, box, order[i].sx, order[i].sy, order[i].sz);
    face.Fill = fill;
    face.SegmentCount = outline.count;
    // Segments past the count stay default lines, so readers must stop at SegmentCount.
    for (int i = 0; i < outline.count; ++i) {
        const auto& ends = outline.ends[size_t(i)];
        face.Segments[size_t(i)] = QLine(face.Corners[size_t(ends[0])], face.Corners[size_t(ends[1])]);
    }
    return face;
}

} // namespace

BoxExtents BrickExtents(const BrickStyle& style, std::int32_t rotation)
{
    return ExtentsOf(&style, FacesFromRotation(rotation));
}

FaceGeometry FaceYGeometry(const BoxExtents& box, std::int32_t rotation, QPoint anchor,
                           std::int32_t selected)
{
    const FacePair pair = FacesFromRotation(rotation);
    const QRgb fill = selected == 1 ? SelectedColourY : FaceColour(pair.b);
    return Build(SideY, OutlineY, box, anchor, fill);
}

// The AND can select a third face's colour: a = 2 and b = 5 give index 0.
FaceGeometry FaceUpGeometry(const BoxExtents& box, std::int32_t rotation, QPoint anchor,
                            std::int32_t selected)
{
    const FacePair pair = FacesFromRotation(rotation);
    // The AND of the two face indices, not the upright face itself.
    const QRgb fill = selected == 1 ? SelectedColourUp : FaceColour(pair.a & pair.b);
    return Build(Top, OutlineUp, box, anchor, fill);
}

FaceGeometry FaceXGeometry(const BoxExtents& box, std::int32_t rotation, QPoint anchor,
                           std::int32_t selected)
{
    const FacePair pair = FacesFromRotation(rotation);
    const QRgb fill = selected == 1 ? SelectedColourX : FaceColourX(pair.a);
    return Build(SideX, OutlineX, box, anchor, fill);
}

FaceGeometry SampleFaceYGeometry(const BoxExtents& box, FacePair pair)
{
    // With no outline here, the shared top and vertical edges come from the sample's other two
    // faces.
    return Build(SideY, NoOutline, box, SampleCentre, FaceColour(pair.a));
}

FaceGeometry SampleFaceUpGeometry(const BoxExtents& box, FacePair pair)
{
    return Build(Top, SampleOutlineUp, box, SampleCentre, FaceColour(pair.b));
}

FaceGeometry SampleFaceXGeometry(const BoxExtents& box, FacePair pair)
{
    // For example, b = 2 gives 2 XOR 7 = 5, the last entry of FaceColours.
    return Build(SideX, OutlineX, box, SampleCentre, SampleColourX(pair.b));
}
