#pragma once
// The 118 standard papers of the print dialog, in list order, and the
// translation between table entries and the printing system's paper codes
// (QPageSize::windowsId()), so that the paper that prints is the one chosen.

#include <QPageSize>
#include <QString>
#include <array>

struct PaperEntry {
    const char* Name;
    int Width;  // tenths of a millimetre
    int Height; // tenths of a millimetre
};

inline constexpr int PaperEntryCount = 118;

// Entry n (1 to 118) is at index n - 1.
const std::array<PaperEntry, PaperEntryCount>& PaperTable();

// The printing system's code of entry `entry` (1 to 118): entries 1 to 47 are
// codes 1 to 47, entries 48 to 116 codes 50 to 118; 0 for entries with no
// code (117 and 118, A1 and A0) and for numbers outside the table.
int PaperCodeOfEntry(int entry);

// The entry (1 to 118) of a printing-system code; 0 when no entry has it.
int EntryOfPaperCode(int code);

// The paper of `entry` for the printing system: by its code where the printing
// system knows one, otherwise by its size in millimetres.
QPageSize PageSizeOfEntry(int entry);

// The entry of a printer's paper: by its code, else by its size in
// millimetres (portrait or landscape as the table holds it); 0 when none.
int EntryOfPageSize(const QPageSize& size);

// " %.2f mm X %.2f mm" with the entry's width and height in millimetres.
QString PaperSizeText(const PaperEntry& paper);
