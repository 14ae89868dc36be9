// The input-data file (extension tvn): an INI file with the one section "Ulaz" holding a
// design case under the names of its TUlaz fields (all but Es). Texts are Windows-1250.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini_file.h"
#include "engine/proracun.h"

namespace tesvan {

inline constexpr std::string_view InputSection = "Ulaz";

// The four numbers the file takes from the text of their edits whatever the mode, so that
// the flange of a rectangular section and the given creep values of a computed case
// survive a save and a load. Nothing: the edit's text is not a number, the key is left out.
struct TEditValues {
    std::optional<double> beff;   // cm
    std::optional<double> hf;     // cm
    std::optional<double> fi;     // creep coefficient
    std::optional<double> epscs;  // shrinkage strain
};

// The file's whole content: "[Ulaz]" and the 35 keys in their fixed order (the last two,
// tp and granica2, after the 33 of the first files), CR LF line
// ends. The title is written with bytes 0..32 at both ends removed and NUL, CR and LF
// inside turned into blanks; a class or grade index outside its catalogue writes the
// default's name. The first form takes beff, hf, fi and epscs from U itself.
std::string InputFileText(const TUlaz& U);
std::string InputFileText(const TUlaz& U, const TEditValues& edits);

// Writes InputFileText to `file` through WriteFileSafely: on failure the old file stays
// and std::runtime_error names the file and the reason.
void WriteInputFile(const std::filesystem::path& file, const TUlaz& U);
void WriteInputFile(const std::filesystem::path& file, const TUlaz& U, const TEditValues& edits);

// An input-data file is a few kilobytes; reading stops after this many bytes, so a huge
// file or an endless device costs bounded time.
inline constexpr std::size_t MaxInputFileBytes = 16u << 20;

// The case a file loads as. Every key missing or not valid keeps the default case's
// value; content that is not an input-data file at all gives the default case. Reading
// stops at the end of the first section "Ulaz" or after MaxInputFileBytes. Throws
// std::runtime_error (UTF-8 message naming the file and the system's reason) when the
// file does not exist or cannot be read. The one way every front end reads the file.
TUlaz ReadInputFile(const std::filesystem::path& file);

// The case a file of these bytes loads as (ReadInputFile without the file).
TUlaz CaseFromInputText(std::string_view bytes);

// A default file name (without extension) made from a title: bytes 0..32 at both ends
// removed, each of " * / : < > ? \ | replaced by "_", "Tesvan" when nothing is left.
// Windows-1250 in, Windows-1250 out.
std::string SafeFileName(std::string_view title);

// One number key: appended as NumberToText.
void WriteIniNumber(std::vector<TIniEntry>& entries, std::string_view key, double value);
// One number key: its value through TextToNumber; `fallback` when missing, empty or not
// a number.
double ReadIniNumber(const TIniSectionReader& ini, std::string_view key, double fallback);

}  // namespace tesvan
