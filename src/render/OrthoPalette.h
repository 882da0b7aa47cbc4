#pragma once
// The colours of the elevations and the plan: one fill per style, its outline,
// and the light grey of the background that also stands for the mortar.
//
// Twelve fills far apart in hue and lightness, so that neighbouring styles in
// a bond read apart at a glance; a style takes the fill of its id modulo 12.

#include <QRgb>
#include <array>
#include <cstdint>

inline constexpr int OrthoPaletteSize = 12;

inline constexpr std::array<QRgb, OrthoPaletteSize> OrthoFills = {
    0xFFB5533C, // 0 brick red
    0xFFD9A441, // 1 ochre
    0xFF6E8FB5, // 2 slate blue
    0xFF7FA65A, // 3 moss green
    0xFF9C6BA8, // 4 heather
    0xFFE07B39, // 5 orange
    0xFF4FA3A0, // 6 teal
    0xFF8C6A4F, // 7 umber
    0xFFD37295, // 8 rose
    0xFF5C6B7A, // 9 blue grey
    0xFFC9C25B, // 10 straw
    0xFF8E3B46, // 11 claret
};

// Each fill at 60 % of its brightness: dark enough to show the edge of a face
// against its neighbour and against the mortar.
inline constexpr QRgb OrthoOutlineOf(QRgb fill)
{
    return 0xFF000000u | ((((fill >> 16) & 0xFFu) * 6 / 10) << 16) | ((((fill >> 8) & 0xFFu) * 6 / 10) << 8) |
           ((fill & 0xFFu) * 6 / 10);
}

// Neutral, and lighter than every fill, so the joints read as mortar.
inline constexpr QRgb OrthoMortar = 0xFFDCDCDC;

inline constexpr int OrthoPaletteIndex(std::int32_t styleId)
{
    const int r = int(styleId % OrthoPaletteSize);
    return r < 0 ? r + OrthoPaletteSize : r;
}
inline constexpr QRgb OrthoFillOf(std::int32_t styleId) { return OrthoFills[size_t(OrthoPaletteIndex(styleId))]; }
