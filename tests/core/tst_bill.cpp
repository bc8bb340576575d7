/*
 * Tests how readBill turns an order into a bill, the refusal messages when it cannot, and the
 * pre-bill lines billPrintLines prints, whole and split by dishes. orderOf turns rows of quantity,
 * name and amount into an Order for table 5 at a fixed moment through buildOrderLine. Amounts in
 * the rows are line totals, not unit prices: 2 Tagliatelle at 22,00 add 22,00. Each reading row
 * also gets a kitchen note inserted after its first line, to check that notes never become bill
 * items.
 */
#include "core/Bill.h"
#include "core/BillLines.h"
#include "core/BillPrintout.h"
#include "core/Compatibility.h"
#include "core/KitchenNotes.h"

#include <QTest>

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

namespace {

// One order line as the three texts buildOrderLine takes; the rows use texts that are empty, not a
// number, or negative.
struct Line
{
    QString quantity;
    QString name;
    QString amount;
};

Order orderOf(const QList<Line> &lines)
{
    Order order;
    order.table = u"5"_s;
    // A fixed moment, so every run builds the same order.
    order.moment = QDateTime(QDate(2026, 12, 15), QTime(21, 0, 0));
    for (const Line &line : lines)
        order.lines.append(OrderLine(buildOrderLine(line.quantity, line.name, line.amount)));
    return order;
}

} // namespace

// Registers QList<Line> so QTest can carry it in a data column.
Q_DECLARE_METATYPE(QList<Line>)

class TestBill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void refusals_data();
    void refusals();
    void printedCopies();
};

void TestBill::reading_data()
{
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QList<qint64>>("figures"); // dishes, discount, service, cover, covers, total
    QTest::addColumn<QString>("rounded");
    QTest::addColumn<QList<qint64>>("units"); // of each item

    // 22,00 + 18,00 make 40,00 of dishes. Then 4 covers at 8,00, a 4,00 discount and 3,60 of
    // service give 40,00 - 4,00 + 3,60 + 8,00 = 47,60. Only the dish and cover lines become items,
    // hence three unit counts.
    QTest::newRow("the bill's lines") << QList<Line>{{u"2"_s, u"Tagliatelle"_s, u"22,00"_s},
                                                     {u"3"_s, u"Caffè"_s, u"18,00"_s},
                                                     {u"4"_s, u"Coperto"_s, u"8,00"_s},
                                                     {u"1"_s, u"Sconto"_s, u"-4,00"_s},
                                                     {u"1"_s, u"Servizio"_s, u"3,60"_s}}
                                      << QList<qint64>{4000, -400, 360, 800, 4, 4760} << QString()
                                      << QList<qint64>{2, 3, 4};
    // Rounded once: 1,125 + 1,1251 is 2,2501, never 1,13 + 1,13.
    QTest::newRow("more decimals") << QList<Line>{{u"1"_s, u"Acqua"_s, u"1,125"_s}, {u"1"_s, u"Pane"_s, u"1,1251"_s}}
                                   << QList<qint64>{225, 0, 0, 0, 0, 225}
                                   << u"Totale arrotondato al centesimo da 2,2501"_s << QList<qint64>{1, 1};
    // 10,005 rounds half up to 10,01, and the rounding text quotes the unrounded figure.
    QTest::newRow("half a cent up") << QList<Line>{{u"1"_s, u"Vino"_s, u"10,005"_s}}
                                    << QList<qint64>{1001, 0, 0, 0, 0, 1001}
                                    << u"Totale arrotondato al centesimo da 10,005"_s << QList<qint64>{1};
    // A quantity that is no number is one unit; a negative dish is a dish.
    QTest::newRow("odd quantities") << QList<Line>{{u"x"_s, u"Menù fisso"_s, u"25,00"_s},
                                                   {u"-1"_s, u"Reso"_s, u"-3,00"_s}}
                                    << QList<qint64>{2200, 0, 0, 0, 0, 2200} << QString() << QList<qint64>{1, 1};
}

void TestBill::reading()
{
    QFETCH(QList<Line>, lines);
    QFETCH(QList<qint64>, figures);
    QFETCH(QString, rounded);
    QFETCH(QList<qint64>, units);

    Order order = orderOf(lines);
    // A note for the kitchen under the first dish is no part of the bill.
    order.lines.insert(1, *kitchenNoteLine(u"senza formaggio"_s));
    const BillReading reading = readBill(order);
    // Prints the refusal text when no bill comes back.
    QVERIFY2(reading.bill, qPrintable(reading.refusal));
    const Bill &bill = *reading.bill;
    QCOMPARE((QList<qint64>{bill.dishesCents, bill.discountCents, bill.serviceCents, bill.coverCents, bill.covers,
                            bill.totalCents}),
             figures);
    // The rounding text is empty when the total needed no rounding.
    QCOMPARE(roundedTotalText(bill), rounded);
    QList<qint64> itemUnits;
    for (const BillItem &item : bill.items) {
        itemUnits.append(item.units);
        // No item may point at the inserted note.
        QVERIFY(!order.lines.at(item.row).isKitchenNote());
    }
    QCOMPARE(itemUnits, units);
}

void TestBill::refusals_data()
{
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QString>("refusal");

    const QString noDish = u"Il conto non si può preparare: la comanda non contiene nessuna portata."_s;
    // No lines and covers only get the same refusal: covers alone make no bill.
    QTest::newRow("no line") << QList<Line>{} << noDish;
    QTest::newRow("covers only") << QList<Line>{{u"2"_s, u"Coperto"_s, u"4,00"_s}} << noDish;
    // 8,00 - 8,01 = -0,01, quoted in the message with a decimal comma.
    QTest::newRow("negative total") << QList<Line>{{u"1"_s, u"Pizza"_s, u"8,00"_s}, {u"1"_s, u"Buono"_s, u"-8,01"_s}}
                                    << u"Il conto non si può preparare: il totale della comanda è negativo (-0,01)."_s;
    // The refusal names the line by its 1-based position together with its quantity and name.
    QTest::newRow("unreadable")
        << QList<Line>{{u"1"_s, u"Pizza"_s, u"8,00"_s}, {u"1"_s, u"Birra"_s, u"cinque"_s}}
        << u"Attenzione: la voce n. 2 della comanda (1 Birra) non ha un importo valido, quindi il "
           u"totale non può essere calcolato."_s;
}

void TestBill::refusals()
{
    QFETCH(QList<Line>, lines);
    QFETCH(QString, refusal);
    const BillReading reading = readBill(orderOf(lines));
    QVERIFY(!reading.bill);
    QCOMPARE(reading.refusal, refusal);
}

void TestBill::printedCopies()
{
    const Order order = orderOf(
        {{u"2"_s, u"Tagliatelle"_s, u"22,00"_s}, {u"3"_s, u"Caffè"_s, u"4,50"_s}, {u"2"_s, u"Coperto"_s, u"4,00"_s}});
    const Bill bill = *readBill(order).bill;
    const BillPaper paper{{u"Da Mario"_s, QString(), u"P. IVA 01234567890"_s}, u"Grazie"_s};

    // Default choice: no split, one copy.
    BillSplitChoice none;
    const QStringList whole = billPrintLines(order, bill, paper, none);
    // The first header text appears once.
    QCOMPARE(whole.filter(u"Da Mario"_s).size(), 1);
    QVERIFY(whole.contains(u"Coperti: 2"_s));
    QCOMPARE(whole.filter(u"PRECONTO - DOCUMENTO NON FISCALE"_s).size(), 1);
    // 22,00 + 4,50 + 4,00 = 30,50.
    QVERIFY(whole.filter(u"TOTALE"_s).constFirst().endsWith(u" 30,50"_s));
    // Every printed line fits kBillPrintWidth; a failure prints the line that is too long.
    for (const QString &line : whole)
        QVERIFY2(line.size() <= kBillPrintWidth, qPrintable(line));

    // Each part its own copy, its covers and its total; the totals add up to the bill's.
    BillSplitChoice parts;
    parts.kind = BillSplitKind::ByDishes;
    // Units per item and part: Tagliatelle 1 + 1, Caffè 1 + 2, Coperto 1 + 1. Part 1 is 11,00 +
    // 1,50 + 2,00 = 14,50 and part 2 is 11,00 + 3,00 + 2,00 = 16,00, together 30,50.
    parts.units = {{1, 1}, {1, 2}, {1, 1}};
    const QStringList split = billPrintLines(order, bill, paper, parts);
    QCOMPARE(split.filter(u"PRECONTO - DOCUMENTO NON FISCALE"_s).size(), 2);
    // One cover in each copy.
    QCOMPARE(split.filter(u"Coperti: 1"_s).size(), 2);
    const QStringList totals = split.filter(u"TOTALE"_s);
    QCOMPARE(totals.size(), 2);
    QVERIFY(totals.at(0).endsWith(u" 14,50"_s));
    QVERIFY(totals.at(1).endsWith(u" 16,00"_s));
}

QTEST_GUILESS_MAIN(TestBill)
#include "tst_bill.moc"
