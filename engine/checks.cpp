#include "engine/checks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/development.h"

namespace tesvan {

// Every condition is written as what must hold, so that a NaN fails it.

const char* CheckCase(const TUlaz& U) {
    if (!(U.Beton >= 0 && U.Beton < static_cast<int>(ConcreteClasses.size())))
        return "Nije odabran razred betona.";
    if (!(U.bw > 0 && U.h > 0)) return "Dimenzije presjeka moraju biti vece od nule.";
    if (U.Presjek && !(U.beff >= U.bw)) return "Sudjelujuca sirina beff mora biti >= bw.";
    if (U.Presjek && !(U.hf > 0 && U.hf < U.h)) return "Debljina ploce hf mora biti 0 < hf < h.";
    if (!(U.As1 > 0)) return "Vlacna armatura As1 mora biti veca od nule.";
    if (!(U.d1 > 0 && U.d1 < U.h)) return "Udaljenost d1 mora biti 0 < d1 < h.";
    if (!(U.As2 >= 0 && (U.As2 == 0 || (U.d2 > 0 && U.h - U.d1 > U.d2))))
        return "Provjerite tlacnu armaturu As2 i udaljenost d2.";
    if (!(U.L > 0)) return "Raspon L mora biti veci od nule.";
    if (!(U.Sustav >= 1 && U.Sustav <= static_cast<int>(StaticalSystems.size())))
        return "Nepoznat staticki sustav.";
    if (StaticalSystems[U.Sustav - 1].UsesA) {
        if (!(U.a > 0 && U.a <= U.L)) return "Udaljenost a mora biti 0 < a <= L.";
        if ((U.Sustav == 4 || U.Sustav == 11) && !(U.a <= U.L / 2))
            return "Za ovaj sustav mora biti a <= L/2.";
    }
    if (!(U.psi2 >= 0 && U.psi2 <= 1)) return "Koeficijent psi2 mora biti izmedju 0 i 1.";
    if (!(U.granica > 0)) return "Granicni progib L/x: x mora biti veci od nule.";
    if (!(U.beta >= 0 && U.beta <= 1)) return "Koeficijent beta mora biti izmedju 0 i 1.";
    return nullptr;
}

const char* CheckCreepInputs(const TUlaz& U) {
    if (!(U.RH >= 20 && U.RH <= 100)) return "Relativna vlaznost RH mora biti 20-100 %.";
    if (!(U.t0 > 0 && U.ts > 0 && U.t > U.t0 && U.t > U.ts))
        return "Provjerite starosti betona t0, ts i t (t > t0, t > ts).";
    if (FinishesAgeSet(U)) {
        if (!(U.t0 <= U.tp && U.tp < U.t)) return "Ugradnja pregrada: mora biti t0 <= tp < t.";
        if (!(U.granica2 > 0)) return "Granicni prirast L/x: x mora biti veci od nule.";
    }
    return nullptr;
}

const char* CheckCreepCoefficient(double fi) {
    if (!(fi >= 0)) return "Koeficijent puzanja ne moze biti negativan.";
    return nullptr;
}

const char* CheckSpanMoment(double MEd, double k) {
    if (!(MEd > 0)) return "Moment u polju za kvazi-stalnu kombinaciju je <= 0. Provjerite opterecenja.";
    if (!(k > 0)) return "Koeficijent k je <= 0 (preveliki momenti nad lezajima).";
    return nullptr;
}

const char* CheckCrackInputs(const TUlaz& U) {
    if (!(U.Izlozenost >= 0 && U.Izlozenost < static_cast<int>(ExposureClasses.size())))
        return "Nije odabran razred izlozenosti.";
    if (!(U.fis > 0)) return "Promjer sipki fis mora biti veci od nule.";
    // fis is in mm, c and h in cm.
    if (!(U.c > 0 && U.c + U.fis / 20 < U.h)) return "Zastitni sloj c mora biti 0 < c < h - fis/2.";
    if (!(U.s > 0)) return "Razmak sipki s mora biti veci od nule.";
    return nullptr;
}

namespace {

// Every number of the result; a new field must be added here.
constexpr double TRezultat::*ResultNumbers[] = {
    &TRezultat::fck,     &TRezultat::fcm,    &TRezultat::fctm,    &TRezultat::Ecm,     &TRezultat::Es,
    &TRezultat::fi,      &TRezultat::epscs,  &TRezultat::Eceff,   &TRezultat::alfae0,  &TRezultat::alfae,
    &TRezultat::d,       &TRezultat::Ac,     &TRezultat::u,       &TRezultat::h0,      &TRezultat::y0g,
    &TRezultat::y0d,     &TRezultat::I0,     &TRezultat::AI,      &TRezultat::y1g,     &TRezultat::II,
    &TRezultat::SI,      &TRezultat::y2g,    &TRezultat::III,     &TRezultat::SII,     &TRezultat::qEd,
    &TRezultat::MEd,     &TRezultat::MAEd,   &TRezultat::MBEd,    &TRezultat::alfa,    &TRezultat::a,
    &TRezultat::betaM,   &TRezultat::k,      &TRezultat::kcs,     &TRezultat::Mcr,     &TRezultat::sigmas,
    &TRezultat::sigmasr, &TRezultat::sigmac, &TRezultat::epss,    &TRezultat::zeta,    &TRezultat::zakI,
    &TRezultat::zakII,   &TRezultat::zakm,   &TRezultat::zakcsI,  &TRezultat::zakcsII, &TRezultat::zakcs,
    &TRezultat::zaktot,  &TRezultat::vm,     &TRezultat::vcs,     &TRezultat::vtot,    &TRezultat::vlim,
    &TRezultat::vel,
};

constexpr double TPuzanjeSkupljanje::*CreepNumbers[] = {
    &TPuzanjeSkupljanje::fcm,     &TPuzanjeSkupljanje::h0,       &TPuzanjeSkupljanje::alfa1,
    &TPuzanjeSkupljanje::alfa2,   &TPuzanjeSkupljanje::alfa3,    &TPuzanjeSkupljanje::fiRH,
    &TPuzanjeSkupljanje::betaFcm, &TPuzanjeSkupljanje::alfaCem,  &TPuzanjeSkupljanje::t0T,
    &TPuzanjeSkupljanje::betaT0,  &TPuzanjeSkupljanje::fi0,      &TPuzanjeSkupljanje::betaH,
    &TPuzanjeSkupljanje::betaC,   &TPuzanjeSkupljanje::fi,       &TPuzanjeSkupljanje::alfaDs1,
    &TPuzanjeSkupljanje::alfaDs2, &TPuzanjeSkupljanje::betaRH,   &TPuzanjeSkupljanje::epsCd0,
    &TPuzanjeSkupljanje::betaDs,  &TPuzanjeSkupljanje::kh,       &TPuzanjeSkupljanje::epsCd,
    &TPuzanjeSkupljanje::epsCaInf, &TPuzanjeSkupljanje::betaAs,  &TPuzanjeSkupljanje::epsCa,
    &TPuzanjeSkupljanje::epsCs,
};
static_assert(std::size(CreepNumbers) * sizeof(double) == sizeof(TPuzanjeSkupljanje),
              "a creep value is missing from CreepNumbers");

const char* const NotFinite = "Rezultat nije konacan broj. Provjerite ulazne podatke.";

}  // namespace

const char* CheckResultFinite(const TRezultat& R) {
    const bool finite =
        std::all_of(std::begin(ResultNumbers), std::end(ResultNumbers),
                    [&](double TRezultat::*field) { return std::isfinite(R.*field); }) &&
        std::all_of(std::begin(CreepNumbers), std::end(CreepNumbers),
                    [&](double TPuzanjeSkupljanje::*field) { return std::isfinite(R.Puz.*field); });
    if (!finite) return NotFinite;
    return nullptr;
}

const char* CheckStressesCracksFinite(const TNaprezanjaPukotine& N) {
    // Every number of the record; a new field must be added here.
    const double numbers[] = {
        N.Mk,         N.sigmaCqp,    N.sigmaSqp, N.sigmaCk,  N.sigmaSk0,  N.sigmaSkE,
        N.sigmaSk,    N.limSigmaCqp, N.limSigmaCk.value_or(0), N.fyk,   N.limSigmaSk,
        N.hcEff,      N.AcEff,       N.rhoPEff,  N.srMax,    N.epsRazlika, N.wk,
        N.wmax,       N.k,           N.kc,       N.ActHrbat, N.ActPojas,  N.Fcr,
        N.AsMin,
    };
    for (double v : numbers)
        if (!std::isfinite(v)) return NotFinite;
    return nullptr;
}

}  // namespace tesvan
