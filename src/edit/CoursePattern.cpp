// The course patterns of each bond, from a stopped end.

#include "edit/CoursePattern.h"

bool IsThick(Bond bond)
{
    return bond == Bond::Header || bond == Bond::English || bond == Bond::Flemish || bond == Bond::Garden;
}

// Shifts a course against its neighbours by what it starts with: a closer if the catalogue has
// one, else a toothed offset with the missing closer noted. The figures below take a 215 mm brick
// and 10 mm joints: Pitch 225, HeaderPitch 112.5. Courses count from 0.
CoursePlan PlanCourse(Bond bond, int c, const WallSetOut& w)
{
    const Piece s = w.Stretcher();
    const Piece h = w.Header();
    const bool odd = c % 2 == 1;
    auto plain = [](std::vector<Piece> pattern, std::vector<Piece> prefix = {}) {
        CoursePlan plan;
        plan.Prefix = std::move(prefix);
        plan.Pattern = std::move(pattern);
        return plan;
    };
    // The header course of English and garden walls, and its stretcher course.
    auto besideQuoin = [](CoursePlan plan) {
        plan.QueenBesideQuoin = true;
        return plan;
    };
    auto batsAtEnd = [](CoursePlan plan) {
        plan.BatsAtEnd = true;
        return plan;
    };
    // With a queen closer the header course carries the shift: 112.5 + 56.25 puts its next joint
    // at 168.75, a quarter brick from the stretcher joint at 225. The stretcher course then has to
    // stay plain.
    auto englishHeaders = [&] { return w.Queen ? besideQuoin(plain({h}, {h, w.QueenPiece()})) : plain({h}); };
    auto englishStretchers = [&] {
        if (w.Queen)
            return plain({s});
        // Here the headers start plain, so the stretchers shift instead: the bat's slot is 168.75,
        // again 56.25 from the header joints at 112.5 and 225.
        if (w.ThreeQuarter)
            return batsAtEnd(plain({s}, {w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)}));
        return w.Toothed(w.HeaderPitch / 2, CloserKind::QueenCloser, {s});
    };
    switch (bond) {
    case Bond::Stretcher:
        if (!odd)
            return plain({s});
        return w.Half ? plain({s}, {w.Bat(w.Half, CloserKind::HalfBat)})
                      : w.Toothed(w.Pitch / 2, CloserKind::HalfBat, {s});
    case Bond::Third: {
        if (!odd)
            return plain({s});
        const double face = w.Pitch / 3 - w.Joint;
        if (const BrickStyle* bat = FindBat(w.Styles, w.Brick, face)) {
            Piece piece = w.Bat(bat, CloserKind::Other);
            // Bat takes its slot from CloserFace, which is 0 for Other and would leave just the
            // joint; the third of the pitch, 75, has to be set by hand.
            piece.Slot = w.Pitch / 3;
            return plain({s}, {piece});
        }
        // Without the bat the stretchers still begin at 75, so the lap is the same and only the 65
        // mm piece is absent.
        CoursePlan plan = plain({s});
        plan.Offset = w.Pitch / 3;
        plan.StartMissing = MissingCloser{CloserKind::Other, face, false};
        return plan;
    }
    case Bond::Stack: return plain({s});
    case Bond::Header:
        if (!odd)
            return plain({h});
        if (w.ThreeQuarter)
            return batsAtEnd(plain({h}, {w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)}));
        if (w.Queen)
            return plain({h}, {w.QueenPiece()});
        return w.Toothed(w.HeaderPitch / 2, CloserKind::QueenCloser, {h});
    case Bond::English: return odd ? englishStretchers() : englishHeaders();
    case Bond::Flemish:
        // Headers land centred on the stretchers of the other course: after 112.5 + 56.25 the even
        // course's stretcher spans 168.75 to 393.75, and the odd course's header 225 to 337.5,
        // both centred on 281.25.
        if (w.Queen)
            return odd ? plain({s, h}) : besideQuoin(plain({s, h}, {h, w.QueenPiece()}));
        if (w.ThreeQuarter)
            return odd ? batsAtEnd(plain({h, s}, {w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)})) : plain({h, s});
        return odd ? w.Toothed(w.HeaderPitch * 3 / 2, CloserKind::QueenCloser, {h, s}) : plain({h, s});
    case Bond::Garden:
        switch (c % 4) {
        case 0: return englishHeaders();
        case 2:
            // Half a brick along from the stretcher courses either side.
            if (w.Queen)
                return w.Half ? plain({s}, {w.Bat(w.Half, CloserKind::HalfBat)})
                              : w.Toothed(w.Pitch / 2, CloserKind::HalfBat, {s});
            // Half bat and three-quarter bat together take 281.25, which is 112.5 past the 168.75
            // where the neighbouring stretcher courses begin their pattern.
            if (w.ThreeQuarter && w.Half)
                return batsAtEnd(
                    plain({s}, {w.Bat(w.Half, CloserKind::HalfBat), w.Bat(w.ThreeQuarter, CloserKind::ThreeQuarterBat)}));
            return w.Toothed(w.HeaderPitch / 2 + w.Pitch / 2, w.Queen ? CloserKind::HalfBat : CloserKind::QueenCloser,
                             {s});
        default: return englishStretchers();
        }
    case Bond::PierOneAndHalf:
    case Bond::PierTwo: break;
    }
    return plain({s});
}
