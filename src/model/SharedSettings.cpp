/*
 * Overrides the members' own initial values: MortarWidth 0 becomes 10 and GridWidth 0 becomes 115.
 */
#include "model/SharedSettings.h"

void SharedSettings::ResetForNewView()
{
    InputLock = false;
    MortarWidth = 10;
    ActiveLayerValue = 0;
    SnapToGrid = true;
    GridWidth = 115;
    DisplayOffsetX = 0;
    DisplayOffsetY = 0;
}
