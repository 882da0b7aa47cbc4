#pragma once
// Where a printed page starts: every printer Plinthar makes paints in its own
// device pixels with the origin at the top left of the printable area, as a
// printer device context has it.

#include <memory>

class QPrinter;
class QPrinterInfo;

// The default printer, or `printer`, set up as above.
std::unique_ptr<QPrinter> MakePrinter();
std::unique_ptr<QPrinter> MakePrinter(const QPrinterInfo& printer);

// Puts the origin back at the printable area's top left. The printable area
// belongs to the printer and the paper, so this runs again after anything
// that may change them (a print dialog, a new paper) and before each page.
void StartAtPrintableArea(QPrinter& printer);
