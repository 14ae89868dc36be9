// tesvan-cli: the calculation of input-data files from the command line, whatever system
// hands over the arguments.
#pragma once

#include <span>

namespace tesvan {

// arguments: those after the program's name, UTF-8. Prints to std::cout and std::cerr and
// returns the exit status.
int RunCommandLine(std::span<const char* const> arguments);

}  // namespace tesvan
