/*
 * Checks the order archive. Each order is saved as one file whose name carries the table, date and
 * time, and which holds only the order's lines, Windows-1252 encoded and each ended by CR LF. The
 * tests cover building and parsing those names, the order in which listings sort them, saving and
 * re-saving, moving an order when its table is corrected, refusing bad table names, failures that
 * must leave earlier files untouched, deleting only plain archive files of the folder, and reading
 * files back with their totals. A re-save passes the name and lines it wrote before; saveOrder
 * removes that old file only when it still holds exactly those bytes, and reports the outcome in
 * OrderSave::previous.
 */
#include "core/Conventions.h"
#include "core/KitchenNotes.h"
#include "core/OrderArchive.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"
#include "support/DiskFull.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;

namespace {

// Three lines built from quantity, dish and line amount, each 73 characters long. The amounts
// total 7,00 + 18,50 + 1,20 = 26,70, the figure the totals tests expect.
const QStringList kThreeLines{
    buildOrderLine(u"2", u"Bruschetta", u"7,00"),
    buildOrderLine(u"1", u"Tagliata di manzo", u"18,50"),
    buildOrderLine(u"1", u"Caffè", u"1,20"),
};

} // namespace

class TestOrderArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerTextsFromTheClock();
    void fileName_data();
    void fileName();
    void parsingTheName();
    void savedFileIsTheLinesAlone();
    void savingAgainReplacesTheFile();
    void correctedTableMovesTheOrder_data();
    void correctedTableMovesTheOrder();
    void correctedTableTakesTheNextFreeSecond();
    void refusals_data();
    void refusals();
    void refusedTableCharacters_data();
    void refusedTableCharacters();
    void failedSaveKeepsEarlierFile();
    void listingSeesOnlyArchiveFilesOfTheFolder();
    void sortingNewestFirst();
    void deleting();
    void deletingWhatCannotBeDeleted();
    void readingBackTrimsAndTotals();
    void typedOrderRoundTrip();
    void exampleOrdersAreArchiveFiles();
};

void TestOrderArchive::headerTextsFromTheClock()
{
    // The archive name cuts these texts at fixed positions, so their layout is fixed too.
    const QDateTime stamp(QDate(2024, 2, 1), QTime(9, 3, 7));
    // The date is zero-padded as dd/MM/yyyy and the time as HH:mm:ss. The archive name uses the
    // same digits with dots as separators.
    const OrderHeader header{u"5"_qs, formatOrderDate(stamp.date()), formatOrderTime(stamp.time())};
    QCOMPARE(header.date, u"01/02/2024"_qs);
    QCOMPARE(header.time, u"09:03:07"_qs);
    QCOMPARE(archiveFileName(header), u"Comanda al tavolo 5 del giorno 01.02.2024 alle ore 09.03.07.eur"_qs);
    QCOMPARE(formatOrderTime(QTime(23, 59, 59)), u"23:59:59"_qs);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder path is made absolute with "sub/.." resolved, even though sub does not exist, and
    // always ends with a slash. A second call returns it unchanged.
    const QString folder = programFolderPath(dir.path() + u"/sub/.."_qs);
    QVERIFY(folder.endsWith(u'/'));
    QCOMPARE(folder, QDir(dir.path()).absolutePath() + u'/');
    QCOMPARE(programFolderPath(folder), folder);
}

void TestOrderArchive::fileName_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("table 12") << u"12"_qs << u"06/11/2023"_qs << u"20:05:42"_qs
                              << u"Comanda al tavolo 12 del giorno 06.11.2023 alle ore 20.05.42.eur"_qs;
    QTest::newRow("table 5") << u"5"_qs << u"01/02/2024"_qs << u"09:03:07"_qs
                             << u"Comanda al tavolo 5 del giorno 01.02.2024 alle ore 09.03.07.eur"_qs;
    // Outer blanks of the table are dropped from the name; inner ones are kept.
    QTest::newRow("inner blanks kept, outer dropped")
        << u"  Sala 2 "_qs << u"31/12/2026"_qs << u"23:59:59"_qs
        << u"Comanda al tavolo Sala 2 del giorno 31.12.2026 alle ore 23.59.59.eur"_qs;
}

void TestOrderArchive::fileName()
{
    QFETCH(QString, table);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, expected);
    QCOMPARE(archiveFileName({table, date, time}), expected);
}

void TestOrderArchive::parsingTheName()
{
    const std::optional<OrderHeader> header =
        parseArchiveFileName(u"Comanda al tavolo Sala 2 del giorno 06.11.2023 alle ore 20.05.42.eur");
    QVERIFY(header);
    QCOMPARE(header->table, u"Sala 2"_qs);
    QCOMPARE(header->date, u"06/11/2023"_qs);
    QCOMPARE(header->time, u"20:05:42"_qs);
    QVERIFY(!parseArchiveFileName(u"appunti.eur"));
    // A single-digit day does not fit the fixed layout, so the name is not parsed.
    QVERIFY(!parseArchiveFileName(u"Comanda al tavolo 1 del giorno 6.11.2023 alle ore 20.05.42.eur"));
    // A line break after the extension makes another name, which the listing sorts last.
    const QString trailing = u"Comanda al tavolo 1 del giorno 06.11.2023 alle ore 20.05.42.eur\n"_qs;
    QVERIFY(!parseArchiveFileName(trailing));
    // Names that do not parse sort after orders, by name regardless of letter case, so appunti
    // comes first here.
    QStringList withTrailing{trailing, u"appunti.eur"_qs};
    sortArchiveFiles(withTrailing);
    QCOMPARE(withTrailing, (QStringList{u"appunti.eur"_qs, trailing}));

    // A name made by hand with a line break in its table: the listing sorts it by its date,
    // so it must read as an order too, never as a name the archive does not know.
    const QString odd = u"Comanda al tavolo 4\nbis del giorno 06.11.2023 alle ore 20.05.42.eur"_qs;
    const std::optional<OrderHeader> oddHeader = parseArchiveFileName(odd);
    QVERIFY(oddHeader);
    QCOMPARE(oddHeader->table, u"4\nbis"_qs);
    QStringList names{u"appunti.eur"_qs, odd};
    sortArchiveFiles(names);
    QCOMPARE(names.first(), odd);
}

void TestOrderArchive::savedFileIsTheLinesAlone()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const OrderHeader header{u"12"_qs, u"06/11/2023"_qs, u"20:05:42"_qs};
    QCOMPARE(saveOrder(dir.path(), header, kThreeLines).result, SaveOrderResult::Saved);

    // The file holds no header: it is exactly the stored expected bytes, 3 x (73 characters + CR
    // LF) = 225 bytes.
    const QByteArray bytes = readBytes(dir.filePath(archiveFileName(header)));
    QCOMPARE(bytes, fixtureBytes(u"order-saved.eur"_qs));
    QCOMPARE(bytes.size(), 3 * (73 + 2));
    // A single entry proves that no temporary or hidden file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
}

void TestOrderArchive::savingAgainReplacesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const OrderHeader header{u"7"_qs, u"06/11/2023"_qs, u"20:15:07"_qs};
    const OrderSave first = saveOrder(dir.path(), header, kThreeLines);
    QCOMPARE(first.result, SaveOrderResult::Saved);
    QCOMPARE(first.fileName, archiveFileName(header));
    // The same order saved again by the till that wrote it replaces its own file.
    const OrderSave again = saveOrder(dir.path(), header, kThreeLines.mid(0, 1), {first.fileName, kThreeLines});
    QCOMPARE(again.result, SaveOrderResult::Saved);
    QCOMPARE(again.fileName, first.fileName);
    QCOMPARE(again.previous, PreviousArchiveFile::None);
    QCOMPARE(ListArchiveFiles(dir.path()).size(), 1);
    // Lines read back are trimmed of outer blanks.
    QCOMPARE(readArchiveFile(dir.filePath(archiveFileName(header))), QStringList{trimBlanks(kThreeLines[0])});
}

void TestOrderArchive::correctedTableMovesTheOrder_data()
{
    // meanwhile says what another till did to the first file before the corrected save. "lf" has
    // the same lines with LF endings, "link" replaces the file by a symbolic link to a copy, and
    // "protected" takes away write permission.
    QTest::addColumn<QString>("meanwhile"); // what became of the first file before the second save
    QTest::addColumn<PreviousArchiveFile>("previous");
    QTest::newRow("as this till wrote it") << u"untouched"_qs << PreviousArchiveFile::Removed;
    QTest::newRow("deleted by another till") << u"deleted"_qs << PreviousArchiveFile::Gone;
    QTest::newRow("rewritten by another till") << u"rewritten"_qs << PreviousArchiveFile::ChangedByOthers;
    // The check compares bytes exactly, so changing only the line endings counts as a change by
    // others, and the file is kept.
    QTest::newRow("same lines without CR") << u"lf"_qs << PreviousArchiveFile::ChangedByOthers;
    // A link counts as changed even when its target holds the same bytes; neither the link nor its
    // target is removed.
    QTest::newRow("replaced by a link") << u"link"_qs << PreviousArchiveFile::ChangedByOthers;
    QTest::newRow("write-protected") << u"protected"_qs << PreviousArchiveFile::NotRemovable;
}

// Saved as Sala2, corrected to 15 and saved: one order, one file. The order keeps its date and
// time, its new name is created exclusively, and the old file goes only when it still holds
// what this till wrote there.
void TestOrderArchive::correctedTableMovesTheOrder()
{
    QFETCH(QString, meanwhile);
    QFETCH(PreviousArchiveFile, previous);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const OrderHeader header{u"Sala2"_qs, u"06/11/2023"_qs, u"20:15:07"_qs};
    const OrderSave first = saveOrder(dir.path(), header, kThreeLines);
    QCOMPARE(first.result, SaveOrderResult::Saved);
    const QString firstPath = dir.filePath(first.fileName);
    const QByteArray others = encodeWindows1252(kThreeLines.mid(0, 2).join(u"\r\n"_qs) + u"\r\n"_qs);
    if (meanwhile == u"deleted"_qs) {
        QVERIFY(QFile::remove(firstPath));
    } else if (meanwhile == u"rewritten"_qs) {
        QVERIFY(writeBytes(firstPath, others));
    } else if (meanwhile == u"lf"_qs) {
        QVERIFY(writeBytes(firstPath, encodeWindows1252(kThreeLines.join(u'\n') + u'\n')));
    } else if (meanwhile == u"link"_qs) {
        QVERIFY(writeBytes(dir.filePath(u"altra.txt"_qs), readBytes(firstPath)));
        QVERIFY(QFile::remove(firstPath));
        QVERIFY(QFile::link(u"altra.txt"_qs, firstPath));
    } else if (meanwhile == u"protected"_qs) {
        QVERIFY(QFile::setPermissions(firstPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    // Bytes are recorded only for a plain file, so they can be compared after the save. For a
    // link, before stays empty and the comparison is skipped.
    const QByteArray before = QFileInfo(firstPath).isSymLink() ? QByteArray() : readBytes(firstPath);

    // The corrected table has outer blanks, which the new name drops.
    const OrderHeader corrected{u" 15 "_qs, header.date, header.time};
    const QStringList lines = kThreeLines.mid(1);
    const OrderSave second = saveOrder(dir.path(), corrected, lines, {first.fileName, kThreeLines});
    QCOMPARE(second.result, SaveOrderResult::Saved);
    QCOMPARE(second.fileName, u"Comanda al tavolo 15 del giorno 06.11.2023 alle ore 20.15.07.eur"_qs);
    QCOMPARE(second.previous, previous);
    QCOMPARE(readArchiveFile(dir.filePath(second.fileName)), QStringList({trimBlanks(lines[0]), trimBlanks(lines[1])}));
    const bool kept = previous == PreviousArchiveFile::ChangedByOthers || previous == PreviousArchiveFile::NotRemovable;
    // exists() follows links, so isSymLink is checked too, to see a link that is still there.
    QCOMPARE(QFileInfo(firstPath).exists() || QFileInfo(firstPath).isSymLink(), kept);
    if (kept && !before.isEmpty())
        QCOMPARE(readBytes(firstPath), before);
    if (meanwhile == u"link"_qs)
        QVERIFY(QFile::exists(dir.filePath(u"altra.txt"_qs)));
    // Write permission comes back so the temporary folder can remove the file.
    QFile::setPermissions(firstPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestOrderArchive::correctedTableTakesTheNextFreeSecond()
{
    // Another till holds table 15 at that very second: the order moves to the next free one,
    // and still leaves no file under its old table. A first save never removes anything.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const OrderHeader header{u"Sala2"_qs, u"06/11/2023"_qs, u"20:15:07"_qs};
    const OrderHeader others{u"15"_qs, header.date, header.time};
    // A first save has nothing earlier to remove, so previous is None.
    QCOMPARE(saveOrder(dir.path(), others, kThreeLines.mid(0, 1)).previous, PreviousArchiveFile::None);
    const OrderSave first = saveOrder(dir.path(), header, kThreeLines);
    // Table 15 at this second already belongs to the other till's file. The move therefore takes
    // 20:15:08, and the returned header carries that time.
    const OrderSave second = saveOrder(dir.path(), others, kThreeLines, {first.fileName, kThreeLines});
    QCOMPARE(second.result, SaveOrderResult::Saved);
    QCOMPARE(second.header.time, u"20:15:08"_qs);
    QCOMPARE(second.previous, PreviousArchiveFile::Removed);
    // The listing puts the newer second first, and the other till's file stays as it was written.
    QCOMPARE(
        ListArchiveFiles(dir.path()),
        (QStringList{u"Comanda al tavolo 15 del giorno 06.11.2023 alle ore 20.15.08.eur"_qs, archiveFileName(others)}));
    QCOMPARE(readArchiveFile(dir.filePath(archiveFileName(others))), QStringList{trimBlanks(kThreeLines[0])});
    // The message shows the new table trimmed.
    QCOMPARE(orderMovedMessage(u"Sala2", u" 15 "), u"Comanda spostata dal tavolo Sala2 al tavolo 15."_qs);
}

void TestOrderArchive::refusals_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<SaveOrderResult>("result");

    // A blank table is reported before an empty line list, and blank includes tabs and the
    // no-break and ideographic spaces of the later row.
    QTest::newRow("blank table, checked before the lines") << u"   "_qs << false << SaveOrderResult::MissingTable;
    QTest::newRow("blank table with lines") << u" \t"_qs << true << SaveOrderResult::MissingTable;
    QTest::newRow("no lines") << u"4"_qs << false << SaveOrderResult::NoLines;
    // Any separator in the table makes the save fail, and the refusals test then checks that
    // nothing was written.
    QTest::newRow("slash") << u"../fuori"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("slash alone") << u"1/2"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("backslash") << u"..\\fuori"_qs << true << SaveOrderResult::Failed;
    // Each reserved file-name character is tried alone between two letters.
    for (const QChar c : QStringView(u":*?\"<>|")) {
        const QString table = u"T"_qs + c + u"1"_qs;
        QTest::newRow(qPrintable(u"character "_qs + c)) << table << true << SaveOrderResult::Failed;
    }
    QTest::newRow("control character inside") << u"T\u0007x"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("inner tab") << u"Sala\t2"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("no-break spaces only") << u"\u00A0\u00A0\u3000"_qs << true << SaveOrderResult::MissingTable;
    QTest::newRow("right-to-left override") << u"Sala \u202E21"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("zero-width space") << u"1\u200B"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("C1 control inside") << u"T\u0085x"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("DEL inside") << u"T\u007Fx"_qs << true << SaveOrderResult::Failed;
    QTest::newRow("line separator inside") << u"Sala\u2028x"_qs << true << SaveOrderResult::Failed;
    // A lone surrogate cannot be encoded, so it is refused like the control and direction
    // characters above.
    QTest::newRow("lone surrogate") << u"T\xD800x"_qs << true << SaveOrderResult::Failed;
}

// What keeps a table's name out of an archive file name, each character named once.
void TestOrderArchive::refusedTableCharacters_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("refused");

    QTest::newRow("plain name") << u"Sala 2"_qs << QString();
    QTest::newRow("accents, inner no-break space, emoji") << u"Caff\u00E8\u00A0Bar \U0001F35C"_qs << QString();
    // The refused characters are listed once each, in the order they first appear.
    QTest::newRow("separators, once each, in order") << u"a/b\\c/d"_qs << u"/\\"_qs;
    QTest::newRow("the other file-name characters") << u"|:*?\"<>"_qs << u"|:*?\"<>"_qs;
    QTest::newRow("direction controls") << u"\u202Eabc\u200F\u2066"_qs << u"\u202E\u200F\u2066"_qs;
    QTest::newRow("controls, C0, DEL and C1") << u"\u0001a\u007F\u0085\u009B"_qs << u"\u0001\u007F\u0085\u009B"_qs;
    QTest::newRow("byte-order mark inside") << u"1\uFEFF2"_qs << u"\uFEFF"_qs;
}

void TestOrderArchive::refusedTableCharacters()
{
    QFETCH(QString, table);
    QFETCH(QString, refused);
    QCOMPARE(refusedTableNameCharacters(table), refused);
    // isValidTableName must agree with an empty refusal list.
    QCOMPARE(isValidTableName(table), refused.isEmpty());
}

void TestOrderArchive::refusals()
{
    QFETCH(QString, table);
    QFETCH(bool, withLines);
    QFETCH(SaveOrderResult, result);

    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    // The archive folder is a subfolder, so the check below can also see anything written beside
    // it in its parent.
    const QString folder = parent.filePath(u"cassa"_qs);
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(
        saveOrder(folder, {table, u"06/11/2023"_qs, u"20:05:42"_qs}, withLines ? kThreeLines : QStringList()).result,
        result);
    // Nothing at all was written, neither in the program folder nor beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"cassa"_qs});
}

void TestOrderArchive::failedSaveKeepsEarlierFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const OrderHeader header{u"3"_qs, u"06/11/2023"_qs, u"20:05:42"_qs};
    QCOMPARE(saveOrder(dir.path(), header, kThreeLines).result, SaveOrderResult::Saved);
    const QByteArray before = readBytes(dir.filePath(archiveFileName(header)));

    // The program folder vanished (a share went away): the save fails and creates nothing.
    QCOMPARE(saveOrder(dir.filePath(u"gone"_qs), header, kThreeLines).result, SaveOrderResult::Failed);
    QVERIFY(!QFile::exists(dir.filePath(u"gone"_qs)));
    QCOMPARE(readBytes(dir.filePath(archiveFileName(header))), before);

    // A folder without write permission, for root too: no save, nothing changed.
    {
        // ReadOnlyFolder is only applied when active() is true. While it is in scope, both a
        // re-save and a new save must fail.
        ReadOnlyFolder readOnly(dir.path());
        if (readOnly.active()) {
            QCOMPARE(
                saveOrder(dir.path(), header, kThreeLines.mid(0, 1), {archiveFileName(header), kThreeLines}).result,
                SaveOrderResult::Failed);
            QCOMPARE(saveOrder(dir.path(), {u"4"_qs, header.date, header.time}, kThreeLines).result,
                     SaveOrderResult::Failed);
        } else {
            qWarning("the folder could not be made read-only here; that case is not checked");
        }
    }
    // After the folder is writable again, the earlier file still holds its bytes and is still the
    // only archive file.
    QCOMPARE(readBytes(dir.filePath(archiveFileName(header))), before);
    QCOMPARE(ListArchiveFiles(dir.path()).size(), 1);

#ifdef Q_OS_UNIX
    // The disk fills up while the same order is saved again with more lines.
    SaveOrderResult result = SaveOrderResult::Saved;
    {
        // DiskFull sets a file size limit, so a rewrite with twice the lines cannot be completed.
        // The result is kept so the checks run after the limit is lifted at the end of the block.
        DiskFull full;
        if (!full.active())
            QSKIP("The file size limit cannot be set here");
        result =
            saveOrder(dir.path(), header, kThreeLines + kThreeLines, {archiveFileName(header), kThreeLines}).result;
    }
    QCOMPARE(result, SaveOrderResult::Failed);
    QCOMPARE(readBytes(dir.filePath(archiveFileName(header))), before);
    QCOMPARE(ListArchiveFiles(dir.path()).size(), 1);
    // No partial or temporary file is left: the folder still holds one plain file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
#endif
}

void TestOrderArchive::listingSeesOnlyArchiveFilesOfTheFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only regular files directly in the folder whose names end in .eur, in any letter case, are
    // listed. .eur.bak, directories named .eur and files in subfolders are left out.
    QDir folder(dir.path());
    QCOMPARE(ListArchiveFiles(dir.path()), QStringList());

    QVERIFY(writeBytes(folder.filePath(u"Comanda al tavolo 2 del giorno 06.11.2023 alle ore 20.05.42.eur"_qs), "x"));
    QVERIFY(writeBytes(folder.filePath(u"Comanda al tavolo 10 del giorno 06.11.2023 alle ore 21.00.00.eur"_qs), "x"));
    QVERIFY(writeBytes(folder.filePath(u"VECCHIA.EUR"_qs), "x"));
    QVERIFY(writeBytes(folder.filePath(u"Listino_Vini.lst"_qs), "x"));
    QVERIFY(writeBytes(folder.filePath(u"copia.eur.bak"_qs), "x"));
    QVERIFY(folder.mkdir(u"cartella.eur"_qs));
    QVERIFY(folder.mkdir(u"backup"_qs));
    QVERIFY(
        writeBytes(folder.filePath(u"backup/Comanda al tavolo 1 del giorno 01.01.2024 alle ore 10.00.00.eur"_qs), "x"));

    // The newest order comes first. A name that is not an order, such as VECCHIA.EUR, comes after
    // every order.
    QCOMPARE(ListArchiveFiles(dir.path()),
             (QStringList{u"Comanda al tavolo 10 del giorno 06.11.2023 alle ore 21.00.00.eur"_qs,
                          u"Comanda al tavolo 2 del giorno 06.11.2023 alle ore 20.05.42.eur"_qs, u"VECCHIA.EUR"_qs}));
    // A missing folder gives an empty list, not an error.
    QCOMPARE(ListArchiveFiles(folder.filePath(u"missing"_qs)), QStringList());
}

void TestOrderArchive::sortingNewestFirst()
{
    // Day, month and year each outrank the time; orders of the same second follow the
    // list order of their names; other names come last, in list order.
    QStringList names{
        u"appunti.eur"_qs,
        u"Comanda al tavolo 5 del giorno 31.12.2023 alle ore 23.59.59.eur"_qs,
        u"Comanda al tavolo 1 del giorno 01.01.2024 alle ore 00.00.00.eur"_qs,
        u"Comanda al tavolo 9 del giorno 02.11.2023 alle ore 20.00.00.eur"_qs,
        u"Comanda al tavolo 10 del giorno 01.12.2023 alle ore 08.00.00.eur"_qs,
        u"Comanda al tavolo 2 del giorno 01.12.2023 alle ore 08.00.00.eur"_qs,
        u"Comanda al tavolo 3 del giorno 01.12.2023 alle ore 12.30.00.eur"_qs,
        u"Comanda al tavolo 4 del giorno 1.12.2023 alle ore 12.30.00.eur"_qs,
        u"Comanda al tavolo  del giorno 01.12.2023 alle ore 12.30.xx.eur"_qs,
        u"Archivio.EUR"_qs,
        u"COMANDA AL TAVOLO 7 DEL GIORNO 15.06.2022 ALLE ORE 13.00.00.EUR"_qs,
    };
    sortArchiveFiles(names);
    // A new year's first second beats the previous year's last, and a later month beats an earlier
    // day. Names with letters in the time or a single-digit day sort among the non-orders.
    QCOMPARE(names, (QStringList{
                        u"Comanda al tavolo 1 del giorno 01.01.2024 alle ore 00.00.00.eur"_qs,
                        u"Comanda al tavolo 5 del giorno 31.12.2023 alle ore 23.59.59.eur"_qs,
                        u"Comanda al tavolo 3 del giorno 01.12.2023 alle ore 12.30.00.eur"_qs,
                        u"Comanda al tavolo 10 del giorno 01.12.2023 alle ore 08.00.00.eur"_qs,
                        u"Comanda al tavolo 2 del giorno 01.12.2023 alle ore 08.00.00.eur"_qs,
                        u"Comanda al tavolo 9 del giorno 02.11.2023 alle ore 20.00.00.eur"_qs,
                        u"COMANDA AL TAVOLO 7 DEL GIORNO 15.06.2022 ALLE ORE 13.00.00.EUR"_qs,
                        u"appunti.eur"_qs,
                        u"Archivio.EUR"_qs,
                        u"Comanda al tavolo  del giorno 01.12.2023 alle ore 12.30.xx.eur"_qs,
                        u"Comanda al tavolo 4 del giorno 1.12.2023 alle ore 12.30.00.eur"_qs,
                    }));
}

void TestOrderArchive::deleting()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir folder(dir.path());
    const QString name = u"Comanda al tavolo 2 del giorno 06.11.2023 alle ore 20.05.42.eur"_qs;
    QVERIFY(writeBytes(folder.filePath(name), "x"));
    QVERIFY(writeBytes(folder.filePath(u"Listino_Vini.lst"_qs), "x"));
    QVERIFY(folder.mkdir(u"sub"_qs));
    QVERIFY(writeBytes(folder.filePath(u"sub/a.eur"_qs), "x"));
    QVERIFY(folder.mkdir(u"cartella.eur"_qs));

    // Deletion is refused for anything that is not a plain archive file directly in the folder:
    // another extension, a path with a slash, a parent reference or a directory.
    QCOMPARE(deleteArchiveFile(dir.path(), u"Listino_Vini.lst"), DeleteArchiveResult::Failed);
    QCOMPARE(deleteArchiveFile(dir.path(), u"sub/a.eur"), DeleteArchiveResult::Failed);
    QCOMPARE(deleteArchiveFile(dir.path(), u"../a.eur"), DeleteArchiveResult::Failed);
    QCOMPARE(deleteArchiveFile(dir.path(), u"cartella.eur"), DeleteArchiveResult::Failed);
    QVERIFY(QFile::exists(folder.filePath(u"sub/a.eur"_qs)));
    QVERIFY(QFile::exists(folder.filePath(u"Listino_Vini.lst"_qs)));
    QVERIFY(folder.exists(u"cartella.eur"_qs));

    QCOMPARE(deleteArchiveFile(dir.path(), name), DeleteArchiveResult::Deleted);
    QVERIFY(!QFile::exists(folder.filePath(name)));
    // A file already gone gives Missing, not Failed.
    QCOMPARE(deleteArchiveFile(dir.path(), name), DeleteArchiveResult::Missing); // someone else was first
    QCOMPARE(ListArchiveFiles(dir.path()), QStringList());
}

void TestOrderArchive::deletingWhatCannotBeDeleted()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir folder(dir.path());
    const QString name = u"Comanda al tavolo 2 del giorno 06.11.2023 alle ore 20.05.42.eur"_qs;
    const QString path = folder.filePath(name);
    QVERIFY(writeBytes(path, "x"));

    // Write-protected: kept, as Windows would keep it, even though this folder allows removal.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QCOMPARE(deleteArchiveFile(dir.path(), name), DeleteArchiveResult::Failed);
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));

#ifdef Q_OS_UNIX
    // A folder that refuses every change.
    {
        ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.active())
            QSKIP("this process can write to any folder");
        QCOMPARE(deleteArchiveFile(dir.path(), name), DeleteArchiveResult::Failed);
    }
    QVERIFY(QFile::exists(path));
#endif
    // Once the folder and the file are writable again, the same delete succeeds.
    QCOMPARE(deleteArchiveFile(dir.path(), name), DeleteArchiveResult::Deleted);
}

void TestOrderArchive::readingBackTrimsAndTotals()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const OrderHeader header{u"9"_qs, u"06/11/2023"_qs, u"20:05:42"_qs};
    QCOMPARE(saveOrder(dir.path(), header, kThreeLines).result, SaveOrderResult::Saved);
    const QStringList lines = readArchiveFile(dir.filePath(archiveFileName(header)));
    QCOMPARE(lines.size(), 3);
    for (qsizetype i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i], trimBlanks(kThreeLines[i]));
    // The amounts are read from position 59 onward: 7,00 + 18,50 + 1,20 = 26,70.
    QCOMPARE(orderTotalText(lines, AmountColumn::FromPosition59), u"26,70"_qs);
    // A missing file reads as an empty list.
    QCOMPARE(readArchiveFile(dir.filePath(u"missing.eur"_qs)), QStringList());
}

void TestOrderArchive::typedOrderRoundTrip()
{
    // An order saved from its typed form is the file its texts make, and reads back as the
    // same lines, each as stored.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name's date and time come from the QDateTime, in the same layout as the header texts.
    Order order{u"9"_qs, QDateTime(QDate(2023, 11, 6), QTime(20, 5, 42)), orderLinesOf(kThreeLines)};
    // kitchenNoteLine returns an optional, dereferenced here. The note becomes the fourth line.
    order.lines.append(*kitchenNoteLine(u"senza ghiaccio"));
    const OrderSave save = saveOrder(dir.path(), order);
    QCOMPARE(save.result, SaveOrderResult::Saved);
    QCOMPARE(save.fileName, u"Comanda al tavolo 9 del giorno 06.11.2023 alle ore 20.05.42.eur"_qs);
    // Each line is written as its text, with no trimming, followed by CR LF.
    QByteArray expected;
    for (const OrderLine &line : std::as_const(order.lines))
        expected += encodeWindows1252(line.text()) + "\r\n";
    QCOMPARE(readBytes(dir.filePath(save.fileName)), expected);
    const OrderFileRead read = readOrderFile(dir.filePath(save.fileName));
    QCOMPARE(read.status, FileReadStatus::Read);
    QCOMPARE(read.lines.size(), 4);
    for (qsizetype i = 0; i < read.lines.size(); ++i)
        QCOMPARE(read.lines[i].text(), trimBlanks(order.lines[i].text()));
    // The note is still recognised as a kitchen note after reading back, and it adds nothing to
    // the total, which stays 26,70.
    QVERIFY(read.lines[3].isKitchenNote());
    QCOMPARE(computeOrderTotal(read.lines, AmountColumn::FromPosition59).text(), u"26,70"_qs);
    QCOMPARE(readOrderFile(dir.filePath(u"missing.eur"_qs)).status, FileReadStatus::Missing);
}

void TestOrderArchive::exampleOrdersAreArchiveFiles()
{
    // The example archive beside the example trattoria: real archive files, each line as the
    // order screen builds it.
    const QString folder = QStringLiteral(BRISELLA_SOURCE_DIR "/examples/archivio");
    const QStringList names = ListArchiveFiles(folder);
    // The five orders of November 2023 and a fortnight of December 2026 for the takings.
    QCOMPARE(names.size(), 62);
    // Sorted newest first, so the first name is the latest order and the last name the oldest.
    QCOMPARE(names.first(), u"Comanda al tavolo 8 del giorno 13.12.2026 alle ore 21.04.45.eur"_qs);
    QCOMPARE(names.last(), u"Comanda al tavolo 12 del giorno 05.11.2023 alle ore 19.48.20.eur"_qs);
    for (const QString &name : names) {
        QVERIFY2(parseArchiveFileName(name).has_value(), qPrintable(name));
        const QByteArray bytes = readBytes(folder + u'/' + name);
        // The last piece after splitting on CR LF must be empty, which proves the file ends with
        // CR LF.
        QStringList raw = decodeWindows1252(bytes).split(u"\r\n"_qs);
        QVERIFY2(raw.takeLast().isEmpty(), qPrintable(name));
        QVERIFY(!raw.isEmpty());
        // Fields are cut as quantity in positions 1 to 4, dish in 5 to 54 and amount in 59 to 73.
        // Rebuilding each line from them must give back the same text.
        for (const QString &line : raw)
            QCOMPARE(line, buildOrderLine(trimBlanks(Mid(line, 1, 4)), trimBlanks(Mid(line, 5, 50)),
                                          trimBlanks(Mid(line, 59, 15))));
        QVERIFY(orderTotalText(raw) != u"0,00"_qs);
    }
    // One known order is read through readArchiveFile and must total 122,60.
    QCOMPARE(
        orderTotalText(readArchiveFile(folder + u"/Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.15.07.eur"_qs),
                       AmountColumn::FromPosition59),
        u"122,60"_qs);
}

QTEST_GUILESS_MAIN(TestOrderArchive)
#include "tst_orderarchive.moc"
