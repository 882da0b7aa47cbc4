// Applying and showing what a paint reported.

#include "render/PaintReport.h"

#include "model/DrawingState.h"
#include "model/SharedSettings.h"

#include <QPointer>

void LogPaintLines(const PaintReport& report, DrawingState& view)
{
    for (const QString& line : report.LogLines)
        view.AppendToLog(line);
}

void ShowPaintMessages(const std::vector<PaintMessage>& messages, Prompts& prompts, QObject* owner)
{
    // A QPointer turns null when its QObject is destroyed, so the loop notices without touching
    // the dead owner.
    const QPointer<QObject> alive(owner);
    for (const PaintMessage& message : messages) {
        // Without an owner `alive` is null from the start, hence the test of `owner` first.
        if (owner && !alive)
            return;
        prompts.Show(message.Text, message.Buttons, message.Icon);
    }
}
