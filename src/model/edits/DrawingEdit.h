#pragma once
// The base of every undoable edit of a drawing: the only code besides the
// document that writes the layer table. Each kind of edit is a small subclass
// in a file named after it.

#include "model/CPlintharDoc.h"

#include <QUndoCommand>

class DrawingEdit : public QUndoCommand {
public:
    // `name` is what the Edit menu shows after "Undo " and "Redo ".
    DrawingEdit(CPlintharDoc& document, const QString& name);

protected:
    Layer& Table() { return Document.Table; }
    void Changed(const DrawingChange& change) { emit Document.DrawingChanged(change); }

    CPlintharDoc& Document;
};
