/*
 * Tests the rules for the reserved bill lines Coperto, Sconto and Servizio that sit after an
 * order's dishes and kitchen notes. Each case builds an Order from short texts through linesOf and
 * orderOf. It applies setCoverLine, setAdjustmentLine or placeReservedLinesLast, then compares
 * orderLineTexts output, so lines are checked by their texts. Other cases check the readers:
 * coverPersons, dishesSubtotal, reservedLinesAmount and reservedLinesStart. The last test saves an
 * order with saveOrder, reads it back through readOrderFile and checks that the same sums still
 * come out.
 */
#include "core/BillLines.h"
#include "core/KitchenNotes.h"
#include "core/OrderArchive.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// Dereferences the parse result unchecked, so every amount a data row passes here must be text
// Money::fromText accepts.
Money money(const QString &text)
{
    return *Money::fromText(text);
}

// Lines written short: "2|Bruschetta|7,00" a line of those fields, ">senza cipolla" a note.
OrderLines linesOf(const QStringList &shorts)
{
    OrderLines lines;
    for (const QString &text : shorts) {
        // A leading '>' marks a kitchen note; the rest of the text becomes the note and attaches
        // through kitchenNoteLine.
        if (text.startsWith(u'>')) {
            lines.append(*kitchenNoteLine(text.mid(1)));
        } else {
            // Fields are quantity, name and line amount in that order; a missing field becomes an
            // empty string through QStringList::value.
            const QStringList fields = text.split(u'|');
            lines.append(OrderLine::dish(fields.value(0), fields.value(1), fields.value(2)));
        }
    }
    return lines;
}

Order orderOf(const QStringList &shorts)
{
    // Table and moment are fixed, so two orders built here differ only in their lines.
    return Order{u"7"_s, QDateTime(QDate(2026, 3, 14), QTime(20, 30)), linesOf(shorts)};
}

// Comparing texts rather than OrderLine values makes a failure print the rows that differ.
QStringList textsOf(const OrderLines &lines)
{
    return orderLineTexts(lines);
}

// Three rows, the note belonging to the Bruschetta line; the third field is the line amount, so
// the dishes add up to 7,00 + 18,00 = 25,00 and reserved lines start at row 3.
const QStringList kDishes = {u"2|Bruschetta|7,00"_s, u">senza cipolla"_s, u"1|Tagliata|18,00"_s};

} // namespace

class TestBillLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognisesReservedNames_data();
    void recognisesReservedNames();
    void keepsCoverLine_data();
    void keepsCoverLine();
    void refusesCoverLine_data();
    void refusesCoverLine();
    void keepsAdjustmentLine_data();
    void keepsAdjustmentLine();
    void countsCoverPersons_data();
    void countsCoverPersons();
    void sumsDishesApartFromBillLines_data();
    void sumsDishesApartFromBillLines();
    void placesReservedLinesLast_data();
    void placesReservedLinesLast();
    void billLinesSurviveTheArchive();
};

void TestBillLines::recognisesReservedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reserved");

    // Matching is case-insensitive and ignores surrounding blanks, but the whole trimmed name must
    // equal a reserved name, so longer names and inner blanks do not match.
    QTest::newRow("Coperto") << u"Coperto"_s << true;
    QTest::newRow("sconto in lower case") << u"sconto"_s << true;
    QTest::newRow("SERVIZIO with blanks") << u"  SERVIZIO \t"_s << true;
    QTest::newRow("longer name") << u"Coperto bambini"_s << false;
    QTest::newRow("inner blank") << u"Ser vizio"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestBillLines::recognisesReservedNames()
{
    QFETCH(QString, name);
    QFETCH(bool, reserved);
    QCOMPARE(isReservedLineName(name), reserved);
    // As a line's name the same holds for a dish, never for a note for the kitchen.
    QCOMPARE(!reservedLineName(OrderLine::dish(u"1", name, u"1,00")).isEmpty(), reserved);
    // kitchenNoteLine can return no line, so the note check runs only when one is built.
    if (const std::optional<OrderLine> note = kitchenNoteLine(name))
        QVERIFY(reservedLineName(*note).isEmpty());
}

void TestBillLines::keepsCoverLine_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("persons");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QStringList>("after");

    // The line amount is persons times price: 4 × 2,00 gives 8,00, and 3 × 2,50 gives 7,50.
    QTest::newRow("empty order") << QStringList() << 4 << u"2,00"_s << QStringList{u"4|Coperto|8,00"_s};
    QTest::newRow("after the dishes and their notes")
        << kDishes << 3 << u"2,50"_s << kDishes + QStringList{u"3|Coperto|7,50"_s};
    QTest::newRow("changed in place") << kDishes + QStringList{u"4|Coperto|8,00"_s} << 2 << u"2,00"_s
                                      << kDishes + QStringList{u"2|Coperto|4,00"_s};
    // The Servizio line comes before Sconto on input but after it on output, so setCoverLine also
    // puts the reserved lines in Coperto, Sconto, Servizio order.
    QTest::newRow("before discount and service")
        << kDishes + QStringList{u"1|Servizio|2,50"_s, u"1|Sconto|-2,50"_s} << 2 << u"1,50"_s
        << kDishes + QStringList{u"2|Coperto|3,00"_s, u"1|Sconto|-2,50"_s, u"1|Servizio|2,50"_s};
    // The matching line is found whatever its case and replaced by a new Coperto line at the end;
    // the note that stood under it does not appear in the result.
    QTest::newRow("a dish of the name from an older till's list, moved to the end with its note")
        << QStringList{u"2|coperto|3,00"_s, u">al tavolo 4"_s, u"1|Tagliata|18,00"_s} << 5 << u"1,50"_s
        << QStringList{u"1|Tagliata|18,00"_s, u"5|Coperto|7,50"_s};
    // Every cover line is folded into a single one carrying the new count, 3 × 2,00 = 6,00.
    QTest::newRow("two lines of an older till become one")
        << QStringList{u"2|Coperto|4,00"_s, u"1|Tagliata|18,00"_s, u"1|Coperto|2,00"_s} << 3 << u"2,00"_s
        << QStringList{u"1|Tagliata|18,00"_s, u"3|Coperto|6,00"_s};
    // Zero persons drops the cover line and leaves the other reserved lines where they are.
    QTest::newRow("no persons removes it") << kDishes + QStringList{u"4|Coperto|8,00"_s, u"1|Servizio|2,50"_s} << 0
                                           << u"2,00"_s << kDishes + QStringList{u"1|Servizio|2,50"_s};
    QTest::newRow("no persons and no line") << kDishes << 0 << u"2,00"_s << kDishes;
    QTest::newRow("a note reading coperto is no cover line")
        << QStringList{u"1|Tagliata|18,00"_s, u">coperto"_s} << 1 << u"2,00"_s
        << QStringList{u"1|Tagliata|18,00"_s, u">coperto"_s, u"1|Coperto|2,00"_s};
    // Upper limits that are still accepted: 99 × 9999,99 = 989999,01.
    QTest::newRow("most persons, largest price")
        << QStringList() << 99 << u"9999,99"_s << QStringList{u"99|Coperto|989999,01"_s};
}

void TestBillLines::keepsCoverLine()
{
    QFETCH(QStringList, before);
    QFETCH(int, persons);
    QFETCH(QString, price);
    QFETCH(QStringList, after);

    Order order = orderOf(before);
    // Compares both the lines and the count coverPersons reads back. The second call shows
    // setCoverLine returns true when nothing changes, not only when it edits.
    QVERIFY(setCoverLine(order, persons, money(price)));
    QCOMPARE(textsOf(order.lines), textsOf(linesOf(after)));
    QCOMPARE(coverPersons(order), qint64(persons));
    // Setting it again changes nothing.
    QVERIFY(setCoverLine(order, persons, money(price)));
    QCOMPARE(textsOf(order.lines), textsOf(linesOf(after)));
}

void TestBillLines::refusesCoverLine_data()
{
    QTest::addColumn<int>("persons");
    QTest::addColumn<QString>("price");

    // Each refused case must return false and leave the order's line texts exactly as they were.
    QTest::newRow("persons beyond 99") << 100 << u"2,00"_s;
    QTest::newRow("negative persons") << -1 << u"2,00"_s;
    QTest::newRow("negative price") << 2 << u"-2,00"_s;
    // 99 × 999999999 exceeds what a line amount can hold, so the whole call fails.
    QTest::newRow("amount too large for a line") << 99 << u"999999999"_s;
}

void TestBillLines::refusesCoverLine()
{
    QFETCH(int, persons);
    QFETCH(QString, price);
    Order order = orderOf(kDishes + QStringList{u"4|Coperto|8,00"_s});
    const QStringList before = order.lineTexts();
    QVERIFY(!setCoverLine(order, persons, money(price)));
    QCOMPARE(order.lineTexts(), before);
}

void TestBillLines::keepsAdjustmentLine_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("after");

    const QStringList withCover = kDishes + QStringList{u"4|Coperto|8,00"_s};
    // A new adjustment goes in the reserved block in fixed order: Sconto after Coperto, Servizio
    // after Sconto, whichever is added first.
    QTest::newRow("discount after the cover charge")
        << withCover << u"Sconto"_s << u"-2,50"_s << true << withCover + QStringList{u"1|Sconto|-2,50"_s};
    QTest::newRow("service last") << kDishes + QStringList{u"1|Sconto|-2,50"_s} << u"Servizio"_s << u"2,25"_s << true
                                  << kDishes + QStringList{u"1|Sconto|-2,50"_s, u"1|Servizio|2,25"_s};
    QTest::newRow("discount before the service")
        << withCover + QStringList{u"1|Servizio|2,25"_s} << u"Sconto"_s << u"-1,00"_s << true
        << withCover + QStringList{u"1|Sconto|-1,00"_s, u"1|Servizio|2,25"_s};
    // An existing line with the name gets the new amount in place, so no second line appears.
    QTest::newRow("updated, not added") << withCover + QStringList{u"1|Sconto|-2,50"_s} << u"Sconto"_s << u"-3,00"_s
                                        << true << withCover + QStringList{u"1|Sconto|-3,00"_s};
    // The given name is trimmed and matched without regard to case, and the line is written with
    // the standard spelling.
    QTest::newRow("name in any case written as it stands")
        << kDishes << u" servizio "_s << u"1,00"_s << true << kDishes + QStringList{u"1|Servizio|1,00"_s};
    // A zero amount removes the line and reports success.
    QTest::newRow("zero removes") << withCover + QStringList{u"1|Sconto|-2,50"_s, u"1|Servizio|2,25"_s} << u"Sconto"_s
                                  << u"0"_s << true << withCover + QStringList{u"1|Servizio|2,25"_s};
    // Signs are checked per name: Sconto must be negative and Servizio positive. Coperto and
    // unknown names are refused because only setCoverLine handles the cover.
    QTest::newRow("positive discount refused") << withCover << u"Sconto"_s << u"2,50"_s << false << withCover;
    QTest::newRow("negative service refused") << withCover << u"Servizio"_s << u"-2,50"_s << false << withCover;
    QTest::newRow("cover charge is not an adjustment") << withCover << u"Coperto"_s << u"2,00"_s << false << withCover;
    QTest::newRow("any other name refused") << withCover << u"Mancia"_s << u"2,00"_s << false << withCover;
    QTest::newRow("amount too large for a line") << withCover << u"Servizio"_s << u"1000000001"_s << false << withCover;
}

void TestBillLines::keepsAdjustmentLine()
{
    QFETCH(QStringList, before);
    QFETCH(QString, name);
    QFETCH(QString, amount);
    QFETCH(bool, accepted);
    QFETCH(QStringList, after);

    Order order = orderOf(before);
    QCOMPARE(setAdjustmentLine(order, name, money(amount)), accepted);
    QCOMPARE(textsOf(order.lines), textsOf(linesOf(after)));
}

void TestBillLines::countsCoverPersons_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<qint64>("persons");

    QTest::newRow("no line") << kDishes << qint64(0);
    QTest::newRow("one line") << kDishes + QStringList{u"4|Coperto|8,00"_s} << qint64(4);
    // Quantities of every cover line are summed whatever the name's case: 2 + 3 = 5.
    QTest::newRow("two lines of an older till")
        << QStringList{u"2|COPERTO|4,00"_s, u"1|Tagliata|18,00"_s, u"3|Coperto|6,00"_s} << qint64(5);
    // A quantity that is not a positive number gives 0 persons, and a note reading Coperto is not
    // counted.
    QTest::newRow("quantity that is no number") << QStringList{u"due|Coperto|4,00"_s} << qint64(0);
    QTest::newRow("negative quantity") << QStringList{u"-2|Coperto|-4,00"_s} << qint64(0);
    QTest::newRow("a note") << QStringList{u"1|Tagliata|18,00"_s, u">Coperto"_s} << qint64(0);
}

void TestBillLines::countsCoverPersons()
{
    QFETCH(QStringList, lines);
    QFETCH(qint64, persons);
    QCOMPARE(coverPersons(orderOf(lines)), persons);
}

void TestBillLines::sumsDishesApartFromBillLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("dishes"); // empty: unreadable
    QTest::addColumn<qsizetype>("unreadableRow");
    QTest::addColumn<QString>("cover");
    QTest::addColumn<QString>("discount");

    const QStringList bill = kDishes + QStringList{u"4|Coperto|8,00"_s, u"1|Sconto|-2,50"_s, u"1|Servizio|2,25"_s};
    // Dish sum 25,00 excludes all reserved lines. reservedLinesAmount returns 0,00 when the name
    // has no line.
    QTest::newRow("every kind of line") << bill << u"25,00"_s << qsizetype(-1) << u"8,00"_s << u"-2,50"_s;
    QTest::newRow("no bill lines") << kDishes << u"25,00"_s << qsizetype(-1) << u"0,00"_s << u"0,00"_s;
    // Amounts keep four decimals: 0,3333 + 0,0001 = 0,3334. The lowercase sconto line still counts
    // as the discount, and the quantity 3 does not multiply the line amount.
    QTest::newRow("exact to the fourth decimal")
        << QStringList{u"3|Vino sfuso|0,3333"_s, u"1|Pane|0,0001"_s, u"1|sconto|-0,10"_s} << u"0,3334"_s
        << qsizetype(-1) << u"0,00"_s << u"-0,10"_s;
    // An unreadable dish amount leaves the sum empty and records its row index, here 1; readable
    // orders report -1. The cover is still summed from its own line.
    QTest::newRow("unreadable dish named by its row") << QStringList{u"4|Coperto|8,00"_s, u"1|Tagliata|diciotto"_s}
                                                      << QString() << qsizetype(1) << u"8,00"_s << u"0,00"_s;
}

void TestBillLines::sumsDishesApartFromBillLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, dishes);
    QFETCH(qsizetype, unreadableRow);
    QFETCH(QString, cover);
    QFETCH(QString, discount);

    const Order order = orderOf(lines);
    const OrderTotal subtotal = dishesSubtotal(order);
    QCOMPARE(subtotal.sum.has_value(), !dishes.isEmpty());
    if (subtotal.sum)
        QCOMPARE(subtotal.sum->text(), dishes);
    QCOMPARE(subtotal.unreadableRow, unreadableRow);
    QCOMPARE(reservedLinesAmount(order, kCoverLineName).text(), cover);
    QCOMPARE(reservedLinesAmount(order, kDiscountLineName).text(), discount);
}

void TestBillLines::placesReservedLinesLast_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<qsizetype>("start");

    QTest::newRow("already in place") << kDishes + QStringList{u"4|Coperto|8,00"_s, u"1|Servizio|2,25"_s}
                                      << kDishes + QStringList{u"4|Coperto|8,00"_s, u"1|Servizio|2,25"_s}
                                      << qsizetype(3);
    // Dishes keep their relative order. Each reserved line carries the notes beneath it, so the
    // note under Coperto moves with it, and the block ends up ordered Coperto, Sconto, Servizio.
    QTest::newRow("scattered, with a note under one")
        << QStringList{u"1|Servizio|2,25"_s, u"2|Bruschetta|7,00"_s, u"1|Sconto|-1,00"_s, u"4|Coperto|8,00"_s,
                       u">al tavolo"_s,      u"1|Tagliata|18,00"_s,  u">ben cotta"_s}
        << QStringList{u"2|Bruschetta|7,00"_s, u"1|Tagliata|18,00"_s, u">ben cotta"_s,     u"4|Coperto|8,00"_s,
                       u">al tavolo"_s,        u"1|Sconto|-1,00"_s,   u"1|Servizio|2,25"_s}
        << qsizetype(3);
    // reservedLinesStart gives the index of the first reserved line, or the line count when there
    // is none: 3 for the dishes alone, 0 for an empty list.
    QTest::newRow("no dishes") << QStringList{u"1|Sconto|-1,00"_s, u"4|Coperto|8,00"_s}
                               << QStringList{u"4|Coperto|8,00"_s, u"1|Sconto|-1,00"_s} << qsizetype(0);
    QTest::newRow("no bill lines") << kDishes << kDishes << qsizetype(3);
    QTest::newRow("empty") << QStringList() << QStringList() << qsizetype(0);
}

void TestBillLines::placesReservedLinesLast()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(qsizetype, start);

    OrderLines lines = linesOf(before);
    placeReservedLinesLast(lines);
    QCOMPARE(textsOf(lines), textsOf(linesOf(after)));
    QCOMPARE(reservedLinesStart(lines), start);
}

void TestBillLines::billLinesSurviveTheArchive()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Order order = orderOf(kDishes);
    QVERIFY(setCoverLine(order, 4, money(u"2,00"_s)));
    QVERIFY(setAdjustmentLine(order, kDiscountLineName, money(u"-2,50"_s)));
    QVERIFY(setAdjustmentLine(order, kServiceLineName, money(u"2,25"_s)));
    // The archive readers take amounts with AmountColumn::FromPosition59. Going through the file
    // shows reserved lines still parse there: total 25,00 + 8,00 − 2,50 + 2,25 = 32,75.
    const OrderSave saved = saveOrder(folder.path(), order);
    QCOMPARE(saved.result, SaveOrderResult::Saved);

    // Read back as every reader of the archive reads it: trimmed lines, amounts from column 59.
    const OrderFileRead read = readOrderFile(QDir(folder.path()).filePath(saved.fileName));
    QCOMPARE(read.status, FileReadStatus::Read);
    const Order back{order.table, order.moment, read.lines};
    QCOMPARE(coverPersons(back), qint64(4));
    QCOMPARE(dishesSubtotal(back, AmountColumn::FromPosition59).text(), u"25,00"_s);
    QCOMPARE(reservedLinesAmount(back, kServiceLineName, AmountColumn::FromPosition59).text(), u"2,25"_s);
    QCOMPARE(computeOrderTotal(back.lines, AmountColumn::FromPosition59).text(), u"32,75"_s);
    // Row 3 is where the reserved block starts, so the saved file kept the dishes-then-reserved
    // order set before saving.
    QCOMPARE(reservedLinesStart(back.lines), qsizetype(3));
}

QTEST_GUILESS_MAIN(TestBillLines)
#include "tst_billlines.moc"
