// Moving a design case between the controls and the record.
#include <stdexcept>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/number_text.h"
#include "core/trim.h"
#include "app/window/form_glavna.h"
#include "docx/cp1250.h"

namespace tesvan {
namespace {

// A field that is not a number; only ReadCase catches it.
class TInputError : public std::runtime_error {
public:
    explicit TInputError(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

void SetNumber(QLineEdit* edit, double value) {
    edit->setText(QString::fromLatin1(NumberToText(value)));
    edit->setCursorPosition(0);  // a long text shows its start, not its end
}

}  // namespace

double TFormGlavna::ReadEditNumber(QLineEdit* edit, const QString& name) {
    if (const auto value = TextToNumber(edit->text().toStdString()))
        return *value;
    if (edit->isVisibleTo(this) && edit->isEnabled())
        edit->setFocus(Qt::OtherFocusReason);
    throw TInputError(QStringLiteral("Neispravan broj u polju: ") + name);
}

void TFormGlavna::ReadFields(TUlaz& U) {
    U.Naslov = std::string(Trim(Utf8ToCp1250(edNaslov->text().toStdString())));
    U.Beton = cbBeton->currentIndex();
    U.Armatura = cbArmatura->currentIndex() < 0 ? 0 : cbArmatura->currentIndex();
    U.Presjek = rbT->isChecked();

    U.bw = ReadEditNumber(edBw, lblBw->text());
    U.h = ReadEditNumber(edH, lblH->text());
    if (U.Presjek) {
        U.beff = ReadEditNumber(edBeff, lblBeff->text());
        U.hf = ReadEditNumber(edHf, lblHf->text());
    } else {
        U.beff = U.bw;
        U.hf = 0;
    }
    U.As1 = ReadEditNumber(edAs1, QStringLiteral("As1"));
    U.d1 = ReadEditNumber(edD1, QStringLiteral("d1"));
    U.As2 = ReadEditNumber(edAs2, QStringLiteral("As2"));
    U.d2 = ReadEditNumber(edD2, QStringLiteral("d2"));

    U.PuzanjeEN = rbPuzEN->isChecked();
    if (U.PuzanjeEN) {
        U.RH = ReadEditNumber(edRH, QStringLiteral("RH"));
        U.Cement = cbCement->currentIndex() < 0 ? 1 : cbCement->currentIndex();
        U.t0 = ReadEditNumber(edT0, QStringLiteral("t0"));
        U.ts = ReadEditNumber(edTs, QStringLiteral("ts"));
        U.t = ReadEditNumber(edT, QStringLiteral("t"));
        U.tp = ReadEditNumber(edTp, QStringLiteral("tp"));
        U.granica2 = ReadEditNumber(edGran2, QStringLiteral("granicni prirast"));
    } else {
        U.fi = ReadEditNumber(edFi, QStringLiteral("koeficijent puzanja"));
        U.epscs = ReadEditNumber(edEps, QStringLiteral("skupljanje"));
    }
    U.u = ReadEditNumber(edU, QStringLiteral("opseg u"));

    U.Sustav = cbSustav->currentIndex() + 1;
    U.L = ReadEditNumber(edL, QStringLiteral("raspon L"));
    U.G = ReadEditNumber(edG, QStringLiteral("stalno opterecenje"));
    U.Q = ReadEditNumber(edQ, QStringLiteral("korisno opterecenje"));
    // No system selected reads as one without a and without end moments; the engine
    // rejects the system itself.
    const bool known = U.Sustav >= 1 && U.Sustav <= int(StaticalSystems.size());
    const TStaticalSystem* system = known ? &StaticalSystems[std::size_t(U.Sustav - 1)] : nullptr;
    U.a = system && system->UsesA ? ReadEditNumber(edA, QStringLiteral("a")) : 0;
    if (system && system->UsesSupportMoments) {
        U.MAg = ReadEditNumber(edMaG, QStringLiteral("Ma - stalno"));
        U.MAq = ReadEditNumber(edMaQ, QStringLiteral("Ma - korisno"));
        U.MBg = ReadEditNumber(edMbG, QStringLiteral("Mb - stalno"));
        U.MBq = ReadEditNumber(edMbQ, QStringLiteral("Mb - korisno"));
    }
    U.psi2 = ReadEditNumber(edPsi2, QStringLiteral("psi2"));
    U.beta = ReadEditNumber(edBeta, QStringLiteral("beta"));
    U.granica = ReadEditNumber(edGran, QStringLiteral("granicni progib"));
}

bool TFormGlavna::ReadCase(TUlaz& U) {
    SetDefaults(U);
    try {
        ReadFields(U);
        return true;
    } catch (const TInputError& error) {
        ShowWarning(error.Message());
        return false;
    }
}

void TFormGlavna::ShowCase(const TUlaz& U) {
    {
        TUpdating updating(FUpdating);
        edNaslov->setText(QString::fromStdString(Cp1250ToUtf8(U.Naslov)));
        edNaslov->setCursorPosition(0);
        cbBeton->setCurrentIndex(U.Beton);
        cbArmatura->setCurrentIndex(U.Armatura);
        (U.Presjek ? rbT : rbPrav)->setChecked(true);
        SetNumber(edBw, U.bw);
        SetNumber(edH, U.h);
        SetNumber(edBeff, U.beff);
        SetNumber(edHf, U.hf);
        SetNumber(edAs1, U.As1);
        SetNumber(edD1, U.d1);
        SetNumber(edAs2, U.As2);
        SetNumber(edD2, U.d2);
        (U.PuzanjeEN ? rbPuzEN : rbPuzZad)->setChecked(true);
        SetNumber(edRH, U.RH);
        cbCement->setCurrentIndex(U.Cement);
        SetNumber(edT0, U.t0);
        SetNumber(edTs, U.ts);
        SetNumber(edT, U.t);
        SetNumber(edTp, U.tp);
        SetNumber(edGran2, U.granica2);
        SetNumber(edU, U.u);
        SetNumber(edFi, U.fi);
        SetNumber(edEps, U.epscs);
        cbSustav->setCurrentIndex(U.Sustav - 1);
        SetNumber(edL, U.L);
        SetNumber(edG, U.G);
        SetNumber(edQ, U.Q);
        SetNumber(edA, U.a);
        SetNumber(edMaG, U.MAg);
        SetNumber(edMaQ, U.MAq);
        SetNumber(edMbG, U.MBg);
        SetNumber(edMbQ, U.MBq);
        SetNumber(edPsi2, U.psi2);
        SetNumber(edBeta, U.beta);
        SetNumber(edGran, U.granica);
    }
    UpdateSectionControls();
    UpdateCreepControls();
    UpdateSystemControls();
}

}  // namespace tesvan
