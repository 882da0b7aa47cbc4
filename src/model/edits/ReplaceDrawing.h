#pragma once
// A whole drawing in place of the one there, kept on the undo stack so that
// Undo brings the old one back.

#include "model/edits/DrawingEdit.h"

class ReplaceDrawing final : public DrawingEdit {
public:
    ReplaceDrawing(CPlintharDoc& document, const QString& name, Layer layers);

    void redo() override;
    void undo() override;

private:
    void Swap(bool undone);

    Layer Other;
};
