#include "cli/arguments.h"

#include <algorithm>
#include <string_view>

namespace tesvan {

const char* const HelpText =
    "Uporaba: tesvan-cli [--json] [--docx IZV.docx | --docx-dir MAPA] [--default]\n"
    "                    [--write-default DAT.tvn] [DAT.tvn ...]\n"
    "Dugotrajni progib armiranobetonske grede prema EN 1992-1-1, 7.4.3, za svaki ulaz redom.\n"
    "  DAT.tvn                  ucitaj ulaznu datoteku kao prozor, izracunaj, ispisi rezultate\n"
    "  --default                izracunaj zadani slucaj\n"
    "  --write-default DAT.tvn  spremi zadani slucaj kao ulaznu datoteku\n"
    "  --json                   po slucaju jedan JSON objekt u retku: datoteka, ulaz, rezultat,\n"
    "                           dodatno\n"
    "  --docx IZV.docx          nakon uspjesnog proracuna jedinog slucaja napisi izvjestaj\n"
    "  --docx-dir MAPA          za svaki uspjesan proracun izvjestaj NASLOV.docx u mapi\n"
    "  --help                   ova pomoc\n"
    "Izlazni status (vrijedi najveci): 0 svi progibi zadovoljavaju, 1 neki progib ili prirast\n"
    "progiba nakon ugradnje pregrada ne zadovoljava,\n"
    "2 proracun je odbio neki slucaj (poruka na stderr), 3 pogresna uporaba ili datoteka\n"
    "koja se ne moze citati ili pisati (poruka na stderr; ostali ulazi se ipak obrade).\n";

std::size_t CalculatedCases(const TArguments& args) {
    return static_cast<std::size_t>(std::count_if(args.Inputs.begin(), args.Inputs.end(), [](const TInput& in) {
        return in.Kind != TInputKind::WriteDefault;
    }));
}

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
        } else if (arg == "--write-default" || arg == "--docx" || arg == "--docx-dir") {
            if (i + 1 == args.size()) {
                parsed.Errors.push_back(std::string(arg) + ": nedostaje ime datoteke");
            } else if (arg == "--write-default") {
                parsed.Inputs.push_back({TInputKind::WriteDefault, args[++i]});
            } else {
                (arg == "--docx" ? parsed.DocxFile : parsed.DocxFolder) = args[++i];
            }
        } else {
            parsed.Errors.push_back("nepoznata opcija: " + std::string(arg) + " (vidi --help)");
        }
    }
    if (parsed.Inputs.empty() && parsed.Errors.empty() && !parsed.Help)
        parsed.Errors.push_back("nema ulaza (vidi --help)");
    if (!parsed.DocxFile.empty() && !parsed.DocxFolder.empty())
        parsed.Errors.push_back("--docx i --docx-dir se iskljucuju");
    if (!parsed.DocxFile.empty() && CalculatedCases(parsed) > 1)
        parsed.Errors.push_back("--docx pise jedan izvjestaj; za vise slucajeva --docx-dir MAPA");
    return parsed;
}

}  // namespace tesvan
