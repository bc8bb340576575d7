#include "support/ProgramDriver.h"

#include "support/TestFiles.h"

#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/SafeFile.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/pricelists/ListEditorScreen.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/pricelists/TableListScreen.h"
#include "screens/widgets/SortedListView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/time.h>
#endif

using namespace brisella;

// The screens that read and write the program folder's files, where those files are not
// what they should be: unreadable or damaged lists, lists too big, links out of the
// folder, and an order whose archive name another till took first.
class TestFileSafety : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listThatCannotBeReadIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("fault");
        for (const QString &which : {u"Primi"_s, kTables}) {
            for (const QString &fault : {u"link out of the folder"_s, u"FIFO"_s, u"folder"_s, u"too big"_s})
                QTest::newRow(qPrintable(which + u", "_s + fault)) << which << fault;
        }
    }

    // A list file that is there but cannot be read must not open as an empty list that
    // "Salva e chiudi" then makes permanent.
    void listThatCannotBeReadIsNeverReplaced()
    {
#ifndef Q_OS_UNIX
        QSKIP("links, FIFOs and sparse files are set up the Unix way here");
#else
        QFETCH(QString, which);
        QFETCH(QString, fault);
        Program program;
        const QString name = fileOf(which);
        const QString path = program.path(name);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"altrove.lst"_s);
        QVERIFY(writeBytes(outside, "Fuori\r\n"));
        QString expected;
        if (fault == u"link out of the folder") {
            QVERIFY(QFile::link(outside, path));
            expected = ListEditorScreen::unreadableFileMessage(name);
        } else if (fault == u"FIFO") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
            expected = ListEditorScreen::unreadableFileMessage(name);
        } else if (fault == u"folder") {
            QVERIFY(QDir().mkdir(path));
            expected = ListEditorScreen::unreadableFileMessage(name);
        } else {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(kMaxDataFileBytes + 1));
            big.close();
            expected = ListEditorScreen::tooBigFileMessage(name);
        }
        const QFileInfo before(path);

        program.messages.expect(MessageKind::Plain, expected, MessageAnswer::Ok);
        auto screen = openListScreen(program, which);
        auto *list = child<SortedListView>(screen.get(), u"lstRecords"_s);
        QCOMPARE(list->count(), 0);
        list->addEntry(u"Nuova voce"_s);

        program.messages.expect(MessageKind::Plain, ListEditorScreen::fileKeptMessage(name), MessageAnswer::Ok);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY(screen->isVisible()); // stays open: "Chiudi senza salvare" is the way out
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(readBytes(outside), QByteArray("Fuori\r\n"));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
#endif
    }

    void listCutShortByANul_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("agree");
        for (const QString &which : {u"Primi"_s, kTables}) {
            QTest::newRow(qPrintable(which + u", keeps the file"_s)) << which << false;
            QTest::newRow(qPrintable(which + u", drops the lost lines"_s)) << which << true;
        }
    }

    // The lines before the damage are shown; saving them drops the rest only when the
    // user says so.
    void listCutShortByANul()
    {
        QFETCH(QString, which);
        QFETCH(bool, agree);
        Program program;
        const QString name = fileOf(which);
        const QByteArray damaged("Alfa\r\nBeta\0rotto\r\nGamma\r\n", 25);
        QVERIFY(writeBytes(program.path(name), damaged));

        program.messages.expect(MessageKind::Plain, ListEditorScreen::damagedFileMessage(name), MessageAnswer::Ok);
        auto screen = openListScreen(program, which);
        QCOMPARE(child<SortedListView>(screen.get(), u"lstRecords"_s)->entries(), (QStringList{u"Alfa"_s, u"Beta"_s}));

        program.messages.expect(MessageKind::DestructiveConfirmation, ListEditorScreen::dropDamagedLinesQuestion(name),
                                agree ? MessageAnswer::Yes : MessageAnswer::No);
        click(screen.get(), u"btnChiudi"_s);
        QCOMPARE(screen->isVisible(), !agree);
        QCOMPARE(readBytes(program.path(name)), agree ? QByteArray("Alfa\r\nBeta\r\n") : damaged);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    void listSaveThroughALinkOutOfTheFolderFails()
    {
#ifdef Q_OS_UNIX
        // The link appears after the screen opened: the save finds the file changed and
        // unreadable, says so and replaces nothing; the file outside stays as it was.
        Program program;
        auto screen = openListScreen(program, u"Primi"_s);
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(u"passwd"_s);
        QVERIFY(writeBytes(outside, "root:x:0:0\n"));
        QVERIFY(QFile::link(outside, program.path(u"Listino_Primi.lst"_s)));
        child<SortedListView>(screen.get(), u"lstRecords"_s)->addEntry(u"Nuova voce"_s);
        program.messages.expect(MessageKind::Plain, ListEditorScreen::changedUnreadableMessage(u"Listino_Primi.lst"_s),
                                MessageAnswer::Ok);
        click(screen.get(), u"btnChiudi"_s);
        QVERIFY(screen->isVisible());
        QCOMPARE(readBytes(outside), QByteArray("root:x:0:0\n"));
        QVERIFY(QFileInfo(program.path(u"Listino_Primi.lst"_s)).isSymLink());
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
#endif
    }

    // The program started on a folder where crashes left the writer's temporary files:
    // those old enough are gone before the login screen shows, a fresh one (another till
    // saving right now) stays, and so does everything else.
    void startUpSweepsStaleTempFiles()
    {
#ifndef Q_OS_UNIX
        QSKIP("file times are set with a Unix call here");
#else
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList stale{u".brisella-k1ll3dsave.tmp"_s, u".brisella-p0wercut00.tmp"_s};
        const QStringList kept{u".brisella-savingnow0.tmp"_s, u"Listino_Primi.lst"_s, u"appunti.tmp"_s};
        for (const QString &name : stale + kept)
            QVERIFY(writeBytes(folder.filePath(name), "x"));
        for (const QString &name : stale) {
            const QByteArray path = QFile::encodeName(folder.filePath(name));
            const timeval old[2] = {{0, 0}, {::time(nullptr) - 3600, 0}};
            QCOMPARE(::utimes(path.constData(), old), 0);
        }
        QProcess brisella;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"BRISELLA_STARTUP_PROBE"_s, u"1"_s);
        brisella.setProcessEnvironment(environment);
        brisella.start(QStringLiteral(BRISELLA_EXECUTABLE), {u"--folder"_s, folder.path()});
        QVERIFY(brisella.waitForStarted());
        QVERIFY(brisella.waitForReadyRead(60000));
        QVERIFY(brisella.readAllStandardOutput().startsWith("brisella-ready"));
        brisella.kill();
        brisella.waitForFinished();
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
#endif
    }

    void viewerOnFilesNoOrderLooksLike_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("tooBig");
        QTest::newRow("5 MB without a line break") << qint64(5 << 20) << false;
        QTest::newRow("over the limit") << qint64(kMaxDataFileBytes + 1) << true;
    }

    // A huge one-line file opens at once with the line's beginning shown; a file over the
    // limit is said, not shown as an empty order.
    void viewerOnFilesNoOrderLooksLike()
    {
        QFETCH(qint64, size);
        QFETCH(bool, tooBig);
        Program program;
        const QString name = u"Comanda al tavolo 3 del giorno 15.12.2026 alle ore 20.05.42.eur"_s;
        QFile file(program.path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("2   Pizza") > 0);
        QVERIFY(file.resize(size)); // the rest NULs would end the text: fill it with letters
        if (!tooBig) {
            QVERIFY(file.seek(9));
            QVERIFY(file.write(QByteArray(size - 9, 'x')) == size - 9);
        }
        file.close();
        if (tooBig)
            program.messages.expect(MessageKind::Plain, fileTooBigMessage(name), MessageAnswer::Ok);
        OrderViewerScreen viewer(*program.context, program.path(name), name.chopped(4), nullptr);
        viewer.show();
        auto *list = child<QListWidget>(&viewer, u"lstRecords"_s);
        if (tooBig) {
            QCOMPARE(list->count(), 0);
        } else {
            QCOMPARE(list->count(), 1);
            const QString shown = list->item(0)->text();
            QCOMPARE(shown.size(), 1001);
            QVERIFY(shown.startsWith(u"2   Pizzaxxx"_s));
            QVERIFY(shown.endsWith(u'\u2026'));
        }
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Another till saved an order for the same table in the same second: this order takes
    // the next free second, shows it, and later saves replace only its own file.
    void orderNameTakenByAnotherTill()
    {
        Program program;
        const QString theirs = u"Comanda al tavolo 12 del giorno 15.12.2026 alle ore 20.05.42.eur"_s;
        const QString ours = u"Comanda al tavolo 12 del giorno 15.12.2026 alle ore 20.05.43.eur"_s;
        QVERIFY(writeBytes(program.path(theirs), "1   Ordine dell'altra cassa\r\n"));

        OrderScreen *order = openOrderScreen(program);
        order->importTable(u"12"_s);
        const QStringList lines{buildOrderLine(u"2", u"Pizza margherita", u"12,00"),
                                buildOrderLine(u"1", u"Birra", u"5,00")};
        for (const QString &line : lines)
            order->importOrderLine(line);
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QCOMPARE(readBytes(program.path(theirs)), QByteArray("1   Ordine dell'altra cassa\r\n"));
        QCOMPARE(readArchiveFile(program.path(ours)).size(), 2);
        QCOMPARE(field(order, u"txtOra"_s)->text(), u"20:05:43"_s);
        QCOMPARE(field(order, u"txtData"_s)->text(), u"15/12/2026"_s);

        // Saved again: its own file takes the new lines, the other till's stays.
        order->importOrderLine(buildOrderLine(u"1", u"Caffè", u"1,20"));
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QCOMPARE(readArchiveFile(program.path(ours)).size(), 3);
        QCOMPARE(readBytes(program.path(theirs)), QByteArray("1   Ordine dell'altra cassa\r\n"));
        QCOMPARE(ListArchiveFiles(program.folder.path()), (QStringList{ours, theirs}));

        // A new order on the next showing is a new file again, never a replacement.
        click(order, u"cmdChiudi"_s);
        order = openOrderScreen(program);
        order->importTable(u"12"_s);
        order->importOrderLine(lines.at(0));
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QCOMPARE(ListArchiveFiles(program.folder.path()).size(), 3);
        QCOMPARE(readArchiveFile(program.path(ours)).size(), 3);
        QCOMPARE(field(order, u"txtOra"_s)->text(), u"20:05:44"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }
};

QTEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
