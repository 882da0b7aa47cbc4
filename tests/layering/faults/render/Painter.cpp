// A painter that reaches beside itself and up into printing.
#include "edit/Commands.h"
#include "print/platform/PrinterSystem.h"
#include "model/Layer.h"
