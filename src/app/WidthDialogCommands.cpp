/*
 * Defines three commands that take a view and do nothing: their bodies are empty.
 */
#include "app/ViewDialogCommands.h"

#include "app/CPlintharView.h"

void OpenGridWidthDialog(CPlintharView&) {}

void OpenMortarWidthDialog(CPlintharView&) {}

void ShowKeyList(CPlintharView&) {}
