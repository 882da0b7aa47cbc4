#pragma once
// The editor settings that exist once for the whole program and are shared by
// every drawing window. A view's construction resets most of them.

#include <cstdint>

// How far the next-course command moves a course along the wall: not at all,
// half a brick or a quarter of one.
enum class CourseShift { None, Half, Quarter };

struct SharedSettings {
    bool InputLock = false;  // set while a file command runs; placement and editing ignore input
    bool ShowGrid = false;   // the placement grid is drawn
    bool SnapToGrid = false; // placed bricks snap to the grid
    std::int32_t DisplayOffsetY = 0; // pixels
    std::int32_t DisplayOffsetX = 0; // pixels
    std::int32_t CurrentStyle = 0;   // style id given to new bricks
    std::int32_t MortarWidth = 0;    // mm
    std::int32_t GridWidth = 0;      // mm
    // Kept for the whole session; opening a window leaves it.
    CourseShift NextCourseShift = CourseShift::None;

    // The layer that receives new bricks. It may name an empty slot, or lie
    // outside 0..49: every reader checks it (see model/ActiveLayer.h).
    std::int32_t ActiveLayer() const { return ActiveLayerValue; }
    // The one writer; the rules for what may be stored live in model/ActiveLayer.h.
    void SetActiveLayer(std::int32_t layer) { ActiveLayerValue = layer; }

    // What opening a drawing window does to the settings of every window;
    // ShowGrid and CurrentStyle keep their values.
    void ResetForNewView();

private:
    std::int32_t ActiveLayerValue = 0;
};
