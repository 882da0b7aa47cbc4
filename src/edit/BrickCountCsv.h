#pragma once
// The bill of bricks as CSV, for spreadsheets and orders: the brick count with
// each style's sizes, a waste allowance and, for the whole drawing, the volume
// of the bricks and an estimate of their mortar.

#include "edit/BrickCount.h"

#include <QByteArray>
#include <cstdint>

constexpr int MaxWastePercent = 100;

// The columns, in the order of the header row.
inline constexpr char CountCsvHeader[] =
    "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3,mortar_m3\n";

// Which rows follow the header: the drawing's, one per style, which are what to
// order; or the layers', one per layer and style, for checking course by
// course. Never both, so that a column's sum counts every brick once.
enum class CountCsvRows { Totals, ByLayer };

struct CountCsvOptions {
    CountCsvRows Rows = CountCsvRows::Totals;
    int WastePercent = 0;          // 0 to MaxWastePercent
    std::int32_t MortarWidth = 10; // mm, the joint the mortar column is worked at
};

// The header, then the rows options.Rows names, in the report's orders: one
// per style over the drawing (layer empty), or one per layer and style. Name
// and sizes are empty for an id the catalogue lacks; count_with_waste is
// count × (1 + WastePercent / 100) rounded up. On the drawing's rows only:
// volume_m3, the bricks' volume without waste, exact to nine decimals, and
// mortar_m3, each brick's bed and one end joint of MortarWidth over its width,
// ((length + j)(height + j) − length × height) × width, to six decimals
// rounded half up. RFC 4180 quoting, UTF-8, LF line ends.
QByteArray BuildCountCsv(const BrickCounts& counts, const BrickStyleList& styles, const CountCsvOptions& options);
