// The command line: which command to run with which options, parsed strictly
// from the argument list, and the usage and version texts.

#include "cli/CommandLine.h"

#include "model/Version.h"
#include "picture/PictureFormat.h"
#include "render/ViewZoom.h"

#include <limits>

namespace {

// Both limits are held in 64 bits because ParseInteger takes its bounds that way and compares
// before it narrows the value.
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
// The refusal messages in ParseCommandLine and the usage text spell these bounds out as digits
// (16384, 46340, 1000000000 where they name them), so a changed constant needs its texts changed
// too.
constexpr int MaxImageSide = 16384;
// Larger widths square past 32 bits in the grid arithmetic.
constexpr int MaxGridWidth = 46340;
// Far beyond any window, and far enough from the 32-bit limits that the
// painters' sums with the origin and the marker lengths cannot overflow.
constexpr int MaxOffset = 1000000000;


// Splits at a lower-case x and wants exactly two parts: "1280x800" gives 1280 and 800, while
// "1280X800" is one part and "1x2x3" is three, and both are refused.
std::optional<QSize> ParseSize(const QString& text)
{
    // Empty parts are kept by the split, so "1280x" still counts as two; its second part is then
    // refused by ParseInteger, which takes no empty text.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2)
        return std::nullopt;
    const auto width = ParseInteger(parts[0], 1, MaxImageSide);
    const auto height = ParseInteger(parts[1], 1, MaxImageSide);
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

// Works as ParseSize does, with a comma and with negative numbers allowed: "-40,25" gives (-40,
// 25). A blank after the comma makes the second part no integer, so "10, 20" is refused.
std::optional<QPoint> ParseOffset(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const auto dx = ParseInteger(parts[0], -MaxOffset, MaxOffset);
    const auto dy = ParseInteger(parts[1], -MaxOffset, MaxOffset);
    if (!dx || !dy)
        return std::nullopt;
    // The test before this asks whether each number was read, not whether it is nonzero, so "0,0"
    // is a good offset.
    return QPoint(*dx, *dy);
}

// Digits, then at most one point with digits after it: "2", "0.25", ".5".
bool IsPlainDecimal(const QString& text)
{
    qsizetype digits = 0;
    qsizetype points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('.')) {
            // A point is refused if it is the second one ("1.2.3") or the last character ("2.").
            if (++points > 1 || i + 1 == text.size())
                return false;
        } else if (text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
            ++digits;
        } else {
            return false;
        }
    }
    // A lone "." has already failed as a last character, so this catches the empty text.
    return digits > 0;
}

} // namespace

// The bounds are inclusive and must themselves lie within 32 bits, since the result is narrowed to
// that without a further check.
std::optional<std::int32_t> ParseInteger(const QString& text, std::int64_t min, std::int64_t max)
{
    // One leading minus is skipped; a plus sign is not, so "+5" fails the digit test below.
    const qsizetype digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // True for the empty text and for a bare "-", neither of which has a digit.
    if (text.size() == digitsFrom)
        return std::nullopt;
    // Only the ASCII digits pass. Without this loop toLongLong would also take surrounding blanks
    // and a plus sign.
    for (qsizetype i = digitsFrom; i < text.size(); ++i)
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    // A number too long for 64 bits clears ok, so it is refused instead of wrapping round into the
    // range.
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return std::int32_t(value);
}

// Reads either spelling into one double and holds both to the same range: "0.25" and "1/4" give
// the same factor.
std::optional<double> ParseZoomFactor(const QString& text)
{
    double factor = 0;
    // The first slash decides the spelling, even one at the very start; "/4" is then a fraction
    // with an empty numerator and is refused.
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) {
        if (!IsPlainDecimal(text))
            return std::nullopt;
        factor = text.toDouble();
    } else {
        // Everything after the first slash is the denominator, so in "1/2/4" it is "2/4", which is
        // no integer.
        const QString over = text.mid(slash + 1);
        const auto numerator = ParseInteger(text.left(slash), 1, 1000000);
        // The lower bound of 1 also keeps zero out of the division below.
        const auto denominator = ParseInteger(over, 1, 1000000);
        if (!numerator || !denominator)
            return std::nullopt;
        // Both sides are made doubles first; as integers 1/4 would come to 0.
        factor = double(*numerator) / double(*denominator);
    }
    // Both ends are accepted. A fraction can have good parts and still fail here: "1/20" is 0.05,
    // below 1/16.
    if (!(factor >= MinZoom && factor <= MaxZoom))
        return std::nullopt;
    return factor;
}

// Known and Kind answer two different questions: "planometric" gives Known with no Kind, an
// unrecognised name gives neither. A caller that looked at Kind alone could not tell them apart.
ViewName ParseViewName(const QString& text)
{
    static const std::pair<const char*, std::optional<OrthoKind>> names[] = {
        {"front", OrthoKind::Front}, {"back", OrthoKind::Back}, {"left", OrthoKind::Left},
        {"right", OrthoKind::Right}, {"plan", OrthoKind::Plan},  {"planometric", std::nullopt},
    };
    // The comparison is exact, letter case included, so "Front" is not a view name.
    for (const auto& [name, kind] : names)
        if (text == QLatin1StringView(name))
            return {true, kind};
    return {};
}

// The prefix "1:" must stand at the start, so "2:1" is refused; "1:10" leaves "10" and gives 10,
// and "1:" leaves an empty text that ParseInteger refuses.
std::optional<std::int32_t> ParseScale(const QString& text)
{
    if (!text.startsWith(QLatin1StringView("1:")))
        return std::nullopt;
    return ParseInteger(text.mid(2), 1, 100000);
}

namespace {

// The options that shape the planometric picture alone.
const QStringList PlanometricOnlyOptions = {"--show-grid", "--grid-width", "--offset", "--current-style",
                                            "--sample-rotation", "--zoom", "--drawing-only", "--background"};

// --render writes the format its file's extension names; any other extension
// would be a picture under a false name.
std::optional<QString> UnknownPictureFormat(const QString& out)
{
    // The result is the error message, so none means that the extension names a format and the
    // output can go ahead.
    if (PictureFormatOf(out))
        return std::nullopt;
    return QLatin1StringView("--render: cannot tell the format of \"") + out +
           QLatin1StringView("\": pictures are written as ") + PictureFormatsText();
}

// One row of the table that drives the parser: it tells ParseCommandLine whether the command is
// followed by a file, which options may go with it and how many drawings it wants.
struct CommandSpec {
    CliCommand Command;
    const char* Name;
    // Says whether the command's own name is followed by a value. Without it the command is read
    // as a flag, and the next argument is taken as a drawing or an option.
    bool TakesOut;
    // Options besides the command itself that it accepts.
    QStringList Options;
    // Both bounds are inclusive and are checked once the whole line has been read.
    int MinDrawings;
    int MaxDrawings;
};

// A new option needs more than its name in a row here: it also needs a branch in ParseCommandLine
// or ParseLayOption, or it is accepted without effect, and if it takes no value it must join the
// isFlag test.
const QList<CommandSpec>& Commands()
{
    // Built at the first call and kept for the whole run, so the row pointers that FindCommand
    // hands out stay valid.
    static const QList<CommandSpec> commands = {
        {CliCommand::Render, "--render", true,
         {"--size", "--styles", "--active-layer", "--view-mode", "--show-grid", "--grid-width",
          "--offset", "--current-style", "--sample-rotation", "--zoom",
          "--drawing-only", "--background", "--view", "--scale"},
         0, 1},
        {CliCommand::Count, "--count", false,
         {"--styles", "--active-layer", "--csv", "--waste", "--mortar", "--by-layer"}, 1, 1},
        {CliCommand::CheckOverlaps, "--check-overlaps", false, {"--styles"}, 1, 1},
        {CliCommand::SaveAs, "--save-as", true, {}, 1, 1},
        {CliCommand::SaveStyles, "--save-styles", true, {"--styles"}, 0, 0},
        {CliCommand::LayWall, "--lay-wall", true, LayWallOptions() + QStringList{"--styles", "--active-layer"}, 0, 1},
        {CliCommand::LayPlan, "--lay-plan", true, {"--styles", "--mortar", "--active-layer"}, 0, 1},
        {CliCommand::LayPavement, "--lay-pavement", true,
         LayPavementOptions() + QStringList{"--styles", "--active-layer"}, 0, 1},
        {CliCommand::Help, "--help", false, {}, 0, 0},
        {CliCommand::Version, "--version", false, {}, 0, 0},
    };
    return commands;
}

// The short forms that users of every other program expect.
QString LongForm(const QString& name)
{
    // Letter case matters: "-V" is the version, while "-v" matches nothing and is reported as an
    // unknown option.
    if (name == QLatin1StringView("-h"))
        return QStringLiteral("--help");
    if (name == QLatin1StringView("-V"))
        return QStringLiteral("--version");
    return name;
}

// Gives the row of a command named in its long or short form, or null when the name is no command;
// the caller then tries it as an option.
const CommandSpec* FindCommand(const QString& name)
{
    const QString longName = LongForm(name);
    for (const CommandSpec& entry : Commands())
        if (longName == QLatin1StringView(entry.Name))
            return &entry;
    return nullptr;
}

// Every option that at least one command accepts. It lets the parser tell a word that no command
// knows from an option that merely does not belong to the command given.
const QStringList& KnownOptions()
{
    // Gathered once from the table; options such as "--styles" stand in several rows and are kept
    // once.
    static const QStringList options = [] {
        QStringList all;
        for (const CommandSpec& entry : Commands())
            for (const QString& option : entry.Options)
                if (!all.contains(option))
                    all.append(option);
        return all;
    }();
    return options;
}

// Stands in for the command when none is named. It is kept out of the table so that it cannot be
// named, and its empty option list makes the final checks refuse an option given without a
// command.
const CommandSpec EditorSpec{CliCommand::Editor, "", false, {}, 0, 1};

// Leaves Options unset beside the message, which keeps the rule that exactly one of the two is
// meaningful.
ParsedCommandLine Failure(const QString& error) { return {std::nullopt, error}; }

} // namespace

// Works in two stages and stops at the first mistake. The loop reads each argument and checks its
// form and range; the checks after it compare options with the command and with each other. These
// must wait for the end of the line, because options may come before their command, as in "--csv
// --count FILE".
ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLineOptions options;
    const CommandSpec* command = nullptr;
    QStringList given; // options other than the command, in the order given
    QStringList drawings;
    bool onlyDrawings = false;

    // The index also moves inside the loop, past each value that an option or command takes.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" is treated as a drawing's name. After "--" everything is, so a drawing whose
        // name starts with a dash can still be given, and a second "--" would be a name too.
        if (onlyDrawings || argument == QLatin1StringView("-") ||
            !argument.startsWith(QLatin1Char('-'))) {
            drawings.append(argument);
            continue;
        }
        if (argument == QLatin1StringView("--")) {
            onlyDrawings = true;
            continue;
        }
        const CommandSpec* named = FindCommand(argument);
        // Here an option only has to belong to some command; whether it suits the one given is
        // settled after the loop.
        if (!named && !KnownOptions().contains(argument))
            return Failure(QLatin1StringView("unknown option ") + argument);
        // Every option but the flags is followed by its value; an option in
        // its place means the value was left out ("./--x" names such a file).
        const bool isFlag =
            named ? !named->TakesOut
                  : argument == QLatin1StringView("--show-grid") || argument == QLatin1StringView("--drawing-only") ||
                    argument == QLatin1StringView("--csv") || argument == QLatin1StringView("--by-layer");
        QString value;
        if (!isFlag) {
            // Only a double dash marks a missing value. A single one must pass, or negative values
            // such as "-5" and "-40,25" could not be given.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1StringView("--")))
                return Failure(argument + QLatin1StringView(": missing value"));
            value = arguments[++i];
        }
        // Captures by reference, so the message quotes the value as it stands when the refusal is
        // made: --size: expected WxH with W and H from 1 to 16384, got "big".
        auto invalid = [&](const char* expected) {
            return Failure(argument + QLatin1StringView(": expected ") +
                           QLatin1StringView(expected) + QLatin1StringView(", got \"") + value +
                           QLatin1Char('"'));
        };

        if (named) {
            // Naming the same command twice is refused as well. The first is shown by its long
            // name and the second as it was typed.
            if (command)
                return Failure(QLatin1StringView("only one command may be given, not both ") +
                               QLatin1StringView(command->Name) + QLatin1StringView(" and ") +
                               argument);
            command = named;
            options.Command = named->Command;
            if (named->TakesOut) {
                const bool plan = named->Command == CliCommand::LayPlan;
                // An argument can be present and still be empty, which the missing value test
                // above lets through.
                if (value.isEmpty())
                    return Failure(argument + (plan ? QLatin1StringView(": missing plan file")
                                                    : QLatin1StringView(": missing output file")));
                // The plan comes first, then the drawing to write.
                if (plan) {
                    // The second value gets the same tests as the first, since the general code
                    // above fetched only one.
                    if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty() ||
                        arguments[i + 1].startsWith(QLatin1StringView("--")))
                        return Failure(argument + QLatin1StringView(": missing output file"));
                    // The plan's path is put away before value is overwritten, so that the
                    // assignment to OutPath below serves each command that writes a file.
                    options.PlanPath = value;
                    value = arguments[++i];
                }
                options.OutPath = value;
                // Checked while parsing, so a picture name with an unknown extension is a usage
                // error and no drawing has to be read to find it.
                if (named->Command == CliCommand::Render)
                    if (const std::optional<QString> error = UnknownPictureFormat(value))
                        return Failure(*error);
            }
            // A command must not reach the given list: its own row does not list it as an option,
            // and the check after the loop would refuse it.
            continue;
        }
        // A repeated option is refused even when both values agree; neither the first nor the last
        // quietly wins.
        if (given.contains(argument))
            return Failure(argument + QLatin1StringView(" given twice"));

        if (argument == QLatin1StringView("--show-grid")) {
            options.ShowGrid = true;
        } else if (argument == QLatin1StringView("--drawing-only")) {
            options.DrawingOnly = true;
        } else if (argument == QLatin1StringView("--background")) {
            if (value != QLatin1StringView("white") && value != QLatin1StringView("black"))
                return invalid("white or black");
            // The value is already known to be one of the two words, so "not white" means black
            // here.
            options.WhiteBackground = value == QLatin1StringView("white");
        } else if (argument == QLatin1StringView("--styles")) {
            options.StylePath = value;
        } else if (argument == QLatin1StringView("--size")) {
            // Size has a default and is no optional, so the result goes through a local and
            // replaces 1280x800 only when it is good.
            const std::optional<QSize> size = ParseSize(value);
            if (!size)
                return invalid("WxH with W and H from 1 to 16384");
            options.Size = *size;
        } else if (argument == QLatin1StringView("--active-layer")) {
            // This and the like branches below assign and test in one step. The test asks whether
            // a value was read, so 0 is accepted; a failed read leaves the field unset, but the
            // options are then dropped with the error.
            if (!(options.ActiveLayer = ParseInteger(value, Int32Min, Int32Max)))
                return invalid("a whole number");
        } else if (argument == QLatin1StringView("--view-mode")) {
            if (!(options.ViewMode = ParseInteger(value, 0, 3)))
                return invalid("a view mode from 0 to 3");
        } else if (argument == QLatin1StringView("--grid-width")) {
            if (!(options.GridWidth = ParseInteger(value, 0, MaxGridWidth)))
                return invalid("a width in mm from 0 to 46340");
        } else if (argument == QLatin1StringView("--offset")) {
            if (!(options.Offset = ParseOffset(value)))
                return invalid("DX,DY in pixels from -1000000000 to 1000000000");
        } else if (argument == QLatin1StringView("--current-style")) {
            // Any 32-bit number passes; whether a style has that id is not looked up while
            // parsing.
            if (!(options.CurrentStyle = ParseInteger(value, Int32Min, Int32Max)))
                return invalid("a style id");
        } else if (argument == QLatin1StringView("--sample-rotation")) {
            if (!(options.SampleRotation = ParseInteger(value, 0, 23)))
                return invalid("an orientation code from 0 to 23");
        } else if (argument == QLatin1StringView("--zoom")) {
            if (!(options.Zoom = ParseZoomFactor(value)))
                return invalid("a zoom factor from 1/16 to 8, such as 0.25, 2 or 1/4");
        } else if (argument == QLatin1StringView("--view")) {
            const ViewName view = ParseViewName(value);
            if (!view.Known)
                return invalid("front, back, left, right, plan or planometric");
            // "planometric" leaves View unset, just as if --view had not been given, and the
            // checks after the loop rely on that.
            options.View = view.Kind;
        } else if (argument == QLatin1StringView("--scale")) {
            if (!(options.ScaleDenominator = ParseScale(value)))
                return invalid("a scale 1:N with N from 1 to 100000, such as 1:10");
        } else if (argument == QLatin1StringView("--csv")) {
            options.Csv = true;
        } else if (argument == QLatin1StringView("--by-layer")) {
            options.CsvByLayer = true;
        } else if (argument == QLatin1StringView("--waste")) {
            if (!(options.WastePercent = ParseInteger(value, 0, 100)))
                return invalid("a whole percentage from 0 to 100");
        } else if (const std::optional<QString> expected = ParseLayOption(argument, value, options.Lay)) {
            // An empty answer means that the option was taken and stored; otherwise it is the text
            // of what was expected. The Latin-1 bytes live until the end of the return expression,
            // long enough for the message to be built from them.
            if (!expected->isEmpty())
                return invalid(expected->toLatin1().constData());
        }
        given.append(argument);
    }

    // From here on a line without a command is judged by the editor's row.
    const CommandSpec& entry = command ? *command : EditorSpec;
    // The options are tried in the order given, so the first unsuitable one is reported. "--csv"
    // without a command gives "--csv needs a command such as --render"; with --save-as it gives
    // "--csv does not apply to --save-as".
    for (const QString& option : given)
        if (!entry.Options.contains(option))
            return Failure(option + QLatin1StringView(command ? " does not apply to " : " needs ") +
                           QLatin1StringView(command ? command->Name : "a command such as --render"));
    // An elevation or plan is drawn to scale, with none of the planometric
    // picture's panel, labels, grid or zoom.
    if (options.ScaleDenominator && !options.View)
        return Failure(QStringLiteral("--scale needs --view front, back, left, right or plan"));
    // Reached with View set only for an elevation or the plan, so "--view plan --zoom 2" is
    // refused while "--view planometric --zoom 2" passes.
    if (options.View)
        for (const QString& option : given)
            if (PlanometricOnlyOptions.contains(option))
                return Failure(option + QStringLiteral(" does not apply to an elevation or the plan"));
    // The allowance, the rows and the mortar are the CSV's; the text report has
    // no place for them.
    if (options.WastePercent && !options.Csv)
        return Failure(QStringLiteral("--waste needs --csv"));
    if (options.CsvByLayer && !options.Csv)
        return Failure(QStringLiteral("--by-layer needs --csv"));
    // Unlike --waste and --by-layer, --mortar also belongs to the lay commands, where it stands by
    // itself, hence the test for the command. "--mortar 0" counts as given.
    if (options.Command == CliCommand::Count && options.Lay.MortarWidth && !options.Csv)
        return Failure(QStringLiteral("--mortar needs --csv"));
    if (drawings.size() < entry.MinDrawings)
        return Failure(QLatin1StringView(entry.Name) + QLatin1StringView(": missing DRAWING"));
    // A command that takes no drawing quotes the first stray argument, so "--help wall" complains
    // of "wall"; the others say that one is the limit.
    if (drawings.size() > entry.MaxDrawings)
        return Failure(entry.MaxDrawings == 0
                           ? QString(QLatin1StringView("unexpected argument \"") +
                                     drawings.front() + QLatin1Char('"'))
                           : QStringLiteral("only one DRAWING may be given"));
    // The bounds above leave at most one drawing, so the front is the only one. DrawingPath stays
    // unset when there is none.
    if (!drawings.isEmpty())
        options.DrawingPath = drawings.front();
    // Comes last, when the options are known to suit the command. An empty text means that nothing
    // is lacking, which is what the commands other than these two get.
    if (const QString lacking = options.Command == CliCommand::LayWall       ? CheckLayWallOptions(options.Lay)
                                : options.Command == CliCommand::LayPavement ? CheckLayPavementOptions(options.Lay)
                                                                             : QString();
        !lacking.isEmpty())
        return Failure(lacking);
    return {options, QString()};
}

// The ranges and defaults in this text are typed by hand. When a bound, a default or an option
// changes in the parser, in LayOptions or in CommandLineOptions, this text must be changed with
// it.
QString UsageText()
{
    return QStringLiteral(
        "Usage:\n"
        "  plinthar [DRAWING]\n"
        "      Open the editor, with DRAWING in its first window.\n"
        "  plinthar --render OUT.png [--size WxH] [--styles STYLEFILE] [--active-layer N]\n"
        "           [--view-mode N] [--show-grid] [--grid-width MM] [--offset DX,DY]\n"
        "           [--current-style N] [--sample-rotation CODE] [--zoom F]\n"
        "           [--drawing-only] [--background white] [DRAWING]\n"
        "  plinthar --render OUT.png --view front|back|left|right|plan [--scale 1:N]\n"
        "           [--size WxH] [--styles STYLEFILE] [--active-layer N] [--view-mode N]\n"
        "           [DRAWING]\n"
        "      Paint the drawing as a window of WxH pixels (default 1280x800) shows it\n"
        "      and write the picture as a PNG. View mode 0 to 3, grid width 0 to 46340,\n"
        "      orientation code 0 to 23, zoom factor 1/16 to 8 (0.25, 2 or 1/4; 1 is\n"
        "      Actual Size).\n"
        "      OUT.svg or OUT.pdf (in any letter case) writes the same picture as SVG or\n"
        "      PDF vectors instead. --drawing-only leaves out the sample panel, the\n"
        "      labels and the debug overlay; --background white paints on white.\n"
        "      --view front, back, left or right paints that elevation (the viewer\n"
        "      looking towards higher Y, lower Y, higher X or lower X), --view plan the\n"
        "      plan from above, north up: each brick's face towards the viewer to its\n"
        "      true size, the nearer hiding the farther, a colour per style, on light\n"
        "      grey mortar. --scale 1:N draws it at 1:N at 96 pixels an inch, centred;\n"
        "      without it the drawing is fitted to the picture. --view planometric (the\n"
        "      default) is the picture above. As PDF or SVG an elevation or the plan\n"
        "      is WxH pixels at 96 an inch, so that 1:N is true on paper (a 215 mm\n"
        "      brick at 1:10 measures 21.5 mm).\n"
        "  plinthar --count [--styles STYLEFILE] [--active-layer N] DRAWING\n"
        "      Write the brick count report to standard output (UTF-8, CR LF).\n"
        "  plinthar --count --csv [--waste PERCENT] [--mortar MM] [--by-layer]\n"
        "           [--styles STYLEFILE] DRAWING\n"
        "      Write the bill of bricks as CSV instead (UTF-8, LF): a row per style for\n"
        "      the whole drawing, what to order, or with --by-layer a row per layer and\n"
        "      style. PERCENT 0 to 100 (default 0) is added for waste and rounded up;\n"
        "      the mortar column is worked at a joint of MM mm (0 to 1000, default 10).\n"
        "  plinthar --check-overlaps [--styles STYLEFILE] DRAWING\n"
        "      Write each pair of bricks that pass into each other by a drawing unit or\n"
        "      more, across layers too, to standard output (a line each, LF), then a\n"
        "      line with their number.\n"
        "  plinthar --save-as OUT DRAWING\n"
        "      Read DRAWING and write it again to OUT.\n"
        "  plinthar --save-styles OUT [--styles STYLEFILE]\n"
        "      Write the style catalogue (built-in, or read from STYLEFILE) to OUT.\n"
        "  plinthar --lay-wall OUT [--bond NAME] (--length MM | --bricks N)\n"
        "           [--courses N | --height MM] [--style N] [--along x|y] [--at X,Y]\n"
        "           [--mortar MM] [--styles STYLEFILE] [--active-layer N] [DRAWING]\n"
        "      Lay a wall or pier on the drawing (or an empty one) and write it to OUT.\n"
        "      Bonds: stretcher (default), third, stack, header, english, flemish,\n"
        "      garden, pier-1.5, pier-2 (a pier takes no length). The wall is the\n"
        "      longest whole number of half bricks (whole bricks for third and stack)\n"
        "      whose face fits in MM, or N stretchers long; 1 to 50 courses (default\n"
        "      1), or the whole courses that fit in a height of MM, the first on the\n"
        "      active layer (default 0), each above on the next; style default 0,\n"
        "      along x, at 0,0, mortar 10. What is laid is said on standard error.\n"
        "  plinthar --lay-plan PLAN OUT [--styles STYLEFILE] [--mortar MM]\n"
        "           [--active-layer N] [DRAWING]\n"
        "      Lay the wall plan of the plan file PLAN on the drawing (or an empty one)\n"
        "      and write it to OUT: every course of every run, the first on the active\n"
        "      layer (default 0), each above on the next; mortar 10. What is laid, with\n"
        "      its lintels and wall ties, is said on standard error. A mistake in PLAN\n"
        "      is a usage error that names its line; a plan that cannot be laid is\n"
        "      refused, naming the lines, and nothing is written.\n"
        "  plinthar --lay-pavement OUT --width MM --length MM [--pattern NAME] [--style N]\n"
        "           [--at X,Y] [--mortar MM] [--styles STYLEFILE] [--active-layer N]\n"
        "           [DRAWING]\n"
        "      Pave a rectangle, MM wide along X and long along Y from its corner X,Y,\n"
        "      on the active layer. Patterns: stack (default), stretcher, basket,\n"
        "      herringbone (90 degrees).\n"
        "  plinthar -h | --help\n"
        "      Write this text to standard output.\n"
        "  plinthar -V | --version\n"
        "      Write the program's name and version to standard output.\n"
        "Messages go to standard error, among them what a DRAWING held that was not\n"
        "read (layers after the 50th, the ends of long names and lines); the command\n"
        "still does its work. Exit status: 0 done; 1 a file could not be read or\n"
        "written, --save-as or a lay command wrote a drawing that lacks what was not\n"
        "read, no styles were loaded, a wall, pavement or plan cannot be laid as\n"
        "asked, or the editor found no display; 2 a usage error (a mistake in a\n"
        "plan file among them), said on one line with a pointer to --help; 3\n"
        "--check-overlaps found bricks that overlap.\n");
}

QString VersionText() { return QString::fromLatin1(VersionLine); }

// The program's name is added here and not in the parser, so the messages in ParsedCommandLine
// stay bare. The result ends with a line break and can be written as it is.
QString UsageErrorText(const QString& error)
{
    return QStringLiteral("plinthar: ") + error + QStringLiteral("\nTry 'plinthar --help'.\n");
}
