#pragma once
// The drawing file: for each layer from slot 0, "LayerName", name, "Level",
// level, then four key/value pairs per brick; 8-bit Latin-1 text, CR LF.

#include "model/Layer.h"

#include <QIODevice>

// Reads a drawing into `layers`, which the caller has emptied (slot 0 holds
// "Layer 0"). Never fails: a truncated or malformed file leaves what was read.
void ReadDrawing(QIODevice& in, Layer& layers);

enum class OpenResult { Read, CannotOpen, CannotSeek };
// Reads the drawing file at `path` into `layers`, emptied first to the one
// layer 0. Only regular files are read: opening a pipe waits for a writer,
// and a device may never end.
OpenResult ReadDrawingFile(const QString& path, Layer& layers);

// Writes one layer block; 0 on success, non-zero when a write failed.
int WriteLayerBlock(QIODevice& out, const DrawingLayer& layer);
// Writes the layer blocks of slots 0 up to the first empty slot; false when a write failed.
bool WriteDrawing(QIODevice& out, const Layer& layers);
