#pragma once
// A new name or level for one layer ("Rename Layer", "Set Layer Level").

#include "model/edits/DrawingEdit.h"

class ChangeLayer final : public DrawingEdit {
public:
    ChangeLayer(CPlintharDoc& document, const QString& name, int slot, const QString& layerName,
                std::int32_t level);

    void redo() override;
    void undo() override;

private:
    void Put(const QString& layerName, std::int32_t level, bool undone);

    int Slot;
    QString OldName, NewName;
    std::int32_t OldLevel = 0, NewLevel = 0;
};
