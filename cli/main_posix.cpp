// tesvan-cli on POSIX systems: the arguments as the system gives them.
#include "cli/run_command_line.h"

int main(int argc, char** argv) {
    return tesvan::RunCommandLine(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}
