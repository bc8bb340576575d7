// The one reader of archive names and the one lister of the archive folder.
#include "core/ArchiveListing.h"
#include "core/ArchiveName.h"
#include "core/OrderArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

// Covers the archive-name readers on single file names, and listArchiveNames over a real temporary
// folder of files, folders, links and, on Unix, a broken link and a FIFO.
class TestArchiveName : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void names_data();
    void names();
    void listings_data();
    void listings();
    void listingOfNoFolder();
};

void TestArchiveName::names_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("pattern");  // read as fields, and as a header
    QTest::addColumn<QString>("table"); // the table of an order (a real day and time); empty for none
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    // The sort key is the date and time digits taken as one number, YYYYMMDDhhmmss: 06.11.2023 at
    // 20.05.42 gives 20231106200542. A name out of the pattern gives -1.
    QTest::addColumn<qint64>("sortKey");

    QTest::newRow("as saved") << u"Comanda al tavolo Sala 2 del giorno 06.11.2023 alle ore 20.05.42.eur"_s << true
                              << u"Sala 2"_s << QDate(2023, 11, 6) << QTime(20, 5, 42) << qint64(20231106200542);
    // Matching ignores letter case across the whole name, extension included.
    QTest::newRow("any case, as Windows matches names")
        << u"COMANDA AL TAVOLO 7 DEL GIORNO 15.06.2022 ALLE ORE 13.00.00.EUR"_s << true << u"7"_s << QDate(2022, 6, 15)
        << QTime(13, 0, 0) << qint64(20220615130000);
    // The table is everything between "tavolo " and " del giorno". With two blanks on each side of
    // "a\nb", one blank stays at each end, and the line break is kept.
    QTest::newRow("the table keeps its blanks and a line break")
        << u"Comanda al tavolo  a\nb  del giorno 01.01.2024 alle ore 00.00.00.eur"_s << true << u" a\nb "_s
        << QDate(2024, 1, 1) << QTime(0, 0, 0) << qint64(20240101000000);
    // The sort key comes from the digits alone, so 31 February still gets one. parseArchiveName
    // and readArchiveNameMoment reject the name because no such date exists.
    QTest::newRow("31 February: of the pattern, no order")
        << u"Comanda al tavolo 1 del giorno 31.02.2026 alle ore 20.05.42.eur"_s << true << QString() << QDate()
        << QTime() << qint64(20260231200542);
    QTest::newRow("hour 24: of the pattern, no order")
        << u"Comanda al tavolo 1 del giorno 01.02.2026 alle ore 24.00.00.eur"_s << true << QString() << QDate()
        << QTime() << qint64(20260201240000);
    // An empty table fails even the pattern, so the key is -1.
    QTest::newRow("no table") << u"Comanda al tavolo  del giorno 06.11.2023 alle ore 20.05.42.eur"_s << false
                              << QString() << QDate() << QTime() << qint64(-1);
    // Each day, month and time field needs exactly two digits.
    QTest::newRow("one digit of the day") << u"Comanda al tavolo 1 del giorno 6.11.2023 alle ore 20.05.42.eur"_s
                                          << false << QString() << QDate() << QTime() << qint64(-1);
    QTest::newRow("a letter for a digit") << u"Comanda al tavolo 1 del giorno 06.11.2023 alle ore 20.05.4x.eur"_s
                                          << false << QString() << QDate() << QTime() << qint64(-1);
    QTest::newRow("another digit than ASCII")
        << u"Comanda al tavolo 1 del giorno 06.11.2023 alle ore 20.05.4\u0663.eur"_s << false << QString() << QDate()
        << QTime() << qint64(-1);
    // The name must end at ".eur"; not even a line break may follow it.
    QTest::newRow("a line break after the extension")
        << u"Comanda al tavolo 1 del giorno 06.11.2023 alle ore 20.05.42.eur\n"_s << false << QString() << QDate()
        << QTime() << qint64(-1);
    QTest::newRow("a copy") << u"Comanda al tavolo 12 copia.eur"_s << false << QString() << QDate() << QTime()
                            << qint64(-1);
    QTest::newRow("another extension") << u"Comanda al tavolo 1 del giorno 01.02.2026 alle ore 20.00.00.eur.bak"_s
                                       << false << QString() << QDate() << QTime() << qint64(-1);
}

void TestArchiveName::names()
{
    QFETCH(QString, fileName);
    QFETCH(bool, pattern);
    QFETCH(QString, table);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(qint64, sortKey);

    const std::optional<ArchiveNameFields> fields = readArchiveNameFields(fileName);
    QCOMPARE(fields.has_value(), pattern);
    // readArchiveNameFields and parseArchiveFileName accept the same names.
    QCOMPARE(parseArchiveFileName(fileName).has_value(), pattern);
    if (fields)
        QCOMPARE(fields->sortKey(), sortKey);

    const std::optional<ArchiveName> order = parseArchiveName(fileName);
    // An order needs a real date and time as well as the pattern. Rows with no order leave table
    // empty, and this check reads that.
    QCOMPARE(order.has_value(), !table.isEmpty());
    QDate momentDate;
    QTime momentTime;
    QCOMPARE(readArchiveNameMoment(fileName, momentDate, momentTime), !table.isEmpty());
    // Without an order only acceptance is compared; the out-values of readArchiveNameMoment are
    // not checked then.
    if (!order)
        return;
    QCOMPARE(order->fileName, fileName);
    QCOMPARE(order->table, table);
    QCOMPARE(order->date, date);
    QCOMPARE(order->time, time);
    // readArchiveNameMoment writes the same date and time that parseArchiveName reads.
    QCOMPARE(momentDate, date);
    QCOMPARE(momentTime, time);
}

void TestArchiveName::listings_data()
{
    QTest::addColumn<ArchiveListing>("listing");
    QTest::addColumn<QStringList>("expected");

    // Newest first goes by the moment in the name, so table 10 at 21.00.00 comes before table 2 at
    // 20.05.42. The folders, the link to a folder, the broken link, the FIFO, other extensions and
    // the file in backup are all left out of the browser's row.
    const QString older = u"Comanda al tavolo 2 del giorno 06.11.2023 alle ore 20.05.42.eur"_s;
    const QString newer = u"Comanda al tavolo 10 del giorno 06.11.2023 alle ore 21.00.00.eur"_s;
    // The browser: plain files and links to them, newest first, other names last.
    QTest::newRow("the browser's") << ArchiveListing::NewestFirst
                                   << QStringList{newer, older, u".nascosta.eur"_s, u"collegamento.eur"_s,
                                                  u"VECCHIA.EUR"_s};
    // The takings: every entry but a folder, in any order (sorted here to compare).
    QStringList every{newer,          older,        u".nascosta.eur"_s, u"collegamento.eur"_s, u"VECCHIA.EUR"_s,
#ifdef Q_OS_UNIX
                      u"rotto.eur"_s, u"tubo.eur"_s
#endif
    };
    every.sort();
    // Unlike the browser's listing, this one keeps the broken link and the FIFO, yet still no
    // folder and no link to one.
    QTest::newRow("the takings'") << ArchiveListing::EveryEntryUnsorted << every;
}

void TestArchiveName::listings()
{
    QFETCH(ArchiveListing, listing);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir folder(dir.path());
    const auto make = [&folder](const QString &name) {
        QFile file(folder.filePath(name));
        // make is true only if open and write both succeed; writing one byte leaves each test file
        // non-empty.
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    QVERIFY(make(u"Comanda al tavolo 2 del giorno 06.11.2023 alle ore 20.05.42.eur"_s));
    QVERIFY(make(u"Comanda al tavolo 10 del giorno 06.11.2023 alle ore 21.00.00.eur"_s));
    QVERIFY(make(u"VECCHIA.EUR"_s));
    QVERIFY(make(u".nascosta.eur"_s));
    QVERIFY(make(u"Listino_Vini.lst"_s));
    QVERIFY(make(u"copia.eur.bak"_s));
    // A folder carrying the .eur extension shows that the entry's type, not its name, rules it
    // out.
    QVERIFY(folder.mkdir(u"cartella.eur"_s));
    QVERIFY(folder.mkdir(u"backup"_s));
    // This file lies one level down, so it appears in neither listing: the folder is not walked
    // into.
    QVERIFY(make(u"backup/Comanda al tavolo 1 del giorno 01.01.2024 alle ore 10.00.00.eur"_s));
    // The link's own name ends in .eur though its target's does not, and it is listed under its
    // own name.
    QVERIFY(QFile::link(u"Listino_Vini.lst"_s, folder.filePath(u"collegamento.eur"_s)));
    QVERIFY(QFile::link(u"backup"_s, folder.filePath(u"alla cartella.eur"_s)));
#ifdef Q_OS_UNIX
    // Its target "nessuno" does not exist in the folder, so the link is broken.
    QVERIFY(QFile::link(u"nessuno"_s, folder.filePath(u"rotto.eur"_s)));
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(u"tubo.eur"_s)).constData(), 0600), 0);
#endif

    QStringList names = listArchiveNames(dir.path(), listing);
    if (listing == ArchiveListing::EveryEntryUnsorted)
        names.sort();
    QCOMPARE(names, expected);
    // The browser's listing is what ListArchiveFiles has always given.
    if (listing == ArchiveListing::NewestFirst)
        QCOMPARE(ListArchiveFiles(dir.path()), expected);
}

void TestArchiveName::listingOfNoFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString missing = QDir(dir.path()).filePath(u"manca"_s);
    // A folder that does not exist gives an empty list in both modes rather than a failure.
    QCOMPARE(listArchiveNames(missing, ArchiveListing::NewestFirst), QStringList());
    QCOMPARE(listArchiveNames(missing, ArchiveListing::EveryEntryUnsorted), QStringList());
}

QTEST_GUILESS_MAIN(TestArchiveName)
#include "tst_archivename.moc"
