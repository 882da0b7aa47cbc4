// Pavements: a pattern set out from the rectangle's corner with the mortar
// between the bricks, clipped to the rectangle. A brick wholly inside is laid;
// a piece at an edge is laid as a closer of the catalogue where one matches
// it, and otherwise counted as a piece to cut.

#include "edit/BondGeometry.h"
#include "edit/Closers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double Slack = 0.5;
// A piece narrower than this at an edge is taken up by the joints.
constexpr double SmallestPiece = 10.0;

// A brick of the pattern: its box in millimetres from the corner, and
// whether its length lies along X.
struct PatternBrick {
    double X0, Y0;
    bool AlongX;
};

// A piece to cut: its extent along the brick's length and across it.
struct CutPiece {
    double Along;
    double Across;
};

// Whole bricks to cut `pieces` from, two to a brick where two fit end to end
// or side by side.
std::int64_t BricksForPieces(std::vector<CutPiece> pieces, const BrickStyle& brick)
{
    // End to end first: the longest with the shortest that fits beside it.
    std::sort(pieces.begin(), pieces.end(), [](const CutPiece& a, const CutPiece& b) { return a.Along < b.Along; });
    std::vector<CutPiece> left;
    std::int64_t bricks = 0;
    std::size_t lo = 0, hi = pieces.size();
    while (lo < hi) {
        --hi;
        if (lo < hi && pieces[lo].Along + pieces[hi].Along <= brick.Length + Slack) {
            ++bricks;
            ++lo;
        } else {
            left.push_back(pieces[hi]);
        }
    }
    // Then side by side, among the pieces still alone.
    std::sort(left.begin(), left.end(), [](const CutPiece& a, const CutPiece& b) { return a.Across < b.Across; });
    lo = 0;
    hi = left.size();
    while (lo < hi) {
        --hi;
        if (lo < hi && left[lo].Across + left[hi].Across <= brick.Width + Slack)
            ++lo;
        ++bricks;
    }
    return bricks;
}

} // namespace

LaidWork LayPavement(const BrickStyleList& styles, const PavementRequest& request)
{
    QString error;
    const BrickStyle* found = StyleToLay(styles, request.StyleId, request.MortarWidth, error);
    if (!found)
        return FailedWork(error);
    const BrickStyle& brick = *found;
    if (request.WidthMm < 0 || request.LengthMm < 0)
        return FailedWork(QStringLiteral("A pavement's width and length cannot be below 0"));
    // A basket's pair must nearly fill its square; herringbone works with any bricks.
    if (request.Pattern == PavingPattern::BasketWeave &&
        std::abs(2 * std::int64_t(brick.Width) + request.MortarWidth - brick.Length) > 15)
        return FailedWork(QStringLiteral("%1 needs a style about twice as long as it is wide").arg(PatternName(request.Pattern)));

    const double j = request.MortarWidth;
    const double L = brick.Length, W = brick.Width;
    const double width = request.WidthMm, length = request.LengthMm;
    // Each brick takes at least its own bed and joints; the edges add a row each way.
    const double estimate = (width / (W + j) + 2) * (length / (W + j) + 2);
    if (estimate > double(MaxLaidBricks))
        return FailedWork(QStringLiteral("A pavement of more than %1 bricks is not laid at once").arg(MaxLaidBricks));

    // Every brick of the pattern that reaches into the rectangle, in laying order.
    std::vector<PatternBrick> pattern;
    switch (request.Pattern) {
    case PavingPattern::Stack:
    case PavingPattern::Stretcher: {
        const double across = W + j, along = L + j;
        for (std::int64_t i = 0; i * across < width; ++i) {
            const double shift = request.Pattern == PavingPattern::Stretcher && i % 2 == 1 ? along / 2 : 0;
            for (double y = -shift; y < length; y += along)
                pattern.push_back({i * across, y, false});
        }
        break;
    }
    case PavingPattern::BasketWeave: {
        // Squares big enough for the pair and for one brick's length, each pair
        // centred in its square.
        const double side = std::max(L, 2 * W + j);
        const double pitch = side + j;
        for (std::int64_t k = 0; k * pitch < length; ++k)
            for (std::int64_t i = 0; i * pitch < width; ++i) {
                const double x = i * pitch, y = k * pitch;
                const double pairIn = (side - (2 * W + j)) / 2, lengthIn = (side - L) / 2;
                for (int b = 0; b < 2; ++b) {
                    if ((i + k) % 2 == 0)
                        pattern.push_back({x + pairIn + b * (W + j), y + lengthIn, false});
                    else
                        pattern.push_back({x + lengthIn, y + pairIn + b * (W + j), true});
                }
            }
        break;
    }
    case PavingPattern::Herringbone: {
        // Each brick's bed and its joints on two sides, A by B, tile the plane
        // in steps of (B, B) along a zigzag and (A, -A) from one zigzag to the
        // next: a brick along X at each step, one along Y on top of it.
        const double A = L + j, B = W + j;
        const std::int64_t sLow = std::int64_t(std::floor(-(length + 2 * A) / (2 * A))) - 1;
        const std::int64_t sHigh = std::int64_t(std::ceil((width + 2 * A) / (2 * A))) + 1;
        for (std::int64_t s = sLow; s <= sHigh; ++s) {
            // The steps k whose bricks can reach into the rectangle.
            const double kLow = std::max(-A - s * A - B, -2 * A + s * A) / B;
            const double kHigh = std::min(width - s * A, length + s * A) / B;
            for (std::int64_t k = std::int64_t(std::floor(kLow)) - 1; k <= std::int64_t(std::ceil(kHigh)) + 1; ++k) {
                const double x = s * A + k * B, y = -s * A + k * B;
                pattern.push_back({x, y, true});
                pattern.push_back({x, y + B, false});
            }
        }
        break;
    }
    }

    const BrickStyle* half = request.Pattern == PavingPattern::Stretcher
                                 ? FindBat(styles, brick, CloserFace(CloserKind::HalfBat, brick, request.MortarWidth))
                                 : nullptr;
    MmPlacer placer;
    std::vector<PlacedBrick> bricks;
    std::vector<CutPiece> cuts;
    PieceTally tally;
    const double cornerX = 4.0 * request.X, cornerY = 4.0 * request.Y;
    for (const PatternBrick& p : pattern) {
        const double x1 = p.X0 + (p.AlongX ? L : W), y1 = p.Y0 + (p.AlongX ? W : L);
        const double ix = std::min(x1, width) - std::max(p.X0, 0.0);
        const double iy = std::min(y1, length) - std::max(p.Y0, 0.0);
        if (ix < SmallestPiece || iy < SmallestPiece)
            continue;
        const std::int32_t code = p.AlongX ? LengthAlongX : LengthAlongY;
        const bool whole = p.X0 >= -Slack && p.Y0 >= -Slack && x1 <= width + Slack && y1 <= length + Slack;
        if (whole) {
            bricks.push_back(placer.Make(cornerX + (p.X0 + x1) / 2, cornerY + (p.Y0 + y1) / 2, brick.Id, code));
            ++tally.Bricks;
            continue;
        }
        const double inAlong = p.AlongX ? ix : iy, inAcross = p.AlongX ? iy : ix;
        const double fullAcross = W;
        if (half && inAcross >= fullAcross - Slack && half->Length <= inAlong + Slack &&
            half->Length >= inAlong - CloserToleranceMm) {
            // A half bat flush with the edge that cuts the brick.
            const bool cutAtLow = p.AlongX ? p.X0 < 0 : p.Y0 < 0;
            double cx = (p.X0 + x1) / 2, cy = (p.Y0 + y1) / 2;
            double& c = p.AlongX ? cx : cy;
            const double edge = p.AlongX ? (cutAtLow ? 0.0 : width) : (cutAtLow ? 0.0 : length);
            c = cutAtLow ? edge + half->Length / 2.0 : edge - half->Length / 2.0;
            bricks.push_back(placer.Make(cornerX + cx, cornerY + cy, half->Id, code));
            tally.Add(CloserKind::HalfBat);
            continue;
        }
        cuts.push_back({inAlong, inAcross});
    }
    if (bricks.empty())
        return FailedWork(QStringLiteral("The pavement is too small for one brick"));
    if (placer.OutOfRange)
        return FailedWork(QStringLiteral("The pavement would reach past the drawing's range of positions"));

    LaidWork work;
    work.Courses.push_back(std::move(bricks));
    work.Levels = CourseLevels(1, double(brick.Height) + request.MortarWidth);
    work.LevelStep = std::int32_t(MmToUnits(double(brick.Height) + request.MortarWidth));
    work.CutPieces = std::int64_t(cuts.size());
    work.CutFromBricks = BricksForPieces(cuts, brick);
    work.Summary = QStringLiteral("%1 laid flat: %2 x %3 mm").arg(tally.Text(), WholeMm(width), WholeMm(length));
    if (work.CutPieces > 0)
        work.Summary += QStringLiteral("; %1 cut %2 from %3 whole %4 fill the edges")
                            .arg(Thousands(work.CutPieces), work.CutPieces == 1 ? QStringLiteral("piece") : QStringLiteral("pieces"),
                                 Thousands(work.CutFromBricks),
                                 work.CutFromBricks == 1 ? QStringLiteral("brick") : QStringLiteral("bricks"));
    return work;
}
