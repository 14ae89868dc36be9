// What the page's script calls in the WebAssembly.
#include <emscripten/bind.h>

#include <string>

#include "core/result_lines.h"
#include "engine/proracun.h"

namespace tesvan {
namespace {

// The default case's results list and verdict, one line each ending in "\n", with a point
// as the separator: the text tesvan-cli --default prints.
std::string DefaultCaseResults() {
    TUlaz U;
    SetDefaults(U);
    TRezultat R;
    Calculate(U, R);
    std::string text;
    for (const std::string& line : ResultLines(U, R, ".")) text += line + '\n';
    const TVerdict verdict = VerdictLines(R, ".");
    return text + verdict.Line1 + '\n' + verdict.Line2 + '\n';
}

}  // namespace
}  // namespace tesvan

EMSCRIPTEN_BINDINGS(tesvan) {
    emscripten::function("defaultCaseResults", &tesvan::DefaultCaseResults);
}
