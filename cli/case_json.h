// A calculated case as one JSON object, for scripts and checks.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/case_file.h"
#include "engine/proracun.h"

namespace tesvan {

// {"datoteka": file or null, "ulaz": every TUlaz field, "rezultat": every TRezultat field
// with "Puz" nested, "upozorenja": the keys of the file that fell back, each
// {"kljuc", "tekst", "predugo" (the text went on beyond what is read), "uzeto" (the value
// used), "poruka" (FallbackText)}, [] when none}, fields under their own names in
// declaration order. Texts are converted from Windows-1250 to UTF-8; numbers are doubles
// (dump prints them so that they read back exactly), non-finite ones become null.
nlohmann::ordered_json CaseJson(const std::optional<std::string>& file, const TUlaz& U,
                                const TRezultat& R, const std::vector<TFallback>& fallbacks);

}  // namespace tesvan
