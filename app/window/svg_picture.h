// A vector drawing shown centred and proportional, stretched to fill its widget.
#pragma once

#include <string>

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace tesvan {

class TSvgPicture : public QWidget {
public:
    explicit TSvgPicture(QWidget* parent = nullptr);

    // Shows the SVG bytes under a name; bytes that are empty or not SVG leave it empty.
    void SetPicture(const QString& name, const std::string& svg);
    void Clear();

    bool IsEmpty() const { return name_.isEmpty(); }
    // The name of the drawing shown, empty when none.
    const QString& PictureName() const { return name_; }
    // Where the drawing lands inside the widget; empty when there is none.
    QRectF DrawingRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
    QString name_;
};

}  // namespace tesvan
