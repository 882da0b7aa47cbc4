#pragma once
// The fill colours of the three visible faces: by face index, for a selected
// brick, and for the sample's +X side.

#include <QRgb>
#include <array>

inline constexpr std::array<QRgb, 6> FaceColours = {
    0xFFE3F43B, 0xFFE07760, 0xFF00A5C3, 0xFF00B074, 0xFF8E5528, 0xFFA2920D,
};
inline constexpr std::array<QRgb, 6> FaceColoursX = {
    0xFFE3F49F, 0xFFE077C4, 0xFF00A55F, 0xFF00B0D8, 0xFF8E55F0, 0xFFA29271,
};

// A selected brick on the active layer, whatever its Rotation.
inline constexpr QRgb SelectedColourY = 0xFF0063B2;
inline constexpr QRgb SelectedColourUp = 0xFF00C0F4;
inline constexpr QRgb SelectedColourX = 0xFF007EB1;

// The tables by face index. The sample's faces come straight from the view and
// may lie outside 0..5; such an index takes the colour of face 0.
QRgb FaceColour(int face);
QRgb FaceColourX(int face);

// The sample's +X side by its upright face: FaceColours[b XOR 7] where that
// index exists, 0xFF2882C8 otherwise.
QRgb SampleColourX(int faceUp);
