/*
 * Checks the fixed-width order line against every reader that parses it. buildOrderLine lays
 * quantity, name and amount into columns, and orderLineAmount, storedOrderLineAmount,
 * readLineAmount and the typed OrderLine must all read those columns back alike. The order totals
 * must refuse exactly what the line rule refuses. Each data slot feeds rows through QTest columns
 * to the slot of the same name. The byte tests split Windows-1252 file bytes and compare each
 * field of splitOrderLine on bytes with the same split on the decoded text.
 */
#include "core/LineSplitter.h"
#include "core/Order.h"
#include "core/OrderLine.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QTest>

using namespace brisella;

namespace {

// Wraps each amount in a full built line with quantity 1 and name Piatto, so the total tests vary
// only the amount column; an empty list gives no lines.
QStringList linesWithAmounts(const QStringList &amounts)
{
    QStringList lines;
    for (const QString &amount : amounts)
        lines.append(buildOrderLine(u"1", u"Piatto", amount));
    return lines;
}

} // namespace

// QTest runs each private slot as a test, and feeds a slot the rows added by the slot of the same
// name ending in _data.
class TestOrderLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windows1252BytesReadAsText_data();
    void windows1252BytesReadAsText();
    void everyByteTrimmedAsItsCharacter();
    void quantityBounds_data();
    void quantityBounds();
    void building_data();
    void building();
    void readingBack();
    void total_data();
    void total();
    void lineAmountRule_data();
    void lineAmountRule();
    void totalOfStoredLines();
    void unreadableLineIsNamed();
    void typedLine_data();
    void typedLine();
    void typedTotalAgreesWithTheColumns();
};

// Rows trace the column layout: a 4-character quantity, a 50-character name, then two blanks, the
// euro sign and a blank, then a 15-character amount, so 4 + 50 + 4 + 15 = 73 characters. Each
// field is trimmed, cut to its width and padded on the right. For example, 10000 keeps 1000 and
// 1234567890123,456 keeps 1234567890123,4.
void TestOrderLine::building_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two bruschette") << u"2"_qs << u"Bruschetta"_qs << u"7,00"_qs
                                    << u"2   Bruschetta"_qs + QString(40, u' ') + u"  \u20AC 7,00"_qs
                                           + QString(11, u' ');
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
    const QString line = buildOrderLine(quantity, name, amount);
    // The full width holds even when every field is empty, since blanks pad each field.
    QCOMPARE(line.size(), kOrderLineLength);
    QCOMPARE(line.indexOf(u'\u20AC'), 56); // always the 57th character
    QCOMPARE(line, expected);
}

// orderLineAmount reads the amount from the fixed last columns of a full line, and
// storedOrderLineAmount reads it from a trimmed one; both read 7,00 as the same Money as 7.
void TestOrderLine::readingBack()
{
    const QString line = buildOrderLine(u"2", u"Bruschetta al pomodoro", u"7,00");
    QCOMPARE(orderLineAmount(line), Money::fromText(u"7"));
    QCOMPARE(storedOrderLineAmount(trimBlanks(line)), Money::fromText(u"7,00"));
    QCOMPARE(orderLineQuantityAndName(line), u"2   Bruschetta al pomodoro"_qs);
    // A line shorter than the amount columns still yields its quantity and name as given.
    QCOMPARE(orderLineQuantityAndName(u"2   Acqua"), u"2   Acqua"_qs);
    // sette fits the field but is no number, so there is no amount.
    QCOMPARE(orderLineAmount(buildOrderLine(u"1", u"x", u"sette")), std::nullopt);
    // A trimmed line no longer carries its amount in its last 15 characters.
    QCOMPARE(orderLineAmount(trimBlanks(line)), std::nullopt);
    // What is left of an amount once written with an exponent and cut by its field is no
    // amount: read as 1,001 it would have turned a huge bill into a small one.
    QCOMPARE(orderLineAmount(buildOrderLine(u"1001", u"x", u"1,001001001001E15")), std::nullopt);
    // 1,5E2 is short enough to survive the cut whole, yet on a stored line the exponent alone
    // already makes it no amount.
    QCOMPARE(storedOrderLineAmount(trimBlanks(buildOrderLine(u"1", u"x", u"1,5E2"))), std::nullopt);
}

// unreadableRow is the 0-based index of the first line whose amount fails the line rule. When it
// is set, the text total falls back to 0,00 and the sum is empty.
void TestOrderLine::total_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("unreadableRow"); // -1: every amount read

    QTest::newRow("0,10 + 0,20") << QStringList{u"0,10"_qs, u"0,20"_qs} << u"0,30"_qs << -1;
    QTest::newRow("one line") << QStringList{u"12,00"_qs} << u"12,00"_qs << -1;
    // 1,125 + 1,125 = 2,2500, which is shown as 2,25; a result with a non-zero fourth decimal,
    // such as 1,0001, keeps all four.
    QTest::newRow("three decimals") << QStringList{u"1,125"_qs, u"1,125"_qs} << u"2,25"_qs << -1;
    QTest::newRow("ten times 0,10") << QStringList(10, u"0,10"_qs) << u"1,00"_qs << -1;
    QTest::newRow("four decimals kept") << QStringList{u"0,0001"_qs, u"1,00"_qs} << u"1,0001"_qs << -1;
    // With no lines the sum is zero rather than empty, so the text is 0,00 and no row is named.
    QTest::newRow("no lines") << QStringList{} << u"0,00"_qs << -1;
    // Discounts: exact, never a ten-thousandth off.
    QTest::newRow("one discount") << QStringList{u"-2,00"_qs} << u"-2,00"_qs << -1;
    QTest::newRow("discounts and a course") << QStringList{u"-2,00"_qs, u"-6,00"_qs, u"20,00"_qs} << u"12,00"_qs << -1;
    QTest::newRow("discount equal to the bill") << QStringList{u"4,10"_qs, u"-4,10"_qs} << u"0,00"_qs << -1;
    QTest::newRow("four decimals below zero") << QStringList{u"1,00"_qs, u"-1,2345"_qs} << u"-0,2345"_qs << -1;
    // Sums beyond any line keep every digit, in plain digits.
    QTest::newRow("largest lines add up plainly") << QStringList(11, u"1000000000,00"_qs) << u"11000000000,00"_qs << -1;
    QTest::newRow("largest line and a ten-thousandth below zero")
        << QStringList{u"1000000000"_qs, u"-0,0001"_qs} << u"999999999,9999"_qs << -1;
    // What the takings refuse, the total refuses too: no till shows a bill the summary
    // of the evening does not count.
    QTest::newRow("a fifth decimal spoils the total") << QStringList{u"3,00"_qs, u"1,00005"_qs} << u"0,00"_qs << 1;
    QTest::newRow("zeros after the fourth decimal are the same amount")
        << QStringList{u"1,000000"_qs, u"2,5"_qs} << u"3,50"_qs << -1;
    // 999899999900,01 fits the 15-character field, so row 0 is unreadable because of its size and
    // not because of a cut.
    QTest::newRow("a line over a billion spoils the total")
        << QStringList{u"999899999900,01"_qs, u"1,00"_qs} << u"0,00"_qs << 0;
    QTest::newRow("letters spoil the total") << QStringList{u"5,00"_qs, u"cinque"_qs} << u"0,00"_qs << 1;
    QTest::newRow("point spoils the total") << QStringList{u"5,00"_qs, u"2.50"_qs} << u"0,00"_qs << 1;
    QTest::newRow("empty amount spoils the total") << QStringList{u"5,00"_qs, QString()} << u"0,00"_qs << 1;
    // The exponent text is itself 15 characters, as left after the amount column cuts a longer
    // one.
    QTest::newRow("a cut exponent spoils the total")
        << QStringList{u"1,001001001001E"_qs, u"3,00"_qs} << u"0,00"_qs << 0;
    // Rows 1 and 3 both fail; only the first, row 1, is reported.
    QTest::newRow("the first unreadable line is named")
        << QStringList{u"1,00"_qs, u"x"_qs, u"2,00"_qs, u"y"_qs} << u"0,00"_qs << 1;
}

// Checks both forms of the total on the same lines: the text form, and the struct whose sum exists
// exactly when no row is unreadable.
void TestOrderLine::total()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QFETCH(int, unreadableRow);
    const QStringList lines = linesWithAmounts(amounts);
    QCOMPARE(orderTotalText(lines), total);
    const OrderTotal computed = computeOrderTotal(lines);
    QCOMPARE(computed.unreadableRow, unreadableRow);
    QCOMPARE(computed.sum.has_value(), unreadableRow < 0);
}

// Amounts are counted in ten-thousandths: 7,50 is 75000 and a billion is 10^13. Valid needs at
// most four decimals apart from trailing zeros, and a magnitude up to one billion; surrounding
// blanks are allowed. A comma with no digits is zero, while a point, an exponent, an empty text or
// a sign alone is NotMoney.
void TestOrderLine::lineAmountRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<LineAmountStatus>("status");
    QTest::addColumn<qint64>("tenThousandths");

    QTest::newRow("price") << u" 7,50 "_qs << LineAmountStatus::Valid << qint64(75000);
    QTest::newRow("four decimals") << u"1,0001"_qs << LineAmountStatus::Valid << qint64(10001);
    QTest::newRow("lone comma") << u","_qs << LineAmountStatus::Valid << qint64(0);
    QTest::newRow("discount") << u"-2,00"_qs << LineAmountStatus::Valid << qint64(-20000);
    QTest::newRow("a billion") << u"1000000000,0000"_qs << LineAmountStatus::Valid << qint64(10'000'000'000'000);
    QTest::newRow("a billion below zero")
        << u"-1000000000"_qs << LineAmountStatus::Valid << qint64(-10'000'000'000'000);
    QTest::newRow("leading zeros") << u"0001,00"_qs << LineAmountStatus::Valid << qint64(10000);
    QTest::newRow("fifth decimal") << u"1,00005"_qs << LineAmountStatus::TooManyDecimals << qint64(0);
    // The 1 in the thirteenth place is not zero, so the text is TooManyDecimals rather than read
    // as zero.
    QTest::newRow("thirteenth decimal") << u"0,0000000000001"_qs << LineAmountStatus::TooManyDecimals << qint64(0);
    QTest::newRow("just over a billion") << u"1000000000,0001"_qs << LineAmountStatus::TooLarge << qint64(0);
    QTest::newRow("9999 portions at 99999999,99") << u"999899999900,01"_qs << LineAmountStatus::TooLarge << qint64(0);
    // Thirty nines exceed any qint64 count of ten-thousandths, yet the status is still TooLarge.
    QTest::newRow("thirty digits") << QString(30, u'9') << LineAmountStatus::TooLarge << qint64(0);
    QTest::newRow("point") << u"1.50"_qs << LineAmountStatus::NotMoney << qint64(0);
    QTest::newRow("exponent") << u"1E3"_qs << LineAmountStatus::NotMoney << qint64(0);
    QTest::newRow("empty") << QString() << LineAmountStatus::NotMoney << qint64(0);
    QTest::newRow("lone sign") << u"-"_qs << LineAmountStatus::NotMoney << qint64(0);
}

// The one rule of a line amount: every reader agrees on it, the amount and its count of
// ten-thousandths being the same number.
void TestOrderLine::lineAmountRule()
{
    QFETCH(QString, text);
    QFETCH(LineAmountStatus, status);
    QFETCH(qint64, tenThousandths);
    const LineAmount read = readLineAmount(text);
    QCOMPARE(read.status, status);
    QCOMPARE(read.tenThousandths, tenThousandths);
    if (read.isValid()) {
        const qint64 magnitude = qAbs(tenThousandths);
        // Rebuilds the exact text from the count: -20000 has magnitude 20000, giving 2 and 0000
        // and so -2,0000, which must equal the Money that readLineAmount produced.
        const QString exact = (tenThousandths < 0 ? u"-"_qs : QString()) + QString::number(magnitude / 10000) + u','
                              + QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
        QCOMPARE(read.amount, Money::fromText(exact).value_or(Money()));
    }
    const QString line = buildOrderLine(u"1", u"Piatto", text);
    // A built line cuts the amount to kOrderAmountWidth characters, so only a valid text that fits
    // reads back from the full line.
    QCOMPARE(orderLineAmount(line).has_value(), read.isValid() && text.size() <= kOrderAmountWidth);
    // In every row, the trimmed stored form must agree with the full line.
    QCOMPARE(storedOrderLineAmount(trimBlanks(line)).has_value(), orderLineAmount(line).has_value());
}

// Each quantity here is 1, so trimming removes no leading blanks. Each amount then still starts at
// index 58 (4 + 50 + 4), the 59th character, and FromPosition59 reads it.
void TestOrderLine::totalOfStoredLines()
{
    QStringList stored;
    for (const QString &line : linesWithAmounts({u"5,00"_qs, u"12,50"_qs, u"2,50"_qs}))
        stored.append(trimBlanks(line));
    QCOMPARE(orderTotalText(stored, AmountColumn::FromPosition59), u"20,00"_qs);
    // A blank stored line has no amount at that position, so the whole total falls back to 0,00.
    QCOMPARE(orderTotalText(stored + QStringList{QString()}, AmountColumn::FromPosition59), u"0,00"_qs);
}

// The message numbers lines from 1, so index 2 is voce n. 3. Quantity and name appear with runs of
// blanks collapsed to one, and an empty line is named riga vuota.
void TestOrderLine::unreadableLineIsNamed()
{
    QCOMPARE(unreadableAmountMessage(2, buildOrderLine(u"2", u"Pizza  Diavola", u"3.50")),
             u"Attenzione: la voce n. 3 della comanda (2 Pizza Diavola) non ha un importo valido, quindi il totale "
             "non può essere calcolato."_qs);
    QCOMPARE(unreadableAmountMessage(0, QString()),
             u"Attenzione: la voce n. 1 della comanda (riga vuota) non ha un importo valido, quindi il totale "
             "non può essere calcolato."_qs);
}

// Each row lists what the typed OrderLine must report for one text; kinds and statuses travel as
// int, and a quantity of -1 means no number.
void TestOrderLine::typedLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("quantityText");
    QTest::addColumn<qlonglong>("quantity"); // -1: not a number
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("amountText");
    QTest::addColumn<int>("amountStatus");
    QTest::addColumn<qlonglong>("tenThousandths");
    QTest::addColumn<bool>("zeroWithoutQuantity");

    const int dish = int(OrderLineKind::Dish);
    const int note = int(OrderLineKind::KitchenNote);
    const int valid = int(LineAmountStatus::Valid);
    const int notMoney = int(LineAmountStatus::NotMoney);
    const QString bruschetta = buildOrderLine(u"2", u"Bruschetta al pomodoro", u"7,00");
    // A > in the quantity column with a zero amount marks a kitchen note; the same mark with 2,00
    // stays a dish.
    const QString noteLine = buildOrderLine(u">", u"senza cipolla", u"0,00");
    QTest::newRow("a dish as written") << bruschetta << dish << u"2"_qs << 2LL << u"Bruschetta al pomodoro"_qs
                                       << u"7,00"_qs << valid << 70000LL << false;
    QTest::newRow("a dish as stored") << trimBlanks(bruschetta) << dish << u"2"_qs << 2LL
                                      << u"Bruschetta al pomodoro"_qs << u"7,00"_qs << valid << 70000LL << false;
    // The four blanks of the empty quantity went with the trimming: the separator tells.
    QTest::newRow("no quantity, stored") << trimBlanks(buildOrderLine(u"", u"Coperto", u"2,00")) << dish << QString()
                                         << -1LL << u"Coperto"_qs << u"2,00"_qs << valid << 20000LL << false;
    QTest::newRow("quantity that is no number") << buildOrderLine(u"due", u"Caffè", u"2,40") << dish << u"due"_qs
                                                << -1LL << u"Caffè"_qs << u"2,40"_qs << valid << 24000LL << false;
    QTest::newRow("signed quantity") << buildOrderLine(u"-2", u"Reso", u"-3,00") << dish << u"-2"_qs << -2LL
                                     << u"Reso"_qs << u"-3,00"_qs << valid << -30000LL << false;
    QTest::newRow("amount that cannot be read") << buildOrderLine(u"1", u"Guasto", u"tre euro") << dish << u"1"_qs
                                                << 1LL << u"Guasto"_qs << u"tre euro"_qs << notMoney << 0LL << false;
    QTest::newRow("too many decimals") << buildOrderLine(u"1", u"Caffè", u"1,00005") << dish << u"1"_qs << 1LL
                                       << u"Caffè"_qs << u"1,00005"_qs << int(LineAmountStatus::TooManyDecimals) << 0LL
                                       << false;
    QTest::newRow("a note as written") << noteLine << note << u">"_qs << -1LL << u"senza cipolla"_qs << u"0,00"_qs
                                       << valid << 0LL << true;
    QTest::newRow("a note as stored") << trimBlanks(noteLine) << note << u">"_qs << -1LL << u"senza cipolla"_qs
                                      << u"0,00"_qs << valid << 0LL << true;
    QTest::newRow("the mark with an amount") << buildOrderLine(u">", u"al sangue", u"2,00") << dish << u">"_qs << -1LL
                                             << u"al sangue"_qs << u"2,00"_qs << valid << 20000LL << false;
    // Zero with no quantity sets the flag, yet without the > mark the line stays a dish.
    QTest::newRow("zero without quantity is no note")
        << trimBlanks(buildOrderLine(u"", u"Omaggio", u"0,00")) << dish << QString() << -1LL << u"Omaggio"_qs
        << u"0,00"_qs << valid << 0LL << true;
    // Only the separator and the amount are present, so quantity and name are empty.
    QTest::newRow("only the amount") << u"\u20AC 3,00"_qs << dish << QString() << -1LL << QString() << u"3,00"_qs
                                     << valid << 30000LL << false;
    // 9 + 51 = 60 characters come before 5,00 and there is no euro sign, so the amount is found
    // without a separator.
    QTest::newRow("no separator: read by position")
        << u"3   Pizza"_qs + QString(51, u' ') + u"5,00"_qs << dish << u"3"_qs << 3LL << u"Pizza"_qs << u"5,00"_qs
        << valid << 50000LL << false;
    // An empty text is Blank, and its amount reads as NotMoney.
    QTest::newRow("blank") << QString() << int(OrderLineKind::Blank) << QString() << -1LL << QString() << QString()
                           << notMoney << 0LL << false;
}

void TestOrderLine::typedLine()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, quantityText);
    QFETCH(qlonglong, quantity);
    QFETCH(QString, name);
    QFETCH(QString, amountText);
    QFETCH(int, amountStatus);
    QFETCH(qlonglong, tenThousandths);
    QFETCH(bool, zeroWithoutQuantity);

    const OrderLine line(text);
    // The text is kept as it came, whatever its fields make of it.
    QCOMPARE(line.text(), text);
    QCOMPARE(int(line.kind()), kind);
    QCOMPARE(line.quantityText().toString(), quantityText);
    QCOMPARE(line.quantity().value_or(-1), quantity);
    QCOMPARE(line.name().toString(), name);
    QCOMPARE(line.amountText().toString(), amountText);
    QCOMPARE(int(line.amount().status), amountStatus);
    QCOMPARE(line.amount().tenThousandths, tenThousandths);
    QCOMPARE(line.isZeroWithoutQuantity(), zeroWithoutQuantity);
    // noteText is the name for a kitchen note and empty for any other kind.
    QCOMPARE(line.noteText().toString(), kind == int(OrderLineKind::KitchenNote) ? name : QString());
    // The text forms read the same line the same way.
    QCOMPARE(line.isKitchenNote(), isKitchenNoteLine(text));
    QCOMPARE(line.quantityAndName().toString(), orderLineQuantityAndName(text));
    // A copy keeps the same text.
    QCOMPARE(OrderLine(line).text(), text);
}

void TestOrderLine::typedTotalAgreesWithTheColumns()
{
    // A stored line that lost the blanks of its empty quantity has its amount before position
    // 59: the viewer's total names it, as it always has, though the takings read its amount.
    const QStringList stored{trimBlanks(buildOrderLine(u"1", u"Pizza", u"8,00")),
                             trimBlanks(buildOrderLine(u"", u"Coperto", u"2,00"))};
    // Both readers use the fixed position. The trimmed Coperto line lost its four quantity blanks,
    // so its amount starts at index 54 (50 + 4) instead of 58, and row 1 is unreadable either way.
    const OrderTotal typed = computeOrderTotal(orderLinesOf(stored), AmountColumn::FromPosition59);
    const OrderTotal text = computeOrderTotal(stored, AmountColumn::FromPosition59);
    QCOMPARE(typed.unreadableRow, 1);
    QCOMPARE(text.unreadableRow, 1);
    // The typed line still finds that amount through the euro separator.
    QVERIFY(OrderLine(stored[1]).amount().isValid());
    const QStringList written = linesWithAmounts({u"1,10"_qs, u"-0,10"_qs, u"2,0001"_qs});
    // 1,10 - 0,10 + 2,0001 = 3,0001; the typed and text totals must agree on full lines with the
    // default column choice.
    QCOMPARE(computeOrderTotal(orderLinesOf(written)).text(), u"3,0001"_qs);
    QCOMPARE(computeOrderTotal(orderLinesOf(written)).text(), computeOrderTotal(written).text());
}

namespace {

// The stored lines of the file as the takings read them: split and trimmed on the bytes.
QList<QByteArrayView> byteLines(QByteArrayView bytes)
{
    // The list starts with a stale entry, so the size and field comparisons fail unless
    // splitWindows1252FileLines replaces what the list held.
    QList<QByteArrayView> lines{QByteArrayView("left from another file")};
    splitWindows1252FileLines(bytes, lines);
    return lines;
}

// The line read from its bytes gives what the decoded line gives, field for field.
void compareReadings(QByteArrayView bytes, const QString &text)
{
    QCOMPARE(decodeWindows1252(bytes), text);
    const Windows1252OrderLineFields fromBytes = splitOrderLine(bytes);
    const OrderLineFields fromText = splitOrderLine(text);
    QCOMPARE(decodeWindows1252(fromBytes.quantity), fromText.quantity.toString());
    QCOMPARE(decodeWindows1252(fromBytes.name), fromText.name.toString());
    QCOMPARE(decodeWindows1252(fromBytes.amount), fromText.amount.toString());
    // Windows-1252 decodes each byte to one character, so the byte offsets of the amount and of
    // the separator must equal the character offsets.
    QCOMPARE(fromBytes.amountStart, fromText.amountStart);
    QCOMPARE(fromBytes.amountEnd, fromText.amountEnd);
    QCOMPARE(fromBytes.separator, fromText.separator);
    const LineAmount amountOfBytes = readLineAmount(fromBytes.amount);
    const LineAmount amountOfText = readLineAmount(fromText.amount);
    QCOMPARE(int(amountOfBytes.status), int(amountOfText.status));
    QCOMPARE(amountOfBytes.tenThousandths, amountOfText.tenThousandths);
    QCOMPARE(amountOfBytes.amount, amountOfText.amount);
    QCOMPARE(readLineQuantity(fromBytes.quantity), readLineQuantity(fromText.quantity));
}

} // namespace

// Each row holds a line encoded to Windows-1252, the amount status and count expected, and the
// name and quantity its fields must decode to.
void TestOrderLine::windows1252BytesReadAsText_data()
{
    QTest::addColumn<QByteArray>("line");       // as the file stores it, Windows-1252
    QTest::addColumn<int>("status");            // LineAmountStatus of the line's amount
    QTest::addColumn<qint64>("tenThousandths"); // when valid
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quantity");

    const auto row = [](const char *label, const QByteArray &line, LineAmountStatus status, qint64 units,
                        const QString &name, const QString &quantity) {
        QTest::newRow(label) << line << int(status) << units << name << quantity;
    };
    // Builds a full line as text and encodes it to Windows-1252 bytes.
    const auto written = [](const QString &quantity, const QString &name, const QString &amount) {
        return encodeWindows1252(buildOrderLine(quantity, name, amount));
    };
    row("a dish", written(u"2"_qs, u"Spaghetti alla carbonara"_qs, u"18,00"_qs), LineAmountStatus::Valid, 180'000,
        u"Spaghetti alla carbonara"_qs, u"2"_qs);
    row("accented name", written(u"1"_qs, u"Caffè corretto all'anice"_qs, u"1,50"_qs), LineAmountStatus::Valid, 15'000,
        u"Caffè corretto all'anice"_qs, u"1"_qs);
    // The accented letters, typographic quotes, the euro sign and the half are all in the code
    // page, so the name decodes back unchanged.
    row("code page letters", written(u"1"_qs, u"Crème brûlée – Œufs “bio” € ½"_qs, u"7,25"_qs), LineAmountStatus::Valid,
        72'500, u"Crème brûlée – Œufs “bio” € ½"_qs, u"1"_qs);
    row("four decimals", written(u"3"_qs, u"Olio al grammo"_qs, u"0,1234"_qs), LineAmountStatus::Valid, 1'234,
        u"Olio al grammo"_qs, u"3"_qs);
    row("zeros after the fourth decimal", written(u"1"_qs, u"Pane"_qs, u"1,500000"_qs), LineAmountStatus::Valid, 15'000,
        u"Pane"_qs, u"1"_qs);
    row("negative amount", written(u"1"_qs, u"Sconto fedeltà"_qs, u"-2,50"_qs), LineAmountStatus::Valid, -25'000,
        u"Sconto fedeltà"_qs, u"1"_qs);
    row("no quantity", written(QString(), u"Coperto"_qs, u"2,00"_qs), LineAmountStatus::Valid, 20'000, u"Coperto"_qs,
        QString());
    row("quantity with a sign", written(u"+3"_qs, u"Acqua"_qs, u"3,00"_qs), LineAmountStatus::Valid, 30'000,
        u"Acqua"_qs, u"+3"_qs);
    row("quantity no number", written(u"q.b"_qs, u"Parmigiano"_qs, u"1,00"_qs), LineAmountStatus::Valid, 10'000,
        u"Parmigiano"_qs, u"q.b"_qs);
    row("kitchen note", written(u">"_qs, u"senza glutine"_qs, u"0,00"_qs), LineAmountStatus::Valid, 0,
        u"senza glutine"_qs, u">"_qs);
    row("five decimals", written(u"1"_qs, u"Pane"_qs, u"1,00001"_qs), LineAmountStatus::TooManyDecimals, 0, u"Pane"_qs,
        u"1"_qs);
    row("beyond a billion", written(u"1"_qs, u"Yacht"_qs, u"1000000000,01"_qs), LineAmountStatus::TooLarge, 0,
        u"Yacht"_qs, u"1"_qs);
    row("amount with a point", written(u"1"_qs, u"Vino"_qs, u"12.50"_qs), LineAmountStatus::NotMoney, 0, u"Vino"_qs,
        u"1"_qs);
    // No-break spaces around the amount are trimmed like blanks, so 12,50 is read.
    row("no-break spaces round the amount",
        written(u"1"_qs, u"Vino"_qs, u"12,50"_qs)
            .replace("12,50", "\xA0"
                              "12,50\xA0"),
        LineAmountStatus::Valid, 125'000, u"Vino"_qs, u"1"_qs);
    // A 0x85 byte after the amount is not trimmed, so the field is no amount.
    row("0x85 is no blank", written(u"1"_qs, u"Vino"_qs, u"12,50"_qs).replace("12,50", "12,50\x85"),
        LineAmountStatus::NotMoney, 0, u"Vino"_qs, u"1"_qs);
    // Padding to 58 bytes puts 4,00 at index 58 with no euro sign, so the fields are found by
    // position.
    row("no separator: read by position", QByteArray("2   Bruschetta al pomodoro").leftJustified(58, ' ') + "4,00",
        LineAmountStatus::Valid, 40'000, u"Bruschetta al pomodoro"_qs, u"2"_qs);
    // Seven characters split by column: the quantity takes 2 Pi, the name takes zza, and nothing
    // is left for an amount.
    row("short line", "2 Pizza", LineAmountStatus::NotMoney, 0, u"zza"_qs, u"2 Pi"_qs);
    // The 0x80 byte is the euro sign in Windows-1252; with only it and the amount present,
    // quantity and name are empty.
    row("amount alone", "\x80 4,00", LineAmountStatus::Valid, 40'000, QString(), QString());
    // A euro sign at index 62 lies past the separator column. The 60 letters are therefore cut
    // into a 4-character quantity and a 50-character name, and no amount is read.
    row("separator too far right", QByteArray(60, 'a') + "  \x80 1,00", LineAmountStatus::NotMoney, 0,
        QString(50, u'a'), u"aaaa"_qs);
}

void TestOrderLine::windows1252BytesReadAsText()
{
    QFETCH(QByteArray, line);
    QFETCH(int, status);
    QFETCH(qint64, tenThousandths);
    QFETCH(QString, name);
    QFETCH(QString, quantity);

    // Stored with its line end, among others, as a file holds it.
    const QByteArray file = "   1 Primo  \x80 1,00\r\n" + line + "\r\n\r\n";
    const QStringList texts = splitTextFileLines(file);
    const QList<QByteArrayView> bytes = byteLines(file);
    QCOMPARE(bytes.size(), texts.size());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        compareReadings(bytes[i], texts[i]);

    // bytes[1] is the row under test, since the fixed line comes before it.
    const Windows1252OrderLineFields fields = splitOrderLine(bytes[1]);
    const LineAmount amount = readLineAmount(fields.amount);
    QCOMPARE(int(amount.status), status);
    QCOMPARE(amount.tenThousandths, tenThousandths);
    QCOMPARE(decodeWindows1252(fields.name), name);
    QCOMPARE(decodeWindows1252(fields.quantity), quantity);
    // The line as the program always read it.
    const OrderLine typed(texts[1]);
    QCOMPARE(int(typed.amount().status), status);
    QCOMPARE(typed.amount().tenThousandths, tenThousandths);
    QCOMPARE(typed.name().toString(), name);
    if (status == int(LineAmountStatus::Valid))
        QCOMPARE(typed.amount().amount, Money::fromText(typed.amountText()).value_or(Money()));
}

void TestOrderLine::everyByteTrimmedAsItsCharacter()
{
    // Each byte of the code page at both ends of a line and of its amount: the bytes are
    // trimmed exactly where the decoded text is.
    for (int b = 1; b < 256; ++b) {
        // Line ends are skipped because they would split the line in two.
        if (b == '\r' || b == '\n')
            continue;
        const char c = static_cast<char>(b);
        // The byte appears twice at the outer end and once on each side of the amount, while 0xE8
        // and 0x80 put code-page characters inside the line.
        const QByteArray line = QByteArray(1, c) + "   2 Caff\xE8  \x80 " + c + "3,00" + c + QByteArray(1, c);
        // The byte trimmer must cut exactly where trimBlanks cuts the decoded text, whether or not
        // the byte is a blank.
        const QByteArrayView trimmed = detail::trimWindows1252Blanks(line);
        const QString text = trimBlanks(decodeWindows1252(line));
        QCOMPARE(decodeWindows1252(trimmed), text);
        compareReadings(trimmed, text);
    }
}

// Quantities are read as signed 64-bit integers. A sign and leading zeros are allowed and the full
// qint64 range is accepted; one beyond either end, an empty text, a sign alone and an inner blank
// are not numbers.
void TestOrderLine::quantityBounds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<qint64>("value");

    QTest::newRow("plus sign") << u"+5"_qs << true << qint64(5);
    QTest::newRow("leading zeros") << u"0005"_qs << true << qint64(5);
    QTest::newRow("minus zero") << u"-0"_qs << true << qint64(0);
    QTest::newRow("largest") << u"9223372036854775807"_qs << true << std::numeric_limits<qint64>::max();
    QTest::newRow("one beyond the largest") << u"9223372036854775808"_qs << false << qint64(0);
    QTest::newRow("smallest") << u"-9223372036854775808"_qs << true << std::numeric_limits<qint64>::min();
    QTest::newRow("one beyond the smallest") << u"-9223372036854775809"_qs << false << qint64(0);
    QTest::newRow("sign alone") << u"-"_qs << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("blank inside") << u"1 2"_qs << false << qint64(0);
}

void TestOrderLine::quantityBounds()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(qint64, value);

    const std::optional<qint64> fromText = readLineQuantity(text);
    QCOMPARE(fromText.has_value(), isNumber);
    QCOMPARE(fromText.value_or(0), value);
    // The byte reader must give the same result on the Windows-1252 encoding of the text.
    QCOMPARE(readLineQuantity(QByteArrayView(encodeWindows1252(text))), fromText);
}

// Expands to a main that runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestOrderLine)
#include "tst_orderline.moc"
