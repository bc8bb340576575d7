#include "OrderLine.h"
#include "TextHelpers.h"

#include <QTest>

using namespace brisella;

namespace {

QStringList linesWithAmounts(const QStringList& amounts)
{
    QStringList lines;
    for (const QString& amount : amounts)
        lines.append(BuildOrderLine(u"1", u"Piatto", amount));
    return lines;
}

} // namespace

class TestOrderLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void building_data();
    void building();
    void readingBack();
    void total_data();
    void total();
    void totalOfStoredLines();
};

void TestOrderLine::building_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two bruschette")
        << u"2"_qs << u"Bruschetta"_qs << u"7,00"_qs
        << u"2   Bruschetta"_qs + QString(40, u' ') + u"  \u20AC 7,00"_qs + QString(11, u' ');
    QTest::newRow("quantity of five digits is cut")
        << u"10000"_qs << u"Acqua"_qs << u"10000,00"_qs
        << u"1000Acqua"_qs + QString(45, u' ') + u"  \u20AC 10000,00"_qs + QString(7, u' ');
    QTest::newRow("name of 51 characters is cut")
        << u"1"_qs << QString(50, u'n') + u"X"_qs << u"1,00"_qs
        << u"1   "_qs + QString(50, u'n') + u"  \u20AC 1,00"_qs + QString(11, u' ');
    QTest::newRow("amount longer than 15 is cut")
        << u"1"_qs << u"Vino"_qs << u"1234567890123,456"_qs
        << u"1   Vino"_qs + QString(46, u' ') + u"  \u20AC 1234567890123,4"_qs;
    QTest::newRow("blanks around every field")
        << u" 3 "_qs << u"  Tiramisù "_qs << u" 15,00 "_qs
        << u"3   Tiramisù"_qs + QString(42, u' ') + u"  \u20AC 15,00"_qs + QString(10, u' ');
    QTest::newRow("all empty") << QString() << QString() << QString()
                               << QString(54, u' ') + u"  \u20AC "_qs + QString(15, u' ');
}

void TestOrderLine::building()
{
    QFETCH(QString, quantity);
    QFETCH(QString, name);
    QFETCH(QString, amount);
    QFETCH(QString, expected);
    const QString line = BuildOrderLine(quantity, name, amount);
    QCOMPARE(line.size(), kOrderLineLength);
    QCOMPARE(line.indexOf(u'\u20AC'), 56); // always the 57th character
    QCOMPARE(line, expected);
}

void TestOrderLine::readingBack()
{
    const QString line = BuildOrderLine(u"2", u"Bruschetta al pomodoro", u"7,00");
    QCOMPARE(OrderLineAmount(line), std::optional<double>(7.0));
    QCOMPARE(StoredOrderLineAmount(TrimBlanks(line)), std::optional<double>(7.0));
    QCOMPARE(OrderLineQuantityAndName(line), u"2   Bruschetta al pomodoro"_qs);
    QCOMPARE(OrderLineQuantityAndName(u"2   Acqua"), u"2   Acqua"_qs);
    QCOMPARE(OrderLineAmount(BuildOrderLine(u"1", u"x", u"sette")), std::nullopt);
    // A trimmed line no longer carries its amount in its last 15 characters.
    QCOMPARE(OrderLineAmount(TrimBlanks(line)), std::nullopt);
}

void TestOrderLine::total_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");

    QTest::newRow("0,10 + 0,20") << QStringList{u"0,10"_qs, u"0,20"_qs} << u"0,30"_qs;
    QTest::newRow("one line") << QStringList{u"12,00"_qs} << u"12,00"_qs;
    QTest::newRow("three decimals") << QStringList{u"1,125"_qs, u"1,125"_qs} << u"2,25"_qs;
    QTest::newRow("ten times 0,10") << QStringList(10, u"0,10"_qs) << u"1,00"_qs;
    QTest::newRow("four decimals kept") << QStringList{u"0,0001"_qs, u"1,00"_qs} << u"1,0001"_qs;
    QTest::newRow("letters spoil the total") << QStringList{u"5,00"_qs, u"cinque"_qs} << u"0,00"_qs;
    QTest::newRow("point spoils the total") << QStringList{u"5,00"_qs, u"2.50"_qs} << u"0,00"_qs;
    QTest::newRow("empty amount spoils the total") << QStringList{u"5,00"_qs, QString()} << u"0,00"_qs;
    QTest::newRow("no lines") << QStringList{} << u"0,00"_qs;
}

void TestOrderLine::total()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QCOMPARE(OrderTotalText(linesWithAmounts(amounts)), total);
}

void TestOrderLine::totalOfStoredLines()
{
    QStringList stored;
    for (const QString& line : linesWithAmounts({u"5,00"_qs, u"12,50"_qs, u"2,50"_qs}))
        stored.append(TrimBlanks(line));
    QCOMPARE(OrderTotalText(stored, AmountColumn::FromPosition59), u"20,00"_qs);
    QCOMPARE(OrderTotalText(stored + QStringList{QString()}, AmountColumn::FromPosition59), u"0,00"_qs);
}

QTEST_GUILESS_MAIN(TestOrderLine)
#include "tst_orderline.moc"
