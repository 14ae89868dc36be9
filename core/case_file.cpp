#include "core/case_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "core/number_text.h"
#include "core/safe_file.h"
#include "core/trim.h"
#include "base/cp1250.h"
#include "base/file_stream.h"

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

// [+|-] decimal digits within 32 bits; anything else is no integer.
std::optional<int> IntegerOf(std::string_view digits) {
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

auto IntegerFrom(int low, int high) {
    return [low, high](std::string_view text) -> std::optional<int> {
        const std::optional<int> value = IntegerOf(text);
        if (value && *value >= low && *value <= high) return value;
        return std::nullopt;
    };
}

template <std::size_t N>
auto CatalogueIndex(const std::array<const char*, N>& names) {
    return [names](std::string_view name) -> std::optional<int> {
        for (std::size_t i = 0; i < N; ++i)
            if (SameAsciiText(name, names[i])) return static_cast<int>(i);
        return std::nullopt;
    };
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

const char* SectionText(bool tSection) { return tSection ? "T" : "P"; }
const char* CreepText(bool perEn) { return perEn ? "1" : "0"; }

// Sets `field` from the key's text when `parse` takes it. A key present with a text that
// `parse` refuses, or cut, keeps the field and is noted with `used`, the field as written.
template <class T, class Parse>
void ReadKey(const TIniSectionReader& ini, std::string_view key, T& field, Parse parse,
             std::string used, std::vector<TFallback>& fallbacks) {
    const std::optional<std::string> text = ini.Value(key);
    if (!text) return;
    const bool cut = ini.Cut(key);
    if (!cut)
        if (const auto value = parse(*text)) {
            field = *value;
            return;
        }
    fallbacks.push_back({std::string(key), *text, cut, std::move(used)});
}

TLoadedCase CaseFromIni(const TIniSectionReader& ini) {
    TLoadedCase loaded{DefaultCase(), {}};
    TUlaz& U = loaded.Case;
    std::vector<TFallback>& f = loaded.Fallbacks;
    const auto anyText = [](std::string_view text) { return std::optional<std::string>(text); };
    const auto section = [](std::string_view text) -> std::optional<bool> {
        if (SameAsciiText(text, "P")) return false;
        if (SameAsciiText(text, "T")) return true;
        return std::nullopt;
    };
    const auto creep = [](std::string_view text) -> std::optional<bool> {
        const std::optional<int> value = IntegerFrom(0, 1)(text);
        return value ? std::optional<bool>(*value == 1) : std::nullopt;
    };
    ReadKey(ini, "Naslov", U.Naslov, anyText, U.Naslov, f);
    ReadKey(ini, "Beton", U.Beton, CatalogueIndex(ConcreteNames()), ConcreteNames()[U.Beton], f);
    ReadKey(ini, "Armatura", U.Armatura, CatalogueIndex(SteelGrades), SteelGrades[U.Armatura], f);
    ReadKey(ini, "Presjek", U.Presjek, section, SectionText(U.Presjek), f);
    U.bw = ReadIniNumber(ini, "bw", U.bw, f);
    U.h = ReadIniNumber(ini, "h", U.h, f);
    U.beff = ReadIniNumber(ini, "beff", U.beff, f);
    U.hf = ReadIniNumber(ini, "hf", U.hf, f);
    U.As1 = ReadIniNumber(ini, "As1", U.As1, f);
    U.d1 = ReadIniNumber(ini, "d1", U.d1, f);
    U.As2 = ReadIniNumber(ini, "As2", U.As2, f);
    U.d2 = ReadIniNumber(ini, "d2", U.d2, f);
    ReadKey(ini, "PuzanjeEN", U.PuzanjeEN, creep, CreepText(U.PuzanjeEN), f);
    U.RH = ReadIniNumber(ini, "RH", U.RH, f);
    ReadKey(ini, "Cement", U.Cement, IntegerFrom(0, 2), std::to_string(U.Cement), f);
    U.t0 = ReadIniNumber(ini, "t0", U.t0, f);
    U.ts = ReadIniNumber(ini, "ts", U.ts, f);
    U.t = ReadIniNumber(ini, "t", U.t, f);
    U.u = ReadIniNumber(ini, "u", U.u, f);
    U.fi = ReadIniNumber(ini, "fi", U.fi, f);
    U.epscs = ReadIniNumber(ini, "epscs", U.epscs, f);
    ReadKey(ini, "Sustav", U.Sustav, IntegerFrom(1, 11), std::to_string(U.Sustav), f);
    U.L = ReadIniNumber(ini, "L", U.L, f);
    U.G = ReadIniNumber(ini, "G", U.G, f);
    U.Q = ReadIniNumber(ini, "Q", U.Q, f);
    U.a = ReadIniNumber(ini, "a", U.a, f);
    U.MAg = ReadIniNumber(ini, "MAg", U.MAg, f);
    U.MAq = ReadIniNumber(ini, "MAq", U.MAq, f);
    U.MBg = ReadIniNumber(ini, "MBg", U.MBg, f);
    U.MBq = ReadIniNumber(ini, "MBq", U.MBq, f);
    U.psi2 = ReadIniNumber(ini, "psi2", U.psi2, f);
    U.beta = ReadIniNumber(ini, "beta", U.beta, f);
    U.granica = ReadIniNumber(ini, "granica", U.granica, f);
    U.tp = ReadIniNumber(ini, "tp", U.tp, f);
    U.granica2 = ReadIniNumber(ini, "granica2", U.granica2, f);
    return loaded;
}

std::runtime_error ReadError(const std::filesystem::path& file, const std::string& reason) {
    return std::runtime_error("Datoteku " + file.string() + " nije moguce procitati: " + reason);
}

std::runtime_error ReadError(const std::filesystem::path& file, int error) {
    return ReadError(file, std::system_category().message(error));
}

std::runtime_error NoInputFile(const std::filesystem::path& file) {
    return std::runtime_error(NoInputFileMessage(file.string()));
}

// Where a key's text is shown it is cut to this many bytes.
constexpr std::size_t ShownTextBytes = 60;

// The text in double quotes, control bytes as \xNN so that no terminal acts on them.
std::string Quoted(std::string_view text, bool cut) {
    std::string out = "\"";
    for (const char c : text.substr(0, ShownTextBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            constexpr char hex[] = "0123456789ABCDEF";
            out.append("\\x").push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 15]);
        } else {
            out.push_back(c);
        }
    }
    if (cut || text.size() > ShownTextBytes) out += "...";
    return out + "\"";
}

}  // namespace

void WriteIniNumber(std::vector<TIniEntry>& entries, std::string_view key, double value) {
    entries.push_back({std::string(key), NumberToText(value)});
}

double ReadIniNumber(const TIniSectionReader& ini, std::string_view key, double fallback,
                     std::vector<TFallback>& fallbacks) {
    double value = fallback;
    ReadKey(ini, key, value, TextToNumber, NumberToText(fallback), fallbacks);
    return value;
}

std::string FallbackText(const TFallback& fallback) {
    const std::string problem =
        fallback.Cut ? "vrijednost " + Quoted(fallback.Text, true) + " dulja je od " +
                           std::to_string(MaxIniValue) + " bajtova"
                     : Quoted(fallback.Text, false) + " nije valjana vrijednost";
    return "kljuc " + fallback.Key + ": " + problem + ", uzeto je " + fallback.Used;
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
    e.push_back({"Presjek", SectionText(U.Presjek)});
    WriteIniNumber(e, "bw", U.bw);
    WriteIniNumber(e, "h", U.h);
    if (edits.beff) WriteIniNumber(e, "beff", *edits.beff);
    if (edits.hf) WriteIniNumber(e, "hf", *edits.hf);
    WriteIniNumber(e, "As1", U.As1);
    WriteIniNumber(e, "d1", U.d1);
    WriteIniNumber(e, "As2", U.As2);
    WriteIniNumber(e, "d2", U.d2);
    e.push_back({"PuzanjeEN", CreepText(U.PuzanjeEN)});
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

std::string NoInputFileMessage(std::string_view fileName) {
    return "Datoteka " + std::string(fileName) + " nije ulazna datoteka: nema odjeljka [" +
           std::string(InputSection) + "]";
}

std::optional<TLoadedCase> CaseFromInputText(std::string_view bytes) {
    TIniSectionReader ini(InputSection, Keys);
    ini.Feed(bytes.substr(0, MaxInputFileBytes));
    ini.Finish();
    if (!ini.FoundSection()) return std::nullopt;
    return CaseFromIni(ini);
}

TLoadedCase ReadInputFile(const std::filesystem::path& file) {
    // Checked before opening, as opening a device may already do something; opened
    // without blocking and checked again, so that a FIFO put in its place cannot hang us.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) throw ReadError(file, errno);
    if (!S_ISREG(status.st_mode)) throw ReadError(file, NotRegularFileReason(status.st_mode));
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw ReadError(file, errno);
    TIniSectionReader ini(InputSection, Keys);
    try {
        if (fstat(fd, &status) != 0) throw ReadError(file, errno);
        if (!S_ISREG(status.st_mode)) throw ReadError(file, NotRegularFileReason(status.st_mode));
        std::vector<char> buffer(1 << 16);
        std::size_t total = 0;
        while (!ini.Done() && total < MaxInputFileBytes) {
            const ssize_t got = read(fd, buffer.data(), std::min(buffer.size(), MaxInputFileBytes - total));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw ReadError(file, errno);
            if (got == 0) break;
            total += static_cast<std::size_t>(got);
            ini.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
        }
    } catch (...) {
        close(fd);
        throw;
    }
    close(fd);
    ini.Finish();
    if (!ini.FoundSection()) throw NoInputFile(file);
    return CaseFromIni(ini);
}

std::string SafeFileName(std::string_view title) {
    std::string name(Trim(title));
    for (char& c : name)
        if (std::string_view("\"*/:<>?\\|").find(c) != std::string_view::npos) c = '_';
    return name.empty() ? "Tesvan" : name;
}

std::string FileNameFromTitle(std::string_view title, std::string_view tail) {
    std::string stem = Cp1250ToUtf8(SafeFileName(title));
    if (stem.starts_with('.')) stem = "_" + stem;
    const std::size_t room = MaxFileNameBytes - std::min(tail.size(), MaxFileNameBytes);
    if (stem.size() > room) {
        std::size_t end = room;
        while (end > 0 && (static_cast<unsigned char>(stem[end]) & 0xC0) == 0x80) --end;
        stem.resize(end);
    }
    return stem + std::string(tail);
}

}  // namespace tesvan
