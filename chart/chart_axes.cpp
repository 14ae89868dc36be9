#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "chart/chart.h"
#include "base/concat.h"
#include "base/cp1250.h"
#include "base/decimal.h"

namespace tesvan {

namespace {

constexpr double LargestValue = 1e300;
constexpr double SmallestValue = 1e-300;
constexpr int MostSteps = 8;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

bool IsColour(const std::string& colour) {
    return colour.size() == 6 && std::all_of(colour.begin(), colour.end(), IsHexDigit);
}

void Refuse(const TChartSeries& series, std::string_view fault) {
    throw std::invalid_argument(Concat("Dijagram, niz „", Cp1250ToUtf8(series.Name), "“: ", fault));
}

// Within these bounds every power of ten an axis needs is a normal double.
bool IsInRange(double v) {
    const double magnitude = std::fabs(v);
    return v == 0 || (magnitude >= SmallestValue && magnitude <= LargestValue);
}

void CheckSeries(const TChartSeries& series, bool logX) {
    if (series.X.empty()) Refuse(series, "nema točaka");
    if (series.X.size() != series.Y.size()) Refuse(series, "X i Y nisu jednako dugi");
    for (const std::vector<double>* values : {&series.X, &series.Y})
        for (double v : *values)
            if (!IsInRange(v))
                Refuse(series, "vrijednost " + ShortestDecimal(v) +
                                   " nije ni 0 ni po apsolutnoj vrijednosti od 1e-300 do 1e300");
    if (logX && std::any_of(series.X.begin(), series.X.end(), [](double x) { return x <= 0; }))
        Refuse(series, "x nije veći od 0 na logaritamskoj osi");
    if (!IsColour(series.Colour)) Refuse(series, "boja nije oblika RRGGBB");
}

struct TExtent {
    double low = 0;
    double high = 0;
};

TExtent Extent(const TLineChart& chart, std::vector<double> TChartSeries::*values) {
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
double Decimal(double mantissa, int exponent) {
    // All digits: a shortest text such as 1e+05 would not take a second exponent.
    return ParseDecimal(Concat(FixedDecimal(mantissa, 0), "e", std::to_string(exponent))).value_or(0);
}

// The index near the estimate whose tick is the last at or below value (the first at
// or above, when up); tick rises with the index. Corrects the estimate's rounding.
template <class Tick>
double TickIndex(const Tick& tick, double estimate, double value, bool up) {
    double i = estimate;
    if (up) {
        while (tick(i - 1) >= value) --i;
        while (tick(i) < value) ++i;
    } else {
        while (tick(i + 1) <= value) ++i;
        while (tick(i) > value) --i;
    }
    return i;
}

TAxisRange LinearRange(TExtent extent) {
    const double low = std::min(0.0, extent.low);
    double high = std::max(0.0, extent.high);
    if (high == low) high = 1;
    // Halves, so that the span of -1e300 to 1e300 stays finite.
    const double halfSpan = high / 2 - low / 2;
    int e = static_cast<int>(std::floor(std::log10(halfSpan / MostSteps)));
    for (;; ++e)
        for (double m : {1.0, 2.0, 5.0}) {
            const auto tick = [m, e](double i) { return Decimal(i * m, e); };  // for whole i
            const double step = tick(1);
            const double first = TickIndex(tick, std::floor(low / step), low, false);
            const double last = TickIndex(tick, std::ceil(high / step), high, true);
            if (last - first > MostSteps) continue;
            TAxisRange range{tick(first), tick(last), step, std::max(0, -e), {}};
            for (double i = first; i <= last; ++i) range.Ticks.push_back(tick(i));
            return range;
        }
}

double PowerOfTen(double exponent) { return Decimal(1, static_cast<int>(exponent)); }

TAxisRange LogRange(TExtent extent) {
    const auto first = static_cast<int>(TickIndex(PowerOfTen, std::floor(std::log10(extent.low)), extent.low, false));
    const auto last = std::max(
        first + 1, static_cast<int>(TickIndex(PowerOfTen, std::ceil(std::log10(extent.high)), extent.high, true)));
    TAxisRange range{Decimal(1, first), Decimal(1, last), 10, std::max(0, -first), {}};
    for (int e = first; e <= last; ++e) range.Ticks.push_back(Decimal(1, e));
    return range;
}

}  // namespace

TDrawableChart DrawableChart(const TLineChart& chart) {
    TDrawableChart drawable{chart, false, false};
    const auto tiny = [](double v) { return v != 0 && std::fabs(v) < SmallestValue; };
    for (TChartSeries& series : drawable.Chart.Series) {
        if (series.X.size() != series.Y.size()) continue;  // CheckChart refuses it
        std::vector<double> keptX, keptY;
        for (std::size_t i = 0; i < series.X.size(); ++i) {
            double x = series.X[i], y = series.Y[i];
            const bool onAxis = !chart.LogX || x >= SmallestValue;
            if (!(std::fabs(x) <= LargestValue && std::fabs(y) <= LargestValue && onAxis)) {
                drawable.LeftOut = true;
                continue;
            }
            for (double* v : {&x, &y})
                if (tiny(*v)) {
                    *v = 0;
                    drawable.Clamped = true;
                }
            keptX.push_back(x);
            keptY.push_back(y);
        }
        series.X = std::move(keptX);
        series.Y = std::move(keptY);
    }
    std::erase_if(drawable.Chart.Series, [](const TChartSeries& series) { return series.X.empty(); });
    return drawable;
}

void CheckChart(const TLineChart& chart) {
    if (chart.Series.empty()) throw std::invalid_argument("Dijagram nema nijednog niza");
    for (const TChartSeries& series : chart.Series) CheckSeries(series, chart.LogX);
}

TAxisRange ChartXRange(const TLineChart& chart) {
    CheckChart(chart);
    const TExtent extent = Extent(chart, &TChartSeries::X);
    return chart.LogX ? LogRange(extent) : LinearRange(extent);
}

TAxisRange ChartYRange(const TLineChart& chart) {
    CheckChart(chart);
    return LinearRange(Extent(chart, &TChartSeries::Y));
}

}  // namespace tesvan
