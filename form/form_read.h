// Reading a form's texts into a design case, as "Proracun", "Izracunaj fi i eps" and
// "Spremi ulaz..." do: only the fields of the current mode, and the first field that is
// no number stops the reading with a warning and gets the focus.
#pragma once

#include <optional>
#include <string>

#include "form/form_fields.h"

namespace tesvan {

// The warning to show (UTF-8) and the key of the field that gets the focus.
struct TInputProblem {
    std::string Message;  // "Neispravan broj u polju: raspon L"
    std::string Field;    // "L"
};

struct TFormRead {
    TUlaz Case;  // the fields read before a problem; the rest keep the default case's values
    std::optional<TInputProblem> Problem;
};

// The case the form holds. The title is trimmed of bytes 0..32 at both ends and kept in
// Windows-1250; a list without a valid value reads as the window's "nothing selected".
TFormRead ReadForm(const TFormValues& values);

}  // namespace tesvan
