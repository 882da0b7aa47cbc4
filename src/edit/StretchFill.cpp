// One stretch of a course, set out from both ends toward its middle.

#include "edit/StretchFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double Slack = 0.5;
// Perpends closer than this over the course below's are a straight joint.
constexpr double StraightJointMm = 25.0;
// A perpend of 10 mm is built to within 3 mm: past the 2 mm the bond is set
// out by, a narrow remainder is shared out rather than left for a sliver.
constexpr double TolerancePerpendMm = 3.0;

// The pieces from one end of a stretch toward the other, in bond.
struct EndSequence {
    double Lead = 0; // room left open at the end: a toothed end
    std::vector<Piece> Pieces;
    std::size_t EndPieces = 1; // the closers and quoin pieces that make the end, and its first brick
    std::optional<MissingCloser> Missing;
};

// A header in a half-brick leaf is a snap header: a half bat showing its end.
Piece InLeaf(const WallSetOut& w, Piece piece)
{
    if (w.Thick || !piece.Across || !w.Half)
        return piece;
    return w.Bat(w.Half, CloserKind::HalfBat);
}

EndSequence SequenceFrom(const WallSetOut& w, Bond bond, int course, StretchEnd end, double buttBy, double room)
{
    CoursePlan plan = PlanCourse(bond, course, w);
    // A one-brick stretcher course that a stopped end starts with half bats
    // turns a quoin with a header instead: the bats' two ends would show a
    // joint on the return face over the quoin header's below.
    if (end == StretchEnd::Pass && w.Thick && plan.Prefix.size() == 1 && plan.Prefix.front().Kind == CloserKind::HalfBat &&
        !plan.Prefix.front().Across)
        plan.Prefix.front() = w.Header();
    // The plan's pieces laid from the end, far enough to cover the room.
    std::vector<std::pair<double, Piece>> laid;
    double u = plan.Offset;
    // The two ends meet near the middle: each needs a little past half the room.
    const double reach = room / 2 + buttBy + 4 * w.Pitch;
    for (const Piece& piece : plan.Prefix) {
        laid.emplace_back(u, InLeaf(w, piece));
        u += piece.Slot;
    }
    // A butting course leaves out what the other run's brick covers: whole
    // rounds of the pattern there are passed over, not laid out one by one.
    double period = 0;
    for (const Piece& piece : plan.Pattern)
        period += piece.Slot;
    if (end == StretchEnd::Butt && period > 0 && buttBy - u > 2 * period)
        u += (std::floor((buttBy - u) / period) - 1) * period;
    for (std::size_t i = 0; u < reach; ++i) {
        const Piece& piece = plan.Pattern[i % plan.Pattern.size()];
        laid.emplace_back(u, InLeaf(w, piece));
        u += piece.Slot;
    }
    EndSequence sequence;
    sequence.EndPieces = plan.Prefix.size() + 1;
    if (end != StretchEnd::Butt) {
        sequence.Lead = plan.Offset;
        if (plan.Offset > Slack)
            sequence.Missing = plan.StartMissing;
        for (const auto& [at, piece] : laid)
            sequence.Pieces.push_back(piece);
        return sequence;
    }
    // Butting: the other run's end brick takes the first `buttBy` of the
    // course; what starts there is left out, and the room up to the next
    // piece takes a closer.
    std::size_t first = 0;
    while (first < laid.size() && laid[first].first < buttBy - Slack)
        ++first;
    sequence.EndPieces = first < plan.Prefix.size() ? plan.Prefix.size() - first + 1 : 1;
    if (first < laid.size() && laid[first].first > buttBy + Slack) {
        const double face = laid[first].first - buttBy - w.Joint;
        if (const BrickStyle* bat = FindBat(w.Styles, w.Brick, face))
            sequence.Pieces.push_back(w.Bat(bat, KindOfFace(bat->Length, w.Brick, w.Joint)));
        else if (w.Thick && w.Queen && std::abs(face - w.Queen->Width) <= CloserToleranceMm)
            sequence.Pieces.push_back(w.QueenPiece());
        if (!sequence.Pieces.empty())
            ++sequence.EndPieces;
    }
    for (std::size_t i = first; i < laid.size(); ++i)
        sequence.Pieces.push_back(laid[i].second);
    return sequence;
}

struct Choice {
    std::size_t FromStart = 0;
    std::vector<Piece> Middle;
    std::size_t FromEnd = 0;
    double Change = 0;
    double Cut = 0;
    double Score = std::numeric_limits<double>::infinity();
};

// How many of `perpends` stand over a perpend of the course below.
int StraightJoints(const double* perpends, std::size_t n, const std::vector<double>& below)
{
    int count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double p = perpends[i];
        const auto at = std::lower_bound(below.begin(), below.end(), p - StraightJointMm);
        if (at != below.end() && *at <= p + StraightJointMm)
            ++count;
    }
    return count;
}

} // namespace

StretchFilled FillStretch(const WallSetOut& w, Bond bond, const StretchRequest& request,
                          const std::vector<double>& perpendsBelow)
{
    StretchFilled filled;
    const double length = request.To - request.From;
    if (length <= Slack)
        return filled;
    const EndSequence fore = SequenceFrom(w, bond, request.Course, request.Start, request.StartButtBy, length);
    const EndSequence back = SequenceFrom(w, bond, request.Course, request.End, request.EndButtBy, length);
    for (const EndSequence* s : {&fore, &back})
        if (s->Missing)
            filled.Missing.push_back(*s->Missing);
    const double room = length - fore.Lead - back.Lead;
    const double j = w.Joint;

    auto faces = [](const std::vector<Piece>& pieces) {
        std::vector<double> sums{0};
        for (const Piece& p : pieces)
            sums.push_back(sums.back() + p.Face);
        return sums;
    };
    const std::vector<double> sumFore = faces(fore.Pieces), sumBack = faces(back.Pieces);

    // What may stand where the two ends meet.
    struct Middle {
        std::array<Piece, 2> Pieces{};
        std::size_t Count = 0;
        double Faces = 0;
    };
    std::array<Middle, 8> middles{};
    std::size_t middleCount = 1;
    auto addMiddle = [&](std::initializer_list<Piece> pieces) {
        Middle& m = middles[middleCount++];
        for (const Piece& p : pieces) {
            m.Pieces[m.Count++] = p;
            m.Faces += p.Face;
        }
    };
    if (w.Half)
        addMiddle({w.Bat(w.Half, CloserKind::HalfBat)});
    if (w.ThreeQuarter)
        addMiddle({w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)});
    if (w.Half && w.ThreeQuarter)
        addMiddle({w.Bat(w.Half, CloserKind::HalfBat), w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)});
    if (w.Thick && w.Queen)
        addMiddle({w.QueenPiece()});
    addMiddle({w.Stretcher()});
    if (w.Thick)
        addMiddle({w.Header()});

    // How many of the start's pieces fill half the room.
    std::size_t half = 0;
    while (half < fore.Pieces.size() && sumFore[half + 1] + half * j <= room / 2)
        ++half;

    Choice best;
    std::size_t bestMiddle = 0;
    const double foreFrom = request.From + fore.Lead, backTo = request.To - back.Lead;
    const std::size_t lowFore = half > 2 ? half - 2 : 0;
    for (std::size_t nf = lowFore; nf <= std::min(half + 2, fore.Pieces.size()); ++nf)
        for (std::size_t mi = 0; mi < middleCount; ++mi) {
            const Middle& middle = middles[mi];
            auto fits = [&](std::size_t nb) {
                const double m = double(nf + middle.Count + nb);
                const double joints = std::max(0.0, m - 1);
                return sumFore[nf] + middle.Faces + sumBack[nb] + joints * (j - TolerancePerpendMm) <= room + Slack;
            };
            // The most pieces from the end that fit with the perpends closed
            // as far as they may go (more pieces never fit better).
            std::size_t low = 0, high = back.Pieces.size();
            while (low < high) {
                const std::size_t mid = (low + high + 1) / 2;
                if (fits(mid))
                    low = mid;
                else
                    high = mid - 1;
            }
            const std::size_t most = low;
            for (std::size_t nb = most; nb + 2 > most && nb <= most; --nb) {
                const std::size_t m = nf + middle.Count + nb;
                if (m == 0 || !fits(nb))
                    break;
                Choice choice{nf, {}, nb};
                const double joints = double(m - 1);
                const double left = room - sumFore[nf] - middle.Faces - sumBack[nb] - joints * j;
                // Within a joint's tolerance the joints share the room out;
                // past it they open their 2 mm and the rest is a cut piece.
                choice.Change = joints > 0 ? left / joints : 0;
                if (choice.Change > TolerancePerpendMm || (joints == 0 && left > 0)) {
                    choice.Change = std::min(choice.Change, MostPerpendChangeMm);
                    choice.Cut = left - choice.Change * joints;
                }
                // Where the pieces near the meeting point would stand, to judge its bond.
                const double step = j + choice.Change;
                std::array<double, 8> starts{}, ends{};
                std::size_t near = 0;
                for (std::size_t i = nf > 3 ? nf - 3 : 0; i < nf; ++i, ++near) {
                    starts[near] = foreFrom + sumFore[i] + double(i) * step;
                    ends[near] = starts[near] + fore.Pieces[i].Face;
                }
                double u = foreFrom + sumFore[nf] + double(nf) * step;
                for (std::size_t i = 0; i < middle.Count; ++i, ++near) {
                    starts[near] = u;
                    ends[near] = u + middle.Pieces[i].Face;
                    u = ends[near] + step;
                }
                for (std::size_t i = nb; i-- > (nb > 3 ? nb - 3 : 0); ++near) {
                    ends[near] = backTo - sumBack[i] - double(i) * step;
                    starts[near] = ends[near] - back.Pieces[i].Face;
                }
                std::array<double, 8> perpends{};
                for (std::size_t i = 0; i + 1 < near; ++i)
                    perpends[i] = (ends[i] + starts[i + 1]) / 2;
                const int straight = StraightJoints(perpends.data(), near > 0 ? near - 1 : 0, perpendsBelow);
                const double off = std::abs(sumFore[nf] + nf * j - (room - sumBack[nb] - nb * j)) / 2;
                double score = (choice.Cut > 0 ? 10000 + choice.Cut : 0) + 100.0 * straight +
                               10 * std::abs(choice.Change) + (std::abs(choice.Change) > MostPerpendChangeMm ? 30 : 0) +
                               double(middle.Count) + off * 0.001;
                if (nf < std::min(fore.EndPieces, fore.Pieces.size()) && m > nf)
                    score += 50;
                if (nb < std::min(back.EndPieces, back.Pieces.size()) && m > nb)
                    score += 50;
                choice.Score = score;
                if (score < best.Score) {
                    best = choice;
                    bestMiddle = mi;
                }
                if (nb == 0)
                    break;
            }
        }
    best.Middle.assign(middles[bestMiddle].Pieces.begin(), middles[bestMiddle].Pieces.begin() + std::ptrdiff_t(middles[bestMiddle].Count));
    if (!std::isfinite(best.Score)) {
        filled.CutMm = room > 2 * j ? room : 0;
        return filled;
    }
    double u = request.From + fore.Lead;
    for (std::size_t i = 0; i < best.FromStart; ++i) {
        filled.Pieces.push_back({u, fore.Pieces[i]});
        u += fore.Pieces[i].Face + j + best.Change;
    }
    for (const Piece& p : best.Middle) {
        filled.Pieces.push_back({u, p});
        u += p.Face + j + best.Change;
    }
    std::vector<StretchPiece> tail;
    double v = request.To - back.Lead;
    for (std::size_t i = 0; i < best.FromEnd; ++i) {
        tail.push_back({v - back.Pieces[i].Face, back.Pieces[i]});
        v -= back.Pieces[i].Face + j + best.Change;
    }
    filled.Pieces.insert(filled.Pieces.end(), tail.rbegin(), tail.rend());
    filled.PerpendChange = best.Change;
    filled.CutMm = best.Cut;
    return filled;
}

void AddPerpends(const StretchFilled& filled, double joint, std::vector<double>& perpends)
{
    for (std::size_t i = 0; i + 1 < filled.Pieces.size(); ++i) {
        const StretchPiece& a = filled.Pieces[i];
        const StretchPiece& b = filled.Pieces[i + 1];
        if (b.Start - (a.Start + a.What.Face) <= joint + 2 * MostPerpendChangeMm + Slack)
            perpends.push_back((a.Start + a.What.Face + b.Start) / 2);
    }
}
