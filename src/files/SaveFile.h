#pragma once
// Saving a drawing, a catalogue or any other bytes to a path, so that the file
// stays what it was: its links, owner, group and permission bits, and nothing
// is lost when the save fails. A pipe or a device is written into, never
// replaced; a folder or a block device is refused.

#include "model/BrickStyleList.h"
#include "model/Layer.h"

#include <QIODevice>
#include <QString>

#include <functional>

enum class SaveResult {
    Saved,
    WrittenInto,  // the path names a pipe or a character device, which took the bytes
    CannotCreate, // the file could not be created or opened for writing; nothing changed
    WriteFailed,  // writing failed; the old bytes are back in the file
    NotAFile,     // a folder, a block device or a socket: nothing is written to it
};

// Opening a pipe waits for its reader. A script waits; a window must not hang,
// so it fails at once where no reader is there.
enum class PipeWait { ForReader, Never };

// Writes what `write` puts on its device (false when that fails). An existing
// regular file is replaced through a temporary file where that keeps it what
// it was: one name, the same owner and group, a folder that takes new files.
// Otherwise it is rewritten in place after its old bytes are copied to a
// backup, NAME~ beside it or one in the recovery folder, which is removed once
// the new bytes are in. Its permission bits are kept, its set-user and
// set-group bits never. Symbolic links are followed and kept. When it fails,
// `reason` (where given) gets the system's reason ("Permission denied", "No
// space left on device"); on success it is emptied. NotAFile gives none:
// NotAFileText says what is there.
SaveResult SaveToPath(const QString& path, const std::function<bool(QIODevice&)>& write,
                      PipeWait wait = PipeWait::ForReader, QString* reason = nullptr);

SaveResult SaveDrawingFile(const QString& path, const Layer& layers,
                           PipeWait wait = PipeWait::ForReader, QString* reason = nullptr);
SaveResult SaveStyleFile(const QString& path, const BrickStyleList& styles,
                         PipeWait wait = PipeWait::ForReader, QString* reason = nullptr);

// True when something other than a regular file is at `path`, links followed:
// a drawing window never keeps such a path as its file.
bool IsSpecialFile(const QString& path);

// "wall is a folder, not a file." and the like, for a NotAFile result.
QString NotAFileText(const QString& path);

// Where backups go when a file's own folder takes no new files, and where the
// recovery files of unsaved drawings are kept.
QString RecoveryFolder();
