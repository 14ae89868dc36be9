// tesvan-cli on Windows: the arguments from UTF-16 to UTF-8, and the output as bytes in
// UTF-8, so that it is the same as on Linux and a console shows the Croatian letters.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_command_line.h"

int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(std::filesystem::path(argv[i]).string());
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    SetConsoleOutputCP(CP_UTF8);
    // Line ends as on Linux: the JSON lines and the list stay the same bytes in a pipe.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return tesvan::RunCommandLine(pointers);
}
