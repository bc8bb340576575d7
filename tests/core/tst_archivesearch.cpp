/*
 * Tests archive search: how foldForSearch normalises text, how ArchiveNameIndex filters listed
 * archive names by text and day, how searchDishes reads order files for dish lines with progress
 * and cancelling, and the Italian status texts. Helpers build order names through archiveFileName
 * and write files as Windows-1252 with CR LF line ends, so the search reads bytes shaped like real
 * orders. dishSearch_data writes its files into the fixture's temporary folder and stores the name
 * of the refused link in m_unreadable. dishSearch therefore depends on QTest running that data
 * function first.
 */
#include "core/ArchiveSearch.h"
#include "core/Conventions.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/Windows1252.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <utility>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// Builds the name from header fields through the shared date and time formatters, so the expected
// names follow the naming convention instead of being hard-coded.
QString orderName(const QString &table, QDate date, QTime time)
{
    return archiveFileName(OrderHeader{table, formatOrderDate(date), formatOrderTime(time)});
}

// Names as the browser lists them, newest first, other ".eur" names last.
const QStringList &listedNames()
{
    // A function-local static, built on the first call and shared by every row. The indexes passed
    // to listed() refer to this order, so inserting a name shifts every expected result.
    static const QStringList names = {
        orderName(u"12"_s, QDate(2026, 12, 14), QTime(21, 0)),
        orderName(u"Terrazza 12"_s, QDate(2026, 12, 14), QTime(13, 0)),
        orderName(u"Caffè"_s, QDate(2026, 12, 13), QTime(9, 30)),
        orderName(u"112"_s, QDate(2026, 12, 13), QTime(8, 0)),
        orderName(u"SALA ÉTOILE"_s, QDate(2026, 12, 12), QTime(20, 0)),
        // Digits of the date and time are not the table's.
        orderName(u"7"_s, QDate(2012, 12, 12), QTime(12, 12, 12)),
        u"Tavolo 12 copia.eur"_s,
        u"vecchia comanda.EUR"_s,
    };
    return names;
}

// The listed names at the given places.
QStringList listed(std::initializer_list<int> rows)
{
    // Keeps the order in which rows are passed; the tests pass them ascending, matching the order
    // filter returns them in.
    QStringList names;
    for (const int row : rows)
        names.append(listedNames().at(row));
    return names;
}

// An archive file with the bytes the order screen writes: Windows-1252, CR LF after each line.
bool writeOrder(const QString &folder, const QString &name, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encodeWindows1252(line) + "\r\n";
    // Returns whether the write succeeded, so callers can wrap it in QVERIFY.
    return writeBytes(QDir(folder).filePath(name), bytes);
}

QString dish(const QString &quantity, const QString &name, const QString &amount)
{
    return buildOrderLine(quantity, name, amount);
}

QStringList matchTexts(const DishSearchResult &result)
{
    QStringList texts;
    for (const DishMatch &match : result.matches)
        texts.append(match.fileName + u" | "_s + match.dish);
    return texts;
}

} // namespace

class TestArchiveSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void folding_data();
    void folding();
    void nameFilter_data();
    void nameFilter();
    void dishSearch_data();
    void dishSearch();
    void cancelStopsBeforeTheNextFile();
    void texts_data();
    void texts();

private:
    // Shared by dishSearch_data and dishSearch: the data function fills it, and it lives as long
    // as the test object, so the files stay in place while every row runs.
    QTemporaryDir m_dir;
    // Name of the link inside the folder whose target lies in a subfolder; set in dishSearch_data
    // and read by dishSearch.
    QString m_unreadable;
};

void TestArchiveSearch::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("ascii case") << u"Terrazza 12"_s << u"terrazza 12"_s;
    // Uppercase letters with accents from Windows-1252 lose both case and accent.
    QTest::newRow("accents of Windows-1252") << u"CAFFÈ Ñandú Ölfa"_s << u"caffe nandu olfa"_s;
    // A combining acute typed after the letter is dropped just like a precomposed accent.
    QTest::newRow("mark typed apart") << u"Cafe\u0301"_s << u"cafe"_s;
    QTest::newRow("sharp s as in full case folding") << u"Weißbier"_s << u"weissbier"_s;
    // The no-break space becomes a plain space, and ½ becomes 1, U+2044, 2.
    QTest::newRow("no-break space and fraction") << u"Sala\u00A02 ½"_s << u"sala 2 1\u20442"_s;
    QTest::newRow("outside the basic plane") << u"\U0001D400\U0001D41B"_s << u"ab"_s;
    // Leading blanks survive, so folding does not trim, and the euro sign stays as it is.
    QTest::newRow("euro sign kept") << u"  € 12,50"_s << u"  € 12,50"_s;
}

void TestArchiveSearch::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSearch(text), folded);
}

void TestArchiveSearch::nameFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("shown");

    // A null QDate. The no-filter row expects every name with it, so filter applies no day limit
    // for it.
    const QDate everyDay;
    QTest::newRow("no filter") << QString() << everyDay << listedNames();
    // Only the table part of an order name is searched. "12" finds tables 12, Terrazza 12 and 112
    // and the other name "Tavolo 12 copia", but not row 5, whose date and time are full of 12.
    QTest::newRow("table number anywhere in the table")
        << u"12"_s << everyDay << listed({0, 1, 3, 6}); // never the 7 of 12.12.2012 at 12.12.12
    QTest::newRow("accent and case folded") << u"caffe"_s << everyDay << listed({2});
    QTest::newRow("accent typed, name in capitals") << u"étoile"_s << everyDay << listed({4});
    // A leading no-break space and a trailing space are ignored.
    QTest::newRow("blanks around the text") << u"\u00A0terrazza "_s << everyDay << listed({1});
    QTest::newRow("dates are not tables") << u"2026"_s << everyDay << QStringList();
    // Names outside the order pattern are matched on their whole stem without the extension;
    // ".EUR" in capitals is still treated as the extension.
    QTest::newRow("other name matched whole, without extension") << u"vecchia com"_s << everyDay << listed({7});
    QTest::newRow("extension not searched") << u"eur"_s << everyDay << QStringList();
    // Blank text with a day selects by day alone: both orders of 14.12.2026.
    QTest::newRow("blank text, one day") << u"  "_s << QDate(2026, 12, 14) << listed({0, 1});
    QTest::newRow("text and day") << u"12"_s << QDate(2026, 12, 13) << listed({3});
    QTest::newRow("text of another day") << u"terrazza"_s << QDate(2026, 12, 13) << QStringList();
    // Other names carry no date, so any day restriction leaves them out.
    QTest::newRow("other names have no day") << u"copia"_s << QDate(2026, 12, 14) << QStringList();
    QTest::newRow("day without orders") << QString() << QDate(2026, 12, 15) << QStringList();
}

void TestArchiveSearch::nameFilter()
{
    QFETCH(QString, text);
    QFETCH(QDate, day);
    QFETCH(QStringList, shown);

    const ArchiveNameIndex index(listedNames());
    // size counts every name, including names outside the order pattern.
    QCOMPARE(index.size(), listedNames().size());
    // filter returns rows, and namesOf maps them back to names in index order.
    QCOMPARE(index.namesOf(index.filter(text, day)), shown);
    // Checks isBlankSearchText against QString::trimmed for each row's text, including the null
    // strings.
    QCOMPARE(isBlankSearchText(text), text.trimmed().isEmpty());
}

void TestArchiveSearch::dishSearch_data()
{
    // A failed QVERIFY in a data function aborts the test function for every row.
    QVERIFY(m_dir.isValid());
    const QString folder = m_dir.path();
    const QDate monday(2026, 12, 14);
    const QDate sunday(2026, 12, 13);
    // Four orders, newest first: a and b on 14.12 at 21 and 20, c and d on 13.12 at 13 and 12. The
    // check on the listing below expects this order.
    const QString a = orderName(u"1"_s, monday, QTime(21, 0));
    const QString b = orderName(u"2"_s, monday, QTime(20, 0));
    const QString c = orderName(u"3"_s, sunday, QTime(13, 0));
    const QString d = orderName(u"4"_s, sunday, QTime(12, 0));
    // File a holds two lines that both name Fiorentina, yet only its first one is expected, so the
    // search reports at most one dish per file.
    QVERIFY(writeOrder(
        folder, a,
        {dish(u"1"_s, u"Pizza Fiorentina"_s, u"9,00"_s), dish(u"1"_s, u"Bistecca alla Fiorentina"_s, u"45,00"_s)}));
    // A note names the dish but is no course of the order; a course without quantity is.
    QVERIFY(writeOrder(
        folder, b,
        {dish(QString(), u"niente Fiorentina stasera"_s, u"0"_s), dish(QString(), u"Tagliata"_s, u"18,00"_s)}));
    QVERIFY(writeOrder(folder, c,
                       {dish(u"2"_s, u"Acqua"_s, u"3,00"_s), dish(u"1"_s, u"Bistecca alla Fiorentina"_s, u"45,00"_s),
                        dish(u"2"_s, u"Caffè corretto"_s, u"3,00"_s)}));
    // Named like an order but leading out of the folder: the safe reader refuses it.
    const QString outside = QDir(m_dir.path()).filePath(u"elsewhere/order.txt"_s);
    // mkpath creates the subfolder inside the temporary folder. The listing check below shows that
    // neither it nor its order.txt counts as an archive name.
    QVERIFY(QDir().mkpath(QFileInfo(outside).path()));
    QVERIFY(writeOrder(QFileInfo(outside).path(), u"order.txt"_s, {dish(u"1"_s, u"Fiorentina"_s, u"45,00"_s)}));
    // d is a symbolic link to the file in the subfolder. It must be counted as read and reported
    // unreadable, and its Fiorentina line must never match.
    QVERIFY(QFile::link(outside, QDir(folder).filePath(d)));
    m_unreadable = d;

    const ArchiveNameIndex index(ListArchiveFiles(folder));
    // The listing holds the four order names only, in the newest-first order the rows rely on.
    QCOMPARE(index.names(), (QStringList{a, b, c, d}));

    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<qsizetype>("filesRead");

    // Never written, so it stands for a file removed after the listing.
    const QString gone = orderName(u"9"_s, monday, QTime(22, 0));
    const QStringList every = index.names();
    // filesRead is 4 for all four candidates, the refused link included.
    QTest::newRow("first course named, notes passed over")
        << u"FIORENTINA"_s << every << QStringList{a + u" | Pizza Fiorentina"_s, c + u" | Bistecca alla Fiorentina"_s}
        << qsizetype(4);
    QTest::newRow("accent folded") << u"caffe"_s << every << QStringList{c + u" | Caffè corretto"_s} << qsizetype(4);
    QTest::newRow("course without quantity")
        << u"tagli"_s << every << QStringList{b + u" | Tagliata"_s} << qsizetype(4);
    // rowsOfDay(sunday) gives c and d, so two files are read and d is still reported unreadable.
    QTest::newRow("one day's orders") << u"fiorentina"_s << index.namesOf(index.rowsOfDay(sunday))
                                      << QStringList{c + u" | Bistecca alla Fiorentina"_s} << qsizetype(2);
    // The missing file counts among the 2 files read but is not expected in unreadable, which in
    // this test only ever lists m_unreadable.
    QTest::newRow("file gone since the listing")
        << u"acqua"_s << QStringList{gone, c} << QStringList{c + u" | Acqua"_s} << qsizetype(2);
    // Blank text opens no file: filesRead is 0, and by the rule in dishSearch no unreadable entry
    // is expected.
    QTest::newRow("blank text reads nothing") << u"  "_s << every << QStringList() << qsizetype(0);
}

void TestArchiveSearch::dishSearch()
{
    QFETCH(QString, text);
    QFETCH(QStringList, candidates);
    QFETCH(QStringList, found);
    QFETCH(qsizetype, filesRead);

    const DishSearchResult result = searchDishes(m_dir.path(), candidates, text);
    QCOMPARE(matchTexts(result), found);
    QCOMPARE(result.filesRead, filesRead);
    QVERIFY(!result.cancelled);
    // The refused file is counted whenever it was among the files looked at, never matched.
    const QStringList unreadable =
        candidates.contains(m_unreadable) && filesRead > 0 ? QStringList{m_unreadable} : QStringList();
    QCOMPARE(result.unreadable, unreadable);
}

void TestArchiveSearch::cancelStopsBeforeTheNextFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList names;
    // Five orders on the same day, one a minute from 20:00, each with one Fiorentina line, so
    // every file matches.
    for (int i = 0; i < 5; ++i) {
        names.append(orderName(QString::number(i + 1), QDate(2026, 12, 14), QTime(20, i)));
        QVERIFY(writeOrder(dir.path(), names.last(), {dish(u"1"_s, u"Fiorentina"_s, u"45,00"_s)}));
    }

    // Uncancelled, progress follows every file up to the total.
    QList<std::pair<qsizetype, qsizetype>> steps;
    const auto record = [&steps](qsizetype done, qsizetype total) { steps.append({done, total}); };
    // With a null cancel flag the search runs to the end.
    DishSearchResult whole = searchDishes(dir.path(), names, u"fiorentina", nullptr, record);
    QCOMPARE(whole.matches.size(), 5);
    // The callback runs once per file, after that file is read, with the count so far and the
    // candidate count as total.
    QCOMPARE(steps, (QList<std::pair<qsizetype, qsizetype>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));

    // The browser cancels while the worker is busy: no further file is opened.
    steps.clear();
    // std::atomic lets another thread set the flag during the search; here the progress callback
    // sets it after the second file.
    std::atomic<bool> cancel{false};
    const DishSearchResult stopped =
        searchDishes(dir.path(), names, u"fiorentina", &cancel, [&](qsizetype done, qsizetype total) {
            record(done, total);
            if (done == 2)
                cancel = true;
        });
    // Cancelled after the second file: two files read, both matched, and no third progress call,
    // so the flag is checked before each next file is opened.
    QVERIFY(stopped.cancelled);
    QCOMPARE(stopped.filesRead, 2);
    QCOMPARE(stopped.matches.size(), 2);
    QCOMPARE(steps.size(), 2);
}

void TestArchiveSearch::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Counts in the counter's own form above them: digits only.
    QTest::newRow("shown") << shownOrdersText(12, 30'000) << u"Mostrate 12 comande su 30000."_s;
    // Exactly one takes the singular forms "Mostrata" and "comanda".
    QTest::newRow("one shown") << shownOrdersText(1, 30'000) << u"Mostrata 1 comanda su 30000."_s;
    QTest::newRow("none shown") << shownOrdersText(0, 7) << u"Mostrate 0 comande su 7."_s;
    // A word is looked for in tables and dishes alike: the line counts each kind of match.
    QTest::newRow("found by table and by dish")
        << shownMatchesText(1, 22, 30'000) << u"Mostrate 23 comande su 30000: 1 per tavolo, 22 per piatto."_s;
    // The singular follows the sum, 0 + 1 = 1, not either part.
    QTest::newRow("one found by dish") << shownMatchesText(0, 1, 4)
                                       << u"Mostrata 1 comanda su 4: 0 per tavolo, 1 per piatto."_s;
    QTest::newRow("none found") << shownMatchesText(0, 0, 4)
                                << u"Mostrate 0 comande su 4: 0 per tavolo, 0 per piatto."_s;
    QTest::newRow("item with its mark")
        << dishMatchItemText(DishMatch{u"Comanda al tavolo 1 del giorno 14.12.2026 alle ore 21.00.00.eur"_s,
                                       u"Bistecca alla Fiorentina"_s})
        << u"Comanda al tavolo 1 del giorno 14.12.2026 alle ore 21.00.00.eur — Bistecca alla Fiorentina"_s;
    QTest::newRow("progress") << dishSearchProgressText(1200, 30'000)
                              << u"Ricerca per piatto: 1200 comande lette su 30000…"_s;
    QTest::newRow("progress of one") << dishSearchProgressText(1, 4) << u"Ricerca per piatto: 1 comanda letta su 4…"_s;
    // With no unreadable file the text is empty rather than a message with 0.
    QTest::newRow("no unreadable") << dishSearchUnreadableText(0) << QString();
    QTest::newRow("one unreadable") << dishSearchUnreadableText(1)
                                    << u"1 comanda non leggibile: esclusa dalla ricerca per piatto."_s;
    QTest::newRow("unreadable") << dishSearchUnreadableText(3)
                                << u"3 comande non leggibili: escluse dalla ricerca per piatto."_s;
}

void TestArchiveSearch::texts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(TestArchiveSearch)
#include "tst_archivesearch.moc"
