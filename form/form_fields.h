// The window's fields as both front ends show them: the .tvn key that names each field,
// its caption and unit, the choices of the lists, and the texts of a whole form.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/proracun.h"

namespace tesvan {

enum class TFieldKind { Text, Choice, Radio, Number };

struct TFormField {
    std::string_view Key;      // the .tvn key, also the page's element id
    TFieldKind Kind;
    std::string_view Caption;  // the label in front of it, UTF-8 (ASCII); empty: none of its own
    std::string_view Unit;     // the number's unit: "cm", "cm2", "%", "dana", "m", "" ...
};

// The window's title and the first verdict line while there is no result.
inline constexpr std::string_view FormTitle = "Proracun progiba armiranobetonskih greda i ploca prema EN 1992-1-1";
inline constexpr std::string_view NoResultText = "Pritisnite \"Proracun\".";

// The note below the fields: what the ages mean and how numbers are typed.
inline constexpr std::string_view FormInfoText =
    "t0 - starost betona u trenutku opterecenja, ts - starost na pocetku susenja, "
    "t - promatrani trenutak (25550 dana = 70 godina). Decimalni separator moze biti "
    "tocka ili zarez. Momenti nad lezajima (sustavi 7 i 10) upisuju se kao apsolutne "
    "vrijednosti. Za psi2 vidi HRN EN 1990, tablica A1.1 (npr. stanovi 0.3, uredi 0.3, "
    "skladista 0.8).";

// Every field in the window's tab order.
const std::vector<TFormField>& FormFields();
// The field of a key; throws std::out_of_range for an unknown key.
const TFormField& FormField(std::string_view key);

// One entry of a list or radio group: its value as the .tvn file writes it and its caption.
struct TChoice {
    std::string Value;
    std::string Caption;
};
// The entries of Beton, Armatura, Cement, Sustav, Presjek and PuzanjeEN, in list order.
std::vector<TChoice> FieldChoices(std::string_view key);

// A whole form: each field's text under its key, as the .tvn file writes it (numbers as
// typed, the title in UTF-8, lists by value: "C25/30", "1", radios "T"/"P" and "1"/"0").
// A missing key reads as an empty text.
using TFormValues = std::map<std::string, std::string, std::less<>>;

// The texts the form shows for a case: numbers as NumberToText writes them.
TFormValues FormValuesOf(const TUlaz& U);

// The index of a list's value in FieldChoices, -1 when it holds none of them.
int ChoiceIndex(std::string_view key, std::string_view value);

}  // namespace tesvan
