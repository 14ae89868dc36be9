// A line chart of chart/chart.h drawn with GDI: the same axes, ticks, lines and legend
// as the report's chart and the other front ends' SVG, from the same description.
#pragma once

#include <windows.h>

#include "chart/chart.h"

namespace tesvan {

// Draws `chart` into `area` with `font` for every text.
void PaintLineChart(HDC dc, const RECT& area, const TLineChart& chart, HFONT font);

}  // namespace tesvan
