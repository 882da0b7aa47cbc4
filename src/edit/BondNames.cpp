// The names of the bonds and patterns, and the small facts of laid work.

#include "edit/Bonds.h"

#include <array>

namespace {

// Indexed by the value of Bond, and BondFromName turns the index back into one, so the order here
// must follow the enum.
const std::array<const char*, 9> BondNames = {"stretcher", "third", "stack", "header", "english",
                                              "flemish", "garden", "pier-1.5", "pier-2"};
const std::array<const char*, 4> PatternNames = {"stack", "stretcher", "basket", "herringbone"};

} // namespace

QString BondName(Bond bond) { return QLatin1StringView(BondNames[std::size_t(bond)]); }

// The match is exact and case-sensitive: "Flemish" gives no bond.
std::optional<Bond> BondFromName(QStringView name)
{
    for (std::size_t i = 0; i < BondNames.size(); ++i)
        if (name == QLatin1StringView(BondNames[i]))
            return Bond(i);
    return std::nullopt;
}

const std::vector<Bond>& AllBonds()
{
    static const std::vector<Bond> bonds = {Bond::Stretcher, Bond::Third,   Bond::Stack,
                                            Bond::Header,    Bond::English, Bond::Flemish,
                                            Bond::Garden,    Bond::PierOneAndHalf, Bond::PierTwo};
    return bonds;
}

bool IsPier(Bond bond) { return bond == Bond::PierOneAndHalf || bond == Bond::PierTwo; }

QString PatternName(PavingPattern pattern) { return QLatin1StringView(PatternNames[std::size_t(pattern)]); }

std::optional<PavingPattern> PatternFromName(QStringView name)
{
    for (std::size_t i = 0; i < PatternNames.size(); ++i)
        if (name == QLatin1StringView(PatternNames[i]))
            return PavingPattern(i);
    return std::nullopt;
}

std::size_t LaidWork::BrickCount() const
{
    std::size_t count = 0;
    for (const auto& course : Courses)
        count += course.size();
    return count;
}

std::int32_t CoursesInHeight(std::int32_t heightMm, std::int32_t brickHeightMm, std::int32_t mortarWidthMm)
{
    const std::int64_t gauge = std::int64_t(brickHeightMm) + mortarWidthMm;
    // Also keeps the division below from a zero gauge.
    if (gauge <= 0 || heightMm < 0)
        return 0;
    // The top course needs no joint above it, so one mortar width is added to the height before
    // dividing. With bricks of 65 and mortar of 10, a height of 290 gives 300 / 75 = 4 courses,
    // while 289 gives 3.
    return std::int32_t((std::int64_t(heightMm) + mortarWidthMm) / gauge);
}

