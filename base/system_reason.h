// Why a file operation failed, in Croatian, for the messages of every front end. The same
// words on Linux and on Windows, so that a user (and the tests comparing the two) read one
// text for one cause.
#pragma once

#include <string>

namespace tesvan {

// The reason for an errno value: "nema takve datoteke ili mape" for ENOENT, "na disku nema
// mjesta" for ENOSPC, ...; the C library's own text for a value without a Croatian one.
std::string ErrnoReason(int error);

}  // namespace tesvan
