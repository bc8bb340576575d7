/*
 * Qt Test suite for kitchen notes and for what the kitchen has been sent. A note is an order line
 * with ">" as its quantity and an amount of 0,00; the tests check it is recognised on screen and
 * when read back trimmed from the archive, placed under its dish, and shown by every message
 * builder and reader. A KitchenSendTracker is driven through short scripted steps by play(), and
 * its sent marks, deleted sent lines, change lists and messages are compared with data rows.
 * Further tests cover the send question, a waiter's evening over WhatsApp, unsaved-change
 * detection and per-department tickets.
 */
#include "core/BillLines.h"
#include "core/Dispatch.h"
#include "core/KitchenNotes.h"
#include "core/KitchenRouting.h"
#include "core/KitchenSend.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/SavedOrderState.h"
#include "core/Takings.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// The preprocessor joins the directory macro and the file name into one literal; the saved fixture
// order is compared byte for byte with this file.
const QString kFixture = QStringLiteral(BRISELLA_FIXTURES_DIR "/order-with-notes.eur");

// Builds a full-width order line. The amount defaults to 1,00 because most cases care only about
// the quantity and the name.
QString dish(const QString &quantity, const QString &name, const QString &amount = u"1,00"_s)
{
    return buildOrderLine(quantity, name, amount);
}

QString note(const QString &text)
{
    // A note the builder refuses becomes a visible marker that holds its text, so a test that uses
    // a refused note fails on a readable comparison rather than on an empty line.
    const std::optional<QString> line = buildKitchenNoteLine(text);
    return line.value_or(u"<refused: "_s + text + u">"_s);
}

// The order of the fixture: a table of four, notes under three of its dishes.
QStringList fixtureOrder()
{
    // Must stay equal to the fixture file. Notes follow their dish, and the dishes add up to
    // 7+18+12+5+3 = 45,00, the total the viewer checks expect.
    return {dish(u"2"_s, u"Bruschetta al pomodoro"_s, u"7,00"_s),
            note(u"senza cipolla"_s),
            dish(u"1"_s, u"Tagliata di manzo"_s, u"18,00"_s),
            note(u"al sangue"_s),
            note(u"poco sale"_s),
            dish(u"1"_s, u"Risotto ai funghi porcini"_s, u"12,00"_s),
            note(u"senza lattosio, più cotto"_s),
            dish(u"2"_s, u"Acqua naturale 1 l"_s, u"5,00"_s),
            dish(u"2"_s, u"Caffè"_s, u"3,00"_s)};
}

// Lines written as letters: D a dish, N a note, C the cover charge, S the discount.
QStringList shapedOrder(const QString &shape)
{
    // Used by notePlace. "Coperto" and "Sconto" are lines the code treats as bill lines; "Sconto"
    // has a negative amount.
    QStringList lines;
    // Any letter other than N, C or S gives a dish "Piatto" at 1,00, so "D" is only a convention.
    for (const QChar kind : shape) {
        if (kind == u'N')
            lines.append(note(u"nota"_s));
        else if (kind == u'C')
            lines.append(dish(u"4"_s, u"Coperto"_s, u"8,00"_s));
        else if (kind == u'S')
            lines.append(dish(u"1"_s, u"Sconto"_s, u"-2,00"_s));
        else
            lines.append(dish(u"1"_s, u"Piatto"_s));
    }
    return lines;
}

// Plays the order screen's steps on a tracker:
//   "a:<quantity> <name>"  a dish added at the end
//   "n:<row>:<text>"       a note added for the line at row, where the order screen puts it
//   "d:<row>"              the line at row deleted
//   "s"                    a send went out;  "r" the next order
void play(KitchenSendTracker &tracker, const QStringList &steps)
{
    // Each step is split on ':', so note text in a step cannot hold a colon; a dish step keeps its
    // blank, so "a:2 Bruschetta" gives parts[1] "2 Bruschetta".
    for (const QString &step : steps) {
        const QStringList parts = step.split(u':');
        if (parts[0] == u"a") {
            // The first blank splits quantity from name: for "2 Bruschetta", blank is 1, the
            // quantity is "2" and the name is "Bruschetta".
            const qsizetype blank = parts[1].indexOf(u' ');
            tracker.appendLine(dish(parts[1].left(blank), parts[1].mid(blank + 1)));
        } else if (parts[0] == u"n") {
            // The row names the selected line, and kitchenNotePlace picks the insert row as the
            // order screen does. With a dish and one note, "n:0:…" inserts at row 2, after the
            // existing note.
            const KitchenNotePlace place = kitchenNotePlace(tracker.lines(), parts[1].toLongLong());
            tracker.insertLine(place.insertRow, note(parts[2]));
        } else if (parts[0] == u"d") {
            tracker.removeLine(parts[1].toLongLong());
        } else if (parts[0] == u"s") {
            tracker.recordSend();
        } else if (parts[0] == u"r") {
            tracker.reset();
        } else {
            // QFAIL records the failure and returns from play, so the steps after an unknown one
            // are not played.
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
}

// "S" for a sent line, "-" for one the kitchen does not have yet.
QString sentMarks(const KitchenSendTracker &tracker)
{
    // One character per row, in row order, so the result compares directly with the "marks" column
    // of the data rows.
    QString marks;
    for (qsizetype row = 0; row < tracker.lineCount(); ++row)
        marks += tracker.isSent(row) ? u'S' : u'-';
    return marks;
}

// The text a WhatsApp send address carries, decoded as the browser decodes it.
QString sentText(const QString &address)
{
    // Fully decoded, so percent-encoded line breaks and accented letters come back as the phone
    // shows them; waiterEvening then splits the result on "\r\n".
    return QUrlQuery(QUrl(address)).queryItemValue(u"text"_s, QUrl::FullyDecoded);
}

} // namespace

// Each private slot is a test function; a slot ending in _data fills the rows that the slot of the
// same name reads with QFETCH.
class TestKitchen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noteLine_data();
    void noteLine();
    void recognisesNoteLines_data();
    void recognisesNoteLines();
    void orderWithNotesReadsOnEveryReader();
    void notePlace_data();
    void notePlace();
    void quickNotesFromTheList();
    void tracksWhatTheKitchenHas_data();
    void tracksWhatTheKitchenHas();
    void linesKeepTheirIds();
    void billLinesAreNoKitchenItems_data();
    void billLinesAreNoKitchenItems();
    void question_data();
    void question();
    void waiterEvening();
    void unsavedChanges_data();
    void unsavedChanges();
    void departmentsHearOnlyTheirLines();
};

// Each row pairs raw text with the warning it gets and the text the note keeps. Empty "problem"
// means the note is accepted and "noteText" is its trimmed text.
void TestKitchen::noteLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem"); // empty: the note is written
    QTest::addColumn<QString>("noteText");

    QTest::newRow("plain") << u"senza cipolla"_s << QString() << u"senza cipolla"_s;
    QTest::newRow("blanks around, no-break space too") << u" \u00A0ben cotta\t "_s << QString() << u"ben cotta"_s;
    QTest::newRow("accents and the euro sign")
        << u"più piccante, 2 € in più"_s << QString() << u"più piccante, 2 € in più"_s;
    // Boundary of the length rule: 50 characters fit the name field and are accepted, 51 are
    // refused.
    QTest::newRow("fifty characters fill the name field") << QString(50, u'x') << QString() << QString(50, u'x');
    QTest::newRow("fifty-one are too many")
        << QString(51, u'x') << u"Attenzione: la nota per la cucina può contenere al massimo 50 caratteri."_s
        << QString();
    QTest::newRow("empty") << u""_s << u"Attenzione: scrivere il testo della nota per la cucina."_s << QString();
    QTest::newRow("only blanks") << u"   "_s << u"Attenzione: scrivere il testo della nota per la cucina."_s
                                 << QString();
    // The emoji lies outside Windows-1252, the archive's encoding, so it is named in the warning.
    QTest::newRow("an emoji Windows-1252 cannot hold")
        << u"senza 🧅"_s << u"Attenzione: la nota per la cucina non può contenere il carattere 🧅"_s << QString();
    QTest::newRow("a line break would split the archive line")
        << u"senza\ncipolla\rfritta"_s
        << u"Attenzione: la nota per la cucina non può contenere i caratteri U+000A U+000D"_s << QString();
    QTest::newRow("a C1 control of an unused byte")
        << u"senza\u0081sale"_s << u"Attenzione: la nota per la cucina non può contenere il carattere U+0081"_s
        << QString();
}

// Checks that the warning and the builder agree: a line exists exactly when there is no warning.
void TestKitchen::noteLine()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QFETCH(QString, noteText);

    QCOMPARE(kitchenNoteProblem(text), problem);
    const std::optional<QString> line = buildKitchenNoteLine(text);
    QCOMPARE(line.has_value(), problem.isEmpty());
    if (!line)
        return;
    // An accepted note is the order line with quantity ">", the trimmed text as name, and amount
    // 0,00.
    QCOMPARE(*line, buildOrderLine(u">"_s, noteText, u"0,00"_s));
    // The encoded length equals kOrderLineLength, so the archive's fixed columns stay aligned.
    QCOMPARE(encodeWindows1252(*line).size(), kOrderLineLength);
    // The round trip through Windows-1252 proves every character of the note fits the encoding.
    QCOMPARE(decodeWindows1252(encodeWindows1252(*line)), *line);
    // On the screen and as read back trimmed from the archive.
    for (const QString &shown : {*line, trimBlanks(*line)}) {
        QVERIFY(isKitchenNoteLine(shown));
        QCOMPARE(kitchenNoteText(shown).value_or(u"<none>"_s), noteText);
        QVERIFY(storedOrderLineAmount(shown) == Money());
    }
    QVERIFY(orderLineAmount(*line) == Money());
}

// Only the first three rows are notes. The others show what each part must look like: the quantity
// exactly ">", an amount of zero, some text, the separator at its column, and the full length.
void TestKitchen::recognisesNoteLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("noteText"); // empty: not a note

    // Turned into a string so a line can be assembled by hand with the separator at a column the
    // builder never uses.
    const QString separator = kPriceSeparator.toString();
    QTest::newRow("a note") << note(u"senza glutine"_s) << u"senza glutine"_s;
    QTest::newRow("a note whose text starts with the mark")
        << buildOrderLine(u">"_s, u"> senza glutine"_s, u"0,00"_s) << u"> senza glutine"_s;
    // An amount written "0" rather than "0,00" still counts as zero, so the line is a note.
    QTest::newRow("zero written otherwise") << buildOrderLine(u">"_s, u"al sangue"_s, u"0"_s) << u"al sangue"_s;
    QTest::newRow("a dish of 0,00") << dish(u"1"_s, u"Acqua del rubinetto"_s, u"0,00"_s) << QString();
    QTest::newRow("the mark with an amount") << buildOrderLine(u">"_s, u"al sangue"_s, u"2,00"_s) << QString();
    QTest::newRow("the mark with no text") << buildOrderLine(u">"_s, QString(), u"0,00"_s) << QString();
    QTest::newRow("more than the mark in the quantity field")
        << buildOrderLine(u">>"_s, u"al sangue"_s, u"0,00"_s) << QString();
    // Trimming a line whose quantity is blank drops its leading columns, so the ">" in the name
    // ends up in the wrong column.
    QTest::newRow("blank quantity: its columns are lost on reading")
        << trimBlanks(buildOrderLine(QString(), u"> al sangue"_s, u"0,00"_s)) << QString();
    QTest::newRow("separator out of place") << u">   al sangue"_s + separator + u"0,00"_s << QString();
    QTest::newRow("cut short") << u">   al sangue"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

// Both functions must agree: isKitchenNoteLine holds exactly when kitchenNoteText gives a
// non-empty text.
void TestKitchen::recognisesNoteLines()
{
    QFETCH(QString, line);
    QFETCH(QString, noteText);

    QCOMPARE(isKitchenNoteLine(line), !noteText.isEmpty());
    QCOMPARE(kitchenNoteText(line).value_or(QString()), noteText);
}

// Notes are lines of 0,00: the file, the older readers (the viewer's trimmed lines and
// amount at character 59, the one-line kitchen message), the print and the takings all keep
// working, and each note stays under its dish.
void TestKitchen::orderWithNotesReadsOnEveryReader()
{
    const QStringList order = fixtureOrder();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Table "4" with a date and time; the file must save and match the fixture byte for byte, so
    // notes leave the archive format unchanged.
    const OrderSave save = saveOrder(folder.path(), {u"4"_s, u"15/12/2026"_s, u"20:15:42"_s}, order);
    QCOMPARE(save.result, SaveOrderResult::Saved);
    QCOMPARE(readBytes(QDir(folder.path()).filePath(save.fileName)), fixtureBytes(u"order-with-notes.eur"_s));

    // The viewer: trimmed lines in file order, the total of the documented rule.
    const QStringList read = readArchiveFile(kFixture);
    QStringList trimmed;
    for (const QString &line : order)
        trimmed.append(trimBlanks(line));
    QCOMPARE(read, trimmed);
    // The older rule reads the amount from character 59 of the trimmed line, and the default rule
    // reads the full-width line. Both give 45,00 because each note adds 0,00.
    QCOMPARE(computeOrderTotal(read, AmountColumn::FromPosition59).text(), u"45,00"_s);
    QCOMPARE(computeOrderTotal(order).text(), u"45,00"_s);

    QStringList notes;
    for (const QString &line : read) {
        if (const std::optional<QString> text = kitchenNoteText(line))
            notes.append(*text);
        // The takings count dishes, never notes.
        QCOMPARE(OrderLine(line).isZeroWithoutQuantity(), isKitchenNoteLine(line));
    }
    QCOMPARE(notes, (QStringList{u"senza cipolla"_s, u"al sangue"_s, u"poco sale"_s, u"senza lattosio, più cotto"_s}));

    // A till that knows nothing of notes sends each note as an item right after its dish.
    QCOMPARE(BuildDispatchMessage(read),
             u"ELENCO PORTATE: --- 2   Bruschetta al pomodoro --- >   senza cipolla --- 1   Tagliata di manzo "
             "--- >   al sangue --- >   poco sale --- 1   Risotto ai funghi porcini --- >   senza lattosio, più "
             "cotto --- 2   Acqua naturale 1 l --- 2   Caffè"_s);
    // This one puts each note on a line under its dish.
    const QString message = u"ELENCO PORTATE:\n"
                            "--- 2   Bruschetta al pomodoro\n"
                            "    > senza cipolla\n"
                            "--- 1   Tagliata di manzo\n"
                            "    > al sangue\n"
                            "    > poco sale\n"
                            "--- 1   Risotto ai funghi porcini\n"
                            "    > senza lattosio, più cotto\n"
                            "--- 2   Acqua naturale 1 l\n"
                            "--- 2   Caffè"_s;
    // The result is the same from trimmed archive lines and from full-width screen lines, so the
    // message builder does not depend on trailing blanks.
    QCOMPARE(buildKitchenOrderMessage(read), message);
    QCOMPARE(buildKitchenOrderMessage(order), message);
}

// Columns: the selected row (-1 for none), the dish the note belongs to (-1 for none), the row
// where the note goes, and the rows of notes already under that dish. For example, with "DNDNN"
// and nothing selected, the last dish is row 2, its notes are rows 3 and 4, and the new note goes
// in at row 5.
void TestKitchen::notePlace_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<qsizetype>("selected");
    QTest::addColumn<qsizetype>("dishRow");
    QTest::addColumn<qsizetype>("insertRow");
    QTest::addColumn<QList<qsizetype>>("notesUnderDish");

    using Rows = QList<qsizetype>;
    QTest::newRow("no lines") << u""_s << qsizetype(-1) << qsizetype(-1) << qsizetype(-1) << Rows{};
    QTest::newRow("one dish, nothing selected") << u"D"_s << qsizetype(-1) << qsizetype(0) << qsizetype(1) << Rows{};
    QTest::newRow("first dish selected: after its note")
        << u"DND"_s << qsizetype(0) << qsizetype(0) << qsizetype(2) << Rows{1};
    QTest::newRow("nothing selected: under the last dish, after its notes")
        << u"DNDNN"_s << qsizetype(-1) << qsizetype(2) << qsizetype(5) << Rows{3, 4};
    QTest::newRow("a note selected stands for its dish")
        << u"DNNDN"_s << qsizetype(1) << qsizetype(0) << qsizetype(3) << Rows{1, 2};
    // Row 7 does not exist in "DDN", so the last dish (row 1) is taken, and the note goes after
    // its note at row 2, at row 3.
    QTest::newRow("selection past the end counts as none")
        << u"DDN"_s << qsizetype(7) << qsizetype(1) << qsizetype(3) << Rows{2};
    QTest::newRow("notes above every dish") << u"NND"_s << qsizetype(0) << qsizetype(-1) << qsizetype(2) << Rows{};
    // With nothing selected the note goes under the last dish, before the cover charge and the
    // discount, which are not dishes.
    QTest::newRow("nothing selected: under the last dish, above the bill's lines")
        << u"DNCS"_s << qsizetype(-1) << qsizetype(0) << qsizetype(2) << Rows{1};
    QTest::newRow("a bill line selected is as none selected")
        << u"DDNCS"_s << qsizetype(3) << qsizetype(1) << qsizetype(3) << Rows{2};
    QTest::newRow("the bill's lines alone take no note")
        << u"CS"_s << qsizetype(0) << qsizetype(-1) << qsizetype(2) << Rows{};
}

void TestKitchen::notePlace()
{
    QFETCH(QString, shape);
    QFETCH(qsizetype, selected);
    QFETCH(qsizetype, dishRow);
    QFETCH(qsizetype, insertRow);
    QFETCH(QList<qsizetype>, notesUnderDish);

    // The same shape string also sets the rows, so each letter's index is its row.
    const QStringList lines = shapedOrder(shape);
    const KitchenNotePlace place = kitchenNotePlace(lines, selected);
    QCOMPARE(place.dishRow, dishRow);
    QCOMPARE(place.insertRow, insertRow);
    // The expected dishRow is passed in, so the -1 rows also check that "no dish" has no notes
    // under it.
    QCOMPARE(kitchenNoteRowsUnder(lines, dishRow), notesUnderDish);
    // A note has no notes of its own.
    if (shape.contains(u'N'))
        QCOMPARE(kitchenNoteRowsUnder(lines, shape.indexOf(u'N')), QList<qsizetype>{});
}

void TestKitchen::quickNotesFromTheList()
{
    // The list is trimmed, blank entries and a repeat after trimming are dropped, and the
    // 51-character entry and the emoji are refused by the note rules. First-seen order is kept:
    // senza cipolla, ben cotta, al sangue.
    QCOMPARE(quickKitchenNotes({u"  senza cipolla "_s, QString(), u"ben cotta"_s, u"senza cipolla"_s, QString(51, u'x'),
                                u"senza 🧅"_s, u"al sangue"_s}),
             (QStringList{u"senza cipolla"_s, u"ben cotta"_s, u"al sangue"_s}));

    // The example trattoria's list: in the list format, sorted as its screen keeps it, every
    // entry a note.
    const QString examples = QStringLiteral(BRISELLA_SOURCE_DIR "/examples");
    const QString path = QDir(examples).filePath(kKitchenNotesListFile.toString());
    const QStringList entries = readListFile(path);
    QVERIFY(entries.size() >= 10);
    // The whole file comes back unchanged, so every example entry passes the note rules.
    QCOMPARE(readQuickKitchenNotes(examples), entries);
    QStringList sorted = entries;
    // Sorting a copy and comparing it proves the file is already in the order sortListEntries
    // keeps.
    sortListEntries(sorted);
    QCOMPARE(entries, sorted);
    QVERIFY(entries.contains(u"tagliata a metà"_s));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString copy = QDir(folder.path()).filePath(kKitchenNotesListFile.toString());
    // Writing the entries back must reproduce the file's exact bytes, so reading and writing are
    // inverse operations.
    QVERIFY(writeListFile(copy, entries));
    QCOMPARE(readBytes(copy), readBytes(path));
    // A folder that does not exist yields an empty list rather than an error.
    QCOMPARE(readQuickKitchenNotes(folder.path() + u"/missing"_s), QStringList{});
}

// Each row is steps for play(), the expected sent marks, the sent lines since deleted, and the
// message of a changes-only send. The messages are built with table " 5 " and time 20:15:42, which
// appear as "tavolo 5 delle 20.15": the table is trimmed and the time cut to minutes with a dot.
void TestKitchen::tracksWhatTheKitchenHas_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<QStringList>("deletedSent");
    QTest::addColumn<QString>("message"); // of a send of only the changes; empty when nothing changed

    QTest::newRow("nothing sent yet")
        << QStringList{u"a:2 Bruschetta"_s, u"n:0:senza cipolla"_s} << u"--"_s << QStringList{}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\n--- 2   Bruschetta\n    > senza cipolla"_s;
    QTest::newRow("dishes added after a send")
        << QStringList{u"a:2 Bruschetta"_s, u"a:1 Tagliata"_s, u"s"_s,
                       u"a:2 Caffè"_s,      u"a:1 Tiramisù"_s, u"n:3:senza lattosio"_s}
        << u"SS---"_s << QStringList{}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\n--- 2   Caffè\n--- 1   Tiramisù\n"
           "    > senza lattosio"_s;
    QTest::newRow("an unsent line deleted is simply gone")
        << QStringList{u"a:2 Bruschetta"_s, u"s"_s, u"a:1 Tiramisù"_s, u"d:1"_s} << u"S"_s << QStringList{}
        << QString();
    QTest::newRow("a sent line deleted is cancelled")
        << QStringList{u"a:2 Bruschetta"_s, u"a:1 Tagliata"_s, u"s"_s, u"d:1"_s} << u"S"_s
        << QStringList{dish(u"1"_s, u"Tagliata"_s)}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nANNULLATO: 1   Tagliata"_s;
    // Adding back the same text before the next send makes the line the kitchen's again, so there
    // is nothing to tell.
    QTest::newRow("a sent line deleted and added again is the kitchen's")
        << QStringList{u"a:2 Bruschetta"_s, u"a:1 Tagliata"_s, u"s"_s, u"d:1"_s, u"a:1 Tagliata"_s} << u"SS"_s
        << QStringList{} << QString();
    // A new quantity makes a different text: the 2 Tagliata is an addition and the sent 1 Tagliata
    // a cancellation.
    QTest::newRow("a sent line deleted and added again with another quantity")
        << QStringList{u"a:2 Bruschetta"_s, u"a:1 Tagliata"_s, u"s"_s, u"d:1"_s, u"a:2 Tagliata"_s} << u"S-"_s
        << QStringList{dish(u"1"_s, u"Tagliata"_s)}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\n--- 2   Tagliata\nANNULLATO: 1   Tagliata"_s;
    // The note is inserted at row 1 under the sent Tagliata, giving marks "S-S", and it is told as
    // "NOTA PER" that dish.
    QTest::newRow("a note under a sent dish, added later")
        << QStringList{u"a:1 Tagliata"_s, u"a:2 Caffè"_s, u"s"_s, u"n:0:al sangue"_s} << u"S-S"_s << QStringList{}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\nNOTA PER: 1   Tagliata\n    > al sangue"_s;
    QTest::newRow("new notes of a sent dish and a new dish with its own")
        << QStringList{u"a:1 Tagliata"_s, u"n:0:al sangue"_s,     u"s"_s,
                       u"a:1 Risotto"_s,  u"n:2:senza glutine"_s, u"n:0:poco sale"_s}
        << u"SS---"_s << QStringList{}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\nNOTA PER: 1   Tagliata\n    > poco sale\n"
           "--- 1   Risotto\n    > senza glutine"_s;
    QTest::newRow("a sent note deleted, its dish kept")
        << QStringList{u"a:1 Tagliata"_s, u"n:0:al sangue"_s, u"s"_s, u"d:1"_s} << u"S"_s
        << QStringList{note(u"al sangue"_s)}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nANNULLATO: nota \"al sangue\" di 1   Tagliata"_s;
    // Both the dish and its note are recorded as deleted, in deletion order, but the message
    // cancels only the dish; its notes are not listed separately.
    QTest::newRow("a dish deleted before its notes is cancelled alone")
        << QStringList{u"a:1 Tagliata"_s, u"n:0:al sangue"_s, u"a:2 Caffè"_s, u"s"_s, u"d:0"_s, u"d:0"_s} << u"S"_s
        << QStringList{dish(u"1"_s, u"Tagliata"_s), note(u"al sangue"_s)}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nANNULLATO: 1   Tagliata"_s;
    QTest::newRow("a dish deleted after its notes is cancelled alone")
        << QStringList{u"a:1 Tagliata"_s, u"n:0:al sangue"_s, u"a:2 Caffè"_s, u"s"_s, u"d:1"_s, u"d:0"_s} << u"S"_s
        << QStringList{note(u"al sangue"_s), dish(u"1"_s, u"Tagliata"_s)}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nANNULLATO: 1   Tagliata"_s;
    // The Tagliata added back matches the sent one, so it counts as sent and only its lost note is
    // cancelled.
    QTest::newRow("a dish deleted with its note and added again without it")
        << QStringList{u"a:1 Tagliata"_s, u"n:0:al sangue"_s, u"s"_s, u"d:1"_s, u"d:0"_s, u"a:1 Tagliata"_s} << u"S"_s
        << QStringList{note(u"al sangue"_s)}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nANNULLATO: nota \"al sangue\" di 1   Tagliata"_s;
    QTest::newRow("a note deleted and added again under its dish")
        << QStringList{u"a:1 Tagliata"_s, u"n:0:al sangue"_s, u"s"_s, u"d:1"_s, u"n:0:al sangue"_s} << u"SS"_s
        << QStringList{} << QString();
    // The same note text under another dish is a new note for the Filetto plus a cancelled note of
    // the Tagliata.
    QTest::newRow("a note moved to another dish is a change")
        << QStringList{u"a:1 Tagliata"_s, u"n:0:al sangue"_s, u"a:1 Filetto"_s, u"s"_s, u"d:1"_s, u"n:1:al sangue"_s}
        << u"SS-"_s << QStringList{note(u"al sangue"_s)}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\nNOTA PER: 1   Filetto\n    > al sangue\n"
           "ANNULLATO: nota \"al sangue\" di 1   Tagliata"_s;
    // After the sent Caffè at row 0 is deleted, one of the two identical unsent ones takes its
    // place as sent, giving "S-", and only one Caffè is told as added.
    QTest::newRow("of identical dishes the kitchen keeps the one it has")
        << QStringList{u"a:1 Caffè"_s, u"s"_s, u"a:1 Caffè"_s, u"a:1 Caffè"_s, u"d:0"_s} << u"S-"_s << QStringList{}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\n--- 1   Caffè"_s;
    QTest::newRow("identical dishes, both sent, one deleted")
        << QStringList{u"a:1 Caffè"_s, u"a:1 Caffè"_s, u"s"_s, u"d:1"_s} << u"S"_s
        << QStringList{dish(u"1"_s, u"Caffè"_s)}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nANNULLATO: 1   Caffè"_s;
    QTest::newRow("send all after partial sends")
        << QStringList{u"a:2 Bruschetta"_s, u"s"_s, u"a:1 Tagliata"_s, u"s"_s, u"a:2 Caffè"_s, u"d:0"_s, u"s"_s}
        << u"SS"_s << QStringList{} << QString();
    QTest::newRow("after a send, only what came since")
        << QStringList{u"a:2 Bruschetta"_s, u"s"_s, u"a:1 Tagliata"_s, u"d:0"_s, u"s"_s, u"a:1 Tiramisù"_s} << u"S-"_s
        << QStringList{} << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\n--- 1   Tiramisù"_s;
    // The second send clears the deleted lines, so a Tagliata added afterwards is new again.
    QTest::newRow("a line deleted before a send is not taken back after it")
        << QStringList{u"a:1 Tagliata"_s, u"s"_s, u"d:0"_s, u"s"_s, u"a:1 Tagliata"_s} << u"-"_s << QStringList{}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\n--- 1   Tagliata"_s;
    QTest::newRow("the next order starts with nothing sent")
        << QStringList{u"a:2 Bruschetta"_s, u"s"_s, u"d:0"_s, u"r"_s, u"a:1 Caffè"_s} << u"-"_s << QStringList{}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\n--- 1   Caffè"_s;
}

// Replays the steps on a fresh tracker and checks every view of its state against the row.
void TestKitchen::tracksWhatTheKitchenHas()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, marks);
    QFETCH(QStringList, deletedSent);
    QFETCH(QString, message);

    KitchenSendTracker tracker;
    play(tracker, steps);
    QCOMPARE(sentMarks(tracker), marks);
    // The unsent rows are the positions of "-" in the expected marks; e.g. "SS---" gives rows 2, 3
    // and 4.
    QList<qsizetype> unsent;
    for (qsizetype row = 0; row < marks.size(); ++row) {
        if (marks[row] == u'-')
            unsent.append(row);
    }
    QCOMPARE(tracker.unsentRows(), unsent);
    QCOMPARE(tracker.deletedSentLines(), deletedSent);
    // lastIndexOf returns -1 when a step is absent, so with no "s" the comparison is -1 > … and
    // false; with "s" then "r" the later reset wins.
    QCOMPARE(tracker.hasBeenSent(), steps.lastIndexOf(u"s"_s) > steps.lastIndexOf(u"r"_s));
    QCOMPARE(tracker.hasChangesSinceSend(), !message.isEmpty());
    const KitchenChanges changes = tracker.changes();
    QCOMPARE(changes.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(buildKitchenChangesMessage(u" 5 "_s, u"20:15:42"_s, changes), message);

    // Whatever was sent, the whole order can go again, and then the kitchen has it all.
    tracker.recordSend();
    QCOMPARE(sentMarks(tracker), QString(marks.size(), u'S'));
    QVERIFY(!tracker.hasChangesSinceSend());
    QVERIFY(tracker.changes().isEmpty());
}

// The cover charge ("Coperto", whose quantity is the number of persons) is told as a COPERTI line
// with the old count in brackets, never as a cancelled dish. The discount and the service are not
// told at all. "whole" is the full-order message and "whollyCancelled" says whether every dish is
// gone.
void TestKitchen::billLinesAreNoKitchenItems_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("message"); // of the changes only; empty: nothing to tell
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<bool>("whollyCancelled");

    QTest::newRow("the persons changed after a send: told as such, no dish cancelled")
        << QStringList{u"a:2 Bruschetta"_s, u"a:4 Coperto"_s, u"s"_s, u"d:1"_s, u"a:5 Coperto"_s}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nCOPERTI: 5 (erano 4)"_s
        << u"Inviare solo la variazione dei coperti o tutta la comanda?"_s
        << u"COPERTI: 5\nELENCO PORTATE: --- 2   Bruschetta"_s << false;
    // Removing the cover charge is told as zero persons, not as a cancelled line.
    QTest::newRow("the cover charge removed")
        << QStringList{u"a:2 Bruschetta"_s, u"a:3 Coperto"_s, u"s"_s, u"d:1"_s}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nCOPERTI: 0 (erano 3)"_s
        << u"Inviare solo la variazione dei coperti o tutta la comanda?"_s << u"ELENCO PORTATE: --- 2   Bruschetta"_s
        << false;
    QTest::newRow("a dish added and the persons changed")
        << QStringList{u"a:2 Bruschetta"_s, u"a:2 Coperto"_s, u"s"_s, u"d:1"_s, u"a:1 Tagliata"_s, u"a:3 Coperto"_s}
        << u"AGGIUNTA alla comanda del tavolo 5 delle 20.15\nCOPERTI: 3 (erano 2)\n--- 1   Tagliata"_s
        << u"Inviare solo le voci nuove (1) o tutta la comanda?"_s
        << u"COPERTI: 3\nELENCO PORTATE: --- 2   Bruschetta --- 1   Tagliata"_s << false;
    QTest::newRow("the bill's discount and service after a send are nothing for the kitchen")
        << QStringList{u"a:2 Bruschetta"_s, u"n:0:senza aglio"_s, u"s"_s, u"a:1 Sconto"_s, u"a:1 Servizio"_s}
        << QString() << QString() << u"ELENCO PORTATE:\n--- 2   Bruschetta\n    > senza aglio"_s << false;
    // Only bill lines are left, so the order counts as wholly cancelled, while the full message
    // still shows the persons and an empty dish list.
    QTest::newRow("every dish deleted, the bill's lines left: the order is off")
        << QStringList{u"a:2 Bruschetta"_s, u"a:4 Coperto"_s, u"s"_s, u"a:1 Sconto"_s, u"d:0"_s}
        << u"VARIAZIONE alla comanda del tavolo 5 delle 20.15\nANNULLATO: 2   Bruschetta"_s
        << u"Inviare solo le voci annullate (1) o tutta la comanda?"_s << u"COPERTI: 4\nELENCO PORTATE: "_s << true;
}

void TestKitchen::billLinesAreNoKitchenItems()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, message);
    QFETCH(QString, question);
    QFETCH(QString, whole);
    QFETCH(bool, whollyCancelled);

    KitchenSendTracker tracker;
    play(tracker, steps);
    QCOMPARE(tracker.hasChangesSinceSend(), !message.isEmpty());
    const KitchenChanges changes = tracker.changes();
    QCOMPARE(changes.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(buildKitchenChangesMessage(u" 5 "_s, u"20:15:42"_s, changes), message);
    // The question counts only dishes: a change of persons alone is asked as "variazione dei
    // coperti".
    QCOMPARE(kitchenSendQuestion(changes).text, question);
    QCOMPARE(buildKitchenOrderMessage(tracker.orderLines()), whole);
    QCOMPARE(tracker.isWhollyCancelled(), whollyCancelled);

    // Sent again, the kitchen has the persons and every dish; the discount and the service
    // never become the kitchen's.
    tracker.recordSend();
    QVERIFY(!tracker.hasChangesSinceSend());
    // After the send the kitchen's count of persons equals the current one.
    QCOMPARE(tracker.sentCovers(), tracker.covers());
    for (qsizetype row = 0; row < tracker.lineCount(); ++row) {
        // Each row counts as sent unless its reserved name is the discount or the service.
        const QStringView name = reservedLineName(tracker.orderLines().at(row));
        QCOMPARE(tracker.isSent(row), name != kDiscountLineName && name != kServiceLineName);
    }
}

void TestKitchen::linesKeepTheirIds()
{
    KitchenSendTracker tracker;
    const QString caffe = dish(u"1"_s, u"Caffè"_s);
    // Two lines with the same text still get distinct ids.
    const auto first = tracker.appendLine(caffe);
    const auto second = tracker.appendLine(caffe);
    QVERIFY(first != second);
    // Inserting at row 0 shifts the others down; rowOf follows each line by its id.
    const auto top = tracker.insertLine(0, dish(u"2"_s, u"Bruschetta"_s));
    QCOMPARE(tracker.rowOf(first), qsizetype(1));
    QCOMPARE(tracker.rowOf(second), qsizetype(2));
    QCOMPARE(tracker.lineId(0), top);
    QCOMPARE(tracker.lines(), (QStringList{dish(u"2"_s, u"Bruschetta"_s), caffe, caffe}));

    tracker.recordSend();
    tracker.removeLine(1);
    // A deleted line's id no longer has a row and gives -1.
    QCOMPARE(tracker.rowOf(first), qsizetype(-1));
    QCOMPARE(tracker.rowOf(second), qsizetype(1));
    // Added back before the next send, it is the line the kitchen has, under its own id.
    QCOMPARE(tracker.appendLine(caffe), first);
    QVERIFY(tracker.isSent(2));
    // Out of range: nothing happens, nothing is found.
    tracker.removeLine(3);
    tracker.removeLine(-1);
    QCOMPARE(tracker.lineCount(), qsizetype(3));
    // An id of 0 stands for no line.
    QCOMPARE(tracker.lineId(3), KitchenSendTracker::LineId(0));
    QVERIFY(!tracker.isSent(-1));
    // A row past the end appends; it gets id 4, since ids 1 to 3 were already handed out and the
    // re-added Caffè reused its own.
    QCOMPARE(tracker.insertLine(99, caffe), KitchenSendTracker::LineId(4));
    QCOMPARE(tracker.rowOf(4), qsizetype(3));
}

// The counts of added and cancelled items choose the wording and the button; with neither, both
// are empty.
void TestKitchen::question_data()
{
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("button"); // the words of the button that sends only the changes

    QTest::newRow("three added") << 3 << 0 << u"Inviare solo le voci nuove (3) o tutta la comanda?"_s
                                 << u"Solo le nuove"_s;
    QTest::newRow("one added") << 1 << 0 << u"Inviare solo le voci nuove (1) o tutta la comanda?"_s
                               << u"Solo le nuove"_s;
    QTest::newRow("one cancelled") << 0 << 1 << u"Inviare solo le voci annullate (1) o tutta la comanda?"_s
                                   << u"Solo le annullate"_s;
    QTest::newRow("several of each") << 2 << 3
                                     << u"Inviare solo le voci nuove (2) e le annullate (3) o tutta la comanda?"_s
                                     << u"Solo nuove e annullate"_s;
    QTest::newRow("nothing changed") << 0 << 0 << QString() << QString();
}

void TestKitchen::question()
{
    QFETCH(int, added);
    QFETCH(int, cancelled);
    QFETCH(QString, question);
    QFETCH(QString, button);

    KitchenChanges changes;
    // Only the list sizes matter to the question, so default-built items are enough.
    changes.additions.resize(added);
    changes.cancellations.resize(cancelled);
    const KitchenSendQuestion asked = kitchenSendQuestion(changes);
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.changesButton, button);
    // The button says what the question offers, in its words.
    if (!button.isEmpty())
        QVERIFY(asked.text.contains(button.section(u' ', -1)));
}

// A table of four with two notes, sent; two more dishes sent as an addition; one dish
// cancelled and sent as a change: what the kitchen's phone shows, line by line.
void TestKitchen::waiterEvening()
{
    const QString table = u"4"_s;
    // The subject carries the table, the date and the time to the minute; it becomes the start of
    // the first line on the phone.
    const QString subject = BuildDispatchSubject(table, u"15/12/2026"_s, u"20:15"_s);
    KitchenSendTracker tracker;
    // Each send builds the WhatsApp address, decodes its text as the phone would, then records the
    // send with table and time; sentTable and sentTime are later read from what it stores.
    const auto send = [&](const QString &message) {
        const QString text = sentText(BuildWhatsAppSendUrl(u"3331234567"_s, subject, message));
        tracker.recordSend(table, u"20:15:42"_s);
        // Lines in the sent text are separated by CRLF, and the subject and the message's first
        // line share one line joined by " - ".
        return text.split(u"\r\n"_s);
    };

    tracker.appendLine(dish(u"2"_s, u"Bruschetta al pomodoro"_s));
    tracker.appendLine(note(u"senza cipolla"_s));
    tracker.appendLine(dish(u"1"_s, u"Tagliata di manzo"_s));
    tracker.appendLine(note(u"al sangue"_s));
    tracker.appendLine(dish(u"1"_s, u"Risotto ai funghi"_s));
    tracker.appendLine(dish(u"1"_s, u"Spaghetti alle vongole"_s));
    QVERIFY(!tracker.hasBeenSent());
    QCOMPARE(send(buildKitchenOrderMessage(tracker.lines())),
             (QStringList{u"Ordinazione tavolo 4 del giorno 15/12/2026 alle ore 20:15 - ELENCO PORTATE:"_s,
                          u"--- 2   Bruschetta al pomodoro"_s, u"    > senza cipolla"_s, u"--- 1   Tagliata di manzo"_s,
                          u"    > al sangue"_s, u"--- 1   Risotto ai funghi"_s, u"--- 1   Spaghetti alle vongole"_s}));

    tracker.appendLine(dish(u"2"_s, u"Acqua naturale"_s));
    tracker.appendLine(dish(u"1"_s, u"Vino rosso della casa"_s));
    // The two dishes added after the first send are the only changes, so the question offers them
    // alone.
    QCOMPARE(kitchenSendQuestion(tracker.changes()).text, u"Inviare solo le voci nuove (2) o tutta la comanda?"_s);
    QCOMPARE(send(buildKitchenChangesMessage(table, u"20:15:42"_s, tracker.changes())),
             (QStringList{u"Ordinazione tavolo 4 del giorno 15/12/2026 alle ore 20:15 - AGGIUNTA alla comanda del "
                          "tavolo 4 delle 20.15"_s,
                          u"--- 2   Acqua naturale"_s, u"--- 1   Vino rosso della casa"_s}));

    // The risotto goes; the kitchen must hear of it.
    QCOMPARE(kitchenNoteRowsUnder(tracker.lines(), 4), QList<qsizetype>{});
    tracker.removeLine(4);
    QCOMPARE(kitchenSendQuestion(tracker.changes()).text, u"Inviare solo le voci annullate (1) o tutta la comanda?"_s);
    QCOMPARE(send(buildKitchenChangesMessage(table, u"20:15:42"_s, tracker.changes())),
             (QStringList{u"Ordinazione tavolo 4 del giorno 15/12/2026 alle ore 20:15 - VARIAZIONE alla comanda del "
                          "tavolo 4 delle 20.15"_s,
                          u"ANNULLATO: 1   Risotto ai funghi"_s}));
    QVERIFY(!tracker.hasChangesSinceSend());
    QCOMPARE(tracker.sentTable(), table);
    // Table numbers are compared after trimming, so " 4 " is the same table and not a move.
    QVERIFY(!tracker.isMovedTo(u" 4 "_s));
    QVERIFY(tracker.isMovedTo(u"6"_s));
    QCOMPARE(kitchenMovedLine(tracker.sentTable(), tracker.sentTime(), u" 6 "_s),
             u"SPOSTATA: la comanda del tavolo 4 delle 20.15 ora è del tavolo 6"_s);

    // Every dish goes, one by one: the whole order is off, and the kitchen must hear it.
    QVERIFY(!tracker.isWhollyCancelled());
    // Removing row 0 until none are left deletes every sent dish one by one.
    while (tracker.lineCount() > 0)
        tracker.removeLine(0);
    QVERIFY(tracker.isWhollyCancelled());
    QCOMPARE(kitchenCancelledMessage(tracker.sentTable(), tracker.sentTime()),
             u"ANNULLATA: la comanda del tavolo 4 delle 20.15"_s);
    // reset starts the next order: nothing sent, no table, not cancelled.
    tracker.reset();
    QVERIFY(!tracker.isWhollyCancelled() && !tracker.hasBeenSent() && tracker.sentTable().isEmpty());

    // An order without notes keeps the one-line message of every till.
    const QStringList plain{dish(u"2"_s, u"Acqua naturale"_s), dish(u"1"_s, u"Caffè"_s)};
    // With no notes the new builder falls back to the one-line message, so tills that know nothing
    // of notes read the same text.
    QCOMPARE(buildKitchenOrderMessage(plain), BuildDispatchMessage(plain));
}

// Columns: whether a save was recorded, its table and lines, the current table and lines, and
// whether unsaved changes are expected.
void TestKitchen::unsavedChanges_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("savedTable");
    QTest::addColumn<QStringList>("savedLines");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("unsaved");

    const QStringList order{dish(u"2"_s, u"Bruschetta"_s), note(u"senza cipolla"_s)};
    const QStringList more = order + QStringList{dish(u"1"_s, u"Caffè"_s)};
    QTest::newRow("never saved") << false << QString() << QStringList{} << u"5"_s << order << true;
    QTest::newRow("never saved, no table yet") << false << QString() << QStringList{} << QString() << order << true;
    // With no lines there is nothing to lose, saved or not, even after a save with lines.
    QTest::newRow("no lines: nothing to lose")
        << false << QString() << QStringList{} << u"5"_s << QStringList{} << false;
    QTest::newRow("all lines deleted after a save") << true << u"5"_s << order << u"5"_s << QStringList{} << false;
    QTest::newRow("as saved") << true << u"5"_s << order << u"5"_s << order << false;
    // The table is trimmed before comparing, so " 5 " equals the saved "5".
    QTest::newRow("as saved, table typed with blanks") << true << u"5"_s << order << u" 5 "_s << order << false;
    QTest::newRow("a line added") << true << u"5"_s << order << u"5"_s << more << true;
    QTest::newRow("a line deleted") << true << u"5"_s << more << u"5"_s << order << true;
    QTest::newRow("deleted and added back as it was") << true << u"5"_s << more << u"5"_s << more << false;
    // The comparison follows line order, so swapping the dish and its note counts as a change.
    QTest::newRow("lines in another order")
        << true << u"5"_s << order << u"5"_s << QStringList{order[1], order[0]} << true;
    QTest::newRow("another table") << true << u"5"_s << order << u"6"_s << order << true;
}

void TestKitchen::unsavedChanges()
{
    QFETCH(bool, saved);
    QFETCH(QString, savedTable);
    QFETCH(QStringList, savedLines);
    QFETCH(QString, table);
    QFETCH(QStringList, lines);
    QFETCH(bool, unsaved);

    // Only rows with a save record one; the others test the state of an order never saved.
    SavedOrderState state;
    if (saved)
        state.recordSave(savedTable, savedLines);
    QCOMPARE(state.hasUnsavedChanges(table, lines), unsaved);
    // The next order has saved nothing yet.
    state.reset();
    // After reset the answer depends only on whether any lines exist.
    QCOMPARE(state.hasUnsavedChanges(table, lines), !lines.isEmpty());
}

// Three departments with their own printers: each hears only its own lines, a ticket that did
// not go out leaves its lines new, and a second round sends each department only its news.
void TestKitchen::departmentsHearOnlyTheirLines()
{
    // The default printers give three departments; each filter passed to the tracker selects the
    // lines of the departments listed.
    const KitchenPrinters printers = KitchenPrinters::defaults();
    const auto only = [&printers](int department) { return departmentsFilter(printers, {department}); };
    // Used as the department numbers handed to departmentsFilter.
    enum { Cucina, Pizzeria, Bar };
    // Flattens a ticket body for comparison: head lines first, then each item, marked "X " when
    // cancelled, followed by its notes with "> ".
    const auto itemTexts = [](const KitchenTicketBody &body) {
        QStringList texts = body.headLines;
        for (const KitchenTicketItem &item : body.items) {
            texts.append((item.cancelled ? u"X "_s : QString()) + item.text);
            for (const QString &itemNote : item.notes)
                texts.append(u"> "_s + itemNote);
        }
        return texts;
    };

    KitchenSendTracker tracker;
    // Each dish is added with its course name, which decides its department; the note and the
    // cover charge are added without one.
    tracker.appendLine(OrderLine(dish(u"2"_s, u"Margherita"_s)), u"Pizze"_s);
    tracker.appendLine(OrderLine(dish(u"1"_s, u"Tagliata"_s)), u"Carne"_s);
    tracker.appendLine(OrderLine(note(u"al sangue"_s)));
    tracker.appendLine(OrderLine(dish(u"2"_s, u"Acqua"_s)), u"Bevande"_s);
    tracker.appendLine(OrderLine(dish(u"4"_s, u"Coperto"_s, u"8,00"_s)));
    // Read back from a file: no course, found by the dish's name in the price lists.
    tracker.insertLine(1, OrderLine(dish(u"1"_s, u"Marinara"_s)));
    // Lines with no course ask the lookup by dish name; the lookup here knows only Marinara.
    tracker.findCourses([](const QString &name) { return name == u"Marinara" ? u"Pizze"_s : QString(); });
    QCOMPARE(tracker.courseAt(1), u"Pizze"_s);
    QCOMPARE(tracker.courseAt(3), u"Carne"_s); // the note follows its dish

    // The persons appear only on the kitchen's ticket, and the steak's note goes with its dish.
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.orderLines(only(Cucina)))),
             (QStringList{u"COPERTI: 4"_s, u"1   Tagliata"_s, u"> al sangue"_s}));
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.orderLines(only(Pizzeria)))),
             (QStringList{u"2   Margherita"_s, u"1   Marinara"_s}));
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.orderLines(only(Bar)))), (QStringList{u"2   Acqua"_s}));

    // The bar's printer was off: the kitchen and the pizzeria have their lines, the bar not.
    tracker.recordSend(u"5"_s, u"20:15:00"_s, departmentsFilter(printers, {Cucina, Pizzeria}));
    QVERIFY(!tracker.hasChangesSinceSend(only(Cucina)));
    QVERIFY(!tracker.hasChangesSinceSend(only(Pizzeria)));
    QVERIFY(tracker.hasChangesSinceSend(only(Bar)));
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.changes(only(Bar)))), (QStringList{u"2   Acqua"_s}));

    // Second round: a pizza more, the steak off, two more persons.
    tracker.insertLine(2, OrderLine(dish(u"1"_s, u"Diavola"_s)), u"Pizze"_s);
    tracker.removeLine(4); // the note goes with its dish
    tracker.removeLine(3);
    tracker.removeLine(4);
    tracker.appendLine(OrderLine(dish(u"6"_s, u"Coperto"_s, u"12,00"_s)));
    // Each department sees only its own news: the pizzeria the new pizza, the kitchen the persons
    // and the cancelled steak.
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.changes(only(Pizzeria)))), (QStringList{u"1   Diavola"_s}));
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.changes(only(Cucina)))),
             (QStringList{u"COPERTI: 6 (erano 4)"_s, u"X 1   Tagliata"_s}));
    // The bar was never sent, so its water is still its only change.
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.changes(only(Bar)))), (QStringList{u"2   Acqua"_s}));

    // Only the pizzeria's ticket went out: the kitchen still has its news to hear.
    tracker.recordSend(u"5"_s, u"20:15:00"_s, only(Pizzeria));
    QVERIFY(!tracker.hasChangesSinceSend(only(Pizzeria)));
    QCOMPARE(itemTexts(kitchenTicketBody(tracker.changes(only(Cucina)))),
             (QStringList{u"COPERTI: 6 (erano 4)"_s, u"X 1   Tagliata"_s}));
    // Once the kitchen and the bar are sent too, no department has anything left to hear.
    tracker.recordSend(u"5"_s, u"20:15:00"_s, departmentsFilter(printers, {Cucina, Bar}));
    QVERIFY(!tracker.hasChangesSinceSend());
}

// Builds a main without a GUI application, since these tests use no widgets.
QTEST_GUILESS_MAIN(TestKitchen)
#include "tst_kitchen.moc"
