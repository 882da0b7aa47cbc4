#pragma once
// What the batch commands share about their files: the drawing and the style
// file read into a fresh view, and a written file's outcome said as Save As
// says it.

#include "cli/CommandLine.h"
#include "files/SaveFile.h"

#include <QString>

class DrawingState;
class Prompts;
class SharedSettings;

inline const QString OpenFailed = QStringLiteral("File Open:\nError: failed to open the file");
inline const QString CreateFailed = QStringLiteral("File Save As:\nError: failed to create/open file");

// What reading the inputs came to: nothing to work on, or the drawing whole,
// or the drawing without what its file held past the table's bounds.
enum class Inputs { Unusable, Whole, Cut };

// Files are named in messages without their folders.
QString FileName(const QString& path);

// A fresh view, then the drawing and the style file read into it as Open and
// the style load read them. Every file is read as it is, drawing or not (one
// that is not gets a warning); a pipe or a device is read too, as far as the
// bound on a file's size. What the read dropped is said as Open says it.
Inputs LoadInputs(const CommandLineOptions& options, DrawingState& view, SharedSettings& settings, Prompts& prompts);

// A written file that lacks what the drawing's file held has lost it: the
// write is done, but not what was asked.
int SavedWhole(int saved, Inputs inputs);

// A folder or block device named as the output is refused, and says so.
int ReportNotAFile(const QString& path, Prompts& prompts);

// "File Saved OK", or why the drawing or catalogue was not written; the exit status.
int ReportSave(SaveResult result, const QString& path, const QString& reason, Prompts& prompts);
