#pragma once
// Puts a new layer into the table at a slot, pushing the layers above up
// ("Add Layer", "Insert Layer"). Undo takes it out again.

#include "model/edits/DrawingEdit.h"

class InsertLayer final : public DrawingEdit {
public:
    InsertLayer(CPlintharDoc& document, const QString& name, int index, DrawingLayer layer);

    void redo() override;
    void undo() override;

private:
    int Index;
    DrawingLayer NewLayer;
};
