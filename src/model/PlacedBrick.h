#pragma once
// One brick on a layer: position in drawing units, style id, orientation code.

#include <cstdint>

struct PlacedBrick {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t StyleId = 0;  // nothing checks that the catalogue holds it
    std::int32_t Rotation = 3; // orientation code 0..23
    std::int32_t Selected = 0; // 1 when selected; painters test for exactly 1

    friend bool operator==(const PlacedBrick&, const PlacedBrick&) = default;
};
