#include "form/form_fields.h"

#include <stdexcept>

#include "core/number_text.h"
#include "base/cp1250.h"

namespace tesvan {

const std::vector<TFormField>& FormFields() {
    using enum TFieldKind;
    static const std::vector<TFormField> fields = {
        {"Naslov", Text, "Naslov:", ""},
        {"Beton", Choice, "Beton:", ""},
        {"Armatura", Choice, "Armatura:", ""},
        {"Presjek", Radio, "", ""},
        {"bw", Number, "bw (cm):", "cm"},
        {"h", Number, "h (cm):", "cm"},
        {"beff", Number, "beff (cm):", "cm"},
        {"hf", Number, "hf (cm):", "cm"},
        {"As1", Number, "As1 (cm2):", "cm2"},
        {"d1", Number, "d1 (cm):", "cm"},
        {"As2", Number, "As2 (cm2):", "cm2"},
        {"d2", Number, "d2 (cm):", "cm"},
        {"PuzanjeEN", Radio, "", ""},
        {"RH", Number, "RH (%):", "%"},
        {"Cement", Choice, "Cement:", ""},
        {"t0", Number, "t0 (dana):", "dana"},
        {"ts", Number, "ts (dana):", "dana"},
        {"t", Number, "t (dana):", "dana"},
        {"u", Number, "Opseg susenja u (cm), 0 = auto:", "cm"},
        {"tp", Number, "Ugradnja pregrada tp (dana):", "dana"},
        {"granica2", Number, "Granicni prirast L /", ""},
        {"fi", Number, "Puzanje fi:", ""},
        {"epscs", Number, "Skupljanje eps:", ""},
        {"Sustav", Choice, "Staticki sustav:", ""},
        {"L", Number, "Raspon L (m):", "m"},
        {"G", Number, "Kont. opter. g,q (kN/m):", "kN/m"},
        {"Q", Number, "", "kN/m"},
        {"MAg", Number, "Moment Ma (kNm):", "kNm"},
        {"MAq", Number, "", "kNm"},
        {"MBg", Number, "Moment Mb (kNm):", "kNm"},
        {"MBq", Number, "", "kNm"},
        {"a", Number, "Polozaj sile a (m):", "m"},
        {"psi2", Number, "Koef. psi2:", ""},
        {"beta", Number, "beta:", ""},
        {"granica", Number, "Granicni progib L /", ""},
    };
    return fields;
}

const TFormField& FormField(std::string_view key) {
    for (const TFormField& field : FormFields())
        if (field.Key == key) return field;
    throw std::out_of_range("no field " + std::string(key));
}

std::vector<TChoice> FieldChoices(std::string_view key) {
    std::vector<TChoice> choices;
    if (key == "Beton")
        for (const auto& concrete : ConcreteClasses) choices.push_back({concrete.Name, concrete.Name});
    else if (key == "Armatura")
        for (const char* grade : SteelGrades) choices.push_back({grade, grade});
    else if (key == "Cement")
        for (std::size_t i = 0; i < CementClasses.size(); ++i)
            choices.push_back({std::to_string(i), CementClasses[i]});
    else if (key == "Sustav")
        for (std::size_t i = 0; i < StaticalSystems.size(); ++i)
            choices.push_back({std::to_string(i + 1), StaticalSystems[i].Caption});
    else if (key == "Presjek")
        choices = {{"P", "Pravokutni"}, {"T", "T - presjek"}};
    else if (key == "PuzanjeEN")
        choices = {{"1", "Proracun prema EN 1992-1-1 (3.1.4 i Dodatak B)"}, {"0", "Zadane vrijednosti"}};
    return choices;
}

int ChoiceIndex(std::string_view key, std::string_view value) {
    const std::vector<TChoice> choices = FieldChoices(key);
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].Value == value) return static_cast<int>(i);
    return -1;
}

TFormValues FormValuesOf(const TUlaz& U) {
    const auto choice = [](std::string_view key, int index) {
        const std::vector<TChoice> choices = FieldChoices(key);
        return index >= 0 && index < static_cast<int>(choices.size()) ? choices[std::size_t(index)].Value
                                                                      : std::string();
    };
    TFormValues v;
    v["Naslov"] = Cp1250ToUtf8(U.Naslov);
    v["Beton"] = choice("Beton", U.Beton);
    v["Armatura"] = choice("Armatura", U.Armatura);
    v["Presjek"] = U.Presjek ? "T" : "P";
    v["PuzanjeEN"] = U.PuzanjeEN ? "1" : "0";
    v["Cement"] = choice("Cement", U.Cement);
    v["Sustav"] = choice("Sustav", U.Sustav - 1);
    const std::pair<const char*, double> numbers[] = {
        {"bw", U.bw},   {"h", U.h},       {"beff", U.beff},   {"hf", U.hf},     {"As1", U.As1},
        {"d1", U.d1},   {"As2", U.As2},   {"d2", U.d2},       {"RH", U.RH},     {"t0", U.t0},
        {"ts", U.ts},   {"t", U.t},       {"u", U.u},         {"tp", U.tp},     {"granica2", U.granica2},
        {"fi", U.fi},   {"epscs", U.epscs}, {"L", U.L},       {"G", U.G},       {"Q", U.Q},
        {"MAg", U.MAg}, {"MAq", U.MAq},   {"MBg", U.MBg},     {"MBq", U.MBq},   {"a", U.a},
        {"psi2", U.psi2}, {"beta", U.beta}, {"granica", U.granica}};
    for (const auto& [key, value] : numbers) v[key] = NumberToText(value);
    return v;
}

}  // namespace tesvan
