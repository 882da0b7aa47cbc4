// --lay-plan: the plan read and checked before anything is laid, so that a
// plan with a mistake in it, or one that cannot be laid, writes nothing.

#include "cli/LayPlanCommand.h"

#include "cli/BatchCommands.h"
#include "cli/BatchFiles.h"
#include "edit/LayWork.h"
#include "edit/PlanFile.h"
#include "edit/PlanLaying.h"
#include "files/BoundedRead.h"
#include "files/FileErrors.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The plan as its file holds it, or the exit status of why there is none
// (said already).
struct PlanFileRead {
    PlanRead Read;
    int Exit = ExitDone;
};

// Each line of `text` names the file it is about, as a compiler names it.
QString InFile(const QString& path, const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line.prepend(path + QStringLiteral(": "));
    return lines.join(QLatin1Char('\n'));
}

PlanFileRead ReadPlanFile(const QString& path, Prompts& prompts)
{
    PlanFileRead result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // In the same words as a drawing's folder.
        const QString reason = QFileInfo(path).isDir() ? NotRegularFileReason(path) : file.errorString();
        prompts.Show(WithPathAndReason(OpenFailed, path, reason));
        result.Exit = ExitFileFailed;
        return result;
    }
    // The plan file's own bound, checked as a drawing's is, before the text is
    // read: a file that large is no plan, not a plan with a mistake.
    QByteArray bytes;
    if (ReadAtMost(file, MaxPlanBytes, bytes) != BoundedRead::Read) {
        prompts.Show(QStringLiteral("%1 is too large to be a plan file").arg(path));
        result.Exit = ExitFileFailed;
        return result;
    }
    result.Read = ReadPlanText(bytes);
    if (!result.Read.Error.isEmpty()) {
        // A usage error, with the pointer to --help as every usage error has it.
        prompts.Show(UsageErrorText(InFile(path, result.Read.Error)).chopped(1));
        result.Exit = ExitUsage;
    }
    return result;
}

} // namespace

int RunLayPlan(const CommandLineOptions& options, Prompts& prompts)
{
    const PlanFileRead plan = ReadPlanFile(options.PlanPath, prompts);
    if (plan.Exit != ExitDone)
        return plan.Exit;

    SharedSettings settings;
    settings.ResetForNewView(); // as a new window starts
    DrawingState view;
    const Inputs inputs = LoadInputs(options, view, settings, prompts);
    if (inputs == Inputs::Unusable)
        return ExitFileFailed;
    if (options.ActiveLayer)
        settings.SetActiveLayer(*options.ActiveLayer);
    const std::int32_t mortar = options.Lay.MortarWidth.value_or(settings.MortarWidth());

    // Every problem, each naming its line, rather than the first alone.
    if (const QString refusal = PlanRefusal(plan.Read, view.TheBrickTypes, mortar); !refusal.isEmpty()) {
        prompts.Show(InFile(options.PlanPath, refusal));
        return ExitFileFailed;
    }
    const LaidPlan laid = LayPlan(plan.Read.Plan, view.TheBrickTypes, mortar);
    const std::size_t overlaps = laid.Work.Error.isEmpty() ? LaidOverlaps(view, settings, laid.Work) : 0;
    if (const QString refused = LayOnLayers(view, settings, laid.Work, QStringLiteral("Lay Plan")); !refused.isEmpty()) {
        prompts.Show(refused);
        return ExitFileFailed;
    }
    const QString through = OverlapsText(overlaps, QStringLiteral("walls"));
    prompts.Show(through.isEmpty() ? PlanSummaryText(laid) : PlanSummaryText(laid) + QLatin1Char(' ') + through);

    QString reason;
    const SaveResult saved = SaveDrawingFile(options.OutPath, view.Layers(), PipeWait::ForReader, &reason);
    return SavedWhole(ReportSave(saved, options.OutPath, reason, prompts), inputs);
}
