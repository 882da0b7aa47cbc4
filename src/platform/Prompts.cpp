/*
 * Gives the abstract message box interface its one out-of-line destructor.
 */
#include "platform/Prompts.h"

Prompts::~Prompts() = default;
