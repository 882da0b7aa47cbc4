#pragma once
// A brick style: the name and millimetre dimensions that bricks refer to by id.

#include <QString>
#include <cstdint>

struct BrickStyle {
    std::int32_t Id = 0; // nothing enforces uniqueness
    QString Name;
    std::int32_t Width = 0;  // mm
    std::int32_t Length = 0; // mm
    std::int32_t Height = 0; // mm
    std::int32_t Rotation = 0;
    QString FrontImage;
    QString BackImage;
    QString TopImage;
    QString BottomImage;
    QString EndImage;
    QString RearEndImage;

    friend bool operator==(const BrickStyle&, const BrickStyle&) = default;
};
