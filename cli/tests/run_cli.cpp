#include "run_cli.h"

namespace tesvan {

TCliRun RunCli(const std::vector<std::string>& args, const std::string& stdoutFile) {
    std::vector<std::string> argv{TESVAN_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    return test::RunProcess(argv, stdoutFile);
}

std::string Fixture(const std::string& name) { return std::string(TESVAN_CLI_FIXTURES) + "/" + name; }

}  // namespace tesvan
