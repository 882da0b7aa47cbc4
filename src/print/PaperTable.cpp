// The standard papers and their translation to the printing system's codes.

#include "print/PaperTable.h"

#include <QSizeF>
#include <cmath>

namespace {

// The position in this table is the entry number less one, and the code translation below relies
// on it, so inserting, removing or reordering a row would give the rows after it the wrong codes.
// Several rows share one size: entries 1, 2, 18 and 52 all measure 2159 x 2794. A search by size
// therefore returns the earliest of them, and only a code can tell them apart.
constexpr std::array<PaperEntry, PaperEntryCount> Papers = {{
    {"Letter 8 1/2 x 11 in", 2159, 2794},
    {"Letter Small 8 1/2 x 11 in", 2159, 2794},
    {"Tabloid 11 x 17 in", 2794, 4318},
    {"Ledger 17 x 11 in", 4318, 2794},
    {"Legal 8 1/2 x 14 in", 2159, 3556},
    {"Statement 5 1/2 x 8 1/2 in", 1397, 2159},
    {"Executive 7 1/4 x 10 1/2 in", 1842, 2667},
    {"A3 sheet 297 x 420 mm", 2970, 4200},
    {"A4 sheet 210 x 297 mm", 2100, 2970},
    {"A4 small sheet 210 x 297 mm", 2100, 2970},
    {"A5 sheet 148 x 210 mm", 1480, 2100},
    {"B4 sheet 250 x 354 mm", 2500, 3540},
    {"B5 sheet 182 x 257 millimeter", 1820, 2570},
    {"Folio 8 1/2 x 13 in", 2159, 3302},
    {"Quarto 215 x 275 mm", 2150, 2750},
    {"10 x 14 in", 2540, 3556},
    {"11 x 17 in", 2794, 4318},
    {"Note 8 1/2 x 11 in", 2159, 2794},
    {"#9 Envelope 3 7/8 x 8 7/8 in", 984, 2254},
    {"#10 Envelope 4 1/8 x 9 1/2 in", 1048, 2413},
    {"#11 Envelope 4 1/2 x 10 3/8 in", 1143, 2635},
    {"#12 Envelope 4 3/4 x 11 in", 1206, 2794},
    {"#14 Envelope 5 x 11 1/2 in", 1270, 2921},
    {"C sheet 17 x 22 in", 4318, 5588},
    {"D sheet 22 x 34 in", 5588, 8636},
    {"E sheet 34 x 44 in", 8636, 11176},
    {"DL Envelope 110 x 220 mm", 1100, 2200},
    {"C5 Envelope 162 x 229 mm", 1620, 2290},
    {"C3 Envelope 324 x 458 mm", 3240, 4580},
    {"C4 Envelope 229 x 324 mm", 2290, 3240},
    {"C6 Envelope 114 x 162 mm", 1140, 1620},
    {"C65 Envelope 114 x 229 mm", 1140, 2290},
    {"B4 Envelope 250 x 353 mm", 2500, 3530},
    {"B5 Envelope 176 x 250 mm", 1760, 2500},
    {"B6 Envelope 176 x 125 mm", 1760, 1250},
    {"Italy Envelope 110 x 230 mm", 1100, 2300},
    {"Monarch Envelope 3 7/8 x 7 1/2 in", 984, 1905},
    {"6 3/4 Envelope 3 5/8 x 6 1/2 in", 921, 1651},
    {"US Std Fanfold 14 7/8 x 11 in", 3778, 2794},
    {"German Std Fanfold 8 1/2 x 12 in", 2159, 3048},
    {"German Legal Fanfold 8 1/2 x 13 in", 2159, 3302},
    {"B4 (ISO) 250 x 353 mm", 2500, 3530},
    {"Japanese Postcard 100 x 148 mm", 1000, 1480},
    {"9 x 11 in", 2286, 2794},
    {"10 x 11 in", 2540, 2794},
    {"15 x 11 in", 3810, 2794},
    {"Envelope Invite 220 x 220 mm", 2200, 2200},
    {"Letter Extra 9 1/2 x 12 in", 2413, 3048},
    {"Legal Extra 9 1/2 x 15 in", 2413, 3810},
    {"Tabloid Extra 11.69 x 18 in", 2969, 4572},
    {"A4 Extra 9.27 x 12.69 in", 2355, 3223},
    {"Letter Transverse 8 1/2 x 11 in", 2159, 2794},
    {"A4 Transverse 210 x 297 mm", 2100, 2970},
    {"Letter Extra Transverse 9.275 x 12 in", 2355, 3048},
    {"SuperA/SuperA/A4 227 x 356 mm", 2270, 3560},
    {"SuperB/SuperB/A3 305 x 487 mm", 3050, 4870},
    {"Letter Plus 8 1/2 x 12.69 in", 2159, 3223},
    {"A4 Plus 210 x 330 mm", 2100, 3300},
    {"A5 Transverse 148 x 210 mm", 1480, 2100},
    {"B5 (JIS) Transverse 182 x 257 mm", 1820, 2570},
    {"A3 Extra 322 x 445 mm", 3220, 4450},
    {"A5 Extra 174 x 235 mm", 1740, 2350},
    {"B5 (ISO) Extra 201 x 276 mm", 2010, 2760},
    {"A2 420 x 594 mm", 4200, 5940},
    {"A3 Transverse 297 x 420 mm", 2970, 4200},
    {"A3 Extra Transverse 322 x 445 mm", 3220, 4450},
    {"Japanese Double Postcard 200 x 148 mm", 2000, 1480},
    {"A6 105 x 148 mm", 1050, 1480},
    {"Japanese Envelope Kaku #2", 2400, 3320},
    {"Japanese Envelope Kaku #3", 2160, 2770},
    {"Japanese Envelope Chou #3", 1200, 2350},
    {"Japanese Envelope Chou #4", 900, 2050},
    {"Letter Rotated 11 x 8 1/2 in", 2794, 2159},
    {"A3 Rotated 420 x 297 mm", 4200, 2970},
    {"A4 Rotated 297 x 210 mm", 2970, 2100},
    {"A5 Rotated 210 x 148 mm", 2100, 1480},
    {"B4 (JIS) Rotated 364 x 257 mm", 3640, 2570},
    {"B5 (JIS) Rotated 257 x 182 mm", 2570, 1820},
    {"Japanese Postcard Rotated 148 x 100 mm", 1480, 1000},
    {"Double Japanese Postcard Rotated 148 x 200 mm", 1480, 2000},
    {"A6 Rotated 148 x 105 mm", 1480, 1050},
    {"Japanese Envelope Kaku #2 Rotated", 3320, 2400},
    {"Japanese Envelope Kaku #3 Rotated", 2770, 2160},
    {"Japanese Envelope Chou #3 Rotated", 2350, 1200},
    {"Japanese Envelope Chou #4 Rotated", 2050, 900},
    {"B6 (JIS) 128 x 182 mm", 1280, 1820},
    {"B6 (JIS) Rotated 182 x 128 mm", 1820, 1280},
    {"12 x 11 in", 3048, 2794},
    {"Japanese Envelope You #4", 2350, 1050},
    {"Japanese Envelope You #4 Rotated", 1050, 2350},
    {"PRC 16K 146 x 215 mm", 1460, 2150},
    {"PRC 32K 97 x 151 mm", 970, 1510},
    {"PRC 32K(Big) 97 x 151 mm", 970, 1510},
    {"PRC Envelope #1 102 x 165 mm", 1020, 1650},
    {"PRC Envelope #2 102 x 176 mm", 1020, 1760},
    {"PRC Envelope #3 125 x 176 mm", 1250, 1760},
    {"PRC Envelope #4 110 x 208 mm", 1100, 2080},
    {"PRC Envelope #5 110 x 220 mm", 1100, 2200},
    {"PRC Envelope #6 120 x 230 mm", 1200, 2300},
    {"PRC Envelope #7 160 x 230 mm", 1600, 2300},
    {"PRC Envelope #8 120 x 309 mm", 1200, 3090},
    {"PRC Envelope #9 229 x 324 mm", 2290, 3240},
    {"PRC Envelope #10 324 x 458 mm", 3240, 4580},
    {"PRC 16K Rotated", 2150, 1460},
    {"PRC 32K Rotated", 1510, 970},
    {"PRC 32K(Big) Rotated", 1510, 970},
    {"PRC Envelope #1 Rotated 165 x 102 mm", 1650, 1020},
    {"PRC Envelope #2 Rotated 176 x 102 mm", 1760, 1020},
    {"PRC Envelope #3 Rotated 176 x 125 mm", 1760, 1250},
    {"PRC Envelope #4 Rotated 208 x 110 mm", 2080, 1100},
    {"PRC Envelope #5 Rotated 220 x 110 mm", 2200, 1100},
    {"PRC Envelope #6 Rotated 230 x 120 mm", 2300, 1200},
    {"PRC Envelope #7 Rotated 230 x 160 mm", 2300, 1600},
    {"PRC Envelope #8 Rotated 309 x 120 mm", 3090, 1200},
    {"PRC Envelope #9 Rotated 324 x 229 mm", 3240, 2290},
    {"PRC Envelope #10 Rotated 458 x 324 mm", 4580, 3240},
    {"A1 sheet, 594 x 841 mm", 5940, 8410},
    {"A0 sheet, 841 x 1189 mm", 8410, 11888},
}};

// The printing system reserves codes 48 and 49, so from entry 48 on a paper's
// code is two above its entry; A1 and A0 have no code at all.
constexpr int FirstShiftedEntry = 48;
// The rows after this entry must be the ones without a code. Both translation functions use this
// limit, so it has to move together with the table.
constexpr int LastCodedEntry = 116;
// Entry 48 becomes code 50 and entry 116 becomes code 118. The reverse translation subtracts the
// same amount.
constexpr int CodeShift = 2;

// Sizes in tenths of a millimetre are exact to 0.05 mm; half a millimetre
// tells apart the entries that differ by one (B4 250 x 353 and 250 x 354).
constexpr double SizeToleranceMm = 0.5;

// The tolerance is absolute and inclusive, in the same unit as the two values; a difference of
// exactly the tolerance still matches.
bool Near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// Brings the table's tenths to millimetres before comparing. With `turned` set, the measured width
// is held against the paper's height and the other way round, so 297 x 210 mm matches the 2100 x
// 2970 row only when turned.
bool SameSize(QSizeF mm, const PaperEntry& paper, double tolerance, bool turned)
{
    const double w = paper.Width / 10.0;
    const double h = paper.Height / 10.0;
    if (turned)
        return Near(mm.width(), h, tolerance) && Near(mm.height(), w, tolerance);
    return Near(mm.width(), w, tolerance) && Near(mm.height(), h, tolerance);
}

// Ignores orientation. It serves to confirm a paper already named by its code, where a sheet
// described the other way round is still the same paper.
bool SameEitherWay(QSizeF mm, const PaperEntry& paper, double tolerance)
{
    return SameSize(mm, paper, tolerance, false) || SameSize(mm, paper, tolerance, true);
}

// Must hold before an entry number is turned into an index, since entry 0 would give index -1.
bool IsEntry(int entry)
{
    return entry >= 1 && entry <= PaperEntryCount;
}

// The printing system's paper for a code, when that paper is the entry's
// paper. Some codes name another paper there than in this table (code 12 is
// JIS B4 257 x 364, codes 24 to 26 the architectural sheets, 14 is unknown):
// those entries go by their size instead, so the paper that prints is the one
// the name promises.
bool CodeFitsEntry(int code, const PaperEntry& paper)
{
    // Qt answers Custom for a code it doesn't know, and such a code can't stand for the entry.
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom)
        return false;
    // The tolerance of 1 mm is wider than the one used in the search by size: here the code has
    // already picked the row, so the size only has to rule out a different paper, not separate
    // near neighbours.
    return SameEitherWay(QPageSize::size(id, QPageSize::Millimeter), paper, 1.0);
}

} // namespace

const std::array<PaperEntry, PaperEntryCount>& PaperTable()
{
    return Papers;
}

int PaperCodeOfEntry(int entry)
{
    if (entry < 1 || entry > LastCodedEntry)
        return 0;
    return entry < FirstShiftedEntry ? entry : entry + CodeShift;
}

// The inverse of PaperCodeOfEntry. Codes 48 and 49 fall between the two accepted ranges and give
// 0, as do zero, negative codes and codes above 118, so a result other than 0 can be used as an
// entry without a further range check.
int EntryOfPaperCode(int code)
{
    if (code >= 1 && code < FirstShiftedEntry)
        return code;
    if (code >= FirstShiftedEntry + CodeShift && code <= LastCodedEntry + CodeShift)
        return code - CodeShift;
    return 0;
}

QPageSize PageSizeOfEntry(int entry)
{
    // A number outside the table yields a default-constructed QPageSize, which is invalid;
    // EntryOfPageSize turns that back into 0.
    if (!IsEntry(entry))
        return QPageSize();
    const PaperEntry& paper = Papers[size_t(entry - 1)];
    const int code = PaperCodeOfEntry(entry);
    // Code 0 means that the entry has none, as with 117 and 118, so those go straight to the size
    // below: entry 117 is built from 594 x 841 mm.
    if (code != 0 && CodeFitsEntry(code, paper))
        return QPageSize(QPageSize::id(code));
    // A size within a few points of a standard paper takes that paper's name.
    return QPageSize(QSizeF(paper.Width / 10.0, paper.Height / 10.0), QPageSize::Millimeter);
}

// Tries the code first, then the size. The code comes first because it can tell apart rows of
// equal size, such as entries 9 and 10, which the search by size would both report as 9.
int EntryOfPageSize(const QPageSize& size)
{
    if (!size.isValid())
        return 0;
    const QSizeF mm = size.size(QPageSize::Millimeter);
    // Qt gives 0 for a size without a Windows code, which EntryOfPaperCode also maps to 0, so such
    // papers fall through to the search by size.
    const int byCode = EntryOfPaperCode(size.windowsId());
    // A code alone isn't enough, since for some codes this table holds a different paper. If the
    // sizes disagree, the search by size decides.
    if (byCode != 0 && SameEitherWay(mm, Papers[size_t(byCode - 1)], 1.0))
        return byCode;
    // As the table holds it first, so that a landscape paper finds its rotated entry.
    for (bool turned : {false, true})
        for (int i = 0; i < PaperEntryCount; ++i)
            if (SameSize(mm, Papers[size_t(i)], SizeToleranceMm, turned))
                return i + 1;
    // Reached only after the whole table has been tried upright and then turned. A codeless 297 x
    // 210 mm sheet is found upright at entry 75, while 266.7 x 184.2 mm has no upright row and is
    // found turned at entry 7.
    return 0;
}

// The stored tenths become millimetres with two decimals, so 2159 x 2794 reads " 215.90 mm X
// 279.40 mm"; the leading space is part of the text.
QString PaperSizeText(const PaperEntry& paper)
{
    return QString::asprintf(" %.2f mm X %.2f mm", paper.Width / 10.0, paper.Height / 10.0);
}
