#include "engine/additional_results.h"

namespace tesvan {

TDodatno CalculateAdditional(const TUlaz& U, const TRezultat& R) {
    TDodatno D;
    D.Razvoj = DevelopmentTable(U, R);
    D.Prirast = CheckAfterFinishes(U, R);
    D.As1min = MinimumReinforcement(U, R);
    D.As1max = MaximumReinforcement(R);
    D.As1potr = RequiredReinforcement(U, R, D.Prirast);
    return D;
}

}  // namespace tesvan
