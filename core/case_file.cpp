#include "core/case_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "core/number_text.h"
#include "core/safe_file.h"
#include "core/trim.h"

namespace tesvan {

namespace {

// The keys in the order of the file.
constexpr std::array<std::string_view, 35> Keys{
    "Naslov", "Beton", "Armatura", "Presjek", "bw", "h", "beff", "hf", "As1", "d1", "As2",
    "d2", "PuzanjeEN", "RH", "Cement", "t0", "ts", "t", "u", "fi", "epscs", "Sustav", "L",
    "G", "Q", "a", "MAg", "MAq", "MBg", "MBq", "psi2", "beta", "granica", "tp", "granica2"};

TUlaz DefaultCase() {
    TUlaz U;
    SetDefaults(U);
    return U;
}

// [+|-] decimal digits within 32 bits; anything else counts as missing.
std::optional<int> ReadIniInteger(const TIniSectionReader& ini, std::string_view key) {
    const std::optional<std::string> text = ini.Value(key);
    if (!text) return std::nullopt;
    std::string_view digits = *text;
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

template <std::size_t N>
int CatalogueIndex(const std::optional<std::string>& name, const std::array<const char*, N>& names,
                   int fallback) {
    if (name)
        for (std::size_t i = 0; i < N; ++i)
            if (SameAsciiText(*name, names[i])) return static_cast<int>(i);
    return fallback;
}

std::array<const char*, ConcreteClasses.size()> ConcreteNames() {
    std::array<const char*, ConcreteClasses.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = ConcreteClasses[i].Name;
    return names;
}

template <std::size_t N>
const char* CatalogueName(const std::array<const char*, N>& names, int index, int fallback) {
    return names[index >= 0 && static_cast<std::size_t>(index) < N ? index : fallback];
}

TUlaz CaseFromIni(const TIniSectionReader& ini) {
    TUlaz U = DefaultCase();
    if (auto title = ini.Value("Naslov")) U.Naslov = *title;
    U.Beton = CatalogueIndex(ini.Value("Beton"), ConcreteNames(), U.Beton);
    U.Armatura = CatalogueIndex(ini.Value("Armatura"), SteelGrades, U.Armatura);
    const std::optional<std::string> section = ini.Value("Presjek");
    U.Presjek = !(section && SameAsciiText(*section, "P"));
    U.bw = ReadIniNumber(ini, "bw", U.bw);
    U.h = ReadIniNumber(ini, "h", U.h);
    U.beff = ReadIniNumber(ini, "beff", U.beff);
    U.hf = ReadIniNumber(ini, "hf", U.hf);
    U.As1 = ReadIniNumber(ini, "As1", U.As1);
    U.d1 = ReadIniNumber(ini, "d1", U.d1);
    U.As2 = ReadIniNumber(ini, "As2", U.As2);
    U.d2 = ReadIniNumber(ini, "d2", U.d2);
    if (auto creep = ReadIniInteger(ini, "PuzanjeEN")) U.PuzanjeEN = *creep != 0;
    U.RH = ReadIniNumber(ini, "RH", U.RH);
    if (auto cement = ReadIniInteger(ini, "Cement"); cement && *cement >= 0 && *cement <= 2)
        U.Cement = *cement;
    U.t0 = ReadIniNumber(ini, "t0", U.t0);
    U.ts = ReadIniNumber(ini, "ts", U.ts);
    U.t = ReadIniNumber(ini, "t", U.t);
    U.u = ReadIniNumber(ini, "u", U.u);
    U.fi = ReadIniNumber(ini, "fi", U.fi);
    U.epscs = ReadIniNumber(ini, "epscs", U.epscs);
    if (auto system = ReadIniInteger(ini, "Sustav"); system && *system >= 1 && *system <= 11)
        U.Sustav = *system;
    U.L = ReadIniNumber(ini, "L", U.L);
    U.G = ReadIniNumber(ini, "G", U.G);
    U.Q = ReadIniNumber(ini, "Q", U.Q);
    U.a = ReadIniNumber(ini, "a", U.a);
    U.MAg = ReadIniNumber(ini, "MAg", U.MAg);
    U.MAq = ReadIniNumber(ini, "MAq", U.MAq);
    U.MBg = ReadIniNumber(ini, "MBg", U.MBg);
    U.MBq = ReadIniNumber(ini, "MBq", U.MBq);
    U.psi2 = ReadIniNumber(ini, "psi2", U.psi2);
    U.beta = ReadIniNumber(ini, "beta", U.beta);
    U.granica = ReadIniNumber(ini, "granica", U.granica);
    U.tp = ReadIniNumber(ini, "tp", U.tp);
    U.granica2 = ReadIniNumber(ini, "granica2", U.granica2);
    return U;
}

std::runtime_error ReadError(const std::filesystem::path& file, int error) {
    return std::runtime_error("Datoteku " + file.string() + " nije moguce procitati: " +
                              std::system_category().message(error));
}

}  // namespace

void WriteIniNumber(std::vector<TIniEntry>& entries, std::string_view key, double value) {
    entries.push_back({std::string(key), NumberToText(value)});
}

double ReadIniNumber(const TIniSectionReader& ini, std::string_view key, double fallback) {
    const std::optional<std::string> text = ini.Value(key);
    if (!text) return fallback;
    return TextToNumber(*text).value_or(fallback);
}

std::string InputFileText(const TUlaz& U) {
    return InputFileText(U, TEditValues{U.beff, U.hf, U.fi, U.epscs});
}

std::string InputFileText(const TUlaz& U, const TEditValues& edits) {
    const TUlaz defaults = DefaultCase();
    std::vector<TIniEntry> e;
    e.push_back({"Naslov", std::string(Trim(U.Naslov))});
    e.push_back({"Beton", CatalogueName(ConcreteNames(), U.Beton, defaults.Beton)});
    e.push_back({"Armatura", CatalogueName(SteelGrades, U.Armatura, defaults.Armatura)});
    e.push_back({"Presjek", U.Presjek ? "T" : "P"});
    WriteIniNumber(e, "bw", U.bw);
    WriteIniNumber(e, "h", U.h);
    if (edits.beff) WriteIniNumber(e, "beff", *edits.beff);
    if (edits.hf) WriteIniNumber(e, "hf", *edits.hf);
    WriteIniNumber(e, "As1", U.As1);
    WriteIniNumber(e, "d1", U.d1);
    WriteIniNumber(e, "As2", U.As2);
    WriteIniNumber(e, "d2", U.d2);
    e.push_back({"PuzanjeEN", U.PuzanjeEN ? "1" : "0"});
    WriteIniNumber(e, "RH", U.RH);
    e.push_back({"Cement", std::to_string(U.Cement)});
    WriteIniNumber(e, "t0", U.t0);
    WriteIniNumber(e, "ts", U.ts);
    WriteIniNumber(e, "t", U.t);
    WriteIniNumber(e, "u", U.u);
    if (edits.fi) WriteIniNumber(e, "fi", *edits.fi);
    if (edits.epscs) WriteIniNumber(e, "epscs", *edits.epscs);
    e.push_back({"Sustav", std::to_string(U.Sustav)});
    WriteIniNumber(e, "L", U.L);
    WriteIniNumber(e, "G", U.G);
    WriteIniNumber(e, "Q", U.Q);
    WriteIniNumber(e, "a", U.a);
    WriteIniNumber(e, "MAg", U.MAg);
    WriteIniNumber(e, "MAq", U.MAq);
    WriteIniNumber(e, "MBg", U.MBg);
    WriteIniNumber(e, "MBq", U.MBq);
    WriteIniNumber(e, "psi2", U.psi2);
    WriteIniNumber(e, "beta", U.beta);
    WriteIniNumber(e, "granica", U.granica);
    WriteIniNumber(e, "tp", U.tp);
    WriteIniNumber(e, "granica2", U.granica2);
    return IniFileText(InputSection, e);
}

void WriteInputFile(const std::filesystem::path& file, const TUlaz& U) {
    WriteFileSafely(file, InputFileText(U));
}

void WriteInputFile(const std::filesystem::path& file, const TUlaz& U, const TEditValues& edits) {
    WriteFileSafely(file, InputFileText(U, edits));
}

TUlaz CaseFromInputText(std::string_view bytes) {
    TIniSectionReader ini(InputSection, Keys);
    ini.Feed(bytes.substr(0, MaxInputFileBytes));
    ini.Finish();
    return CaseFromIni(ini);
}

TUlaz ReadInputFile(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ReadError(file, errno);
    TIniSectionReader ini(InputSection, Keys);
    std::vector<char> buffer(1 << 16);
    std::size_t total = 0;
    while (!ini.Done() && total < MaxInputFileBytes) {
        const ssize_t got = read(fd, buffer.data(), std::min(buffer.size(), MaxInputFileBytes - total));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            close(fd);
            throw ReadError(file, error);
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
        ini.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    close(fd);
    ini.Finish();
    return CaseFromIni(ini);
}

std::string SafeFileName(std::string_view title) {
    std::string name(Trim(title));
    for (char& c : name)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '_';
    return name.empty() ? "Tesvan" : name;
}

}  // namespace tesvan
