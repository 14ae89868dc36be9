// Moving a design case between the controls and the shared form's texts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/window/form_glavna.h"

namespace tesvan {

void TFormGlavna::MapFields() {
    FFields = {{"Naslov", edNaslov}, {"Beton", cbBeton}, {"Armatura", cbArmatura}, {"bw", edBw},
               {"h", edH}, {"beff", edBeff}, {"hf", edHf}, {"As1", edAs1}, {"d1", edD1}, {"As2", edAs2},
               {"d2", edD2}, {"RH", edRH}, {"Cement", cbCement}, {"t0", edT0}, {"ts", edTs}, {"t", edT},
               {"u", edU}, {"tp", edTp}, {"granica2", edGran2}, {"fi", edFi}, {"epscs", edEps},
               {"Sustav", cbSustav}, {"L", edL}, {"G", edG}, {"Q", edQ}, {"MAg", edMaG}, {"MAq", edMaQ},
               {"MBg", edMbG}, {"MBq", edMbQ}, {"a", edA}, {"psi2", edPsi2}, {"beta", edBeta},
               {"granica", edGran}};
    FLabels = {{"Naslov", lblNaslov}, {"Beton", lblBeton}, {"Armatura", lblArmatura}, {"bw", lblBw},
               {"h", lblH}, {"beff", lblBeff}, {"hf", lblHf}, {"As1", lblAs1}, {"d1", lblD1},
               {"As2", lblAs2}, {"d2", lblD2}, {"RH", lblRH}, {"Cement", lblCement}, {"t0", lblT0},
               {"ts", lblTs}, {"t", lblT}, {"u", lblU}, {"tp", lblTp}, {"granica2", lblGran2},
               {"fi", lblFi}, {"epscs", lblEps}, {"Sustav", lblSustav}, {"L", lblL}, {"G", lblOpt},
               {"MAg", lblMa}, {"MBg", lblMb}, {"a", lblA}, {"psi2", lblPsi}, {"beta", lblBeta},
               {"granica", lblGran}};
}

TFormValues TFormGlavna::Values() const {
    TFormValues values;
    for (const auto& [key, control] : FFields) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            values[key] = edit->text().toStdString();
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            const std::vector<TChoice> choices = FieldChoices(key);
            const int index = combo->currentIndex();
            values[key] = index >= 0 && index < int(choices.size()) ? choices[std::size_t(index)].Value
                                                                    : std::string();
        }
    }
    values["Presjek"] = rbT->isChecked() ? "T" : "P";
    values["PuzanjeEN"] = rbPuzEN->isChecked() ? "1" : "0";
    return values;
}

void TFormGlavna::ShowValues(const TFormValues& values) {
    {
        TUpdating updating(FUpdating);
        for (const auto& [key, control] : FFields) {
            const auto value = values.find(key);
            const std::string text = value == values.end() ? std::string() : value->second;
            if (auto* edit = qobject_cast<QLineEdit*>(control)) {
                edit->setText(QString::fromStdString(text));
                edit->setCursorPosition(0);  // a long text shows its start, not its end
            } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
                combo->setCurrentIndex(ChoiceIndex(key, text));
            }
        }
        (values.at("Presjek") == "P" ? rbPrav : rbT)->setChecked(true);
        (values.at("PuzanjeEN") == "0" ? rbPuzZad : rbPuzEN)->setChecked(true);
    }
    UpdateDependentControls();
}

void TFormGlavna::ShowProblem(const TInputProblem& problem) {
    if (const auto field = FFields.find(problem.Field); field != FFields.end()) {
        QWidget* control = field->second;
        if (control->isVisibleTo(this) && control->isEnabled())
            control->setFocus(Qt::OtherFocusReason);
    }
    ShowWarning(QString::fromStdString(problem.Message));
}

bool TFormGlavna::ReadCase(TUlaz& U) {
    const TFormRead read = ReadForm(Values());
    U = read.Case;
    if (read.Problem) {
        ShowProblem(*read.Problem);
        return false;
    }
    return true;
}

void TFormGlavna::ShowCase(const TUlaz& U) { ShowValues(FormValuesOf(U)); }

}  // namespace tesvan
