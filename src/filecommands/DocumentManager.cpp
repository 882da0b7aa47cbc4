/*
 * Owns each open drawing through its own heap allocation, so the reference Open hands out survives
 * the vector growing or shrinking and ends with the Release that takes the window count to zero.
 */
#include "filecommands/DocumentManager.h"

#include "files/DrawingRecovery.h"

#include <algorithm>

ManagedDrawing::ManagedDrawing() = default;

ManagedDrawing::~ManagedDrawing()
{
    // The recovery file goes before the drawing it keeps.
    Keeper.reset();
}

DocumentManager::DocumentManager() = default;
DocumentManager::~DocumentManager() = default;

ManagedDrawing& DocumentManager::Open()
{
    Drawings.push_back(std::make_unique<ManagedDrawing>());
    ManagedDrawing& drawing = *Drawings.back();
    drawing.WindowCount = 1;
    return drawing;
}

void DocumentManager::Release(ManagedDrawing& drawing)
{
    if (--drawing.WindowCount > 0)
        return;
    std::erase_if(Drawings, [&](const std::unique_ptr<ManagedDrawing>& open) { return open.get() == &drawing; });
}

DrawingRecovery& DocumentManager::KeepRecoveryIn(ManagedDrawing& drawing, RecoveryStore& store)
{
    if (!drawing.Keeper) {
        drawing.Keeper = std::make_unique<DrawingRecovery>(store, drawing.State.Document);
        // Capturing the drawing by reference works because it owns this keeper and can be neither
        // copied nor moved.
        drawing.Keeper->FileState = [&drawing] {
            const DiskWatch& disk = drawing.Disk;
            // A stamp of some other path would misdescribe this drawing's file.
            return disk.Path() == drawing.State.DrawingPath() ? disk.Known().ToJson() : QJsonObject();
        };
    }
    return *drawing.Keeper;
}
