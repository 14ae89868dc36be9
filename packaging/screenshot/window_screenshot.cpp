// Saves a picture of the window with the default case calculated, as the program shows it,
// for the metainfo's screenshot. Run by `take` under Xvfb.
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "app/window/form_glavna.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qCritical("usage: tesvan_window_screenshot OUT.png");
        return 2;
    }
    tesvan::SetupApplication();
    tesvan::TFormGlavna FormGlavna;
    FormGlavna.show();
    FormGlavna.findChild<QPushButton*>(QStringLiteral("btnProracun"))->click();
    // Long enough for the window to be mapped and painted on the X server.
    QTimer::singleShot(1000,
                       [&] { application.exit(FormGlavna.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1); });
    return application.exec();
}
