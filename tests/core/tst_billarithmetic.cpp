/*
 * Tests the bill's money arithmetic: rounding to cents, discount and service and their refusals,
 * sharing by largest remainder, equal shares, the alla romana split to a rounding unit, the text
 * of a list of shares, moving units between parts, and splitting a bill by dishes. Results are
 * qint64 cents, and amounts come in as decimal-comma texts through Money::fromText. The share and
 * split tests also check that the parts add up to what they came from, so no cent is lost or made.
 * In the BillItem rows the third value is the line amount in ten-thousandths of a euro (80000 for
 * 8,00), and the fourth marks the cover line.
 */
#include "core/BillAdjustments.h"
#include "core/BillCents.h"
#include "core/BillParts.h"
#include "core/BillShares.h"

#include <QTest>

#include <numeric>

using namespace brisella;

namespace {

Money money(const QString &text)
{
    // Every row passes a text that parses, so value() always has a Money to return.
    return Money::fromText(text).value();
}

qint64 sum(const QList<qint64> &values)
{
    // The qint64(0) start makes std::accumulate add in qint64; a plain 0 would add in int.
    return std::accumulate(values.cbegin(), values.cend(), qint64(0));
}

} // namespace

class TestBillArithmetic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundingToCents_data();
    void roundingToCents();
    void discountAndService_data();
    void discountAndService();
    void refusedAdjustments_data();
    void refusedAdjustments();
    void largestRemainder_data();
    void largestRemainder();
    void equalShares_data();
    void equalShares();
    void splitAllaRomana_data();
    void splitAllaRomana();
    void sharesText_data();
    void sharesText();
    void movingUnits();
    void partsByDishes_data();
    void partsByDishes();
};

void TestBillArithmetic::roundingToCents_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("whole cents") << u"12,50"_qs << qint64(1250);
    QTest::newRow("half up") << u"10,005"_qs << qint64(1001);
    QTest::newRow("below half") << u"10,0049"_qs << qint64(1000);
    // Half a cent goes away from zero for negatives too: -10,005 becomes -10,01.
    QTest::newRow("negative half away from zero") << u"-10,005"_qs << qint64(-1001);
    // The sum of two 1,125 lines, 2,25, is rounded once rather than line by line.
    QTest::newRow("two lines of 1,125") << u"2,25"_qs << qint64(225);
    QTest::newRow("zero") << u"0"_qs << qint64(0);
}

void TestBillArithmetic::roundingToCents()
{
    QFETCH(QString, amount);
    QFETCH(qint64, cents);
    QCOMPARE(centsOf(money(amount)), cents);
    // moneyOfCents must give back the rounded Money, so cents and Money agree.
    QCOMPARE(moneyOfCents(cents), money(amount).roundedToCents());
}

void TestBillArithmetic::discountAndService_data()
{
    QTest::addColumn<qint64>("dishes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("discountValue");
    QTest::addColumn<QString>("servicePercent");
    QTest::addColumn<qint64>("discount");
    QTest::addColumn<qint64>("service");

    const int euro = int(DiscountKind::Euro);
    const int percent = int(DiscountKind::Percent);
    // The discount comes out as negative cents and the service as positive cents.
    QTest::newRow("no discount, no service") << qint64(4000) << euro << u"0"_qs << u"0"_qs << qint64(0) << qint64(0);
    // 10 % of 40,00 is -4,00. Service is 10 % of 36,00, i.e. of the dishes after the discount:
    // 3,60.
    QTest::newRow("10 % off, 10 % service")
        << qint64(4000) << percent << u"10"_qs << u"10"_qs << qint64(-400) << qint64(360);
    // 5,00 off leaves 35,00, so service is 3,50.
    QTest::newRow("euro off") << qint64(4000) << euro << u"5"_qs << u"10"_qs << qint64(-500) << qint64(350);
    // 33,33 x 15 % = 4,9995 and (33,33 - 5,00) x 12,5 % = 3,54125.
    QTest::newRow("percent rounds half up")
        << qint64(3333) << percent << u"15"_qs << u"12,5"_qs << qint64(-500) << qint64(354);
    // 0,05 x 10 % = 0,005: half a cent goes away from zero.
    QTest::newRow("half a cent off") << qint64(5) << percent << u"10"_qs << u"10"_qs << qint64(-1) << qint64(0);
    // 0,05 x 10 % = 0,005, which rounds up to 1 cent.
    QTest::newRow("service on 0,05") << qint64(5) << euro << u"0"_qs << u"10"_qs << qint64(0) << qint64(1);
    // 100 % off leaves nothing for service to apply to.
    QTest::newRow("everything off") << qint64(1999) << percent << u"100"_qs << u"10"_qs << qint64(-1999) << qint64(0);
    // A euro discount with three decimals, 2,505, rounds to 2,51.
    QTest::newRow("euro off with decimals")
        << qint64(1000) << euro << u"2,505"_qs << u"0"_qs << qint64(-251) << qint64(0);
}

void TestBillArithmetic::discountAndService()
{
    QFETCH(qint64, dishes);
    QFETCH(int, kind);
    QFETCH(QString, discountValue);
    QFETCH(QString, servicePercent);
    QFETCH(qint64, discount);
    QFETCH(qint64, service);

    const Discount given{DiscountKind(kind), money(discountValue)};
    // Every row here must be accepted before its figures are checked.
    QVERIFY(!discountRefusal(dishes, given));
    QCOMPARE(discountCents(dishes, given), discount);
    // serviceCents takes the discount already in cents, so service follows the rounded discount.
    QCOMPARE(serviceCents(dishes, discount, money(servicePercent)), service);
}

void TestBillArithmetic::refusedAdjustments_data()
{
    QTest::addColumn<qint64>("dishes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("discountValue");
    QTest::addColumn<QString>("servicePercent");
    QTest::addColumn<bool>("discountRefused");
    QTest::addColumn<bool>("serviceRefused");

    const int euro = int(DiscountKind::Euro);
    const int percent = int(DiscountKind::Percent);
    QTest::newRow("euro above the dishes") << qint64(1000) << euro << u"10,01"_qs << u"0"_qs << true << false;
    // A euro discount equal to the dishes is the boundary and is still accepted.
    QTest::newRow("euro equal to the dishes") << qint64(1000) << euro << u"10"_qs << u"0"_qs << false << false;
    QTest::newRow("percent above 100") << qint64(1000) << percent << u"100,01"_qs << u"0"_qs << true << false;
    QTest::newRow("negative discount") << qint64(1000) << euro << u"-1"_qs << u"0"_qs << true << false;
    QTest::newRow("negative service") << qint64(1000) << euro << u"0"_qs << u"-5"_qs << false << true;
    QTest::newRow("service above 100") << qint64(1000) << euro << u"0"_qs << u"101"_qs << false << true;
}

void TestBillArithmetic::refusedAdjustments()
{
    QFETCH(qint64, dishes);
    QFETCH(int, kind);
    QFETCH(QString, discountValue);
    QFETCH(QString, servicePercent);
    QFETCH(bool, discountRefused);
    QFETCH(bool, serviceRefused);

    const std::optional<QString> discount = discountRefusal(dishes, {DiscountKind(kind), money(discountValue)});
    QCOMPARE(discount.has_value(), discountRefused);
    // Any refusal must carry a message.
    if (discount)
        QVERIFY(!discount->isEmpty());
    // The service refusal depends on the percentage alone.
    QCOMPARE(servicePercentRefusal(money(servicePercent)).has_value(), serviceRefused);
}

void TestBillArithmetic::largestRemainder_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QList<qint64>>("weights");
    QTest::addColumn<QList<qint64>>("shares");

    QTest::newRow("even") << qint64(100) << QList<qint64>{1, 1} << QList<qint64>{50, 50};
    // 100 / 3 gives 33 each with 1 cent left, which goes to the first.
    QTest::newRow("thirds, first takes the cent") << qint64(100) << QList<qint64>{1, 1, 1} << QList<qint64>{34, 33, 33};
    QTest::newRow("largest remainder wins") << qint64(10) << QList<qint64>{3, 7, 0} << QList<qint64>{3, 7, 0};
    // 1,00 over 2:1:1 would be 50 / 25 / 25; 1,01 gives the extra cent to the first of the
    // tied remainders.
    QTest::newRow("tie") << qint64(101) << QList<qint64>{2, 1, 1} << QList<qint64>{51, 25, 25};
    // 0,99 over 1:1:1... the remainders are 2/3 each after 33.
    QTest::newRow("remainders decide") << qint64(200) << QList<qint64>{1, 1, 1} << QList<qint64>{67, 67, 66};
    // Negative amounts mirror the positive case, with the larger magnitude going first.
    QTest::newRow("negative amount") << qint64(-100) << QList<qint64>{1, 1, 1} << QList<qint64>{-34, -33, -33};
    // With all weights zero, the whole amount goes to the first.
    QTest::newRow("no weight") << qint64(57) << QList<qint64>{0, 0} << QList<qint64>{57, 0};
    // 10 over 0:5 after the negative weight counts as zero.
    QTest::newRow("negative weight counts as none") << qint64(10) << QList<qint64>{-5, 5} << QList<qint64>{0, 10};
}

void TestBillArithmetic::largestRemainder()
{
    QFETCH(qint64, amount);
    QFETCH(QList<qint64>, weights);
    QFETCH(QList<qint64>, shares);
    const QList<qint64> got = shareByLargestRemainder(amount, weights);
    QCOMPARE(got, shares);
    QCOMPARE(sum(got), amount);
}

void TestBillArithmetic::equalShares_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<qint64>>("shares");

    // 10000 / 3 = 3333 rest 1, and the rest goes to the first share.
    QTest::newRow("100,00 / 3") << qint64(10000) << 3 << QList<qint64>{3334, 3333, 3333};
    QTest::newRow("25,00 / 7") << qint64(2500) << 7 << QList<qint64>{358, 357, 357, 357, 357, 357, 357};
    // equalShares accepts a zero share; splitEqually refuses the same case below.
    QTest::newRow("0,01 / 2") << qint64(1) << 2 << QList<qint64>{1, 0};
    QTest::newRow("exact") << qint64(10000) << 4 << QList<qint64>{2500, 2500, 2500, 2500};
    // 1002 / 4 = 250 rest 2, so the first two get a cent each.
    QTest::newRow("two extra cents") << qint64(1002) << 4 << QList<qint64>{251, 251, 250, 250};
}

void TestBillArithmetic::equalShares()
{
    QFETCH(qint64, total);
    QFETCH(int, count);
    QFETCH(QList<qint64>, shares);
    const QList<qint64> got = brisella::equalShares(total, count);
    QCOMPARE(got, shares);
    QCOMPARE(sum(got), total);
}

void TestBillArithmetic::splitAllaRomana_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("unit");
    QTest::addColumn<QList<qint64>>("shares"); // empty: refused
    QTest::addColumn<bool>("fellBack");

    QTest::newRow("100,00 / 3 in cents") << qint64(10000) << 3 << qint64(1) << QList<qint64>{3334, 3333, 3333} << false;
    QTest::newRow("25,00 / 7 in cents") << qint64(2500) << 7 << qint64(1)
                                        << QList<qint64>{358, 357, 357, 357, 357, 357, 357} << false;
    // 0,01 cannot go to two persons: one of them would pay 0,00.
    QTest::newRow("0,01 / 2 refused") << qint64(1) << 2 << qint64(1) << QList<qint64>{} << false;
    QTest::newRow("as many shares as cents") << qint64(3) << 3 << qint64(1) << QList<qint64>{1, 1, 1} << false;
    // The accepted counts run from 2 to 50: 1 and 51 are refused.
    QTest::newRow("one share refused") << qint64(10000) << 1 << qint64(1) << QList<qint64>{} << false;
    QTest::newRow("fifty shares") << qint64(10000) << 50 << qint64(1) << QList<qint64>(50, 200) << false;
    QTest::newRow("fifty-one shares refused") << qint64(10000) << 51 << qint64(1) << QList<qint64>{} << false;
    // 33,33 rounded up to 0,50 gives 33,50 for the first two; the last pays 100,00 - 67,00 =
    // 33,00.
    QTest::newRow("100,00 / 3 to 0,50") << qint64(10000) << 3 << qint64(50) << QList<qint64>{3350, 3350, 3300} << false;
    // 33,34 rounded up to 0,10 gives 33,40 twice; the last pays 33,20.
    QTest::newRow("100,00 / 3 to 0,10") << qint64(10000) << 3 << qint64(10) << QList<qint64>{3340, 3340, 3320} << false;
    // 3,57 rounded up to 1,00 gives 4,00 six times; the last pays 1,00.
    QTest::newRow("25,00 / 7 to 1,00") << qint64(2500) << 7 << qint64(100)
                                       << QList<qint64>{400, 400, 400, 400, 400, 400, 100} << false;
    QTest::newRow("exact at the unit") << qint64(10000) << 4 << qint64(100) << QList<qint64>{2500, 2500, 2500, 2500}
                                       << false;
    // 1,00 / 3 to 1,00: 1,00 + 1,00 would leave the last -1,00; in cents instead.
    QTest::newRow("negative rest falls back") << qint64(100) << 3 << qint64(100) << QList<qint64>{34, 33, 33} << true;
    // 2,00 / 3 to 1,00: the last would pay nothing.
    QTest::newRow("empty rest falls back") << qint64(200) << 3 << qint64(100) << QList<qint64>{67, 67, 66} << true;
}

void TestBillArithmetic::splitAllaRomana()
{
    QFETCH(qint64, total);
    QFETCH(int, count);
    QFETCH(qint64, unit);
    QFETCH(QList<qint64>, shares);
    QFETCH(bool, fellBack);

    const EqualSplit split = splitEqually(total, count, unit);
    QCOMPARE(split.shares, shares);
    // A refusal text comes exactly when there are no shares, and a note exactly when the split
    // fell back to cents.
    QCOMPARE(split.refusal.isEmpty(), !shares.isEmpty());
    QCOMPARE(split.fellBackToCents, fellBack);
    QCOMPARE(split.note.isEmpty(), !fellBack);
    if (!shares.isEmpty()) {
        QCOMPARE(sum(split.shares), total);
        // Accepted splits never contain a zero or negative share.
        for (qint64 share : split.shares)
            QVERIFY(share > 0);
    }
}

void TestBillArithmetic::sharesText_data()
{
    QTest::addColumn<QList<qint64>>("shares");
    QTest::addColumn<QString>("text");

    // Each distinct share is given with its count, in the order they come.
    QTest::newRow("100,00 / 3") << QList<qint64>{3334, 3333, 3333} << u"3 quote: 1 × 33,34 + 2 × 33,33"_qs;
    QTest::newRow("25,00 / 7") << QList<qint64>{358, 357, 357, 357, 357, 357, 357}
                               << u"7 quote: 1 × 3,58 + 6 × 3,57"_qs;
    // When all shares are equal the text uses the "da" form without counts.
    QTest::newRow("all equal") << QList<qint64>{2500, 2500, 2500, 2500} << u"4 quote da 25,00"_qs;
    QTest::newRow("rounded up, last pays the rest")
        << QList<qint64>{3350, 3350, 3300} << u"3 quote: 2 × 33,50 + 1 × 33,00"_qs;
}

void TestBillArithmetic::sharesText()
{
    QFETCH(QList<qint64>, shares);
    QFETCH(QString, text);
    QCOMPARE(brisella::sharesText(shares), text);
}

void TestBillArithmetic::movingUnits()
{
    // A 3,00 line of three coffees and an 8,00 line of one unit.
    const QList<BillItem> items{{0, 3, 30000, false}, {1, 1, 80000, false}};
    // Two parts, with every unit starting in the first.
    PartUnits units = unitsInFirstPart(items, 2);
    QCOMPARE(units, (PartUnits{{3, 0}, {1, 0}}));
    // Three coffees go 2 + 1, then 1 + 2.
    moveUnitToPart(units, 0, 1);
    QCOMPARE(units.at(0), (QList<qint64>{2, 1}));
    moveUnitToPart(units, 0, 1);
    QCOMPARE(units.at(0), (QList<qint64>{1, 2}));
    moveUnitToPart(units, 1, 1);
    QCOMPARE(units.at(1), (QList<qint64>{0, 1}));
    // Part 2 holds the line whole: nothing more to move.
    moveUnitToPart(units, 1, 1);
    QCOMPARE(units.at(1), (QList<qint64>{0, 1}));
    // A third part takes from the part that holds most.
    setPartCount(units, 3);
    moveUnitToPart(units, 0, 2);
    QCOMPARE(units.at(0), (QList<qint64>{1, 1, 1}));
    // Fewer parts: what the third held joins the second.
    setPartCount(units, 2);
    QCOMPARE(units, (PartUnits{{1, 2}, {0, 1}}));
}

void TestBillArithmetic::partsByDishes_data()
{
    QTest::addColumn<QList<BillItem>>("items");
    QTest::addColumn<PartUnits>("units");
    QTest::addColumn<QList<qint64>>("sums"); // dishes, discount, service, cover, total
    QTest::addColumn<QList<qint64>>("totals");
    QTest::addColumn<QList<qint64>>("covers");

    // 4 persons at 2,00; 40,00 of dishes, 10 % off, 10 % service: 40,00 - 4,00 + 3,60 + 8,00.
    const QList<BillItem> table{{0, 4, 80000, true}, {1, 2, 200000, false}, {2, 4, 200000, false}};
    // Each part gets 20,00 of dishes and 2 covers, so each total is 47,60 / 2 = 23,80.
    QTest::newRow("half and half") << table << PartUnits{{2, 2}, {1, 1}, {2, 2}}
                                   << QList<qint64>{4000, -400, 360, 800, 4760} << QList<qint64>{2380, 2380}
                                   << QList<qint64>{2, 2};
    // Part 1 has 25,00 of dishes and 3 covers, part 2 15,00 and 1.
    QTest::newRow("uneven") << table << PartUnits{{3, 1}, {1, 1}, {3, 1}} << QList<qint64>{4000, -400, 360, 800, 4760}
                            << QList<qint64>{2500 - 250 + 225 + 600, 1500 - 150 + 135 + 200} << QList<qint64>{3, 1};
    // Three coffees of 1,00 each over three parts with 1,00 off and 10 % service:
    // 3,00 - 1,00 = 2,00, service 0,20; the discount and the service go by largest remainder.
    const QList<BillItem> coffees{{0, 3, 30000, false}};
    // -1,00 over 1:1:1 gives -34, -33, -33, and 0,20 gives 7, 7, 6, so the totals are 73, 74, 73.
    QTest::newRow("thirds") << coffees << PartUnits{{1, 1, 1}} << QList<qint64>{300, -100, 20, 0, 220}
                            << QList<qint64>{100 - 34 + 7, 100 - 33 + 7, 100 - 33 + 6} << QList<qint64>{0, 0, 0};
    // A line of 10,00 for three: the units are 3,3334 + 3,3333 + 3,3333.
    const QList<BillItem> third{{0, 3, 100000, false}};
    // 2 and 1 of 3 units of 10,00 give 6,67 and 3,33.
    QTest::newRow("line of three units") << third << PartUnits{{2, 1}} << QList<qint64>{1000, 0, 0, 0, 1000}
                                         << QList<qint64>{667, 333} << QList<qint64>{0, 0};
    // Lines of 1,125 and 1,125 make 2,25, but each half is 1,125: the dishes' shares make 2,25.
    const QList<BillItem> decimals{{0, 1, 11250, false}, {1, 1, 11250, false}};
    // Each part holds 1,125. Largest remainder over 225 gives 113 and 112 rather than 113 twice.
    QTest::newRow("decimals of the lines") << decimals << PartUnits{{1, 0}, {0, 1}} << QList<qint64>{225, 0, 0, 0, 225}
                                           << QList<qint64>{113, 112} << QList<qint64>{0, 0};
    // A total a cent off the rounded figures (the lines' decimals): the part with the most
    // dishes takes it.
    QTest::newRow("cent of rounding") << decimals << PartUnits{{1, 0}, {0, 1}} << QList<qint64>{225, 0, 0, 0, 226}
                                      << QList<qint64>{114, 112} << QList<qint64>{0, 0};
    // An empty part gets a zero total and no covers; the other takes everything.
    QTest::newRow("a part with nothing") << table << PartUnits{{4, 0}, {2, 0}, {4, 0}}
                                         << QList<qint64>{4000, -400, 360, 800, 4760} << QList<qint64>{4760, 0}
                                         << QList<qint64>{4, 0};
}

void TestBillArithmetic::partsByDishes()
{
    QFETCH(QList<BillItem>, items);
    QFETCH(PartUnits, units);
    QFETCH(QList<qint64>, sums);
    QFETCH(QList<qint64>, totals);
    QFETCH(QList<qint64>, covers);

    // The sums are passed in order: dishes, discount, service, cover, total.
    const BillSums bill{sums.at(0), sums.at(1), sums.at(2), sums.at(3), sums.at(4)};
    const QList<BillPart> parts = splitByDishes(items, units, bill);
    QCOMPARE(parts.size(), totals.size());
    qint64 total = 0;
    BillSums added;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const BillPart &part = parts.at(i);
        QCOMPARE(part.totalCents, totals.at(i));
        QCOMPARE(part.covers, covers.at(i));
        // Each part's figures must add up to its own total.
        QCOMPARE(part.dishesCents + part.discountCents + part.serviceCents + part.coverCents, part.totalCents);
        total += part.totalCents;
        added.discountCents += part.discountCents;
        added.serviceCents += part.serviceCents;
        added.coverCents += part.coverCents;
    }
    // The parts' totals and adjustments add back to the bill's figures exactly.
    QCOMPARE(total, bill.totalCents);
    QCOMPARE(added.discountCents, bill.discountCents);
    QCOMPARE(added.serviceCents, bill.serviceCents);
    QCOMPARE(added.coverCents, bill.coverCents);
}

QTEST_GUILESS_MAIN(TestBillArithmetic)
#include "tst_billarithmetic.moc"
