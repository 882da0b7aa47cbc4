/*
 * Reads and checks the options that say what a lay command is to build. ParseCommandLine offers an
 * option it has no branch for to ParseLayOption, which checks the value and stores it in the
 * shared LayOptions. Once the line is read, the two Check functions look at the combination, since
 * a missing or conflicting option cannot be seen while options are still arriving. The two option
 * lists feed the command table, so a name added there needs a branch in ParseLayOption as well.
 */
#include "cli/LayOptions.h"

#include "cli/CommandLine.h"

#include <limits>

namespace {

constexpr std::int64_t MaxLengthMm = 100000000; // 100 km, far past any wall
// These bounds all fit in 32 bits, as ParseInteger needs for its result.
constexpr std::int64_t MaxBricks = 1000000;
constexpr std::int64_t MaxMortarMm = 1000;
constexpr std::int64_t MaxPosition = 1000000000;

QString Names(const QStringList& names) { return names.join(QStringLiteral(", ")); }

// Taken from AllBonds, so the list in the refusal follows the bonds there are.
QStringList BondNames()
{
    QStringList names;
    for (Bond bond : AllBonds())
        names << BondName(bond);
    return names;
}

// The patterns are listed by hand here; a new one must be added or the refusal will not offer it.
QStringList PatternNames()
{
    QStringList names;
    for (PavingPattern pattern : {PavingPattern::Stack, PavingPattern::Stretcher, PavingPattern::BasketWeave,
                                  PavingPattern::Herringbone})
        names << PatternName(pattern);
    return names;
}

} // namespace

const QStringList& LayWallOptions()
{
    static const QStringList options = {"--bond", "--length", "--bricks", "--courses", "--height", "--style",
                                        "--along", "--at", "--mortar"};
    return options;
}

const QStringList& LayPavementOptions()
{
    static const QStringList options = {"--pattern", "--width", "--length", "--style", "--at", "--mortar"};
    return options;
}

// Gives none when the option is not a lay option, an empty text when the value was stored, and
// otherwise what was expected, worded to follow "expected" in the caller's message.
std::optional<QString> ParseLayOption(const QString& option, const QString& value, LayOptions& lay)
{
    // Stores the number and turns the outcome into that answer. A bad value leaves the field
    // unset.
    auto whole = [&](std::optional<std::int32_t>& into, std::int64_t min, std::int64_t max, const QString& expected) {
        into = ParseInteger(value, min, max);
        return into ? QString() : expected;
    };
    if (option == QLatin1StringView("--bond")) {
        lay.TheBond = BondFromName(value);
        return lay.TheBond ? QString() : QStringLiteral("a bond: ") + Names(BondNames());
    }
    if (option == QLatin1StringView("--pattern")) {
        lay.Pattern = PatternFromName(value);
        return lay.Pattern ? QString() : QStringLiteral("a pattern: ") + Names(PatternNames());
    }
    // Shared by walls and pavements. The message takes its upper bound from the constant that does
    // the checking, so the two cannot disagree.
    if (option == QLatin1StringView("--length"))
        return whole(lay.LengthMm, 1, MaxLengthMm, QStringLiteral("a length in mm from 1 to %1").arg(MaxLengthMm));
    if (option == QLatin1StringView("--width"))
        return whole(lay.WidthMm, 1, MaxLengthMm, QStringLiteral("a width in mm from 1 to %1").arg(MaxLengthMm));
    if (option == QLatin1StringView("--bricks"))
        return whole(lay.LengthBricks, 1, MaxBricks, QStringLiteral("a number of bricks from 1 to %1").arg(MaxBricks));
    if (option == QLatin1StringView("--courses"))
        return whole(lay.Courses, 1, MaxCourses, QStringLiteral("a number of courses from 1 to %1").arg(MaxCourses));
    if (option == QLatin1StringView("--height"))
        return whole(lay.HeightMm, 1, MaxLengthMm, QStringLiteral("a height in mm from 1 to %1").arg(MaxLengthMm));
    if (option == QLatin1StringView("--style"))
        return whole(lay.StyleId, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                     QStringLiteral("a style id"));
    if (option == QLatin1StringView("--mortar"))
        return whole(lay.MortarWidth, 0, MaxMortarMm, QStringLiteral("a mortar width in mm from 0 to %1").arg(MaxMortarMm));
    if (option == QLatin1StringView("--along")) {
        if (value == QLatin1StringView("x"))
            lay.Along = WallAxis::X;
        else if (value == QLatin1StringView("y"))
            lay.Along = WallAxis::Y;
        else
            return QStringLiteral("x or y");
        return QString();
    }
    if (option == QLatin1StringView("--at")) {
        const QStringList parts = value.split(QLatin1Char(','));
        // The count is tested before each part is read, because with "5" there is no second part
        // to index.
        const auto x = parts.size() == 2 ? ParseInteger(parts[0], -MaxPosition, MaxPosition) : std::nullopt;
        const auto y = parts.size() == 2 ? ParseInteger(parts[1], -MaxPosition, MaxPosition) : std::nullopt;
        if (!x || !y)
            return QStringLiteral("X,Y in drawing units from -%1 to %1").arg(MaxPosition);
        lay.At = QPoint(*x, *y);
        return QString();
    }
    // Tells the caller that the name was not recognised, which is different from the empty text of
    // success.
    return std::nullopt;
}

QString CheckLayWallOptions(const LayOptions& lay)
{
    // An unset bond equals neither pier, so a wall without --bond is held to the rules for walls.
    const bool pier = lay.TheBond == Bond::PierOneAndHalf || lay.TheBond == Bond::PierTwo;
    if (lay.LengthMm && lay.LengthBricks)
        return QStringLiteral("--lay-wall: give --length or --bricks, not both");
    if (lay.Courses && lay.HeightMm)
        return QStringLiteral("--lay-wall: give --courses or --height, not both");
    if (pier && (lay.LengthMm || lay.LengthBricks))
        return QStringLiteral("--lay-wall: a pier takes no --length or --bricks");
    // A wall needs one of the two lengths, while --courses and --height may both be left out.
    if (!pier && !lay.LengthMm && !lay.LengthBricks)
        return QStringLiteral("--lay-wall: missing --length or --bricks");
    return {};
}

// Only the two sides are required; zero needs no test, as ParseLayOption takes sizes from 1.
QString CheckLayPavementOptions(const LayOptions& lay)
{
    if (!lay.WidthMm)
        return QStringLiteral("--lay-pavement: missing --width");
    if (!lay.LengthMm)
        return QStringLiteral("--lay-pavement: missing --length");
    return {};
}
