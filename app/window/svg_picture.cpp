#include "app/window/svg_picture.h"

#include <QByteArray>
#include <QPainter>

namespace tesvan {

TSvgPicture::TSvgPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void TSvgPicture::SetPicture(const QString& name, const std::string& svg) {
    if (svg.empty() || !FRenderer.load(QByteArray(svg.data(), qsizetype(svg.size()))) ||
        !FRenderer.isValid()) {
        Clear();
        return;
    }
    FName = name;
    update();
}

void TSvgPicture::Clear() {
    FRenderer.load(QByteArray());
    FName.clear();
    update();
}

QRectF TSvgPicture::DrawingRect() const {
    if (IsEmpty())
        return {};
    QSizeF size = FRenderer.viewBoxF().size();
    if (size.isEmpty())
        size = FRenderer.defaultSize();
    if (size.isEmpty())
        return {};
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return {(width() - size.width()) / 2.0, (height() - size.height()) / 2.0, size.width(),
            size.height()};
}

void TSvgPicture::paintEvent(QPaintEvent*) {
    const QRectF target = DrawingRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    FRenderer.render(&painter, target);
}

}  // namespace tesvan
