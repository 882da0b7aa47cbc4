#pragma once
// --lay-plan: the walls of a plan file laid on the drawing as one step, and
// the drawing written.

#include "cli/CommandLine.h"

class Prompts;

// A mistake in the plan file is a usage error (ExitUsage) and a plan that
// cannot be laid is refused (ExitFileFailed); OUT is then left alone. What is
// laid is said to `prompts`.
int RunLayPlan(const CommandLineOptions& options, Prompts& prompts);
