#include "model/SharedSettings.h"

void SharedSettings::ResetForNewView()
{
    InputLock = false;
    MortarWidth = 10;
    ActiveLayer = 0;
    SnapToGrid = true;
    GridWidth = 115;
    DisplayOffsetX = 0;
    DisplayOffsetY = 0;
}
