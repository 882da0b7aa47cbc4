#pragma once
// Laid plans read back as a bricklayer checks them: each brick's footprint in
// millimetres, course by course, the faces' joints and the counts per style.

#include "edit/PlanLaying.h"
#include "files/StyleFile.h"
#include "model/BuiltInStyles.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#ifndef PLINTHAR_SOURCE_DIR
#error "the tests are told where the sources are"
#endif

namespace planbricks {

inline BrickStyleList Brickwork()
{
    QFile file(QStringLiteral(PLINTHAR_SOURCE_DIR "/res/styles/brickwork.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    BrickStyleList styles;
    EXPECT_TRUE(ReadStyles(file, styles).has_value());
    return styles;
}

// A brick's footprint on the ground in mm, and its style.
struct Box {
    double X0, Y0, X1, Y1;
    std::int32_t Style;
};

inline Box BoxOf(const PlacedBrick& b, const BrickStyleList& styles)
{
    const BrickStyle& s = *styles.Find(b.StyleId);
    const bool alongX = b.Rotation == 7;
    const double hx = (alongX ? s.Length : s.Width) / 2.0, hy = (alongX ? s.Width : s.Length) / 2.0;
    return {b.X * 4.0 - hx, b.Y * 4.0 - hy, b.X * 4.0 + hx, b.Y * 4.0 + hy, b.StyleId};
}

inline std::vector<Box> BoxesOf(const std::vector<PlacedBrick>& course, const BrickStyleList& styles)
{
    std::vector<Box> boxes;
    for (const PlacedBrick& b : course)
        boxes.push_back(BoxOf(b, styles));
    return boxes;
}

// Pairs of bricks of one course that pass into each other by more than the
// rounding to drawing units allows (2 mm each side).
inline int Overlaps(const LaidWork& work, const BrickStyleList& styles)
{
    int count = 0;
    for (const auto& course : work.Courses) {
        std::vector<Box> boxes = BoxesOf(course, styles);
        // Swept along X: only boxes that start before one ends can meet it.
        std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.X0 < b.X0; });
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t k = i + 1; k < boxes.size() && boxes[k].X0 < boxes[i].X1 - 4; ++k) {
                const double dx = std::min(boxes[i].X1, boxes[k].X1) - std::max(boxes[i].X0, boxes[k].X0);
                const double dy = std::min(boxes[i].Y1, boxes[k].Y1) - std::max(boxes[i].Y0, boxes[k].Y0);
                if (dx > 4 && dy > 4)
                    ++count;
            }
    }
    return count;
}

// The joints showing on a face of a course: where the bricks touching the
// face line (y = at for a face along X, else x = at) end and the next
// starts, as the middle of each gap, between from and to along the face.
inline std::vector<double> FaceJoints(const std::vector<Box>& boxes, bool alongX, double at, double from, double to)
{
    std::vector<std::pair<double, double>> spans;
    for (const Box& b : boxes) {
        const double lo = alongX ? b.Y0 : b.X0, hi = alongX ? b.Y1 : b.X1;
        if (std::abs(lo - at) <= 3 || std::abs(hi - at) <= 3)
            spans.emplace_back(alongX ? b.X0 : b.Y0, alongX ? b.X1 : b.Y1);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<double> joints;
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        const double mid = (spans[i].second + spans[i + 1].first) / 2;
        if (mid > from && mid < to && spans[i + 1].first - spans[i].second < 30)
            joints.push_back(mid);
    }
    return joints;
}

// Courses c and c + 1 whose face joints between from and to stand within
// 20 mm of each other: straight joints.
inline int StraightJoints(const LaidWork& work, const BrickStyleList& styles, bool alongX, double at, double from,
                          double to)
{
    int count = 0;
    for (std::size_t c = 0; c + 1 < work.Courses.size(); ++c) {
        const auto low = FaceJoints(BoxesOf(work.Courses[c], styles), alongX, at, from, to);
        const auto high = FaceJoints(BoxesOf(work.Courses[c + 1], styles), alongX, at, from, to);
        for (double a : low)
            for (double b : high)
                if (std::abs(a - b) < 20)
                    ++count;
    }
    return count;
}

inline std::map<std::int32_t, long long> CountByStyle(const LaidWork& work)
{
    std::map<std::int32_t, long long> counts;
    for (const auto& course : work.Courses)
        for (const PlacedBrick& b : course)
            ++counts[b.StyleId];
    return counts;
}

inline std::map<std::int32_t, long long> CountByStyle(const std::vector<PlacedBrick>& course)
{
    std::map<std::int32_t, long long> counts;
    for (const PlacedBrick& b : course)
        ++counts[b.StyleId];
    return counts;
}

inline WallPlan Plan(Bond bond, std::optional<WallType> type, std::int32_t height, std::vector<PlanPoint> corners,
                     bool closed = false)
{
    WallPlan plan;
    plan.TheBond = bond;
    plan.Type = type;
    plan.HeightMm = height;
    plan.Lines.push_back({std::move(corners), closed});
    return plan;
}

} // namespace planbricks
