#include "form/form_state.h"

#include "pictures/pictures.h"

namespace tesvan {
namespace {

std::string Value(const TFormValues& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
}

std::string LoadCaption(LoadKind load) {
    switch (load) {
    case LoadKind::Moments: return "Moment M (kNm):";
    case LoadKind::Force: return "Sila F (kN):";
    case LoadKind::LineLoad: break;
    }
    return "Kont. opter. g,q (kN/m):";
}

}  // namespace

TFormState DependentState(const TFormValues& values) {
    TFormState s;
    for (const TFormField& field : FormFields())
        if (!field.Caption.empty()) s.Captions[std::string(field.Key)] = field.Caption;

    const bool tSection = Value(values, "Presjek") != "P";
    if (!tSection) s.Hidden.insert({"beff", "hf"});
    s.Captions["bw"] = tSection ? "bw (cm):" : "b (cm):";

    if (Value(values, "PuzanjeEN") == "0") {
        for (const char* key : {"RH", "Cement", "t0", "ts", "t", "tp", "granica2"}) s.Disabled.insert(key);
        s.Disabled.insert(std::string(CreepButtonKey));
    } else {
        s.ReadOnly.insert({"fi", "epscs"});
    }

    const int n = ChoiceIndex("Sustav", Value(values, "Sustav")) + 1;
    const bool known = n >= 1;
    const bool cantilever = known && IsCantilever(n);
    s.SectionPicture = SectionPictureName(tSection, cantilever, false);
    const std::string tensionEdge = cantilever ? "gornjeg" : "donjeg";
    const std::string compressionEdge = cantilever ? "donjeg" : "gornjeg";
    s.Hints["As1"] = std::string("Vlacna armatura, ") + (cantilever ? "gore" : "dolje");
    s.Hints["d1"] = "Udaljenost tezista As1 od " + tensionEdge + " ruba";
    s.Hints["As2"] = std::string("Tlacna armatura, ") + (cantilever ? "dolje" : "gore");
    s.Hints["d2"] = "Udaljenost tezista As2 od " + compressionEdge + " ruba";
    if (!known) return s;

    const TStaticalSystem& system = StaticalSystems[std::size_t(n - 1)];
    s.SystemPicture = "WSTAT" + std::to_string(n);
    s.Captions["G"] = LoadCaption(system.Load);
    s.Captions["a"] = n == 9 ? "Duljina opter. a (m):" : n == 11 ? "Duljina a (m):" : "Polozaj sile a (m):";
    if (!system.UsesA) s.Hidden.insert("a");
    if (!system.UsesSupportMoments) s.Hidden.insert({"MAg", "MAq", "MBg", "MBq"});
    return s;
}

}  // namespace tesvan
