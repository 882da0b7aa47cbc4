#pragma once
// How far apart the insert keys lay bricks side by side and courses one on
// another, in drawing units. The bond generator sets its work out in
// millimetres instead (edit/Bonds.h); these steps are the keys' own.

#include <cstdint>

class BrickStyleList;

// A quarter of `extentMm` plus half of `mortarWidthMm`, each division on
// integers and truncating towards zero (215 mm and 10 mm give 58).
std::int64_t BrickStep(std::int32_t extentMm, std::int32_t mortarWidthMm);

// The step along X or Y from a brick of `styleId` with orientation `code`: its
// extent along that axis (215 mm for a style the catalogue does not hold).
std::int64_t StepAlongX(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code,
                        std::int32_t mortarWidthMm);
std::int64_t StepAlongY(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code,
                        std::int32_t mortarWidthMm);

// The level of a course laid on one of such bricks: the same step of the
// brick's upright extent (65 mm and 10 mm give 21).
std::int64_t LevelStep(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code,
                       std::int32_t mortarWidthMm);
