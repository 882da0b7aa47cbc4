#pragma once
// The commands of the command line that run without a window: render, count,
// check-overlaps, save-as, save-styles and the lay commands, each on a fresh
// view as a new window builds it.

#include "cli/CommandLine.h"

#include <cstdio>

class Prompts;

// Exit statuses of the program.
constexpr int ExitDone = 0;
// A file could not be read or written, what was written lacks what the
// drawing's file held, or the drawing or the catalogue cannot be used.
constexpr int ExitFileFailed = 1;
constexpr int ExitUsage = 2; // only ever with the pointer to --help
constexpr int ExitOverlaps = 3; // --check-overlaps found bricks through bricks

// Runs options.Command (anything but the editor). Output (the report, help and
// version texts) goes to `out` byte for byte; messages go to `prompts`. The
// render command needs a QGuiApplication, the others a QCoreApplication.
int RunBatchCommand(const CommandLineOptions& options, std::FILE* out, Prompts& prompts);

// The error and a pointer to --help to `err`; returns ExitUsage.
int ReportUsageError(const QString& error, std::FILE* err);
