#pragma once
// The bill of bricks as CSV, for spreadsheets and orders: the brick count with
// each style's sizes, a waste allowance and, for the whole drawing, the volume.

#include "edit/BrickCount.h"

#include <QByteArray>

constexpr int MaxWastePercent = 100;

// The columns, in the order of the header row.
inline constexpr char CountCsvHeader[] =
    "layer,style,name,length_mm,width_mm,height_mm,count,count_with_waste,volume_m3\n";

// One row per layer and style, then one per style over the drawing (layer
// empty), in the report's orders. Name and sizes are empty for an id the
// catalogue lacks; count_with_waste is count × (1 + wastePercent / 100) rounded
// up; volume_m3, on the drawing's rows only, is the bricks' volume without
// waste, exact to nine decimals. RFC 4180 quoting, UTF-8, LF line ends.
// `wastePercent` is 0 to MaxWastePercent.
QByteArray BuildCountCsv(const BrickCounts& counts, const BrickStyleList& styles, int wastePercent);
