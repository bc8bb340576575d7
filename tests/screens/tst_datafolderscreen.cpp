/*
 * Tests the data folder screen reached from the launcher's information screen: how it names the
 * folder in use, explains where that folder comes from, and checks, stores or refuses a folder
 * that is browsed, typed or pasted. Each test uses a ProgramWithSettings so that any setting the
 * screen saves lands in a temporary home. The screens are driven through onNextModal handlers
 * registered before the click that opens each modal. Expected message boxes are registered on
 * program.messages before acting, and afterwards the shown text, the Salva button, the stored
 * settings bytes and an empty problems() are checked.
 */
#include "support/LayoutChecks.h"
#include "support/ProgramDriver.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include "app/Startup.h"
#include "core/DataFolder.h"
#include "screens/datafolder/DataFolderScreen.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/TextLink.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

using namespace brisella;

namespace {

// The kind of folder the choosing test prepares before it is picked: empty, holding another till's
// files, or made unwritable.
enum class Folder { Empty, Till, ReadOnly };

// A program whose user settings live in a temporary folder of their own.
struct ProgramWithSettings : Program
{
    // Declared before configFolder so that it already exists when configFolder is initialised from
    // its path; swapping the two would build configFolder from a temporary directory that does not
    // exist yet.
    QTemporaryDir home;
    QString configFolder = home.path() + u"/.config/Brisella"_s;

    // Points the program's context at the temporary folder, so the screen's saves never touch the
    // real user's settings.
    ProgramWithSettings() { context->userConfigFolder = configFolder; }
    // The tests compare this with "<missing>" when nothing should have been saved.
    QByteArray settingBytes() const { return readBytes(configFolder + u"/Brisella.ini"_s); }
};

// Runs `act` on the data folder screen opened from the information screen over the launcher,
// as the cashier reaches it.
void throughInformation(ProgramWithSettings &program, const std::function<void(DataFolderScreen *)> &act)
{
    // The info handler registers the inner handler before clicking the link, so the inner one
    // catches the data folder screen and not the information screen. Both handlers are registered
    // before the click that opens their modal, because the modal blocks that click until it
    // closes.
    LauncherScreen *launcher = skipLogIn(program);
    onNextModal([&](QWidget *info) {
        onNextModal([&](QWidget *modal) {
            // qFatal stops the whole run if some other modal opened instead, rather than calling
            // act on a null screen.
            auto *screen = qobject_cast<DataFolderScreen *>(modal);
            if (!screen)
                qFatal("the data folder screen did not open: %s", qPrintable(modal->objectName()));
            act(screen);
        });
        QTest::mouseClick(child<TextLink>(info, u"lnkCartellaDati"_s), Qt::LeftButton);
    });
    click(launcher, u"imgInfo"_s);
}

} // namespace

// Lets QTest data columns and QFETCH carry these enums.
Q_DECLARE_METATYPE(Folder)
Q_DECLARE_METATYPE(brisella::DataFolderSource)

// The choice of the data folder, from the information screen.
class TestDataFolderScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once, before any test function.
    void initTestCase() { applyConventions(*qApp); }

    // The information screen and the data folder screen both name the folder in use, whole in
    // the tooltip however long it is; the screen's link leads to the choice.
    void folderInUseIsShown()
    {
        ProgramWithSettings program;
        const QString inUse = QDir::cleanPath(program.folder.path());
        // The values are captured inside the handlers and compared only after the outer click
        // returns, when every modal has closed.
        QString infoPath;
        QString infoTip;
        QString screenPath;
        QString caption;
        LauncherScreen *launcher = skipLogIn(program);
        onNextModal([&](QWidget *info) {
            infoPath = child<ElidedLabel>(info, u"lblCartellaDati"_s)->fullText();
            infoTip = child<ElidedLabel>(info, u"lblCartellaDati"_s)->toolTip();
            onNextModal([&](QWidget *modal) {
                // One comparison then checks both the object name and the window title.
                caption = modal->objectName() + modal->windowTitle();
                screenPath = child<ElidedLabel>(modal, u"lblCartellaInUso"_s)->fullText();
                click(modal, u"btnChiudi"_s);
            });
            click(info, u"imgCartellaDati"_s);
        });
        click(launcher, u"imgInfo"_s);
        QCOMPARE(infoPath, inUse);
        QCOMPARE(infoTip, inUse);
        QCOMPARE(screenPath, inUse);
        QCOMPARE(caption, u"frmCartellaDati Cartella dei dati"_s);
        QCOMPARE(program.messages.problems(), QString());
    }

    void tellsWhereAndHowToBackUp_data()
    {
        QTest::addColumn<DataFolderSource>("source");
        QTest::addColumn<QString>("why");
        // One row for each DataFolderSource value, with the sentence the screen shows for it.
        QTest::newRow("given with --folder")
            << DataFolderSource::CommandLine << u"Indicata con --folder per questo avvio."_s;
        QTest::newRow("chosen here") << DataFolderSource::Setting << u"Scelta in questa schermata."_s;
        QTest::newRow("a portable copy")
            << DataFolderSource::ProgramFolder
            << u"La cartella in cui si trova Brisella stesso, come in una copia portatile."_s;
        QTest::newRow("the installed program's default")
            << DataFolderSource::UserDataFolder << u"La cartella predefinita, nella cartella personale dell'utente."_s;
    }
    // The owner reads why this folder is the one in use, in words about the data rather than
    // about the program's own folder, and how to back it up.
    void tellsWhereAndHowToBackUp()
    {
        QFETCH(DataFolderSource, source);
        QFETCH(QString, why);
        ProgramWithSettings program;
        // Set before the screen is built, because the label is read straight after construction
        // with no further event.
        program.context->programFolderSource = source;
        DataFolderScreen screen(*program.context, nullptr);
        QCOMPARE(child<QLabel>(&screen, u"lblOrigine"_s)->text(), why);
        const QString about = child<QLabel>(&screen, u"lblSpiegazione"_s)->text();
        QVERIFY2(about.contains(u"Per una copia di sicurezza, chiudere Brisella e copiare tutta la cartella su una "
                                "chiavetta USB o un disco esterno."_s),
                 qPrintable(about));
    }

    // A long path loses its middle on screen, never its ends.
    void longPathIsElided()
    {
        // A path of 188 characters (15 + 12 × 14 + 5), far wider than the 200-pixel label below.
        const QString path = u"/mnt/condivisa/"_s + QString(u"sottocartella/"_s).repeated(12) + u"Cassa"_s;
        ElidedLabel label(u"lblProva"_s, path, nullptr);
        // The narrow geometry forces eliding, and the tooltip still holds the whole path.
        label.setGeometry(0, 0, 200, 20);
        QVERIFY(label.text().size() < path.size());
        QVERIFY(label.text().startsWith(u"/mnt/"_s));
        QVERIFY(label.text().endsWith(u"Cassa"_s));
        QCOMPARE(label.toolTip(), path);

        // In a layout it asks for the whole path's width, but never makes its window that wide.
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *inRow = new ElidedLabel(u"lblRiga"_s, path, &window);
        row->addWidget(inRow);
        const int whole = inRow->fontMetrics().horizontalAdvance(path);
        QVERIFY(inRow->sizeHint().width() >= whole);
        // The minimum stays below a quarter of the whole width, so the label cannot force its
        // window to be wide.
        QVERIFY(window.minimumSizeHint().width() < whole / 4);
        // sizeHint is at least the whole width, so once shown the label has room for the whole
        // path.
        window.resize(window.sizeHint());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(inRow->text(), path);
    }

    void choosing_data()
    {
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<QString>("told");
        QTest::newRow("an empty folder")
            << Folder::Empty << u"La cartella è vuota: Brisella vi creerà i suoi file, con la password iniziale."_s;
        QTest::newRow("another till's folder")
            << Folder::Till << u"La cartella contiene 1 listino, 1 comanda in archivio e l'elenco dei tavoli."_s;
        QTest::newRow("a folder nobody may write") << Folder::ReadOnly
                                                   << u"Brisella non può scrivere in questa cartella: scegliere una "
                                                      "cartella in cui l'utente può creare e modificare file."_s;
    }
    // The picked folder is looked at and what it holds is said; a usable one is stored for the
    // next start, a read-only one is refused with the reason and nothing is stored.
    void choosing()
    {
        QFETCH(Folder, folder);
        QFETCH(QString, told);
        ProgramWithSettings program;
        // The folder's name contains a space; QTemporaryDir replaces the XXXXXX, and the stored
        // path and the warning must keep the space unchanged.
        QTemporaryDir shared(QDir::tempPath() + u"/Cassa condivisa XXXXXX"_s);
        const QString chosen = QDir::cleanPath(shared.path());
        // Four files, yet the expected text counts 1 listino and 1 comanda and names the tables
        // list, so unins000.dll is not counted and Elenco_Tavoli.lst is not taken for a price
        // list.
        if (folder == Folder::Till) {
            for (const QString &name : {u"Listino_Primi.lst"_s, u"Elenco_Tavoli.lst"_s, u"unins000.dll"_s,
                                        u"Comanda al tavolo 1 del giorno 15.12.2026 alle ore 20.05.42.eur"_s})
                QVERIFY(writeBytes(shared.filePath(name), "x"));
        }
        // Held until the test ends, so the folder stays unwritable while the screen examines it;
        // if active() is false the process can still write there and the row is skipped.
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (folder == Folder::ReadOnly) {
            readOnly = std::make_unique<ReadOnlyFolder>(chosen);
            if (!readOnly->active())
                QSKIP("this process can write into a read-only folder here");
            // A refused folder is reported as a warning that names the folder and repeats the
            // reason shown on the screen.
            program.messages.expect(MessageKind::Warning,
                                    u"La cartella "_s + chosen + u" non può essere la cartella dei dati.\n\n"_s + told,
                                    MessageAnswer::Ok);
        } else {
            program.messages.expect(MessageKind::Information, kDataFolderSavedMessage.toString(), MessageAnswer::Ok);
        }

        QString offeredStart;
        QString shownResult;
        bool saveOffered = false;
        bool closed = false;
        throughInformation(program, [&](DataFolderScreen *screen) {
            // Replaces the real chooser: records the folder it was offered to start from and
            // returns the prepared folder.
            screen->setFolderPicker([&](QWidget *, const QString &start) {
                offeredStart = start;
                return chosen;
            });
            click(screen, u"cmdSfoglia"_s);
            shownResult = child<QLabel>(screen, u"lblEsito"_s)->text();
            saveOffered = child<QPushButton>(screen, u"cmdSalva"_s)->isEnabled();
            // Salva is clicked only when it is enabled, so a refused folder leaves the settings
            // untouched.
            if (saveOffered)
                click(screen, u"cmdSalva"_s);
            closed = !screen->isVisible();
        });
        // The chooser opens on the program's folder.
        QCOMPARE(offeredStart, program.context->programFolder);
        QCOMPARE(shownResult, told);
        QCOMPARE(saveOffered, folder != Folder::ReadOnly);
        // The screen closes only after a save.
        QCOMPARE(closed, saveOffered);
        // A save writes a UTF-8 byte order mark, the [Brisella] section and the folder key, with
        // CRLF line ends.
        QCOMPARE(program.settingBytes(), saveOffered
                                             ? "\xEF\xBB\xBF[Brisella]\r\nCartella dati="_ba + chosen.toUtf8() + "\r\n"
                                             : "<missing>"_ba);
        QCOMPARE(program.messages.problems(), QString());
    }

    void typingAFolder_data()
    {
        // Every row except the relative path puts the temporary folder at %1.
        QTest::addColumn<QString>("given"); // %1: the folder
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("told");
        const QString empty = u"La cartella è vuota: Brisella vi creerà i suoi file, con la password iniziale."_s;
        QTest::newRow("typed, Enter") << u"%1"_s << false << true << empty;
        QTest::newRow("typed, straight to Salva") << u"%1"_s << false << false << empty;
        QTest::newRow("pasted with blanks and a line break") << u"  %1\n"_s << true << true << empty;
        QTest::newRow("a file manager's address") << u"file://%1"_s << true << true << empty;
        QTest::newRow("a folder that is not there") << u"%1/manca"_s << false << true << u"La cartella non esiste."_s;
        QTest::newRow("a relative path") << u"Cassa"_s << false << true
                                         << u"Indicare il percorso completo della cartella, che comincia con /."_s;
    }
    // A folder typed or pasted into "Nuova cartella" is looked at and kept as a picked one.
    void typingAFolder()
    {
        QFETCH(QString, given);
        QFETCH(bool, pasted);
        QFETCH(bool, enter);
        QFETCH(QString, told);
        ProgramWithSettings program;
        QTemporaryDir shared(QDir::tempPath() + u"/Cassa condivisa XXXXXX"_s);
        const QString chosen = QDir::cleanPath(shared.path());
        const QString text = given.contains(u"%1"_s) ? given.arg(chosen) : given;
        // Every usable row expects the empty-folder text.
        const bool usable = told.startsWith(u"La cartella è vuota"_s);
        if (usable) {
            program.messages.expect(MessageKind::Information, kDataFolderSavedMessage.toString(), MessageAnswer::Ok);
        } else {
            // The warning names the cleaned text: for example "%1/manca" becomes the temporary
            // folder followed by "/manca", and "Cassa" stays "Cassa".
            const QString named = QDir::cleanPath(text);
            program.messages.expect(MessageKind::Warning,
                                    u"La cartella "_s + named + u" non può essere la cartella dei dati.\n\n"_s + told,
                                    MessageAnswer::Ok);
        }

        QString shownResult;
        bool saveOffered = false;
        throughInformation(program, [&](DataFolderScreen *screen) {
            auto *field = child<QLineEdit>(screen, u"txtCartella"_s);
            field->setFocus();
            if (pasted) {
                QGuiApplication::clipboard()->setText(text);
                QTest::keySequence(field, QKeySequence::Paste);
            } else {
                QTest::keyClicks(field, text);
            }
            if (enter) {
                QTest::keyClick(field, Qt::Key_Return);
                shownResult = child<QLabel>(screen, u"lblEsito"_s)->text();
                saveOffered = child<QPushButton>(screen, u"cmdSalva"_s)->isEnabled();
            } else {
                // Without Enter, Salva is read before the click, since it is enabled even though
                // the folder has not been checked yet. A usable folder closes the screen on save,
                // so the expected text is taken instead of the label.
                saveOffered = child<QPushButton>(screen, u"cmdSalva"_s)->isEnabled();
                click(screen, u"cmdSalva"_s);
                shownResult = usable ? told : child<QLabel>(screen, u"lblEsito"_s)->text();
            }
            if (enter && saveOffered)
                click(screen, u"cmdSalva"_s);
        });
        QCOMPARE(shownResult, told);
        // Salva is offered for a usable folder, or for text not yet checked by Enter.
        QCOMPARE(saveOffered, usable || !enter);
        QCOMPARE(program.settingBytes(),
                 usable ? "\xEF\xBB\xBF[Brisella]\r\nCartella dati="_ba + chosen.toUtf8() + "\r\n" : "<missing>"_ba);
        QCOMPARE(program.messages.problems(), QString());
    }

    // "Sfoglia..." opens a folder chooser for a finger: most of the display, nothing cut off or
    // too small; the folder picked in it is looked at as a typed one.
    void browsingWithTheFolderChooser()
    {
        ProgramWithSettings program;
        // A subfolder of the program's own folder is the one picked in the chooser.
        QVERIFY(QDir(program.folder.path()).mkdir(u"Condivisa"_s));
        const QString picked = QDir::cleanPath(program.path(u"Condivisa"_s));
        QSize chooser;
        QSize room;
        QStringList problems;
        QString shown;
        throughInformation(program, [&](DataFolderScreen *screen) {
            onNextModal([&](QWidget *modal) {
                // Measured inside the handler, while the chooser is still open.
                QVERIFY(QTest::qWaitForWindowExposed(modal));
                chooser = modal->size();
                room = modal->screen()->availableGeometry().size();
                problems = layoutProblems(modal);
                // The folder's name typed where a finger or a keyboard gives it, and Enter.
                auto *name = modal->findChild<QLineEdit *>(u"fileNameEdit"_s);
                QVERIFY(name);
                QTest::keyClicks(name, u"Condivisa"_s);
                QTest::keyClick(name, Qt::Key_Return);
            });
            click(screen, u"cmdSfoglia"_s);
            shown = field(screen, u"txtCartella"_s)->text();
        });
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The chooser must take at least 80% of the available width and height.
        QVERIFY2(chooser.width() >= room.width() * 0.8 && chooser.height() >= room.height() * 0.8,
                 qPrintable(u"%1x%2"_s.arg(chooser.width()).arg(chooser.height())));
        // Picking only fills "Nuova cartella"; nothing is saved here.
        QCOMPARE(shown, picked);
        QCOMPARE(program.messages.problems(), QString());
    }

    // Nothing picked, nothing changes; "Cartella predefinita" clears an earlier choice.
    void cancelAndDefault()
    {
        ProgramWithSettings program;
        // An earlier choice is stored first; an empty return means it was saved without error.
        QCOMPARE(saveDataFolderSetting(program.configFolder, u"/srv/cassa"_s), QString());
        program.messages.expect(MessageKind::Information, kDefaultDataFolderSavedMessage.toString(), MessageAnswer::Ok);
        bool saveOffered = true;
        throughInformation(program, [&](DataFolderScreen *screen) {
            // An empty result is how the picker reports that nothing was picked.
            screen->setFolderPicker([](QWidget *, const QString &) { return QString(); });
            click(screen, u"cmdSfoglia"_s);
            saveOffered = child<QPushButton>(screen, u"cmdSalva"_s)->isEnabled();
            // A cancelled browse leaves the earlier choice stored.
            QCOMPARE(readDataFolderSetting(program.configFolder), u"/srv/cassa"_s);
            click(screen, u"cmdPredefinita"_s);
        });
        QVERIFY(!saveOffered);
        // "Cartella predefinita" has removed the stored folder.
        QCOMPARE(readDataFolderSetting(program.configFolder), QString());
        QCOMPARE(program.messages.problems(), QString());
    }
};

// Supplies main(), which creates the application and runs every private slot as a test.
QTEST_MAIN(TestDataFolderScreen)
#include "tst_datafolderscreen.moc"
