// Outlines that show where the attention belongs: red around the field a refused command
// names, until the next change; orange around a field whose value fell back to its default
// when a file was loaded, until that field is edited.
#include <QLabel>
#include <QWidget>

#include "app/window/form_glavna.h"

namespace tesvan {
namespace {

QString Style(const QWidget& control, TOutline outline) {
    if (outline == TOutline::None) return QString();
    // The page's colours: a solid red for the refused field, a dashed orange for a fallback.
    return QStringLiteral("%1 { border: 2px %2; }")
        .arg(QString::fromLatin1(control.metaObject()->className()),
             outline == TOutline::Error ? QStringLiteral("solid #D00000") : QStringLiteral("dashed #D07000"));
}

}  // namespace

TOutline TFormGlavna::Outline(std::string_view key) const {
    const auto found = outlines_.find(key);
    return found == outlines_.end() ? TOutline::None : found->second;
}

void TFormGlavna::SetOutline(std::string_view key, TOutline outline) {
    const auto field = fields_.find(key);
    if (field == fields_.end()) return;
    if (outline == TOutline::None)
        outlines_.erase(std::string(key));
    else
        outlines_[std::string(key)] = outline;
    field->second->setStyleSheet(Style(*field->second, outline));
}

void TFormGlavna::ClearOutlines(std::optional<TOutline> only) {
    std::vector<std::string> keys;
    for (const auto& [key, outline] : outlines_)
        if (!only || outline == *only) keys.push_back(key);
    for (const std::string& key : keys) SetOutline(key, TOutline::None);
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
    palette.setColor(QPalette::WindowText, QColor(0xD0, 0x00, 0x00));
    lblRez1->setPalette(palette);
    lblRez2->clear();
    ShowWarning(QString::fromStdString(problem.Message));
}

}  // namespace tesvan
