/*
 * Drives the order screen through its named controls, the way a cashier would, and checks what it
 * shows, writes to the archive folder, prints and opens. Each test builds a fresh Program, opens
 * the screen with openOrderScreen, and acts by clicking controls or by calling importTable and
 * importOrderLine directly. The private helpers pick list rows, answer a pick screen through
 * onNextModal, and read back the order list and the total field. Every expected message is
 * registered on program.messages before the action that raises it, and most tests then require
 * problems(program) to be empty so that any other message fails them.
 */
#include "support/OrderList.h"
#include "support/ProgramDriver.h"

#include "screens/widgets/EntryField.h"

#include "core/CourseCategory.h"
#include "core/Dispatch.h"
#include "core/ListFile.h"
#include "core/OrderLine.h"
#include "core/Windows1252.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "support/PdfText.h"
#include "support/ReadOnlyFolder.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QDir>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <tuple>

using namespace brisella;

namespace {

// The refusal texts are compared character for character against what the screen shows, so any
// change of wording or punctuation on the screen must be copied here.
const QString kSaveNeedsTable =
    u"Attenzione: per salvare la comanda è necessario indicare il numero o nome del tavolo."_s;
const QString kSaveNeedsLines = u"Attenzione: per salvare la comanda è necessario indicare almeno una portata."_s;
const QString kSendNeedsTable =
    u"Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare il numero o nome del tavolo."_s;
const QString kSendNeedsLines =
    u"Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare almeno una portata."_s;
// The line-break sequence inside this text is part of the comparison and must stay exactly as
// written.
const QString kSaveFailed = u"Attenzione: il sistema non permette di salvare i dati.\n\r\n\r"
                            u"Accertarsi di possedere i privilegi di amministratore sul proprio computer."_s;

} // namespace

// The order screen on its own: the new order at every show, deleting, the total, saving,
// printing and the refusals of the send command. The pick screens and the dispatch screen
// come in through their own tests and the whole road of an order.
class TestOrderScreen : public QObject
{
    Q_OBJECT

    static void pickRow(QListWidget *list, const QString &startingWith)
    {
        // Takes the first row whose text starts with the prefix, so a prefix shared by two entries
        // always selects the upper one.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().startsWith(startingWith)) {
                // Scrolling first keeps the row inside the viewport, so the centre of
                // visualItemRect is a point the click can actually reach.
                list->scrollToItem(list->item(row));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
                return;
            }
        }
        // With no match nothing is clicked and only a warning is logged, so the caller's later
        // checks are what fail.
        qWarning("no entry starting with %s", qPrintable(startingWith));
    }

    // Picks a course on the course import screen the picture opens, raises the quantity and
    // imports it.
    static bool importCourse(OrderScreen *order, const QString &picture, const QString &course, int quantity)
    {
        // onNextModal is set up before the click because the click opens a modal screen and does
        // not return until that screen closes; the closure runs inside it.
        bool closed = false;
        onNextModal(
            [course, quantity](QWidget *screen) {
                pickRow(child<QListWidget>(screen, u"lstRecords"_s), course);
                // The pick screen is taken to start at a quantity of one, so the loop starts at 1:
                // for a quantity of 3 it presses btnPlus twice.
                for (int i = 1; i < quantity; ++i)
                    click(screen, u"btnPlus"_s);
                click(screen, u"btnImporta"_s);
            },
            &closed);
        click(order, picture);
        // Returns the flag handed to onNextModal, so a caller's QVERIFY fails when the pick screen
        // was not seen to close.
        return closed;
    }

    // Builds a new OrderList wrapper over the screen's lstRecords view on each call; it holds no
    // state of its own between calls.
    static OrderList list(QWidget *order) { return OrderList(child<QListView>(order, u"lstRecords"_s)); }
    // Reads the total field as shown, which is "---" whenever the lines have changed since the
    // last computation.
    static QString total(QWidget *order) { return field(order, u"txtTotale"_s)->text(); }

    static void addLines(OrderScreen *order, const QStringList &lines)
    {
        // Goes straight through importOrderLine, skipping the pick screens, so tests can fill the
        // order without any modal dialog.
        for (const QString &line : lines)
            order->importOrderLine(line);
    }

    static QStringList threeLines()
    {
        // The amounts add up to 10,50 + 2,25 + 2,97 = 15,72, the total several tests expect after
        // computing; the first and third names carry &, # and accented characters.
        return {buildOrderLine(u"3", u"Bruschetta al pomodoro", u"10,50"), buildOrderLine(u"2", u"Tiramisù", u"2,25"),
                buildOrderLine(u"3", u"Acqua & limone #1", u"2,97")};
    }

    // Returns the text of whatever the message recorder counted as wrong; tests print it when it
    // is not empty.
    static QString problems(const Program &program) { return program.messages.problems(); }

private Q_SLOTS:
    // The road of one order, through the real screens: the table from the table list,
    // three courses from two price lists, one deleted, the total, the archive file, the
    // printout, the WhatsApp address, and a new order after coming back.
    void theRoadOfOneOrder()
    {
        Program program;
        // Wraps buildPriceListLine so the price lists below can be written from string literals.
        const auto priceLine = [](const char16_t *name, const char16_t *price) {
            return buildPriceListLine(QStringView(name), QStringView(price));
        };
        QVERIFY(
            writeListFile(program.path(u"Listino_Antipasti.lst"_s),
                          {priceLine(u"Bruschetta & pomodoro #1", u"3,50"), priceLine(u"Sauté di cozze", u"1,125")}));
        // Each name carries characters such as &, #, %, + and the euro sign, so the archive,
        // printout and WhatsApp text are checked with them.
        QVERIFY(writeListFile(program.path(u"Listino_Bevande.lst"_s),
                              {priceLine(u"Caffè 100% + € corretto", u"0,99"), priceLine(u"Acqua", u"1,00")}));
        QVERIFY(writeListFile(program.path(u"Elenco_Tavoli.lst"_s), {u"10"_s, u"Sala 2"_s, u"2"_s}));

        OrderScreen *order = openOrderScreen(program);
        // The hand-typed table is expected to be replaced, not extended, by the entry picked from
        // the table list.
        QTest::keyClicks(field(order, u"txtTavolo"_s), u"scritto a mano"_s);
        bool closed = false;
        onNextModal(
            [](QWidget *screen) {
                pickRow(child<QListWidget>(screen, u"lstRecords"_s), u"Sala 2"_s);
                click(screen, u"btnImporta"_s);
            },
            &closed);
        click(order, u"impTavolo"_s);
        QVERIFY(closed);
        QCOMPARE(field(order, u"txtTavolo"_s)->text(), u"Sala 2"_s);

        // btnAntipasti and cmdAntipasti both open the starters' price list; the amounts follow
        // from quantity times price: 3 × 3,50 = 10,50, 2 × 1,125 = 2,25, 3 × 0,99 = 2,97.
        QVERIFY(importCourse(order, u"btnAntipasti"_s, u"Bruschetta"_s, 3));
        QVERIFY(importCourse(order, u"cmdAntipasti"_s, u"Sauté"_s, 2));
        QVERIFY(importCourse(order, u"btnBevande"_s, u"Caffè"_s, 3));
        const QStringList imported{buildOrderLine(u"3", u"Bruschetta & pomodoro #1", u"10,50"),
                                   buildOrderLine(u"2", u"Sauté di cozze", u"2,25"),
                                   buildOrderLine(u"3", u"Caffè 100% + € corretto", u"2,97")};
        QCOMPARE(order->orderLines(), imported);
        click(order, u"btnTotale"_s);
        // 10,50 + 2,25 + 2,97 gives 15,72.
        QCOMPARE(total(order), u"15,72"_s);

        // Row 1 is the line costing 2,25; once it is deleted the total goes stale as "---" until
        // btnTotale, then reads 15,72 − 2,25 = 13,47.
        list(order).setCurrentRow(1);
        click(order, u"btnElimina"_s);
        QCOMPARE(total(order), u"---"_s);
        click(order, u"btnTotale"_s);
        QCOMPARE(total(order), u"13,47"_s);
        const QStringList lines{imported.at(0), imported.at(2)};

        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        // The archive name is built from the table and the clock's date and time, with dots in
        // place of the slashes and colons shown on screen.
        QFile archive(program.path(u"Comanda al tavolo Sala 2 del giorno 15.12.2026 alle ore 20.05.42.eur"_s));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        // The file holds the remaining lines in Windows-1252, each followed by CRLF, including the
        // last one.
        QCOMPARE(archive.readAll(), encodeWindows1252(lines.join(u"\r\n"_s) + u"\r\n"_s));

        program.messages.expect(MessageKind::Confirmation, u"Si vuole stampare la presente comanda?"_s,
                                MessageAnswer::Yes);
        click(order, u"cmdStampa"_s);
        // value(0) gives an empty page when the PDF has none, so the checks below fail and the
        // message prints the lines that were found.
        const QStringList printed = textLines(pdfPages(program.printouts.path() + u"/stampa.pdf"_s).value(0));
        QVERIFY2(printed.contains(u"Comanda al tavolo Sala 2 del giorno 15/12/2026 alle ore 20:05:42"_s),
                 qPrintable(printed.join(u'\n')));
        QVERIFY(printed.contains(u"3 Bruschetta & pomodoro #1 € 10,50"_s));
        QVERIFY(printed.contains(u"3 Caffè 100% + € corretto € 2,97"_s));
        QVERIFY(printed.contains(u"TOTALE IMPORTI: € 13,47"_s));

        onNextModal(
            [](QWidget *screen) {
                QTest::keyClicks(field(screen, u"txtDestinatari"_s), u"393331234567"_s);
                click(screen, u"btnWhatsApp"_s);
            },
            &closed);
        click(order, u"cmdInvia"_s);
        QVERIFY(closed);
        QCOMPARE(program.opener.opened.size(), 1);
        const QUrl address(program.opener.opened.at(0));
        // Only the address without its query is compared; the query items are checked one by one
        // below.
        QCOMPARE(address.toString(QUrl::RemoveQuery), u"https://web.whatsapp.com/send"_s);
        const QUrlQuery query(address);
        // phone has to be the first query item, not just present somewhere in the query.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).at(0).first, u"phone"_s);
        QCOMPARE(query.queryItemValue(u"phone"_s, QUrl::FullyDecoded), u"393331234567"_s);
        // The sent text has the time without seconds, lists each line as quantity, three blanks
        // and name with no price, and joins them with "---".
        QCOMPARE(query.queryItemValue(u"text"_s, QUrl::FullyDecoded),
                 u"Ordinazione tavolo Sala 2 del giorno 15/12/2026 alle ore 20:05 - "
                 u"ELENCO PORTATE: --- 3   Bruschetta & pomodoro #1 --- 3   Caffè 100% + € corretto"_s);
        // The recipient typed on the dispatch screen is remembered in the program folder and read
        // back from there.
        QCOMPARE(LoadRecipientNumber(program.folder.path() + u"/"_s), u"393331234567"_s);
        // Sending leaves the order as it was.
        QCOMPARE(order->orderLines(), lines);
        QCOMPARE(field(order, u"txtTavolo"_s)->text(), u"Sala 2"_s);

        click(order, u"cmdChiudi"_s);
        // 20:05:42 plus 95 seconds gives 20:07:17, the time the reopened screen is expected to
        // show.
        program.clock.moment = program.clock.moment.addSecs(95);
        openOrderScreen(program);
        // The old pointer is still used, since the same screen object is shown again; its lines
        // and table must already be cleared.
        QCOMPARE(field(order, u"txtOra"_s)->text(), u"20:07:17"_s);
        QCOMPARE(order->orderLines(), QStringList());
        QCOMPARE(field(order, u"txtTavolo"_s)->text(), QString());
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void everyShowStartsANewOrder()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        // activate is needed before the focus check, because only an active window has a focus
        // widget.
        QVERIFY(activate(order));
        QCOMPARE(field(order, u"txtData"_s)->text(), u"15/12/2026"_s);
        QCOMPARE(field(order, u"txtOra"_s)->text(), u"20:05:42"_s);
        QVERIFY(field(order, u"txtData"_s)->isReadOnly());
        QVERIFY(field(order, u"txtOra"_s)->isReadOnly());
        // A new order puts the cursor in the table field, ready for typing.
        QCOMPARE(QApplication::focusWidget(), field(order, u"txtTavolo"_s));
        QCOMPARE(list(order).count(), 0);
        // A fresh order shows "---", not 0,00: nothing has been computed yet.
        QCOMPARE(total(order), u"---"_s);

        QTest::keyClicks(field(order, u"txtTavolo"_s), u"12"_s);
        addLines(order, threeLines());
        click(order, u"btnTotale"_s);
        // Leaving the unsaved order is asked about first; "No" drops it.
        program.messages.expectChoice(u"La comanda non è stata salvata. Salvarla prima di chiudere?"_s,
                                      {u"Sì"_s, u"No"_s, u"Annulla"_s}, 1);
        click(order, u"cmdChiudi"_s);
        QCOMPARE(program.visibleName(), u"frmAvvio"_s);

        // Coming back through the menu: an empty order with the stamp of the new moment.
        program.clock.moment = QDateTime(QDate(2027, 1, 2), QTime(9, 3, 7));
        openOrderScreen(program);
        QCOMPARE(field(order, u"txtData"_s)->text(), u"02/01/2027"_s);
        QCOMPARE(field(order, u"txtOra"_s)->text(), u"09:03:07"_s);
        QCOMPARE(field(order, u"txtTavolo"_s)->text(), QString());
        QCOMPARE(list(order).count(), 0);
        QCOMPARE(total(order), u"---"_s);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void tableFieldTakesFiftyCharacters()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        // Sixty typed characters leave only the first fifty in the field.
        QTest::keyClicks(field(order, u"txtTavolo"_s), QString(60, u'7'));
        QCOMPARE(field(order, u"txtTavolo"_s)->text(), QString(50, u'7'));
        // importTable replaces the whole text rather than appending to it.
        order->importTable(u"Sala 2"_s);
        QCOMPARE(field(order, u"txtTavolo"_s)->text(), u"Sala 2"_s);

        // A long paste keeps the first characters that fit, with a word about the rest.
        program.messages.expect(MessageKind::Warning, EntryField::cutMessage(50, 44, 9956), MessageAnswer::Ok);
        QGuiApplication::clipboard()->setText(u"Terrazza "_s + QString(9991, u'x'));
        field(order, u"txtTavolo"_s)->paste();
        // The cut warning is shown from the event loop, after paste returns, so events are
        // processed before the field is checked.
        QCoreApplication::processEvents();
        QCOMPARE(field(order, u"txtTavolo"_s)->text(), u"Sala 2Terrazza "_s + QString(35, u'x'));
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void linesKeepTheirOrderAndTheTotalGoesStale()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        click(order, u"btnTotale"_s);
        // Computing the total of an empty order gives 0,00, which differs from the "---" of a
        // total never computed.
        QCOMPARE(total(order), u"0,00"_s);

        // Thirty lines and more: appended at the end, never sorted.
        QStringList lines = threeLines();
        for (int i = 0; i < 30; ++i)
            lines.append(buildOrderLine(u"1", QStringLiteral("Portata %1").arg(30 - i), u"0,10"));
        addLines(order, lines);
        QCOMPARE(order->orderLines(), lines);
        QCOMPARE(total(order), u"---"_s);
        click(order, u"btnTotale"_s);
        // 15,72 plus thirty lines of 0,10 gives 18,72; the 1,20 line added next raises it to
        // 19,92.
        QCOMPARE(total(order), u"18,72"_s);
        order->importOrderLine(buildOrderLine(u"1", u"Caffè", u"1,20"));
        QCOMPARE(total(order), u"---"_s);
        click(order, u"btnTotale"_s);
        QCOMPARE(total(order), u"19,92"_s);

        // A line whose amount is not a number keeps the total at 0,00, and the cashier is
        // told which line it is, once, rather than shown 0,00 as if it were the bill.
        order->importOrderLine(buildOrderLine(u"1", u"Guasto", u"tre euro"));
        // Both "tre euro" and "3.50", with a dot instead of a comma, are invalid amounts, yet only
        // the first bad line, number 35 after the 34 before it, is named.
        order->importOrderLine(buildOrderLine(u"1", u"Rotto", u"3.50"));
        program.messages.expect(MessageKind::Warning,
                                u"Attenzione: la voce n. 35 della comanda (1 Guasto) non ha un importo valido, quindi "
                                u"il totale non può essere calcolato."_s,
                                MessageAnswer::Ok);
        click(order, u"btnTotale"_s);
        QCOMPARE(total(order), u"0,00"_s);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void deletingALine()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        // Emptiness is told before the missing selection.
        program.messages.expect(
            MessageKind::Warning,
            u"Operazione di cancellazione dati non applicabile: la lista non contiene nessuna voce."_s,
            MessageAnswer::Ok);
        // The empty list is reported even though nothing is selected, so the emptiness check must
        // come before the selection check.
        click(order, u"btnElimina"_s);

        addLines(order, threeLines());
        program.messages.expect(MessageKind::Warning,
                                u"Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere "
                                u"il pulsante di cancellazione."_s,
                                MessageAnswer::Ok);
        // With lines present but no row selected, nothing is removed.
        click(order, u"btnElimina"_s);
        QCOMPARE(list(order).count(), 3);

        // The total is computed first so the check after the deletion can show it going stale.
        click(order, u"btnTotale"_s);
        const OrderList lines = list(order);
        // A real mouse click selects the row, which is how a cashier chooses a line, rather than
        // setting the current row in code.
        QTest::mouseClick(lines.viewport(), Qt::LeftButton, {}, lines.rowRect(1).center());
        click(order, u"btnElimina"_s);
        QStringList expected = threeLines();
        expected.removeAt(1);
        QCOMPARE(order->orderLines(), expected);
        QCOMPARE(total(order), u"---"_s);

        // The Delete key on the list does the same.
        QTest::mouseClick(lines.viewport(), Qt::LeftButton, {}, lines.rowRect(0).center());
        // The Delete key removes the selected first line, leaving only the last of the three.
        QTest::keyClick(lines.view(), Qt::Key_Delete);
        QCOMPARE(order->orderLines(), QStringList{expected.at(1)});
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    // Save and send check the table before the lines, and refuse without touching the total.
    void saveAndSendRefuseInOrder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("withLines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusOnTable");
        // Each of the two commands gets the same four cases, paired with its own table and lines
        // messages.
        for (const auto &[command, needsTable, needsLines] :
             {std::tuple{u"cmdSalva"_s, kSaveNeedsTable, kSaveNeedsLines},
              std::tuple{u"cmdInvia"_s, kSendNeedsTable, kSendNeedsLines}}) {
            // With neither a table nor lines, the table message is expected, which shows the table
            // is checked first.
            QTest::addRow("%s: no table, no lines", qPrintable(command))
                << command << QString() << false << needsTable << true;
            QTest::addRow("%s: blank table", qPrintable(command)) << command << u"   "_s << true << needsTable << true;
            // A table made only of no-break and em spaces counts as blank, so the check trims more
            // than ASCII spaces.
            QTest::addRow("%s: no-break and wide spaces only", qPrintable(command))
                << command << u"\u00A0\u2003\u00A0"_s << true << needsTable << true;
            // Focus returns to the table field only for the table refusals; a missing lines
            // refusal leaves it where it was.
            QTest::addRow("%s: no lines", qPrintable(command)) << command << u"7"_s << false << needsLines << false;
        }
    }

    void saveAndSendRefuseInOrder()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(bool, withLines);
        QFETCH(QString, message);
        QFETCH(bool, focusOnTable);
        Program program;
        OrderScreen *order = openOrderScreen(program);
        QVERIFY(activate(order));
        // An empty table string is imported as it is, leaving the field empty.
        order->importTable(table);
        if (withLines)
            addLines(order, threeLines());
        // Focus is moved away from the table field first, so that a refusal moving it back can be
        // seen.
        list(order).setFocus();
        program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        click(order, command);
        QCOMPARE(QApplication::focusWidget() == field(order, u"txtTavolo"_s), focusOnTable);
        // The refusal leaves the total uncomputed, where a successful save would fill it.
        QCOMPARE(total(order), u"---"_s);
        // Nothing written, no dispatch screen, nothing opened.
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}, QDir::Files), QStringList());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(program.opener.opened.isEmpty());
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void saveWritesTheArchiveFile()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        // The spaces around the table are trimmed: the file name uses "Sala 2".
        order->importTable(u"  Sala 2 "_s);
        addLines(order, threeLines());
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        // Saving also computes the total, so it shows 15,72 without pressing btnTotale.
        QCOMPARE(total(order), u"15,72"_s);

        const QString name = u"Comanda al tavolo Sala 2 del giorno 15.12.2026 alle ore 20.05.42.eur"_s;
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}, QDir::Files), QStringList{name});
        QFile file(program.path(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        QByteArray expected;
        for (const QString &line : threeLines())
            expected += encodeWindows1252(line) + "\r\n";
        QCOMPARE(bytes, expected);
        // Each of the three lines takes 75 bytes including its CRLF, so every character is one
        // byte.
        QCOMPARE(bytes.size(), 3 * 75);
        // Byte 56 of the first line is 0x80, the euro sign in Windows-1252, stored as a single
        // byte.
        QCOMPARE(bytes.at(56), '\x80');

        // The order stays on screen; saving again replaces the same file with the new lines.
        QCOMPARE(order->orderLines(), threeLines());
        const OrderList lines = list(order);
        lines.setCurrentRow(0);
        click(order, u"btnElimina"_s);
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After row 0 is deleted and the order saved again, the same file holds only the last two
        // lines, the bytes from offset 75 on.
        QCOMPARE(file.readAll(), expected.mid(75));
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}, QDir::Files).size(), 1);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    // Saved as Sala2, corrected to 15, saved: the order moves, and the archive holds it once,
    // under its new table with its date and time. A file another till rewrote meanwhile is
    // not this screen's to remove: it stays, and the cashier is told.
    void savingUnderACorrectedTableMovesTheOrder_data()
    {
        QTest::addColumn<bool>("rewrittenMeanwhile");
        QTest::newRow("the screen's own file") << false;
        QTest::newRow("rewritten by another till") << true;
    }
    void savingUnderACorrectedTableMovesTheOrder()
    {
        QFETCH(bool, rewrittenMeanwhile);
        Program program;
        OrderScreen *order = openOrderScreen(program);
        QTest::keyClicks(field(order, u"txtTavolo"_s), u"Sala2"_s);
        addLines(order, threeLines());
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        const QString first = u"Comanda al tavolo Sala2 del giorno 15.12.2026 alle ore 20.05.42.eur"_s;
        const QString moved = u"Comanda al tavolo 15 del giorno 15.12.2026 alle ore 20.05.42.eur"_s;
        // One line only, so the file differs from what this screen saved, as if another till had
        // rewritten it.
        const QByteArray others = encodeWindows1252(threeLines().at(0)) + "\r\n";
        if (rewrittenMeanwhile)
            QVERIFY(writeBytes(program.path(first), others));

        field(order, u"txtTavolo"_s)->clear();
        QTest::keyClicks(field(order, u"txtTavolo"_s), u"15"_s);
        // The clock moves on 90 seconds, yet the moved file keeps the original time in its name
        // and txtOra still shows it.
        program.clock.moment = program.clock.moment.addSecs(90);
        if (rewrittenMeanwhile)
            program.messages.expect(MessageKind::Warning,
                                    u"Comanda salvata al tavolo 15.\r\n\r\nLa comanda salvata prima al tavolo Sala2 "
                                    u"è stata modificata nel frattempo da un'altra cassa, quindi resta nell'archivio: "
                                    u"controllarla ed eliminarla dall'archivio se non serve più."_s,
                                    MessageAnswer::Ok);
        else
            program.messages.expect(MessageKind::Information, u"Comanda spostata dal tavolo Sala2 al tavolo 15."_s,
                                    MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        // Sorted by name, "15" comes before "Sala2" because the digit 1 sorts before S.
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}, QDir::Files, QDir::Name),
                 rewrittenMeanwhile ? QStringList({moved, first}) : QStringList{moved});
        QByteArray expected;
        for (const QString &line : threeLines())
            expected += encodeWindows1252(line) + "\r\n";
        QCOMPARE(readBytes(program.path(moved)), expected);
        if (rewrittenMeanwhile)
            QCOMPARE(readBytes(program.path(first)), others);
        QCOMPARE(field(order, u"txtOra"_s)->text(), u"20:05:42"_s);

        // Saved again under 15, it replaces its own file; leaving asks nothing.
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        // The earlier file left for the other till stays and is counted; this screen's own file is
        // replaced, not added to.
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}, QDir::Files).size(), rewrittenMeanwhile ? 2 : 1);
        // No message is registered before closing, so an unsaved-order question here would be
        // caught by the recorder.
        click(order, u"cmdChiudi"_s);
        QCOMPARE(program.visibleName(), u"frmAvvio"_s);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    // A table no file name can hold is refused with the reason, not blamed on the
    // computer's permissions; a folder that refuses writing gets the documented message.
    // Either way nothing is written, inside the folder or beside it.
    void saveFailureIsTold_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("message");
        const QString why = u"Attenzione: la comanda non può essere salvata perché il nome del tavolo contiene "_s;
        const QString one = why + u"un carattere non ammesso nel nome di un file: "_s;
        // Each forbidden character is named in the message; "../fuori" is refused for its slash.
        QTest::newRow("table with a slash") << u"1/2"_s << false << MessageKind::Warning << one + u"/"_s;
        QTest::newRow("table with a colon") << u"C:tavolo"_s << false << MessageKind::Warning << one + u":"_s;
        QTest::newRow("table going up a folder") << u"../fuori"_s << false << MessageKind::Warning << one + u"/"_s;
        // Every forbidden character appears once, in the order it first occurs: < | > ? despite
        // the two bars.
        QTest::newRow("several, each named once") << u" <a|b>|? "_s << false << MessageKind::Warning
                                                  << why + u"caratteri non ammessi nel nome di un file: < | > ?"_s;
        // Invisible and direction characters are named by their code point, since showing them
        // would not tell the cashier anything.
        QTest::newRow("right-to-left override")
            << u"Sala \u202E21"_s << false << MessageKind::Warning << one + u"U+202E"_s;
        QTest::newRow("soft hyphen, invisible")
            << u"Sala\u00AD2"_s << false << MessageKind::Warning << one + u"U+00AD"_s;
        // A folder that refuses writing gets the plain kSaveFailed message instead of a warning
        // naming a character.
        QTest::newRow("folder that refuses writing") << u"5"_s << true << MessageKind::Plain << kSaveFailed;
    }

    void saveFailureIsTold()
    {
        QFETCH(QString, table);
        QFETCH(bool, readOnlyFolder);
        QFETCH(MessageKind, kind);
        QFETCH(QString, message);
        Program program;
        OrderScreen *order = openOrderScreen(program);
        // As a table list edited by hand can bring it: the field itself never takes these.
        order->importTable(table);
        addLines(order, threeLines());
        const QStringList before = QDir(program.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        program.messages.expect(kind, message, MessageAnswer::Ok);
        {
            // The guard lives only in this block, so the folder is writable again before it is
            // listed below.
            std::unique_ptr<ReadOnlyFolder> guard;
            if (readOnlyFolder) {
                guard = std::make_unique<ReadOnlyFolder>(program.folder.path());
                // When the account can still write into the folder, for example with administrator
                // rights, the case cannot be tested and is skipped.
                if (!guard->active())
                    QSKIP("this account can write into a read-only folder");
            }
            click(order, u"cmdSalva"_s);
        }
        QCOMPARE(QDir(program.folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // Checks that no file went to the parent folder, where "../fuori" would lead if used
        // unchecked in a path.
        QVERIFY(!QDir(program.folder.path() + u"/.."_s).exists(u"fuori del giorno 15.12.2026 alle ore 20.05.42.eur"_s));
        QCOMPARE(order->orderLines(), threeLines());
        // A failed save still computes the total and keeps the lines.
        QCOMPARE(total(order), u"15,72"_s);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    // The table field takes nothing that no file name can hold, nor what the files cannot
    // hold, however it arrives, typed or pasted: what it refuses is named in a warning. The
    // field keeps what it had.
    void tableFieldRefusesWhatCannotBeSaved_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message");
        const QString notAllowed = u"Attenzione: il nome del tavolo non può contenere il carattere "_s;
        // Each character forbidden in file names becomes its own typed case, with a row name built
        // from its Latin-1 value.
        for (const QChar c : u"\\/:*?\"<>|"_s)
            QTest::addRow("typed %c", c.toLatin1()) << false << QString(c) << u"Sala"_s << notAllowed + c;
        // ō cannot be written in Windows-1252, so it gets the message about the program's files
        // rather than the one about file names.
        QTest::newRow("typed letter with macron")
            << false << u"\u014D"_s << u"Sala"_s
            << u"Attenzione: il carattere \u014D non può essere salvato nei file del programma e non è stato "
               u"inserito."_s;
        QTest::newRow("pasted slash") << true << u"/2"_s << u"Sala"_s << notAllowed + u"/"_s;
        QTest::newRow("pasted angle brackets")
            << true << u" <2>"_s << u"Sala"_s << u"Attenzione: il nome del tavolo non può contenere i caratteri < >"_s;
        QTest::newRow("pasted direction override") << true << u"\u202E2"_s << u"Sala"_s << notAllowed + u"U+202E"_s;
        QTest::newRow("pasted zero-width space") << true << u"\u200B2"_s << u"Sala"_s << notAllowed + u"U+200B"_s;
        // Pasted text with any refused character is refused whole, including the blank before it,
        // so the field stays "Sala".
        QTest::newRow("pasted emoji")
            << true << u" \U0001F35C"_s << u"Sala"_s
            << u"Attenzione: il carattere \U0001F35C non può essere salvato nei file del programma e non è stato "
               u"inserito."_s;
        // The repeated α is named only once: α β.
        QTest::newRow("pasted Greek")
            << true << u" \u03B1\u03B2\u03B1"_s << u"Sala"_s
            << u"Attenzione: i caratteri \u03B1 \u03B2 non possono essere salvati nei file del programma e non "
               u"sono stati inseriti."_s;
        // A tab is turned into a blank rather than refused, so no message is expected and the
        // field ends as "Sala 2".
        QTest::newRow("pasted tab becomes a blank") << true << u"\t2"_s << u"Sala 2"_s << QString();
        // è and € can be written in Windows-1252, so they are taken with no message.
        QTest::newRow("pasted accented letter and euro")
            << true << u" \u00E8 \u20AC"_s << u"Sala \u00E8 \u20AC"_s << QString();
    }

    void tableFieldRefusesWhatCannotBeSaved()
    {
        QFETCH(bool, paste);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QFETCH(QString, message);
        Program program;
        OrderScreen *order = openOrderScreen(program);
        QVERIFY(activate(order));
        QLineEdit *table = field(order, u"txtTavolo"_s);
        QTest::keyClicks(table, u"Sala"_s);
        if (!message.isEmpty())
            program.messages.expect(MessageKind::Warning, message, MessageAnswer::Ok);
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            table->paste();
        } else {
            // The key code comes from the uppercase form of the character; the text argument
            // carries the character itself.
            QTest::sendKeyEvent(QTest::Click, table, Qt::Key(text.front().toUpper().unicode()), text, Qt::NoModifier);
        }
        // The warning goes out once the field has finished with the refused edit.
        QCoreApplication::processEvents();
        QCOMPARE(table->text(), result);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
        // The field still takes what it may.
        QTest::keyClicks(table, u"-1"_s);
        QCOMPARE(table->text(), result + u"-1"_s);
    }

    void printingTheOrder()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        const QString pdf = program.printouts.path() + u"/stampa.pdf"_s;

        // An empty order is refused, but the total has been computed first.
        program.messages.expect(MessageKind::Warning,
                                u"Operazione di stampa non applicabile: la comanda non contiene nessuna voce."_s,
                                MessageAnswer::Ok);
        // An empty order is refused only after the total has been computed, which is why the total
        // reads 0,00.
        click(order, u"cmdStampa"_s);
        QCOMPARE(total(order), u"0,00"_s);
        QVERIFY(!QFile::exists(pdf));

        addLines(order, threeLines());
        program.messages.expect(MessageKind::Confirmation, u"Si vuole stampare la presente comanda?"_s,
                                MessageAnswer::No);
        click(order, u"cmdStampa"_s);
        QCOMPARE(total(order), u"15,72"_s);
        // Answering No leaves the total computed but writes no PDF.
        QVERIFY(!QFile::exists(pdf));

        // No table is needed to print: the title then has two blanks between its words.
        program.messages.expect(MessageKind::Confirmation, u"Si vuole stampare la presente comanda?"_s,
                                MessageAnswer::Yes);
        click(order, u"cmdStampa"_s);
        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QString page = pages.at(0);
        // The regular expression allows one or more blanks, since an empty table leaves two blanks
        // between "tavolo" and "del".
        QVERIFY2(page.contains(QRegularExpression(u"Comanda al tavolo +del giorno 15/12/2026 alle ore 20:05:42"_s)),
                 qPrintable(page));
        const QStringList text = textLines(page);
        QVERIFY(text.contains(u"3 Bruschetta al pomodoro € 10,50"_s));
        QVERIFY(text.contains(u"3 Acqua & limone #1 € 2,97"_s));
        QVERIFY(text.contains(u"TOTALE IMPORTI: € 15,72"_s));
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    void statusLineHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("photo") << u"btnAntipasti"_s << u"Importa i dati dal listino prezzi degli antipasti."_s;
        QTest::newRow("label strip") << u"cmdCaffetteria"_s
                                     << u"Importa i dati dal listino prezzi della caffetteria."_s;
        QTest::newRow("table import") << u"impTavolo"_s << u"Importa i dati dall'elenco dei tavoli."_s;
        QTest::newRow("delete") << u"btnElimina"_s << u"Elimina dall'elenco la voce selezionata."_s;
        QTest::newRow("total") << u"btnTotale"_s << u"Calcola il totale complessivo della comanda."_s;
        QTest::newRow("save") << u"cmdSalva"_s << u"Salva la comanda."_s;
        QTest::newRow("print") << u"cmdStampa"_s << u"Stampa la comanda."_s;
        QTest::newRow("send") << u"cmdInvia"_s << u"Invia la comanda in cucina tramite WhatsApp."_s;
        QTest::newRow("close") << u"cmdChiudi"_s << u"Chiudi questa schermata di lavoro."_s;
        QTest::newRow("new order") << u"cmdNuova"_s << u"Inizia una nuova comanda senza lasciare questa schermata."_s;
        QTest::newRow("kitchen note") << u"btnNota"_s
                                      << u"Aggiunge una nota per la cucina sotto la voce selezionata."_s;
        // For these controls the expected hint is empty: hovering them clears the strip.
        QTest::newRow("order list") << u"lstRecords"_s << QString();
        QTest::newRow("instruction picture") << u"icoIstruzioni01"_s << QString();
        QTest::newRow("title picture") << u"titTavolo"_s << QString();
        QTest::newRow("background panel") << u"sfoComanda"_s << QString();
    }

    void statusLineHints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        Program program;
        // The status strip is looked up before the screen opens, to check the text it starts with.
        auto *status = child<QLabel>(program.registry->frmOrdinazioni(), u"panInfo"_s);
        QCOMPARE(status->text(), u"Pronto per archiviare una nuova ordinazione..."_s);
        OrderScreen *order = openOrderScreen(program);
        // The offscreen desktop is smaller than a till's screen: give the window its full size
        // so that the pointer can reach every control.
        order->setWindowState(Qt::WindowNoState);
        order->setGeometry(0, 0, 1016, 713);
        QVERIFY(activate(order));

        // Start from a control with a hint, so that an empty hint shows as a change.
        QTest::mouseMove(child<QWidget>(order, u"cmdSalva"_s));
        QCOMPARE(status->text(), u"Salva la comanda."_s);
        QWidget *target = child<QWidget>(order, control);
        QTest::mouseMove(target, QPoint(4, 4));
        // QTRY_COMPARE waits, since the hint can change only after the hover events have been
        // processed.
        QTRY_COMPARE(status->text(), hint);
    }

    void editsAndTheStatusBarKeepTheLastHint()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        QVERIFY(activate(order));
        auto *status = child<QLabel>(order, u"panInfo"_s);
        // Moving over the edit fields or the strip itself leaves the last hint, the one from
        // btnTotale, in place.
        for (const QString &edit : {u"txtTavolo"_s, u"txtTotale"_s, u"txtData"_s, u"panInfo"_s}) {
            QTest::mouseMove(child<QWidget>(order, u"btnTotale"_s));
            QTest::mouseMove(child<QWidget>(order, edit), QPoint(5, 5));
            QCOMPARE(status->text(), u"Calcola il totale complessivo della comanda."_s);
        }
        // Showing the screen again does not bring the first text back.
        click(order, u"cmdChiudi"_s);
        openOrderScreen(program);
        // Only that the start text is not back is checked; what the strip shows instead is not.
        QVERIFY(status->text() != u"Pronto per archiviare una nuova ordinazione..."_s);
    }

    // After a save the strip tells that the order was saved, not that the screen is ready
    // for a new one. The news stands while the message box closes over a still pointer (the
    // command under it hears the pointer enter again) and gives way once the pointer moves.
    void statusTellsTheOrderWasSaved()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        order->setWindowState(Qt::WindowNoState);
        order->setGeometry(0, 0, 1016, 713);
        QVERIFY(activate(order));
        auto *status = child<QLabel>(order, u"panInfo"_s);
        order->importTable(u"  Sala 2 "_s);
        addLines(order, threeLines());
        QWidget *cmdSalva = child<QWidget>(order, u"cmdSalva"_s);
        QTest::mouseMove(cmdSalva);
        QCOMPARE(status->text(), u"Salva la comanda."_s);

        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        const QString saved = u"Comanda del tavolo Sala 2 delle 20:05:42 salvata in archivio."_s;
        // The saved note names the trimmed table and the order's time with seconds.
        QCOMPARE(status->text(), saved);
        // A synthetic enter event stands for the pointer re-entering cmdSalva when the message box
        // closes; the saved note must survive it.
        QEnterEvent enter(QPointF(5, 5), cmdSalva->mapToGlobal(QPointF(5, 5)), cmdSalva->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(cmdSalva, &enter);
        QCOMPARE(status->text(), saved);

        QTest::mouseMove(child<QWidget>(order, u"btnTotale"_s));
        // A real move to another control replaces the note with that control's hint.
        QTRY_COMPARE(status->text(), u"Calcola il totale complessivo della comanda."_s);
        QVERIFY2(problems(program).isEmpty(), qPrintable(problems(program)));
    }

    // Whatever the window's size, the controls keep their places relative to each other: the
    // categories in four rows of three in their order at the left, the commands in a row
    // with the date over the time before Chiudi, the table row over the list and the total
    // under it, the status strip across the bottom.
    void controlsKeepTheirPlaces_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("design desktop") << QSize(1016, 713);
        QTest::newRow("small till") << QSize(1024, 570);
        QTest::newRow("large till") << QSize(1920, 1050);
    }

    void controlsKeepTheirPlaces()
    {
        QFETCH(QSize, size);
        Program program;
        OrderScreen *order = openOrderScreen(program);
        order->setWindowState(Qt::WindowNoState);
        order->setGeometry(QRect(QPoint(0, 0), size));
        QCoreApplication::processEvents();
        // Gives each control's rectangle in the screen's coordinates, so controls with different
        // parents can be compared.
        const auto at = [order](const QString &name) {
            const QWidget *widget = child<QWidget>(order, name);
            return QRect(widget->mapTo(order, QPoint(0, 0)), widget->size());
        };

        const auto categories = courseCategories();
        const QRect first = at(u"tile"_s + categories.front().key);
        for (std::size_t index = 1; index < categories.size(); ++index) {
            const QRect tile = at(u"tile"_s + categories[index].key);
            const QRect before = at(u"tile"_s + categories[index - 1].key);
            // Every third tile starts a new row at the first tile's left edge below the previous
            // one; index 3, for example, opens the second row. The others share the previous
            // tile's top and sit to its right.
            if (index % 3 == 0) {
                QCOMPARE(tile.left(), first.left());
                QVERIFY2(tile.top() > before.bottom(), qPrintable(categories[index].key));
            } else {
                QCOMPARE(tile.top(), before.top());
                QVERIFY2(tile.left() > before.right(), qPrintable(categories[index].key));
            }
        }
        const QRect lastTile = at(u"tile"_s + categories.back().key);
        QVERIFY(lastTile.right() < at(u"shpContainer"_s).left());
        QVERIFY(lastTile.right() < at(u"sfoComanda"_s).left());

        QVERIFY(at(u"shpSalva"_s).right() < at(u"shpStampa"_s).left());
        QVERIFY(at(u"shpStampa"_s).right() < at(u"shpInvia"_s).left());
        QVERIFY(at(u"shpInvia"_s).right() < at(u"shpNuova"_s).left());
        QVERIFY(at(u"shpNuova"_s).right() < at(u"titData"_s).left());
        QVERIFY(at(u"titData"_s).right() < at(u"txtData"_s).left());
        QCOMPARE(at(u"txtOra"_s).left(), at(u"txtData"_s).left());
        QVERIFY(at(u"txtData"_s).bottom() < at(u"txtOra"_s).top());
        QVERIFY(at(u"txtData"_s).right() < at(u"shpChiudi"_s).left());
        QVERIFY(at(u"shpContainer"_s).bottom() < at(u"sfoComanda"_s).top());

        QVERIFY(at(u"titTavolo"_s).right() < at(u"txtTavolo"_s).left());
        QVERIFY(at(u"txtTavolo"_s).right() < at(u"impTavolo"_s).left());
        QVERIFY(at(u"impTavolo"_s).bottom() < at(u"lstRecords"_s).top());
        for (const QString &below : {u"btnElimina"_s, u"btnNota"_s, u"btnTotale"_s, u"txtTotale"_s})
            QVERIFY2(at(u"lstRecords"_s).bottom() < at(below).top(), qPrintable(below));
        QVERIFY(at(u"btnElimina"_s).right() < at(u"btnNota"_s).left());
        QVERIFY(at(u"btnNota"_s).right() < at(u"btnTotale"_s).left());
        QVERIFY(at(u"btnTotale"_s).right() < at(u"txtTotale"_s).left());

        const QRect strip = at(u"shpInfo"_s);
        QCOMPARE(strip.left(), 0);
        // The strip must touch both side edges and the bottom edge exactly, hence width − 1 and
        // height − 1.
        QCOMPARE(strip.right(), order->width() - 1);
        QCOMPARE(strip.bottom(), order->height() - 1);
        QVERIFY(at(u"sfoPortate"_s).bottom() < strip.top());
        QVERIFY(at(u"sfoComanda"_s).bottom() < strip.top());
    }

    // Under the program's style sheet the words of the orders menu's choices and of the pick
    // screens' buttons keep their own size and grow with their window's scale.
    void buttonWordsFollowTheScale()
    {
        qApp->setStyleSheet(look::styleSheet());
        // The guard clears the style sheet when the test ends, so it cannot leak into the other
        // tests.
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Program program;
        QWidget *menu = showPersistentScreen(program, u"frmMenuOrdinazioni"_s);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setWindowState(Qt::WindowNoState);
        menu->setGeometry(0, 0, 1524, 1070);
        QCoreApplication::processEvents();
        for (const QString &choice : {u"btnCrea"_s, u"btnApri"_s})
            QCOMPARE(child<QWidget>(menu, choice)->font().pointSizeF(), 18 * look::scaleOf(menu));

        OrderScreen *order = openOrderScreen(program);
        QList<qreal> designSizes;
        onNextModal([&designSizes](QWidget *screen) {
            for (const QString &button : {u"btnImporta"_s, u"btnChiudi"_s})
                designSizes.append(child<QWidget>(screen, button)->font().pointSizeF() / look::scaleOf(screen));
        });
        click(order, u"impTavolo"_s);
        QCOMPARE(designSizes, QList<qreal>({10.0, 10.0}));
    }
};

// QTEST_MAIN provides main, and the moc file is included because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(TestOrderScreen)
#include "tst_orderscreen.moc"
