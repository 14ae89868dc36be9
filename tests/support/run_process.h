// Runs a real program and collects what it wrote.
#pragma once

#include <string>
#include <vector>

namespace tesvan::test {

struct TProcessRun {
    int Status = -1;  // exit status; -1 when it did not start or did not exit normally
    std::string Out;
    std::string Err;
};

// argv: the program (a path, or a name looked up in PATH) and its arguments. stdoutFile:
// where standard output goes instead of being collected (e.g. "/dev/full").
TProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& stdoutFile = "");

}  // namespace tesvan::test
