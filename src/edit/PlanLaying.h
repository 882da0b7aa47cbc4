#pragma once
// Laying a wall plan: every course of every run worked out as placed bricks,
// corners and junctions interlocking, openings left open with their lintels,
// piers bonded in and, for a cavity wall, both leaves and their ties. Nothing
// touches a drawing: LayOnLayers (edit/LayWork.h) lays the result as one step.

#include "edit/Bonds.h"
#include "edit/WallPlan.h"
#include "model/BrickStyleList.h"

#include <QString>
#include <cstdint>

struct LaidPlan {
    // Course 0 first (the course at the wall's foot), each course on the
    // layer above the one before; Summary counts what is laid, per style,
    // closers and lintels; Note says what was rounded, moved or left out.
    // Error is set when the plan cannot be laid (CheckWallPlan's first
    // problem, or too many bricks), and Courses is then empty.
    LaidWork Work;
    // The wall ties a cavity wall takes; 0 for the other types.
    long long Ties = 0;
};

LaidPlan LayPlan(const WallPlan& plan, const BrickStyleList& styles, std::int32_t mortarWidthMm);

// What the dialog and the command line say of a laid plan: the summary, the
// note and the ties, each a sentence.
QString PlanSummaryText(const LaidPlan& laid);
