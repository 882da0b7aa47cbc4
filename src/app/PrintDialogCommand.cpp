#include "app/ViewPrintCommands.h"

#include "app/CPlintharView.h"

void OpenPrintDialog(CPlintharView&) {}
