#include "support/EscPosDecoder.h"
#include "support/FakeTicketPrinter.h"
#include "support/LoopbackKitchen.h"
#include "support/OrderList.h"
#include "support/ProgramDriver.h"

#include "core/KitchenNotes.h"
#include "core/OrderArchive.h"
#include "core/PrinterSettings.h"
#include "report/TicketPicture.h"
#include "screens/orders/OrderScreen.h"

#include <QDir>
#include <QLabel>
#include <QListView>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

using namespace brisella;

namespace {

enum { Cucina, Pizzeria, Bar };
const QStringList kFailureButtons{u"Riprova"_s, u"Invia con WhatsApp"_s, u"Annulla"_s};
const QStringList kSendNew{u"Solo le nuove"_s, u"Tutta"_s, u"Annulla"_s};
const QString kRefused = u"connessione rifiutata: la stampante è spenta o l'indirizzo è sbagliato"_s;

QString dish(const char16_t *quantity, const char16_t *name, const char16_t *amount = u"5,00")
{
    return buildOrderLine(QStringView(quantity), QStringView(name), QStringView(amount));
}

// The ticket's lines as a cook reads them, blanks at the ends trimmed.
QStringList ticketTexts(const QByteArray &bytes)
{
    QStringList texts;
    for (const TicketLine &line : decodeEscPos(bytes).ticket.lines)
        texts.append(line.text.trimmed());
    return texts;
}

bool mentions(const QStringList &texts, const QString &words)
{
    return std::any_of(texts.begin(), texts.end(), [&words](const QString &text) { return text.contains(words); });
}

} // namespace

// "Invia" where the departments have roll printers: each gets its ticket, a second round only
// its news, and a printer that is off leaves its lines new and offers WhatsApp instead.
class TestKitchenPrinters : public QObject
{
    Q_OBJECT

    // Three printers of our own on loopback, one a department, as the owner set them.
    struct Kitchen : LoopbackKitchen
    {
        explicit Kitchen(Program &program)
        {
            QCOMPARE(storeKitchenPrinters(program.context->programFolder, setup), QString());
            program.context->userConfigFolder = program.path(u"config"_s);
            TillPrinters till;
            till.tillName = u"Cassa 1"_s;
            QCOMPARE(storeTillPrinters(program.context->userConfigFolder, till), QString());
        }
        QString failure(int department) const
        {
            const Department &which = setup.departments.at(static_cast<std::size_t>(department));
            return u"La comanda per il reparto %1 non è stata stampata.\n\nStampante %1 (%2): %3.\n\n"
                   u"Le sue voci restano da inviare: si può riprovare o inviarle tramite WhatsApp."_s.arg(
                       which.name, which.printer.place(), kRefused);
        }
    };

    static OrderScreen *orderAtTable12(Program &program)
    {
        OrderScreen *order = openOrderScreen(program);
        QTest::keyClicks(field(order, u"txtTavolo"_s), u"12"_s);
        order->importOrderLine(dish(u"2", u"Margherita"), u"Pizze"_s);
        order->importOrderLine(dish(u"1", u"Tagliata di manzo", u"18,00"), u"Carne"_s);
        order->importOrderLine(buildKitchenNoteLine(u"ben cotta"_s).value_or(QString()));
        order->importOrderLine(dish(u"2", u"Acqua naturale", u"3,00"), u"Bevande"_s);
        return order;
    }

    // Presses "Invia" and waits for every printer's answer: the screen takes input again.
    static void send(OrderScreen *order)
    {
        click(order, u"cmdInvia"_s);
        QTRY_VERIFY_WITH_TIMEOUT(child<QWidget>(order, u"cmdInvia"_s)->isEnabled(), 10000);
    }

    static QList<bool> greyRows(QWidget *order)
    {
        const OrderList list(child<QListView>(order, u"lstRecords"_s));
        QList<bool> grey;
        for (int row = 0; row < list.count(); ++row)
            grey.append(list.foreground(row) != QColor(Qt::black));
        return grey;
    }

    static QStringList whatsAppLines(const Program &program)
    {
        const QUrlQuery query{QUrl(program.opener.opened.constLast())};
        return query.queryItemValue(u"text"_s, QUrl::FullyDecoded).split(u"\r\n"_s);
    }

    // The WhatsApp dispatch opens once the printers answered, not at the press: it is waited for.
    static void sendThroughWhatsApp()
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll] {
            QWidget *screen = QApplication::activeModalWidget();
            if (!screen || screen->objectName() != u"frmInvioEmail")
                return;
            poll->stop();
            poll->deleteLater();
            QTest::keyClicks(field(screen, u"txtDestinatari"_s), u"393331234567"_s);
            click(screen, u"btnWhatsApp"_s);
            if (screen->isVisible())
                screen->close();
        });
        QTimer::singleShot(15000, poll, [poll] { poll->deleteLater(); });
        poll->start(20);
    }

private Q_SLOTS:
    void eachDepartmentGetsItsTicket()
    {
        Program program;
        Kitchen kitchen(program);
        OrderScreen *order = orderAtTable12(program);
        // Pressed from the keyboard: the focus is back on "Invia" once the printers answered.
        QVERIFY(activate(order));
        child<QWidget>(order, u"cmdInvia"_s)->setFocus();
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(order, u"cmdInvia"_s));
        send(order);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(order, u"cmdInvia"_s));
        QCOMPARE(program.messages.problems(), QString());
        QVERIFY(program.opener.opened.isEmpty());
        for (int department : {Cucina, Pizzeria, Bar})
            QTRY_COMPARE(kitchen[department].tickets().size(), 1);

        const QStringList pizzeria = ticketTexts(kitchen[Pizzeria].tickets().at(0));
        const QStringList cucina = ticketTexts(kitchen[Cucina].tickets().at(0));
        const QStringList bar = ticketTexts(kitchen[Bar].tickets().at(0));
        QVERIFY2(mentions(pizzeria, u"Pizzeria"_s) && mentions(pizzeria, u"12"_s), qPrintable(pizzeria.join(u'|')));
        QVERIFY(mentions(pizzeria, u"2   Margherita"_s));
        QVERIFY(!mentions(pizzeria, u"Tagliata"_s) && !mentions(pizzeria, u"Acqua"_s));
        QVERIFY2(mentions(cucina, u"1   Tagliata di manzo"_s) && mentions(cucina, u"ben cotta"_s),
                 qPrintable(cucina.join(u'|')));
        // The note stands under its dish.
        QVERIFY(cucina.indexOf(QRegularExpression(u".*ben cotta.*"_s))
                > cucina.indexOf(QRegularExpression(u".*Tagliata.*"_s)));
        QVERIFY(!mentions(cucina, u"Margherita"_s));
        QVERIFY(mentions(bar, u"2   Acqua naturale"_s) && !mentions(bar, u"Margherita"_s));
        QVERIFY(mentions(bar, u"Cassa 1"_s));
        QVERIFY(!mentions(pizzeria, u"Invio n."_s) && !mentions(pizzeria, u"SOLO NUOVI"_s));
        for (int department : {Cucina, Pizzeria, Bar})
            QCOMPARE(decodeEscPos(kitchen[department].tickets().at(0)).cuts(), 1);
        // The second press of a double click prints nothing more.
        click(order, u"cmdInvia"_s);
        QTest::qWait(300);
        for (int department : {Cucina, Pizzeria, Bar})
            QCOMPARE(kitchen[department].tickets().size(), 1);
        QCOMPARE(greyRows(order), QList<bool>(4, true));
        QCOMPARE(child<QLabel>(order, u"panInfo"_s)->text(), u"Comanda inviata: Cucina, Pizzeria e Bar in stampa."_s);

        // The tickets as the paper looks, for a person to look at beside the test's run.
        for (int department : {Cucina, Pizzeria, Bar})
            ticketPicture(decodeEscPos(kitchen[department].tickets().at(0)).ticket, TicketPrinterOptions{})
                .save(QDir::current().filePath(u"kitchen-ticket-%1.png"_s.arg(department)));

        // Second round: only the new pizza, to the pizzeria only.
        order->importOrderLine(dish(u"1", u"Diavola"), u"Pizze"_s);
        program.messages.expectChoice(u"Inviare solo le voci nuove (1) o tutta la comanda?"_s, kSendNew, 0);
        send(order);
        QCOMPARE(program.messages.problems(), QString());
        QTRY_COMPARE(kitchen[Pizzeria].tickets().size(), 2);
        const QStringList second = ticketTexts(kitchen[Pizzeria].tickets().at(1));
        QVERIFY2(mentions(second, u"1   Diavola"_s) && mentions(second, u"SOLO NUOVI"_s)
                     && mentions(second, u"Invio n. 2"_s),
                 qPrintable(second.join(u'|')));
        QVERIFY(!mentions(second, u"Margherita"_s));
        QTest::qWait(200);
        QCOMPARE(kitchen[Cucina].tickets().size(), 1);
        QCOMPARE(kitchen[Bar].tickets().size(), 1);
    }

    // The bar's printer is off: the cashier hears which printer and why, the bar's lines stay
    // new until they went, and WhatsApp carries only the bar's part.
    void printerOffLeavesItsLinesNew()
    {
        Program program;
        Kitchen kitchen(program);
        kitchen[Bar].stop();
        OrderScreen *order = orderAtTable12(program);
        program.messages.expectChoice(kitchen.failure(Bar), kFailureButtons, 2);
        send(order);
        QCOMPARE(program.messages.problems(), QString());
        QCOMPARE(greyRows(order), (QList<bool>{true, true, true, false}));
        QCOMPARE(kitchen[Pizzeria].tickets().size(), 1);
        QVERIFY(program.opener.opened.isEmpty());

        // The next send still sees the bar's water as new; this time it goes by WhatsApp.
        program.messages.expectChoice(u"Inviare solo le voci nuove (1) o tutta la comanda?"_s, kSendNew, 0);
        program.messages.expectChoice(kitchen.failure(Bar), kFailureButtons, 1);
        sendThroughWhatsApp();
        send(order);
        QCOMPARE(program.messages.problems(), QString());
        const QStringList lines = whatsAppLines(program);
        QVERIFY2(mentions(lines, u"2   Acqua naturale"_s), qPrintable(lines.join(u'|')));
        QVERIFY(!mentions(lines, u"Margherita"_s) && !mentions(lines, u"Tagliata"_s));
        QCOMPARE(greyRows(order), QList<bool>(4, true));
        QTest::qWait(200);
        QCOMPARE(kitchen[Pizzeria].tickets().size(), 1);
        QCOMPARE(kitchen[Cucina].tickets().size(), 1);
    }

    // A printer that takes the connection and never reads holds the ticket until the time-out;
    // the screen keeps painting and answering meanwhile.
    void screenStaysLiveWhilePrinterHangs()
    {
        Program program;
        Kitchen kitchen(program);
        FakeTicketPrinter hanging(FakeTicketPrinter::Behaviour::NeverReads);
        kitchen.setup.departments[Bar].printer.port = hanging.port();
        QCOMPARE(storeKitchenPrinters(program.context->programFolder, kitchen.setup), QString());
        OrderScreen *order = orderAtTable12(program);
        // Many lines for the bar, more than a stalled connection takes in.
        for (int i = 0; i < 400; ++i)
            order->importOrderLine(dish(u"1", u"Birra media alla spina, servita fresca"), u"Bevande"_s);
        int ticks = 0;
        QTimer heartbeat;
        connect(&heartbeat, &QTimer::timeout, [&ticks] { ++ticks; });
        heartbeat.start(50);
        QElapsedTimer clock;
        clock.start();
        bool asked = false;
        // The failure is asked once the time-out passed; the answer gives up.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(program.messages.shown().size() > 0 || clock.elapsed() > 8000, 9000);
            asked = true;
        });
        const Department &bar = kitchen.setup.departments[Bar];
        program.messages.expectChoice(
            u"La comanda per il reparto %1 non è stata stampata.\n\nStampante %1 (%2): %3.\n\n"
            u"Le sue voci restano da inviare: si può riprovare o inviarle tramite WhatsApp."_s.arg(
                bar.name, bar.printer.place(), u"la stampante non ha ricevuto tutto entro 3 secondi"_s),
            kFailureButtons, 2);
        send(order);
        const qint64 took = clock.elapsed();
        QVERIFY(asked);
        QCOMPARE(program.messages.problems(), QString());
        QVERIFY2(took >= 2500 && took < 8000, qPrintable(QString::number(took)));
        // Twenty beats a second while the printer hung: the screen's loop never stopped.
        QVERIFY2(ticks > took / 50 / 2, qPrintable(QString::number(ticks)));
        QCOMPARE(kitchen[Pizzeria].tickets().size(), 1);
    }

    // "Ristampa" prints each department's last ticket again, marked as a reprint.
    void reprintsTheLastTickets()
    {
        Program program;
        Kitchen kitchen(program);
        OrderScreen *order = orderAtTable12(program);
        send(order);
        QTRY_COMPARE(kitchen[Bar].tickets().size(), 1);
        // The till's last tickets outlive the order.
        program.messages.expectChoice(
            u"La comanda non è stata salvata. Salvarla prima di iniziare una nuova comanda?"_s,
            {u"Sì"_s, u"No"_s, u"Annulla"_s}, 1);
        click(order, u"cmdNuova"_s);
        QCOMPARE(OrderList(child<QListView>(order, u"lstRecords"_s)).count(), 0);
        QVERIFY(child<QWidget>(order, u"btnRistampa"_s)->isVisible());
        click(order, u"btnRistampa"_s);
        for (int department : {Cucina, Pizzeria, Bar})
            QTRY_COMPARE(kitchen[department].tickets().size(), 2);
        const QStringList reprint = ticketTexts(kitchen[Pizzeria].tickets().at(1));
        QVERIFY2(mentions(reprint, u"RISTAMPA"_s) && mentions(reprint, u"2   Margherita"_s),
                 qPrintable(reprint.join(u'|')));
        QCOMPARE(program.messages.problems(), QString());
    }
};

QTEST_MAIN(TestKitchenPrinters)
#include "tst_kitchenprinters.moc"
