#pragma once
// The command line: which command to run with which options, parsed strictly
// from the argument list, and the usage and version texts.

#include "cli/LayOptions.h"
#include "render/OrthoKind.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

enum class CliCommand {
    Editor, Render, Count, CheckOverlaps, SaveAs, SaveStyles, LayWall, LayPavement, LayPlan, Help, Version
};

struct CommandLineOptions {
    CliCommand Command = CliCommand::Editor;
    QString OutPath; // the OUT of --render, --save-as, --save-styles and the lay commands
    QString PlanPath; // the plan file of --lay-plan, read before its OUT
    std::optional<QString> DrawingPath;
    std::optional<QString> StylePath;
    QSize Size{1280, 800};
    // Settings left unset keep the values a new view gives them.
    std::optional<std::int32_t> ActiveLayer;
    std::optional<std::int32_t> ViewMode;
    std::optional<std::int32_t> GridWidth;
    std::optional<QPoint> Offset;
    std::optional<std::int32_t> CurrentStyle;
    std::optional<std::int32_t> SampleRotation;
    // The window's zoom, from 1/16 to 8; unset is Actual Size.
    std::optional<double> Zoom;
    bool ShowGrid = false;
    // --view: an elevation or the plan in place of the planometric picture
    // (unset), drawn at 1:ScaleDenominator or, unset, fitted to the picture.
    std::optional<OrthoKind> View;
    std::optional<std::int32_t> ScaleDenominator;
    // The picture of --render: the drawing alone, and on white.
    bool DrawingOnly = false;
    bool WhiteBackground = false;
    // --count writes the bill of bricks as CSV, with this waste allowance: the
    // drawing's rows, or the layers' with --by-layer. Its mortar column takes
    // --mortar, read into Lay.MortarWidth as for the lay commands.
    bool Csv = false;
    bool CsvByLayer = false;
    std::optional<std::int32_t> WastePercent;
    // --lay-wall and --lay-pavement; of them, --lay-plan takes only --mortar.
    LayOptions Lay;

    // Everything but the editor runs without a window.
    bool IsBatch() const { return Command != CliCommand::Editor; }
};

struct ParsedCommandLine {
    std::optional<CommandLineOptions> Options;
    QString Error; // set exactly when Options is not
};

// `arguments` leaves out the program name.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// A zoom factor written as a decimal ("0.25", "2") or a fraction ("1/4"),
// from 1/16 to 8; none for anything else.
std::optional<double> ParseZoomFactor(const QString& text);

// The view named by --view: none for "planometric", which is today's picture.
struct ViewName {
    bool Known = false;
    std::optional<OrthoKind> Kind;
};
ViewName ParseViewName(const QString& text);
// "1:N" with N a whole number from 1 to 100000.
std::optional<std::int32_t> ParseScale(const QString& text);

QString UsageText();
QString VersionText();
// What a usage error prints: the mistake on one line, then where to read the usage.
QString UsageErrorText(const QString& error);

// A whole argument that is a decimal integer, optionally negative, in min..max.
std::optional<std::int32_t> ParseInteger(const QString& text, std::int64_t min, std::int64_t max);
