#pragma once
// The brick-style file: 24 lines per style (seven text keys, five number keys);
// 8-bit Latin-1 text, CR LF.

#include "model/BrickStyleList.h"

#include <QIODevice>
#include <optional>

// The most styles a file holds: the writer writes and the reader reads at most this many.
constexpr int MaxStylesInFile = 10000;

// Replaces `styles` by the styles of the file and returns the number of
// "StyleName:" blocks read (the count the load message shows). A device of
// more than MaxFileBytes() is not read: `styles` stays as it was and no count
// comes back.
std::optional<int> ReadStyles(QIODevice& in, BrickStyleList& styles);

// Writes one style block; 0 on success, non-zero when a write failed.
int WriteStyleBlock(QIODevice& out, const BrickStyle& style);
// Writes at most MaxStylesInFile styles in list order; false when a write failed.
bool WriteStyles(QIODevice& out, const BrickStyleList& styles);
