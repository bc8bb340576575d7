/*
 * Drives the bill screen as a cashier would, through named child widgets, and checks the amounts
 * it shows, the lines it writes back into the order and the preconto it prints. Each test builds a
 * Program, writes the bill settings (2,00 cover, 10 % service) and opens the same four-cover
 * order. The screen keeps discount and service as ordinary order lines, so totals read from the
 * labels, from the order and from the printed pages must agree. Printing goes to the program's PDF
 * file unless stored till printer settings send it to a raw print queue or a network printer.
 * Every test ends requiring that problems() is empty.
 */
#include "support/CupsServer.h"
#include "support/EscPosDecoder.h"
#include "support/FakeTicketPrinter.h"
#include "support/PdfText.h"
#include "support/ProgramDriver.h"

#include "core/BillLines.h"
#include "core/BillSettings.h"
#include "core/OrderArchive.h"
#include "core/PrinterSettings.h"
#include "core/Windows1252.h"
#include "screens/archive/OrderViewerScreen.h"
#include "screens/bill/BillScreen.h"

#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

using namespace brisella;

namespace {

Money money(const char16_t *text)
{
    // Expects text that parses; value() is taken without a check.
    return Money::fromText(QStringView(text)).value();
}

// The owner's settings of the trial: 2,00 of coperto and 10 % service, a heading and a
// closing line.
void writeSettings(Program &program, qint64 roundingUnitCents = 1)
{
    BillSettings settings;
    settings.headingLines = {u"Trattoria da Mario"_s, u"Via Roma 1, Bologna"_s};
    settings.coverCharge = money(u"2,00");
    settings.servicePercent = money(u"10");
    settings.closingLine = u"Grazie e arrivederci"_s;
    // No caller here passes a unit, so every test runs with 1 cent.
    settings.roundingUnitCents = roundingUnitCents;
    QString error;
    QVERIFY2(writeBillSettings(program.context->programFolder, settings, error), qPrintable(error));
}

// A table of four: 40,00 of dishes, three coffees among them, and four covers.
Order tableOfFour()
{
    Order order;
    order.table = u"12"_s;
    order.moment = QDateTime(QDate(2026, 12, 15), QTime(20, 5, 42));
    // Amounts are line totals: 22,00 + 5,50 + 8,00 + 4,50 = 40,00 of dishes, so one tagliatelle is
    // 11,00 and one coffee 1,50.
    order.lines = {
        OrderLine::dish(u"2", u"Tagliatelle al ragù", u"22,00"),
        OrderLine::dish(u"1", u"Tiramisù", u"5,50"),
        OrderLine::dish(u"1", u"Vino rosso", u"8,00"),
        OrderLine::dish(u"3", u"Caffè", u"4,50"),
    };
    // Four covers at 2,00 make an 8,00 line, so the order stands at 48,00 before any service.
    setCoverLine(order, 4, money(u"2,00"));
    return order;
}

QString amountOf(const Order &order, QStringView name)
{
    for (const OrderLine &line : order.lines) {
        if (line.name() == name)
            return line.amountText().toString();
    }
    // An empty string means no line has that name, which the tests use to prove a line was
    // removed.
    return QString();
}

QString shown(QWidget *screen, const QString &name)
{
    return child<QLabel>(screen, name)->text();
}

void typeInto(QWidget *screen, const QString &name, const QString &text)
{
    QLineEdit *edit = field(screen, name);
    edit->setFocus();
    edit->selectAll();
    // Select-all then Backspace empties the field, so typing an empty text leaves it blank.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void chooseRow(QTableWidget *table, int row)
{
    // Focus goes to the table first so that key presses sent to it act on the current row.
    table->setFocus();
    table->setCurrentCell(row, 1);
}

} // namespace

class TestBillScreen : public QObject
{
    Q_OBJECT

    static QString problems(const Program &program) { return program.messages.problems(); }

private Q_SLOTS:
    void appliesDiscountAndServiceAsLines();
    void splitsAllaRomana();
    void splitsByDishesAndPrintsEveryPart();
    void printsTheBill();
    void printsTheBillOnTheRoll();
    void rollPrinterOffFallsBackToA4();
    void refusesWhatIsNoBill_data();
    void refusesWhatIsNoBill();
    void refusesDiscounts_data();
    void refusesDiscounts();
    void orderScreenTakesTheBillLines();
    void viewerReprintsWithoutChangingTheFile();
};

void TestBillScreen::appliesDiscountAndServiceAsLines()
{
    Program program;
    writeSettings(program);
    BillScreen screen(*program.context, tableOfFour(), BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                      nullptr);
    screen.show();

    // The service is on the bill from the start: 10 % of 40,00.
    QCOMPARE(shown(&screen, u"lblPiatti"_s), u"40,00"_s);
    QCOMPARE(shown(&screen, u"lblServizio"_s), u"4,00"_s);
    QCOMPARE(shown(&screen, u"lblCoperto"_s), u"8,00"_s);
    // 40,00 of dishes + 4,00 service + 8,00 covers; the service is not taken on the covers.
    QCOMPARE(shown(&screen, u"lblTotale"_s), u"€ 52,00"_s);

    // 10 % off the dishes: -4,00; the service on what is left, 3,60; the cover untouched.
    typeInto(&screen, u"txtSconto"_s, u"10"_s);
    child<QRadioButton>(&screen, u"optPercento"_s)->click();
    click(&screen, u"cmdApplica"_s);
    QCOMPARE(shown(&screen, u"lblSconto"_s), u"-4,00"_s);
    QCOMPARE(shown(&screen, u"lblServizio"_s), u"3,60"_s);
    // 36,00 of dishes + 3,60 + 8,00 = 47,60.
    QCOMPARE(shown(&screen, u"lblTotale"_s), u"€ 47,60"_s);

    // The order carries them as ordinary lines, so its plain total is the bill's.
    const Order &order = screen.order();
    QCOMPARE(amountOf(order, u"Coperto"), u"8,00"_s);
    QCOMPARE(amountOf(order, u"Sconto"), u"-4,00"_s);
    QCOMPARE(amountOf(order, u"Servizio"), u"3,60"_s);
    QCOMPARE(computeOrderTotal(order.lines).text(), u"47,60"_s);

    // A discount in euro replaces the line; none at all removes it.
    typeInto(&screen, u"txtSconto"_s, u"5"_s);
    child<QRadioButton>(&screen, u"optEuro"_s)->click();
    // Return in the discount field applies it the same way cmdApplica does.
    QTest::keyClick(field(&screen, u"txtSconto"_s), Qt::Key_Return);
    QCOMPARE(amountOf(screen.order(), u"Sconto"), u"-5,00"_s);
    // A 5,00 discount leaves 35,00 of dishes, and 10 % of that is 3,50.
    QCOMPARE(amountOf(screen.order(), u"Servizio"), u"3,50"_s);
    typeInto(&screen, u"txtSconto"_s, QString());
    typeInto(&screen, u"txtServizio"_s, QString());
    click(&screen, u"cmdApplica"_s);
    QCOMPARE(amountOf(screen.order(), u"Sconto"), QString());
    QCOMPARE(amountOf(screen.order(), u"Servizio"), QString());
    // With both lines gone only 40,00 + 8,00 remain.
    QCOMPARE(shown(&screen, u"lblTotale"_s), u"€ 48,00"_s);
    QCOMPARE(problems(program), QString());
}

void TestBillScreen::splitsAllaRomana()
{
    Program program;
    writeSettings(program);
    BillScreen screen(*program.context, tableOfFour(), BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                      nullptr);
    screen.show();
    child<QRadioButton>(&screen, u"optRomana"_s)->click();

    // 52,00 in two, then in three: 17,34 + 17,33 + 17,33.
    QCOMPARE(shown(&screen, u"lblQuote"_s), u"2"_s);
    QCOMPARE(shown(&screen, u"lblQuoteTesto"_s), u"2 quote da 26,00"_s);
    click(&screen, u"btnPiuQuote"_s);
    // 5 200 cents / 3 = 1 733 remainder 1, so one share carries the extra cent.
    QCOMPARE(shown(&screen, u"lblQuoteTesto"_s), u"3 quote: 1 × 17,34 + 2 × 17,33"_s);
    // Never fewer than two, never more than fifty.
    click(&screen, u"btnMenoQuote"_s);
    click(&screen, u"btnMenoQuote"_s);
    QCOMPARE(shown(&screen, u"lblQuote"_s), u"2"_s);
    for (int i = 0; i < 60; ++i)
        click(&screen, u"btnPiuQuote"_s);
    // Sixty clicks stop at the cap of 50; 5 200 / 50 = 104 cents exactly, so all shares are equal.
    QCOMPARE(shown(&screen, u"lblQuote"_s), u"50"_s);
    QCOMPARE(shown(&screen, u"lblQuoteTesto"_s), u"50 quote da 1,04"_s);
    QCOMPARE(problems(program), QString());
}

void TestBillScreen::splitsByDishesAndPrintsEveryPart()
{
    Program program;
    writeSettings(program);
    BillScreen screen(*program.context, tableOfFour(), BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                      nullptr);
    screen.show();
    child<QRadioButton>(&screen, u"optPiatti"_s)->click();
    auto *table = child<QTableWidget>(&screen, u"tblPiatti"_s);

    // Rows: tagliatelle, tiramisù, vino, caffè, coperto. Part 2 takes one tagliatelle, the
    // tiramisù, one of the three coffees (with the keyboard) and two covers.
    chooseRow(table, 0);
    // Each click moves one unit of the current row into part 2; everything left unassigned counts
    // in part 1.
    click(&screen, u"cmdParte2"_s);
    chooseRow(table, 1);
    click(&screen, u"cmdParte2"_s);
    chooseRow(table, 3);
    QTest::keyClick(table, Qt::Key_2);
    chooseRow(table, 4);
    click(&screen, u"cmdParte2"_s);
    click(&screen, u"cmdParte2"_s);
    // Column 2 counts part 1 and column 3 part 2: the coffees are split 2 and 1.
    QCOMPARE(table->item(3, 2)->text(), u"2"_s);
    QCOMPARE(table->item(3, 3)->text(), u"1"_s);

    // Part 1: 11,00 + 8,00 + 3,00 = 22,00 of dishes, 2,20 service, 4,00 covers: 28,20.
    // Part 2: 11,00 + 5,50 + 1,50 = 18,00, 1,80 service, 4,00 covers: 23,80. Together 52,00.
    const int totalRow = table->rowCount() - 1;
    // The last row holds each part's total, and the row above it the covers.
    QCOMPARE(table->item(totalRow, 2)->text(), u"28,20"_s);
    QCOMPARE(table->item(totalRow, 3)->text(), u"23,80"_s);
    // Two clicks on the cover row moved two of the four covers to part 2.
    QCOMPARE(table->item(totalRow - 1, 2)->text(), u"2"_s);
    QCOMPARE(table->item(totalRow - 1, 3)->text(), u"2"_s);

    // Choosing a part without a line says what to do.
    table->clearSelection();
    table->setCurrentCell(-1, -1);
    program.messages.expect(MessageKind::Warning,
                            u"Attenzione: selezionare dall'elenco la voce da assegnare prima di scegliere la parte."_s,
                            MessageAnswer::Ok);
    // No row is current, so the warning expected above must appear and nothing moves.
    click(&screen, u"cmdParte1"_s);

    // The split changes nothing in the order.
    QCOMPARE(screen.order().lines.size(), tableOfFour().lines.size() + 1);

    click(&screen, u"cmdStampa"_s);
    const QStringList pages = pdfPages(program.printer.filePath());
    QVERIFY(!pages.isEmpty());
    const QStringList lines = textLines(pages.join(u'\n'));
    // One preconto per part, each with its own heading and closing line.
    QCOMPARE(lines.count(u"PRECONTO - DOCUMENTO NON FISCALE"_s), 2);
    QVERIFY(lines.contains(u"Parte 1 di 2"_s));
    QVERIFY(lines.contains(u"Parte 2 di 2"_s));
    QVERIFY(lines.contains(u"TOTALE € 28,20"_s));
    QVERIFY(lines.contains(u"TOTALE € 23,80"_s));
    // Each part prints its own count of coffees at 1,50 apiece: 1,50 and 3,00.
    QVERIFY(lines.contains(u"1 Caffè 1,50"_s));
    QVERIFY(lines.contains(u"2 Caffè 3,00"_s));
    QCOMPARE(lines.count(u"Grazie e arrivederci"_s), 2);

    // Ten parts at most, two at least; the parts that go give back what they held.
    for (int i = 0; i < 12; ++i)
        click(&screen, u"btnPiuParti"_s);
    // Twelve clicks stop at the cap of 10.
    QCOMPARE(shown(&screen, u"lblParti"_s), u"10"_s);
    chooseRow(table, 1);
    click(&screen, u"cmdParte10"_s);
    for (int i = 0; i < 9; ++i)
        click(&screen, u"btnMenoParti"_s);
    // Nine clicks from 10 stop at the floor of 2.
    QCOMPARE(shown(&screen, u"lblParti"_s), u"2"_s);
    // Two leading columns plus one per part, so 4 means only parts 1 and 2 remain.
    QCOMPARE(table->columnCount(), 4);
    // The totals match the earlier ones, so the tiramisù moved to part 10 is back in part 2.
    QCOMPARE(table->item(table->rowCount() - 1, 2)->text(), u"28,20"_s);
    QCOMPARE(table->item(table->rowCount() - 1, 3)->text(), u"23,80"_s);
    QCOMPARE(problems(program), QString());
}

// The till's bill printer is a queue of the system's printing, sent raw: the preconto reaches
// the printer behind it in 42 columns, the euro sign as the printer's own byte.
void TestBillScreen::printsTheBillOnTheRoll()
{
    FakeTicketPrinter paper;
    CupsServer cups;
    // Skipped, not failed, when no print server can be started here.
    if (const QString refused = cups.start(); !refused.isEmpty())
        QSKIP(qPrintable(refused));
    // The raw queue sends its jobs to the fake printer's local port.
    QCOMPARE(cups.addRawQueue(u"Conto"_s, u"socket://127.0.0.1:%1"_s.arg(paper.port())), QString());

    Program program;
    writeSettings(program);
    // Till printer settings go under the trial's own folder.
    program.context->userConfigFolder = program.path(u"config"_s);
    TillPrinters till;
    till.tillName = u"Cassa 1"_s;
    till.bill.transport = PrinterTransport::Queue;
    till.bill.queue = u"Conto"_s;
    till.bill.options.columns = kTicketColumnsRegular;
    QCOMPARE(storeTillPrinters(program.context->userConfigFolder, till), QString());

    BillScreen screen(*program.context, tableOfFour(), BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                      nullptr);
    screen.show();
    click(&screen, u"cmdStampa"_s);
    // Allows up to 20 s for the job to pass through the queue.
    QTRY_COMPARE_WITH_TIMEOUT(paper.tickets().size(), 1, 20000);
    const DecodedTicket printed = decodeEscPos(paper.tickets().constFirst());
    // On failure it shows the bytes the decoder could not read.
    QVERIFY2(printed.isClean(), qPrintable(printed.unknown.join(u'\n')));
    QCOMPARE(printed.codePage, 16);
    QCOMPARE(printed.cuts(), 1);
    QStringList texts;
    for (const TicketLine &line : printed.ticket.lines) {
        // Each line must fit the room ticketLineRoom gives it at the regular column count.
        QVERIFY2(ticketLineRoom(line, kTicketColumnsRegular) >= line.text.size(), qPrintable(line.text));
        texts.append(line.text.simplified());
    }
    QVERIFY2(texts.contains(u"PRECONTO - DOCUMENTO NON FISCALE"_s), qPrintable(texts.join(u'|')));
    QVERIFY(texts.contains(u"Trattoria da Mario"_s));
    QVERIFY(texts.contains(u"Grazie e arrivederci"_s));
    // 40,00 of dishes, 4,00 of service, 8,00 of covers.
    QVERIFY2(std::any_of(printed.ticket.lines.begin(), printed.ticket.lines.end(),
                         [](const TicketLine &line) {
                             return line.doubleHeight && line.text.contains(u"TOTALE") && line.text.contains(u"€")
                                    && line.text.contains(u"52,00");
                         }),
             qPrintable(texts.join(u'|')));
    QVERIFY(paper.tickets().constFirst().contains(QByteArray("\x80")));
    QTRY_COMPARE(child<QLabel>(&screen, u"panInfo"_s)->text(),
                 u"Preconto stampato sulla stampante del conto (coda Conto)."_s);
    // The bill went to the roll, so no PDF file was made.
    QVERIFY(!QFile::exists(program.printer.filePath()));
    QCOMPARE(problems(program), QString());
}

// The bill printer is off: the cashier hears it and can print the preconto on A4 instead.
void TestBillScreen::rollPrinterOffFallsBackToA4()
{
    Program program;
    writeSettings(program);
    program.context->userConfigFolder = program.path(u"config"_s);
    FakeTicketPrinter off;
    // Stopped before use, so the connection is refused.
    off.stop();
    TillPrinters till;
    till.tillName = u"Cassa 1"_s;
    till.bill.transport = PrinterTransport::Network;
    till.bill.host = off.host();
    till.bill.port = off.port();
    QCOMPARE(storeTillPrinters(program.context->userConfigFolder, till), QString());
    BillScreen screen(*program.context, tableOfFour(), BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                      nullptr);
    screen.show();
    // Answer 1 picks the second button, "Stampa su A4".
    program.messages.expectChoice(
        u"Il preconto non è stato stampato.\n\nStampante del conto (127.0.0.1:%1): connessione rifiutata: la "
        u"stampante è spenta o l'indirizzo è sbagliato."_s.arg(off.port()),
        {u"Riprova"_s, u"Stampa su A4"_s, u"Annulla"_s}, 1);
    click(&screen, u"cmdStampa"_s);
    // The A4 fallback prints to the PDF file; up to 10 s is allowed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program.printer.filePath()), 10000);
    QVERIFY(
        textLines(pdfPages(program.printer.filePath()).join(u'\n')).contains(u"PRECONTO - DOCUMENTO NON FISCALE"_s));
    QCOMPARE(problems(program), QString());
}

void TestBillScreen::printsTheBill()
{
    Program program;
    writeSettings(program);
    BillScreen screen(*program.context, tableOfFour(), BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                      nullptr);
    screen.show();
    typeInto(&screen, u"txtSconto"_s, u"10"_s);
    child<QRadioButton>(&screen, u"optPercento"_s)->click();
    click(&screen, u"cmdApplica"_s);
    child<QRadioButton>(&screen, u"optRomana"_s)->click();
    // 4 760 cents / 3 = 1 586 remainder 2, so two shares of 15,87 and one of 15,86.
    click(&screen, u"btnPiuQuote"_s);
    click(&screen, u"cmdStampa"_s);

    const QStringList pages = pdfPages(program.printer.filePath());
    QCOMPARE(pages.size(), 1);
    const QStringList lines = textLines(pages.constFirst());
    // In the order the paper reads.
    const QStringList expected{
        u"Preconto al tavolo 12 del giorno 15/12/2026 alle ore 20:05:42"_s,
        u"Trattoria da Mario"_s,
        u"Via Roma 1, Bologna"_s,
        u"PRECONTO - DOCUMENTO NON FISCALE"_s,
        u"Tavolo: 12"_s,
        u"Data: 15/12/2026 Ora: 20:05:42"_s,
        u"Coperti: 4"_s,
        u"Q.tà Descrizione Importo"_s,
        u"2 Tagliatelle al ragù 22,00"_s,
        u"1 Tiramisù 5,50"_s,
        u"1 Vino rosso 8,00"_s,
        u"3 Caffè 4,50"_s,
        u"Totale piatti 40,00"_s,
        u"Sconto -4,00"_s,
        u"Servizio 3,60"_s,
        u"Coperto (4) 8,00"_s,
        u"TOTALE € 47,60"_s,
        u"Alla romana: 3 quote: 2 × 15,87 + 1 × 15,86"_s,
        u"Grazie e arrivederci"_s,
    };
    // Walks the page lines once and advances through expected only on a match, so the expected
    // lines must come in this order, with other lines allowed between them.
    qsizetype at = 0;
    for (const QString &line : lines) {
        if (at < expected.size() && line == expected.at(at))
            ++at;
    }
    QVERIFY2(at == expected.size(),
             qPrintable(u"missing or out of order: "_s + expected.value(at) + u"\n"_s + lines.join(u'\n')));
    QCOMPARE(problems(program), QString());
}

void TestBillScreen::refusesWhatIsNoBill_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("message");

    // A cover line alone holds no dish.
    QTest::newRow("no dish") << QStringList{buildOrderLine(u"4", u"Coperto", u"8,00")}
                             << u"Il conto non si può preparare: la comanda non contiene nessuna portata."_s;
    QTest::newRow("no line") << QStringList{}
                             << u"Il conto non si può preparare: la comanda non contiene nessuna portata."_s;
    // 8,00 − 10,00 = −2,00.
    QTest::newRow("negative total") << QStringList{buildOrderLine(u"1", u"Pizza", u"8,00"),
                                                   buildOrderLine(u"1", u"Buono", u"-10,00")}
                                    << u"Il conto non si può preparare: il totale della comanda è negativo (-2,00)."_s;
    QTest::newRow("unreadable amount")
        << QStringList{buildOrderLine(u"1", u"Pizza", u"otto")}
        << u"Attenzione: la voce n. 1 della comanda (1 Pizza) non ha un importo valido, quindi il totale non può essere calcolato."_s;
}

void TestBillScreen::refusesWhatIsNoBill()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, message);
    Program program;
    writeSettings(program);
    Order order{u"3"_s, program.clock.now(), orderLinesOf(lines)};
    program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
    // No bill screen opens: a modal one would be closed and reported here.
    bool opened = false;
    // opened turns true only if a modal named frmConto is handed to the callback.
    onNextModal([&opened](QWidget *modal) { opened = modal->objectName() == u"frmConto"; });
    QVERIFY(!BillScreen::settle(*program.context, order, nullptr));
    // Lets any queued modal show before the check.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QCOMPARE(problems(program), QString());
}

void TestBillScreen::refusesDiscounts_data()
{
    QTest::addColumn<QString>("discount");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("message");

    // 0,01 above the 40,00 of dishes.
    QTest::newRow("above the dishes") << u"40,01"_s << false << u"10"_s
                                      << u"Lo sconto non può superare il totale dei piatti (40,00)."_s;
    QTest::newRow("above 100 %") << u"101"_s << true << u"10"_s << u"Lo sconto non può superare il 100 %."_s;
    QTest::newRow("no amount")
        << u"dieci"_s << false << u"10"_s
        << u"Attenzione: lo sconto va indicato come importo in euro (5,00) o come percentuale (10)."_s;
    // A discount of 0 is valid, so the message concerns the service field alone.
    QTest::newRow("service no percent") << u"0"_s << false << u"10 %"_s
                                        << u"Attenzione: il servizio va indicato come percentuale (10 o 12,5)."_s;
    QTest::newRow("service above 100") << u"0"_s << false << u"150"_s
                                       << u"Il servizio va indicato in percentuale, da 0 a 100."_s;
}

void TestBillScreen::refusesDiscounts()
{
    QFETCH(QString, discount);
    QFETCH(bool, percent);
    QFETCH(QString, service);
    QFETCH(QString, message);
    Program program;
    writeSettings(program);
    BillScreen screen(*program.context, tableOfFour(), BillScreen::Mode::Editable, AmountColumn::LastCharacters,
                      nullptr);
    screen.show();
    const OrderLines before = screen.order().lines;
    typeInto(&screen, u"txtSconto"_s, discount);
    child<QRadioButton>(&screen, percent ? u"optPercento"_s : u"optEuro"_s)->click();
    typeInto(&screen, u"txtServizio"_s, service);
    program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
    click(&screen, u"cmdApplica"_s);
    // A refused apply leaves the lines and the 52,00 total as they were.
    QCOMPARE(screen.order().lines, before);
    QCOMPARE(shown(&screen, u"lblTotale"_s), u"€ 52,00"_s);
    QCOMPARE(problems(program), QString());
}

void TestBillScreen::orderScreenTakesTheBillLines()
{
    Program program;
    writeSettings(program);
    OrderScreen *screen = openOrderScreen(program);
    for (const OrderLine &line : tableOfFour().lines)
        screen->importOrderLine(line.text());

    bool closed = false;
    onNextModal(
        [](QWidget *bill) {
            QCOMPARE(bill->objectName(), u"frmConto"_s);
            typeInto(bill, u"txtSconto"_s, u"10"_s);
            child<QRadioButton>(bill, u"optPercento"_s)->click();
            click(bill, u"cmdApplica"_s);
            click(bill, u"cmdChiudi"_s);
        },
        &closed);
    click(screen, u"cmdConto"_s);
    QVERIFY(closed);

    const Order order = screen->order();
    QCOMPARE(amountOf(order, u"Sconto"), u"-4,00"_s);
    QCOMPARE(amountOf(order, u"Servizio"), u"3,60"_s);
    // The order screen's total follows the bill: 47,60.
    QCOMPARE(field(screen, u"txtTotale"_s)->text(), u"47,60"_s);
    // The dishes stay where they were.
    QCOMPARE(order.lines.first().name(), u"Tagliatelle al ragù");
    QCOMPARE(problems(program), QString());
}

void TestBillScreen::viewerReprintsWithoutChangingTheFile()
{
    Program program;
    writeSettings(program);
    // An archived bill: its lines as the order screen saved them, with a discount of 5,00 and
    // a service of 3,50 that the settings of today would not give.
    Order order = tableOfFour();
    setAdjustmentLine(order, kDiscountLineName, money(u"-5,00"));
    setAdjustmentLine(order, kServiceLineName, money(u"3,50"));
    const QString heading = u"Comanda al tavolo 12 del giorno 15.12.2026 alle ore 20.05.42"_s;
    const QString path = program.path(heading + u".eur"_s);
    QString bytes;
    for (const OrderLine &line : order.lines)
        bytes += line.text() + u"\r\n"_s;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeWindows1252(bytes));
    }
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // The bytes are kept to show later that reprinting writes nothing back.
    const QByteArray before = stored.readAll();
    stored.close();

    OrderViewerScreen viewer(*program.context, path, heading, nullptr);
    viewer.show();
    onNextModal([](QWidget *bill) {
        QCOMPARE(bill->objectName(), u"frmConto"_s);
        // An archived bill is read-only: the discount and service fields are disabled.
        QVERIFY(!field(bill, u"txtSconto"_s)->isEnabled());
        QVERIFY(!field(bill, u"txtServizio"_s)->isEnabled());
        QCOMPARE(shown(bill, u"lblSconto"_s), u"-5,00"_s);
        QCOMPARE(shown(bill, u"lblServizio"_s), u"3,50"_s);
        // 35,00 + 3,50 + 8,00, taken from the file's lines rather than recomputed.
        QCOMPARE(shown(bill, u"lblTotale"_s), u"€ 46,50"_s);
        child<QRadioButton>(bill, u"optRomana"_s)->click();
        // 4 650 cents / 2 = 2 325 with no remainder.
        QCOMPARE(shown(bill, u"lblQuoteTesto"_s), u"2 quote da 23,25"_s);
        click(bill, u"cmdStampa"_s);
    });
    click(&viewer, u"cmdConto"_s);

    const QStringList lines = textLines(pdfPages(program.printer.filePath()).join(u'\n'));
    QVERIFY(lines.contains(u"TOTALE € 46,50"_s));
    QVERIFY(lines.contains(u"Tavolo: 12"_s));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), before);
    QCOMPARE(problems(program), QString());
}

// QTEST_MAIN rather than the GUI-less form, since the screens need a widget application.
QTEST_MAIN(TestBillScreen)
#include "tst_billscreen.moc"
