#pragma once
// The drawing file: for each layer from slot 0, "LayerName", name, "Level",
// level, then four key/value pairs per brick; 8-bit Latin-1 text, CR LF.

#include "files/BoundedRead.h"
#include "model/Layer.h"

#include <QIODevice>

// What reading a drawing found, and what of the file it could not keep: the
// table holds 50 layers and names of 19 characters, and a line is read in
// pieces of 298 characters.
struct DrawingReadReport {
    qint64 Size = 0;           // bytes read
    bool TooLarge = false;     // more than MaxFileBytes(): nothing was read
    bool FoundLayer = false;   // a line was read as the key "LayerName"
    int LayersNotRead = 0;     // layer blocks after the 50th
    int NamesCut = 0;          // layer names kept to their first 19 characters
    int LinesSplit = 0;        // long lines whose tail was read as a line of its own

    // An empty file is the empty drawing; any other needs a layer of its own.
    bool HoldsDrawing() const { return Size == 0 || FoundLayer; }
    bool DroppedAny() const { return LayersNotRead > 0 || NamesCut > 0 || LinesSplit > 0; }
};

// Reads a drawing into `layers`, which the caller has emptied (slot 0 holds
// "Layer 0"). Never fails: a truncated or malformed file leaves what was read.
// A device of more than MaxFileBytes() is not read at all.
DrawingReadReport ReadDrawing(QIODevice& in, Layer& layers);

enum class OpenResult { Read, CannotOpen, CannotSeek, TooLarge, Cancelled };
// The editor reads regular files only: opening a pipe waits for a writer, and
// a device may never end. Scripts hand the command line pipes and devices too.
enum class FileKinds { RegularOnly, AnyReadable };

struct DrawingFileRead {
    OpenResult Result = OpenResult::CannotOpen;
    DrawingReadReport Report;
    // Why a file could not be opened or sought, in the system's words.
    QString Reason;
};

// Reads the drawing file at `path` into `layers`, emptied first to the one
// layer 0; `layers` is left alone unless the result is Read. `step` hears of
// the reading and the parsing of each ReadStepBytes, against twice the file's
// size, and may cancel them.
DrawingFileRead ReadDrawingFile(const QString& path, Layer& layers, FileKinds kinds = FileKinds::RegularOnly,
                                const ProgressStep& step = {});

// Writes one layer block; 0 on success, non-zero when a write failed.
int WriteLayerBlock(QIODevice& out, const DrawingLayer& layer);
// Writes the layer blocks of slots 0 up to the first empty slot; false when a write failed.
bool WriteDrawing(QIODevice& out, const Layer& layers);
