#include "support/OrderList.h"
#include "support/ProgramDriver.h"

#include "core/AllergenFile.h"
#include "core/Allergens.h"
#include "core/CourseCategory.h"
#include "core/KitchenNotes.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/SavedOrderState.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QUrl>
#include <QUrlQuery>

using namespace brisella;

namespace {

const QString kSaved = u"Comanda salvata con successo."_s;
const QString kSaveNeedsTable =
    u"Attenzione: per salvare la comanda è necessario indicare il numero o nome del tavolo."_s;
const QString kNoteNeedsDish =
    u"Attenzione: per aggiungere una nota per la cucina è necessario indicare almeno una portata."_s;
const QString kDeleteWithNotes = u"Eliminare la voce e le sue note?"_s;
const QStringList kYesCancel{u"Sì"_s, u"Annulla"_s};
const QStringList kSaveFirst{u"Sì"_s, u"No"_s, u"Annulla"_s};
const QStringList kSendNew{u"Solo le nuove"_s, u"Tutta"_s, u"Annulla"_s};
const QStringList kSendCancelled{u"Solo le annullate"_s, u"Tutta"_s, u"Annulla"_s};
const QString kSendNeedsLines =
    u"Attenzione: per inviare la comanda in cucina tramite WhatsApp è necessario indicare almeno una portata."_s;
const QString kMilkInMargherita = u"Attenzione: «Margherita» contiene 7 latte, ma la comanda riporta «Allergia: "
                                  "latte». Si vuole continuare comunque?"_s;
const QString kArchiveOfTable5 = u"Comanda al tavolo 5 del giorno 15.12.2026 alle ore 20.05.42.eur"_s;

QString dish(const char16_t *quantity, const char16_t *name, const char16_t *amount)
{
    return buildOrderLine(QStringView(quantity), QStringView(name), QStringView(amount));
}

QString note(const QString &text)
{
    return buildKitchenNoteLine(text).value_or(QString());
}

} // namespace

// The order screen's kitchen side and its ways out: notes under their dish, the second send
// carrying only what changed, the next order on the same screen, and the question before an
// unsaved order is lost.
class TestKitchenScreen : public QObject
{
    Q_OBJECT

    static OrderList list(QWidget *order) { return OrderList(child<QListView>(order, u"lstRecords"_s)); }

    static OrderScreen *orderWith(Program &program, const QString &table, const QStringList &lines)
    {
        OrderScreen *order = openOrderScreen(program);
        QTest::keyClicks(field(order, u"txtTavolo"_s), table);
        for (const QString &line : lines)
            order->importOrderLine(line);
        return order;
    }

    // Adds a note through the note screen: the quick note of that text, or typed words.
    static void addNote(OrderScreen *order, const QString &words)
    {
        onNextModal([words](QWidget *screen) {
            auto *quick = child<QListWidget>(screen, u"lstVarianti"_s);
            const QList<QListWidgetItem *> found = quick->findItems(words, Qt::MatchExactly);
            if (!found.isEmpty()) {
                quick->scrollToItem(found.first());
                QTest::mouseClick(quick->viewport(), Qt::LeftButton, {}, quick->visualItemRect(found.first()).center());
            } else {
                field(screen, u"txtNota"_s)->clear();
                QTest::keyClicks(field(screen, u"txtNota"_s), words);
            }
            click(screen, u"btnOk"_s);
        });
        click(order, u"btnNota"_s);
    }

    // The lines of the last WhatsApp address opened, its text decoded.
    static QStringList sentLines(const Program &program)
    {
        const QUrlQuery query{QUrl(program.opener.opened.constLast())};
        return query.queryItemValue(u"text"_s, QUrl::FullyDecoded).split(u"\r\n"_s);
    }

    static void send(OrderScreen *order, bool press = true)
    {
        onNextModal([press](QWidget *screen) {
            QTest::keyClicks(field(screen, u"txtDestinatari"_s), u"393331234567"_s);
            if (press)
                click(screen, u"btnWhatsApp"_s);
        });
        click(order, u"cmdInvia"_s);
    }

    static QList<bool> greyRows(QWidget *order)
    {
        QList<bool> grey;
        for (int row = 0; row < list(order).count(); ++row)
            grey.append(list(order).foreground(row) != QColor(Qt::black));
        return grey;
    }

    // A pizzeria whose Margherita holds gluten and milk, whose Calzone has no allergens
    // stated and whose water is declared free of all; the order holds the Margherita
    // (imported from its list) with the quick note of a milk allergy, and the water (read
    // back, so of no known list) with the same allergy typed in other letters.
    static OrderScreen *orderWithMilkAllergy(Program &program)
    {
        const CourseCategory &pizze = *findCourseCategory(u"Pizze");
        const CourseCategory &bevande = *findCourseCategory(u"Bevande");
        DishAllergens margherita;
        margherita.set(1, true);
        margherita.set(7, true);
        const QString folder = program.context->programFolder;
        [&] {
            QVERIFY(writeListFile(priceListPath(folder, pizze), {buildPriceListLine(u"Margherita", u"6,00"),
                                                                 buildPriceListLine(u"Calzone", u"8,00")}));
            QVERIFY(writeListFile(allergensPath(folder, pizze), {buildAllergenLine(u"Margherita", margherita)}));
            QVERIFY(writeListFile(priceListPath(folder, bevande), {buildPriceListLine(u"Acqua naturale", u"2,00")}));
            QVERIFY(writeListFile(allergensPath(folder, bevande), {buildAllergenLine(u"Acqua naturale", {})}));
        }();
        OrderScreen *order = orderWith(program, u"5"_s, {});
        order->importOrderLine(dish(u"1", u"Margherita", u"6,00"), pizze.key);
        addNote(order, u"Allergia: latte"_s);
        order->importOrderLine(dish(u"1", u"Acqua naturale", u"2,00"));
        addNote(order, u"allergia: LATTE"_s);
        return order;
    }

    static QStringList fourDishes()
    {
        return {dish(u"2", u"Bruschetta al pomodoro", u"7,00"), dish(u"1", u"Tagliata di manzo", u"18,00"),
                dish(u"1", u"Pizza Margherita", u"6,50"), dish(u"4", u"Acqua naturale", u"6,00")};
    }

private Q_SLOTS:
    // Every way out of an order with unsaved lines asks first: "Sì" saves (and goes only when
    // the save went through), "No" drops the order, "Annulla" stays with it.
    void everyWayOutAsks_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<bool>("archived");
        for (const QString &way : {u"cmdChiudi"_s, u"close"_s, u"cmdNuova"_s}) {
            QTest::addRow("%s yes", qPrintable(way)) << way << u"5"_s << 0 << true << true;
            QTest::addRow("%s yes without table", qPrintable(way)) << way << QString() << 0 << false << false;
            QTest::addRow("%s no", qPrintable(way)) << way << u"5"_s << 1 << true << false;
            QTest::addRow("%s cancel", qPrintable(way)) << way << u"5"_s << 2 << false << false;
        }
    }
    void everyWayOutAsks()
    {
        QFETCH(QString, way);
        QFETCH(QString, table);
        QFETCH(int, answer);
        QFETCH(bool, leaves);
        QFETCH(bool, archived);
        Program program;
        OrderScreen *order = orderWith(program, table, fourDishes());
        // Starting the next order and closing the screen each say what the save comes before.
        program.messages.expectChoice(way == u"cmdNuova"_s ? kUnsavedOrderBeforeNewQuestion.toString()
                                                           : kUnsavedOrderQuestion.toString(),
                                      kSaveFirst, answer);
        if (answer == 0)
            program.messages.expect(table.isEmpty() ? MessageKind::Warning : MessageKind::Information,
                                    table.isEmpty() ? kSaveNeedsTable : kSaved, MessageAnswer::Ok);
        program.clock.moment = program.clock.moment.addSecs(60);
        if (way == u"close"_s)
            order->close();
        else
            click(order, way);

        QCOMPARE(QFile::exists(program.path(kArchiveOfTable5)), archived);
        if (way == u"cmdNuova"_s) {
            QCOMPARE(program.visibleName(), u"frmOrdinazioni"_s);
            QCOMPARE(order->orderLines().isEmpty(), leaves);
            QCOMPARE(field(order, u"txtOra"_s)->text(), leaves ? u"20:06:42"_s : u"20:05:42"_s);
        } else {
            QCOMPARE(program.visibleName(), leaves ? u"frmAvvio"_s : u"frmOrdinazioni"_s);
            if (!leaves)
                QCOMPARE(order->orderLines(), fourDishes());
        }
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Nothing to lose, nothing asked: an empty order, or one saved as it stands.
    void savedOrEmptyOrdersGoWithoutAQuestion()
    {
        Program program;
        OrderScreen *order = openOrderScreen(program);
        click(order, u"cmdNuova"_s);
        QTest::keyClicks(field(order, u"txtTavolo"_s), u"5"_s);
        order->importOrderLine(fourDishes().at(0));
        program.messages.expect(MessageKind::Information, kSaved, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        click(order, u"cmdChiudi"_s);
        QCOMPARE(program.visibleName(), u"frmAvvio"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // A note goes under the selected line's dish after the notes it has, is saved as an
    // ordinary line of 0,00, and needs a dish to stand under.
    void notesGoUnderTheirDishAndAreSaved()
    {
        Program program;
        QVERIFY(writeListFile(program.path(u"Elenco_Varianti.lst"_s), {u"senza cipolla"_s, u"ben cotta"_s}));
        OrderScreen *order = orderWith(program, u"5"_s, {});
        program.messages.expect(MessageKind::Warning, kNoteNeedsDish, MessageAnswer::Ok);
        click(order, u"btnNota"_s);

        const QStringList dishes = fourDishes().mid(0, 2);
        for (const QString &line : dishes)
            order->importOrderLine(line);
        list(order).setCurrentRow(0);
        addNote(order, u"senza cipolla"_s);
        list(order).setCurrentRow(1); // the note: its dish is meant
        addNote(order, u"  poco sale "_s);
        list(order).setCurrentRow(-1); // nothing selected: the last dish
        addNote(order, u"ben cotta"_s);
        const QStringList lines{dishes.at(0), note(u"senza cipolla"_s), note(u"poco sale"_s), dishes.at(1),
                                note(u"ben cotta"_s)};
        QCOMPARE(order->orderLines(), lines);

        program.messages.expect(MessageKind::Information, kSaved, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QFile archive(program.path(kArchiveOfTable5));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QCOMPARE(archive.readAll(), encodeWindows1252(lines.join(u"\r\n"_s) + u"\r\n"_s));
        QCOMPARE(field(order, u"txtTotale"_s)->text(), u"25,00"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // A note never changes dish: a dish with notes goes with them (Sì) or everything stays
    // (Annulla); a note goes alone only when it is the selected line, without a word.
    void deletingADishWithNotes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<QList<int>>("left");
        QTest::newRow("dish and notes") << 0 << 0 << QList<int>{3};
        QTest::newRow("cancelled: everything stays") << 0 << 1 << QList<int>{0, 1, 2, 3};
        QTest::newRow("a note") << 1 << -1 << QList<int>{0, 2, 3};
        QTest::newRow("dish without notes") << 3 << -1 << QList<int>{0, 1, 2};
    }
    void deletingADishWithNotes()
    {
        QFETCH(int, row);
        QFETCH(int, answer);
        QFETCH(QList<int>, left);
        Program program;
        const QStringList lines{fourDishes().at(0), note(u"senza cipolla"_s), note(u"poco sale"_s), fourDishes().at(1)};
        OrderScreen *order = orderWith(program, u"5"_s, lines);
        if (answer >= 0)
            program.messages.expectChoice(kDeleteWithNotes, kYesCancel, answer);
        list(order).setCurrentRow(row);
        click(order, u"btnElimina"_s);
        QStringList expected;
        for (int kept : left)
            expected.append(lines.at(kept));
        QCOMPARE(order->orderLines(), expected);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // The note "per bambini" under the Carbonara, sent; the Carbonara is to go. The kitchen
    // never sees the note under the Tiramisù, on any way: screen, file or message.
    void aKeptNoteNeverMovesToAnotherDish()
    {
        Program program;
        const QStringList lines{dish(u"1", u"Margherita", u"6,00"), dish(u"1", u"Tiramisù", u"5,00"),
                                dish(u"1", u"Carbonara", u"9,00"), note(u"per bambini"_s)};
        OrderScreen *order = orderWith(program, u"5"_s, lines);
        send(order);
        list(order).setCurrentRow(2);
        program.messages.expectChoice(kDeleteWithNotes, kYesCancel, 1);
        click(order, u"btnElimina"_s);
        QCOMPARE(order->orderLines(), lines);
        program.messages.expect(MessageKind::Information, kSaved, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QCOMPARE(readArchiveFile(program.path(kArchiveOfTable5)).mid(2),
                 (QStringList{trimBlanks(lines.at(2)), trimBlanks(lines.at(3))}));

        program.messages.expectChoice(kDeleteWithNotes, kYesCancel, 0);
        click(order, u"btnElimina"_s);
        QCOMPARE(order->orderLines(), lines.mid(0, 2));
        program.messages.expectChoice(u"Inviare solo le voci annullate (1) o tutta la comanda?"_s, kSendCancelled, 0);
        send(order);
        QCOMPARE(sentLines(program), (QStringList{u"Ordinazione tavolo 5 del giorno 15/12/2026 alle ore 20:05 - "
                                                  u"VARIAZIONE alla comanda del tavolo 5 delle 20.05"_s,
                                                  u"ANNULLATO: 1   Carbonara"_s}));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Table 12 sent at 20.05, corrected to 14: the kitchen hears that its order moved, with
    // the new dishes if any, never a second order; what it has stays greyed as sent.
    void aTableCorrectedAfterASendMovesTheOrder()
    {
        Program program;
        OrderScreen *order = orderWith(program, u"12"_s, fourDishes().mid(0, 2));
        send(order);
        QLineEdit *table = field(order, u"txtTavolo"_s);
        table->clear();
        QTest::keyClicks(table, u"14"_s);
        send(order);
        QCOMPARE(sentLines(program),
                 (QStringList{u"Ordinazione tavolo 14 del giorno 15/12/2026 alle ore 20:05 - "
                              u"SPOSTATA: la comanda del tavolo 12 delle 20.05 ora è del tavolo 14"_s}));
        QCOMPARE(greyRows(order), QList<bool>(2, true));

        // Moved again, with a dish more: the move first, then the addition to table 18.
        table->clear();
        QTest::keyClicks(table, u"18"_s);
        order->importOrderLine(dish(u"2", u"Tiramisù", u"9,00"));
        program.messages.expectChoice(u"Inviare solo le voci nuove (1) o tutta la comanda?"_s, kSendNew, 0);
        send(order);
        QCOMPARE(sentLines(program),
                 (QStringList{u"Ordinazione tavolo 18 del giorno 15/12/2026 alle ore 20:05 - "
                              u"SPOSTATA: la comanda del tavolo 14 delle 20.05 ora è del tavolo 18"_s,
                              u"AGGIUNTA alla comanda del tavolo 18 delle 20.05"_s, u"--- 2   Tiramisù"_s}));
        QCOMPARE(greyRows(order), QList<bool>(3, true));

        // The kitchen has table 18 now: with nothing moved or new, the whole order goes as ever.
        send(order);
        QCOMPARE(sentLines(program).first(), u"Ordinazione tavolo 18 del giorno 15/12/2026 alle ore 20:05 - "
                                             u"ELENCO PORTATE: --- 2   Bruschetta al pomodoro --- 1   Tagliata di "
                                             u"manzo --- 2   Tiramisù"_s);
        QCOMPARE(program.opener.opened.size(), 4);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Sent, then every line deleted: Invia cancels the order in the kitchen instead of
    // refusing an empty list. After that the order is a new one for the kitchen.
    void aSentOrderCanBeCancelled()
    {
        Program program;
        OrderScreen *order = orderWith(program, u"5"_s, fourDishes().mid(0, 2));
        send(order);
        // The cashier corrects the table after deleting: the kitchen knows the order as table 5.
        while (list(order).count() > 0) {
            list(order).setCurrentRow(0);
            click(order, u"btnElimina"_s);
        }
        field(order, u"txtTavolo"_s)->clear();
        QTest::keyClicks(field(order, u"txtTavolo"_s), u"7"_s);
        send(order, false); // left without sending: nothing told, still to tell
        send(order);
        QCOMPARE(sentLines(program), (QStringList{u"Ordinazione tavolo 7 del giorno 15/12/2026 alle ore 20:05 - "
                                                  u"ANNULLATA: la comanda del tavolo 5 delle 20.05"_s}));
        QCOMPARE(program.opener.opened.size(), 2);

        // Once told, an empty order has nothing to send.
        program.messages.expect(MessageKind::Warning, kSendNeedsLines, MessageAnswer::Ok);
        click(order, u"cmdInvia"_s);
        order->importOrderLine(fourDishes().at(2));
        send(order);
        QCOMPARE(sentLines(program), (QStringList{u"Ordinazione tavolo 7 del giorno 15/12/2026 alle ore 20:05 - "
                                                  u"ELENCO PORTATE: --- 1   Pizza Margherita"_s}));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // A double click on "Elimina voce" is one deletion: the second press finds nothing
    // selected and says nothing; a press of its own later still asks for a selection.
    void doubleClickOnDeleteIsOneDeletion()
    {
        Program program;
        OrderScreen *order = orderWith(program, u"5"_s, fourDishes());
        list(order).setCurrentRow(1);
        auto *button = child<QWidget>(order, u"btnElimina"_s);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QStringList expected = fourDishes();
        expected.removeAt(1);
        QCOMPARE(order->orderLines(), expected);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));

        QTest::qWait(QApplication::doubleClickInterval() + 50);
        program.messages.expect(MessageKind::Warning,
                                u"Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere "
                                u"il pulsante di cancellazione."_s,
                                MessageAnswer::Ok);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(order->orderLines(), expected);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // A table of four with two notes sent; two dishes more sent as an addition; one dish
    // cancelled and sent as a change; the whole order on request. The kitchen's lines are
    // greyed once a send went out, and only then.
    void onlyWhatIsNewGoesToTheKitchen()
    {
        Program program;
        const QStringList four = fourDishes();
        OrderScreen *order = orderWith(program, u"5"_s, four);
        list(order).setCurrentRow(0);
        addNote(order, u"senza cipolla"_s);
        list(order).setCurrentRow(2);
        addNote(order, u"ben cotta"_s);
        send(order);
        QCOMPARE(sentLines(program), (QStringList{u"Ordinazione tavolo 5 del giorno 15/12/2026 alle ore 20:05 - "
                                                  u"ELENCO PORTATE:"_s,
                                                  u"--- 2   Bruschetta al pomodoro"_s, u"    > senza cipolla"_s,
                                                  u"--- 1   Tagliata di manzo"_s, u"    > ben cotta"_s,
                                                  u"--- 1   Pizza Margherita"_s, u"--- 4   Acqua naturale"_s}));
        QCOMPARE(greyRows(order), QList<bool>(6, true));

        order->importOrderLine(dish(u"2", u"Tiramisù", u"9,00"));
        order->importOrderLine(dish(u"1", u"Caffè", u"1,20"));
        QCOMPARE(greyRows(order), (QList<bool>{true, true, true, true, true, true, false, false}));
        // Left without sending: the kitchen still lacks them, and the question stays.
        program.messages.expectChoice(u"Inviare solo le voci nuove (2) o tutta la comanda?"_s, kSendNew, 0);
        send(order, false);
        QCOMPARE(program.opener.opened.size(), 1);
        QCOMPARE(greyRows(order).constLast(), false);
        program.messages.expectChoice(u"Inviare solo le voci nuove (2) o tutta la comanda?"_s, kSendNew, 0);
        send(order);
        QCOMPARE(sentLines(program), (QStringList{u"Ordinazione tavolo 5 del giorno 15/12/2026 alle ore 20:05 - "
                                                  u"AGGIUNTA alla comanda del tavolo 5 delle 20.05"_s,
                                                  u"--- 2   Tiramisù"_s, u"--- 1   Caffè"_s}));
        QCOMPARE(greyRows(order), QList<bool>(8, true));

        list(order).setCurrentRow(4); // Pizza Margherita, without notes
        click(order, u"btnElimina"_s);
        program.messages.expectChoice(u"Inviare solo le voci annullate (1) o tutta la comanda?"_s, kSendCancelled, 0);
        send(order);
        QCOMPARE(sentLines(program), (QStringList{u"Ordinazione tavolo 5 del giorno 15/12/2026 alle ore 20:05 - "
                                                  u"VARIAZIONE alla comanda del tavolo 5 delle 20.05"_s,
                                                  u"ANNULLATO: 1   Pizza Margherita"_s}));

        // A sent dish deleted and put back as it was is the one the kitchen has: still grey, and
        // with nothing new the whole order goes, as on the first send.
        list(order).setCurrentRow(6);
        click(order, u"btnElimina"_s);
        order->importOrderLine(dish(u"1", u"Caffè", u"1,20"));
        QCOMPARE(greyRows(order), QList<bool>(7, true));
        send(order);
        QCOMPARE(sentLines(program).size(), 8);
        QCOMPARE(program.opener.opened.size(), 4);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Of two identical lines, one sent and one not, the kitchen has one: whichever is deleted,
    // the one left is the one it has, and it shows grey at once, not after the next send.
    void theLineLeftOfTwoIdenticalShowsSent()
    {
        Program program;
        const QString caffe = dish(u"1", u"Caffè", u"1,20");
        OrderScreen *order = orderWith(program, u"5"_s, {caffe});
        send(order);
        order->importOrderLine(caffe);
        QCOMPARE(greyRows(order), (QList<bool>{true, false}));
        list(order).setCurrentRow(0);
        click(order, u"btnElimina"_s);
        QCOMPARE(order->orderLines(), QStringList{caffe});
        QCOMPARE(greyRows(order), QList<bool>{true});
        // Nothing changed for the kitchen: the whole order goes, as on the first send.
        send(order);
        QCOMPARE(sentLines(program).size(), 1);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // The note screen: a tap on a quick note fills the field, OK refuses what no line can
    // hold with the reason, Annulla gives nothing. After the list's own notes it offers an
    // allergy note for each of the fourteen allergens the list does not already hold.
    void theNoteScreen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("picked"); // empty: no note
        QTest::newRow("quick note") << u"ben cotta"_s << false << u"ben cotta"_s;
        QTest::newRow("allergy note") << u"Allergia: frutta a guscio"_s << false << u"Allergia: frutta a guscio"_s;
        QTest::newRow("own words, trimmed") << u"  poco sale "_s << false << u"poco sale"_s;
        QTest::newRow("blank") << u"   "_s << false << QString();
        QTest::newRow("not storable") << u"senza ☃"_s << false << QString();
        QTest::newRow("cancelled") << u"ben cotta"_s << true << QString();
    }
    void theNoteScreen()
    {
        QFETCH(QString, typed);
        QFETCH(bool, cancel);
        QFETCH(QString, picked);
        Program program;
        QVERIFY(writeListFile(program.path(u"Elenco_Varianti.lst"_s),
                              {u"ben cotta"_s, u"  "_s, u"ben cotta"_s, u"ALLERGIA: latte"_s}));
        OrderScreen *order = orderWith(program, u"5"_s, {fourDishes().at(0)});
        const QString problem = kitchenNoteProblem(typed);
        if (!cancel && !problem.isEmpty())
            program.messages.expect(MessageKind::Warning, problem, MessageAnswer::Ok);
        QStringList offered;
        onNextModal([&](QWidget *screen) {
            auto *quick = child<QListWidget>(screen, u"lstVarianti"_s);
            offered = itemTexts(quick);
            if (const qsizetype row = offered.indexOf(typed); row >= 0) {
                quick->scrollToItem(quick->item(static_cast<int>(row)));
                QTest::mouseClick(quick->viewport(), Qt::LeftButton, {},
                                  quick->visualItemRect(quick->item(static_cast<int>(row))).center());
            } else // as pasted: the keyboard of the test types only ASCII
                field(screen, u"txtNota"_s)->insert(typed);
            QCOMPARE(field(screen, u"txtNota"_s)->text(), typed);
            click(screen, cancel ? u"btnAnnulla"_s : u"btnOk"_s);
        });
        click(order, u"btnNota"_s);
        QStringList allergies = allergyNotes();
        allergies.removeOne(u"Allergia: latte"_s); // the list has it, in its own letters
        QCOMPARE(offered, QStringList({u"ben cotta"_s, u"ALLERGIA: latte"_s}) + allergies);
        QCOMPARE(order->orderLines().size(), picked.isEmpty() ? 1 : 2);
        if (!picked.isEmpty())
            QCOMPARE(order->orderLines().at(1), note(picked));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // An allergy note under a dish that holds the allergen is a question before the order
    // leaves the till, whichever way it leaves: No keeps it on screen with nothing written,
    // printed or sent.
    void anAllergyWarningAnsweredNoStopsTheOrder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Salva") << u"cmdSalva"_s;
        QTest::newRow("Stampa") << u"cmdStampa"_s;
        QTest::newRow("Invia") << u"cmdInvia"_s;
    }
    void anAllergyWarningAnsweredNoStopsTheOrder()
    {
        QFETCH(QString, command);
        Program program;
        OrderScreen *order = orderWithMilkAllergy(program);
        const QStringList lines = order->orderLines();
        program.messages.expect(MessageKind::DestructiveConfirmation, kMilkInMargherita, MessageAnswer::No);
        click(order, command);
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QDir(program.folder.path()).entryList({u"*.eur"_s}, QDir::Files), QStringList());
        QVERIFY(QDir(program.printouts.path()).isEmpty());
        QVERIFY(program.opener.opened.isEmpty());
        QCOMPARE(order->orderLines(), lines);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // Yes saves; the next command on the same order is not asked again, but a new allergy
    // note is, with every conflict of the order in the one question, and a dish whose
    // allergens nobody stated counts as one that cannot be checked.
    void anAnsweredAllergyWarningIsAskedAgainOnlyForAChangedOrder()
    {
        Program program;
        OrderScreen *order = orderWithMilkAllergy(program);
        program.messages.expect(MessageKind::DestructiveConfirmation, kMilkInMargherita, MessageAnswer::Yes);
        program.messages.expect(MessageKind::Information, kSaved, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QFile archive(program.path(kArchiveOfTable5));
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QCOMPARE(archive.readAll(), encodeWindows1252(order->orderLines().join(u"\r\n"_s) + u"\r\n"_s));

        send(order);
        QCOMPARE(program.opener.opened.size(), 1);

        order->importOrderLine(dish(u"1", u"Calzone", u"8,00"), u"Pizze"_s);
        addNote(order, u"Allergia: uova"_s);
        program.messages.expect(MessageKind::DestructiveConfirmation,
                                u"Attenzione:\n«Margherita» contiene 7 latte, ma la comanda riporta «Allergia: "
                                "latte».\n«Calzone»: allergeni non indicati, ma la comanda riporta «Allergia: uova»; "
                                "l'allergia non si può verificare.\nSi vuole continuare comunque?"_s,
                                MessageAnswer::No);
        click(order, u"cmdInvia"_s);
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(program.opener.opened.size(), 1);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // The quick notes are kept from the price-list menu's link: an entry the note screen could
    // not write is refused with the same reason, and the list is saved on closing.
    void quickNotesAreKeptFromThePriceListMenu()
    {
        Program program;
        QVERIFY(writeListFile(program.path(u"Elenco_Varianti.lst"_s), {u"ben cotta"_s}));
        QWidget *menu = openPriceListMenu(program);
        const QString tooLong = QString(50, u'x') + u"!"_s;
        for (const QString &refused : {u"   "_s, u"senza ☃"_s})
            program.messages.expect(MessageKind::Warning, kitchenNoteProblem(refused), MessageAnswer::Ok);
        QString caption;
        bool closed = false;
        onNextModal(
            [&](QWidget *screen) {
                caption = screen->windowTitle();
                QLineEdit *entry = field(screen, u"txtVariante"_s);
                for (const QString &typed : {u"  senza glutine "_s, u"   "_s, u"senza ☃"_s, tooLong}) {
                    entry->clear();
                    entry->insert(typed);
                    click(screen, u"btnAggiungi"_s);
                }
                click(screen, u"btnChiudi"_s);
            },
            &closed);
        QTest::mouseClick(child<QWidget>(menu, u"lnkVarianti"_s), Qt::LeftButton);
        QVERIFY(closed);
        QCOMPARE(caption, u" Gestione varianti per la cucina"_s);
        // The field holds 50 characters, so the longest entry is cut there, not refused.
        QCOMPARE(readListFile(program.path(u"Elenco_Varianti.lst"_s)),
                 (QStringList{u"ben cotta"_s, u"senza glutine"_s, QString(50, u'x')}));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }
};

QTEST_MAIN(TestKitchenScreen)
#include "tst_kitchenscreen.moc"
