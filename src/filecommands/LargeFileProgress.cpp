// A read that shows its progress once the file is large enough.

#include "filecommands/LargeFileProgress.h"

#include "platform/Progress.h"

LargeFileProgress::LargeFileProgress(Progress* progress, QString text) : Display(progress), Text(std::move(text)) {}

LargeFileProgress::~LargeFileProgress()
{
    // End is called just for a display that Begin opened, on cancelled reads too.
    if (Shown)
        Display->End();
}

ProgressStep LargeFileProgress::Step()
{
    if (!Display)
        return {};
    // The step captures this object, so it must not be called after the object is destroyed.
    return [this](qint64 done, qint64 total) { return Advance(done, total); };
}

bool LargeFileProgress::Advance(qint64 done, qint64 total)
{
    if (!Shown) {
        // An 8 MiB file gives a total of 16 MiB and is shown; a pipe's total of 0 never is.
        if (total < 2 * ProgressFromBytes)
            return true;
        Display->Begin(Text, total);
        Shown = true;
    }
    return Display->Advance(done);
}
