#include "cli/arguments.h"

#include <string_view>

namespace tesvan {

const char* const HelpText =
    "Uporaba: tesvan-cli [--json] [--default] [--write-default DAT.tvn] [DAT.tvn ...]\n"
    "Dugotrajni progib armiranobetonske grede prema EN 1992-1-1, 7.4.3, za svaki ulaz redom.\n"
    "  DAT.tvn                  ucitaj ulaznu datoteku kao prozor, izracunaj, ispisi rezultate\n"
    "  --default                izracunaj zadani slucaj\n"
    "  --write-default DAT.tvn  spremi zadani slucaj kao ulaznu datoteku\n"
    "  --json                   po slucaju jedan JSON objekt u retku: datoteka, ulaz, rezultat\n"
    "  --help                   ova pomoc\n"
    "Izlazni status (vrijedi najveci): 0 svi progibi zadovoljavaju, 1 neki ne zadovoljava,\n"
    "2 proracun je odbio neki slucaj (poruka na stderr), 3 pogresna uporaba ili datoteka\n"
    "koja se ne moze citati ili pisati (poruka na stderr; ostali ulazi se ipak obrade).\n";

TArguments ParseArguments(std::span<const char* const> args) {
    TArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.Inputs.push_back({TInputKind::File, std::string(arg)});
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            parsed.Help = true;
        } else if (arg == "--json") {
            parsed.Json = true;
        } else if (arg == "--default") {
            parsed.Inputs.push_back({TInputKind::DefaultCase, ""});
        } else if (arg == "--write-default") {
            if (i + 1 < args.size())
                parsed.Inputs.push_back({TInputKind::WriteDefault, args[++i]});
            else
                parsed.Errors.push_back("--write-default: nedostaje ime datoteke");
        } else {
            parsed.Errors.push_back("nepoznata opcija: " + std::string(arg) + " (vidi --help)");
        }
    }
    if (parsed.Inputs.empty() && parsed.Errors.empty() && !parsed.Help)
        parsed.Errors.push_back("nema ulaza (vidi --help)");
    return parsed;
}

}  // namespace tesvan
