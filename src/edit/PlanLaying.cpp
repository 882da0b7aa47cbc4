// Laying a wall plan (a first form: each run laid on its own by Lay Wall).

#include "edit/PlanLaying.h"

#include "edit/BondGeometry.h"
#include "edit/WallPlanCheck.h"

LaidPlan LayPlan(const WallPlan& plan, const BrickStyleList& styles, std::int32_t mortarWidthMm)
{
    LaidPlan laid;
    const std::vector<PlanProblem> problems = CheckWallPlan(plan, styles, mortarWidthMm);
    if (!problems.empty()) {
        laid.Work = FailedWork(problems.front().Text);
        return laid;
    }
    long long bricks = 0;
    for (const PlanRun& run : plan.Runs()) {
        const bool x = run.Direction == RunDirection::PlusX || run.Direction == RunDirection::MinusX;
        const PlanPoint from{std::min(run.Start.X, run.End.X), std::min(run.Start.Y, run.End.Y)};
        const LaidWork one = LayWall(styles, {.TheBond = plan.TheBond,
                                              .StyleId = plan.StyleId,
                                              .LengthMm = std::int32_t(run.LengthMm),
                                              .HeightMm = plan.HeightMm,
                                              .Along = x ? WallAxis::X : WallAxis::Y,
                                              .X = std::int32_t(MmToUnits(from.X)),
                                              .Y = std::int32_t(MmToUnits(from.Y)),
                                              .MortarWidth = mortarWidthMm});
        if (!one.Error.isEmpty()) {
            laid.Work = FailedWork(one.Error);
            return laid;
        }
        if (laid.Work.Courses.size() < one.Courses.size()) {
            laid.Work.Courses.resize(one.Courses.size());
            laid.Work.Levels = one.Levels;
            laid.Work.LevelStep = one.LevelStep;
        }
        for (std::size_t c = 0; c < one.Courses.size(); ++c) {
            laid.Work.Courses[c].insert(laid.Work.Courses[c].end(), one.Courses[c].begin(), one.Courses[c].end());
            bricks += qsizetype(one.Courses[c].size());
        }
    }
    laid.Work.Summary = QStringLiteral("%1 bricks").arg(Thousands(bricks));
    return laid;
}

QString PlanSummaryText(const LaidPlan& laid)
{
    QString text = laid.Work.Summary + QLatin1Char('.');
    if (!laid.Work.Note.isEmpty())
        text += QLatin1Char(' ') + laid.Work.Note;
    if (laid.Ties > 0)
        text += QStringLiteral(" %1 wall ties.").arg(Thousands(laid.Ties));
    return text;
}
