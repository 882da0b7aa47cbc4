#pragma once
// A read that shows its progress once the file is large enough to take more
// than a moment; small files are read without a flicker of a dialog.

#include "files/BoundedRead.h"

#include <QString>

class Progress;

// Files from this size on are read under the progress display: 8 MiB, a
// drawing of some 120,000 bricks.
constexpr qint64 ProgressFromBytes = qint64(8) << 20;

class LargeFileProgress {
public:
    // `progress` may be null: the read then runs to its end unseen.
    LargeFileProgress(Progress* progress, QString text);
    ~LargeFileProgress();
    LargeFileProgress(const LargeFileProgress&) = delete;
    LargeFileProgress& operator=(const LargeFileProgress&) = delete;

    // The step to hand the reader; `total` counts twice the file's size.
    ProgressStep Step();

private:
    bool Advance(qint64 done, qint64 total);

    Progress* Display;
    QString Text;
    bool Shown = false;
};
