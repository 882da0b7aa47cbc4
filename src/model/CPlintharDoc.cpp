#include "model/CPlintharDoc.h"

#include "model/edits/DrawingEdit.h"

CPlintharDoc::CPlintharDoc()
{
    Table.ResetToLayer0();
    connect(&Stack, &QUndoStack::cleanChanged, this, [this](bool clean) { emit ModifiedChanged(!clean); });
}

CPlintharDoc::~CPlintharDoc()
{
    // The stack goes before this object's own end and clears itself on the
    // way: nothing may hear of that, since whoever listens may be going too.
    disconnect(&Stack, nullptr, nullptr, nullptr);
    blockSignals(true);
}

void CPlintharDoc::SetDrawingPath(const QString& path)
{
    if (Path == path)
        return;
    Path = path;
    emit PathChanged(Path);
}

void CPlintharDoc::Push(std::unique_ptr<DrawingEdit> edit)
{
    // The stack takes ownership and calls redo(), which applies the edit.
    Stack.push(edit.release());
}

void CPlintharDoc::ResetDrawing(Layer layers)
{
    Stack.clear();
    // A drawing that was recovered is no longer modified once another takes its place.
    Stack.setClean();
    Table = std::move(layers);
    emit DrawingChanged(DrawingChange{.What = DrawingChange::Scope::Everything});
}

void CPlintharDoc::EmptyDrawing()
{
    Layer empty;
    empty.ResetToLayer0();
    ResetDrawing(std::move(empty));
}

void CPlintharDoc::SetSelected(int slot, std::size_t index, std::int32_t selected)
{
    DrawingLayer* layer = Table.Slot(slot);
    if (!layer || index >= layer->Bricks.size() || layer->Bricks[index].Selected == selected)
        return;
    PlacedBrick& brick = layer->Bricks[index];
    BrickChange change{.What = BrickChange::Kind::Set, .Index = index, .Before = brick};
    brick.Selected = selected;
    change.After = brick;
    emit DrawingChanged(DrawingChange{.What = DrawingChange::Scope::Bricks, .Slot = slot, .Changes = {change}});
}

void CPlintharDoc::ClearSelection(int slot)
{
    DrawingLayer* layer = Table.Slot(slot);
    if (!layer)
        return;
    DrawingChange change{.What = DrawingChange::Scope::Bricks, .Slot = slot};
    for (std::size_t i = 0; i < layer->Bricks.size(); ++i) {
        PlacedBrick& brick = layer->Bricks[i];
        if (brick.Selected == 0)
            continue;
        BrickChange step{.What = BrickChange::Kind::Set, .Index = i, .Before = brick};
        brick.Selected = 0;
        step.After = brick;
        change.Changes.push_back(step);
    }
    if (!change.Changes.empty())
        emit DrawingChanged(change);
}
