/*
 * Defines the quick print, print and preview entry points, which return without touching the view.
 */
#include "app/ViewPrintCommands.h"

#include "app/CPlintharView.h"

void QuickPrint(CPlintharView&) {}

void PrintView(CPlintharView&) {}

void PreviewView(CPlintharView&) {}
