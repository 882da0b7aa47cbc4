#pragma once
// The view's print commands: the custom print dialog (32806), quick print
// (32777), printing the view through the standard print dialog (57607, 57608)
// and its print preview (57609).

class CPlintharView;

// PrintDialogCommand.cpp
void OpenPrintDialog(CPlintharView& view);
// PrintCommands.cpp
void QuickPrint(CPlintharView& view);
void PrintView(CPlintharView& view);
void PreviewView(CPlintharView& view);
