#include <cmath>

#include "engine/actions.h"
#include "engine/checks.h"
#include "engine/development.h"
#include "engine/proracun.h"
#include "engine/section.h"

namespace tesvan {

namespace {

// fck, fcm, fctm and Ecm (MPa, table 3.1) and the steel modulus used.
void SetMaterials(const TUlaz& U, TRezultat& R) {
    R.fck = ConcreteClasses[U.Beton].fck;
    R.fcm = R.fck + 8;
    R.fctm = R.fck <= 50 ? 0.30 * PowPos(R.fck, 2.0 / 3) : 2.12 * std::log(1 + R.fcm / 10);
    R.Ecm = 22000 * PowPos(R.fcm / 10, 0.3);
    R.Es = U.Es > 0 ? U.Es : 200000;
}

// Ac, drying perimeter u (a given one replaces the full perimeter), h0 in mm, d.
void SetGeometry(const TUlaz& U, TRezultat& R) {
    const TAreaPerimeter section = SectionAreaPerimeter(U);
    R.Ac = section.Ac;
    R.u = U.u > 0 ? U.u : section.u;
    R.h0 = 2 * R.Ac / R.u * 10;
    R.d = U.h - U.d1;
}

// Computed (Annex B) or given creep coefficient and shrinkage strain; nullptr or the
// message of the failing check.
const char* SetCreepShrinkage(const TUlaz& U, TRezultat& R) {
    if (U.PuzanjeEN) {
        if (const char* message = CheckCreepInputs(U)) return message;
        CreepShrinkage(U.Cement, R.Puz, R.fck, R.h0, U.RH, U.t0, U.ts, U.t);
        R.fi = R.Puz.fi;
        R.epscs = R.Puz.epsCs;
        if (U.RH < 40 || U.RH > 100) AddNote(R.Napomene, "Dodatak B vrijedi za RH 40-100 %.");
    } else {
        R.fi = U.fi;
        R.epscs = std::fabs(U.epscs);
        // Given values have no time function, so there is no increment after tp.
        if (FinishesAgeSet(U))
            AddNote(R.Napomene, "Prirast progiba nakon ugradnje pregrada racuna se samo uz puzanje prema Dodatku B.");
    }
    return CheckCreepCoefficient(R.fi);
}

void Fail(TRezultat& R, const char* message) { R.Greska = message; }

}  // namespace

void Calculate(const TUlaz& U, TRezultat& R) {
    R = TRezultat{};
    if (const char* message = CheckCase(U)) return Fail(R, message);
    SetMaterials(U, R);
    SetGeometry(U, R);
    if (const char* message = SetCreepShrinkage(U, R)) return Fail(R, message);
    R.Eceff = R.Ecm / (1 + R.fi);  // (7.20)
    R.alfae0 = R.Es / R.Ecm;
    R.alfae = R.Es / R.Eceff;
    AnalyseSection(U, R);
    QuasiPermanentActions(U, R);
    if (const char* message = CheckSpanMoment(R.MEd, R.k)) return Fail(R, message);
    CheckDeflection(U, R);
    if (const char* message = CheckResultFinite(R)) return Fail(R, message);
    R.Ok = true;
}

}  // namespace tesvan
