#pragma once
// The bond generator: walls, piers and pavements of one style worked out as
// courses of placed bricks, without touching a drawing. Laying the result on
// the layers is LayWork's business (edit/LayWork.h).
//
// Everything is worked out in millimetres from the style's sizes and the
// mortar, as a bricklayer sets it out, and each brick's centre is rounded to
// drawing units (4 mm) on its own, so nothing drifts along a wall or up it:
// along a course, pieces stand one pitch apart (a stretcher's length plus a
// joint); course c stands c times the course height (the brick's height
// plus a joint) above the first, and each course's layer rises by the
// difference of the rounded heights (19, 19, 18, 19 units for 75 mm).
//
// Walls. A wall runs from its start along X or Y; its first piece is centred
// on the start. Stretcher, header, English, Flemish and garden walls are set
// out in half bricks (half a stretcher's pitch: 112.5 mm for the default
// brick with a 10 mm joint), so a wall of length L is the longest whole
// number of half bricks whose face fits in L (a face is the pitches less the
// last joint); third-lap and stack walls in whole stretchers. Header,
// English, Flemish and garden walls are one brick thick: a header lies
// across the wall, a stretcher course is two leaves flush with the headers'
// faces, and headers stand half a stretcher's pitch apart, so that their
// joints stay in bond with the stretchers along any length.
//
// Ends. A course that starts or ends part way into its bond takes a closer
// from the catalogue: a style of the same height, as wide as the brick (a
// bat, laid in each leaf) or as long (a queen closer, laid across), whose face
// along the wall is within 5 mm of the piece the bond needs. English and
// Flemish walls use a queen closer beside the quoin header, or else
// three-quarter bats in the other course; stretcher courses use half bats.
// Where the catalogue holds no such style the end is left toothed and the
// note names the closer that is missing.
//
// Orientations. A stretcher lies flat with its length along the wall (code 7
// along X, 3 along Y); a header, and a queen closer, the same turned a quarter
// about the vertical (3 along X, 7 along Y).
//
// Piers. Square piers of one and a half bricks (a pinwheel of four
// stretchers round a half bat) and of two bricks (two stretchers on each of
// two opposite faces with four headers between), each course the one below
// turned over, so that no joint runs through two courses. The pier's start
// is the centre of its corner square at the lowest X and Y.

#include "model/BrickStyleList.h"
#include "model/PlacedBrick.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

enum class Bond { Stretcher, Third, Stack, Header, English, Flemish, Garden, PierOneAndHalf, PierTwo };
enum class WallAxis { X, Y };

// The command-line names: stretcher, third, stack, header, english, flemish,
// garden, pier-1.5, pier-2.
QString BondName(Bond bond);
std::optional<Bond> BondFromName(QStringView name);
// Every bond, in the order of the list above.
const std::vector<Bond>& AllBonds();
bool IsPier(Bond bond);

struct WallRequest {
    Bond TheBond = Bond::Stretcher;
    std::int32_t StyleId = 0;
    // The wall's length: LengthBricks stretchers when above 0, else LengthMm.
    // Piers take neither.
    std::int32_t LengthMm = 0;
    std::int32_t LengthBricks = 0;
    std::int32_t Courses = 1;
    // When above 0, the whole courses whose gauge fits in this height, in
    // place of Courses.
    std::int32_t HeightMm = 0;
    WallAxis Along = WallAxis::X;
    // The first brick of the first course (drawing units); a pier's corner square.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t MortarWidth = 10; // mm
};

enum class PavingPattern { Stack, Stretcher, BasketWeave, Herringbone };
// stack, stretcher, basket, herringbone.
QString PatternName(PavingPattern pattern);
std::optional<PavingPattern> PatternFromName(QStringView name);

// A pavement is one course of the style laid flat over a rectangle WidthMm
// along X by LengthMm along Y whose corner at the lowest X and Y is (X, Y),
// its pattern set out from that corner with the mortar between the bricks:
// stack (rows of bricks with their length along Y), stretcher (the same with
// every other column half a brick along), basket weave (pairs side by side,
// turning a quarter from square to square, centred in squares of the longer
// of the pair and the brick; the style's two widths and a joint must be
// within 15 mm of its length) or the 90 degree herringbone (each brick at
// right angles to the next, any size of brick). Every brick that lies whole inside the
// rectangle is laid; where a piece of a column's end matches a closer of the
// catalogue, that is laid; every other piece that the pattern needs at the
// edges is counted as a cut piece.
struct PavementRequest {
    PavingPattern Pattern = PavingPattern::Stack;
    std::int32_t StyleId = 0;
    std::int32_t WidthMm = 0;
    std::int32_t LengthMm = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t MortarWidth = 10; // mm
};

struct LaidWork {
    // Course 0 first; each course's bricks in the order they are laid. None
    // is selected.
    std::vector<std::vector<PlacedBrick>> Courses;
    // The rise of each course's layer above the one below, for the layers
    // that are made: course c's height rounded less course c - 1's, and
    // course 0 one course above the layer under it.
    std::vector<std::int32_t> Levels;
    // The rise of the second course: what a preview steps by.
    std::int32_t LevelStep = 0;
    // What is laid: "696 bricks and 16 half bats on 16 courses: 9,890 mm
    // long, 1,190 mm high".
    QString Summary;
    // Empty, or says which ends are toothed and which closer was missing.
    QString Note;
    // Set exactly when nothing could be laid (the style is missing, a size is
    // out of range, too many bricks): Courses is then empty.
    QString Error;
    // Pieces that a pavement's edges need cut, and the whole bricks they
    // are cut from.
    std::int64_t CutPieces = 0;
    std::int64_t CutFromBricks = 0;

    std::size_t BrickCount() const;
};

// No more than this many bricks are laid at once.
constexpr std::int64_t MaxLaidBricks = 2000000;
// Walls and piers of 1 to this many courses (the drawing's layers).
constexpr int MaxCourses = 50;

LaidWork LayWall(const BrickStyleList& styles, const WallRequest& request);
LaidWork LayPavement(const BrickStyleList& styles, const PavementRequest& request);

// The courses of `brickHeightMm` whose gauge fits in `heightMm`: the height
// plus one joint over the course height (1,200 mm of 65 mm bricks with 10 mm
// joints gives 16).
std::int32_t CoursesInHeight(std::int32_t heightMm, std::int32_t brickHeightMm, std::int32_t mortarWidthMm);

// Millimetres to drawing units, to the nearest unit.
std::int64_t MmToUnits(double mm);
