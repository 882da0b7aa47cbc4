// Reading a whole file in steps, never past a bound.

#include "files/BoundedRead.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <limits>

namespace {

// The bound the run started with: the environment is read once, on first use.
qint64 StartingMaxFileBytes()
{
    static const qint64 bound = MaxFileBytesFromSetting(qgetenv(MaxFileBytesVariable));
    return bound;
}

// Read by every file read, on any thread, and set at any time.
std::atomic<qint64>& CurrentMaxFileBytes()
{
    static std::atomic<qint64> bound{StartingMaxFileBytes()};
    return bound;
}

} // namespace

qint64 MaxFileBytesFromSetting(const QByteArray& value)
{
    // Digits alone: no sign, no spaces, no suffix, no other base; a number
    // past 64 bits fails to convert.
    if (value.isEmpty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return DefaultMaxFileBytes;
    bool ok = false;
    const qint64 bytes = value.toLongLong(&ok);
    return ok && bytes > 0 ? bytes : DefaultMaxFileBytes;
}

qint64 MaxFileBytes()
{
    return CurrentMaxFileBytes().load(std::memory_order_relaxed);
}

void SetMaxFileBytes(qint64 bytes)
{
    CurrentMaxFileBytes().store(bytes > 0 ? bytes : StartingMaxFileBytes(), std::memory_order_relaxed);
}

BoundedRead ReadAtMost(QIODevice& in, qint64 limit, QByteArray& bytes, const ProgressStep& step)
{
    bytes.clear();
    const qint64 known = in.isSequential() ? 0 : std::max<qint64>(in.size() - in.pos(), 0);
    if (known > limit)
        return BoundedRead::TooLarge;
    // One byte past the limit tells a file of exactly `limit` bytes from a
    // longer one; a limit of the largest size has no byte past it.
    const qint64 most = limit < std::numeric_limits<qint64>::max() ? limit + 1 : limit;
    // A file of known size is read into one block, with a byte to spare for
    // the read that finds its end.
    qint64 expected = in.isSequential() ? most : known + 1;
    bytes.reserve(in.isSequential() ? 0 : expected);
    qint64 total = 0;
    for (;;) {
        // A file that grows while it is read, or one that told no size, reads on as a pipe.
        if (total == expected)
            expected = most;
        const qint64 want = std::min(ReadStepBytes, expected - total);
        if (bytes.capacity() < total + want) {
            // Doubling, but never past the bound: a pipe without end costs
            // the bound and no more.
            const qint64 grown = std::max(qint64(bytes.capacity()) * 2, total + want);
            bytes.reserve(std::min(grown, most));
        }
        bytes.resize(total + want);
        const qint64 got = in.read(bytes.data() + total, want);
        if (got <= 0)
            break;
        total += got;
        if (total > limit) {
            bytes = QByteArray();
            return BoundedRead::TooLarge;
        }
        if (step && !step(total, known)) {
            bytes = QByteArray();
            return BoundedRead::Cancelled;
        }
    }
    bytes.resize(total);
    return BoundedRead::Read;
}
