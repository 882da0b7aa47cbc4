/*
 * Checks generated courses against the layer table, hands them to the document as one edit, and
 * words the warning about bricks they would pass into. LayOnLayers makes its checks before it
 * pushes, so a returned message means the drawing is untouched. LaidOverlaps measures against the
 * drawing as it stands, so it has to run before the work is laid.
 */
#include "edit/LayWork.h"

#include "edit/Overlaps.h"
#include "model/DrawingState.h"
#include "model/SharedSettings.h"
#include "model/edits/LayCourses.h"

QString LayOnLayers(DrawingState& view, const SharedSettings& settings, const LaidWork& work, const QString& name)
{
    if (!work.Error.isEmpty())
        return work.Error;
    if (work.Courses.empty())
        return QStringLiteral("There is nothing to lay");
    const int first = settings.ActiveLayer();
    const int inUse = view.Layers().LayerCount();
    // New layers can only follow the ones in use: the table keeps no gaps.
    if (first < 0 || first > inUse || first >= Layer::SlotCount)
        return QStringLiteral("The active layer %1 is not a layer of the drawing").arg(first);
    // The last layer needed, in 64 bits so that a large course count cannot wrap. Three courses
    // from layer 48 would reach layer 50, one past the last, and are refused.
    const std::int64_t top = std::int64_t(first) + std::int64_t(work.Courses.size()) - 1;
    if (top >= Layer::SlotCount)
        return QStringLiteral("%1 courses from layer %2 need layers past the last, %3")
            .arg(work.Courses.size())
            .arg(first)
            .arg(Layer::SlotCount - 1);
    view.Document.Push(std::make_unique<LayCourses>(view.Document, name, first, work.Courses, work.Levels));
    return {};
}

std::size_t LaidOverlaps(const DrawingState& view, const SharedSettings& settings, const LaidWork& work)
{
    return CountNewOverlaps(view.Layers(), view.TheBrickTypes, settings.ActiveLayer(), work.Courses, work.Levels);
}

QString OverlapsText(std::size_t overlaps, const QString& what)
{
    if (overlaps == 0)
        return {};
    // The three strings go in with one arg call, which fills %2 to %4 in a single pass, so a
    // percent sign in `what` is not taken for a place marker.
    return QStringLiteral("%1 %2 of the new %3 %4 bricks already there.")
        .arg(overlaps)
        .arg(overlaps == 1 ? QStringLiteral("brick") : QStringLiteral("bricks"), what,
             overlaps == 1 ? QStringLiteral("overlaps") : QStringLiteral("overlap"));
}

QString LaidSummary(const LaidWork& work, std::size_t overlaps, const QString& what)
{
    if (!work.Error.isEmpty())
        return {};
    const QString more = OverlapsText(overlaps, what);
    return more.isEmpty() ? work.Summary : work.Summary + QStringLiteral(". ") + more;
}
