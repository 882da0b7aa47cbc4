/*
 * Works out brick spacing: a style and an orientation code give an extent in millimetres, which
 * BrickStep turns into drawing units together with half the joint.
 */
#include "edit/BrickSteps.h"

#include "model/BrickStyleList.h"
#include "model/Orientation.h"

std::int64_t BrickStep(std::int32_t extentMm, std::int32_t mortarWidthMm)
{
    // Each term truncates before the sum: 215 mm and 11 mm give 53 + 5 = 58, where adding first
    // would give 59.
    return std::int64_t(extentMm / 4) + std::int64_t(mortarWidthMm / 2);
}

std::int64_t StepAlongX(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code,
                        std::int32_t mortarWidthMm)
{
    return BrickStep(GetXDimension(styles, styleId, code), mortarWidthMm);
}

std::int64_t StepAlongY(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code,
                        std::int32_t mortarWidthMm)
{
    return BrickStep(GetYDimension(styles, styleId, code), mortarWidthMm);
}

std::int64_t LevelStep(const BrickStyleList& styles, std::int32_t styleId, std::int32_t code,
                       std::int32_t mortarWidthMm)
{
    // The rotation's faces tell which of height, width and length stands upright.
    const BrickStyle* style = styles.Find(styleId);
    // As the side steps do for a style that is not there.
    const std::int32_t up = style ? PickDimension(DimensionsOfFaces(FacesFromRotation(code)).Up, style->Height,
                                                  style->Width, style->Length)
                                  : 215;
    return BrickStep(up, mortarWidthMm);
}
