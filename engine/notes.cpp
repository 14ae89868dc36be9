#include "engine/proracun.h"

namespace tesvan {

void AddNote(std::string& notes, std::string_view line) {
    if (!notes.empty()) notes += "\r\n";
    notes += line;
}

}  // namespace tesvan
