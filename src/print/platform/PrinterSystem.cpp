/*
 * Defines the printer interface's virtual destructor once, outside its header.
 */
#include "print/platform/PrinterSystem.h"

PrinterSystem::~PrinterSystem() = default;
