#pragma once
// The drawings open in the editor, kept apart from the windows that show them:
// each one's state (its document), the watch on its file and its recovery
// file. A window holds its drawing from here and lets it go as it closes; the
// drawing closes with the last window that shows it.

#include "filecommands/DiskWatch.h"
#include "model/DrawingState.h"

#include <cstddef>
#include <memory>
#include <vector>

class DrawingRecovery;
class RecoveryStore;

// One open drawing.
class ManagedDrawing {
public:
    ManagedDrawing();
    ~ManagedDrawing();
    ManagedDrawing(const ManagedDrawing&) = delete;
    ManagedDrawing& operator=(const ManagedDrawing&) = delete;

    // The drawing's data: document, styles, sample, view mode, log.
    DrawingState State;
    // The drawing's file as last read or written, and the watch on it.
    DiskWatch Disk;
    // Null until its unsaved changes are kept (DocumentManager::KeepRecoveryIn).
    DrawingRecovery* Recovery() const { return Keeper.get(); }
    // How many windows show it.
    int Windows() const { return WindowCount; }

private:
    friend class DocumentManager;
    std::unique_ptr<DrawingRecovery> Keeper;
    int WindowCount = 0;
};

class DocumentManager {
public:
    DocumentManager();
    ~DocumentManager();
    DocumentManager(const DocumentManager&) = delete;
    DocumentManager& operator=(const DocumentManager&) = delete;

    // A new empty drawing (layer 0, the built-in styles), held by one window.
    ManagedDrawing& Open();
    // A window showing `drawing` closes: with the last one the drawing
    // closes, its recovery file first.
    void Release(ManagedDrawing& drawing);

    // Keeps the unsaved changes of `drawing` in `store` from now on, with what
    // its watch knows of its file; the same keeper when it has one.
    DrawingRecovery& KeepRecoveryIn(ManagedDrawing& drawing, RecoveryStore& store);

    // The drawings open now, oldest first.
    std::size_t Count() const { return Drawings.size(); }
    ManagedDrawing& At(std::size_t index) const { return *Drawings[index]; }

private:
    std::vector<std::unique_ptr<ManagedDrawing>> Drawings;
};
