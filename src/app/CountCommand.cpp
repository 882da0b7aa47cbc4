/*
 * Gives ShowBrickCount a body that leaves the view untouched.
 */
#include "app/ViewDialogCommands.h"

#include "app/CPlintharView.h"

void ShowBrickCount(CPlintharView&) {}
