// Outlines that show where the attention belongs: red around the field a refused command
// names, until the next change; orange around a field whose value fell back to its default
// when a file was loaded, until that field is edited.
#include <QColor>
#include <QLabel>
#include <QWidget>

#include "app/window/form_glavna.h"

namespace tesvan {
namespace {

QColor Colour(TOutline outline) {
    const TColour colour = OutlineColour(outline);
    return QColor(colour.Red, colour.Green, colour.Blue);
}

QString Style(const QWidget& control, TOutline outline) {
    if (outline == TOutline::None) return QString();
    return QStringLiteral("%1 { border: 2px %2 %3; }")
        .arg(QString::fromLatin1(control.metaObject()->className()),
             outline == TOutline::Error ? QStringLiteral("solid") : QStringLiteral("dashed"),
             Colour(outline).name().toUpper());
}

}  // namespace

TOutline TFormGlavna::Outline(std::string_view key) const { return outlines_.Of(key); }

void TFormGlavna::SetOutline(std::string_view key, TOutline outline) {
    const auto field = fields_.find(key);
    if (field == fields_.end()) return;
    outlines_.Set(key, outline);
    field->second->setStyleSheet(Style(*field->second, outline));
}

void TFormGlavna::ClearOutlines(std::optional<TOutline> only) {
    for (const std::string& key : outlines_.Keys(only)) SetOutline(key, TOutline::None);
}

void TFormGlavna::FieldEdited(std::string_view key) {
    if (updating_) return;
    SetOutline(key, TOutline::None);
}

void TFormGlavna::ShowProblem(const TInputProblem& problem) {
    if (const auto field = fields_.find(problem.Field); field != fields_.end()) {
        QWidget* control = field->second;
        if (control->isVisibleTo(this) && control->isEnabled()) control->setFocus(Qt::OtherFocusReason);
        SetOutline(problem.Field, TOutline::Error);
    }
    // The status under the commands says it in red until the next change.
    lblRez1->setText(QString::fromStdString(problem.Message));
    QPalette palette = lblRez1->palette();
    palette.setColor(QPalette::WindowText, Colour(TOutline::Error));
    lblRez1->setPalette(palette);
    lblRez2->clear();
    ShowWarning(QString::fromStdString(problem.Message));
}

}  // namespace tesvan
