// Tesvan: long-term deflection of a reinforced-concrete beam, EN 1992-1-1, 7.4.3.
#include <QApplication>
#include <QTimer>

#include "app/window/form_glavna.h"
#include "app/window/open_from_outside.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tesvan::SetupApplication();
    tesvan::TFormGlavna FormGlavna;
    // Zatvori, Esc and the close box all finish the window, which ends the program.
    QObject::connect(&FormGlavna, &QDialog::finished, &application, &QApplication::quit);
    FormGlavna.show();
    // Once the window is up, so that a file's error box stands over it.
    QTimer::singleShot(0, &FormGlavna, [&] { tesvan::OpenCommandLineFile(FormGlavna, QCoreApplication::arguments()); });
    return application.exec();
}
