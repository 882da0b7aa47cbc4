// The brick count (32805): the report of the drawing in a modal dialog, which
// also saves the same count as CSV, totals or layer by layer. It only reads
// the drawing, so nothing is repainted afterwards.

#include "view/ViewDialogCommands.h"

#include "view/CPlintharView.h"
#include "dialogs/CDlgCountBricks.h"
#include "edit/BrickCount.h"
#include "edit/BrickCountCsv.h"
#include "model/SharedSettings.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The drawing's name with .csv in place of its extension, beside it, so the
// chooser never offers the drawing itself; nothing for an untitled drawing.
QString SuggestedCsvPath(const QString& drawingPath)
{
    if (drawingPath.isEmpty())
        return QString();
    const QFileInfo drawing(drawingPath);
    QString path = drawing.dir().filePath(drawing.completeBaseName() + QStringLiteral(".csv"));
    if (QFileInfo(path).absoluteFilePath() == drawing.absoluteFilePath())
        path = drawing.dir().filePath(drawing.completeBaseName() + QStringLiteral(" count.csv"));
    return path;
}

} // namespace

void ShowBrickCount(CPlintharView& view)
{
    const BrickStyleList& styles = view.State().TheBrickTypes;
    const BrickCounts counts = CountByStyle(view.State().Layers());
    const std::optional<QString> report = BuildCountReport(counts, styles, view.Settings().ActiveLayer());
    if (!report) {
        view.UserMessages().Show("There are no brick styles loaded", PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    CDlgCountBricks dialog(*report, view.UserMessages(), view.window());
    dialog.ReportFileError = [&view](const QString& line) { view.ReportFileError(line); };
    // The mortar column is worked at the program's mortar width as it is when saving.
    dialog.OfferCsv(
        [&counts, &styles, &view](const CountCsvChoice& choice) {
            return BuildCountCsv(counts, styles,
                                 {.Rows = choice.Rows,
                                  .WastePercent = choice.WastePercent,
                                  .MortarWidth = view.Settings().MortarWidth()});
        },
        view.FileDialog(), SuggestedCsvPath(view.State().DrawingPath()));
    dialog.exec();
}
