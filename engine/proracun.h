// Long-term deflection of a reinforced-concrete beam or slab strip by the curvature
// method of EN 1992-1-1, 7.4.3: the design case, the result, the catalogues and the
// calculation. Plain records and free functions; nothing here keeps state.
//
// Units are fixed throughout: section lengths cm, areas cm2, first moments cm3, second
// moments cm4; span and distance a entered in m; line loads kN/m, forces kN, entered
// moments kNm; result moments kNcm; strengths and moduli MPa; result stresses kN/cm2;
// notional size h0 mm; curvatures 1/cm; deflections cm; ages days; humidity percent;
// strains plain ratios (not per mille).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/notes.h"

namespace tesvan {

// The design case. Field names (all but Es) are also the keys of the input-data file.
// A default-constructed case is the default case.
struct TUlaz {
    std::string Naslov = "Greda POZ 101";  // title of the element (Windows-1250 bytes)
    int Beton = 3;                         // concrete class, index 0..10 into ConcreteClasses (3 = C25/30)
    int Armatura = 1;                      // reinforcement grade, index 0..3 into SteelGrades; report only
    double Es = 200000;   // MPa, modulus of the reinforcement; <= 0 means 200000; no control or file key
    bool Presjek = true;  // true: T-section; false: rectangular section
    double bw = 30;       // cm, web width (rectangular section: width b), > 0
    double h = 60;        // cm, total depth, > 0
    double beff = 200;    // cm, effective flange width, >= bw (T-section only)
    double hf = 12;       // cm, flange thickness, 0 < hf < h (T-section only)
    // The tension side is the bottom in a span and the top in a cantilever (systems 8, 9).
    double As1 = 15.71;       // cm2, reinforcement on the tension side, > 0
    double d1 = 5;            // cm, centroid of As1 from the tension edge, 0 < d1 < h
    double As2 = 0;           // cm2, reinforcement on the compression side, >= 0; 0 means none
    double d2 = 5;            // cm, centroid of As2 from the compression edge; > 0 and < h - d1 when As2 > 0
    bool PuzanjeEN = true;    // true: creep and shrinkage computed (Annex B); false: fi, epscs as given
    double RH = 50;           // %, relative humidity, 20..100 when computed
    int Cement = 1;           // cement class: 0 = S, 1 = N, 2 = R (others taken as N)
    double t0 = 28;           // days, age at loading, > 0
    double ts = 7;            // days, age at the start of drying, > 0
    double t = 25550;         // days, age considered, > t0 and > ts
    double u = 0;             // cm, perimeter exposed to drying; <= 0 means the whole section perimeter
    double fi = 2.8;          // given creep coefficient, >= 0
    double epscs = 0.000494;  // given total shrinkage strain (its absolute value is used)
    int Sustav = 5;           // statical system 1..11 (StaticalSystems)
    double L = 8;             // m, span (cantilever: its length), > 0
    double G = 12.5;          // permanent action: kN/m, kN or kNm by the system's load kind
    double Q = 18.75;         // variable action, same unit as G
    double a = 0;             // m, distance a of the systems that use it, 0 < a <= L
    double MAg = 0;           // kNm, moment over support A, permanent part (sign ignored)
    double MAq = 0;           // kNm, moment over support A, variable part (sign ignored)
    double MBg = 0;           // kNm, moment over support B, permanent part (sign ignored)
    double MBq = 0;           // kNm, moment over support B, variable part (sign ignored)
    double psi2 = 0.8;        // factor psi2 of the quasi-permanent combination, 0..1
    double beta = 0.5;        // beta of (7.19), 0..1: 1.0 single short-term load, 0.5 sustained or repeated
    double granica = 250;     // the x of the deflection limit L/x, > 0
    double tp = 0;            // days, age when partitions and finishes are installed; 0 = no
                              // check after finishes; else t0 <= tp < t (computed creep)
    double granica2 = 500;    // the x of the limit L/x of the deflection increment after tp,
                              // > 0 when tp is set
    double As3 = 0;           // cm2, top reinforcement over the supports of systems 7 and 10, in
                              // tension where the moment is hogging, at d2 from the top; >= 0;
                              // 0 means as As2. Only the deflection along the member uses it
    double Gp = 0;            // the part of G applied at tp (finishes, partitions), unit of G,
                              // 0 <= Gp <= G when tp is set (computed creep); only the check
                              // after finishes uses it
    // The tension bars and the exposure, for the stresses and cracks.
    double fis = 20;     // mm, diameter of the tension bars, > 0
    double c = 3;        // cm, concrete cover to the tension bars, > 0 and c + fis/20 < h
    double s = 5;        // cm, spacing of the tension bars, > 0
    int Izlozenost = 1;  // exposure class, index 0..14 into ExposureClasses (1 = XC1)
    // Who and what, for the report's first page and header only (Windows-1250 bytes).
    std::string Projekt;  // project name
    std::string Izradio;  // author
};

// Creep and shrinkage per EN 1992-1-1, 3.1.4 and Annex B, every intermediate kept.
struct TPuzanjeSkupljanje {
    double fcm = 0;       // MPa, mean compressive strength fck + 8
    double h0 = 0;        // mm, notional size used
    double alfa1 = 0;     // alpha1 of (B.8c)
    double alfa2 = 0;     // alpha2 of (B.8c)
    double alfa3 = 0;     // alpha3 of (B.8c)
    double fiRH = 0;      // phi_RH, effect of relative humidity (B.3)
    double betaFcm = 0;   // beta(fcm), effect of concrete strength (B.4)
    double alfaCem = 0;   // exponent alpha of (B.9) for the cement class: -1, 0 or +1
    double t0T = 0;       // days, age at loading adjusted for the cement class, >= 0.5
    double betaT0 = 0;    // beta(t0), effect of the age at loading (B.5)
    double fi0 = 0;       // notional creep coefficient phi0 (B.2)
    double betaH = 0;     // beta_H, humidity and notional size coefficient (B.8)
    double betaC = 0;     // beta_c(t,t0), development of creep with time (B.7)
    double fi = 0;        // creep coefficient phi(t,t0) (B.1)
    double alfaDs1 = 0;   // alpha_ds1 of the cement class
    double alfaDs2 = 0;   // alpha_ds2 of the cement class
    double betaRH = 0;    // beta_RH of (B.12)
    double epsCd0 = 0;    // basic drying shrinkage strain eps_cd,0 (B.11)
    double betaDs = 0;    // beta_ds(t,ts), development of drying shrinkage (3.10)
    double kh = 0;        // coefficient kh of table 3.3
    double epsCd = 0;     // drying shrinkage strain eps_cd(t) (3.9)
    double epsCaInf = 0;  // final autogenous shrinkage strain eps_ca(inf) (3.12)
    double betaAs = 0;    // beta_as(t) (3.13)
    double epsCa = 0;     // autogenous shrinkage strain eps_ca(t) (3.11)
    double epsCs = 0;     // total shrinkage strain eps_cs (3.8), positive for shrinkage
};

// The result of Calculate. A default-constructed result is the empty one: numbers 0,
// flags false, texts empty.
struct TRezultat {
    bool Ok = false;                          // true only when the calculation ran to its end
    std::string Greska;                       // the error message when the calculation stopped
    TErrorCode GreskaKod = TErrorCode::None;  // its code
    std::string GreskaPolje;                  // the key of the input field at fault; empty: several fields
    TNotes Napomene;                          // notes, in the order the calculation met them; only when Ok
    double fck = 0;                           // MPa, characteristic strength of the class
    double fcm = 0;                           // MPa, mean compressive strength
    double fctm = 0;                          // MPa, mean tensile strength
    double Ecm = 0;                           // MPa, secant modulus of concrete
    double Es = 0;                            // MPa, modulus of the reinforcement used
    double fi = 0;                            // creep coefficient used
    double epscs = 0;                         // shrinkage strain used, >= 0
    double Eceff = 0;                         // MPa, effective modulus (7.20)
    double alfae0 = 0;                        // short-term modular ratio Es/Ecm
    double alfae = 0;                         // effective modular ratio Es/Eceff, used by every later formula
    TPuzanjeSkupljanje Puz;                   // creep and shrinkage intermediates; all 0 for given creep
    double d = 0;                             // cm, effective depth h - d1 (from the compression edge)
    double Ac = 0;                            // cm2, area of the concrete section
    double u = 0;                             // cm, drying perimeter used
    double h0 = 0;                            // mm, notional size 2Ac/u
    double y0g = 0;                           // cm, centroid of the plain section from the compression edge
    double y0d = 0;                           // cm, the same centroid from the tension edge
    double I0 = 0;                            // cm4, second moment of area of the plain section
    double AI = 0;                            // cm2, area of the transformed uncracked section (state I)
    double y1g = 0;                           // cm, depth of the state I neutral axis from the compression edge
    double II = 0;                            // cm4, second moment of area, state I
    double SI = 0;                            // cm3, first moment of the reinforcement about the state I axis
    double y2g = 0;            // cm, depth x of the cracked (state II) neutral axis from the compression edge
    double III = 0;            // cm4, second moment of area, state II
    double SII = 0;            // cm3, first moment of the reinforcement about the state II axis
    bool UPloci = false;       // cracked compression zone is one rectangle: x <= E of SectionRectangles
    double qEd = 0;            // kN/m, kN or kNm: quasi-permanent action G + psi2*Q
    double MEd = 0;            // kNcm, quasi-permanent span moment: the largest one; at midspan in systems 7, 10
    double MAEd = 0;           // kNcm, quasi-permanent moment over support A
    double MBEd = 0;           // kNcm, quasi-permanent moment over support B
    double alfa = 0;           // ratio a/L (systems 2, 4, 8, 9, 11; else 0)
    double a = 0;              // cm, distance a used (system 2 mirrors it)
    double betaM = 0;          // support moments over span moment (systems 7 and 10; else 0)
    double k = 0;              // deflection coefficient of the moment diagram (midspan in systems 7, 10)
    double kcs = 0;            // deflection coefficient of the uniform shrinkage curvature
    double Mcr = 0;            // kNcm, cracking moment
    double sigmas = 0;         // kN/cm2, tension steel stress, cracked section, under MEd
    double sigmasr = 0;        // kN/cm2, tension steel stress, cracked section, under Mcr
    double sigmac = 0;         // kN/cm2, concrete stress at the compression edge, cracked section
    double epss = 0;           // strain of the tension steel
    double zeta = 0;           // distribution coefficient zeta (7.19)
    double zakI = 0;           // 1/cm, curvature from load and creep, state I
    double zakII = 0;          // 1/cm, curvature from load and creep, state II
    double zakm = 0;           // 1/cm, mean curvature from load and creep (7.18)
    double zakcsI = 0;         // 1/cm, shrinkage curvature, state I (7.21)
    double zakcsII = 0;        // 1/cm, shrinkage curvature, state II
    double zakcs = 0;          // 1/cm, mean shrinkage curvature
    double zaktot = 0;         // 1/cm, total curvature
    double vm = 0;             // cm, deflection from load and creep
    double vcs = 0;            // cm, deflection from shrinkage
    double vtot = 0;           // cm, total long-term deflection (negative: upwards)
    double vlim = 0;           // cm, limit deflection L/x
    double vel = 0;            // cm, short-term elastic deflection of the plain section, for comparison
    bool Zadovoljava = false;  // true when |vtot| <= vlim
};

// ---- Catalogues (fixed for the life of the program) ----

struct TConcreteClass {
    const char* Name;  // e.g. "C25/30"
    double fck;        // MPa, characteristic compressive strength
};
inline constexpr std::array<TConcreteClass, 11> ConcreteClasses{{
    {"C12/15", 12},
    {"C16/20", 16},
    {"C20/25", 20},
    {"C25/30", 25},
    {"C30/37", 30},
    {"C35/45", 35},
    {"C40/50", 40},
    {"C45/55", 45},
    {"C50/60", 50},
    {"C55/67", 55},
    {"C60/75", 60},
}};

// Named only; the modulus comes from TUlaz::Es.
inline constexpr std::array<const char*, 4> SteelGrades{"B500A", "B500B", "B500C", "B450C"};

// EN 206 exposure classes; the letter after X sets the crack width limit and the stress
// limit under the characteristic combination.
inline constexpr std::array<const char*, 15> ExposureClasses{
    "X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3", "XF1", "XF2", "XF3", "XF4",
};

inline constexpr std::array<const char*, 3> CementClasses{"S (spori)", "N (normalni)", "R (brzi)"};

// ---- Operations ----

// Systems 8 and 9: the moment is hogging, so the top of the section is in tension.
bool IsCantilever(int sustav);

// The concrete section as two rectangles measured from the compression edge: F x E on
// that edge, then B x (h - E). Span T-section: flange beff x hf, then the web bw;
// cantilever T-section: web bw x (h - hf), then the flange beff; rectangle: bw x h.
struct TSectionRectangles {
    double F = 0;  // cm, width of the rectangle on the compression edge
    double E = 0;  // cm, its depth, 0 < E <= h
    double B = 0;  // cm, width of the rest, h - E deep (0 deep for a rectangle)
};
TSectionRectangles SectionRectangles(const TUlaz& U);

// Overwrites every field of U with the default case.
void SetDefaults(TUlaz& U);

struct TAreaPerimeter {
    double Ac = 0;  // cm2, area of the concrete section
    double u = 0;   // cm, full outer perimeter of the section
};
// Area and full perimeter of the concrete section from Presjek, bw, h, beff, hf;
// ignores TUlaz::u (callers put a given perimeter in place themselves).
TAreaPerimeter SectionAreaPerimeter(const TUlaz& U);

struct TDryingSection {
    double Ac = 0;  // cm2, area of the concrete section
    double u = 0;   // cm, perimeter exposed to drying: TUlaz::u when > 0, else the whole one
    double h0 = 0;  // mm, notional size 2Ac/u (3.1.4(5))
};
TDryingSection DryingSection(const TUlaz& U);

// x to the power y as exp(y ln x) for x > 0; 0 when x <= 0, whatever y is.
double PowPos(double x, double y);

// Coefficient kh of EN 1992-1-1 table 3.3, linear between the tabulated h0 (mm).
double KhFactor(double h0);

// Creep coefficient and shrinkage strain per Annex B into P (every field written).
// fck MPa, h0 mm, RH %, ages t0, ts, t in days. Checks nothing; callers validate.
void CreepShrinkage(int cement, TPuzanjeSkupljanje& P, double fck, double h0, double RH, double t0, double ts,
                    double t);

// The whole deflection check. Never throws: either R.Ok is true and every field is
// filled with a finite number, or R.Ok is false and R.Greska holds the one message of
// the failing check (a result that is not finite keeps its numbers and fails last).
void Calculate(const TUlaz& U, TRezultat& R);

}  // namespace tesvan
