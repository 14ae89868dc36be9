// A calculated case as one JSON object, for scripts and checks.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/proracun.h"

namespace tesvan {

// {"datoteka": file or null, "ulaz": every TUlaz field, "rezultat": every TRezultat field
// with "Puz" nested}, fields under their own names in declaration order. Texts are
// converted from Windows-1250 to UTF-8; numbers are doubles (dump prints them so that
// they read back exactly), non-finite ones become null.
nlohmann::ordered_json CaseJson(const std::optional<std::string>& file, const TUlaz& U,
                                const TRezultat& R);

}  // namespace tesvan
