// The line chart of docx/chart.h as SVG text, for any front end that shows SVG.
#pragma once

#include <string>

#include "docx/chart.h"

namespace tesvan {

// A complete UTF-8 SVG document of widthPx by heightPx (each 200 to 10000) user units,
// viewBox "0 0 widthPx heightPx": plot area with gridlines, ticks and labels (decades on a
// logarithmic x axis; decimal comma and a true minus sign), the series in their colours
// (dashed, with circle markers where asked), axis titles and the legend below the plot.
// Fonts: DejaVu Sans. Uses only plain presentation attributes (SVG Tiny 1.2: no
// stylesheets, filters or <marker>). The plot area is the <rect id="plot">; series i
// (from 1) is the <polyline id="series<i>">. Throws std::invalid_argument as CheckChart
// does, and for a size out of range.
std::string LineChartSvg(const TLineChart& chart, int widthPx, int heightPx);

}  // namespace tesvan
