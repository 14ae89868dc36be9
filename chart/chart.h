// A line chart over one x and one y axis, written as a native Word chart part
// (DrawingML) here and drawn as SVG by core/line_chart_svg.h from the same description.
#pragma once

#include <string>
#include <vector>

namespace tesvan {

// One line through its points. Texts are report markup (Windows-1250 with \symbols,
// like every report text); the writers convert and escape them through XmlText, and
// _{..} and ^{..} groups come out literally.
struct TChartSeries {
    std::string Name;       // legend text, report markup
    std::vector<double> X;  // x of each point; > 0 when the x axis is logarithmic
    std::vector<double> Y;  // y of each point; as many as X, at least one
    std::string Colour;     // "RRGGBB", six hexadecimal digits
    bool Dashed = false;    // dashed line (e.g. a limit)
    bool Markers = false;   // a marker at each point
};

struct TLineChart {
    std::string XTitle, YTitle;        // axis titles, report markup
    bool LogX = false;                 // logarithmic (base 10) x axis
    std::vector<TChartSeries> Series;  // drawn in order, each as a line through its points
};

// The range and the ticks of one axis, the same in the Word chart and in the SVG.
struct TAxisRange {
    double Min = 0;             // lowest value shown
    double Max = 1;             // highest value shown, > Min
    double Step = 1;            // linear: distance between ticks; logarithmic: 10
    int Decimals = 0;           // decimals that show every tick exactly (0 to 302)
    std::vector<double> Ticks;  // Min, the ticks between and Max, ascending; linear:
                                // Min + i * Step, logarithmic: the powers of ten
};

// The chart as it can be drawn: values below 1e-300 in magnitude drawn as 0 (Clamped;
// on a logarithmic x axis such an x is left out instead), points with a value above
// 1e300 in magnitude, not finite or, on a logarithmic axis, an x not above 0 left out
// (LeftOut), and series left without points removed. Its Series may end up empty:
// then there is nothing to draw.
struct TDrawableChart {
    TLineChart Chart;
    bool Clamped = false;
    bool LeftOut = false;
};
TDrawableChart DrawableChart(const TLineChart& chart);

// Throws std::invalid_argument, naming the fault in Croatian (UTF-8), when the chart has no series, a
// series has no points or X and Y of different lengths, a value is neither 0 nor from
// 1e-300 to 1e300 in magnitude (NaN and infinities included; the bounds keep every axis
// tick a normal double), an x is not above 0 on a logarithmic axis, or a colour is not
// six hexadecimal digits. Everything below, TDocx::AddChart and LineChartSvg check
// through it.
void CheckChart(const TLineChart& chart);

// The x axis. Logarithmic: from the power of ten at or below the smallest x to the one
// at or above the largest (one decade at least). Linear: as ChartYRange, over the x
// values.
TAxisRange ChartXRange(const TLineChart& chart);
// The y axis: the smallest step of 1, 2 or 5 times a power of ten with which at most 8
// steps reach from the tick at or below min(0, smallest y) to the tick at or above
// max(0, largest y); all y equal to 0 give 0 to 1 in steps of 0.2. Every tick (and Min,
// Max, Step) is the double nearest its decimal value: 0.3, not 3 * 0.1.
TAxisRange ChartYRange(const TLineChart& chart);

// word/charts/chart<n>.xml: a c:chartSpace with one c:scatterChart (lines), two c:valAx,
// the legend at the bottom and the values cached in the part (c:numLit); no workbook.
// Throws as CheckChart.
std::string ChartXml(const TLineChart& chart);

// One run holding chart n inline, cx by cy EMU, related to the document as
// "rIdChart<n>"; docPrId is the drawing's id, unique in the document.
std::string ChartRun(int n, int docPrId, long long cx, long long cy);

}  // namespace tesvan
