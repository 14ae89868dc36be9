// Runs the real tesvan-cli and collects what it wrote.
#pragma once

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace tesvan {

using TCliRun = test::TProcessRun;

// stdoutFile: where standard output goes instead of being collected (e.g. "/dev/full").
TCliRun RunCli(const std::vector<std::string>& args, const std::string& stdoutFile = "");

// A fixture file of cli/tests/fixtures.
std::string Fixture(const std::string& name);

}  // namespace tesvan
