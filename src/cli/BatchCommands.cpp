// The commands of the command line that run without a window: render, count,
// check-overlaps, save-as, save-styles and the lay commands, each on a fresh
// view as a new window builds it.

#include "cli/BatchCommands.h"

#include "cli/BatchFiles.h"
#include "cli/LayPlanCommand.h"
#include "cli/OrthoPicture.h"
#include "edit/BrickCount.h"
#include "edit/BrickCountCsv.h"
#include "edit/Overlaps.h"
#include "edit/LayWork.h"
#include "files/FileErrors.h"
#include "files/SaveFile.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "picture/PictureWriter.h"
#include "platform/Prompts.h"
#include "render/PaintReport.h"
#include "render/ViewZoom.h"

#include <QImage>

#include <cerrno>

namespace {

const QString ImageWriteFailed = QStringLiteral("File Save As:\nError: failed to write the image.");
const QString NoStyles = QStringLiteral("There are no brick styles loaded");

// True only if the whole array was accepted and the flush succeeded. Without the flush, an error
// such as a full disk could surface after the exit status had been chosen. An empty array counts
// as written.
bool WriteBytes(std::FILE* out, const QByteArray& bytes)
{
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
    return std::fflush(out) == 0 && written == std::size_t(bytes.size());
}

// What a command prints: a standard output that takes it not (a full disk, a
// closed pipe) is named with the system's reason.
bool WriteOutput(std::FILE* out, const QByteArray& bytes, Prompts& prompts)
{
    errno = 0;
    if (WriteBytes(out, bytes))
        return true;
    prompts.Show(CannotText("write", QStringLiteral("standard output"), SystemReason(errno ? errno : EIO)));
    return false;
}

// The catalogue is empty only when a style file held no style; that file is named.
QString NoStylesMessage(const DrawingState& view)
{
    if (view.StyleFilePath.isEmpty())
        return NoStyles;
    return NoStyles + QStringLiteral(": %1 holds none").arg(view.StyleFilePath);
}

void ApplyRenderOptions(const CommandLineOptions& options, DrawingState& view,
                        SharedSettings& settings)
{
    if (options.ActiveLayer)
        settings.SetActiveLayer(*options.ActiveLayer);
    if (options.ViewMode)
        view.SetViewMode(*options.ViewMode);
    if (options.ShowGrid)
        settings.SetShowGrid(true);
    if (options.GridWidth)
        settings.SetGridWidth(*options.GridWidth);
    if (options.Offset) {
        settings.SetDisplayOffsetX(options.Offset->x());
        settings.SetDisplayOffsetY(options.Offset->y());
    }
    if (options.CurrentStyle)
        settings.SetCurrentStyle(*options.CurrentStyle);
    if (options.SampleRotation)
        view.SetSampleFaces(FacesFromRotation(*options.SampleRotation));
}

// What a paint said is logged and shown once the picture is done.
void FinishPaint(const PaintReport& report, DrawingState& view, Prompts& prompts)
{
    LogPaintLines(report, view);
    ShowPaintMessages(report.Messages, prompts);
}

int RunRender(const CommandLineOptions& options, Prompts& prompts)
{
    SharedSettings settings;
    settings.ResetForNewView(); // as a new window starts
    DrawingState view;
    if (LoadInputs(options, view, settings, prompts) == Inputs::Unusable)
        return ExitFileFailed;
    // The sample panel and every brick are painted from the catalogue.
    if (view.TheBrickTypes.IsEmpty()) {
        prompts.Show(NoStylesMessage(view), PromptButtons::Ok, PromptIcon::Error);
        return ExitFileFailed;
    }
    ApplyRenderOptions(options, view, settings);

    // The parser let through only names whose format is known.
    const PictureFormat format = PictureFormatOf(options.OutPath).value_or(PictureFormat::Png);
    const PictureScene scene{view, settings, options.Size, {options.DrawingOnly, options.WhiteBackground},
                             options.Zoom ? ZoomAboutDisplayOrigin(*options.Zoom, view.Layers(), settings) : ViewZoom()};
    std::function<bool(QIODevice&)> write;
    QImage image;
    PaintReport report;
    if (format == PictureFormat::Png) {
        image = options.View ? PaintOrthoPicture(options, view, settings) : PaintPictureImage(scene, 1.0, report);
        if (image.isNull()) {
            prompts.Show(QStringLiteral("Error: not enough memory for a %1x%2 image")
                             .arg(options.Size.width())
                             .arg(options.Size.height()));
            return ExitFileFailed;
        }
        FinishPaint(report, view, prompts);
        write = [&image](QIODevice& out) { return WritePng(image, out); };
    } else {
        // Vectors are painted straight into the file.
        write = [&](QIODevice& out) {
            if (!options.View)
                return WriteVectorPicture(format, scene, out, report);
            return format == PictureFormat::Pdf ? WriteOrthoPdf(options, view, settings, out)
                                                : WriteOrthoSvg(options, view, settings, out);
        };
    }
    QString reason;
    const SaveResult saved = SaveToPath(options.OutPath, write, PipeWait::ForReader, &reason);
    if (format != PictureFormat::Png)
        FinishPaint(report, view, prompts);

    switch (saved) {
    case SaveResult::Saved:
    case SaveResult::WrittenInto:
        return ExitDone;
    case SaveResult::CannotCreate:
        prompts.Show(WithPathAndReason(CreateFailed, options.OutPath, reason));
        return ExitFileFailed;
    case SaveResult::NotAFile:
        return ReportNotAFile(options.OutPath, prompts);
    case SaveResult::WriteFailed:
        break;
    }
    prompts.Show(WithPathAndReason(ImageWriteFailed, options.OutPath, reason));
    return ExitFileFailed;
}

int RunCount(const CommandLineOptions& options, std::FILE* out, Prompts& prompts)
{
    SharedSettings settings;
    settings.ResetForNewView(); // as a new window starts
    DrawingState view;
    if (LoadInputs(options, view, settings, prompts) == Inputs::Unusable)
        return ExitFileFailed;
    if (options.ActiveLayer)
        settings.SetActiveLayer(*options.ActiveLayer);
    const BrickCounts counts = CountByStyle(view.Layers());
    const std::optional<QString> report =
        BuildCountReport(counts, view.TheBrickTypes, settings.ActiveLayer());
    // The CSV stops where the report stops: bricks and no catalogue to name them.
    if (!report) {
        prompts.Show(NoStylesMessage(view), PromptButtons::Ok, PromptIcon::Error);
        return ExitFileFailed;
    }
    if (options.Csv)
        return WriteOutput(out, BuildCountCsv(counts, view.TheBrickTypes,
                                             {.Rows = options.CsvByLayer ? CountCsvRows::ByLayer : CountCsvRows::Totals,
                                              .WastePercent = options.WastePercent.value_or(0),
                                              .MortarWidth = options.Lay.MortarWidth.value_or(settings.MortarWidth())}),
                       prompts)
                   ? ExitDone
                   : ExitFileFailed;
    // The report is written as UTF-8; its line ends stay CR LF.
    return WriteOutput(out, report->toUtf8(), prompts) ? ExitDone : ExitFileFailed;
}

// The pairs, a line each, and their number, as Plinthar > Check Overlaps
// lists them; a script reads the answer from the exit status.
int RunCheckOverlaps(const CommandLineOptions& options, std::FILE* out, Prompts& prompts)
{
    SharedSettings settings;
    settings.ResetForNewView(); // as a new window starts
    DrawingState view;
    if (LoadInputs(options, view, settings, prompts) == Inputs::Unusable)
        return ExitFileFailed;
    // Bricks without sizes overlap nothing; "no bricks overlap" would be a guess.
    if (view.TheBrickTypes.IsEmpty() && CountByStyle(view.Layers()).HasBricks()) {
        prompts.Show(NoStylesMessage(view), PromptButtons::Ok, PromptIcon::Error);
        return ExitFileFailed;
    }
    const std::vector<OverlapPair> pairs = FindOverlaps(view.Layers(), view.TheBrickTypes);
    QByteArray text;
    for (const OverlapPair& pair : pairs)
        text += OverlapLine(view.Layers(), pair).toUtf8() + '\n';
    text += OverlapSummary(pairs.size()).toUtf8() + ".\n";
    if (!WriteOutput(out, text, prompts))
        return ExitFileFailed;
    return pairs.empty() ? ExitDone : ExitOverlaps;
}

int RunSaveAs(const CommandLineOptions& options, Prompts& prompts)
{
    SharedSettings settings;
    settings.ResetForNewView(); // as a new window starts
    DrawingState view;
    const Inputs inputs = LoadInputs(options, view, settings, prompts);
    if (inputs == Inputs::Unusable)
        return ExitFileFailed;
    QString reason;
    const SaveResult saved = SaveDrawingFile(options.OutPath, view.Layers(), PipeWait::ForReader, &reason);
    return SavedWhole(ReportSave(saved, options.OutPath, reason, prompts), inputs);
}

int RunSaveStyles(const CommandLineOptions& options, Prompts& prompts)
{
    SharedSettings settings;
    settings.ResetForNewView(); // as a new window starts
    DrawingState view;
    if (LoadInputs(options, view, settings, prompts) == Inputs::Unusable)
        return ExitFileFailed;
    // A style file of no styles opens as no catalogue at all.
    if (view.TheBrickTypes.IsEmpty()) {
        prompts.Show(NoStylesMessage(view), PromptButtons::Ok, PromptIcon::Error);
        return ExitFileFailed;
    }
    QString reason;
    const SaveResult saved = SaveStyleFile(options.OutPath, view.TheBrickTypes, PipeWait::ForReader, &reason);
    return ReportSave(saved, options.OutPath, reason, prompts);
}

// The wall or pavement laid on the drawing as the editor lays it, then the
// drawing written to OUT. Work that cannot be laid there (a style or size the
// generator refuses, an active layer the drawing lacks) leaves OUT alone.
int RunLay(const CommandLineOptions& options, Prompts& prompts)
{
    SharedSettings settings;
    settings.ResetForNewView(); // as a new window starts
    DrawingState view;
    const Inputs inputs = LoadInputs(options, view, settings, prompts);
    if (inputs == Inputs::Unusable)
        return ExitFileFailed;
    if (options.ActiveLayer)
        settings.SetActiveLayer(*options.ActiveLayer);
    const LayOptions& lay = options.Lay;
    const QPoint at = lay.At.value_or(QPoint(0, 0));
    const std::int32_t mortar = lay.MortarWidth.value_or(settings.MortarWidth());
    const std::int32_t style = lay.StyleId.value_or(settings.CurrentStyle());
    LaidWork work;
    QString name;
    if (options.Command == CliCommand::LayWall) {
        work = LayWall(view.TheBrickTypes, {.TheBond = lay.TheBond.value_or(Bond::Stretcher),
                                            .StyleId = style,
                                            .LengthMm = lay.LengthMm.value_or(0),
                                            .LengthBricks = lay.LengthBricks.value_or(0),
                                            .Courses = lay.Courses.value_or(1),
                                            .HeightMm = lay.HeightMm.value_or(0),
                                            .Along = lay.Along.value_or(WallAxis::X),
                                            .X = at.x(),
                                            .Y = at.y(),
                                            .MortarWidth = mortar});
        name = QStringLiteral("Lay Wall");
    } else {
        work = LayPavement(view.TheBrickTypes, {.Pattern = lay.Pattern.value_or(PavingPattern::Stack),
                                                .StyleId = style,
                                                .WidthMm = lay.WidthMm.value_or(0),
                                                .LengthMm = lay.LengthMm.value_or(0),
                                                .X = at.x(),
                                                .Y = at.y(),
                                                .MortarWidth = mortar});
        name = QStringLiteral("Lay Pavement");
    }
    const std::size_t overlaps = work.Error.isEmpty() ? LaidOverlaps(view, settings, work) : 0;
    if (const QString refused = LayOnLayers(view, settings, work, name); !refused.isEmpty()) {
        prompts.Show(refused);
        return ExitFileFailed;
    }
    const bool pier = options.Command == CliCommand::LayWall && IsPier(lay.TheBond.value_or(Bond::Stretcher));
    prompts.Show(LaidSummary(work, overlaps,
                             options.Command == CliCommand::LayPavement ? QStringLiteral("pavement")
                             : pier                                     ? QStringLiteral("pier")
                                                                        : QStringLiteral("wall")));
    if (!work.Note.isEmpty())
        prompts.Show(work.Note);
    QString reason;
    const SaveResult saved = SaveDrawingFile(options.OutPath, view.Layers(), PipeWait::ForReader, &reason);
    return SavedWhole(ReportSave(saved, options.OutPath, reason, prompts), inputs);
}

} // namespace

int RunBatchCommand(const CommandLineOptions& options, std::FILE* out, Prompts& prompts)
{
    switch (options.Command) {
    case CliCommand::Render:
        return RunRender(options, prompts);
    case CliCommand::Count:
        return RunCount(options, out, prompts);
    case CliCommand::CheckOverlaps:
        return RunCheckOverlaps(options, out, prompts);
    case CliCommand::SaveAs:
        return RunSaveAs(options, prompts);
    case CliCommand::SaveStyles:
        return RunSaveStyles(options, prompts);
    case CliCommand::LayWall:
    case CliCommand::LayPavement:
        return RunLay(options, prompts);
    case CliCommand::LayPlan:
        return RunLayPlan(options, prompts);
    case CliCommand::Help:
        return WriteOutput(out, UsageText().toUtf8(), prompts) ? ExitDone : ExitFileFailed;
    case CliCommand::Version:
        return WriteOutput(out, (VersionText() + QLatin1Char('\n')).toUtf8(), prompts) ? ExitDone
                                                                               : ExitFileFailed;
    case CliCommand::Editor:
        break;
    }
    return ExitUsage;
}

int ReportUsageError(const QString& error, std::FILE* err)
{
    // The result of the write is ignored on purpose of the status: the caller gets ExitUsage even
    // if the message could not be written.
    WriteBytes(err, UsageErrorText(error).toUtf8());
    return ExitUsage;
}
