#pragma once
// The bond generator: walls, piers and pavements of one style worked out as
// courses of placed bricks, without touching a drawing. Laying the result on
// the layers is LayWork's business (edit/LayWork.h).
//
// Units. Lengths given in millimetres become drawing units at a quarter
// (truncating), as style dimensions do. Bricks stand one step apart, the step
// of the insert keys (edit/BrickSteps.h): a quarter of the brick's extent
// along the step plus half the mortar width, so a default brick (215 x 102 x
// 65 mm) with a 10 mm mortar steps 58 along its length, 30 along its width,
// and its courses rise 21.
//
// Walls. A wall runs from its start along X or Y. Along the wall each brick
// takes a slot of its own step; the slots of a course are laid end to end
// from the wall's start edge, half a step before the first brick of the first
// course, which stands on the start position. A course holds the whole bricks
// whose slots fit in the wall's length; a course that starts further in (a
// lap) begins with a slot of that lap. A slot at either end of a course that
// is too short for a whole brick takes a closer when the catalogue holds one
// that fits (see FindCloser); one at the start must be the closer's step to
// within a unit, one at the end at least the closer's step less a unit.
// Where the courses of an end stop a quarter brick or more apart, that end is
// toothed, and the result says so in its Note.
//
// Bonds, their courses from the first, and the offset of each course's first
// slot from the start edge (s: the stretcher's step, h: the header's step):
// - stretcher: stretchers, every other course in by s/2 (the half lap, 29)
// - third: stretchers, every other course in by s/3 (19)
// - stack: stretchers, all flush
// - header: headers, every other course in by h/2
// - english: a course of headers, then one of stretchers in by h/2, so that
//   their joints meet the middle of the headers
// - flemish: headers and stretchers by turns in each course, every other
//   course in by (h + s)/2, so that its headers sit on the stretchers below
// - garden: a course of headers to three of stretchers; the stretcher courses
//   in by h/2, h/2 + s/2, h/2
// English, Flemish and garden walls are one brick thick: a header row lies
// across the wall's line, and a stretcher course is two leaves side by side,
// half a width step either side of it.
//
// Orientations. A stretcher lies flat with its length along the wall (code 7
// along X, 3 along Y); a header is the same brick turned a quarter about the
// vertical (3 along X, 7 along Y).
//
// Piers. A square pier of one and a half bricks is four stretchers turning
// round a half brick in the middle (a closer, or a hollow when the catalogue
// holds none), the turn reversed on every other course; one of two bricks is
// eight stretchers, half along X and half along Y, the halves swapped on
// every other course. The pier's start is the middle of its corner square at
// the lowest X and Y; its squares are one width step apart.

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

struct WallRequest {
    Bond TheBond = Bond::Stretcher;
    std::int32_t StyleId = 0;
    // The wall's length: LengthBricks stretcher steps when above 0, else
    // LengthMm / 4 drawing units. Piers take neither.
    std::int32_t LengthMm = 0;
    std::int32_t LengthBricks = 0;
    std::int32_t Courses = 1;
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

// A pavement is one course of the style laid flat, filling a rectangle
// WidthMm along X by LengthMm along Y whose corner at the lowest X and Y is
// (X, Y), with every brick whole inside it. Stack: rows of bricks with their
// length along Y. Stretcher: the same with every other column half a brick
// along, closed at its ends as a wall's courses are. Basket weave: squares of
// two bricks side by side, turning a quarter from square to square.
// Herringbone: the 90 degree herringbone, each brick at right angles to the
// next. Basket weave and herringbone lay the bricks on squares one width step
// apart, two to a brick, so they need a style about twice as long as it is
// wide (its length within 10 mm of two widths and a joint).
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
    // The level of a course laid on the one below.
    std::int32_t LevelStep = 0;
    // Empty, or says which ends are toothed or where a closer was missing.
    QString Note;
    // Set exactly when nothing could be laid (the style is missing, a size is
    // out of range, too many bricks): Courses is then empty.
    QString Error;

    std::size_t BrickCount() const;
};

// No more than this many bricks are laid at once.
constexpr std::int64_t MaxLaidBricks = 2000000;
// Walls and piers of 1 to this many courses (the drawing's layers).
constexpr int MaxCourses = 50;

LaidWork LayWall(const BrickStyleList& styles, const WallRequest& request);
LaidWork LayPavement(const BrickStyleList& styles, const PavementRequest& request);

// The closer of `style`: the first style in catalogue order, other than
// `style` itself, of the same height and width whose length is within 10 mm
// of half of the style's length less one joint; null when there is none.
const BrickStyle* FindCloser(const BrickStyleList& styles, const BrickStyle& style, std::int32_t mortarWidth);
