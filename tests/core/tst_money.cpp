/*
 * Checks Money, a decimal amount read from comma-decimal text that keeps its exact value and
 * prints it rounded half away from zero to four decimals, with at least two decimals shown. The
 * tests cover reading and refusing texts, multiplying by a quantity, refusing results too large to
 * hold, whether a text fits a fixed-width field, conversion to and from 64-bit ten-thousandths,
 * and cent rounding, averages and percentage shares. Every row is a text pair run through
 * Money::fromText, so the readable forms are fixed here: comma decimals, an optional sign, and up
 * to twenty-two integer digits.
 */
#include "core/Money.h"

#include <QTest>

#include <limits>

using namespace brisella;

class TestMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data();
    void reading();
    void products_data();
    void products();
    void tooLargeToHold();
    void fitting_data();
    void fitting();
    void tenThousandths_data();
    void tenThousandths();
    void centsAverageAndShare_data();
    void centsAverageAndShare();
};

void TestMoney::reading_data()
{
    QTest::addColumn<QString>("text");
    // A row with an empty written column must be refused by fromText.
    QTest::addColumn<QString>("written"); // empty: not money

    QTest::newRow("price") << u"3,50"_qs << u"3,50"_qs;
    QTest::newRow("whole") << u"12"_qs << u"12,00"_qs;
    QTest::newRow("blanks around") << u"  4,5  "_qs << u"4,50"_qs;
    // A lone comma reads as zero, but a lone sign is refused.
    QTest::newRow("lone comma") << u","_qs << u"0,00"_qs;
    QTest::newRow("leading zeros") << u"007,0100"_qs << u"7,01"_qs;
    QTest::newRow("discount") << u"-2,00"_qs << u"-2,00"_qs;
    QTest::newRow("plus sign") << u"+2"_qs << u"2,00"_qs;
    // Zero prints without a sign, even when read as negative.
    QTest::newRow("negative zero") << u"-0,00"_qs << u"0,00"_qs;
    // The fifth decimal decides. In 0,00015 it is 5, so the fourth decimal goes up to 2. In
    // 2,34564999 it is 4, so the later nines change nothing.
    QTest::newRow("fifth decimal half up") << u"0,00015"_qs << u"0,0002"_qs;
    QTest::newRow("fifth decimal below half") << u"2,34564999"_qs << u"2,3456"_qs;
    QTest::newRow("negative half away from zero") << u"-1,00005"_qs << u"-1,0001"_qs;
    // Rounding away from zero carries into the whole part: -99,99995 becomes -100,0000, printed as
    // -100,00 because trailing zeros beyond two decimals are dropped.
    QTest::newRow("carry into the whole part") << u"-99,99995"_qs << u"-100,00"_qs;
    // Beyond what any field holds: the fifth decimal still decides, nothing rounds twice.
    QTest::newRow("eighteen decimals") << u"0,000049999999999999"_qs << u"0,00"_qs;
    QTest::newRow("fifteen digits") << u"999999999999999"_qs << u"999999999999999,00"_qs;
    // Twenty-two integer digits is the most that reads; the row with twenty-three below is
    // refused.
    QTest::newRow("twenty-two digits") << QString(22, u'9') << QString(22, u'9') + u",00"_qs;
    // Only a bare comma decimal reads: no point, exponent, grouping, inner blank or currency sign.
    QTest::newRow("point") << u"3.50"_qs << QString();
    QTest::newRow("exponent") << u"1E3"_qs << QString();
    QTest::newRow("cut exponent") << u"1,001001001001E"_qs << QString();
    QTest::newRow("thousands point") << u"1.000,00"_qs << QString();
    QTest::newRow("two commas") << u"1,2,3"_qs << QString();
    QTest::newRow("inner blank") << u"1 000"_qs << QString();
    QTest::newRow("currency sign") << u"\u20AC 5"_qs << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("lone sign") << u"-"_qs << QString();
    QTest::newRow("twenty-three digits") << QString(23, u'9') << QString();
}

void TestMoney::reading()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    const std::optional<Money> money = Money::fromText(text);
    QCOMPARE(money.has_value(), !written.isEmpty());
    // text() is compared only when the text was read, since the refused rows have nothing to
    // print.
    if (money)
        QCOMPARE(money->text(), written);
}

void TestMoney::products_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<qint64>("quantity");
    QTest::addColumn<QString>("amount");

    QTest::newRow("3,50 x 3") << u"3,50"_qs << qint64(3) << u"10,50"_qs;
    QTest::newRow("0,10 x 3") << u"0,10"_qs << qint64(3) << u"0,30"_qs;
    QTest::newRow("discount x 3") << u"-2,00"_qs << qint64(3) << u"-6,00"_qs;
    // Four decimals multiply exactly: 1,2345 x 7 = 8,6415.
    QTest::newRow("negative four decimals") << u"-1,2345"_qs << qint64(7) << u"-8,6415"_qs;
    // Rounded once, after the product: 0,33333 x 3 is 0,99999.
    QTest::newRow("rounded after multiplying") << u"0,33333"_qs << qint64(3) << u"1,00"_qs;
    // 999999999999 x 1001 = 1000999999998999, sixteen digits. Money holds it even though a
    // fifteen-digit field cannot show it (see fitting).
    QTest::newRow("twelve digits x 1001") << u"999999999999"_qs << qint64(1001) << u"1000999999998999,00"_qs;
}

void TestMoney::products()
{
    QFETCH(QString, price);
    QFETCH(qint64, quantity);
    QFETCH(QString, amount);
    // fromText is dereferenced without a check, so every price in these rows must be valid money.
    const std::optional<Money> product = Money::fromText(price)->times(quantity);
    QVERIFY(product);
    QCOMPARE(product->text(), amount);
}

void TestMoney::tooLargeToHold()
{
    const Money largest = *Money::fromText(QString(22, u'9'));
    // Both products are far beyond twenty-two digits, so times() returns nullopt instead of a
    // wrapped value.
    QVERIFY(!largest.times(std::numeric_limits<qint64>::max()));
    QVERIFY(!largest.times(-100000000000000000));
    // Ten times the largest readable amount still adds up exactly; beyond that the sum is
    // refused rather than wrapped round.
    std::optional<Money> sum = largest;
    // The loop adds nine more copies, ten in all: 10 x (10^22 - 1) = 10^23 - 10, which is
    // twenty-two nines followed by a 0.
    for (int i = 1; i < 10; ++i)
        sum = sum->plus(largest);
    QVERIFY(sum);
    QCOMPARE(sum->text(), QString(22, u'9') + u"0,00"_qs);
    QVERIFY(!sum->plus(largest));
}

void TestMoney::fitting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");

    // width counts characters. Trailing zero decimals may be cut to fit: "123456789012,00" shrinks
    // to twelve digits, and "1234567890,50" shrinks to "1234567890,5". A nonzero decimal that the
    // cut would lose, as in ",125", makes the text not fit.
    QTest::newRow("price") << u"3,50"_qs << 12 << true;
    QTest::newRow("twelve digits: only the zero decimals are cut") << u"123456789012,00"_qs << 12 << true;
    QTest::newRow("thirteen digits") << u"1234567890123,00"_qs << 12 << false;
    QTest::newRow("decimals that the cut would lose") << u"1234567890,125"_qs << 12 << false;
    QTest::newRow("one decimal left after the cut") << u"1234567890,50"_qs << 12 << true;
    // The minus sign counts toward the width: "-12345678901" is exactly twelve characters.
    QTest::newRow("negative twelve characters") << u"-12345678901"_qs << 12 << true;
    QTest::newRow("line amount of fifteen digits") << u"999999999999999,00"_qs << 15 << true;
    QTest::newRow("line amount of sixteen digits") << u"1000999999998999,00"_qs << 15 << false;
    // Outer blanks are not counted, and text that is not money never fits.
    QTest::newRow("blanks around do not count") << u"  123456789012,00  "_qs << 12 << true;
    QTest::newRow("not money") << u"3.50"_qs << 12 << false;
    QTest::newRow("exponent") << u"1E20"_qs << 12 << false;
}

void TestMoney::fitting()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, fits);
    QCOMPARE(moneyTextFits(text, width), fits);
}

void TestMoney::tenThousandths_data()
{
    QTest::addColumn<QString>("text");
    // The units column uses -1 for "no integer", except in the -0,0001 row, where -1 is the real
    // value.
    QTest::addColumn<qint64>("units"); // -1: none

    // One unit is a ten-thousandth, so 12,50 is 125000.
    QTest::newRow("price") << u"12,50"_qs << qint64(125'000);
    QTest::newRow("a ten-thousandth") << u"-0,0001"_qs << qint64(-1);
    // 0,00015 is finer than one unit, so no exact integer exists and nullopt comes back.
    QTest::newRow("finer than a ten-thousandth") << u"0,00015"_qs << qint64(-1);
    // The largest qint64, 9223372036854775807, reads as 922337203685477,5807. One unit more no
    // longer fits in 64 bits.
    QTest::newRow("the largest") << u"922337203685477,5807"_qs << std::numeric_limits<qint64>::max();
    QTest::newRow("beyond 64 bits") << u"922337203685477,5808"_qs << qint64(-1);
    QTest::newRow("twenty-two digits") << QString(22, u'9') << qint64(-1);
}

void TestMoney::tenThousandths()
{
    QFETCH(QString, text);
    QFETCH(qint64, units);
    // Every text in these rows is valid money, so the result is dereferenced without a check.
    const Money money = *Money::fromText(text);
    const std::optional<qint64> read = money.tenThousandths();
    // -0,0001 is the one row whose units are -1 indeed.
    const bool whole = units != -1 || text == u"-0,0001"_qs;
    QCOMPARE(read.has_value(), whole);
    if (!whole)
        return;
    QCOMPARE(*read, units);
    // The integer's own text is the general one.
    QCOMPARE(Money::fromTenThousandths(units), money);
    QCOMPARE(Money::fromTenThousandths(units).text(), *roundedMoneyText(text));
}

void TestMoney::centsAverageAndShare_data()
{
    // cents is the amount rounded to two decimals. average is the amount divided by count. share
    // is the amount as a percentage of whole with one decimal, and is empty when whole is zero or
    // negative.
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("cents");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("share");

    // Rounded once from the exact amount: the four-decimal text would say 10,005 and round up.
    QTest::newRow("just under half a cent, far down")
        << u"10,00499999999999"_qs << u"10,00"_qs << qint64(1) << u"10,00"_qs << u"20,00999999999998"_qs << u"50,0"_qs;
    QTest::newRow("half a cent away from zero")
        << u"-10,005"_qs << u"-10,01"_qs << qint64(1) << u"-10,01"_qs << u"100"_qs << u"-10,0"_qs;
    QTest::newRow("a discount rounding to nothing")
        << u"-0,00499999"_qs << u"0,00"_qs << qint64(2) << u"0,00"_qs << u"1"_qs << u"-0,5"_qs;
    QTest::newRow("a share rounding to nothing has no sign")
        << u"-0,0001"_qs << u"0,00"_qs << qint64(1) << u"0,00"_qs << u"1000"_qs << u"0,0"_qs;
    // With a count of zero the average is 0,00 rather than a division by zero.
    QTest::newRow("no orders, no whole") << u"5"_qs << u"5,00"_qs << qint64(0) << u"0,00"_qs << u"0"_qs << QString();
    QTest::newRow("a negative whole") << u"5"_qs << u"5,00"_qs << qint64(2) << u"2,50"_qs << u"-5"_qs << QString();
    QTest::newRow("a share carried into a new digit")
        << u"0,9999999"_qs << u"1,00"_qs << qint64(3) << u"0,33"_qs << u"1"_qs << u"100,0"_qs;
    QTest::newRow("twenty-two digits") << QString(22, u'9') << QString(22, u'9') + u",00"_qs << qint64(3)
                                       << QString(22, u'3') + u",00"_qs << QString(22, u'9') << u"100,0"_qs;
    // Far beyond any till, yet no product overflows: the share is still exact.
    QTest::newRow("a share far above the whole")
        << QString(22, u'9') << QString(22, u'9') + u",00"_qs << qint64(1) << QString(22, u'9') + u",00"_qs
        << u"0,00000000000001"_qs << QString(22, u'9') + QString(16, u'0') + u",0"_qs;
}

void TestMoney::centsAverageAndShare()
{
    QFETCH(QString, amount);
    QFETCH(QString, cents);
    QFETCH(qint64, count);
    QFETCH(QString, average);
    QFETCH(QString, whole);
    QFETCH(QString, share);
    const Money money = *Money::fromText(amount);
    // centsText and the text of roundedToCents must agree for every row.
    QCOMPARE(money.centsText(), cents);
    QCOMPARE(money.roundedToCents().text(), cents);
    QCOMPARE(money.averageOver(count).text(), average);
    QCOMPARE(money.shareText(*Money::fromText(whole)), share);
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
