// When a drawing's recovery file is written and when it goes.

#include "files/DrawingRecovery.h"

#include "files/AbsolutePath.h"
#include "model/CPlintharDoc.h"

#include <algorithm>

namespace {

// How long a write waits for a paint to finish.
constexpr int BusyRetryMs = 200;

} // namespace

DrawingRecovery::DrawingRecovery(RecoveryStore& store, CPlintharDoc& document, QObject* parent)
    : QObject(parent), Store(store), Document(&document)
{
    Timer.setSingleShot(true);
    connect(&Timer, &QTimer::timeout, this, &DrawingRecovery::Write);
    connect(&document, &CPlintharDoc::DrawingChanged, this, &DrawingRecovery::Changed);
    connect(&document, &CPlintharDoc::ModifiedChanged, this, &DrawingRecovery::Changed);
    connect(&document, &CPlintharDoc::PathChanged, this, &DrawingRecovery::PathChanged);
}

DrawingRecovery::~DrawingRecovery()
{
    // The drawing goes with its window: closed, so nothing is left to recover.
    Forget();
    Unmark();
}

void DrawingRecovery::SetDelays(int quietMs, int longestMs)
{
    Quiet = quietMs;
    Longest = longestMs;
}

void DrawingRecovery::Changed()
{
    if (!Document || !Document->IsModified()) {
        // Saved, emptied or undone back to its file: the file on disk holds it all.
        Forget();
        return;
    }
    if (!Unwritten.isValid())
        Unwritten.start();
    const qint64 left = Longest - Unwritten.elapsed();
    Timer.start(int(std::clamp<qint64>(left, 0, Quiet)));
}

void DrawingRecovery::PathChanged(const QString& path)
{
    if (path != MarkedPath)
        Unmark();
    // The note of where the drawing belongs must follow.
    if (Document && Document->IsModified())
        Changed();
}

void DrawingRecovery::Write()
{
    if (!Document || !Document->IsModified())
        return;
    if (Busy && Busy()) {
        Timer.start(BusyRetryMs);
        return;
    }
    if (Id.isEmpty())
        Id = Store.NewEntry();
    // A failed write is tried again at the next change; the drawing itself is untouched.
    // The note names the file absolutely: the editor that recovers it may start in another folder.
    const RecoveryOrigin origin{AbsoluteFilePath(Document->DrawingPath()), Document->Title(),
                                FileState ? FileState() : QJsonObject()};
    if (Store.Write(Id, Document->Layers(), origin))
        Unwritten.invalidate();
}

void DrawingRecovery::Forget()
{
    Timer.stop();
    Unwritten.invalidate();
    Store.Remove(Id);
    Id.clear();
}

bool DrawingRecovery::Adopt(const RecoveryEntry& entry)
{
    const QString adopted = Store.Adopt(entry);
    if (adopted.isEmpty())
        return false;
    Forget();
    Id = adopted;
    return true;
}

std::optional<qint64> DrawingRecovery::ShowsFile(const QString& path)
{
    if (path == MarkedPath) {
        // Saved again: the editor that had it marked may have let it go since.
        if (HeldMark.isEmpty())
            HeldMark = Store.MarkOpen(path).Held;
        return std::nullopt;
    }
    Unmark();
    MarkedPath = path;
    const RecoveryStore::OpenMark mark = Store.MarkOpen(path);
    HeldMark = mark.Held;
    if (mark.Elsewhere)
        return mark.Pid;
    return std::nullopt;
}

void DrawingRecovery::Unmark()
{
    if (!HeldMark.isEmpty())
        Store.UnmarkOpen(HeldMark);
    HeldMark.clear();
    MarkedPath.clear();
}
