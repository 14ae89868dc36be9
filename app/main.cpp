// Tesvan: long-term deflection of a reinforced-concrete beam, EN 1992-1-1, 7.4.3.
#include <QApplication>

#include "app/window/form_glavna.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tesvan::SetupApplication();
    tesvan::TFormGlavna FormGlavna;
    // Zatvori, Esc and the close box all finish the window, which ends the program.
    QObject::connect(&FormGlavna, &QDialog::finished, &application, &QApplication::quit);
    FormGlavna.show();
    return application.exec();
}
