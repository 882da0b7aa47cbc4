#pragma once
// The options of --lay-wall and --lay-pavement, parsed one at a time for the
// command line's parser.

#include "edit/Bonds.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>

struct LayOptions {
    std::optional<Bond> TheBond;
    std::optional<PavingPattern> Pattern;
    std::optional<std::int32_t> LengthMm;
    std::optional<std::int32_t> LengthBricks;
    std::optional<std::int32_t> WidthMm;
    std::optional<std::int32_t> Courses;
    std::optional<std::int32_t> HeightMm;
    std::optional<std::int32_t> StyleId;
    std::optional<WallAxis> Along;
    std::optional<QPoint> At;
    std::optional<std::int32_t> MortarWidth;
};

// The options each command takes besides --styles and --active-layer.
const QStringList& LayWallOptions();
const QStringList& LayPavementOptions();

// None when `option` is not one of them; else an empty string when `value`
// was read into `lay`, or what was expected instead ("a bond: stretcher, ...").
std::optional<QString> ParseLayOption(const QString& option, const QString& value, LayOptions& lay);

// What a command still lacks or may not combine, once every option is read:
// an error text, or empty.
QString CheckLayWallOptions(const LayOptions& lay);
QString CheckLayPavementOptions(const LayOptions& lay);
