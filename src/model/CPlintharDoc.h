#pragma once
// The document of one drawing window: the layer table, the drawing's file path
// and the undo stack. It is the only writer of the table: every edit is a
// command on its stack (model/edits/), and DrawingChanged says what changed.

#include "model/DrawingChange.h"
#include "model/Layer.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>

class DrawingEdit;

class CPlintharDoc : public QObject {
    Q_OBJECT
public:
    // One empty layer 0 "Layer 0", no path, nothing to undo.
    CPlintharDoc();
    ~CPlintharDoc() override;

    const Layer& Layers() const { return Table; }
    const QString& DrawingPath() const { return Path; }
    // The path is where the drawing is kept, not part of it: outside the undo stack.
    void SetDrawingPath(const QString& path);
    // The title its window shows ("wall.txt", "Plinthar1", "Not a file").
    const QString& Title() const { return DocumentTitle; }
    void SetTitle(const QString& title) { DocumentTitle = title; }

    // Unsaved changes: the history has moved since the drawing was last read,
    // saved or emptied.
    bool IsModified() const { return !Stack.isClean(); }
    // The drawing as it stands is in its file; the history is kept.
    void MarkSaved() { Stack.setClean(); }
    // Unsaved changes without an edit in the history (a drawing recovered
    // after a crash): modified until it is saved.
    void MarkModified() { Stack.resetClean(); }

    // Runs `edit` and puts it on the undo stack, so that Undo takes it back.
    void Push(std::unique_ptr<DrawingEdit> edit);
    QUndoStack& UndoStack() { return Stack; }
    const QUndoStack& UndoStack() const { return Stack; }

    // Puts a whole drawing in place of the table and forgets the undo history:
    // Open and Close, where the drawing that was there is not brought back.
    void ResetDrawing(Layer layers);
    // The empty drawing of a new window (slot 0 "Layer 0"), history forgotten.
    void EmptyDrawing();

    // Sets the selection flag of one brick, outside the undo stack: selecting
    // is not an edit of the drawing, and a selection walk must not fill the
    // history. Does nothing for a slot or index that holds no brick.
    void SetSelected(int slot, std::size_t index, std::int32_t selected);
    // Clears every selection flag of a layer, outside the undo stack.
    void ClearSelection(int slot);

signals:
    // After every change of the table, an undo and a redo included.
    void DrawingChanged(const DrawingChange& change);
    // The drawing gained or lost its unsaved changes.
    void ModifiedChanged(bool modified);
    // The drawing is now kept at another path (empty: none).
    void PathChanged(const QString& path);

private:
    friend class DrawingEdit;
    // Tests set up drawings through it, as a file read would.
    friend struct DocumentTestAccess;
    Layer Table;
    QString Path;
    QString DocumentTitle;
    QUndoStack Stack;
};
