/*
 * Gives the abstract progress interface its one out-of-line destructor definition.
 */
#include "platform/Progress.h"

Progress::~Progress() = default;
