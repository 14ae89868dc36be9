// The real desktop seams: Qt's message boxes, file dialogs and URL opening, driven while
// they run.
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include "app/tests/window_test_support.h"

using namespace tesvan;

namespace {

// Runs `check` on the modal window as soon as it is up.
template <class W>
void WhenModal(std::function<void(W*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* widget = qobject_cast<W*>(modal);
        if (!widget) {
            if (modal) modal->close();
            QFAIL("no modal window of the expected kind");
        }
        check(widget);
    });
}

}  // namespace

class TUrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> Urls;

public slots:
    void Catch(const QUrl& url) { Urls << url; }
};

class TQtSeamsTest : public QObject {
    Q_OBJECT

private slots:
    void TheWarningBox() {
        auto seams = MakeQtSeams();
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            icon = box->icon();
            buttons = int(box->buttons().size());
            QCOMPARE(box->windowTitle(), QStringLiteral("Tesvan"));
            box->button(QMessageBox::Ok)->click();
        });
        seams->Warning(nullptr, QStringLiteral("Neispravan broj u polju: d1"));
        QCOMPARE(text, QStringLiteral("Neispravan broj u polju: d1"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, 1);
    }

    // "Spremiti promjene?" with its three answers in Croatian; Esc cancels.
    void TheSaveChangesQuestion() {
        auto seams = MakeQtSeams();
        QStringList buttons;
        QString text;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            for (QAbstractButton* button : box->buttons()) buttons << button->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == QStringLiteral("Ne spremaj")) button->click();
        });
        QCOMPARE(seams->AskSaveChanges(nullptr), TSaveAnswer::Discard);
        QCOMPARE(text, QStringLiteral("Spremiti promjene?"));
        buttons.sort();
        QCOMPARE(buttons,
                 (QStringList{QStringLiteral("Ne spremaj"), QStringLiteral("Odustani"), QStringLiteral("Spremi")}));
        WhenModal<QMessageBox>([&](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(seams->AskSaveChanges(nullptr), TSaveAnswer::Cancel);
    }

    // A file name or a value from a file that looks like HTML shows as it is.
    void TheErrorBox() {
        auto seams = MakeQtSeams();
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            icon = box->icon();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        seams->Error(nullptr, QStringLiteral("Datoteka /tmp/<b>x</b>.tvn nije ulazna datoteka"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(format, Qt::PlainText);
    }

    void TheSaveDialogAddsTheDefaultExtension() {
        QTemporaryDir dir;
        auto seams = MakeQtSeams();
        const TFileDialogSpec spec{QStringLiteral("Spremi ulazne podatke"),
                                   QStringLiteral("Podaci za progib (*.tvn);;Sve datoteke (*.*)"),
                                   QStringLiteral("tvn"), dir.path(), QStringLiteral("Greda POZ 101.tvn")};
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), spec.Title);
            QCOMPARE(dialog->nameFilters(), QStringList({"Podaci za progib (*.tvn)", "Sve datoteke (*.*)"}));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QCOMPARE(name->text(), spec.FileName);
            name->setText(QStringLiteral("moj"));
            static_cast<QDialog*>(dialog)->accept();
        });
        const auto chosen = seams->SaveFileName(nullptr, spec);
        QVERIFY(chosen);
        QCOMPARE(*chosen, QDir(dir.path()).filePath(QStringLiteral("moj.tvn")));
    }

    void TheOpenDialogTakesOnlyAnExistingFile() {
        QTemporaryDir dir;
        auto seams = MakeQtSeams();
        const TFileDialogSpec spec{QStringLiteral("Učitaj ulazne podatke"),
                                   QStringLiteral("Podaci za progib (*.tvn);;Sve datoteke (*.*)"),
                                   QStringLiteral("tvn"), dir.path(), QString()};
        WhenModal<QFileDialog>([&](QFileDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), spec.Title);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            dialog->reject();
        });
        QVERIFY(!seams->OpenFileName(nullptr, spec));
    }

    void OpeningAFileGoesToTheDesktopHandler() {
        TUrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "Catch");
        const QUrl url = QUrl::fromLocalFile(QStringLiteral("/tmp/r.docx"));
        MakeQtSeams()->OpenFile(url);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.Urls, QList<QUrl>{url});
    }
};

TESVAN_WINDOW_TEST_MAIN(TQtSeamsTest)
#include "qt_seams_test.moc"
