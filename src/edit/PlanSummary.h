#pragma once
// What a laid wall plan counts and says: its pieces per style, closers and
// lintels, and the notes on what the set-out had to do.

#include "edit/BondGeometry.h"
#include "edit/CoursePattern.h"
#include "model/BrickStyleList.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

struct PlanTally {
    std::map<std::int32_t, long long> ByStyle; // whole bricks and blocks
    PieceTally Closers;                         // of the outer leaf's brick, by kind
    std::map<std::int32_t, long long> OtherCut; // the inner leaf's, by style
    std::map<std::int32_t, long long> Lintels;
    long long Cuts = 0;
    double WidestChange = 0;
    std::vector<std::pair<MissingCloser, const BrickStyle*>> Missing;
};

// "1,525 Default brick, 317 three-quarter bats, 1,627 half bats and 4 lintels
// on 32 courses, 2,390 mm high".
QString PlanSummary(const PlanTally& tally, const BrickStyleList& styles, int courses, double heightMm);

// How far the perpends moved, the cut pieces, and the closers that were missing.
QStringList PlanTallyNotes(const PlanTally& tally);
