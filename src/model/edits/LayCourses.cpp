/*
 * Lays one course per layer from FirstSlot up and takes them off again. While laying, redo records
 * which layers it made and how many bricks the others held; undo works from those records alone,
 * so it needs the table as redo left it.
 */
#include "model/edits/LayCourses.h"

LayCourses::LayCourses(CPlintharDoc& document, const QString& name, int firstSlot,
                       std::vector<std::vector<PlacedBrick>> courses, std::vector<std::int32_t> newLevels)
    : DrawingEdit(document, name), FirstSlot(firstSlot), Courses(std::move(courses)), NewLevels(std::move(newLevels))
{
}

void LayCourses::redo()
{
    BricksBefore.assign(Courses.size(), 0);
    Made.assign(Courses.size(), false);
    Applied = 0;
    for (std::size_t k = 0; k < Courses.size(); ++k) {
        const int slot = FirstSlot + int(k);
        DrawingLayer* layer = Table().Slot(slot);
        if (!layer) {
            // A refused insert ends the laying, and Applied keeps undo to the courses laid: three
            // courses from slot 48 stop at slot 50 with Applied 2.
            if (!Table().InsertLayer(slot, DrawingLayer(QStringLiteral("Layer (%1)").arg(slot), k < NewLevels.size() ? NewLevels[k] : 0)))
                break;
            Made[k] = true;
            layer = Table().Slot(slot);
        }
        BricksBefore[k] = layer->Bricks.size();
        layer->Bricks.insert(layer->Bricks.end(), Courses[k].begin(), Courses[k].end());
        Applied = k + 1;
    }
    Changed(DrawingChange{.What = DrawingChange::Scope::Everything});
}

void LayCourses::undo()
{
    // From the top down, so that taking a made layer out moves nothing below it.
    for (std::size_t k = Applied; k-- > 0;) {
        const int slot = FirstSlot + int(k);
        if (Made[k]) {
            Table().RemoveLayer(slot);
        } else if (DrawingLayer* layer = Table().Slot(slot)) {
            // The course went in at the end, so cutting back to the old count removes just it: 10
            // bricks plus 4 return to 10.
            layer->Bricks.resize(std::min(layer->Bricks.size(), BricksBefore[k]));
        }
    }
    Changed(DrawingChange{.What = DrawingChange::Scope::Everything, .Undone = true});
}
