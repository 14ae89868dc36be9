// The work in the window as a document: the title and "Spremiti promjene?" before unsaved
// work goes, "Novi", the shortcuts, the recent files, Qt's dialogs in Croatian, the outlines
// of refused and fallen-back fields, the starting a and the locale's separator.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QShortcut>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/tests/window_test_support.h"

using namespace tesvan;
using namespace tesvan::test;

namespace {

QString SavedCase(const QTemporaryDir& dir, const char* name, const QByteArray& lines = {}) {
    const QString file = dir.filePath(QString::fromUtf8(name));
    WriteAll(file, "[Ulaz]\r\nNaslov=Ploca\r\nL=6\r\n" + lines);
    return file;
}

}  // namespace

class TDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void TheTitleNamesTheFileAndMarksUnsavedWork() {
        QTemporaryDir dir;
        TWindow w;
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("Novi ulaz - Tesvan"));
        SetText(w, "edL", QStringLiteral("9"));
        QVERIFY(w.Form.Unsaved());
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("Novi ulaz * - Tesvan"));
        SetText(w, "edL", QStringLiteral("8"));  // typed back: nothing to save
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("Novi ulaz - Tesvan"));
        QVERIFY(w.Form.LoadInputFile(SavedCase(dir, "ploča.tvn")));
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("ploča.tvn - Tesvan"));
        w.Child<QComboBox>("cbBeton")->setCurrentIndex(0);
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("ploča.tvn * - Tesvan"));
        w.Log.SaveAnswers << dir.filePath(QStringLiteral("druga.tvn"));
        w.Child<QPushButton>("btnSpremi")->click();
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("druga.tvn - Tesvan"));
        // A calculation writes no input of the user's.
        w.Child<QPushButton>("btnProracun")->click();
        QVERIFY(w.Form.HasResult());
        QVERIFY(!w.Form.Unsaved());
        QCOMPARE(w.Log.SaveQuestions, 0);
    }

    // Each way unsaved work could go asks first; "Odustani" keeps it, "Ne spremaj" lets
    // it go, "Spremi" saves it through the dialog and then goes on.
    void EveryWayOutAsksAboutUnsavedWork_data() {
        QTest::addColumn<QString>("way");
        for (const char* way : {"Zatvori", "close", "Esc", "Ucitaj", "load", "Novi"}) QTest::newRow(way) << way;
    }
    void EveryWayOutAsksAboutUnsavedWork() {
        QFETCH(QString, way);
        QTemporaryDir dir;
        const QString other = SavedCase(dir, "other.tvn");
        for (const TSaveAnswer answer : {TSaveAnswer::Cancel, TSaveAnswer::Save, TSaveAnswer::Discard}) {
            TWindow w;
            w.Form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w.Form));
            QSignalSpy finished(&w.Form, &QDialog::finished);
            SetText(w, "edL", QStringLiteral("9,5"));
            w.Log.SaveChanges << answer;
            const QString saved = dir.filePath(QStringLiteral("saved.tvn"));
            QFile::remove(saved);
            w.Log.SaveAnswers << saved;
            w.Log.OpenAnswers << other;
            if (way == QStringLiteral("Zatvori")) w.Child<QPushButton>("btnZatvori")->click();
            if (way == QStringLiteral("close")) w.Form.close();
            if (way == QStringLiteral("Esc")) QTest::keyClick(w.Child<QLineEdit>("edH"), Qt::Key_Escape);
            if (way == QStringLiteral("Ucitaj")) w.Child<QPushButton>("btnUcitaj")->click();
            if (way == QStringLiteral("load")) w.Form.LoadInputFile(other);
            if (way == QStringLiteral("Novi")) w.Child<QPushButton>("btnNovi")->click();
            QCOMPARE(w.Log.SaveQuestions, 1);
            const bool goes = answer != TSaveAnswer::Cancel;
            QCOMPARE(QFile::exists(saved), answer == TSaveAnswer::Save);
            if (way == QStringLiteral("Zatvori") || way == QStringLiteral("close") || way == QStringLiteral("Esc"))
                QCOMPARE(finished.count(), goes ? 1 : 0);
            else
                QCOMPARE(Text(w, "edL"), QString::fromLatin1(!goes                           ? "9,5"
                                                             : way == QStringLiteral("Novi") ? "8"
                                                                                             : "6"));
        }
    }

    void NoviResetsToTheDefaultCase() {
        TWindow w;
        SetText(w, "edNaslov", QStringLiteral("Nešto"));
        SetText(w, "edH", QStringLiteral("45"));
        w.Child<QComboBox>("cbSustav")->setCurrentIndex(7);
        w.Child<QPushButton>("btnProracun")->click();
        w.Child<QPushButton>("btnNovi")->click();
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Greda POZ 101"));
        QCOMPARE(Text(w, "edH"), QStringLiteral("60"));
        QCOMPARE(w.Child<QComboBox>("cbSustav")->currentIndex(), 4);
        QVERIFY(!w.Form.HasResult());
        QVERIFY(!w.Form.Unsaved());
        QCOMPARE(w.Form.windowTitle(), QStringLiteral("Novi ulaz - Tesvan"));
    }

    void ShortcutsRunTheCommands() {
        QTemporaryDir dir;
        TWindow w;
        w.Form.show();
        w.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Form));
        // As the desktop sends keys: to the control with the focus.
        const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(w.Form.focusWidget(), key, modifiers);
        };
        press(Qt::Key_F9);
        QVERIFY(w.Form.HasResult());
        w.Log.SaveAnswers << dir.filePath(QStringLiteral("izvještaj.docx"));
        press(Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(w.Log.SaveDialogs.size(), 1);
        QCOMPARE(w.Log.SaveDialogs.last().DefaultSuffix, QStringLiteral("docx"));
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.Log.SaveDialogs.last().DefaultSuffix, QStringLiteral("tvn"));
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.Log.OpenDialogs.size(), 1);
        SetText(w, "edL", QStringLiteral("7"));
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(Text(w, "edL"), QStringLiteral("8"));
        // Alt and the underlined letter, as each button shows it (the click comes shortly after).
        press(Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(w.Form.HasResult());
        for (const char* button :
             {"btnProracun", "btnWord", "btnSpremi", "btnUcitaj", "btnNovi", "btnZatvori", "btnPuz"})
            QVERIFY2(w.Child<QPushButton>(button)->text().contains(QLatin1Char('&')), button);
    }

    // The five files used last, latest first, kept for the next start and offered in a menu.
    void RecentFilesAreOfferedAndOpen() {
        QTemporaryDir dir;
        QStringList files;
        for (const char* name : {"1.tvn", "2.tvn", "3.tvn", "4.tvn", "5.tvn", "6.tvn"})
            files << SavedCase(dir, name, QByteArray("h=") + QByteArray(name).left(1) + "1\r\n");
        {
            TWindow w;
            for (const QString& file : files) QVERIFY(w.Form.LoadInputFile(file));
            QCOMPARE(w.Form.RecentFiles(), (QStringList{files[5], files[4], files[3], files[2], files[1]}));
        }
        TWindow w;
        QCOMPARE(w.Form.RecentFiles().first(), files[5]);
        auto* menu = w.Child<QMenu>("mnuNedavne");
        emit menu->aboutToShow();
        QCOMPARE(menu->actions().size(), 5);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&1 6.tvn"));
        menu->actions().at(2)->trigger();  // 4.tvn
        QCOMPARE(Text(w, "edH"), QStringLiteral("41"));
        QCOMPARE(w.Form.RecentFiles().first(), files[3]);
    }

    // Qt's own dialogs and buttons speak Croatian, from Qt's translations.
    void QtsOwnTextsAreCroatian() {
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Odustani"));
        QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
    }

    // A refused calculation: the field at fault gets the focus and a red outline, the status
    // says why in red; the next change takes both away.
    void ARefusedFieldIsOutlinedAndTheStatusSaysWhy() {
        TWindow w;
        w.Form.show();
        w.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Form));
        SetText(w, "edBeta", QStringLiteral("1,5"));
        w.Child<QPushButton>("btnProracun")->click();
        const QString message = QStringLiteral("Koeficijent beta mora biti između 0 i 1.");
        QCOMPARE(w.Log.Warnings, QStringList{message});
        QCOMPARE(w.Form.focusWidget(), w.Child<QWidget>("edBeta"));
        QCOMPARE(w.Form.Outline("beta"), TOutline::Error);
        QVERIFY(w.Child<QLineEdit>("edBeta")->styleSheet().contains(QStringLiteral("solid #D00000")));
        auto* status = w.Child<QLabel>("lblRez1");
        QCOMPARE(status->text(), message);
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0xD0, 0x00, 0x00));
        QTest::keyClick(w.Child<QLineEdit>("edL"), Qt::Key_5);
        QCOMPARE(w.Form.Outline("beta"), TOutline::None);
        QVERIFY(w.Child<QLineEdit>("edBeta")->styleSheet().isEmpty());
        QVERIFY(status->text() != message);
    }

    // Fields whose value fell back to its default on loading stay outlined until edited.
    void FallenBackFieldsAreOutlinedUntilEdited() {
        QTemporaryDir dir;
        TWindow w;
        QVERIFY(w.Form.LoadInputFile(SavedCase(dir, "bad.tvn", "h=60 cm\r\nBeton=C99\r\n")));
        QCOMPARE(w.Log.Warnings.size(), 1);
        QCOMPARE(w.Form.Outline("h"), TOutline::Fallback);
        QCOMPARE(w.Form.Outline("Beton"), TOutline::Fallback);
        QCOMPARE(w.Form.Outline("L"), TOutline::None);
        w.Child<QPushButton>("btnProracun")->click();  // no edit of theirs
        QCOMPARE(w.Form.Outline("h"), TOutline::Fallback);
        QTest::keyClick(w.Child<QLineEdit>("edH"), Qt::Key_0);
        QCOMPARE(w.Form.Outline("h"), TOutline::None);
        QCOMPARE(w.Form.Outline("Beton"), TOutline::Fallback);
        w.Child<QPushButton>("btnNovi")->click();
        QCOMPARE(w.Form.Outline("Beton"), TOutline::None);
    }

    // Picking a system that uses a starts a at a sound value where it has none; a loaded
    // file's a is never changed.
    void PickingASystemStartsA() {
        TWindow w;
        auto* system = w.Child<QComboBox>("cbSustav");
        const auto pick = [&](int number) {
            system->setCurrentIndex(number - 1);
            emit system->activated(number - 1);
        };
        QCOMPARE(Text(w, "edA"), QStringLiteral("0"));
        pick(8);
        QCOMPARE(Text(w, "edA"), QStringLiteral("8"));
        pick(4);
        QCOMPARE(Text(w, "edA"), QStringLiteral("2"));
        pick(2);
        QCOMPARE(Text(w, "edA"), QStringLiteral("2"));  // within its range: kept
        w.Child<QPushButton>("btnProracun")->click();
        QVERIFY(w.Form.HasResult());
        QTemporaryDir dir;
        QVERIFY(w.Form.LoadInputFile(SavedCase(dir, "konzola.tvn", "Sustav=8\r\na=0\r\n")));
        QCOMPARE(Text(w, "edA"), QStringLiteral("0"));
    }

    // The locale's decimal separator in every number the window shows; both are read.
    void TheLocalesSeparatorThroughout() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
        {
            TWindow w;
            QCOMPARE(Text(w, "edAs1"), QStringLiteral("15,71"));
            QCOMPARE(Text(w, "edPsi2"), QStringLiteral("0,8"));
            SetText(w, "edL", QStringLiteral("8.5"));
            w.Child<QPushButton>("btnProracun")->click();
            QVERIFY(w.Form.HasResult());
            QCOMPARE(w.Form.Case().L, 8.5);
            QVERIFY(Text(w, "edFi").contains(QLatin1Char(',')));
            const QString list = w.Child<QPlainTextEdit>("mmRez")->toPlainText();
            QVERIFY(list.contains(QStringLiteral("cm")) &&
                    !list.contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))));
            QVERIFY(w.Child<QLabel>("lblRez1")->text().contains(QRegularExpression(QStringLiteral("\\d,\\d\\d cm"))));
        }
        QLocale::setDefault(before);
    }
};

TESVAN_WINDOW_TEST_MAIN(TDocumentTest)
#include "document_test.moc"
