#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "docx/chart.h"
#include "docx/concat.h"
#include "docx/numbers.h"

namespace tesvan {

namespace {

constexpr double kLargestValue = 1e300;
constexpr double kSmallestValue = 1e-300;
constexpr int kMostSteps = 8;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IsColour(const std::string& colour)
{
    return colour.size() == 6 && std::all_of(colour.begin(), colour.end(), IsHexDigit);
}

void Refuse(const TChartSeries& series, std::string_view fault)
{
    throw std::invalid_argument(Concat("Chart series \"", series.Name, "\": ", fault));
}

// Within these bounds every power of ten an axis needs is a normal double.
bool IsInRange(double v)
{
    const double magnitude = std::fabs(v);
    return v == 0 || (magnitude >= kSmallestValue && magnitude <= kLargestValue);
}

void CheckSeries(const TChartSeries& series, bool logX)
{
    if (series.X.empty()) Refuse(series, "no points");
    if (series.X.size() != series.Y.size()) Refuse(series, "X and Y differ in length");
    for (const std::vector<double>* values : {&series.X, &series.Y})
        for (double v : *values)
            if (!IsInRange(v)) Refuse(series, "a value is not 0 or from 1e-300 to 1e300 in magnitude");
    if (logX && std::any_of(series.X.begin(), series.X.end(), [](double x) { return x <= 0; }))
        Refuse(series, "x not above 0 on a logarithmic axis");
    if (!IsColour(series.Colour)) Refuse(series, "colour is not RRGGBB");
}

struct TExtent {
    double low = 0;
    double high = 0;
};

TExtent Extent(const TLineChart& chart, std::vector<double> TChartSeries::*values)
{
    const std::vector<double>& first = chart.Series.front().*values;
    TExtent extent{first.front(), first.front()};
    for (const TChartSeries& series : chart.Series)
        for (double v : series.*values) {
            extent.low = std::min(extent.low, v);
            extent.high = std::max(extent.high, v);
        }
    return extent;
}

// The double nearest to mantissa * 10^exponent, for a whole mantissa: read from its
// decimal text, which rounds once, where multiplying by an inexact power would not.
double Decimal(double mantissa, int exponent)
{
    const std::string text = Concat(ShortestNumber(mantissa), "e", std::to_string(exponent));
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Linear ticks are i * m * 10^e for whole i.
struct TTickStep {
    double m = 1;
    int e = 0;
    double Tick(double i) const { return Decimal(i * m, e); }
};

// The index of the tick at or below value (or at or above, when up).
double TickIndex(const TTickStep& step, double value, bool up)
{
    const double size = step.Tick(1);
    double i = up ? std::ceil(value / size) : std::floor(value / size);
    if (up) {
        while (step.Tick(i - 1) >= value) --i;
        while (step.Tick(i) < value) ++i;
    } else {
        while (step.Tick(i + 1) <= value) ++i;
        while (step.Tick(i) > value) --i;
    }
    return i;
}

TAxisRange LinearRange(TExtent extent)
{
    const double low = std::min(0.0, extent.low);
    double high = std::max(0.0, extent.high);
    if (high == low) high = 1;
    // Halves, so that the span of -1e300 to 1e300 stays finite.
    const double halfSpan = high / 2 - low / 2;
    int e = static_cast<int>(std::floor(std::log10(halfSpan / kMostSteps)));
    for (;; ++e)
        for (double m : {1.0, 2.0, 5.0}) {
            const TTickStep step{m, e};
            const double first = TickIndex(step, low, false);
            const double last = TickIndex(step, high, true);
            if (last - first > kMostSteps) continue;
            TAxisRange range{step.Tick(first), step.Tick(last), step.Tick(1), std::max(0, -e), {}};
            for (double i = first; i <= last; ++i) range.Ticks.push_back(step.Tick(i));
            return range;
        }
}

// The exponent of the power of ten at or below value (or at or above, when up).
int DecadeExponent(double value, bool up)
{
    int e = static_cast<int>(up ? std::ceil(std::log10(value)) : std::floor(std::log10(value)));
    if (up) {
        while (Decimal(1, e - 1) >= value) --e;
        while (Decimal(1, e) < value) ++e;
    } else {
        while (Decimal(1, e + 1) <= value) ++e;
        while (Decimal(1, e) > value) --e;
    }
    return e;
}

TAxisRange LogRange(TExtent extent)
{
    const int first = DecadeExponent(extent.low, false);
    const int last = std::max(first + 1, DecadeExponent(extent.high, true));
    TAxisRange range{Decimal(1, first), Decimal(1, last), 10, std::max(0, -first), {}};
    for (int e = first; e <= last; ++e) range.Ticks.push_back(Decimal(1, e));
    return range;
}

}  // namespace

void CheckChart(const TLineChart& chart)
{
    if (chart.Series.empty()) throw std::invalid_argument("Chart without series");
    for (const TChartSeries& series : chart.Series) CheckSeries(series, chart.LogX);
}

TAxisRange ChartXRange(const TLineChart& chart)
{
    const TExtent extent = Extent(chart, &TChartSeries::X);
    return chart.LogX ? LogRange(extent) : LinearRange(extent);
}

TAxisRange ChartYRange(const TLineChart& chart) { return LinearRange(Extent(chart, &TChartSeries::Y)); }

}  // namespace tesvan
