#include "app/window/window_fit.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

namespace tesvan {

namespace {

// The content with a scroll bar's thickness added along each side where a window's inside
// of the given size shows one; a scroll bar in one direction takes room from the other.
QSize WithScrollBars(QSize content, QSize inside, int scrollBar) {
    const bool tooTall = inside.height() < content.height();
    const bool tooWide = inside.width() < content.width();
    const bool scrollsDown = tooTall || (tooWide && inside.height() - scrollBar < content.height());
    const bool scrollsAcross = tooWide || (tooTall && inside.width() - scrollBar < content.width());
    return {content.width() + (scrollsDown ? scrollBar : 0), content.height() + (scrollsAcross ? scrollBar : 0)};
}

class TWheelScrollsWindow final : public QObject {
public:
    explicit TWheelScrollsWindow(QScrollArea& area) : QObject(&area), area_(area) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Wheel ||
            (area_.verticalScrollBar()->maximum() == 0 && area_.horizontalScrollBar()->maximum() == 0))
            return false;
        // Ignored, the wheel goes on to the scroll area.
        event->ignore();
        return true;
    }

private:
    QScrollArea& area_;
};

}  // namespace

QSize WindowSizeFor(QSize content, QRect available, QMargins frame, int scrollBar) {
    if (available.isEmpty()) return content;
    const QSize room = available.size().shrunkBy(frame);
    return WithScrollBars(content, room, scrollBar).boundedTo(room);
}

QScrollArea* ScrolledContent(QDialog& dialog) {
    auto* area = new QScrollArea(&dialog);
    area->setObjectName(QStringLiteral("sbxGlavna"));
    area->setFrameShape(QFrame::NoFrame);
    // Tab moves between the controls only; QScrollArea itself keeps the focused one in view.
    area->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("pnlGlavna"));
    area->setWidgetResizable(true);
    area->setWidget(panel);  // the panel fills itself with the window's background
    // A field given the focus by the program (a bad number) comes into view too.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (now && area->widget()->isAncestorOf(now)) area->ensureWidgetVisible(now);
    });
    return area;
}

void FitToScreen(QDialog& dialog, const QScrollArea& area) {
    // Sized as shown: the style's fonts and margins come with polishing, which showing does.
    QWidget* panel = area.widget();
    for (QWidget* child : panel->findChildren<QWidget*>()) child->ensurePolished();
    panel->ensurePolished();
    if (QLayout* layout = panel->layout()) layout->activate();
    const QSize content = panel->sizeHint();
    const QScreen* screen = dialog.screen();
    // The native window made early, so that its frame is known before it shows where the
    // platform computes it itself (Windows). Under X11 it is known only once the window
    // manager has framed the window; until then it is taken as QDialog takes it when it
    // places a dialog: 10 px across and 40 px down in all.
    dialog.winId();
    QMargins frame = dialog.windowHandle()->frameMargins();
    if (frame.isNull()) frame = QMargins(5, 35, 5, 5);
    const int scrollBar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area.verticalScrollBar());
    const QSize size = WindowSizeFor(content, screen ? screen->availableGeometry() : QRect(), frame, scrollBar);
    dialog.setMinimumSize(area.minimumSizeHint());
    dialog.resize(size);
}

void WheelScrollsOverLists(QScrollArea& area) {
    auto* wheel = new TWheelScrollsWindow(area);
    for (QComboBox* list : area.widget()->findChildren<QComboBox*>()) list->installEventFilter(wheel);
}

}  // namespace tesvan
