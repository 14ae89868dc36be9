// Building and saving a report-sized document: about 300 KB of body, two 100 KB
// pictures and none or one chart, the way the report content builds it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "chart/chart.h"
#include "docx/docx.h"

namespace {

// A PNG signature and IHDR sizes followed by filler; the writer reads nothing else.
std::string FakePng(std::size_t size, unsigned char seed) {
    std::string png = "\x89PNG\r\n\x1A\n";
    png += std::string("\0\0\0\x0DIHDR\0\0\x03\x20\0\0\x02\x58", 16);  // 800 x 600
    while (png.size() < size) png += static_cast<char>(seed += 37);
    return png;
}

// One chapter's worth of the report's blocks, about 10 KB of XML; returns its size.
std::size_t AddChapter(tesvan::TDocx& doc, int n) {
    using namespace tesvan;
    std::size_t size = 0;
    const auto add = [&](const std::string& fragment) {
        doc.AddBody(fragment);
        size += fragment.size();
    };
    add(Heading2(std::to_string(n) + ". Stati\xE8ki sustav i djelovanja"));
    add(Paragraph(Run("Srednja vla\xE8na \xE8vrsto\xE6\x61 betona i modul elasti\xE8nosti:")));
    for (int i = 0; i < 4; ++i)
        add(MathParagraph(MathVarSub("f", "cm") + MathText("=") + MathVarSub("f", "ck") + MathText("+") +
                          MathText("8") + MathText("=") + MathNumber(33.0 + i, 0) + MathText("\\nbsp{}N/mm\\sup2")));
    add(ParagraphIndented(Run("Koeficijent ") + MathInline(MathVarSub("\\alpha", "e") + MathText("=") +
                                                           MathFrac(MathVarSub("E", "s"), MathVarSub("E", "c,eff")) +
                                                           MathText("=") + MathNumberAuto(15.789, 3))));
    add(Table({"Oznaka|Vrijednost|Opis", "M_{Ed}|" + FormatNumber(12345.678, 2) + " kNcm|moment",
               "\\eps_{cs}|" + FormatNumberSci(0.000412, 3) + "|skupljanje"},
              {2.5, 3.0, 9.0}));
    return size;
}

// Deflection over 15 ages on a logarithmic axis, with the limit and the age of the finishes.
tesvan::TLineChart DevelopmentChart() {
    tesvan::TLineChart chart;
    chart.XTitle = "Vrijeme t [dani]";
    chart.YTitle = "Progib v [cm]";
    chart.LogX = true;
    tesvan::TChartSeries deflection{"Ukupni progib", {}, {}, "1F3864", false, true};
    for (double t : {28, 60, 90, 180, 365, 730, 1825, 3650, 7300, 18250, 20000, 21000, 22000, 23000, 25550}) {
        deflection.X.push_back(t);
        deflection.Y.push_back(0.4 + 0.15 * std::log(t));
    }
    chart.Series = {deflection,
                    {"Granica L/250", {28, 25550}, {2.4, 2.4}, "C00000", true, false},
                    {"Ugradnja pregrada", {60, 60}, {0, 2.4}, "808080", true, false}};
    return chart;
}

// range(0): the number of charts, after the second picture.
void BM_BuildAndSaveReport(benchmark::State& state) {
    const tesvan::TLineChart chart = DevelopmentChart();
    const std::string first = FakePng(100 * 1024, 1);
    const std::string second = FakePng(100 * 1024, 2);
    const std::string path = (std::filesystem::temp_directory_path() / "tesvan-docx-bench.docx").string();
    std::size_t bodyBytes = 0;
    for (auto _ : state) {
        tesvan::TDocx doc;
        doc.Title = "Greda POZ 101";
        bodyBytes = 0;
        for (int n = 1; bodyBytes < 150 * 1024; ++n) bodyBytes += AddChapter(doc, n);
        doc.AddBody(tesvan::ParagraphCentered(doc.AddPicture(first, 10)));
        for (int n = 1; bodyBytes < 300 * 1024; ++n) bodyBytes += AddChapter(doc, n);
        doc.AddBody(tesvan::ParagraphCentered(doc.AddPicture(second, 8)));
        for (int64_t n = 0; n < state.range(0); ++n) doc.AddBody(tesvan::ParagraphCentered(doc.AddChart(chart, 16, 9)));
        doc.SaveToFile(path);
    }
    state.counters["body_kB"] = static_cast<double>(bodyBytes) / 1024;
    std::filesystem::remove(path);
}
BENCHMARK(BM_BuildAndSaveReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChartXml(benchmark::State& state) {
    const tesvan::TLineChart chart = DevelopmentChart();
    std::size_t size = 0;
    for (auto _ : state) size = tesvan::ChartXml(chart).size();
    state.counters["part_kB"] = static_cast<double>(size) / 1024;
}
BENCHMARK(BM_ChartXml)->Unit(benchmark::kMicrosecond);

}  // namespace
