/*
 * Keeps the document by reference and hands the menu text to QUndoCommand.
 */
#include "model/edits/DrawingEdit.h"

DrawingEdit::DrawingEdit(CPlintharDoc& document, const QString& name) : Document(document)
{
    setText(name);
}
