// Writing a wall plan in the plan file's words.

#include "edit/PlanFile.h"

namespace {

// One statement to a line, one byte to a character.
QByteArray Line(const QString& text) { return text.toLatin1() + '\n'; }

} // namespace

QByteArray PlanText(const WallPlan& plan)
{
    QByteArray text;
    text += Line(QStringLiteral("bond ") + BondName(plan.TheBond));
    text += Line(QStringLiteral("style %1").arg(plan.StyleId));
    // The type is optional: an unset one compares unequal to Cavity and fails the next test too,
    // so no type line is written. A cavity wall alone carries two more numbers, as in "type cavity
    // 50 inner 3".
    if (plan.Type == WallType::Cavity)
        text += Line(QStringLiteral("type cavity %1 inner %2").arg(plan.CavityMm).arg(plan.InnerStyleId));
    else if (plan.Type)
        text += Line(QStringLiteral("type ") + WallTypeName(*plan.Type));
    // A height of 0 is no height: the reader takes none below 1 mm.
    if (plan.HeightMm > 0)
        text += Line(QStringLiteral("height %1").arg(plan.HeightMm));
    for (const WallLine& line : plan.Lines) {
        QString words = QStringLiteral("walls");
        for (PlanPoint corner : line.Corners)
            words += QLatin1Char(' ') + PointText(corner);
        // The closing side is told by this word after the last corner; no corner is added for it.
        if (line.Closed)
            words += QStringLiteral(" close");
        text += Line(words);
    }
    // Run, start and width come bare, then the two heights behind their words: "opening 1 1000 900
    // sill 900 head 2100".
    for (const PlanOpening& o : plan.Openings)
        text += Line(QStringLiteral("opening %1 %2 %3 sill %4 head %5")
                         .arg(o.Run)
                         .arg(o.FromMm)
                         .arg(o.WidthMm)
                         .arg(o.SillMm)
                         .arg(o.HeadMm));
    for (const PlanPier& pier : plan.Piers)
        text += Line(QStringLiteral("pier %1 %2 %3")
                         .arg(pier.Run)
                         .arg(pier.FromMm)
                         .arg(pier.Projection == PierProjection::HalfBrick ? "half" : "one"));
    return text;
}

// The device must already be open for writing. A failed write gives -1 and a partial one a smaller
// count, so both return false; true means the device took all the bytes, not that a buffered one
// has flushed them.
bool WritePlan(QIODevice& out, const WallPlan& plan)
{
    const QByteArray text = PlanText(plan);
    return out.write(text) == text.size();
}
