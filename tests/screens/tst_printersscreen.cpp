/*
 * Qt Test cases that drive the printers' screen by keyboard and mouse, as the owner would, and
 * check what it writes, refuses, sends and asks. Each case builds a PrinterProgram, opens the
 * screen directly or through the price-list menu's link, and works it with the retype, choose and
 * showPage helpers. Expected messages are registered on program.messages before the action that
 * raises them, and an empty problems() list is then checked. Results are read back from the
 * kitchen file in the program's folder, from the till file in the temporary settings folder, and
 * from the bytes a FakeTicketPrinter received.
 */
#include "support/EscPosDecoder.h"
#include "support/FakeTicketPrinter.h"
#include "support/ProgramDriver.h"
#include "support/TestFiles.h"

#include "core/EscPos.h"
#include "core/HelpTopics.h"
#include "core/KitchenTicket.h"
#include "core/PrinterSettings.h"
#include "printing/SystemTicketTransport.h"
#include "screens/pricelists/PrintersScreen.h"
#include "screens/widgets/TextLink.h"
#include "screens/widgets/TicketPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>

using namespace brisella;

namespace {

// Kitchen departments' file, read through program.path, so it lives in the program's folder and
// not in the till's settings folder.
const QString kKitchenFile = u"Stampanti.ini"_s;
// Till's own settings file, found under the temporary folder through PrinterProgram::tillFile.
const QString kTillFile = u"Brisella.ini"_s;

// A program whose till has its own settings folder and the real transports.
struct PrinterProgram
{
    Program program;
    QTemporaryDir config;
    SystemTicketTransport transport;

    // Points the context at the temporary folder, so no till file is read from or written to the
    // user's real folder, and makes test tickets go through the real system transport.
    PrinterProgram()
    {
        program.context->userConfigFolder = config.path();
        program.context->tickets = &transport;
    }
    QString tillFile() const { return QDir(config.path()).filePath(kTillFile); }
};

// Made without a parent and shown; a failed activation only warns, so a later focus comparison is
// what fails. The unique_ptr destroys the screen when the test ends.
std::unique_ptr<PrintersScreen> openScreen(Program &program)
{
    auto screen = std::make_unique<PrintersScreen>(*program.context, nullptr);
    screen->show();
    if (!activate(screen.get()))
        qWarning("the screen did not become active");
    return screen;
}

// Replaces the field's text by typing, as the owner does; an accented letter comes as the
// keyboard's own key sends it.
void retype(QLineEdit *edit, const QString &text)
{
    // Select-all then one Backspace clears the old text, so the typed text replaces it; an empty
    // text leaves the field empty.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // ASCII characters go as ordinary key clicks; any other character, such as the "è" of "Caffè",
    // goes as a key event that carries only the text.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Picks the combo's entry with the keyboard, as the owner can.
void choose(QWidget *screen, const QString &name, int index)
{
    // Home goes to the first entry and then index Down presses follow, so index 2 gives Home plus
    // two Downs and lands on the third entry.
    auto *combo = child<QComboBox>(screen, name);
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Changes the tab directly rather than by keyboard; tab 0 is the first department.
void showPage(QWidget *screen, int page)
{
    child<QTabWidget>(screen, u"tabStampanti"_s)->setCurrentIndex(page);
}

// The kitchen's printer set on the fake printer's address.
void setNetworkPrinter(QWidget *screen, const FakeTicketPrinter &printer)
{
    // Entry 1 of the transport combo is the network one, which shows the address field, as the
    // menu test checks.
    showPage(screen, 0);
    choose(screen, u"cboTrasporto1"_s, 1);
    retype(field(screen, u"txtIndirizzo1"_s), printer.host());
    retype(field(screen, u"txtPorta1"_s), QString::number(printer.port()));
}

// BRISELLA_SCREENSHOTS=<folder> keeps a picture of the screen at this step, to look at.
void keepPicture(QWidget *screen, const QString &step)
{
    // Only when the variable names a folder; the picture is saved there as "printers <step>.png".
    if (const QString folder = qEnvironmentVariable("BRISELLA_SCREENSHOTS"); !folder.isEmpty())
        screen->grab().save(QStringLiteral("%1/printers %2.png").arg(folder, step));
}

// Built as host, colon and port, the form the delivered and failed messages expect.
QString place(const FakeTicketPrinter &printer)
{
    return printer.host() + u':' + QString::number(printer.port());
}

} // namespace

// The printers' screen of the price-list app: what it writes, the settings it refuses, the
// test ticket sent to a printer on loopback while the screen stays live, the preview and the
// question before changes are lost.
class TestPrintersScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // From the price-list menu's link, set at the keyboard, saved into both files.
    void settingsFromTheMenuAreSavedInBothFiles()
    {
        PrinterProgram till;
        Program &program = till.program;
        // The till file already holds a data-folder line; the checks below require it to stay
        // first, with the till's name added after it.
        QVERIFY(writeBytes(till.tillFile(), "[Brisella]\r\nCartella dati=/srv/dati\r\n"_ba));
        PriceListMenuScreen *menu = openPriceListMenu(program);
        bool closed = false;
        // The callback runs while the screen is modal; closed tells the test afterwards that the
        // modal went away.
        onNextModal(
            [&](QWidget *modal) {
                QCOMPARE(modal->objectName(), u"frmStampanti"_s);
                QVERIFY(activate(modal));
                // With no kitchen file, department 3 shows "Bar" and the pizza course shows
                // "Pizzeria".
                QCOMPARE(QApplication::focusWidget(), field(modal, u"txtNome1"_s));
                QCOMPARE(field(modal, u"txtNome3"_s)->text(), u"Bar"_s);
                QCOMPARE(child<QComboBox>(modal, u"cboPortataPizze"_s)->currentText(), u"Pizzeria"_s);

                choose(modal, u"cboTrasporto1"_s, 1);
                QVERIFY(field(modal, u"txtIndirizzo1"_s)->isVisible());
                QVERIFY(!field(modal, u"txtDispositivo1"_s)->isVisible());
                retype(field(modal, u"txtIndirizzo1"_s), u"192.168.1.50"_s);
                keepPicture(modal, u"network"_s);
                showPage(modal, 2);
                // The department is renamed before the course combos are checked, so that they
                // must show the new name.
                retype(field(modal, u"txtNome3"_s), u"Caffè"_s);
                choose(modal, u"cboTrasporto3"_s, 2);
                retype(field(modal, u"txtDispositivo3"_s), u"/dev/usb/lp0"_s);
                // Entry 0 of the columns combo is 32 columns, as written on the Colonne line
                // below.
                choose(modal, u"cboColonne3"_s, 0);
                showPage(modal, PrintersScreen::kCoursesPage);
                // The course combos list the current department names, so the renamed third
                // department is already offered here.
                QCOMPARE(child<QComboBox>(modal, u"cboPortataVini"_s)->currentText(), u"Caffè"_s);
                // Entry 2 is stored as department 3: the file holds the entry number plus one.
                choose(modal, u"cboPortataDessert"_s, 2);
                keepPicture(modal, u"courses"_s);
                showPage(modal, PrintersScreen::kBillPage);
                retype(field(modal, u"txtNomeCassa"_s), u"Cassa Sala"_s);
                // Entry 3 is the print-queue transport, saved as Coda.
                choose(modal, u"cboTrasportoConto"_s, 3);
                retype(field(modal, u"txtCodaConto"_s), u"Conto_Sala"_s);
                // The drawer tick is saved as "Sì", in one byte per letter.
                click(modal, u"chkCassettoConto"_s);
                keepPicture(modal, u"bill"_s);
                click(modal, u"cmdSalva"_s);
                QCOMPARE(child<QLabel>(modal, u"lblStato"_s)->text(), PrintersScreen::kSavedText);
                // Saved: leaving asks nothing.
                click(modal, u"cmdChiudi"_s);
            },
            &closed);
        // The modal and its callback run inside this click, so closed is already set when it
        // returns.
        QTest::mouseClick(child<TextLink>(menu, u"lnkStampanti"_s), Qt::LeftButton);
        QVERIFY(closed);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));

        const QByteArray kitchen = readBytes(program.path(kKitchenFile));
        // Lines end in CRLF and "è" is the single byte 0xE8; the default port 9100 and an empty
        // address are written even for a device printer.
        QVERIFY(kitchen.startsWith("[Reparto1]\r\nNome=Cucina\r\nTrasporto=Rete\r\nIndirizzo=192.168.1.50\r\n"
                                   "Porta=9100\r\n"));
        QVERIFY(kitchen.contains("[Reparto3]\r\nNome=Caff\xE8\r\nTrasporto=Dispositivo\r\nIndirizzo=\r\nPorta=9100\r\n"
                                 "Dispositivo=/dev/usb/lp0\r\nCoda=\r\nColonne=32\r\n"));
        QVERIFY(kitchen.contains("Pizze=2\r\nDessert=3\r\nBevande=3\r\n"));
        const QByteArray own = readBytes(till.tillFile());
        // The till's name goes into the existing section after the kept line; the bill printer
        // gets its own section.
        QVERIFY(own.startsWith("[Brisella]\r\nCartella dati=/srv/dati\r\nNome cassa=Cassa Sala\r\n"));
        QVERIFY(own.contains("[Stampante conto]\r\nTrasporto=Coda\r\n"));
        QVERIFY(own.contains("Coda=Conto_Sala\r\n"));
        QVERIFY(own.contains("Cassetto=S\xEC\r\n"));
        // Once the modal has closed, the menu is the visible screen again.
        QCOMPARE(program.visibleScreen(), menu);
    }

    // Each row gives the page, the transport combo (empty when no transport is chosen), its entry,
    // the field retyped, the text typed and the expected warning.
    void refusesSettingsOutOfRule_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("transportCombo");
        QTest::addColumn<int>("transport");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");

        const QString kitchen = u"stampante di Cucina"_s;
        // All three port rows share one message, built from kPortMessage with the kitchen
        // printer's name.
        const QString port = PrintersScreen::kPortMessage.arg(kitchen);
        QTest::newRow("network without address")
            << 0 << u"cboTrasporto1"_s << 1 << u"txtIndirizzo1"_s << QString()
            << u"Attenzione: la stampante di Cucina: manca l'indirizzo della stampante in rete (ad esempio "
               "192.168.1.50)."_s;
        // Zero, 65536 and a word are each refused as a port.
        QTest::newRow("port 0") << 0 << u"cboTrasporto1"_s << 1 << u"txtPorta1"_s << u"0"_s << port;
        QTest::newRow("port beyond 65535") << 0 << u"cboTrasporto1"_s << 1 << u"txtPorta1"_s << u"65536"_s << port;
        QTest::newRow("port in words") << 0 << u"cboTrasporto1"_s << 1 << u"txtPorta1"_s << u"nove"_s << port;
        QTest::newRow("device not absolute")
            << 1 << u"cboTrasporto2"_s << 2 << u"txtDispositivo2"_s << u"usb/lp0"_s
            << u"Attenzione: la stampante di Pizzeria: il dispositivo \"usb/lp0\" non è un percorso completo (ad "
               "esempio /dev/usb/lp0)."_s;
        QTest::newRow("no queue") << 2 << u"cboTrasporto3"_s << 3 << u"txtCoda3"_s << QString()
                                  << u"Attenzione: la stampante di Bar: manca il nome della coda di stampa."_s;
        QTest::newRow("queue with a blank")
            << PrintersScreen::kBillPage << u"cboTrasportoConto"_s << 3 << u"txtCodaConto"_s << u"Cassa 1"_s
            << u"Attenzione: la stampante del conto: \"Cassa 1\" non è il nome di una coda di stampa: lettere, "
               "cifre e - _ . senza spazi, \"/\" o \"#\"."_s;
        // A single blank is taken as no name at all.
        QTest::newRow("empty department name")
            << 1 << QString() << 0 << u"txtNome2"_s << u" "_s << u"Attenzione: il reparto 2: manca il nome."_s;
        // "cucina" clashes with department 1's "Cucina", so names are compared without regard to
        // case.
        QTest::newRow("two departments of one name")
            << 2 << QString() << 0 << u"txtNome3"_s << u"cucina"_s
            << u"Attenzione: due reparti si chiamano \"cucina\": i nomi dei reparti devono essere diversi."_s;
        QTest::newRow("empty till name") << PrintersScreen::kBillPage << QString() << 0 << u"txtNomeCassa"_s
                                         << QString() << u"Attenzione: la cassa: manca il nome."_s;
    }

    // A setting out of its rule is named, its page and field get the focus, the screen stays
    // and nothing is written.
    void refusesSettingsOutOfRule()
    {
        QFETCH(int, page);
        QFETCH(QString, transportCombo);
        QFETCH(int, transport);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        PrinterProgram till;
        Program &program = till.program;
        auto screen = openScreen(program);
        showPage(screen.get(), page);
        if (!transportCombo.isEmpty())
            choose(screen.get(), transportCombo, transport);
        // Port rows first fill in a good address, so the missing-address warning cannot come
        // first.
        if (fieldName.startsWith(u"txtPorta"_s))
            retype(field(screen.get(), u"txtIndirizzo1"_s), u"192.168.1.50"_s);
        retype(field(screen.get(), fieldName), typed);
        // Saving from another page shows that a refusal brings the faulty page back.
        showPage(screen.get(), PrintersScreen::kCoursesPage);
        program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        click(screen.get(), u"cmdSalva"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(screen->isVisible());
        QCOMPARE(child<QTabWidget>(screen.get(), u"tabStampanti"_s)->currentIndex(), page);
        QCOMPARE(QApplication::focusWidget(), field(screen.get(), fieldName));
        // Neither file exists after a refusal; readBytes gives this marker for a file that is
        // absent.
        QCOMPARE(readBytes(program.path(kKitchenFile)), "<missing>"_ba);
        QCOMPARE(readBytes(till.tillFile()), "<missing>"_ba);
    }

    // "Stampa di prova" sends the test ticket of the page's settings to the printer, in the
    // printer's bytes, and says so; the command waits while the ticket is on its way.
    void testTicketReachesThePrinter()
    {
        PrinterProgram till;
        Program &program = till.program;
        FakeTicketPrinter printer;
        // The fake printer listens on loopback; the test stops here if it could not open its port.
        QVERIFY(printer.isListening());
        auto screen = openScreen(program);
        setNetworkPrinter(screen.get(), printer);
        // Entry 2 is 48 columns and code-page entry 1 is PC858, the options rebuilt below.
        choose(screen.get(), u"cboColonne1"_s, 2);
        choose(screen.get(), u"cboCodifica1"_s, 1);
        program.messages.expect(MessageKind::Information,
                                PrintersScreen::kDeliveredMessage.arg(u"stampante di Cucina"_s, place(printer)),
                                MessageAnswer::Ok);
        auto *prova = child<QPushButton>(screen.get(), u"cmdProva"_s);
        QTest::mouseClick(prova, Qt::LeftButton);
        // Right after the click the button is off while the ticket is sent.
        QVERIFY(!prova->isEnabled());
        // The printer first gets the ticket, then the button comes back once the delivery is
        // reported, within 5 seconds.
        QVERIFY(printer.waitForTickets(1));
        QVERIFY(QTest::qWaitFor([&] { return prova->isEnabled(); }, 5000));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));

        TicketPrinterOptions options;
        options.columns = 48;
        options.codePage = TicketCodePage::Pc858;
        const Ticket expected = printerTestTicket(u"Cucina"_s, 48, u"PC858"_s);
        // The bytes must match the test ticket encoded with the same columns and code page.
        QCOMPARE(printer.tickets().constFirst(), encodeTicket(expected, options));
        const DecodedTicket decoded = decodeEscPos(printer.tickets().constFirst());
        // The decoder must find no unknown command, the accented letters and the euro sign as
        // text, and one paper cut.
        QVERIFY2(decoded.isClean(), qPrintable(decoded.unknown.join(u", "_s)));
        QVERIFY(decoded.texts().contains(u"àèéìòù €"_s));
        QCOMPARE(decoded.cuts(), 1);
        // Sending asked nothing of the files.
        QCOMPARE(readBytes(program.path(kKitchenFile)), "<missing>"_ba);
    }

    // A printer that is off is told with the printer and the transport's reason; while the
    // ticket is on its way the command waits and the screen answers the keyboard.
    void printerThatIsOffIsTold()
    {
        PrinterProgram till;
        Program &program = till.program;
        FakeTicketPrinter printer;
        QVERIFY(printer.isListening());
        // Stopped, so a connection to its address is refused.
        printer.stop();
        // What the transport itself answers for this printer, said by the screen in its words.
        PrinterSetup setup;
        setup.transport = PrinterTransport::Network;
        setup.host = printer.host();
        setup.port = printer.port();
        std::optional<TicketDelivery> direct;
        QObject receiver;
        // A short byte string sent straight through the same transport gives the reason text for
        // this very failure, which the screen's warning must repeat word for word.
        till.transport.send(setup, "\x1B@"_ba, &receiver, [&](const TicketDelivery &delivery) { direct = delivery; });
        QVERIFY(QTest::qWaitFor([&] { return direct.has_value(); }, 5000));
        QVERIFY(!direct->delivered);
        QVERIFY(!direct->reason.isEmpty());

        auto screen = openScreen(program);
        setNetworkPrinter(screen.get(), printer);
        program.messages.expect(
            MessageKind::Warning,
            PrintersScreen::kFailedMessage.arg(u"stampante di Cucina"_s, place(printer), direct->reason),
            MessageAnswer::Ok);
        auto *prova = child<QPushButton>(screen.get(), u"cmdProva"_s);
        // Times the whole wait, so a screen that waits longer than the transport's time limit
        // fails the test.
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(prova, Qt::LeftButton);
        QVERIFY(!prova->isEnabled());
        // Typing another department's name while the ticket is on its way must update that tab's
        // title, which shows the screen still handles input.
        retype(field(screen.get(), u"txtNome2"_s), u"Forno"_s);
        QCOMPARE(child<QTabWidget>(screen.get(), u"tabStampanti"_s)->tabText(1), u"Forno"_s);
        // The button must come back within the transport's time limit plus 2 seconds.
        QVERIFY(QTest::qWaitFor([&] { return prova->isEnabled(); }, SystemTicketTransport::kTimeoutMs + 2000));
        QVERIFY(clock.elapsed() < SystemTicketTransport::kTimeoutMs + 2000);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QVERIFY(screen->isVisible());
    }

    // A page without a printer, or a till without the transports, prints nothing and says why.
    void testTicketNeedsAPrinter()
    {
        PrinterProgram till;
        Program &program = till.program;
        auto screen = openScreen(program);
        // By default the first department has no transport chosen, so the test ticket is refused
        // and the focus goes to the transport combo.
        program.messages.expect(MessageKind::Warning, PrintersScreen::kNoPrinterMessage.arg(u"stampante di Cucina"_s),
                                MessageAnswer::Ok);
        click(screen.get(), u"cmdProva"_s);
        QCOMPARE(QApplication::focusWidget(), child<QComboBox>(screen.get(), u"cboTrasporto1"_s));
        // With no transports in the context, even a page with a device set cannot send.
        program.context->tickets = nullptr;
        showPage(screen.get(), PrintersScreen::kBillPage);
        // Entry 2 is the device transport; the path makes the bill page's printer complete.
        choose(screen.get(), u"cboTrasportoConto"_s, 2);
        retype(field(screen.get(), u"txtDispositivoConto"_s), u"/dev/usb/lp0"_s);
        program.messages.expect(MessageKind::Warning, PrintersScreen::kNoTransportMessage, MessageAnswer::Ok);
        click(screen.get(), u"cmdProva"_s);
        // The courses page has no printer of its own, so the test command is off there.
        showPage(screen.get(), PrintersScreen::kCoursesPage);
        QVERIFY(!child<QPushButton>(screen.get(), u"cmdProva"_s)->isEnabled());
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // "Anteprima" draws the page's test ticket at its columns, from the same layout as the paper.
    void previewShowsTheTestTicketAtTheChosenColumns()
    {
        PrinterProgram till;
        Program &program = till.program;
        auto screen = openScreen(program);
        // Department 2 shows "Pizzeria" by default; entry 0 gives 32 columns and entry 1 gives
        // PC858.
        showPage(screen.get(), 1);
        choose(screen.get(), u"cboColonne2"_s, 0);
        choose(screen.get(), u"cboCodifica2"_s, 1);
        click(screen.get(), u"cmdAnteprima"_s);
        auto *preview = child<TicketPreview>(screen.get(), u"prvScontrino"_s);
        // The preview takes the focus after the command.
        QCOMPARE(QApplication::focusWidget(), preview);
        QCOMPARE(preview->ticket(), printerTestTicket(u"Pizzeria"_s, 32, u"PC858"_s));
        QCOMPARE(preview->options().columns, 32);
        QCOMPARE(child<QLabel>(screen.get(), u"lblAnteprima"_s)->text(), u"Anteprima: Pizzeria, 32 colonne"_s);
        // The paper is as wide as its 32 columns.
        auto *paper = child<QWidget>(preview, u"imgScontrino"_s);
        // The paper's width at 32 columns, kept to compare after the page changes.
        const int narrow = paper->width();
        // Changing page redraws the preview for that page: the first department at its default 42
        // columns and Windows-1252, so the paper is wider.
        showPage(screen.get(), 0);
        QCOMPARE(preview->ticket(), printerTestTicket(u"Cucina"_s, 42, u"Windows-1252"_s));
        QVERIFY(paper->width() > narrow);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    void asksBeforeLosingChanges_data()
    {
        QTest::addColumn<QString>("leaveBy"); // "Chiudi", "Escape"
        QTest::addColumn<int>("answer");      // 0 Sì, 1 No, 2 Annulla
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Chiudi, Sì saves") << u"Chiudi"_s << 0 << true << true;
        QTest::newRow("Chiudi, No drops") << u"Chiudi"_s << 1 << true << false;
        QTest::newRow("Chiudi, Annulla stays") << u"Chiudi"_s << 2 << false << false;
        QTest::newRow("Escape, Annulla stays") << u"Escape"_s << 2 << false << false;
    }

    void asksBeforeLosingChanges()
    {
        QFETCH(QString, leaveBy);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        PrinterProgram till;
        Program &program = till.program;
        auto screen = openScreen(program);
        showPage(screen.get(), PrintersScreen::kCoursesPage);
        // Moving the pizza course to entry 0 (department 1) leaves a change unsaved.
        choose(screen.get(), u"cboPortataPizze"_s, 0);
        // The question is answered with the button of this row's index.
        program.messages.expectChoice(PrintersScreen::kUnsavedQuestion, PrintersScreen::kUnsavedButtons, answer);
        if (leaveBy == u"Escape")
            QTest::keyClick(screen.get(), Qt::Key_Escape);
        else
            click(screen.get(), u"cmdChiudi"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(!screen->isVisible(), closes);
        // departmentOf counts from zero: a saved entry 0 is read back as 0, while the unsaved
        // default of department 2 is read back as 1.
        QCOMPARE(readKitchenPrinters(program.context->programFolder).printers.departmentOf(u"Pizze"), saved ? 0 : 1);
    }

    // A damaged value is told on opening, the rest shows as read, and leaving without a save asks.
    void damagedFileIsToldAndLeavingAsks()
    {
        PrinterProgram till;
        Program &program = till.program;
        // "novemila" is not a number for the port, and the second department has no name line.
        QVERIFY(writeBytes(program.path(kKitchenFile),
                           "[Reparto1]\r\nNome=Griglia\r\nTrasporto=Rete\r\nIndirizzo=10.0.0.9\r\nPorta=novemila\r\n"
                           "[Reparto2]\r\nTrasporto=Dispositivo\r\nDispositivo=/dev/usb/lp1\r\n"_ba));
        // The reader's own fault text, which must name the bad value, is what the screen shows on
        // opening.
        const QString fault = readKitchenPrinters(program.context->programFolder).fault;
        QVERIFY(fault.contains(u"novemila"_s));
        program.messages.expect(MessageKind::Plain, fault, MessageAnswer::Ok);
        auto screen = openScreen(program);
        QCOMPARE(field(screen.get(), u"txtNome1"_s)->text(), u"Griglia"_s);
        QCOMPARE(field(screen.get(), u"txtIndirizzo1"_s)->text(), u"10.0.0.9"_s);
        QCOMPARE(field(screen.get(), u"txtDispositivo2"_s)->text(), u"/dev/usb/lp1"_s);
        // Answer 2 is Annulla, so the screen stays open.
        program.messages.expectChoice(PrintersScreen::kUnsavedQuestion, PrintersScreen::kUnsavedButtons, 2);
        click(screen.get(), u"cmdChiudi"_s);
        QVERIFY(screen->isVisible());
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // "Guida" opens the printers' topic over the screen.
    void guideShowsThePrintersTopic()
    {
        PrinterProgram till;
        Program &program = till.program;
        auto screen = openScreen(program);
        QString shown;
        QWidget *owner = nullptr;
        // Records the guide's parent and its object name with its title, to check which topic
        // opened over which screen.
        onNextModal([&](QWidget *modal) {
            owner = modal->parentWidget();
            shown = modal->objectName() + u' ' + child<QLabel>(modal, u"lblTitolo"_s)->text();
        });
        click(screen.get(), u"cmdGuida"_s);
        QCOMPARE(shown, u"frmGuida Stampanti"_s);
        QCOMPARE(owner, screen.get());
        QVERIFY(screen->isVisible());
    }
};

// Makes the application object and runs every private slot as a test; the moc include is needed
// because the Q_OBJECT class lives in this file.
QTEST_MAIN(TestPrintersScreen)
#include "tst_printersscreen.moc"
