// What the page's script calls in the WebAssembly.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/result_lines.h"
#include "engine/proracun.h"

namespace tesvan {
namespace {

// The default case as the window shows it after "Proracun", with a point as the separator:
// { lines: [results list], verdict1, verdict2 }.
emscripten::val DefaultCaseResults() {
    TUlaz U;
    SetDefaults(U);
    TRezultat R;
    Calculate(U, R);
    emscripten::val lines = emscripten::val::array();
    for (const std::string& line : ResultLines(U, R, ".")) lines.call<void>("push", line);
    const TVerdict verdict = VerdictLines(R, ".");
    emscripten::val results = emscripten::val::object();
    results.set("lines", lines);
    results.set("verdict1", verdict.Line1);
    results.set("verdict2", verdict.Line2);
    return results;
}

}  // namespace
}  // namespace tesvan

EMSCRIPTEN_BINDINGS(tesvan) {
    emscripten::function("defaultCaseResults", &tesvan::DefaultCaseResults);
}
