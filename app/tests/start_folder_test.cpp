// Where the three file dialogs start: the folder used last, kept per user across windows,
// else the documents folder of the user's XDG settings, else the home folder.
#include <functional>

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include "app/tests/window_test_support.h"

using namespace tesvan;
using namespace tesvan::test;

namespace {

// One of the three dialogs: runs it with the answer (empty: cancelled), gives its spec.
using TDialogRun = std::function<TFileDialogSpec(TWindow&, const QString& answer)>;

TFileDialogSpec SaveInput(TWindow& w, const QString& answer) {
    w.Log.SaveAnswers << answer;
    w.Child<QPushButton>("btnSpremi")->click();
    return w.Log.SaveDialogs.last();
}

TFileDialogSpec LoadInput(TWindow& w, const QString& answer) {
    w.Log.OpenAnswers << answer;
    w.Child<QPushButton>("btnUcitaj")->click();
    return w.Log.OpenDialogs.last();
}

TFileDialogSpec SaveReport(TWindow& w, const QString& answer) {
    w.Log.SaveAnswers << answer;
    w.Form.btnWordClick();
    return w.Log.SaveDialogs.last();
}

QString ConfigFolder() { return QFile::decodeName(qgetenv("XDG_CONFIG_HOME")); }

}  // namespace

Q_DECLARE_METATYPE(TDialogRun)

class TStartFolderTest : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString documents_;

private slots:
    void init() {
        QSettings().clear();
        QSettings().sync();
        // The documents folder as the desktop names it, in the XDG user-dirs file.
        documents_ = QDir(home_.path()).filePath(QStringLiteral("Dokumenti"));
        QVERIFY(QDir().mkpath(documents_));
        WriteAll(ConfigFolder() + QStringLiteral("/user-dirs.dirs"),
                 "XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents_) + "\"\n");
    }

    void FirstTheDocumentsFolder_data() {
        QTest::addColumn<TDialogRun>("run");
        QTest::newRow("Spremi ulaz") << TDialogRun(SaveInput);
        QTest::newRow("Učitaj ulaz") << TDialogRun(LoadInput);
        QTest::newRow("Word") << TDialogRun(SaveReport);
    }
    void FirstTheDocumentsFolder() {
        QFETCH(TDialogRun, run);
        TWindow w;
        QCOMPARE(run(w, QString()).Folder, documents_);
        QVERIFY(QDir(documents_).removeRecursively());
        QCOMPARE(run(w, QString()).Folder, QDir::homePath());
    }

    // A file chosen in one dialog sets where every dialog starts, also in the next window.
    void ThenTheFolderUsedLast_data() {
        QTest::addColumn<TDialogRun>("choose");
        QTest::addColumn<TDialogRun>("next");
        QTest::newRow("Spremi ulaz, then Word") << TDialogRun(SaveInput) << TDialogRun(SaveReport);
        QTest::newRow("Učitaj ulaz, then Spremi ulaz") << TDialogRun(LoadInput) << TDialogRun(SaveInput);
        QTest::newRow("Word, then Učitaj ulaz") << TDialogRun(SaveReport) << TDialogRun(LoadInput);
    }
    void ThenTheFolderUsedLast() {
        QFETCH(TDialogRun, choose);
        QFETCH(TDialogRun, next);
        QTemporaryDir used;
        {
            TWindow w;
            choose(w, used.filePath(QStringLiteral("slučaj.tvn")));
            QCOMPARE(next(w, QString()).Folder, used.path());
            next(w, QString());  // cancelled: the folder stays
        }
        TWindow later;
        QCOMPARE(next(later, QString()).Folder, used.path());
        // Kept in the user's settings file, read here without the program's help.
        const QSettings file(ConfigFolder() + QStringLiteral("/Tesvan/Tesvan.conf"), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("dialogs/lastFolder")).toString(), used.path());
    }

    void AFolderGoneSinceFallsBack() {
        TWindow w;
        {
            QTemporaryDir gone;
            SaveInput(w, gone.filePath(QStringLiteral("a.tvn")));
        }
        QCOMPARE(LoadInput(w, QString()).Folder, documents_);
    }
};

TESVAN_WINDOW_TEST_MAIN(TStartFolderTest)
#include "start_folder_test.moc"
