#pragma once
// The plan file: a wall plan as plain text, one statement a line, read and
// written.
//
//     bond flemish                      a bond, by Lay Wall's names
//     style 0                           the brick style's id
//     type cavity 75 inner 22           half | one | cavity MM inner STYLE
//     height 2400                       mm, laid as whole courses
//     walls 0,0 6000,0 6000,4000 close  corner points X,Y in mm; close joins
//                                       the last to the first; one line each
//     opening 1 900 1200 sill 900 head 2100   run, from, width, sill, head
//     pier 3 2000 half                  run, from, half | one
//
// Words are separated by spaces or tabs; `#` starts a comment that runs to
// the end of the line; blank lines are skipped; lines end in LF or CR LF.
// Every statement but walls, opening and pier comes at most once; the bond
// defaults to stretcher, the style to 0 and the type to the bond's own.

#include "edit/WallPlan.h"
#include "model/BrickStyleList.h"

#include <QIODevice>
#include <QString>
#include <vector>

// A plan file is small: more than this many bytes is not read.
constexpr qint64 MaxPlanBytes = qint64(4) << 20;
// Nor are more runs, openings or piers than these.
constexpr int MaxPlanRuns = 2000;
constexpr int MaxPlanItems = 1000;
// Coordinates and sizes: within 100 km of the origin, far past any building.
constexpr std::int32_t MaxPlanMm = 100000000;

// The line of the file each statement came from (from 1; 0 for one the file
// does not hold).
struct PlanLines {
    int Bond = 0;
    int Style = 0;
    int Type = 0;
    int Height = 0;
    std::vector<int> Walls;
    std::vector<int> Openings;
    std::vector<int> Piers;
};

struct PlanRead {
    WallPlan Plan;
    PlanLines Lines;
    // A mistake in the file, empty when it read: "line 4: 'x' is not a whole
    // number of mm". Plan and Lines are then what came before it.
    QString Error;
};

// Reads the plan from `in`'s position to its end, when that is at most
// `maxBytes` bytes; a device with no more bytes ready is taken to have ended
// (a pipe's reader waits for it, or reads it with ReadAtMost, first).
PlanRead ReadPlan(QIODevice& in, qint64 maxBytes = MaxPlanBytes);
PlanRead ReadPlanText(const QByteArray& bytes);

// The checks' problems, each on a line of its own and naming the file's line
// it is in: "line 6: opening 1 ends at 6,100 mm, past the end of run 1 at
// 6,000 mm"; empty when the plan can be laid.
QString PlanRefusal(const PlanRead& read, const BrickStyleList& styles, std::int32_t mortarWidthMm);

// The plan in the file's words, a statement a line, ending in LF; a plan
// read from it compares equal, when its sizes are within the reader's bounds
// and its cavity and inner style are 0 unless it is a cavity wall (they are
// written only for one). False when a write failed.
QByteArray PlanText(const WallPlan& plan);
bool WritePlan(QIODevice& out, const WallPlan& plan);
