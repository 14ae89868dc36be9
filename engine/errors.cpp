#include "engine/errors.h"

#include <array>

namespace tesvan {

namespace {

constexpr std::array<std::string_view, 31> Messages{
    "",
    "Nije odabran razred betona.",
    "Dimenzije presjeka moraju biti vece od nule.",
    "Sudjelujuca sirina beff mora biti >= bw.",
    "Debljina ploce hf mora biti 0 < hf < h.",
    "Vlacna armatura As1 mora biti veca od nule.",
    "Udaljenost d1 mora biti 0 < d1 < h.",
    "Provjerite tlacnu armaturu As2 i udaljenost d2.",
    "Raspon L mora biti veci od nule.",
    "Nepoznat staticki sustav.",
    "Udaljenost a mora biti 0 < a <= L.",
    "Za ovaj sustav mora biti a <= L/2.",
    "Koeficijent psi2 mora biti izmedju 0 i 1.",
    "Granicni progib L/x: x mora biti veci od nule.",
    "Koeficijent beta mora biti izmedju 0 i 1.",
    "Relativna vlaznost RH mora biti 20-100 %.",
    "Provjerite starosti betona t0, ts i t (t > t0, t > ts).",
    "Ugradnja pregrada: mora biti t0 <= tp < t.",
    "Granicni prirast L/x: x mora biti veci od nule.",
    "Koeficijent puzanja ne moze biti negativan.",
    "Moment u polju za kvazi-stalnu kombinaciju je <= 0. Provjerite opterecenja.",
    "Koeficijent k je <= 0 (preveliki momenti nad lezajima).",
    "Rezultat nije konacan broj. Provjerite ulazne podatke.",
    "Stalno djelovanje nakon ugradnje pregrada mora biti 0 <= Gp <= G.",
    "Gornja armatura nad lezajima As3 mora biti >= 0.",
    "Provjerite gornju armaturu nad lezajima As3 i udaljenost d2.",
    "Vrijednost je izvan razumnog raspona.",
    "Nije odabran razred izlozenosti.",
    "Promjer sipki fis mora biti veci od nule.",
    "Zastitni sloj c mora biti 0 < c < h - fis/2.",
    "Razmak sipki s mora biti veci od nule.",
};

}  // namespace

std::string_view ErrorMessage(TErrorCode code) {
    const auto index = static_cast<std::size_t>(code);
    return index < Messages.size() ? Messages[index] : std::string_view();
}

}  // namespace tesvan
