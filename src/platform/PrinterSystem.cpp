/*
 * Defines the destructor out of line, in this one place.
 */
#include "platform/PrinterSystem.h"

PrinterSystem::~PrinterSystem() = default;
