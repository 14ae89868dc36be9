// "Ucitaj ulaz...": what damaged, foreign and missing files load as.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "app/tests/window_test_support.h"

using namespace tesvan;
using namespace tesvan::test;

namespace {

// Loads the bytes through the open command.
void Load(TWindow& w, const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString file = dir.filePath(QStringLiteral("in.tvn"));
    WriteAll(file, bytes);
    w.Log.OpenAnswers << file;
    w.Child<QPushButton>("btnUcitaj")->click();
}

}  // namespace

class TLoadFileTest : public QObject {
    Q_OBJECT

private slots:
    void LoadingFallbacks_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::newRow("class any case") << QByteArray("Beton=c30/37") << "cbBeton" << "C30/37";
        QTest::newRow("unknown class") << QByteArray("Beton=C31/40") << "cbBeton" << "C25/30";
        QTest::newRow("system 12") << QByteArray("Sustav=12") << "cbSustav" << "5";
        QTest::newRow("system x") << QByteArray("Sustav=x") << "cbSustav" << "5";
        QTest::newRow("system 11") << QByteArray("Sustav=11") << "cbSustav" << "11";
        QTest::newRow("cement 3") << QByteArray("Cement=3") << "cbCement" << "N (normalni)";
        QTest::newRow("cement 0") << QByteArray("Cement=0") << "cbCement" << "S (spori)";
        QTest::newRow("comma") << QByteArray("bw=25,5") << "edBw" << "25.5";
        QTest::newRow("blanks") << QByteArray("  h  =  55  ") << "edH" << "55";
        QTest::newRow("not a number") << QByteArray("h=5x") << "edH" << "60";
        QTest::newRow("empty") << QByteArray("L=") << "edL" << "8";
        QTest::newRow("rectangle p") << QByteArray("Presjek=p") << "rbPrav" << "checked";
        QTest::newRow("T for X") << QByteArray("Presjek=X") << "rbT" << "checked";
        QTest::newRow("given creep") << QByteArray("PuzanjeEN=0") << "rbPuzZad" << "checked";
        QTest::newRow("creep not integer") << QByteArray("PuzanjeEN=no") << "rbPuzEN" << "checked";
        QTest::newRow("empty title") << QByteArray("Naslov=") << "edNaslov" << "";
        QTest::newRow("key case") << QByteArray("GRANICA=300") << "edGran" << "300";
    }

    void LoadingFallbacks() {
        QFETCH(QByteArray, line);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        TWindow w;
        Load(w, dir, "[ulaz]\r\n" + line + "\r\n");
        QWidget* widget = w.Child<QWidget>(qPrintable(control));
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(edit->text(), shown);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            QVERIFY2(combo->currentText() == shown || combo->currentText().startsWith(shown + " "),
                     qPrintable(combo->currentText()));
        else
            QVERIFY(qobject_cast<QRadioButton*>(widget)->isChecked());
        QVERIFY(w.Log.Warnings.isEmpty() && w.Log.Errors.isEmpty());
    }

    void ANonIniFileLoadsTheDefaultCase() {
        QTemporaryDir dir;
        TWindow w;
        SetText(w, "edNaslov", QStringLiteral("changed"));
        SetText(w, "edL", QStringLiteral("12"));
        Load(w, dir, QByteArray("\x89PNG\r\n\x1a\nnot an ini file at all", 30));
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Greda POZ 101"));
        QCOMPARE(Text(w, "edL"), QStringLiteral("8"));
        QVERIFY(w.Log.Warnings.isEmpty() && w.Log.Errors.isEmpty());
    }

    void AFileThatCannotBeReadLeavesTheWindowAsItWas() {
        QTemporaryDir dir;
        TWindow w;
        w.Child<QPushButton>("btnProracun")->click();
        SetText(w, "edL", QStringLiteral("12"));
        w.Log.OpenAnswers << dir.filePath(QStringLiteral("gone.tvn"));
        w.Child<QPushButton>("btnUcitaj")->click();
        QCOMPARE(w.Log.Errors.size(), 1);
        QVERIFY(w.Log.Errors.first().contains(QStringLiteral("gone.tvn")));
        QCOMPARE(Text(w, "edL"), QStringLiteral("12"));
    }

    void LoadingClearsTheResultOfTheSameCase() {
        QTemporaryDir dir;
        TWindow w;
        w.Child<QPushButton>("btnProracun")->click();
        QVERIFY(w.Form.HasResult());
        const QString file = dir.filePath(QStringLiteral("same.tvn"));
        w.Log.SaveAnswers << file;
        w.Child<QPushButton>("btnSpremi")->click();
        QVERIFY(w.Form.HasResult());
        w.Log.OpenAnswers << file;
        w.Child<QPushButton>("btnUcitaj")->click();
        QVERIFY(!w.Form.HasResult());
        QVERIFY(!w.Child<QPushButton>("btnWord")->isEnabled());
        QCOMPARE(w.Child<QLabel>("lblRez1")->text(), QStringLiteral("Pritisnite \"Proracun\"."));
    }
};

TESVAN_WINDOW_TEST_MAIN(TLoadFileTest)
#include "load_file_test.moc"
