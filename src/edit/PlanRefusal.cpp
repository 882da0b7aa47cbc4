// A plan file's plan that cannot be laid: the checks' problems by line.

#include "edit/PlanFile.h"

#include "edit/WallPlanCheck.h"

#include <QStringList>

namespace {

int LineOf(const PlanLines& lines, const PlanProblem& problem)
{
    const auto at = [&](const std::vector<int>& of) {
        return problem.Index >= 0 && std::size_t(problem.Index) < of.size() ? of[std::size_t(problem.Index)] : 0;
    };
    switch (problem.Part) {
    case PlanPart::Plan: return 0;
    case PlanPart::Bond: return lines.Bond;
    case PlanPart::Style: return lines.Style;
    case PlanPart::Type: return lines.Type;
    case PlanPart::Height: return lines.Height;
    case PlanPart::Walls: return at(lines.Walls);
    case PlanPart::Opening: return at(lines.Openings);
    case PlanPart::Pier: return at(lines.Piers);
    }
    return 0;
}

} // namespace

QString PlanRefusal(const PlanRead& read, const BrickStyleList& styles, std::int32_t mortarWidthMm)
{
    QStringList said;
    for (const PlanProblem& problem : CheckWallPlan(read.Plan, styles, mortarWidthMm)) {
        const int line = LineOf(read.Lines, problem);
        // A statement the file leaves out has no line: its default is what is wrong.
        said << (line ? QStringLiteral("line %1: %2").arg(line).arg(problem.Text) : problem.Text);
    }
    return said.join(QLatin1Char('\n'));
}
