// Input-data files from outside the window: the command line and a drop open them as
// "Učitaj ulaz..." does, with the same error when they cannot be read.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "app/tests/window_test_support.h"
#include "app/window/open_from_outside.h"
#include "app/window/start_folder.h"

using namespace tesvan;
using namespace tesvan::test;

namespace {

const QByteArray OtherCase = "[Ulaz]\r\nNaslov=Iz datoteke\r\nL=6.5\r\n";

// Drags the data over the target and drops it there; true when the drag was taken.
bool Drop(QWidget* target, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool Drop(TWindow& w, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    return Drop(&w.Form, data);
}

// The errors and then the warnings "Učitaj ulaz..." shows for the file.
QStringList LoadMessages(const QString& file) {
    TWindow w;
    w.Log.OpenAnswers << file;
    w.Child<QPushButton>("btnUcitaj")->click();
    return w.Log.Errors + w.Log.Warnings;
}

}  // namespace

class TOpenFromOutsideTest : public QObject {
    Q_OBJECT

private slots:
    void TheCommandLineOpensItsFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("slučaj.tvn"));
        WriteAll(file, OtherCase);
        TWindow w;
        OpenCommandLineFile(w.Form, {QStringLiteral("tesvan"), file});
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Iz datoteke"));
        QCOMPARE(Text(w, "edL"), QStringLiteral("6.5"));
        QVERIFY(!w.Form.HasResult());
        QVERIFY(w.Log.Errors.isEmpty() && w.Log.Warnings.isEmpty());
        QCOMPARE(DialogStartFolder(), dir.path());
    }

    void AnUnreadableFileShowsItsErrorOverTheDefaultCase() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("nema.tvn"));
        TWindow w;
        OpenCommandLineFile(w.Form, {QStringLiteral("tesvan"), file});
        QCOMPARE(w.Log.Errors, LoadMessages(file));
        QVERIFY(w.Log.Errors.value(0).contains(QStringLiteral("nema.tvn")));
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Greda POZ 101"));
        QCOMPARE(Text(w, "edL"), QStringLiteral("8"));
    }

    void AValueThatFellBackIsNamedAsTheCommandNamesIt() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("krivo.tvn"));
        WriteAll(file, "[Ulaz]\r\nL=12 m\r\n");
        TWindow w;
        OpenCommandLineFile(w.Form, {QStringLiteral("tesvan"), file});
        QCOMPARE(w.Log.Warnings.size(), 1);
        QCOMPARE(w.Log.Errors + w.Log.Warnings, LoadMessages(file));
    }

    void WithoutAFileTheDefaultCase() {
        TWindow w;
        OpenCommandLineFile(w.Form, {QStringLiteral("tesvan")});
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Greda POZ 101"));
        QVERIFY(w.Log.Errors.isEmpty());
    }

    void OnlyTheFirstOfSeveralFiles() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.tvn"));
        WriteAll(first, OtherCase);
        TWindow w;
        OpenCommandLineFile(w.Form, {QStringLiteral("tesvan"), first, dir.filePath(QStringLiteral("b.tvn"))});
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Iz datoteke"));
        QVERIFY(w.Log.Errors.isEmpty());
    }

    void ADroppedInputFileIsOpened_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("tvn") << "slučaj.tvn" << true;
        QTest::newRow("TVN") << "SLUCAJ.TVN" << true;
        QTest::newRow("docx") << "izvjestaj.docx" << false;
        QTest::newRow("no extension") << "slucaj" << false;
    }
    void ADroppedInputFileIsOpened() {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        QTemporaryDir dir;
        const QString file = dir.filePath(name);
        WriteAll(file, OtherCase);
        TWindow w;
        QCOMPARE(Drop(w, {QUrl::fromLocalFile(file)}), taken);
        QCOMPARE(Text(w, "edNaslov"), taken ? QStringLiteral("Iz datoteke") : QStringLiteral("Greda POZ 101"));
        QVERIFY(w.Log.Errors.isEmpty());
    }

    void SeveralOrRemoteFilesAreNotTaken() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.tvn"));
        const QString b = dir.filePath(QStringLiteral("b.tvn"));
        WriteAll(a, OtherCase);
        WriteAll(b, OtherCase);
        TWindow w;
        QVERIFY(!Drop(w, {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}));
        QVERIFY(!Drop(w, {QUrl(QStringLiteral("https://example.org/a.tvn"))}));
        QVERIFY(!Drop(w, {}));
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Greda POZ 101"));
    }

    // File managers also give the file's name as text, which an edit would take.
    void AFileDroppedOnAnEditIsOpenedAndTextStaysText() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("slučaj.tvn"));
        WriteAll(file, OtherCase);
        TWindow w;
        QMimeData withFile;
        withFile.setUrls({QUrl::fromLocalFile(file)});
        withFile.setText(file);
        QVERIFY(Drop(w.Child<QLineEdit>("edL"), withFile));
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Iz datoteke"));
        QCOMPARE(Text(w, "edL"), QStringLiteral("6.5"));

        QMimeData text;
        text.setText(QStringLiteral("7"));
        QVERIFY(Drop(w.Child<QLineEdit>("edL"), text));
        QVERIFY(Text(w, "edL").contains(QStringLiteral("7")));
        QCOMPARE(Text(w, "edNaslov"), QStringLiteral("Iz datoteke"));
    }

    void ADroppedUnreadableFileShowsTheLoadError() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("nema.tvn"));
        TWindow w;
        SetText(w, "edL", QStringLiteral("12"));
        QVERIFY(Drop(w, {QUrl::fromLocalFile(file)}));
        QCOMPARE(w.Log.Errors, LoadMessages(file));
        QCOMPARE(w.Log.Errors.size(), 1);
        QCOMPARE(Text(w, "edL"), QStringLiteral("12"));
    }
};

TESVAN_WINDOW_TEST_MAIN(TOpenFromOutsideTest)
#include "open_from_outside_test.moc"
