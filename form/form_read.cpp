#include "form/form_read.h"

#include "core/number_text.h"
#include "core/trim.h"
#include "base/cp1250.h"
#include "form/form_state.h"

namespace tesvan {
namespace {

// A field that is not a number; only ReadForm catches it.
struct TStop {
    TInputProblem Problem;
};

class TReader {
public:
    TReader(const TFormValues& values, const TFormState& state) : FValues(values), FState(state) {}

    std::string Text(std::string_view key) const {
        const auto found = FValues.find(key);
        return found == FValues.end() ? std::string() : found->second;
    }
    // `name` is how the warning calls the field; empty: by its label.
    double Number(std::string_view key, std::string_view name = {}) const {
        if (const auto value = TextToNumber(Text(key))) return *value;
        const std::string shown = name.empty() ? FState.Captions.at(std::string(key)) : std::string(name);
        throw TStop{{"Neispravan broj u polju: " + shown, std::string(key)}};
    }

private:
    const TFormValues& FValues;
    const TFormState& FState;
};

void ReadFields(const TReader& f, TUlaz& U) {
    U.Naslov = std::string(Trim(Utf8ToCp1250(f.Text("Naslov"))));
    U.Beton = ChoiceIndex("Beton", f.Text("Beton"));
    U.Armatura = std::max(0, ChoiceIndex("Armatura", f.Text("Armatura")));
    U.Presjek = f.Text("Presjek") != "P";

    U.bw = f.Number("bw");
    U.h = f.Number("h");
    if (U.Presjek) {
        U.beff = f.Number("beff");
        U.hf = f.Number("hf");
    } else {
        U.beff = U.bw;
        U.hf = 0;
    }
    U.As1 = f.Number("As1", "As1");
    U.d1 = f.Number("d1", "d1");
    U.As2 = f.Number("As2", "As2");
    U.d2 = f.Number("d2", "d2");

    U.PuzanjeEN = f.Text("PuzanjeEN") != "0";
    if (U.PuzanjeEN) {
        U.RH = f.Number("RH", "RH");
        const int cement = ChoiceIndex("Cement", f.Text("Cement"));
        U.Cement = cement < 0 ? 1 : cement;
        U.t0 = f.Number("t0", "t0");
        U.ts = f.Number("ts", "ts");
        U.t = f.Number("t", "t");
        U.tp = f.Number("tp", "tp");
        U.granica2 = f.Number("granica2", "granicni prirast");
    } else {
        U.fi = f.Number("fi", "koeficijent puzanja");
        U.epscs = f.Number("epscs", "skupljanje");
    }
    U.u = f.Number("u", "opseg u");

    U.Sustav = ChoiceIndex("Sustav", f.Text("Sustav")) + 1;
    U.L = f.Number("L", "raspon L");
    U.G = f.Number("G", "stalno opterecenje");
    U.Q = f.Number("Q", "korisno opterecenje");
    // No system selected reads as one without a and without end moments; the engine
    // rejects the system itself.
    const TStaticalSystem* system = U.Sustav >= 1 ? &StaticalSystems[std::size_t(U.Sustav - 1)] : nullptr;
    U.a = system && system->UsesA ? f.Number("a", "a") : 0;
    if (system && system->UsesSupportMoments) {
        U.MAg = f.Number("MAg", "Ma - stalno");
        U.MAq = f.Number("MAq", "Ma - korisno");
        U.MBg = f.Number("MBg", "Mb - stalno");
        U.MBq = f.Number("MBq", "Mb - korisno");
    }
    U.psi2 = f.Number("psi2", "psi2");
    U.beta = f.Number("beta", "beta");
    U.granica = f.Number("granica", "granicni progib");
}

}  // namespace

TFormRead ReadForm(const TFormValues& values) {
    TFormRead read;
    SetDefaults(read.Case);
    const TFormState state = DependentState(values);
    try {
        ReadFields(TReader(values, state), read.Case);
    } catch (const TStop& stop) {
        read.Problem = stop.Problem;
    }
    return read;
}

}  // namespace tesvan
