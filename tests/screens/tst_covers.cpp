#include "support/ProgramDriver.h"
#include "support/TestFiles.h"

#include "core/BillLines.h"
#include "core/Compatibility.h"
#include "core/OrderArchive.h"
#include "screens/orders/CoverPersonsField.h"
#include "screens/widgets/PictureButton.h"

#include <QDir>
#include <QListView>
#include <QSpinBox>
#include <QUrl>
#include <QUrlQuery>

using namespace brisella;

namespace {

const QString kSettingsFile = u"Impostazioni_Conto.ini"_s;

QString line(const QString &quantity, const QString &name, const QString &amount)
{
    return buildOrderLine(quantity, name, amount);
}

QSpinBox *persons(QWidget *screen)
{
    return child<QSpinBox>(screen, u"txtCoperti"_s);
}

// The order screen of a program whose bill's settings hold these bytes (none: no file).
OrderScreen *orderScreenWith(Program &program, const QByteArray &settings)
{
    if (!settings.isNull() && !writeBytes(program.path(kSettingsFile), settings))
        qFatal("the settings file could not be written");
    return openOrderScreen(program);
}

const QByteArray kTwoEuro = "[Conto]\r\nCoperto=2,00\r\n"_ba;

// Sends the order through the dispatch screen; the lines of the WhatsApp text sent.
QStringList send(Program &program, OrderScreen *order)
{
    onNextModal([](QWidget *screen) {
        QTest::keyClicks(field(screen, u"txtDestinatari"_s), u"393331234567"_s);
        click(screen, u"btnWhatsApp"_s);
    });
    click(order, u"cmdInvia"_s);
    const QUrlQuery query{QUrl(program.opener.opened.constLast())};
    return query.queryItemValue(u"text"_s, QUrl::FullyDecoded).split(u"\r\n"_s);
}

} // namespace

// The order screen's "Coperti": the persons at the table kept as the order's Coperto line.
class TestCovers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The touch buttons, the keyboard and a typed number all keep one Coperto line, last,
    // persons x cover charge; 0 removes it; dishes added later go above it.
    void personsKeepTheCopertoLine()
    {
        Program program;
        OrderScreen *order = orderScreenWith(program, kTwoEuro);
        QSpinBox *field = persons(order);
        QVERIFY(field->isEnabled());
        QCOMPARE(field->accessibleName(), u"Coperti"_s);
        QCOMPARE(field->value(), 0);
        order->importOrderLine(line(u"2"_s, u"Bruschetta"_s, u"7,00"_s));

        for (int i = 0; i < 4; ++i)
            click(order, u"btnPiuCoperti"_s);
        QCOMPARE(order->orderLines(),
                 (QStringList{line(u"2"_s, u"Bruschetta"_s, u"7,00"_s), line(u"4"_s, u"Coperto"_s, u"8,00"_s)}));

        order->importOrderLine(line(u"1"_s, u"Tagliata"_s, u"18,00"_s));
        QCOMPARE(order->orderLines(),
                 (QStringList{line(u"2"_s, u"Bruschetta"_s, u"7,00"_s), line(u"1"_s, u"Tagliata"_s, u"18,00"_s),
                              line(u"4"_s, u"Coperto"_s, u"8,00"_s)}));

        // The keyboard: the field follows the table's commands (after Importa, before Conto) in the Tab order, an arrow
        // steps, a number typed counts once Enter is pressed.
        QStringList tabStops;
        for (QWidget *stop = child<QWidget>(order, u"impTavolo"_s); tabStops.size() < 5;) {
            stop = stop->nextInFocusChain();
            // The spin box types into a line edit of its own, which Qt names.
            if ((stop->focusPolicy() & Qt::TabFocus) && !stop->objectName().isEmpty()
                && !stop->objectName().startsWith(u"qt_"_s))
                tabStops.append(stop->objectName());
        }
        QCOMPARE(tabStops, (QStringList{u"btnMenoCoperti"_s, u"txtCoperti"_s, u"btnPiuCoperti"_s, u"cmdConto"_s,
                                        u"lstRecords"_s}));
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(order->orderLines().constLast(), line(u"3"_s, u"Coperto"_s, u"6,00"_s));
        field->selectAll();
        QTest::keyClicks(field, u"12"_s);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(order->orderLines().constLast(), line(u"12"_s, u"Coperto"_s, u"24,00"_s));
        click(order, u"btnTotale"_s);
        QCOMPARE(order->totalText(), u"49,00"_s);

        field->selectAll();
        QTest::keyClicks(field, u"1"_s);
        QTest::keyClick(field, Qt::Key_Return);
        click(order, u"btnMenoCoperti"_s);
        QCOMPARE(field->value(), 0);
        QCOMPARE(order->orderLines(),
                 (QStringList{line(u"2"_s, u"Bruschetta"_s, u"7,00"_s), line(u"1"_s, u"Tagliata"_s, u"18,00"_s)}));
        // Nothing below none.
        click(order, u"btnMenoCoperti"_s);
        QCOMPARE(field->value(), 0);
        QCOMPARE(order->orderLines().size(), 2);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // The field shows the persons of the order's lines whichever way they change, and the
    // line reaches the archive as every other line does.
    void fieldFollowsTheLinesAndTheArchiveKeepsThem()
    {
        Program program;
        OrderScreen *order = orderScreenWith(program, kTwoEuro);
        order->importOrderLine(line(u"1"_s, u"Tagliata"_s, u"18,00"_s));
        click(order, u"btnPiuCoperti"_s);
        click(order, u"btnPiuCoperti"_s);
        // Deleting the Coperto line by hand sets the field back to none.
        auto *list = child<QListView>(order, u"lstRecords"_s);
        list->setCurrentIndex(list->model()->index(1, 0));
        click(order, u"btnElimina"_s);
        QCOMPARE(persons(order)->value(), 0);
        click(order, u"btnPiuCoperti"_s);
        click(order, u"btnPiuCoperti"_s);
        click(order, u"btnPiuCoperti"_s);

        field(order, u"txtTavolo"_s)->setText(u"7"_s);
        program.messages.expect(MessageKind::Information, u"Comanda salvata con successo."_s, MessageAnswer::Ok);
        click(order, u"cmdSalva"_s);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        const OrderFileRead read =
            readOrderFile(QDir(program.folder.path()).filePath(archiveFileName(order->header())));
        QCOMPARE(read.status, FileReadStatus::Read);
        QCOMPARE(coverPersons(read.lines), qint64(3));
        QCOMPARE(computeOrderTotal(read.lines, AmountColumn::FromPosition59).text(), u"24,00"_s);

        // The next order starts with nobody.
        click(order, u"cmdNuova"_s);
        QCOMPARE(persons(order)->value(), 0);
    }

    void withoutChargeTheFieldIsOff_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QString>("warning"); // told when the screen opens; empty: nothing
        QTest::addColumn<QString>("hint");

        const QString noCharge = u"Il coperto non è impostato: per addebitarlo, indicarne l'importo a persona in "
                                 u"Impostazioni del conto, nell'app Menu Portate."_s;
        QTest::newRow("no settings file") << QByteArray() << QString() << noCharge;
        QTest::newRow("cover charge of none")
            << "[Conto]\r\nCoperto=0,00\r\nServizio=10\r\n"_ba << QString() << noCharge;
        const QString damaged = u"Attenzione: il file Impostazioni_Conto.ini contiene valori non validi: il "
                                u"coperto \"2.00\" non è un importo da 0,00 a 9999,99 euro. Correggerli in "
                                u"\"Impostazioni del conto\"."_s;
        QTest::newRow("damaged cover charge, told") << "[Conto]\r\nCoperto=2.00\r\n"_ba << damaged << damaged;
    }

    // Without a charge the number cannot change, yet it shows the persons of a Coperto line
    // the order holds, and the hint says why.
    void withoutChargeTheFieldIsOff()
    {
        QFETCH(QByteArray, settings);
        QFETCH(QString, warning);
        QFETCH(QString, hint);
        Program program;
        if (!warning.isEmpty())
            program.messages.expect(MessageKind::Warning, warning, MessageAnswer::Ok);
        OrderScreen *order = orderScreenWith(program, settings);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QSpinBox *field = persons(order);
        QVERIFY(!field->isEnabled());
        QVERIFY(!child<PictureButton>(order, u"btnPiuCoperti"_s)->isEnabled());
        QCOMPARE(field->toolTip(), hint);

        order->importOrderLine(line(u"1"_s, u"Tagliata"_s, u"18,00"_s));
        order->importOrderLine(line(u"3"_s, u"Coperto"_s, u"4,50"_s));
        QCOMPARE(field->value(), 3);
        click(order, u"btnPiuCoperti"_s);
        QCOMPARE(field->value(), 3);
        QCOMPARE(order->orderLines().constLast(), line(u"3"_s, u"Coperto"_s, u"4,50"_s));
    }

    // A note with nothing selected, or with the Coperto line selected, goes under the last
    // dish, never under the bill's line.
    void notesGoUnderDishesNotUnderCovers()
    {
        Program program;
        OrderScreen *order = orderScreenWith(program, kTwoEuro);
        order->importOrderLine(line(u"1"_s, u"Tagliata"_s, u"18,00"_s));
        click(order, u"btnPiuCoperti"_s);
        auto *list = child<QListView>(order, u"lstRecords"_s);
        list->setCurrentIndex(list->model()->index(1, 0));
        onNextModal([](QWidget *modal) {
            QTest::keyClicks(child<QLineEdit>(modal, u"txtNota"_s), u"al sangue"_s);
            click(modal, u"btnOk"_s);
        });
        click(order, u"btnNota"_s);
        QCOMPARE(order->orderLines(),
                 (QStringList{line(u"1"_s, u"Tagliata"_s, u"18,00"_s), line(u">"_s, u"al sangue"_s, u"0,00"_s),
                              line(u"1"_s, u"Coperto"_s, u"2,00"_s)}));
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
    }

    // The kitchen hears the persons first; a change of them after a send is told as the new
    // count, and no dish is cancelled.
    void kitchenHearsThePersonsNotACancellation()
    {
        Program program;
        OrderScreen *order = orderScreenWith(program, kTwoEuro);
        QTest::keyClicks(field(order, u"txtTavolo"_s), u"5"_s);
        order->importOrderLine(line(u"2"_s, u"Bruschetta"_s, u"7,00"_s));
        click(order, u"btnPiuCoperti"_s);
        click(order, u"btnPiuCoperti"_s);
        const QStringList first = send(program, order);
        QVERIFY2(first.first().endsWith(u" - COPERTI: 2"_s), qPrintable(first.first()));
        QCOMPARE(first.mid(1), QStringList{u"ELENCO PORTATE: --- 2   Bruschetta"_s});

        click(order, u"btnPiuCoperti"_s);
        program.messages.expectChoice(u"Inviare solo la variazione dei coperti o tutta la comanda?"_s,
                                      {u"Solo i coperti"_s, u"Tutta"_s, u"Annulla"_s}, 0);
        const QStringList second = send(program, order);
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));
        QCOMPARE(second.mid(1), (QStringList{u"COPERTI: 3 (erano 2)"_s}));
        QVERIFY2(second.first().endsWith(u" - VARIAZIONE alla comanda del tavolo 5 delle 20.05"_s),
                 qPrintable(second.first()));
    }
};

QTEST_MAIN(TestCovers)
#include "tst_covers.moc"
