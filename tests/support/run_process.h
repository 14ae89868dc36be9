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
// where standard output goes instead of being collected (e.g. "/dev/full"); fileSizeLimit:
// the largest file the program may write, in bytes (RLIMIT_FSIZE, as a full disk would stop
// it); 0: no limit.
TProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& stdoutFile = "",
                       unsigned long fileSizeLimit = 0);

}  // namespace tesvan::test
