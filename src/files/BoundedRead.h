#pragma once
// Reading a whole file, with a bound: no drawing or style file comes near it,
// so a larger file, a device without end or a pipe that never closes is
// refused instead of filling the memory.

#include <QByteArray>
#include <QIODevice>
#include <functional>

// The most bytes a drawing or a style file may hold unless set otherwise:
// 256 MiB, four times a drawing of a million bricks.
constexpr qint64 DefaultMaxFileBytes = qint64(256) << 20;

// The environment variable that sets the bound for a run, in bytes.
inline constexpr char MaxFileBytesVariable[] = "PLINTHAR_MAX_FILE_BYTES";

// The most bytes a drawing or a style file may hold in this run: the
// environment's PLINTHAR_MAX_FILE_BYTES, read on the first call, when it is a
// positive whole number of bytes, and DefaultMaxFileBytes otherwise; or what
// SetMaxFileBytes set since.
qint64 MaxFileBytes();

// Sets the bound for the rest of the run; 0 or less goes back to the one the
// run started with.
void SetMaxFileBytes(qint64 bytes);

// The bound a value of PLINTHAR_MAX_FILE_BYTES sets: the number it holds when
// that is a positive whole number of bytes, in decimal digits alone; the
// default for anything else, an empty or missing value among them.
qint64 MaxFileBytesFromSetting(const QByteArray& value);

// Long reads report in steps of this many bytes.
constexpr qint64 ReadStepBytes = qint64(4) << 20;

// Called as a long read goes on, with the work done and the work in all (0 when
// not known, as for a pipe); returns false to stop.
using ProgressStep = std::function<bool(qint64 done, qint64 total)>;

enum class BoundedRead { Read, TooLarge, Cancelled };

// Reads `in` from its position to its end into `bytes`, when that is at most
// `limit` bytes; `bytes` is left empty otherwise. A device of known size is
// refused before any byte is read; a pipe or a device is read until it ends or
// passes the limit. A read error ends the bytes where it happened, as the end
// of the file would. `step` hears of every ReadStepBytes read.
BoundedRead ReadAtMost(QIODevice& in, qint64 limit, QByteArray& bytes, const ProgressStep& step = {});
