#pragma once
// Courses of bricks added to the layers from a slot up, one course a layer,
// as one step ("Lay Wall", "Lay Pavement"): a layer that is there keeps its
// name and level and gets its course after its own bricks; one that is not is
// made with the level given for its course. Undo takes the bricks and the new layers away.
// Each way one Everything change is sent, whatever the number of layers.

#include "model/edits/DrawingEdit.h"

#include <vector>

class LayCourses final : public DrawingEdit {
public:
    // The slots firstSlot .. firstSlot + courses - 1 must lie in the table,
    // and the first that is empty must be the table's first empty slot.
    LayCourses(CPlintharDoc& document, const QString& name, int firstSlot,
               std::vector<std::vector<PlacedBrick>> courses, std::vector<std::int32_t> newLevels);

    void redo() override;
    void undo() override;

private:
    int FirstSlot;
    std::vector<std::vector<PlacedBrick>> Courses;
    std::vector<std::int32_t> NewLevels; // per course
    // Per course: the layer's bricks before it (none for a layer made here).
    std::vector<std::size_t> BricksBefore;
    std::vector<bool> Made;
    std::size_t Applied = 0; // courses the last redo laid
};
