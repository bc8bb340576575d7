/*
 * Checks order printing end to end: the order title built from table, date and time; the
 * printOrder flow that runs the total, refuses or confirms through a scripted FakeMessageService
 * and then prints; price and table lists; and the PDF file name made from a title. Most tests
 * print through PdfReportPrinter into one PDF per test function inside a temporary folder, then
 * read it back with the PdfText helpers. The naming test uses RecordingPrinter instead, which
 * keeps each SummaryReport so its fileName can be checked without writing anything.
 */
#include "support/FakeMessageService.h"
#include "support/PdfText.h"

#include "core/Conventions.h"
#include "core/CourseCategory.h"
#include "core/OrderLine.h"
#include "report/OrderPrint.h"
#include "report/PdfReportPrinter.h"
#include "report/PrintDocument.h"
#include "report/PrintSummaryReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH can only carry types known to the meta-type system, so these two
// enums are declared for the data rows.
Q_DECLARE_METATYPE(brisella::MessageAnswer)
Q_DECLARE_METATYPE(brisella::PrintOutcome)

namespace {

// The amounts as given sum to 5,00 + 12,50 + 2,50 = 20,00, the total the order tests expect.
const QStringList kOrder = {
    buildOrderLine(u"2"_s, u"Spaghetti allo scoglio"_s, u"5,00"_s),
    buildOrderLine(u"1"_s, u"Tagliata [media cottura]"_s, u"12,50"_s),
    buildOrderLine(u"1"_s, u"Acqua naturale"_s, u"2,50"_s),
};
const QString kTitle = u"Comanda al tavolo 7 del giorno 06/11/2023 alle ore 20:05:42"_s;

// The footer must carry the day of printing; a test that runs over midnight sees either day.
bool isFooterOfToday(const QString &line, QDate before)
{
    // The caller reads the date before printing and this reads it after, so the footer passes with
    // either day.
    const QDate after = QDate::currentDate();
    return line == u"Stampa eseguita in data "_s + formatOrderDate(before)
           || line == u"Stampa eseguita in data "_s + formatOrderDate(after);
}

// Keeps what it was asked to print, without printing it.
class RecordingPrinter final : public ReportPrinter
{
public:
    // Answers Printed so the printing functions carry on as after a real print;
    // namesPdfAfterWhatIsPrinted later reads fileName from each kept report.
    PrintOutcome print(const SummaryReport &report) override
    {
        printed.append(report);
        return PrintOutcome::Printed;
    }
    // Only the document name is kept, because no test here needs more.
    PrintOutcome printDocument(const PrintDocument &document) override
    {
        documents.append(document.documentName());
        return PrintOutcome::Printed;
    }
    QList<SummaryReport> printed;
    QStringList documents;
};

} // namespace

class TestOrderPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void buildsTitle_data();
    void buildsTitle();
    void printsOrderAfterChecks_data();
    void printsOrderAfterChecks();
    void printsLists_data();
    void printsLists();
    void makesFileNames_data();
    void makesFileNames();
    void namesPdfAfterWhatIsPrinted();

private:
    // One folder serves every test function and is removed when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestOrderPrint::init()
{
    // The file is named after the running test function, so all rows of one function share it;
    // removing it first means an earlier row's PDF can neither make a refused row fail its absence
    // check nor be read back as a new printout.
    m_path = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u".pdf"_s);
    QFile::remove(m_path);
}

void TestOrderPrint::buildsTitle_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");

    // The rows show that each part is trimmed, an empty table still leaves both blanks around it,
    // and brackets in the table name pass through.
    QTest::newRow("parts trimmed, seconds kept") << u"  12 "_s << u" 06/11/2023\t"_s << u" 20:05:42 "_s
                                                 << u"Comanda al tavolo 12 del giorno 06/11/2023 alle ore 20:05:42"_s;
    QTest::newRow("no table") << u""_s << u"31/12/2024"_s << u"23:59:59"_s
                              << u"Comanda al tavolo  del giorno 31/12/2024 alle ore 23:59:59"_s;
    QTest::newRow("brackets kept") << u"[Veranda] 3"_s << u"01/01/2025"_s << u"00:00:01"_s
                                   << u"Comanda al tavolo [Veranda] 3 del giorno 01/01/2025 alle ore 00:00:01"_s;
}

void TestOrderPrint::buildsTitle()
{
    QFETCH(QString, table);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, expected);
    QCOMPARE(orderPrintTitle(table, date, time), expected);
}

// The total always runs first; an empty order is refused and No stops, each before anything
// is printed; any answer but No prints the lines, the rule and the trimmed total.
void TestOrderPrint::printsOrderAfterChecks_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<PrintOutcome>("outcome");

    // An empty order expects a warning instead of the question; its answer Ok is only what closes
    // the warning.
    QTest::newRow("empty order refused") << QStringList() << false << MessageAnswer::Ok << PrintOutcome::Refused;
    QTest::newRow("No stops") << kOrder << true << MessageAnswer::No << PrintOutcome::Cancelled;
    QTest::newRow("Yes prints") << kOrder << true << MessageAnswer::Yes << PrintOutcome::Printed;
    // Cancel is not No, so it prints just as Yes does.
    QTest::newRow("box closed otherwise prints") << kOrder << true << MessageAnswer::Cancel << PrintOutcome::Printed;
}

void TestOrderPrint::printsOrderAfterChecks()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, asked);
    QFETCH(MessageAnswer, answer);
    QFETCH(PrintOutcome, outcome);

    // Only the one message this row expects is scripted; problems() later reports any other
    // message or a missing one.
    FakeMessageService messages;
    if (asked)
        messages.expect(MessageKind::Confirmation, u"Si vuole stampare la presente comanda?"_s, answer);
    else
        messages.expect(MessageKind::Warning,
                        u"Operazione di stampa non applicabile: la comanda non contiene nessuna voce."_s, answer);
    // totals counts how often the callback runs, and totalField starts as "---" so the later check
    // proves it was overwritten.
    int totals = 0;
    QString totalField = u"---"_s;
    const auto runTotal = [&] {
        ++totals;
        totalField = u" "_s + orderTotalText(lines) + u" "_s;
        return totalField;
    };

    PdfReportPrinter printer(m_path);
    const QDate today = QDate::currentDate();
    QCOMPARE(printOrder(printer, messages, runTotal, kTitle, lines), outcome);
    QVERIFY2(messages.problems().isEmpty(), qPrintable(messages.problems()));
    // Exactly one run even for the refused empty order, which shows the total is worked out before
    // the emptiness check.
    QCOMPARE(totals, 1);
    // An empty order totals 0,00; kOrder totals 20,00.
    QCOMPARE(totalField.trimmed(), lines.isEmpty() ? u"0,00"_s : u"20,00"_s);

    // Refused and Cancelled must leave no PDF behind.
    if (outcome != PrintOutcome::Printed) {
        QVERIFY(!QFile::exists(m_path));
        return;
    }
    QCOMPARE(pdfInfo(m_path, u"Title"_s), u"Comanda Ristorante"_s);
    const QStringList printed = textLines(pdfPages(m_path).value(0));
    // Seven lines: title, three order lines, the rule, the total and the footer.
    QCOMPARE(printed.size(), 7);
    // The order lines go through simplifiedAll so they match the form textLines returns.
    const QStringList expected = QStringList{kTitle} + simplifiedAll(kOrder)
                                 + QStringList{u"- - - - - - - - - - - - - - - -"_s, u"TOTALE IMPORTI: € 20,00"_s};
    QCOMPARE(printed.mid(0, 6), expected);
    QVERIFY2(isFooterOfToday(printed.at(6), today), qPrintable(printed.at(6)));
}

void TestOrderPrint::printsLists_data()
{
    QTest::addColumn<QString>("category"); // empty: the table list
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("title");

    const QStringList prices = {u"Tagliata di manzo [300 g]                           €  18,00"_s,
                                u"Costata alla fiorentina                             €  45,00"_s};
    // The category found by name gives the title its own wording, here "secondi piatti (carne)",
    // while Caffetteria below has a different one.
    QTest::newRow("price list") << u"Carne"_s << prices << u"Listino Prezzi"_s
                                << u"Listino prezzi secondi piatti (carne)"_s;
    QTest::newRow("empty price list") << u"Caffetteria"_s << QStringList() << u"Listino Prezzi"_s
                                      << u"Listino prezzi caffetteria"_s;
    QTest::newRow("table list") << QString() << QStringList{u"1"_s, u"Terrazza 2"_s, u"[Sala] 3"_s}
                                << u"Elenco Tavoli"_s << u"Elenco tavoli ristorante"_s;
    QTest::newRow("empty table list") << QString() << QStringList() << u"Elenco Tavoli"_s
                                      << u"Elenco tavoli ristorante"_s;
}

// A list prints at once, without any box: the title, its lines as given, the footer of today.
void TestOrderPrint::printsLists()
{
    QFETCH(QString, category);
    QFETCH(QStringList, lines);
    QFETCH(QString, documentName);
    QFETCH(QString, title);

    PdfReportPrinter printer(m_path);
    const QDate today = QDate::currentDate();
    // An empty category selects the table list instead of a price list.
    if (category.isEmpty()) {
        QCOMPARE(printTableList(printer, lines), PrintOutcome::Printed);
    } else {
        // QVERIFY stops the row before a null category could be dereferenced.
        const CourseCategory *found = findCourseCategory(category);
        QVERIFY(found);
        QCOMPARE(printPriceList(printer, *found, lines), PrintOutcome::Printed);
    }

    QCOMPARE(pdfInfo(m_path, u"Title"_s), documentName);
    QCOMPARE(pdfInfo(m_path, u"Pages"_s), u"1"_s);
    const QStringList printed = textLines(pdfPages(m_path).value(0));
    // Title plus footer add two lines, so an empty list still prints two.
    QCOMPARE(printed.size(), lines.size() + 2);
    QCOMPARE(printed.first(), title);
    QCOMPARE(printed.mid(1, lines.size()), simplifiedAll(lines));
    QVERIFY2(isFooterOfToday(printed.last(), today), qPrintable(printed.last()));
}

void TestOrderPrint::makesFileNames_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");

    // The slash-and-colon title and the dotted title of the same order give one name, so the same
    // order never gets two file names.
    const QString order = u"Comanda al tavolo 12 del giorno 06-11-2023 alle ore 20-05-42"_s;
    QTest::newRow("order screen") << u"Comanda al tavolo 12 del giorno 06/11/2023 alle ore 20:05:42"_s << order;
    QTest::newRow("order viewer, same order")
        << u"Comanda al tavolo 12 del giorno 06.11.2023 alle ore 20.05.42"_s << order;
    QTest::newRow("price list") << u"Listino prezzi secondi piatti (carne)"_s
                                << u"Listino prezzi secondi piatti (carne)"_s;
    QTest::newRow("table list") << u"Elenco tavoli ristorante"_s << u"Elenco tavoli ristorante"_s;
    QTest::newRow("characters no file name holds")
        << u"Tavolo A\\B/C:D*E?F\"G<H>I|J"_s << u"Tavolo A-B-C-D-E-F-G-H-I-J"_s;
    // Tabs, line breaks, control characters and runs of blanks collapse to single blanks, and the
    // ends are trimmed.
    QTest::newRow("control characters and blanks") << u" \tTavolo\r\n  4\u0001\u007F\u0085x "_s << u"Tavolo 4 x"_s;
    QTest::newRow("brackets, accents and emoji kept") << u"[Sala] Perù 🌶"_s << u"[Sala] Perù 🌶"_s;
    // The cut is at 120 UTF-16 units.
    QTest::newRow("cut at 120 characters") << QString(130, u'a') << QString(120, u'a');
    // The emoji is a surrogate pair at units 120 and 121; keeping only the first would split it,
    // so the whole pair is dropped.
    QTest::newRow("never half an emoji") << QString(119, u'a') + u"🌶"_s << QString(119, u'a');
    // Index 119 is the blank, so the cut at 120 would end on it; that blank is trimmed as well.
    QTest::newRow("no blank left at the cut") << QString(119, u'a') + u" b"_s << QString(119, u'a');
    // A device name, whatever its case and with or without a digit, gets a trailing dash; a longer
    // word such as CONSOLE is left alone.
    QTest::newRow("device name") << u"con"_s << u"con-"_s;
    QTest::newRow("numbered device name") << u"LPT1"_s << u"LPT1-"_s;
    QTest::newRow("longer than a device name") << u"CONSOLE"_s << u"CONSOLE"_s;
    // When cleaning leaves nothing, the fallback passed as second argument is used.
    QTest::newRow("nothing left") << u" \r\n "_s << u"Comanda Ristorante"_s;
}

void TestOrderPrint::makesFileNames()
{
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(printFileName(title, u"Comanda Ristorante"_s), expected);
}

// Every printout proposes its PDF under a name of its own, made from its title: two orders,
// two price lists and the table list never share one.
void TestOrderPrint::namesPdfAfterWhatIsPrinted()
{
    // Nothing is written to disk; each report is kept for the name check below.
    RecordingPrinter printer;
    FakeMessageService messages;
    // Two confirmations are scripted, one for each order; the lists ask nothing, or problems()
    // would not be empty.
    messages.expect(MessageKind::Confirmation, u"Si vuole stampare la presente comanda?"_s, MessageAnswer::Yes);
    messages.expect(MessageKind::Confirmation, u"Si vuole stampare la presente comanda?"_s, MessageAnswer::Yes);
    // The total is fixed, because only the names are checked here.
    const auto total = [] { return u"20,00"_s; };
    printOrder(printer, messages, total, orderPrintTitle(u"7", u"06/11/2023", u"20:05:42"), kOrder);
    printOrder(printer, messages, total, u"Comanda al tavolo 7 del giorno 06.11.2023 alle ore 20.09.13"_s, kOrder);
    // Carne and Pesce give different titles, and so different names.
    printPriceList(printer, *findCourseCategory(u"Carne"_s), {});
    printPriceList(printer, *findCourseCategory(u"Pesce"_s), {});
    printTableList(printer, {});
    QVERIFY2(messages.problems().isEmpty(), qPrintable(messages.problems()));

    QStringList names;
    for (const SummaryReport &report : printer.printed)
        names.append(report.fileName);
    // Names come in printing order; the two orders differ only in time, and dots and colons both
    // became dashes.
    QCOMPARE(names, (QStringList{u"Comanda al tavolo 7 del giorno 06-11-2023 alle ore 20-05-42"_s,
                                 u"Comanda al tavolo 7 del giorno 06-11-2023 alle ore 20-09-13"_s,
                                 u"Listino prezzi secondi piatti (carne)"_s, u"Listino prezzi secondi piatti (pesce)"_s,
                                 u"Elenco tavoli ristorante"_s}));
}

// QTEST_MAIN builds the test executable; the moc include supplies the Q_OBJECT code for the class
// defined in this file.
QTEST_MAIN(TestOrderPrint)
#include "tst_orderprint.moc"
