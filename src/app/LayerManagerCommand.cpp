/*
 * Defines the layer manager's entry point, which returns without touching the view.
 */
#include "app/ViewDialogCommands.h"

#include "app/CPlintharView.h"

void OpenLayerManager(CPlintharView&) {}
