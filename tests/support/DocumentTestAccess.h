#pragma once
// The layer table of a drawing, writable, for setting up a test's drawing in
// place as the file reader would. Changes made through it send no signal.

#include "model/CPlintharDoc.h"
#include "model/DrawingState.h"

struct DocumentTestAccess {
    static Layer& Table(CPlintharDoc& document) { return document.Table; }
};

inline Layer& TestLayers(CPlintharDoc& document)
{
    return DocumentTestAccess::Table(document);
}

inline Layer& TestLayers(DrawingState& view)
{
    return DocumentTestAccess::Table(view.Document);
}

// The table of `document` with every slot emptied, for tests that build a
// drawing from nothing.
inline Layer& EmptiedTestLayers(CPlintharDoc& document)
{
    Layer& layers = DocumentTestAccess::Table(document);
    layers.Clear();
    return layers;
}
