// Reading a whole file in steps, never past a bound.

#include "files/BoundedRead.h"

#include <algorithm>

BoundedRead ReadAtMost(QIODevice& in, qint64 limit, QByteArray& bytes, const ProgressStep& step)
{
    bytes.clear();
    const qint64 known = in.isSequential() ? 0 : std::max<qint64>(in.size() - in.pos(), 0);
    if (known > limit)
        return BoundedRead::TooLarge;
    // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
    const qint64 most = limit + 1;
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
