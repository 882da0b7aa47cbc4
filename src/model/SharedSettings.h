#pragma once
// The editor settings that exist once for the whole program and are shared by
// every drawing window: their one owner. Each setter applies its setting's
// rules and says what changed; nothing else writes them.

#include <QObject>
#include <cstdint>

// How far the next-course command moves a course along the wall: not at all,
// half a brick or a quarter of one.
enum class CourseShift { None, Half, Quarter };

class SharedSettings : public QObject {
    Q_OBJECT
public:
    // Which setting a change was made to.
    enum class Setting {
        InputLock, ShowGrid, SnapToGrid, DisplayOffsetX, DisplayOffsetY, CurrentStyle,
        MortarWidth, GridWidth, NextCourseShift, ActiveLayer,
    };
    Q_ENUM(Setting)

    SharedSettings() = default;

    // Set while a file command runs; placement and editing ignore input.
    bool InputLock() const { return InputLockValue; }
    void SetInputLock(bool locked);
    // The placement grid is drawn.
    bool ShowGrid() const { return ShowGridValue; }
    void SetShowGrid(bool show);
    // Placed bricks snap to the grid.
    bool SnapToGrid() const { return SnapToGridValue; }
    void SetSnapToGrid(bool snap);
    // Pixels; any value is stored, callers bound their own steps.
    std::int32_t DisplayOffsetX() const { return DisplayOffsetXValue; }
    void SetDisplayOffsetX(std::int32_t offset);
    std::int32_t DisplayOffsetY() const { return DisplayOffsetYValue; }
    void SetDisplayOffsetY(std::int32_t offset);
    // The style id given to new bricks. Stored as given: whether an id names
    // a style depends on the window's catalogue, which its callers hold.
    std::int32_t CurrentStyle() const { return CurrentStyleValue; }
    void SetCurrentStyle(std::int32_t style);
    // mm.
    std::int32_t MortarWidth() const { return MortarWidthValue; }
    void SetMortarWidth(std::int32_t width);
    // mm; the grid dialog keeps it at 1 or more, the command line may give 0.
    std::int32_t GridWidth() const { return GridWidthValue; }
    void SetGridWidth(std::int32_t width);
    // Kept for the whole session; opening a window leaves it.
    CourseShift NextCourseShift() const { return NextCourseShiftValue; }
    void SetNextCourseShift(CourseShift shift);

    // The layer that receives new bricks. It may name an empty slot, or lie
    // outside 0..49: every reader checks it (see model/ActiveLayer.h).
    std::int32_t ActiveLayer() const { return ActiveLayerValue; }
    // Stored as given; the rules for what the editor stores live in model/ActiveLayer.h.
    void SetActiveLayer(std::int32_t layer);

    // What opening a drawing window does to the settings of every window;
    // ShowGrid, CurrentStyle and NextCourseShift keep their values. The window
    // that opens calls it.
    void ResetForNewView();

signals:
    // After a setting took a new value; a set to the value it holds says nothing.
    void Changed(SharedSettings::Setting which);

private:
    template <typename T>
    void Store(T& field, T value, Setting which);

    bool InputLockValue = false;
    bool ShowGridValue = false;
    bool SnapToGridValue = false;
    std::int32_t DisplayOffsetYValue = 0;
    std::int32_t DisplayOffsetXValue = 0;
    std::int32_t CurrentStyleValue = 0;
    std::int32_t MortarWidthValue = 0;
    std::int32_t GridWidthValue = 0;
    CourseShift NextCourseShiftValue = CourseShift::None;
    std::int32_t ActiveLayerValue = 0;
};
