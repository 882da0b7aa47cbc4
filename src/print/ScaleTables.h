#pragma once
// The four scale tables of printing and preview, indexed by the scale step
// (the trackbar position 1 to 20; step 0 exists in the tables too).

struct PaintReport;

enum class ScaleTable {
    PrintPageScale,    // 0.352 x 1.1^i
    PrintSizeFactor,   // 0.76925 x 0.905^i
    PreviewPageScale,  // 0.077 x 1.1^i
    PreviewSizeFactor, // 1.87 x 0.935^i
};

inline constexpr int MaxScaleStep = 20;

// The stored entry of `table` for `step` (0 to 20), as a 32-bit float.
float ScaleEntry(ScaleTable table, int step);

// The entry for a trackbar position: above 20 reports "GetPreviewScale() Slider
// max value can not be > 20" and uses 20; below 0 uses 0.
float ScaleLookup(ScaleTable table, double position, PaintReport& report);

// The scale step an edit's number gives: limited to 1 to 20.
int ClampScaleStep(long long step);
