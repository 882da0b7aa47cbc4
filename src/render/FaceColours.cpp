// Colour look-ups that stay inside the tables for any face index.

#include "render/FaceColours.h"

QRgb FaceColour(int face)
{
    return face >= 0 && face < 6 ? FaceColours[size_t(face)] : FaceColours[0];
}

QRgb FaceColourX(int face)
{
    return face >= 0 && face < 6 ? FaceColoursX[size_t(face)] : FaceColoursX[0];
}

QRgb SampleColourX(int faceUp)
{
    if (faceUp < 2 || faceUp > 5)
        return 0xFF2882C8;
    return FaceColours[size_t(faceUp ^ 7)];
}
