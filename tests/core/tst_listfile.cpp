/*
 * Exercises the list-file layer with QtTest: building and parsing fixed-column price-list lines,
 * writing them as Windows-1252 with CRLF endings, reading files in several encodings and line-end
 * forms, sorting entries, and merging or saving one till's edits against a file another till
 * changed. Most tests write into a QTemporaryDir and compare exact bytes through the readBytes and
 * writeBytes helpers, so both the on-disk form and the string form are pinned. Each data-driven
 * test pairs a _data slot that adds named rows with a test that fetches the columns by name. The
 * merge and save tests pass lambdas that answer the conflict and dropping questions and record
 * what was asked. One test also checks that the examples folder holds exactly the expected files,
 * each already in the written format.
 */
#include "core/AllergenFile.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"
#include "support/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;

// QtTest runs each private slot as a test; a slot ending in _data runs first and fills the rows
// that its namesake fetches with QFETCH, one run per row.
class TestListFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bruschettaIsSixtyEightBytes();
    void reloadedLineLosesTrailingBlanksButReadsTheSame();
    void longNamesAndPrices();
    void charactersBeyondTheBmpKeepTheColumns_data();
    void charactersBeyondTheBmpKeepTheColumns();
    void whatTheFileCanHold_data();
    void whatTheFileCanHold();
    void readingForms_data();
    void readingForms();
    void emptyListIsEmptyFile();
    void failedWriteKeepsPreviousList();
    void ordering_data();
    void ordering();
    void exampleTrattoriaIsInFileFormat();
    void mergingTwoTillsEdits_data();
    void mergingTwoTillsEdits();
    void savingAfterAnotherTill_data();
    void savingAfterAnotherTill();
};

namespace {

// A price-list line as the screen adds it (padded) and as the file gives it back (trimmed).
QString added(const QString &name, const QString &price)
{
    // Padded lines stand for lines this till's screen holds; in the merge rows they show that a
    // merged line came from this till.
    return buildPriceListLine(name, price);
}

QString read(const QString &name, const QString &price)
{
    // The trailing blanks are cut here, so this form matches a line that came out of readListFile,
    // that is, from the other till's file.
    return trimBlanks(buildPriceListLine(name, price));
}

} // namespace

void TestListFile::bruschettaIsSixtyEightBytes()
{
    // Traced layout: the 10-character name is padded with 40 blanks to 50, then come the
    // 4-character separator "  € ", the 4-character price and 8 blanks, so 50 + 4 + 4 + 8 = 66.
    const QString line = buildPriceListLine(u"Bruschetta", u"2,50");
    QCOMPARE(line.size(), 66);
    QCOMPARE(line, u"Bruschetta"_qs + QString(40, u' ') + u"  \u20AC 2,50"_qs + QString(8, u' '));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Listino_Antipasti.lst"_qs);
    QVERIFY(writeListFile(path, {line}));
    // On disk the euro sign is the single Windows-1252 byte 0x80 and CRLF adds two bytes, so 66
    // characters become 68 bytes.
    const QByteArray expected = QByteArray("Bruschetta") + QByteArray(40, ' ') + QByteArray("  \x80 2,50")
                                + QByteArray(8, ' ') + QByteArray("\r\n");
    QCOMPARE(readBytes(path), expected);
    QCOMPARE(expected.size(), 68);
}

void TestListFile::reloadedLineLosesTrailingBlanksButReadsTheSame()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Listino_Antipasti.lst"_qs);
    const QString built = buildPriceListLine(u"Bruschetta", u"2,50");
    QVERIFY(writeListFile(path, {built}));

    // Reading trims the 8 trailing blanks, which leaves 58 characters; writing that back gives 58
    // bytes plus the CRLF.
    const QStringList loaded = readListFile(path);
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(loaded[0].size(), 58);
    QVERIFY(writeListFile(path, loaded));
    QCOMPARE(readBytes(path).size(), 58 + 2);

    // Both the padded and the trimmed form must parse to the same name and price, since a list can
    // hold either form.
    for (const QString &form : {built, loaded[0]}) {
        QCOMPARE(priceListLineName(form), u"Bruschetta"_qs);
        QCOMPARE(priceListLinePrice(form), u"2,50"_qs);
    }
}

void TestListFile::longNamesAndPrices()
{
    // The 50th character is 'z', so a cut after position 50 is visible; the 51st character 'X'
    // must be dropped.
    const QString fifty = QString(49, u'a') + u'z';
    const QString line = buildPriceListLine(fifty + u"X"_qs, u"123456789012,00");
    QCOMPARE(line.size(), 66);
    QCOMPARE(line.mid(0, 50), fifty);
    // The separator sits in columns 50 to 53 whatever the length of the name.
    QCOMPARE(line.mid(50, 4), u"  \u20AC "_qs);
    QCOMPARE(priceListLineName(line), fifty);
    // The price column holds 12 characters after the separator (50 + 4 + 12 = 66), so the
    // 15-character price loses its ",00".
    QCOMPARE(priceListLinePrice(line), u"123456789012"_qs);
    // Blanks typed around the name do not shift the columns.
    QCOMPARE(buildPriceListLine(u"  Acqua  ", u" 1,00 ").indexOf(u'\u20AC'), 52);
}

// A name with an emoji is one character per emoji wherever it is padded, cut or read, so
// the separator and the price stay in their columns, in the list and in the file.
void TestListFile::charactersBeyondTheBmpKeepTheColumns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedName"); // as a Windows-1252 file gives it back

    // The emoji becomes '?' in the Windows-1252 file, one byte for one character.
    QTest::newRow("emoji inside") << u"Diavola \U0001F336 piccante"_qs << u"Diavola ? piccante"_qs;
    QTest::newRow("two emoji") << u"Ramen \U0001F35C\U0001F35C"_qs << u"Ramen ??"_qs;
    // The name has 52 characters; the cut keeps the 49 'a's and the emoji, which is a pair of
    // UTF-16 units, and does not split it.
    QTest::newRow("emoji as the 50th character, cut after it")
        << QString(49, u'a') + u"\U0001F35Cxyz"_qs << QString(49, u'a') + u"?"_qs;
}

void TestListFile::charactersBeyondTheBmpKeepTheColumns()
{
    QFETCH(QString, name);
    QFETCH(QString, storedName);
    const QString line = buildPriceListLine(name, u"8,50");
    // characterCount counts the emoji as one, so the line stays at 66 characters even though its
    // QString size is larger.
    QCOMPARE(characterCount(line), 66);
    // The name read back is the first 50 characters, with each emoji counted as one, and with the
    // blanks trimmed.
    QCOMPARE(priceListLineName(line), trimBlanks(Left(name, 50)));
    QCOMPARE(priceListLinePrice(line), u"8,50"_qs);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Listino_Pizze.lst"_qs);
    QVERIFY(writeListFile(path, {line}));
    const QByteArray bytes = readBytes(path);
    // Each emoji is written as one '?' byte, so the byte counts match the plain case: 68 in all,
    // with the separator at bytes 50 to 53.
    QCOMPARE(bytes.size(), 68);
    QCOMPARE(bytes.mid(50, 4), QByteArray("  \x80 "));
    const QStringList read = readListFile(path);
    QCOMPARE(read.size(), 1);
    QCOMPARE(priceListLineName(read[0]), storedName);
    QCOMPARE(priceListLinePrice(read[0]), u"8,50"_qs);

    // Written by another editor in UTF-8 or UTF-16 with a byte-order mark, the emoji is
    // read back as it was, in the same columns.
    for (const QByteArray &encoded :
         {QByteArray("\xEF\xBB\xBF") + line.toUtf8() + "\r\n",
          QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(line.utf16()), line.size() * 2)
              + QByteArray("\r\0\n\0", 4)}) {
        // The Windows-1252 file is overwritten with the bytes carrying a byte-order mark, so
        // readListFile must choose the encoding from that mark.
        QVERIFY(writeBytes(path, encoded));
        const QStringList again = readListFile(path);
        QCOMPARE(again.size(), 1);
        QCOMPARE(priceListLineName(again[0]), trimBlanks(Left(name, 50)));
        QCOMPARE(priceListLinePrice(again[0]), u"8,50"_qs);
    }
}

// Which characters a Windows-1252 list file cannot hold: the screens refuse them.
void TestListFile::whatTheFileCanHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("outside");

    // The characters that the code page places in its 0x80 to 0x9F range, such as the euro, œ, Ÿ
    // and the ellipsis, count as inside.
    QTest::newRow("Italian, euro and the code page's own extras")
        << u"Caff\u00E8 \u20AC \u0153 \u0178 \u2026 \u00A0"_qs << QString();
    // The bytes the code page leaves undefined decode to the C1 control of the same value, so
    // those controls round-trip.
    QTest::newRow("undefined bytes kept as C1 controls") << u"\u0081\u009D"_qs << QString();
    // A character that appears twice in the text is listed only once.
    QTest::newRow("macron, once") << u"Ky\u014Dto \u014Dmi"_qs << u"\u014D"_qs;
    QTest::newRow("Greek") << u"\u03A0\u03B9\u03C4\u03B1"_qs << u"\u03A0\u03B9\u03C4\u03B1"_qs;
    QTest::newRow("emoji") << u"Pho \U0001F35C"_qs << u"\U0001F35C"_qs;
    // U+0080 has no byte of its own, because byte 0x80 is the euro sign.
    QTest::newRow("C1 control without a byte") << u"a\u0080"_qs << u"\u0080"_qs;
    QTest::newRow("direction override") << u"\u202E12"_qs << u"\u202E"_qs;
    // An unpaired high surrogate is also reported as outside.
    QTest::newRow("lone surrogate") << u"x\xD83C"_qs << u"\xD83C"_qs;
}

void TestListFile::whatTheFileCanHold()
{
    QFETCH(QString, text);
    QFETCH(QString, outside);
    QCOMPARE(charactersOutsideWindows1252(text), outside);
    // The round trip is checked only when nothing is outside, since outside characters cannot come
    // back.
    if (outside.isEmpty())
        QCOMPARE(decodeWindows1252(encodeWindows1252(text)), text);
}

void TestListFile::readingForms_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    // A last line without a CRLF still becomes an entry.
    QTest::newRow("last line without CR LF")
        << QByteArray("1\r\n2\r\nSala 2") << QStringList{u"1"_qs, u"2"_qs, u"Sala 2"_qs};
    // Each CRLF ends an entry, so two pairs give two empty entries rather than one.
    QTest::newRow("only CR LF pairs") << QByteArray("\r\n\r\n") << QStringList{QString(), QString()};
    QTest::newRow("utf-8 with mark") << QByteArray("\xEF\xBB\xBF"
                                                   "Caff\xC3\xA8  \xE2\x82\xAC 1,20\r\n")
                                     << QStringList{u"Caffè  \u20AC 1,20"_qs};
    // Without a byte-order mark the bytes are taken as Windows-1252, so the two UTF-8 bytes of è
    // read as two characters.
    QTest::newRow("utf-8 without mark is mangled")
        << QByteArray("Caff\xC3\xA8\r\n") << QStringList{u"Caff\u00C3\u00A8"_qs};
    QTest::newRow("lone CR line ends") << QByteArray("a\rb\r") << QStringList{u"a"_qs, u"b"_qs};
    // Byte 0xA0 is trimmed at the ends of a line like a space but kept inside it, so a line made
    // only of 0xA0 becomes empty.
    QTest::newRow("no-break spaces are blanks") << QByteArray("\xA0\xA0\r\n\xA0Sala\xA0"
                                                              "2 \xA0\r\n")
                                                << QStringList{QString(), u"Sala\u00A02"_qs};
    // After a UTF-8 mark, wide Unicode spaces at either end are trimmed too.
    QTest::newRow("utf-8 wide spaces are blanks")
        << QByteArray("\xEF\xBB\xBF\xE3\x80\x80Sala 2\xE2\x80\x83\r\n") << QStringList{u"Sala 2"_qs};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestListFile::readingForms()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    // QBuffer feeds the bytes through the QIODevice overload of readListFile, with no file on
    // disk.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(readListFile(buffer), entries);
}

void TestListFile::emptyListIsEmptyFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Elenco_Tavoli.lst"_qs);
    // The file holds two entries first, which shows that writing an empty list truncates the file;
    // it neither skips the write nor deletes the file.
    QVERIFY(writeBytes(path, "1\r\n2\r\n"));
    QVERIFY(writeListFile(path, {}));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    QCOMPARE(readListFile(path), QStringList());
    // A missing file reads as an empty list, the same as an empty file.
    QCOMPARE(readListFile(dir.filePath(u"missing.lst"_qs)), QStringList());
}

void TestListFile::failedWriteKeepsPreviousList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The list's path is taken by a folder: the write cannot replace it, even as root.
    const QString blocked = dir.filePath(u"Listino_Vini.lst"_qs);
    QVERIFY(QDir().mkdir(blocked));
    QVERIFY(!writeListFile(blocked, {u"Chianti"_qs}));
    QVERIFY(QFileInfo(blocked).isDir());

    const QString path = dir.filePath(u"Elenco_Tavoli.lst"_qs);
    QVERIFY(writeBytes(path, "1\r\n"));
    // A write into a folder that does not exist must fail and leave the other list in the same
    // directory byte for byte as it was.
    QVERIFY(!writeListFile(dir.filePath(u"no/such/folder.lst"_qs), {u"x"_qs}));
    QCOMPARE(readBytes(path), QByteArray("1\r\n"));
}

void TestListFile::ordering_data()
{
    QTest::addColumn<QStringList>("unsorted");
    QTest::addColumn<QStringList>("sorted");

    // Letters compare as capitals, so "b" and "B" tie, and tied entries keep their input order.
    QTest::newRow("letters fold to capitals") << QStringList{u"bruschetta"_qs, u"Arancini"_qs, u"Burrata"_qs}
                                              << QStringList{u"Arancini"_qs, u"bruschetta"_qs, u"Burrata"_qs};
    QTest::newRow("prefix first") << QStringList{u"Vino rosso"_qs, u"Vino"_qs}
                                  << QStringList{u"Vino"_qs, u"Vino rosso"_qs};
    // There is no numeric ordering: "1" < "10" < "2" by character code.
    QTest::newRow("digits by code") << QStringList{u"2"_qs, u"10"_qs, u"1"_qs}
                                    << QStringList{u"1"_qs, u"10"_qs, u"2"_qs};
    // è has a code above 'Z', so it sorts after every capital.
    QTest::newRow("accented letters after Z")
        << QStringList{u"èrbe"_qs, u"Zuppa"_qs, u"Ananas"_qs} << QStringList{u"Ananas"_qs, u"Zuppa"_qs, u"èrbe"_qs};
    // '_' (0x5F) lies above 'Z' (0x5A), so once lower case is folded to capitals it follows every
    // letter, even though it is below 'a'.
    QTest::newRow("underscore after every letter, either case")
        << QStringList{u"_"_qs, u"z"_qs, u"a"_qs} << QStringList{u"a"_qs, u"z"_qs, u"_"_qs};
    // Equal keys keep their input order and none of them is dropped.
    QTest::newRow("duplicates stay") << QStringList{u"b"_qs, u"B"_qs, u"b"_qs}
                                     << QStringList{u"b"_qs, u"B"_qs, u"b"_qs};
}

void TestListFile::ordering()
{
    QFETCH(QStringList, unsorted);
    QFETCH(QStringList, sorted);
    // sortListEntries sorts the list in place.
    sortListEntries(unsorted);
    QCOMPARE(unsorted, sorted);
}

void TestListFile::exampleTrattoriaIsInFileFormat()
{
    const QDir examples(QStringLiteral(BRISELLA_SOURCE_DIR "/examples"));
    // The expected files are the table list, the kitchen notes list, one price list for each
    // course category, and whichever allergen files exist.
    QStringList files{kTableListFile.toString(), kKitchenNotesListFile.toString()};
    QStringList allergenFiles;
    for (const CourseCategory &category : courseCategories()) {
        files.append(category.priceListFile);
        if (examples.exists(allergensFileName(category)))
            allergenFiles.append(allergensFileName(category));
    }
    // At least one allergen file must be there, or the allergen checks below would test nothing.
    QVERIFY(!allergenFiles.isEmpty());
    // The names are compared sorted, so the folder must hold exactly these files, no more and no
    // fewer.
    QCOMPARE(examples.entryList(QDir::Files, QDir::Name), [&] {
        QStringList s = files + allergenFiles;
        s.sort();
        return s;
    }());

    // Each allergen file as its screen writes it: one line for each dish of its list, in the
    // list's order, every line read whole.
    for (const CourseCategory &category : courseCategories()) {
        if (!allergenFiles.contains(allergensFileName(category)))
            continue;
        const AllergenFileRead allergens = readAllergenFile(examples.filePath(allergensFileName(category)));
        // QVERIFY2 prints the file's name when the check fails.
        QVERIFY2(allergens.badLines.isEmpty() && !allergens.damaged(), qPrintable(allergensFileName(category)));
        QStringList dishes;
        for (const QString &line : readListFile(examples.filePath(category.priceListFile)))
            dishes.append(priceListLineName(line));
        QCOMPARE(allergens.dishes, dishes);
        const QByteArray bytes = readBytes(examples.filePath(allergensFileName(category)));
        // Equal counts of CRLF and LF mean that every line end is a CRLF, with no lone LF.
        QCOMPARE(bytes.count("\r\n"), dishes.size());
        QCOMPARE(bytes.count('\n'), dishes.size());
    }

    for (const QString &name : files) {
        const QByteArray bytes = readBytes(examples.filePath(name));
        QVERIFY2(bytes.endsWith("\r\n"), qPrintable(name));
        const QStringList lines = readListFile(examples.filePath(name));
        // Each example list has between 1 and 16 entries and is already in sortListEntries order.
        QVERIFY2(!lines.isEmpty() && lines.size() <= 16, qPrintable(name));
        QStringList sorted = lines;
        sortListEntries(sorted);
        QCOMPARE(lines, sorted);
        QCOMPARE(bytes.count("\r\n"), lines.size());
        // Trimming on reading hides the trailing blanks: check the raw lines too.
        QStringList raw = decodeWindows1252(bytes).split(u"\r\n"_qs);
        // Splitting after the final CRLF leaves an empty last piece, which is removed.
        raw.removeLast();
        QCOMPARE(raw.size(), lines.size());
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const QString &line = raw[i];
            // The line must not be empty, and all that trimBlanks removes must be trailing spaces:
            // no leading blanks and no other blank characters.
            QVERIFY2(!line.isEmpty() && line == trimBlanks(line) + QString(line.size() - trimBlanks(line).size(), u' '),
                     qPrintable(name + u": "_qs + line));
            QCOMPARE(trimBlanks(line), lines[i]);
            // Table and notes lines carry no padding at all.
            if (name == kTableListFile || name == kKitchenNotesListFile) {
                QCOMPARE(line, lines[i]);
                continue;
            }
            // Price lines are full 66-character lines that rebuild byte for byte from their own
            // name and price, and whose price is already in NormaliseMoneyText's form.
            QCOMPARE(line.size(), 66);
            QCOMPARE(buildPriceListLine(priceListLineName(line), priceListLinePrice(line)), line);
            QCOMPARE(NormaliseMoneyText(priceListLinePrice(line)), priceListLinePrice(line));
        }
    }
}

// Each row: the list as this screen opened it, as the screen has it now, and as the file
// holds it at saving after another till's save; conflicts are answered with keepHere.
void TestListFile::mergingTwoTillsEdits_data()
{
    // priceList selects ListKind::PriceList, where a price change to the same dish can conflict;
    // otherwise the lines are compared whole.
    QTest::addColumn<bool>("priceList");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<bool>("keepHere");
    QTest::addColumn<QStringList>("merged");
    // asked lists the names passed to the conflict callback, in the order it was called.
    QTest::addColumn<QStringList>("asked");

    const QString carb9 = read(u"Carbonara"_qs, u"9,00"_qs);
    const QString amat9 = read(u"Amatriciana"_qs, u"9,00"_qs);
    const QStringList none;

    // The merged list comes out sorted; the line this till added keeps its padded form, and the
    // lines from the file keep their trimmed form.
    QTest::newRow("a dish added on each till")
        << true << QStringList{carb9} << QStringList{carb9, added(u"Gricia"_qs, u"10,00"_qs)}
        << QStringList{carb9, amat9} << false << QStringList{amat9, carb9, added(u"Gricia"_qs, u"10,00"_qs)} << none;
    QTest::newRow("removed here, another added there")
        << true << QStringList{carb9, amat9} << QStringList{carb9}
        << QStringList{carb9, amat9, read(u"Gricia"_qs, u"10,00"_qs)} << false
        << QStringList{carb9, read(u"Gricia"_qs, u"10,00"_qs)} << none;
    // A dish removed here but re-priced there is a conflict; answering false keeps the other
    // till's price.
    QTest::newRow("removed here, re-priced there: the other till's price kept")
        << true << QStringList{carb9, amat9} << QStringList{amat9}
        << QStringList{read(u"Carbonara"_qs, u"11,00"_qs), amat9} << false
        << QStringList{amat9, read(u"Carbonara"_qs, u"11,00"_qs)} << QStringList{u"Carbonara"_qs};
    QTest::newRow("removed here, re-priced there: removed")
        << true << QStringList{carb9, amat9} << QStringList{amat9}
        << QStringList{read(u"Carbonara"_qs, u"11,00"_qs), amat9} << true << QStringList{amat9}
        << QStringList{u"Carbonara"_qs};
    // Both tills changed the price, differently: the question is asked, and answering true keeps
    // this till's line.
    QTest::newRow("re-priced on both, differently: this till's price kept")
        << true << QStringList{carb9} << QStringList{added(u"Carbonara"_qs, u"10,00"_qs)}
        << QStringList{read(u"Carbonara"_qs, u"11,00"_qs)} << true << QStringList{added(u"Carbonara"_qs, u"10,00"_qs)}
        << QStringList{u"Carbonara"_qs};
    // With the same price on both tills no question is asked, and the file's trimmed line is kept.
    QTest::newRow("re-priced on both, alike: nothing asked, one line")
        << true << QStringList{carb9} << QStringList{added(u"Carbonara"_qs, u"10,00"_qs)}
        << QStringList{read(u"Carbonara"_qs, u"10,00"_qs)} << false << QStringList{read(u"Carbonara"_qs, u"10,00"_qs)}
        << none;
    // Only this till changed Carbonara, so its price wins without a question, while Gricia from
    // the other till is added.
    QTest::newRow("re-priced here only") << true << QStringList{carb9, amat9}
                                         << QStringList{amat9, added(u"Carbonara"_qs, u"10,00"_qs)}
                                         << QStringList{carb9, amat9, read(u"Gricia"_qs, u"10,00"_qs)} << false
                                         << QStringList{amat9, added(u"Carbonara"_qs, u"10,00"_qs),
                                                        read(u"Gricia"_qs, u"10,00"_qs)}
                                         << none;
    // The dish was added on both tills at different prices: the question is asked, and answering
    // false takes the file's 12,00.
    QTest::newRow("the same new dish at two prices")
        << true << none << QStringList{added(u"Gricia"_qs, u"10,00"_qs)} << QStringList{read(u"Gricia"_qs, u"12,00"_qs)}
        << false << QStringList{read(u"Gricia"_qs, u"12,00"_qs)} << QStringList{u"Gricia"_qs};
    QTest::newRow("removed on both") << true << QStringList{carb9, amat9} << QStringList{amat9} << QStringList{amat9}
                                     << false << QStringList{amat9} << none;
    // An empty opened list means that everything in the file counts as added there.
    QTest::newRow("opened missing, the file appeared")
        << true << none << QStringList{added(u"Gricia"_qs, u"10,00"_qs)} << QStringList{carb9, amat9} << false
        << QStringList{amat9, carb9, added(u"Gricia"_qs, u"10,00"_qs)} << none;
    QTest::newRow("tables: one added on each")
        << false << QStringList{u"1"_qs, u"2"_qs} << QStringList{u"1"_qs, u"2"_qs, u"Sala"_qs}
        << QStringList{u"1"_qs, u"2"_qs, u"3"_qs} << false << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"Sala"_qs}
        << none;
    QTest::newRow("tables: the same added on both, once")
        << false << QStringList{u"1"_qs} << QStringList{u"1"_qs, u"Sala"_qs} << QStringList{u"1"_qs, u"Sala"_qs}
        << false << QStringList{u"1"_qs, u"Sala"_qs} << none;
    QTest::newRow("tables: removed here, one added there")
        << false << QStringList{u"1"_qs, u"2"_qs} << QStringList{u"2"_qs} << QStringList{u"1"_qs, u"2"_qs, u"3"_qs}
        << false << QStringList{u"2"_qs, u"3"_qs} << none;
    // Entries are counted, not just checked for presence: one more "1" here gives two "1"s in the
    // merge.
    QTest::newRow("tables: a second one of a name added here")
        << false << QStringList{u"1"_qs} << QStringList{u"1"_qs, u"1"_qs} << QStringList{u"1"_qs, u"2"_qs} << false
        << QStringList{u"1"_qs, u"1"_qs, u"2"_qs} << none;
    // The file ends up the same as this till's list, so the merge gives that list and asks
    // nothing.
    QTest::newRow("notes: removed here, removed and re-added there")
        << false << QStringList{u"ben cotta"_qs, u"senza cipolla"_qs} << QStringList{u"ben cotta"_qs}
        << QStringList{u"ben cotta"_qs} << false << QStringList{u"ben cotta"_qs} << none;
}

void TestListFile::mergingTwoTillsEdits()
{
    QFETCH(bool, priceList);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, edited);
    QFETCH(QStringList, current);
    QFETCH(bool, keepHere);
    QFETCH(QStringList, merged);
    QFETCH(QStringList, asked);

    QStringList conflicts;
    // The callback records the name of each conflict and answers with the row's keepHere.
    const QStringList result =
        mergeListEdits(opened, edited, current, priceList ? ListKind::PriceList : ListKind::Entries,
                       [&](const ListConflict &conflict) {
                           conflicts.append(conflict.name);
                           return keepHere;
                       });
    QCOMPARE(result, merged);
    QCOMPARE(conflicts, asked);
}

// saveListEdits on a real file: which version the file is in at saving decides between
// writing the screen's list, merging, and keeping the file.
void TestListFile::savingAfterAnotherTill_data()
{
    // meanwhile names what the other till does to the file between opening and saving; file holds
    // the expected bytes after the save.
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("file");

    const QStringList withSala{u"1"_qs, u"2"_qs, u"Sala"_qs};
    // The file is unchanged since opening, so the screen's list is written as it is.
    QTest::newRow("untouched") << u"nothing"_qs << QStringList{u"2"_qs} << int(ListSaveStatus::Saved)
                               << QByteArray("2\r\n");
    // The file was rewritten with the same bytes and the result is still Saved, so an identical
    // file counts as the opened version.
    QTest::newRow("saved again unchanged by the other till")
        << u"same"_qs << QStringList{u"2"_qs} << int(ListSaveStatus::Saved) << QByteArray("2\r\n");
    QTest::newRow("changed") << u"add 3"_qs << withSala << int(ListSaveStatus::Merged)
                             << QByteArray("1\r\n2\r\n3\r\nSala\r\n");
    // Only the content differs; merging opened {1,2}, edited {1,2,Sala} and current {1,9} gives 1,
    // 9, Sala.
    QTest::newRow("changed, same size and time")
        << u"swap"_qs << withSala << int(ListSaveStatus::Merged) << QByteArray("1\r\n9\r\nSala\r\n");
    // The edited list equals the opened one, so nothing is written and the other till's list
    // stays.
    QTest::newRow("changed, nothing changed here") << u"add 3"_qs << QStringList{u"1"_qs, u"2"_qs}
                                                   << int(ListSaveStatus::Unchanged) << QByteArray("1\r\n2\r\n3\r\n");
    QTest::newRow("opened missing, there now") << u"missing, then 5"_qs << QStringList{u"Sala"_qs}
                                               << int(ListSaveStatus::Merged) << QByteArray("5\r\nSala\r\n");
    // The file is gone at saving, so the screen's list is written to a new file.
    QTest::newRow("vanished") << u"remove"_qs << withSala << int(ListSaveStatus::Recreated)
                              << QByteArray("1\r\n2\r\nSala\r\n");
    // The path becomes a symbolic link to a file in another folder, and nothing is written through
    // it.
    QTest::newRow("changed into a link out of the folder")
        << u"link"_qs << withSala << int(ListSaveStatus::NotReplaced) << QByteArray("1\r\n2\r\n");
    // The file holds a NUL after "4"; the save calls the second callback, and refusing leaves all
    // 14 bytes as they were.
    QTest::newRow("changed and cut short by a NUL, dropping refused")
        << u"nul"_qs << withSala << int(ListSaveStatus::Declined) << QByteArray("1\r\n2\r\n4\r\n\0 5\r\n", 14);
}

void TestListFile::savingAfterAnotherTill()
{
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, edited);
    QFETCH(int, status);
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Elenco_Tavoli.lst"_qs);
    // "missing, then 5" is the only row that starts with no file.
    const bool startsMissing = meanwhile.startsWith(u"missing");
    if (!startsMissing)
        QVERIFY(writeBytes(path, "1\r\n2\r\n"));
    const OpenedListFile opened = openListFile(path);
    // The opened version must be known even for a missing file, so that a file appearing later can
    // be noticed.
    QVERIFY(opened.version.known);
    QCOMPARE(opened.read.lines, startsMissing ? QStringList() : (QStringList{u"1"_qs, u"2"_qs}));

    if (meanwhile == u"same") {
        QVERIFY(writeBytes(path, "1\r\n2\r\n"));
    } else if (meanwhile == u"add 3") {
        QVERIFY(writeBytes(path, "1\r\n2\r\n3\r\n"));
    } else if (meanwhile == u"swap") {
        // Another till's save within the same time stamp and of the same size: only the
        // bytes tell.
        const QDateTime time = QFileInfo(path).lastModified();
        QVERIFY(writeBytes(path, "1\r\n9\r\n"));
        QFile handle(path);
        // Opening for append changes no bytes and gives a handle on which setFileTime can act.
        QVERIFY(handle.open(QIODevice::Append));
        QVERIFY(handle.setFileTime(time, QFileDevice::FileModificationTime));
        handle.close();
        // If the file system could not keep the old time, this row would not test the byte
        // comparison, so that is checked here.
        QCOMPARE(QFileInfo(path).lastModified(), time);
    } else if (meanwhile == u"missing, then 5") {
        QVERIFY(writeBytes(path, "5\r\n"));
    } else if (meanwhile == u"remove") {
        QVERIFY(QFile::remove(path));
    } else if (meanwhile == u"link") {
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        QVERIFY(writeBytes(outside.filePath(u"x.lst"_qs), "7\r\n"));
        // The original file is moved aside to "kept" so that its bytes can be checked after the
        // save.
        QVERIFY(QFile::rename(path, dir.filePath(u"kept"_qs)));
        QVERIFY(QFile::link(outside.filePath(u"x.lst"_qs), path));
        // Both callbacks answer true, so the refusal can only come from the link itself.
        const ListSaveStatus result = saveListEdits(path, opened.version, opened.read.lines, edited, ListKind::Entries,
                                                    {[](const ListConflict &) { return true; }, [] { return true; }});
        QCOMPARE(int(result), status);
        // The link's target outside the folder is left untouched.
        QCOMPARE(readBytes(outside.filePath(u"x.lst"_qs)), QByteArray("7\r\n"));
        QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(readBytes(dir.filePath(u"kept"_qs)), file);
        return;
    } else if (meanwhile == u"nul") {
        // The expected bytes of the "nul" row also serve as the other till's file.
        QVERIFY(writeBytes(path, file));
    }

    bool droppingAsked = false;
    // Conflicts are answered true; the second callback records that it was called and refuses.
    const ListSaveStatus result = saveListEdits(path, opened.version, opened.read.lines, edited, ListKind::Entries,
                                                {[](const ListConflict &) { return true; },
                                                 [&] {
                                                     droppingAsked = true;
                                                     return false;
                                                 }});
    QCOMPARE(int(result), status);
    // Only the "nul" row may ask the dropping question.
    QCOMPARE(droppingAsked, meanwhile == u"nul");
    QCOMPARE(readBytes(path), file);
}

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_listfile.moc"
