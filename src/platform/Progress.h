#pragma once
// A long task shown to the user while it runs, with a way to cancel it. The
// widget implementation is a progress dialog; commands only talk to this.

#include <QString>

class Progress {
public:
    virtual ~Progress();
    // Shows `text` for a task of `total` steps.
    virtual void Begin(const QString& text, qint64 total) = 0;
    // `done` steps are done. Lets the program answer its windows meanwhile;
    // false once the user asked to cancel.
    virtual bool Advance(qint64 done) = 0;
    // The task is over, however it ended.
    virtual void End() = 0;
};
