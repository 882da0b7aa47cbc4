#pragma once
// Check Overlaps (32809): every pair of bricks that pass into each other, a
// line each in the window's debug log, and their number in a message box.

class CPlintharView;

void CheckOverlapsCommand(CPlintharView& view);
