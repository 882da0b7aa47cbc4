#pragma once
// What a command asks of its view once it has run.

enum class Refresh {
    None,          // nothing to show
    PaintNow,      // paint the scene at once
    RequestRedraw, // post the redraw command: clear SuspendPaint, then paint
};
