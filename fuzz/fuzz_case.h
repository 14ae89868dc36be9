// One input of the fuzzer: bytes read as an input-data file, then everything a front end
// does with the case. A broken rule aborts with its reason on stderr.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tesvan::fuzz {

// What became of one input, for the run's figures.
enum class TOutcome { NoInputFile, Refused, Calculated, ReportRefused };

TOutcome RunCase(const std::uint8_t* data, std::size_t size);

}  // namespace tesvan::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
