/*
 * Holds the writing side of the shared settings: each setter hands its field, the new value and
 * its Setting tag to Store, which alone writes and signals.
 */
#include "model/SharedSettings.h"

template <typename T>
void SharedSettings::Store(T& field, T value, Setting which)
{
    if (field == value)
        return;
    // Written before the signal, so a directly connected slot that reads the setting back gets the
    // new value.
    field = value;
    emit Changed(which);
}

void SharedSettings::SetInputLock(bool locked) { Store(InputLockValue, locked, Setting::InputLock); }
void SharedSettings::SetShowGrid(bool show) { Store(ShowGridValue, show, Setting::ShowGrid); }
void SharedSettings::SetSnapToGrid(bool snap) { Store(SnapToGridValue, snap, Setting::SnapToGrid); }
void SharedSettings::SetDisplayOffsetX(std::int32_t offset) { Store(DisplayOffsetXValue, offset, Setting::DisplayOffsetX); }
void SharedSettings::SetDisplayOffsetY(std::int32_t offset) { Store(DisplayOffsetYValue, offset, Setting::DisplayOffsetY); }
void SharedSettings::SetCurrentStyle(std::int32_t style) { Store(CurrentStyleValue, style, Setting::CurrentStyle); }
void SharedSettings::SetMortarWidth(std::int32_t width) { Store(MortarWidthValue, width, Setting::MortarWidth); }
void SharedSettings::SetGridWidth(std::int32_t width) { Store(GridWidthValue, width, Setting::GridWidth); }
void SharedSettings::SetNextCourseShift(CourseShift shift) { Store(NextCourseShiftValue, shift, Setting::NextCourseShift); }
void SharedSettings::SetActiveLayer(std::int32_t layer) { Store(ActiveLayerValue, layer, Setting::ActiveLayer); }

void SharedSettings::ResetForNewView()
{
    // Each call signals for itself, so a listener to an early one still sees old values in the
    // later ones. On freshly built settings just three signal: mortar 0 to 10, snap to true, grid
    // 0 to 115.
    SetInputLock(false);
    SetMortarWidth(10);
    SetActiveLayer(0);
    SetSnapToGrid(true);
    SetGridWidth(115);
    SetDisplayOffsetX(0);
    SetDisplayOffsetY(0);
}
