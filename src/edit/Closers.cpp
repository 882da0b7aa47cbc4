/*
 * Works out what size a cut brick must have to finish a course, looks for a catalogue style close
 * to it, and words the result for the user. CloserFace gives the ideal face of a standard kind,
 * and KindOfFace runs it backwards by trying each kind. FindBat and FindQueenCloser share one
 * nearest-size search and differ only in which dimension must match and which is measured.
 */
#include "edit/Closers.h"

#include <cmath>

namespace {

// At most two decimals, with no trailing zeros: 46.25 stays "46.25" and 65.0 becomes "65".
QString Mm(double mm) { return QString::number(std::round(mm * 100) / 100, 'g', 10); }

} // namespace

namespace {

// The style of `sameAs` whose `size` is nearest `faceMm`, within the
// tolerance; the first in catalogue order among equals.
template <typename SameAs, typename Size>
const BrickStyle* Nearest(const BrickStyleList& styles, const BrickStyle& brick, double faceMm, SameAs sameAs, Size size)
{
    const BrickStyle* best = nullptr;
    // Starting at the tolerance rejects whatever lies further off without a separate test.
    double bestOff = CloserToleranceMm;
    for (const BrickStyle& other : styles.Styles()) {
        // The brick itself is recognised by address, so `brick` has to be the catalogue's own
        // entry; a copy would be offered as its own closer.
        if (&other == &brick || other.Height != brick.Height || !sameAs(other))
            continue;
        const double off = std::abs(size(other) - faceMm);
        // The second half admits a style exactly 5 mm off while nothing is found yet; later equals
        // do not replace it.
        if (off < bestOff || (off == bestOff && !best)) {
            best = &other;
            bestOff = off;
        }
    }
    return best;
}

} // namespace

const BrickStyle* FindBat(const BrickStyleList& styles, const BrickStyle& brick, double faceMm)
{
    return Nearest(
        styles, brick, faceMm, [&](const BrickStyle& s) { return s.Width == brick.Width; },
        [](const BrickStyle& s) { return double(s.Length); });
}

const BrickStyle* FindQueenCloser(const BrickStyleList& styles, const BrickStyle& brick, double faceMm)
{
    return Nearest(
        styles, brick, faceMm, [&](const BrickStyle& s) { return s.Length == brick.Length; },
        [](const BrickStyle& s) { return double(s.Width); });
}

double CloserFace(CloserKind kind, const BrickStyle& brick, std::int32_t mortarWidthMm)
{
    // The pitch includes one joint, so each fraction of it is a slot, and taking the joint off
    // leaves the face.
    const double pitch = double(brick.Length) + mortarWidthMm;
    switch (kind) {
    case CloserKind::HalfBat: return pitch / 2 - mortarWidthMm;
    case CloserKind::ThreeQuarterBat: return pitch * 3 / 4 - mortarWidthMm;
    case CloserKind::QueenCloser: return pitch / 4 - mortarWidthMm;
    case CloserKind::Other: break;
    }
    // Other has no standard face; callers must bring their own.
    return 0;
}

CloserKind KindOfFace(double faceMm, const BrickStyle& brick, std::int32_t mortarWidthMm)
{
    // For a 215 mm brick and 10 mm joints, a face of 100 is 2.5 from 102.5 and gives HalfBat,
    // while 65 is 18.75 from the nearest, 46.25, and gives Other.
    for (CloserKind kind : {CloserKind::HalfBat, CloserKind::ThreeQuarterBat, CloserKind::QueenCloser})
        if (std::abs(CloserFace(kind, brick, mortarWidthMm) - faceMm) <= CloserToleranceMm)
            return kind;
    return CloserKind::Other;
}

QString CloserWord(CloserKind kind, long long count)
{
    const bool one = count == 1;
    switch (kind) {
    case CloserKind::HalfBat: return one ? QStringLiteral("half bat") : QStringLiteral("half bats");
    case CloserKind::ThreeQuarterBat:
        return one ? QStringLiteral("three-quarter bat") : QStringLiteral("three-quarter bats");
    case CloserKind::QueenCloser: return one ? QStringLiteral("queen closer") : QStringLiteral("queen closers");
    case CloserKind::Other: break;
    }
    return one ? QStringLiteral("closer") : QStringLiteral("closers");
}

QString MissingCloserText(CloserKind kind, double faceMm, const BrickStyle& brick, bool across)
{
    // No style size is known for a non-standard kind, so only the face is told.
    if (kind == CloserKind::Other)
        return QStringLiteral("closer %1 mm long").arg(Mm(faceMm));
    // Length x width x height, as the catalogue gives a style.
    const QString size = across ? QStringLiteral("%1 x %2 x %3 mm").arg(brick.Length).arg(Mm(faceMm)).arg(brick.Height)
                                : QStringLiteral("%1 x %2 x %3 mm").arg(Mm(faceMm)).arg(brick.Width).arg(brick.Height);
    return QStringLiteral("%1 (%2)").arg(CloserWord(kind), size);
}
