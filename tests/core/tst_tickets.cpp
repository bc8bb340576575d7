/*
 * Checks the receipt-printer output for kitchen tickets and bills, from the laid-out lines down to
 * the bytes sent to the printer. Fixed order, paper and kitchen data build the tickets, and
 * encodeTickets or encodeTicket turns them into bytes. decodeEscPos then reads those bytes back
 * into lines, styles and commands, so most tests assert on that decoded view rather than on raw
 * bytes. Whole byte streams and the A4 pre-bill text are compared with files under
 * tests/fixtures/tickets through goldenDifference. Other tests pin down the smaller helpers
 * directly: row building, line cutting, code page encoding and the decoder's error reports.
 */
#include "core/BillPrintout.h"
#include "core/BillTicket.h"
#include "core/Compatibility.h"
#include "core/EscPos.h"
#include "core/KitchenTicket.h"
#include "core/TextHelpers.h"
#include "core/Ticket.h"

#include "support/EscPosDecoder.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

namespace {

// Empty when the bytes are the golden file's; otherwise where the bytes made were written, to
// be read (xxd) and, when they are right, copied over the golden file.
QString goldenDifference(const QByteArray &actual, const QString &name)
{
    // The whole stream must match byte for byte; returning early leaves nothing written for a
    // passing case.
    if (fixtureBytes(u"tickets/"_s + name) == actual)
        return {};
    // The folder sits beside the test binary, so a run never writes into the source tree;
    // mkpath(".") creates the folder itself when it is missing.
    const QDir made(QCoreApplication::applicationDirPath() + u"/tickets-made"_s);
    made.mkpath(u"."_s);
    writeBytes(made.filePath(name), actual);
    // The same name is used for the fixture and for the written file, so the written file can
    // replace the fixture as it is.
    return u"%1 differs from tests/fixtures/tickets/%1; the bytes made are in %2"_s.arg(name, made.filePath(name));
}

// The moment is fixed so the printed time and date stay the same on every run and the fixtures
// keep matching.
Order billOrder()
{
    Order order;
    order.table = u"12"_s;
    order.moment = QDateTime(QDate(2026, 12, 15), QTime(21, 5, 0));
    // Each row is quantity, name, amount. Summed as given, the amounts come to 22,00 + 4,50 +
    // 6,005 + 4,00 − 2,00 + 3,00 = 37,505, and namesAreCutNeverWrapped expects a total of 37,51.
    // The three-decimal amount therefore makes the bill round. The long first name exercises
    // cutting, and the quotes exercise code page mapping.
    const QList<QStringList> lines = {
        {u"2"_s, u"Tagliatelle al ragù di cinghiale e funghi porcini"_s, u"22,00"_s},
        {u"3"_s, u"Caffè"_s, u"4,50"_s},
        {u"1"_s, u"Vino rosso \"Cesanese\" 1/2 l"_s, u"6,005"_s},
        {u"2"_s, u"Coperto"_s, u"4,00"_s},
        {u"1"_s, u"Sconto"_s, u"-2,00"_s},
        {u"1"_s, u"Servizio"_s, u"3,00"_s},
    };
    for (const QStringList &line : lines)
        order.lines.append(OrderLine(buildOrderLine(line.at(0), line.at(1), line.at(2))));
    return order;
}

BillPaper billPaper()
{
    return {{u"Trattoria Da Mario"_s, u"Via Giuseppe Garibaldi 123, 00153 Roma"_s, QString(), u"P. IVA 01234567890"_s},
            u"Grazie e arrivederci!"_s};
}

// Any kind other than "romana" or "parts" leaves the default choice, which the tests use as
// "whole".
BillSplitChoice splitOf(const QString &kind, const Bill &bill)
{
    BillSplitChoice split;
    if (kind == u"romana"_s) {
        split.kind = BillSplitKind::Equal;
        // The total is split three ways. The test expects 37,51, which is 3751 cents and does not
        // divide evenly by three.
        split.equal = splitEqually(bill.totalCents, 3);
    } else if (kind == u"parts"_s) {
        split.kind = BillSplitKind::ByDishes;
        split.units = {{1, 1}, {2, 1}, {0, 1}, {1, 1}};
    }
    return split;
}

KitchenTicketContent kitchenContent()
{
    KitchenTicketContent content;
    content.department = u"Cucina"_s;
    content.table = u"12"_s;
    content.time = u"20:15"_s;
    content.sendNumber = 2;
    content.onlyNew = true;
    content.headLines = {u"Coperti: 4"_s};
    content.items = {
        {u"2   Tagliatelle al ragù di cinghiale e funghi porcini"_s, false, {u"senza parmigiano"_s, u"ben cotte"_s}},
        {u"1   Bistecca alla fiorentina"_s, false, {}},
        {u"1   Caffè “corretto”"_s, true, {}},
    };
    content.till = u"Cassa 1"_s;
    return content;
}

// Dereferences the bill without checking, so billOrder must always read as a bill. Each call
// rebuilds the order and the bill from scratch.
Ticket billTicketOf(const QString &split, int columns)
{
    const Order order = billOrder();
    const Bill bill = *readBill(order).bill;
    return billTicket(order, bill, billPaper(), splitOf(split, bill), columns);
}

// Gives one ticket per printed copy. For "parts", rollBillSaysWhatA4Says expects two.
QList<Ticket> billCopiesOf(const QString &split, int columns)
{
    const Order order = billOrder();
    const Bill bill = *readBill(order).bill;
    return billTicketCopies(order, bill, billPaper(), splitOf(split, bill), columns);
}

// By default the paper is cut and the drawer is left alone, which is what most rows want.
TicketPrinterOptions optionsOf(int columns, TicketCodePage codePage, bool cut = true, bool drawer = false)
{
    TicketPrinterOptions options;
    options.columns = columns;
    options.codePage = codePage;
    options.cut = cut;
    options.drawer = drawer;
    return options;
}

// The leading newline starts the list on its own line in a failure message.
QString shownLines(const QStringList &lines)
{
    return u"\n"_s + lines.join(u"\n"_s);
}

} // namespace

// These declarations let QTest::addColumn and QFETCH carry the project's own types through data
// rows.
Q_DECLARE_METATYPE(brisella::Ticket)
Q_DECLARE_METATYPE(QList<brisella::Ticket>)
Q_DECLARE_METATYPE(brisella::TicketPrinterOptions)
Q_DECLARE_METATYPE(brisella::TicketCodePage)

class TestTickets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each *_data slot fills a table, and QTest runs the matching slot once per row, with QFETCH
    // reading that row's values.
    void printedBytes_data();
    void printedBytes();
    void rows_data();
    void rows();
    void lineText_data();
    void lineText();
    void codePages_data();
    void codePages();
    void pc858IsTheWholeCodePage();
    void controlCharactersNeverReachThePrinter_data();
    void controlCharactersNeverReachThePrinter();
    void namesAreCutNeverWrapped_data();
    void namesAreCutNeverWrapped();
    void kitchenTicketSaysTheSend_data();
    void kitchenTicketSaysTheSend();
    void rollBillSaysWhatA4Says_data();
    void rollBillSaysWhatA4Says();
    void styleCommandsOnlyWhereTheStyleChanges();
    void decoderReportsMalformedStreams_data();
    void decoderReportsMalformedStreams();
    void a4PrecontoUnchanged_data();
    void a4PrecontoUnchanged();
};

void TestTickets::a4PrecontoUnchanged_data()
{
    QTest::addColumn<QString>("split");
    QTest::newRow("whole") << u"whole"_s;
    QTest::newRow("alla romana") << u"romana"_s;
    QTest::newRow("per piatti") << u"parts"_s;
}

// The A4 lines are joined with a newline after every line, including the last, then compared as
// UTF-8 with bill-a4-<split>.txt.
void TestTickets::a4PrecontoUnchanged()
{
    QFETCH(QString, split);
    const Order order = billOrder();
    const Bill bill = *readBill(order).bill;
    const QStringList lines = billPrintLines(order, bill, billPaper(), splitOf(split, bill));
    const QString difference =
        goldenDifference((lines.join(u'\n') + u'\n').toUtf8(), u"bill-a4-"_s + split + u".txt"_s);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestTickets::printedBytes_data()
{
    QTest::addColumn<QList<Ticket>>("tickets");
    QTest::addColumn<TicketPrinterOptions>("options");
    QTest::addColumn<QString>("golden");

    const TicketCodePage cp1252 = TicketCodePage::Windows1252;
    const TicketCodePage pc858 = TicketCodePage::Pc858;
    QTest::newRow("kitchen, 42 columns, Windows-1252")
        << QList<Ticket>{kitchenTicket(kitchenContent(), 42)} << optionsOf(42, cp1252) << u"kitchen-42-1252.bin"_s;
    KitchenTicketContent reprint = kitchenContent();
    reprint.reprint = true;
    QTest::newRow("kitchen reprinted, 32 columns, PC858")
        << QList<Ticket>{kitchenTicket(reprint, 32)} << optionsOf(32, pc858) << u"kitchen-32-pc858.bin"_s;
    QTest::newRow("bill alla romana, 42 columns, Windows-1252, drawer")
        << QList<Ticket>{billTicketOf(u"romana"_s, 42)} << optionsOf(42, cp1252, true, true) << u"bill-42-1252.bin"_s;
    QTest::newRow("bill per piatti, 32 columns, PC858, a cut per part")
        << billCopiesOf(u"parts"_s, 32) << optionsOf(32, pc858) << u"bill-parts-32-pc858.bin"_s;
    QTest::newRow("test ticket, 48 columns, no cutter")
        << QList<Ticket>{printerTestTicket(u"Cucina"_s, 48, ticketCodePageName(cp1252))} << optionsOf(48, cp1252, false)
        << u"test-48-1252.bin"_s;
}

void TestTickets::printedBytes()
{
    QFETCH(QList<Ticket>, tickets);
    QFETCH(TicketPrinterOptions, options);
    QFETCH(QString, golden);

    // A list of tickets goes out as one stream. That is why initialisations is expected to be 1
    // even when several tickets are printed.
    const QByteArray bytes = encodeTickets(tickets, options);
    const QString difference = goldenDifference(bytes, golden);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // What the printer makes of them: the tickets as laid out, each character the code page
    // lacks as its stand-in, in the style each line was given.
    const DecodedTicket printed = decodeEscPos(bytes);
    QVERIFY2(printed.isClean(), qPrintable(printed.unknown.join(u'\n')));
    QCOMPARE(printed.initialisations, 1);
    // The test expects code page number 19 for PC858 and 16 for anything else.
    QCOMPARE(printed.codePage, options.codePage == TicketCodePage::Pc858 ? 19 : 16);
    Ticket expected;
    QStringList paper;
    for (const Ticket &ticket : tickets) {
        // ticketAsPrinted gives what the paper should show once each character has passed through
        // the code page. The decoded stream must equal the concatenation of these across all
        // tickets.
        expected.lines.append(ticketAsPrinted(ticket, options.codePage).lines);
        // Per ticket, the stream must feed four lines and then cut if a cutter is set. With two
        // tickets and a cutter, that gives "ESC d 4", "GS V 66 0", "ESC d 4", "GS V 66 0".
        paper.append(u"ESC d 4"_s);
        if (options.cut)
            paper.append(u"GS V 66 0"_s);
    }
    // The drawer pulse comes once, after every ticket, not once per ticket.
    if (options.drawer)
        paper.append(u"ESC p 0 25 250"_s);
    QStringList expectedTexts;
    for (const TicketLine &line : expected.lines)
        expectedTexts.append(line.text);
    QCOMPARE(printed.texts(), expectedTexts);
    QVERIFY(printed.ticket == expected);
    QCOMPARE(printed.commands.filter(QRegularExpression(u"^(ESC d|GS V|ESC p)"_s)), paper);
    // Only partial cuts are allowed; the expected paper commands always use "GS V 66 0".
    QCOMPARE(printed.fullCuts, 0);
    QVERIFY(printed.endsInNormalStyle);
    for (const TicketLine &line : printed.ticket.lines)
        QVERIFY2(characterCount(line.text) <= ticketLineRoom(line, options.columns), qPrintable(line.text));
}

void TestTickets::rows_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("row");

    // Trace: "Caffè" takes 5 columns and "4,50" takes 4, so 16 − 5 − 4 = 7 blanks go between them.
    QTest::newRow("both fit") << u"Caffè"_s << u"4,50"_s << 16 << u"Caffè       4,50"_s;
    // The amount keeps its 5 columns and at least one blank comes before it, which leaves 16 − 5 −
    // 1 = 10 columns for the name: "Tagliatell".
    QTest::newRow("name cut, amount whole") << u"Tagliatelle al ragù"_s << u"22,00"_s << 16 << u"Tagliatell 22,00"_s;
    QTest::newRow("one blank at least") << u"abcdefghijk"_s << u"12345"_s << 16 << u"abcdefghij 12345"_s;
    QTest::newRow("no name") << QString() << u"8,50"_s << 8 << u"    8,50"_s;
    // The emoji counts as one column, so "Pizza 🍕 " plus "8,50" is exactly 12; the name is cut
    // after the blank.
    QTest::newRow("an emoji is one column") << u"Pizza 🍕 bianca"_s << u"8,50"_s << 12 << u"Pizza 🍕 8,50"_s;
    QTest::newRow("a tab is a blank") << u"a\tb"_s << u"1"_s << 5 << u"a b 1"_s;
    QTest::newRow("amount fills the room") << u"Pane"_s << u"1234567890"_s << 10 << u"1234567890"_s;
    // Never a figure with digits missing: a cut amount would be a wrong one.
    QTest::newRow("amount wider than the room") << u"Pane"_s << u"123456789,00"_s << 10 << u"##########"_s;
    QTest::newRow("no room") << u"Pane"_s << u"1"_s << 0 << QString();
}

void TestTickets::rows()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, room);
    QFETCH(QString, row);
    QCOMPARE(ticketRow(left, right, room), row);
}

void TestTickets::lineText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("doubleWidth");
    QTest::addColumn<QString>("line");

    const QString x50(50, u'x');
    // Without double width, the text is cut at exactly the column count.
    QTest::newRow("cut at 42") << x50 << 42 << false << QString(42, u'x');
    QTest::newRow("cut at 32") << x50 << 32 << false << QString(32, u'x');
    QTest::newRow("cut at 48") << x50 << 48 << false << QString(48, u'x');
    // Double width takes two columns per character, so each row holds half as many characters as
    // the paper has columns.
    QTest::newRow("double width, 42 holds 21") << x50 << 42 << true << QString(21, u'x');
    QTest::newRow("double width, 32 holds 16") << x50 << 32 << true << QString(16, u'x');
    QTest::newRow("double width, 48 holds 24") << x50 << 48 << true << QString(24, u'x');
    // Each control becomes one blank. The CR LF pair therefore gives two blanks between "b" and
    // "c".
    QTest::newRow("controls are blanks") << u"a\tb\r\nc\u0085d"_s << 42 << false << u"a b  c d"_s;
    QTest::newRow("line separators are blanks") << u"a\u2028b\u2029c"_s << 42 << false << u"a b c"_s;
    // The combining grave joins the preceding "e" as a single column, so 8 columns hold "Caffè
    // lu".
    QTest::newRow("an accent typed apart joins its letter") << u"Caffe\u0300 lungo"_s << 8 << false << u"Caffè lu"_s;
    QTest::newRow("invisible marks take no column")
        << u"Tè \u2615\uFE0F\u200Bcaldo"_s << 42 << false << u"Tè \u2615caldo"_s;
    QTest::newRow("ellipsis as three dots") << u"Pasta…"_s << 42 << false << u"Pasta..."_s;
    // The first emoji fills column 32 and the second one is dropped whole, never split into its
    // two UTF-16 units.
    QTest::newRow("an emoji is never halved")
        << QString(31, u'x') + u"🍕🍕"_s << 32 << false << QString(31, u'x') + u"🍕"_s;
}

void TestTickets::lineText()
{
    QFETCH(QString, text);
    QFETCH(int, columns);
    QFETCH(bool, doubleWidth);
    QFETCH(QString, line);
    // The alignment and style flags are passed through unchanged; only the text is cut and
    // cleaned.
    const TicketLine laid = ticketText(text, columns, TicketAlign::Centre, true, doubleWidth, false);
    QCOMPARE(laid.text, line);
    QCOMPARE(laid.align, TicketAlign::Centre);
    QVERIFY(laid.bold && laid.doubleWidth == doubleWidth && !laid.doubleHeight);
    // What the paper gets: one byte per column.
    QCOMPARE(encodeTicketText(laid.text, TicketCodePage::Pc858).size(), characterCount(line));
}

void TestTickets::codePages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TicketCodePage>("codePage");
    QTest::addColumn<QByteArray>("bytes");

    const TicketCodePage cp1252 = TicketCodePage::Windows1252;
    const TicketCodePage pc858 = TicketCodePage::Pc858;
    QTest::newRow("euro, 1252") << u"€ 8,50"_s << cp1252 << QByteArray::fromHex("80") + " 8,50";
    QTest::newRow("euro, PC858") << u"€ 8,50"_s << pc858 << QByteArray::fromHex("D5") + " 8,50";
    QTest::newRow("accents, 1252") << u"àèéìòùÈ"_s << cp1252 << QByteArray::fromHex("E0E8E9ECF2F9C8");
    QTest::newRow("accents, PC858") << u"àèéìòùÈ"_s << pc858 << QByteArray::fromHex("858A828D9597D4");
    // The space inside the hex string is skipped by fromHex, so the expected bytes match the text
    // character for character.
    QTest::newRow("typographic quotes kept, 1252") << u"“a” ‘b’"_s << cp1252 << QByteArray::fromHex("936194209162 92");
    QTest::newRow("typographic quotes plain, PC858") << u"“a” ‘b’"_s << pc858 << QByteArray("\"a\" 'b'");
    QTest::newRow("dashes and minus plain, PC858") << u"a–b—c−d"_s << pc858 << QByteArray("a-b-c-d");
    QTest::newRow("the dotless i is no euro, PC858") << u"ı"_s << pc858 << QByteArray("?");
    QTest::newRow("box drawing, PC858") << u"─"_s << pc858 << QByteArray::fromHex("C4");
    QTest::newRow("box drawing, 1252") << u"─"_s << cp1252 << QByteArray("?");
    QTest::newRow("ō, 1252") << u"Kōbe"_s << cp1252 << QByteArray("K?be");
    QTest::newRow("ō, PC858") << u"Kōbe"_s << pc858 << QByteArray("K?be");
    QTest::newRow("Greek") << u"αβ"_s << cp1252 << QByteArray("??");
    QTest::newRow("an emoji is one ?") << u"🍕!"_s << pc858 << QByteArray("?!");
    QTest::newRow("escape as a blank") << u"a\u001Bb"_s << cp1252 << QByteArray("a b");
    // 0x85 would be the ellipsis in 1252: the C1 control of that code is still a control.
    QTest::newRow("C1 control as a blank") << u"a\u0085b"_s << cp1252 << QByteArray("a b");
}

void TestTickets::codePages()
{
    QFETCH(QString, text);
    QFETCH(TicketCodePage, codePage);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeTicketText(text, codePage), bytes);
}

void TestTickets::pc858IsTheWholeCodePage()
{
    // The upper half as another implementation of the code page writes it: byte, tab, character.
    const QStringList rows =
        QString::fromUtf8(fixtureBytes(u"tickets/pc858-upper-half.txt"_s)).split(u'\n', Qt::SkipEmptyParts);
    // 128 rows cover every byte from 0x80 to 0xFF, so the whole upper half is checked.
    QCOMPARE(rows.size(), 128);
    for (const QString &row : rows) {
        const QByteArray byte = QByteArray::fromHex(row.left(2).toLatin1());
        const QString character = row.mid(3);
        // Encoding and decoding are checked in both directions. This makes the mapping one-to-one
        // across the upper half.
        QCOMPARE(encodeTicketText(character, TicketCodePage::Pc858), byte);
        QCOMPARE(decodeTicketText(byte, TicketCodePage::Pc858), character);
    }
    QByteArray ascii;
    // The printable ASCII range 0x20 to 0x7E must pass through PC858 unchanged.
    for (char c = 0x20; c < 0x7F; ++c)
        ascii.append(c);
    QCOMPARE(encodeTicketText(QString::fromLatin1(ascii), TicketCodePage::Pc858), ascii);
}

void TestTickets::controlCharactersNeverReachThePrinter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TicketCodePage>("codePage");

    // The rows carry printer command sequences, line ends and C1 controls inside ordinary names.
    const QString initialiseAndCut = u"Pizza\u001B@\u001DVB\u0000 fine"_s;
    const QString drawer = u"Vino\u001Bp\u0000\u0019\u00FA"_s;
    QTest::newRow("initialise and cut, 1252") << initialiseAndCut << TicketCodePage::Windows1252;
    QTest::newRow("initialise and cut, PC858") << initialiseAndCut << TicketCodePage::Pc858;
    QTest::newRow("drawer pulse") << drawer << TicketCodePage::Windows1252;
    QTest::newRow("line ends and tabs") << u"Riga\nnuova\r\nancora\tqui"_s << TicketCodePage::Windows1252;
    QTest::newRow("C1 controls") << u"\u009B1m\u0085\u008D"_s << TicketCodePage::Windows1252;
}

void TestTickets::controlCharactersNeverReachThePrinter()
{
    QFETCH(QString, name);
    QFETCH(TicketCodePage, codePage);

    // Everywhere a typed text reaches the ticket.
    KitchenTicketContent content = kitchenContent();
    // The same hostile text is placed in every field of the ticket that takes typed text, so any
    // unguarded field would leak.
    content.department = name;
    content.table = name;
    content.headLines = {name};
    content.items = {{name, false, {name}}, {name, true, {}}};
    content.till = name;
    const Ticket ticket = kitchenTicket(content, 42);
    const DecodedTicket printed = decodeEscPos(encodeTicket(ticket, optionsOf(42, codePage)));
    QVERIFY2(printed.isClean(), qPrintable(printed.unknown.join(u'\n')));
    QCOMPARE(printed.initialisations, 1);
    // Exactly one initialisation and one partial cut, both from the encoder itself: no typed text
    // added or removed a command.
    QCOMPARE(printed.partialCuts, 1);
    QCOMPARE(printed.drawerPulses, 0);
    // Equal line counts show that no embedded line end split a line on paper.
    QCOMPARE(printed.ticket.lines.size(), ticket.lines.size());
    for (const QString &text : printed.texts()) {
        for (const QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 && c.category() != QChar::Other_Control, qPrintable(text));
    }
}

void TestTickets::namesAreCutNeverWrapped_data()
{
    QTest::addColumn<int>("columns");
    QTest::newRow("58 mm") << 32;
    QTest::newRow("80 mm") << 42;
    QTest::newRow("80 mm, small font") << 48;
}

void TestTickets::namesAreCutNeverWrapped()
{
    QFETCH(int, columns);

    const QStringList bill =
        decodeEscPos(encodeTicket(billTicketOf(u"whole"_s, columns), optionsOf(columns, TicketCodePage::Windows1252)))
            .texts();
    const QStringList dish = bill.filter(u"Tagliatelle"_s);
    QCOMPARE(dish.size(), 1);
    // The quantity column and the blanks after it come first, and the amount stays whole at the
    // end of the row.
    QVERIFY2(dish.at(0).startsWith(u"2    Tagliatelle al rag"_s) && dish.at(0).endsWith(u" 22,00"_s),
             qPrintable(dish.at(0)));
    QCOMPARE(dish.at(0).size(), columns);
    // The tail of the long name must not appear on any other line, because names are cut and never
    // wrapped.
    QVERIFY2(bill.filter(u"porcini"_s).isEmpty(), qPrintable(shownLines(bill)));
    const QStringList total = bill.filter(u"TOTALE"_s);
    // "TOTALE €" takes 8 columns and "37,51" takes 5, so with columns / 2 − 13 blanks the row is
    // exactly columns / 2 wide. At 42 columns that is 8 blanks and 21 characters, the room
    // lineText shows for a double-width row.
    QCOMPARE(total, QStringList{u"TOTALE €"_s + QString(columns / 2 - 13, u' ') + u"37,51"_s});

    const Ticket kitchen = kitchenTicket(kitchenContent(), columns);
    qsizetype at = -1;
    // This keeps the last line that mentions the dish; the fixed kitchen content has only one such
    // line.
    for (qsizetype i = 0; i < kitchen.lines.size(); ++i) {
        if (kitchen.lines.at(i).text.contains(u"Tagliatelle"_s))
            at = i;
    }
    QVERIFY(at >= 0);
    // On kitchen tickets, the name is cut at the full column count. The note follows on the next
    // line with a "  > " prefix.
    QCOMPARE(kitchen.lines.at(at).text, u"2   Tagliatelle al ragù di cinghiale e funghi porcini"_s.left(columns));
    QCOMPARE(kitchen.lines.at(at + 1).text, u"  > senza parmigiano"_s);
}

void TestTickets::kitchenTicketSaysTheSend_data()
{
    QTest::addColumn<int>("sendNumber");
    QTest::addColumn<bool>("onlyNew");
    QTest::addColumn<bool>("reprint");

    QTest::newRow("first send") << 1 << false << false;
    QTest::newRow("second send, only the new") << 2 << true << false;
    QTest::newRow("third send, whole") << 3 << false << false;
    QTest::newRow("reprint of the first") << 1 << false << true;
}

void TestTickets::kitchenTicketSaysTheSend()
{
    QFETCH(int, sendNumber);
    QFETCH(bool, onlyNew);
    QFETCH(bool, reprint);

    KitchenTicketContent content = kitchenContent();
    content.sendNumber = sendNumber;
    content.onlyNew = onlyNew;
    content.reprint = reprint;
    const QList<TicketLine> lines = kitchenTicket(content, 42).lines;
    QStringList texts;
    for (const TicketLine &line : lines)
        texts.append(line.text);
    // QList::value returns a default TicketLine when indexOf finds nothing. A missing line then
    // fails the comparison instead of going out of range.
    const auto lineOf = [&](const QString &text) { return lines.value(texts.indexOf(text)); };

    const TicketLine big{QString(), TicketAlign::Centre, true, true, true};
    // The department opens the ticket, centred and at full size.
    QCOMPARE(lines.first(), (TicketLine{u"Cucina"_s, TicketAlign::Centre, true, true, true}));
    QCOMPARE(lineOf(u"Tavolo 12"_s), (TicketLine{u"Tavolo 12"_s, TicketAlign::Left, true, true, true}));
    QCOMPARE(texts.contains(u"RISTAMPA"_s), reprint);
    if (reprint)
        QCOMPARE(lines.at(1), (TicketLine{u"RISTAMPA"_s, big.align, true, true, true}));
    const QString timeRow =
        sendNumber >= 2 ? ticketRow(u"Ore 20:15"_s, u"Invio n. %1"_s.arg(sendNumber), 42) : u"Ore 20:15"_s;
    QVERIFY2(texts.contains(timeRow), qPrintable(shownLines(texts)));
    QCOMPARE(texts.filter(u"Invio n."_s).size(), sendNumber >= 2 ? 1 : 0);
    QCOMPARE(texts.contains(u"SOLO NUOVI"_s), onlyNew);

    // The persons before the items; the notes under their dish; the cancelled dish marked.
    const qsizetype rule = texts.indexOf(QString(42, u'-'));
    QVERIFY(texts.indexOf(u"Coperti: 4"_s) < rule);
    const qsizetype dish = texts.indexOf(u"2   Tagliatelle al ragù di cinghiale e fun"_s);
    QVERIFY(dish > rule);
    // A dish's notes follow it directly, in the order they were given.
    QCOMPARE(texts.mid(dish + 1, 2), (QStringList{u"  > senza parmigiano"_s, u"  > ben cotte"_s}));
    QCOMPARE(lineOf(u"ANNULLATO: 1   Caffè “corretto”"_s).bold, true);
    QCOMPARE(lineOf(u"1   Bistecca alla fiorentina"_s).bold, false);
    QCOMPARE(texts.last(), u"Cassa: Cassa 1"_s);
    // The ticket ends with a rule and then the till line.
    QCOMPARE(texts.at(texts.size() - 2), QString(42, u'-'));
}

void TestTickets::rollBillSaysWhatA4Says_data()
{
    QTest::addColumn<QString>("split");
    QTest::addColumn<int>("copies");
    QTest::newRow("whole") << u"whole"_s << 1;
    QTest::newRow("alla romana") << u"romana"_s << 1;
    QTest::newRow("per piatti") << u"parts"_s << 2;
}

void TestTickets::rollBillSaysWhatA4Says()
{
    QFETCH(QString, split);
    QFETCH(int, copies);

    const Order order = billOrder();
    const Bill bill = *readBill(order).bill;
    const QStringList a4 = billPrintLines(order, bill, billPaper(), splitOf(split, bill));
    // The copy count is checked separately. The roll ticket below comes from billTicketOf, which
    // holds every part in a single ticket.
    QCOMPARE(billCopiesOf(split, 42).size(), copies);
    const QStringList roll =
        decodeEscPos(encodeTicket(billTicketOf(split, 42), optionsOf(42, TicketCodePage::Windows1252))).texts();

    // Every amount, in the same order: the dishes, the figures, the total, the rounding and
    // the shares.
    const QRegularExpression amount(u"(-?\\d+,\\d+)$"_s);
    const auto amounts = [&](const QStringList &lines) {
        QStringList found;
        for (const QString &line : lines) {
            if (const QRegularExpressionMatch match = amount.match(line); match.hasMatch())
                found.append(match.captured(1));
        }
        return found;
    };
    QCOMPARE(amounts(roll), amounts(a4));
    for (const QString &said : {u"PRECONTO - DOCUMENTO NON FISCALE"_s, u"Trattoria Da Mario"_s, u"Tavolo: 12"_s,
                                u"Coperti:"_s, u"Grazie e arrivederci!"_s, u"Parte 2 di 2"_s, u"Totale del conto"_s})
        QCOMPARE(roll.filter(said).size(), a4.filter(said).size());
    // Within the single roll ticket, the parts are separated by a "======" line, so there is one
    // fewer separator than there are copies.
    QCOMPARE(roll.filter(u"======"_s).size(), copies - 1);
}

void TestTickets::styleCommandsOnlyWhereTheStyleChanges()
{
    Ticket ticket;
    // The lines take text, then align, bold, double width and double height. The expected commands
    // show double width as GS ! 16, double height as GS ! 1, and both together as GS ! 17.
    ticket.lines = {
        {u"a"_s},
        {u"b"_s},
        {u"c"_s, TicketAlign::Centre, true},
        {u"d"_s, TicketAlign::Centre, true},
        {u"e"_s, TicketAlign::Left, false, true},
        {u"f"_s, TicketAlign::Left, false, true, true},
        {u"g"_s, TicketAlign::Left, false, false, true},
        {QString(50, u'h')}, // wider than the paper: the printer would wrap it
        {u"i"_s, TicketAlign::Right, true},
    };
    const DecodedTicket printed = decodeEscPos(encodeTicket(ticket, optionsOf(42, TicketCodePage::Windows1252)));
    QVERIFY(printed.isClean());
    // Trace: a and b need no commands, c sets centre and bold, d repeats nothing, and e through g
    // change only the size. The 50-character h line returns to normal size, and i sets right
    // alignment and bold. Alignment and bold are reset before the closing feed and cut, so every
    // ticket ends in the normal style.
    const QStringList expected = {
        u"ESC @"_s,   u"ESC t 16"_s, u"LF"_s,      u"LF"_s,        u"ESC a 1"_s, u"ESC E 1"_s, u"LF"_s,
        u"LF"_s,      u"ESC a 0"_s,  u"ESC E 0"_s, u"GS ! 16"_s,   u"LF"_s,      u"GS ! 17"_s, u"LF"_s,
        u"GS ! 1"_s,  u"LF"_s,       u"GS ! 0"_s,  u"LF"_s,        u"ESC a 2"_s, u"ESC E 1"_s, u"LF"_s,
        u"ESC a 0"_s, u"ESC E 0"_s,  u"ESC d 4"_s, u"GS V 66 0"_s,
    };
    QCOMPARE(printed.commands, expected);
    // The encoder cuts the over-wide line to the 42 columns of the paper.
    QCOMPARE(printed.ticket.lines.at(7).text, QString(42, u'h'));
}

void TestTickets::decoderReportsMalformedStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("report");

    // Every stream except the last starts with the same initialisation and code page bytes, so
    // only the bytes that follow decide the report.
    const QByteArray start = QByteArray::fromHex("1B401B7410");
    QTest::newRow("unknown command") << start + QByteArray::fromHex("1B2100") + "a\n" << u"unknown command ESC 0x21"_s;
    QTest::newRow("control byte in a line") << start
                                                   + "ab\x07"
                                                     "c\n"
                                            << u"control byte 0x07"_s;
    QTest::newRow("command cut short") << start + QByteArray::fromHex("1D56") << u"command cut short"_s;
    QTest::newRow("text without its line feed") << start + "abc" << u"text not ended by LF"_s;
    QTest::newRow("cut in the middle of a line")
        << start + "abc" + QByteArray::fromHex("1D564200") << u"text not ended by LF before a paper command"_s;
    QTest::newRow("text before the code page") << QByteArray("abc\n") << u"text without a known code page"_s;
}

void TestTickets::decoderReportsMalformedStreams()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, report);
    const DecodedTicket printed = decodeEscPos(bytes);
    // contains is used rather than equality, so other reports for the same stream do not fail the
    // row.
    QVERIFY2(printed.unknown.join(u'\n').contains(report), qPrintable(printed.unknown.join(u'\n')));
}

// A QCoreApplication is still created, and goldenDifference needs it for applicationDirPath.
QTEST_GUILESS_MAIN(TestTickets)
#include "tst_tickets.moc"
