// The line chart of chart/chart.h as SVG text, for any front end that shows SVG.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart.h"

namespace tesvan {

// A complete UTF-8 SVG document of widthPx by heightPx (each 200 to 10000) user units,
// viewBox "0 0 widthPx heightPx": the axes of ChartXRange and ChartYRange with gridlines,
// ticks and labels (decades on a logarithmic x axis, with lighter lines at 2 to 9 times
// each; numbers as in the report, FormatNumber: grouped thousands, true minus sign, the
// decimal comma or decimalSeparator (UTF-8, one character) in its place; labels
// that would overlap shown at every second, third, ... tick only), the series in their
// colours (dashed, with circle markers where asked), axis titles and the legend centred
// below the plot. Text is DejaVu Sans, min(widthPx, heightPx * 16 / 9) / 53 units high
// (11 to 40). A line that would reach the top of the plot gets one more y tick above it. Uses only plain presentation attributes, as SVG Tiny 1.2 and Qt's renderer
// know them: no stylesheets, filters, <marker> or text offsets. The plot area is the
// <rect id="plot">; series i (from 1) is the <polyline id="series<i>">, its points to
// 0.01 unit. Throws std::invalid_argument as CheckChart does, for a size out of range,
// and when a legend entry or the plot (a quarter of each size at least) does not fit.
std::string LineChartSvg(const TLineChart& chart, int widthPx, int heightPx, std::string_view decimalSeparator = ",");

}  // namespace tesvan
