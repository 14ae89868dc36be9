#include <cmath>

#include "engine/actions.h"
#include "engine/checks.h"
#include "engine/coefficients.h"
#include "engine/input_fields.h"
#include "engine/development.h"
#include "engine/proracun.h"
#include "engine/section.h"

namespace tesvan {

namespace {

// Given values above these are most likely slips of the unit (a strain typed in per mille).
constexpr double LargeGivenShrinkage = 0.002;
constexpr double LargeGivenCreep = 6;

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
    const TDryingSection drying = DryingSection(U);
    R.Ac = drying.Ac;
    R.u = drying.u;
    R.h0 = drying.h0;
    R.d = U.h - U.d1;
}

// Computed (Annex B) or given creep coefficient and shrinkage strain, or the failing check.
TCheck SetCreepShrinkage(const TUlaz& U, TRezultat& R) {
    if (U.PuzanjeEN) {
        if (TCheck failed = CheckCreepInputs(U)) return failed;
        CreepShrinkage(U.Cement, R.Puz, R.fck, R.h0, U.RH, U.t0, U.ts, U.t);
        R.fi = R.Puz.fi;
        R.epscs = R.Puz.epsCs;
        if (U.RH < 40 || U.RH > 100) AddNote(R.Napomene, TNoteCode::HumidityOutsideAnnexB);
    } else {
        R.fi = U.fi;
        R.epscs = std::fabs(U.epscs);
        // Given values have no time function, so there is no increment after tp.
        if (FinishesAgeSet(U)) AddNote(R.Napomene, TNoteCode::FinishesNeedComputedCreep);
        // Beyond what 3.1.4 gives for any usual concrete: most likely a slip of the unit.
        if (R.epscs > LargeGivenShrinkage) AddNote(R.Napomene, TNoteCode::GivenShrinkageLarge);
        if (R.fi > LargeGivenCreep) AddNote(R.Napomene, TNoteCode::GivenCreepLarge);
    }
    return CheckCreepCoefficient(R.fi, !U.PuzanjeEN);
}

// Legal values an engineer would want to look at twice.
void NoteUnusualValues(const TUlaz& U, TRezultat& R) {
    if (U.As1 + U.As2 > reinforcement::MaximumRatio.Value * R.Ac) AddNote(R.Napomene, TNoteCode::SteelAboveMaximum);
    if (U.d1 > U.h / 4 || (U.As2 > 0 && U.d2 > U.h / 4)) AddNote(R.Napomene, TNoteCode::DeepBars);
}

void Fail(TRezultat& R, const TCheckFailure& failure) {
    R.Greska = failure.Code == TErrorCode::OutOfRange ? SensibleRangeMessage(InputField(failure.Field))
                                                      : std::string(ErrorMessage(failure.Code));
    R.GreskaKod = failure.Code;
    R.GreskaPolje = failure.Field;
}

}  // namespace

void Calculate(const TUlaz& U, TRezultat& R) {
    R = TRezultat{};
    if (TCheck failed = CheckCase(U)) return Fail(R, *failed);
    SetMaterials(U, R);
    SetGeometry(U, R);
    if (TCheck failed = SetCreepShrinkage(U, R)) return Fail(R, *failed);
    R.Eceff = R.Ecm / (1 + R.fi);  // (7.20)
    R.alfae0 = R.Es / R.Ecm;
    R.alfae = R.Es / R.Eceff;
    AnalyseSection(U, R);
    QuasiPermanentActions(U, R);
    if (TCheck failed = CheckSpanMoment(R.MEd, R.k)) return Fail(R, *failed);
    // After every other check, so that those keep their order and texts.
    if (TCheck failed = CheckSensibleRanges(U)) return Fail(R, *failed);
    CheckDeflection(U, R);
    if (TCheck failed = CheckResultFinite(R)) return Fail(R, *failed);
    NoteUnusualValues(U, R);
    R.Ok = true;
}

}  // namespace tesvan
