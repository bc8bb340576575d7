/*
 * Tests the takings summary: reading order amounts and order lines, quick periods, archive file
 * names, picking files by period, exact sums in ten-thousandths of a euro, grouping by dish,
 * category and table, hourly and daily bars, problem reports, CSV bytes, the printout layout,
 * cancelling, and an example archive. Most tests read the fixture folder of known orders through
 * fixtureSummary. Others build orders in a temporary folder with writeOrder and then summarise
 * them. Data-driven tests pair an x_data function that adds rows with an x function that reads
 * each row through QFETCH.
 */
#include "core/Conventions.h"
#include "core/CsvText.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/Takings.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace brisella;
using namespace Qt::StringLiterals;

namespace {

// A few days of orders with known sums, made by tests/fixtures/takings/make-fixture.
const QString kFixture = QStringLiteral(BRISELLA_FIXTURES_DIR "/takings");

// Takes day, month and year in the order the Italian dates are written and hands them to QDate's
// year-month-day constructor, so day(1, 12, 2026) is 1 December 2026.
QDate day(int d, int m, int y)
{
    return QDate(y, m, d);
}

// Both ends of the period count: the one-day rows of figures_data pass the same date as from and
// to.
TakingsSummary fixtureSummary(QDate from, QDate to)
{
    return summariseTakings(kFixture, TakingsPeriod{from, to});
}

// An archive file with the bytes the order screen writes: Windows-1252, CR LF after each line.
bool writeOrder(const QString &folder, const QString &table, QDate date, QTime time, const QStringList &lines)
{
    // Each line is encoded to Windows-1252 and followed by CR LF, the last line too, so a file of
    // two lines holds two CR LF pairs.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += encodeWindows1252(line) + "\r\n";
    // The file name comes from archiveFileName with the date and time formatted as an order header
    // holds them, so summariseTakings finds the order by its name in the chosen period.
    return writeBytes(
        QDir(folder).filePath(archiveFileName(OrderHeader{table, formatOrderDate(date), formatOrderTime(time)})),
        bytes);
}

} // namespace

// Each private slot is one Qt Test function; a slot named x_data fills the rows that the slot x
// then runs once per row.
class TestTakings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amounts_data();
    void amounts();
    void averageAndShare_data();
    void averageAndShare();
    void orderLines_data();
    void orderLines();
    void quickPeriods_data();
    void quickPeriods();
    void archiveNames_data();
    void archiveNames();
    void periodSelection_data();
    void periodSelection();
    void latestDayWithOrders();
    void figures_data();
    void figures();
    void sumsStayExact_data();
    void sumsStayExact();
    void groupings();
    void chartBars();
    void problemsOfTheFixture();
    void problemFiles_data();
    void problemFiles();
    void windows1252AndMarkedFilesCountAlike();
    void csvFields_data();
    void csvFields();
    void csvBytes();
    void csvFormulasStayText_data();
    void csvFormulasStayText();
    void csvIsWrittenAtomically();
    void printout();
    void centsAndColumns_data();
    void centsAndColumns();
    void cancellingStopsTheReading();
    void exampleFortnight();
};

// Units are ten-thousandths of a euro, so 12,50 reads as 125000 and its money text keeps two
// decimals.
void TestTakings::amounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("moneyText");

    // All valid rows share this status, cast to int because the column holds an int.
    const auto read = static_cast<int>(LineAmountStatus::Valid);
    QTest::newRow("two decimals") << u"12,50"_s << read << qint64(125'000) << u"12,50"_s;
    QTest::newRow("one ten-thousandth") << u"0,0001"_s << read << qint64(1) << u"0,0001"_s;
    QTest::newRow("discount") << u"-2,00"_s << read << qint64(-20'000) << u"-2,00"_s;
    // Blanks around the number and a leading plus are accepted; 3 becomes 30000 units and the text
    // is written with two decimals.
    QTest::newRow("blanks and plus") << u"  +3 "_s << read << qint64(30'000) << u"3,00"_s;
    // A lone comma reads as a valid zero, not as a failure.
    QTest::newRow("lone comma is nothing") << u","_s << read << qint64(0) << u"0,00"_s;
    // Zeros past the fourth decimal are dropped: 1,250000 is 12500 units. A non-zero fifth
    // decimal, as in the fifth-decimal row, is refused as TooManyDecimals.
    QTest::newRow("zeros after the fourth decimal") << u"1,250000"_s << read << qint64(12'500) << u"1,25"_s;
    QTest::newRow("three decimals") << u"1,125"_s << read << qint64(11'250) << u"1,125"_s;
    // A billion euros is 1e13 units and is still accepted; one ten-thousandth more, in the
    // just-over-a-billion row, is TooLarge.
    QTest::newRow("a billion") << u"1000000000"_s << read << qint64(1'000'000'000) * 10'000 << u"1000000000,00"_s;
    // A letter in place of a digit, a decimal point, an exponent or nothing at all are each
    // NotMoney, with no amount.
    QTest::newRow("letter O for a zero") << u"7,5O"_s << static_cast<int>(LineAmountStatus::NotMoney) << qint64(0)
                                         << QString();
    QTest::newRow("point") << u"1.50"_s << static_cast<int>(LineAmountStatus::NotMoney) << qint64(0) << QString();
    QTest::newRow("exponent") << u"1E3"_s << static_cast<int>(LineAmountStatus::NotMoney) << qint64(0) << QString();
    QTest::newRow("empty") << QString() << static_cast<int>(LineAmountStatus::NotMoney) << qint64(0) << QString();
    QTest::newRow("fifth decimal") << u"1,00005"_s << static_cast<int>(LineAmountStatus::TooManyDecimals) << qint64(0)
                                   << QString();
    QTest::newRow("just over a billion") << u"1000000000,0001"_s << static_cast<int>(LineAmountStatus::TooLarge)
                                         << qint64(0) << QString();
    // Too many digits count as TooLarge, not NotMoney, whatever the sign.
    QTest::newRow("twenty digits") << u"-99999999999999999999"_s << static_cast<int>(LineAmountStatus::TooLarge)
                                   << qint64(0) << QString();
}

void TestTakings::amounts()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(qint64, units);
    QFETCH(QString, moneyText);

    const LineAmount amount = readLineAmount(text);
    QCOMPARE(static_cast<int>(amount.status), status);
    // A refused amount is checked only for its status; units and texts are compared only for valid
    // ones.
    if (!amount.isValid())
        return;
    // Money built from the same ten-thousandths must compare equal to the amount read.
    QCOMPARE(amount.amount, Money::fromTenThousandths(units));
    QCOMPARE(amount.amount.text(), moneyText);
    // The program's money text of the same amount is the same text.
    QCOMPARE(NormaliseMoneyText(text), moneyText);
}

// Each row gives an order total and an order count for the average, and a part and a whole, in
// ten-thousandths, for the share in percent with one decimal.
void TestTakings::averageAndShare_data()
{
    QTest::addColumn<qint64>("takings");
    QTest::addColumn<qint64>("orders");
    QTest::addColumn<QString>("average");
    QTest::addColumn<qint64>("part");
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<QString>("share");

    // 100050 units is 10,005, rounded up to 10,01; a part of 1 in a whole of 8 is 12,5 percent.
    QTest::newRow("half a cent up") << qint64(100'050) << qint64(1) << u"10,01"_s << qint64(1) << qint64(8)
                                    << u"12,5"_s;
    // 300150 over 3 orders is 100050 units each, so the division comes before the rounding and
    // again gives 10,01.
    QTest::newRow("half a cent over three orders")
        << qint64(300'150) << qint64(3) << u"10,01"_s << qint64(1'000'000) << qint64(3'000'000) << u"33,3"_s;
    // 100049 units is 10,0049, which rounds down to 10,00; 100049 of 200000 is 50,0245 percent,
    // shown as 50,0.
    QTest::newRow("just under half a cent")
        << qint64(100'049) << qint64(1) << u"10,00"_s << qint64(100'049) << qint64(200'000) << u"50,0"_s;
    // A negative half cent rounds away from zero to -10,01, and a negative part of a positive
    // whole gives a negative share.
    QTest::newRow("negative half away from zero")
        << qint64(-100'050) << qint64(1) << u"-10,01"_s << qint64(-100'050) << qint64(1'000'000) << u"-10,0"_s;
    // 2000000 units over 3 is 66,6667 euros, shown as 66,67; two thirds as a share is 66,7.
    QTest::newRow("thirds") << qint64(2'000'000) << qint64(3) << u"66,67"_s << qint64(2'000'000) << qint64(3'000'000)
                            << u"66,7"_s;
    // No orders give an average of 0,00 rather than a division by zero, and a whole of zero gives
    // an empty share.
    QTest::newRow("nothing") << qint64(0) << qint64(0) << u"0,00"_s << qint64(0) << qint64(0) << QString();
    // A whole below zero has no share either, so the text stays empty.
    QTest::newRow("a whole of discounts has no share")
        << qint64(-20'000) << qint64(1) << u"-2,00"_s << qint64(-20'000) << qint64(-20'000) << QString();
}

void TestTakings::averageAndShare()
{
    QFETCH(qint64, takings);
    QFETCH(qint64, orders);
    QFETCH(QString, average);
    QFETCH(qint64, part);
    QFETCH(qint64, whole);
    QFETCH(QString, share);

    // The average is taken over the order count first and only its text is compared.
    QCOMPARE(Money::fromTenThousandths(takings).averageOver(orders).text(), average);
    QCOMPARE(Money::fromTenThousandths(part).shareText(Money::fromTenThousandths(whole)), share);
}

// Each row is a line as the reader hands it over, with its expected quantity text, numeric
// quantity, dish name, whether the amount was read, the amount in ten-thousandths and whether the
// line counts as a note.
void TestTakings::orderLines_data()
{
    QTest::addColumn<QString>("line"); // as the reader gives it: trimmed
    QTest::addColumn<QString>("quantityText");
    QTest::addColumn<qint64>("quantity"); // -1: not a number
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("amountRead");
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<bool>("note");

    // Builds the line as the order screen writes it and trims its blanks, the form the reader
    // gives to OrderLine.
    const auto stored = [](QStringView q, QStringView n, QStringView a) { return trimBlanks(buildOrderLine(q, n, a)); };
    QTest::newRow("as built") << stored(u"2", u"Bruschetta", u"7,00") << u"2"_s << qint64(2) << u"Bruschetta"_s << true
                              << qint64(70'000) << false;
    // A quantity of four digits still fits its column; 1200,00 is 12000000 units.
    QTest::newRow("four-digit quantity") << stored(u"1000", u"Caffè", u"1200,00") << u"1000"_s << qint64(1000)
                                         << u"Caffè"_s << true << qint64(12'000'000) << false;
    QTest::newRow("discount") << stored(u"1", u"Sconto", u"-5,00") << u"1"_s << qint64(1) << u"Sconto"_s << true
                              << qint64(-50'000) << false;
    // A quantity in words keeps its text but has no number, so quantity() is empty and the column
    // shows -1; its amount is still read.
    QTest::newRow("quantity in words") << stored(u"due", u"Diavola", u"15,00") << u"due"_s << qint64(-1) << u"Diavola"_s
                                       << true << qint64(150'000) << false;
    // No quantity and a zero amount make a note, even though the blanks before the name were
    // trimmed away.
    QTest::newRow("note lost its leading blanks") << stored(u"", u"Senza glutine", u"0,00") << QString() << qint64(-1)
                                                  << u"Senza glutine"_s << true << qint64(0) << true;
    // No quantity but a non-zero amount is a counted line, not a note.
    QTest::newRow("no quantity, but money") << stored(u"", u"Coperto", u"2,00") << QString() << qint64(-1)
                                            << u"Coperto"_s << true << qint64(20'000) << false;
    // A line with nothing but a zero amount is a note with an empty name.
    QTest::newRow("nothing but the amount")
        << stored(u"", u"", u"0,00") << QString() << qint64(-1) << QString() << true << qint64(0) << true;
    // A double blank and a euro sign inside the name stay part of the name.
    QTest::newRow("name holding the separator") << stored(u"1", u"Menu  € fisso", u"25,00") << u"1"_s << qint64(1)
                                                << u"Menu  € fisso"_s << true << qint64(250'000) << false;
    // An amount with a letter in it is not read, and the amount is then compared as zero.
    QTest::newRow("amount with a letter")
        << stored(u"1", u"Diavola", u"7,5O") << u"1"_s << qint64(1) << u"Diavola"_s << false << qint64(0) << false;
    QTest::newRow("no amount") << stored(u"1", u"Diavola", u"") << u"1"_s << qint64(1) << u"Diavola"_s << false
                               << qint64(0) << false;
    // A hand-typed line not in the columns: the quantity text is its first four characters, "2
    // Pi", the rest becomes the name, and no amount is read.
    QTest::newRow("written by hand, not in columns")
        << u"2 Pizza 8,00"_s << u"2 Pi"_s << qint64(-1) << u"zza 8,00"_s << false << qint64(0) << false;
}

void TestTakings::orderLines()
{
    QFETCH(QString, line);
    QFETCH(QString, quantityText);
    QFETCH(qint64, quantity);
    QFETCH(QString, name);
    QFETCH(bool, amountRead);
    QFETCH(qint64, amount);
    QFETCH(bool, note);

    const OrderLine parsed(line);
    QCOMPARE(parsed.quantityText().toString(), quantityText);
    // An absent quantity maps to -1, the marker the data column uses.
    QCOMPARE(parsed.quantity().value_or(-1), quantity);
    QCOMPARE(parsed.name().toString(), name);
    QCOMPARE(parsed.amount().isValid(), amountRead);
    // For lines whose amount was not read this compares against zero, so an unread amount holds
    // zero money.
    QCOMPARE(parsed.amount().amount, Money::fromTenThousandths(amount));
    // True only for the note rows above: empty or non-numeric quantity together with a zero
    // amount.
    QCOMPARE(parsed.isZeroWithoutQuantity(), note);
}

void TestTakings::quickPeriods_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("label");

    // Adds one row with the choice cast to int, as the column stores it.
    const auto row = [](const char *name, QuickPeriod choice, QDate today, QDate from, QDate to, const QString &label) {
        QTest::newRow(name) << static_cast<int>(choice) << today << from << to << label;
    };
    row("today", QuickPeriod::Today, day(15, 12, 2026), day(15, 12, 2026), day(15, 12, 2026), u"Oggi"_s);
    // Yesterday on 1 January 2027 falls in the year before.
    row("yesterday over the year's start", QuickPeriod::Yesterday, day(1, 1, 2027), day(31, 12, 2026),
        day(31, 12, 2026), u"Ieri"_s);
    // The seven days include today: back from 3 March 2028 over the leap day gives 26, 27, 28, 29
    // February and 1, 2, 3 March.
    row("seven days over the month's start", QuickPeriod::LastSevenDays, day(3, 3, 2028), day(26, 2, 2028),
        day(3, 3, 2028), u"Ultimi 7 giorni"_s);
    // On the first of the month this month is a single day.
    row("this month on its first day", QuickPeriod::ThisMonth, day(1, 12, 2026), day(1, 12, 2026), day(1, 12, 2026),
        u"Questo mese"_s);
    row("this month", QuickPeriod::ThisMonth, day(15, 12, 2026), day(1, 12, 2026), day(15, 12, 2026), u"Questo mese"_s);
    // Last month seen from 31 March 2028 is the whole of February, ending on the 29th of the leap
    // year.
    row("last month, leap February", QuickPeriod::LastMonth, day(31, 3, 2028), day(1, 2, 2028), day(29, 2, 2028),
        u"Mese scorso"_s);
    // Last month in January is December of the previous year.
    row("last month over the year's start", QuickPeriod::LastMonth, day(10, 1, 2027), day(1, 12, 2026),
        day(31, 12, 2026), u"Mese scorso"_s);
}

void TestTakings::quickPeriods()
{
    QFETCH(int, choice);
    QFETCH(QDate, today);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, label);

    // The day taken as today is passed in, so the result does not depend on the clock.
    const TakingsPeriod period = quickPeriod(static_cast<QuickPeriod>(choice), today);
    QCOMPARE(period.from, from);
    QCOMPARE(period.to, to);
    // The label depends only on the choice, not on the day.
    QCOMPARE(quickPeriodLabel(static_cast<QuickPeriod>(choice)), label);
}

// An empty table in a row means the name must not be read as an archive name at all.
void TestTakings::archiveNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("table"); // empty: not an archive name
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");

    // A saved name holds the table, the date as dd.mm.yyyy and the time as hh.mm.ss before .eur.
    QTest::newRow("as saved") << u"Comanda al tavolo 12 del giorno 06.11.2023 alle ore 20.05.42.eur"_s << u"12"_s
                              << day(6, 11, 2023) << QTime(20, 5, 42);
    // Blanks inside the table name are kept.
    QTest::newRow("inner blanks") << u"Comanda al tavolo Sala 2 del giorno 31.12.2026 alle ore 23.59.59.eur"_s
                                  << u"Sala 2"_s << day(31, 12, 2026) << QTime(23, 59, 59);
    // Names are matched without regard to case, as Windows treats file names.
    QTest::newRow("case as on Windows") << u"COMANDA AL TAVOLO 3 DEL GIORNO 01.12.2026 ALLE ORE 10.00.00.EUR"_s
                                        << u"3"_s << day(1, 12, 2026) << QTime(10, 0, 0);
    // The date and time are taken from the tail of the name, so a table that itself looks like a
    // date and time stays whole.
    QTest::newRow("table named like the tail")
        << u"Comanda al tavolo 7 del giorno 01.01.2020 alle ore 10.00.00 del giorno 02.12.2026 alle ore 12.00.00.eur"_s
        << u"7 del giorno 01.01.2020 alle ore 10.00.00"_s << day(2, 12, 2026) << QTime(12, 0, 0);
    // Without a date and time the name is no archive name.
    QTest::newRow("copy made by hand") << u"Comanda al tavolo 12 copia.eur"_s << QString() << QDate() << QTime();
    // An empty table is refused even though the rest is well formed.
    QTest::newRow("no table") << u"Comanda al tavolo  del giorno 06.11.2023 alle ore 20.05.42.eur"_s << QString()
                              << QDate() << QTime();
    // A day that does not exist is refused, as is hour 24 below.
    QTest::newRow("31 February") << u"Comanda al tavolo 1 del giorno 31.02.2026 alle ore 20.05.42.eur"_s << QString()
                                 << QDate() << QTime();
    QTest::newRow("hour 24") << u"Comanda al tavolo 1 del giorno 01.02.2026 alle ore 24.00.00.eur"_s << QString()
                             << QDate() << QTime();
    // The name must end in .eur; anything after it makes it no archive name.
    QTest::newRow("other extension") << u"Comanda al tavolo 1 del giorno 01.02.2026 alle ore 20.00.00.eur.bak"_s
                                     << QString() << QDate() << QTime();
}

void TestTakings::archiveNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, table);
    QFETCH(QDate, date);
    QFETCH(QTime, time);

    const std::optional<ArchiveNameParts> parts = readArchiveName(fileName);
    // A name is read exactly when the row gives a table.
    QCOMPARE(parts.has_value(), !table.isEmpty());
    if (!parts)
        return;
    QCOMPARE(parts->table, table);
    QCOMPARE(parts->date, date);
    QCOMPARE(parts->time, time);
    // The archive's own reader of names agrees.
    const std::optional<OrderHeader> header = parseArchiveFileName(fileName);
    QVERIFY(header);
    QCOMPARE(header->table, table);
    QCOMPARE(header->date, formatOrderDate(date));
}

void TestTakings::periodSelection_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("expected");

    // Names of the fixture orders; tables "sala 2" and "Sala 2" differ only in case.
    const QString nov30 = u"Comanda al tavolo 5 del giorno 30.11.2026 alle ore 20.15.00.eur"_s;
    const QString dec1Lunch = u"Comanda al tavolo 12 del giorno 01.12.2026 alle ore 12.30.05.eur"_s;
    const QString dec1Afternoon = u"Comanda al tavolo sala 2 del giorno 01.12.2026 alle ore 13.05.40.eur"_s;
    const QString dec1Dinner = u"Comanda al tavolo Sala 2 del giorno 01.12.2026 alle ore 20.45.10.eur"_s;
    const QString dec2 = u"Comanda al tavolo 5 del giorno 02.12.2026 alle ore 19.59.59.eur"_s;
    const QString jan1 = u"Comanda al tavolo 9 del giorno 01.01.2027 alle ore 12.00.00.eur"_s;

    // Within one day the orders come in order of time.
    QTest::newRow("one day, by time") << day(1, 12, 2026) << day(1, 12, 2026)
                                      << QStringList{dec1Lunch, dec1Afternoon, dec1Dinner};
    // Across a month's end the orders come in order of date, then time.
    QTest::newRow("across the month's end")
        << day(30, 11, 2026) << day(1, 12, 2026) << QStringList{nov30, dec1Lunch, dec1Afternoon, dec1Dinner};
    QTest::newRow("November") << day(1, 11, 2026) << day(30, 11, 2026) << QStringList{nov30};
    QTest::newRow("December") << day(1, 12, 2026) << day(31, 12, 2026)
                              << QStringList{dec1Lunch, dec1Afternoon, dec1Dinner, dec2};
    // Only the order of 1 January falls in this period; the fixture has nothing on 31 December.
    QTest::newRow("across the year's end") << day(31, 12, 2026) << day(1, 1, 2027) << QStringList{jan1};
    QTest::newRow("a day without orders") << day(15, 12, 2026) << day(15, 12, 2026) << QStringList{};
    // A start after the end selects nothing and is no error.
    QTest::newRow("start after end") << day(2, 12, 2026) << day(1, 12, 2026) << QStringList{};
}

void TestTakings::periodSelection()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, expected);

    // Files are picked by their names alone.
    const PeriodFiles files = listPeriodFiles(kFixture, TakingsPeriod{from, to});
    QStringList names;
    for (const ArchiveNameParts &order : files.orders)
        names.append(order.fileName);
    QCOMPARE(names, expected);
    // A name without an order date belongs to no period and is named in every one, as is a
    // name whose day does not exist.
    QCOMPARE(files.otherNames, (QStringList{u"Comanda al tavolo 12 copia.eur"_s,
                                            u"Comanda al tavolo 3 del giorno 31.02.2026 alle ore 20.00.00.eur"_s,
                                            u"copia vecchia.eur"_s}));
}

void TestTakings::latestDayWithOrders()
{
    // Every .eur name of the fixture, orders and non-orders alike.
    const QStringList names = listEurFileNames(kFixture);
    // The latest day with orders on or before 15 December is 2 December.
    QCOMPARE(latestOrderDay(names, day(15, 12, 2026)), day(2, 12, 2026));
    // The bound itself counts when it has orders.
    QCOMPARE(latestOrderDay(names, day(1, 12, 2026)), day(1, 12, 2026));
    // Without a bound the latest day overall is 1 January 2027.
    QCOMPARE(latestOrderDay(names), day(1, 1, 2027));
    // The fixture's first order is on 30 November, so nothing lies on or before 29 November and
    // the date is invalid.
    QVERIFY(!latestOrderDay(names, day(29, 11, 2026)).isValid());
    // The message writes the date as dd/mm/yyyy after an em dash.
    QCOMPARE(noOrdersTodayText(day(7, 11, 2023)),
             u"Nessuna comanda oggi \u2014 vedi l'ultima giornata con comande: 07/11/2023"_s);
}

void TestTakings::figures_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("takings");
    QTest::addColumn<qint64>("orders");
    QTest::addColumn<QString>("average");
    QTest::addColumn<qint64>("tables");

    // 16,0001 + 16,00 + 18,00 (the line with a letter in its amount is not counted), tables
    // 12 and "sala 2" written twice.
    QTest::newRow("one day") << day(1, 12, 2026) << day(1, 12, 2026) << u"50,0001"_s << qint64(3) << u"16,67"_s
                             << qint64(2);
    // Adds the 1,50 of 2 December: 51,5001 over 4 orders is 12,875, rounded up to 12,88, and table
    // 5 makes 3 tables.
    QTest::newRow("two days") << day(1, 12, 2026) << day(2, 12, 2026) << u"51,5001"_s << qint64(4) << u"12,88"_s
                              << qint64(3);
    // Adds the 13,50 of 30 November: 63,5001 over 4 orders is 15,875, shown as 15,88.
    QTest::newRow("across the month's end")
        << day(30, 11, 2026) << day(1, 12, 2026) << u"63,5001"_s << qint64(4) << u"15,88"_s << qint64(3);
    // The single order of January 2027.
    QTest::newRow("next year") << day(1, 1, 2027) << day(31, 1, 2027) << u"8,50"_s << qint64(1) << u"8,50"_s
                               << qint64(1);
    // A day without orders gives zero everywhere, the average included.
    QTest::newRow("no orders") << day(15, 12, 2026) << day(15, 12, 2026) << u"0,00"_s << qint64(0) << u"0,00"_s
                               << qint64(0);
}

void TestTakings::figures()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, takings);
    QFETCH(qint64, orders);
    QFETCH(QString, average);
    QFETCH(qint64, tables);

    const TakingsSummary summary = fixtureSummary(from, to);
    QVERIFY(!summary.cancelled);
    QCOMPARE(summary.takings.text(), takings);
    QCOMPARE(summary.orderCount(), orders);
    QCOMPARE(summary.average().text(), average);
    QCOMPARE(summary.tableCount(), tables);
}

// Each row repeats one order of the given lines, so any drift of a binary fraction would show in
// the total.
void TestTakings::sumsStayExact_data()
{
    QTest::addColumn<QStringList>("amounts"); // the lines of one order
    QTest::addColumn<int>("orders");          // how many such orders
    QTest::addColumn<QString>("takings");

    // A thousand lines of 0,10 sum to exactly 100,00.
    QTest::newRow("a thousand lines of 0,10") << QStringList(1000, u"0,10"_s) << 1 << u"100,00"_s;
    // 33 lines of 0,0001 in each of 303 orders are 9999 units, 0,9999.
    QTest::newRow("ten-thousandths in many orders") << QStringList(33, u"0,0001"_s) << 303 << u"0,9999"_s;
    // Each order sums to 1,125 - 0,125 + 0,30 - 0,30 = 1,00, so 250 orders give 250,00.
    QTest::newRow("discounts cancel exactly")
        << QStringList{u"1,125"_s, u"-0,125"_s, u"0,30"_s, u"-0,30"_s} << 250 << u"250,00"_s;
    // 0,3333 + 0,3333 + 0,3334 is exactly 1,00, times 100 orders.
    QTest::newRow("thirds of a euro") << QStringList{u"0,3333"_s, u"0,3333"_s, u"0,3334"_s} << 100 << u"100,00"_s;
}

void TestTakings::sumsStayExact()
{
    QFETCH(QStringList, amounts);
    QFETCH(int, orders);
    QFETCH(QString, takings);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList lines;
    for (const QString &amount : amounts)
        lines.append(buildOrderLine(u"1", u"Coperto", amount));
    for (int i = 0; i < orders; ++i)
        QVERIFY(writeOrder(dir.path(), QString::number(i % 7), day(3, 12, 2026), QTime(0, 0).addSecs(i), lines));
    const TakingsSummary summary = summariseTakings(dir.path(), TakingsPeriod{day(3, 12, 2026), day(3, 12, 2026)});
    QCOMPARE(summary.orderCount(), qint64(orders));
    QCOMPARE(summary.takings.text(), takings);
    QCOMPARE(summary.dishes.size(), 1);
    QCOMPARE(summary.dishes[0].amount.text(), takings);
    // One unit per line: the lines of an order times the orders.
    QCOMPARE(summary.dishes[0].quantity, qint64(amounts.size()) * orders);
}

void TestTakings::groupings()
{
    const TakingsSummary summary = fixtureSummary(day(30, 11, 2026), day(2, 12, 2026));
    // The fixture from 30 November to 2 December sums to 65,0001, the whole for every share below.
    QCOMPARE(summary.takings.text(), u"65,0001"_s);

    QStringList dishes;
    for (const DishTakings &dish : summary.dishes)
        dishes.append(dish.name + u'|' + dish.category + u'|' + QString::number(dish.quantity) + u'|'
                      + dish.amount.text() + u'|' + dish.amount.shareText(summary.takings));
    // Best sold first; the quantity in words counts its amount but not a portion; dishes of
    // no current price list are Altro.
    const QStringList expectedDishes{
        u"Margherita|Pizze|5|30,00|46,2"_s,      u"Spaghetti alla carbonara|Primi|2|18,00|27,7"_s,
        u"Acqua minerale|Bevande|2|3,00|4,6"_s,  u"Lasagne|Primi|1|8,50|13,1"_s,
        u"Vino della casa|Altro|1|0,0001|0,0"_s, u"Sconto|Altro|1|-2,00|-3,1"_s,
        u"Diavola|Pizze|0|7,50|11,5"_s,
    };
    QCOMPARE(dishes, expectedDishes);

    QStringList categories;
    for (const CategoryTakings &category : summary.categories)
        categories.append(category.category + u'|' + QString::number(category.quantity) + u'|'
                          + category.amount.text());
    // Pizze counts 5 because the Diavola in words adds its amount but no portion; Altro is 0,0001
    // - 2,00 = -1,9999 over 2 lines.
    QCOMPARE(categories,
             (QStringList{u"Primi|3|26,50"_s, u"Pizze|5|37,50"_s, u"Bevande|2|3,00"_s, u"Altro|2|-1,9999"_s}));

    QStringList tables;
    for (const TableTakings &table : summary.tables)
        tables.append(table.table + u'|' + table.fileNames.join(u',') + u'|' + table.amount.text());
    // "sala 2" and "Sala 2" make one table under the spelling of the earlier order; table 5 adds
    // 13,50 and 1,50 over two days.
    QCOMPARE(tables, (QStringList{
                         u"12|Comanda al tavolo 12 del giorno 01.12.2026 alle ore 12.30.05.eur|16,0001"_s,
                         u"5|Comanda al tavolo 5 del giorno 30.11.2026 alle ore 20.15.00.eur,"
                         u"Comanda al tavolo 5 del giorno 02.12.2026 alle ore 19.59.59.eur|15,00"_s,
                         u"sala 2|Comanda al tavolo sala 2 del giorno 01.12.2026 alle ore 13.05.40.eur,"
                         u"Comanda al tavolo Sala 2 del giorno 01.12.2026 alle ore 20.45.10.eur|34,00"_s,
                     }));

    // Every counted line points at its order and dish; the note is not a line.
    Money sum;
    // line.dish indexes summary.dishes, and the lines must add up to the takings exactly.
    for (const TakingsLine &line : summary.lines) {
        sum += line.amount;
        QVERIFY(summary.dishes[line.dish].name != u"Senza glutine"_s);
    }
    QCOMPARE(sum, summary.takings);
}

void TestTakings::chartBars()
{
    const TakingsSummary oneDay = fixtureSummary(day(1, 12, 2026), day(1, 12, 2026));
    // A one-day period gives one bar per hour of the day.
    QCOMPARE(oneDay.bars.size(), 24);
    QStringList hours;
    for (const TakingsBar &bar : oneDay.bars) {
        // Bars come in hour order, so each bar's hour equals its position.
        QCOMPARE(bar.hour, hours.size());
        if (bar.orders > 0)
            hours.append(QString::number(bar.hour) + u'|' + QString::number(bar.orders) + u'|' + bar.amount.text());
        else
            hours.append(QString());
    }
    // Hours without orders were kept as empty strings to check the position, and are dropped now.
    hours.removeAll(QString());
    QCOMPARE(hours, (QStringList{u"12|1|16,0001"_s, u"13|1|16,00"_s, u"20|1|18,00"_s}));

    // Every day of the period, days without orders included.
    const TakingsSummary days = fixtureSummary(day(29, 11, 2026), day(3, 12, 2026));
    QStringList bars;
    for (const TakingsBar &bar : days.bars)
        bars.append(formatOrderDate(bar.date) + u'|' + QString::number(bar.hour) + u'|' + bar.amount.text());
    QCOMPARE(bars, (QStringList{u"29/11/2026|-1|0,00"_s, u"30/11/2026|-1|13,50"_s, u"01/12/2026|-1|50,0001"_s,
                                u"02/12/2026|-1|1,50"_s, u"03/12/2026|-1|0,00"_s}));
}

void TestTakings::problemsOfTheFixture()
{
    const TakingsSummary summary = fixtureSummary(day(1, 12, 2026), day(2, 12, 2026));
    QStringList problems;
    for (const TakingsProblem &problem : summary.problems)
        problems.append(problem.fileName + u'|' + QString::number(problem.lineNumber) + u'|' + problem.reason);
    // A blank line among an order's lines is listed as the unreadable lines are; the rest of
    // its order counts.
    QCOMPARE(
        problems,
        (QStringList{
            u"Comanda al tavolo sala 2 del giorno 01.12.2026 alle ore 13.05.40.eur|3|riga vuota: nessun importo da leggere"_s,
            u"Comanda al tavolo Sala 2 del giorno 01.12.2026 alle ore 20.45.10.eur|2|importo non leggibile"_s,
        }));
    // The blank line is reported as a BlankLine kind, listed with the unreadable lines.
    QCOMPARE(static_cast<int>(summary.problems[0].kind), static_cast<int>(TakingsProblemKind::BlankLine));
    // The line text is kept trimmed, as the reader gives it.
    QCOMPARE(summary.problems[1].lineText, trimBlanks(buildOrderLine(u"1", u"Diavola", u"7,5O")));
    // The count is of files with problems, here two, one problem each.
    QCOMPARE(summary.problemFileCount(), 2);
    QCOMPARE(unreadableOrdersText(summary.problemFileCount()), u"2 comande con righe non leggibili"_s);

    // Files that are not orders are listed apart, in every period, and are no damaged order.
    const QStringList notOrders{u"Comanda al tavolo 12 copia.eur"_s,
                                u"Comanda al tavolo 3 del giorno 31.02.2026 alle ore 20.00.00.eur"_s,
                                u"copia vecchia.eur"_s};
    // The unrecognised names are listed even though they fall in no period.
    QCOMPARE(summary.unrecognisedFiles, notOrders);
    QCOMPARE(unrecognisedFilesText(3), u"3 file non riconosciuti come comande"_s);
    QCOMPARE(unrecognisedFilesText(1), u"1 file non riconosciuto come comanda"_s);
    // A quiet day has no damaged orders but still lists the same unrecognised files.
    const TakingsSummary quiet = fixtureSummary(day(2, 12, 2026), day(2, 12, 2026));
    QVERIFY(quiet.problems.isEmpty());
    QCOMPARE(quiet.problemFileCount(), 0);
    QCOMPARE(quiet.unrecognisedFiles, notOrders);

    QCOMPARE(summary.quantityNotices.size(), 1);
    QCOMPARE(summary.quantityNotices[0].fileName,
             u"Comanda al tavolo sala 2 del giorno 01.12.2026 alle ore 13.05.40.eur"_s);
    QCOMPARE(summary.quantityNotices[0].lineNumber, 2);
    // One notice uses the singular wording.
    QCOMPARE(quantityNoticesText(1), u"1 riga con quantità non numerica: conta nell'incasso ma non nelle quantità"_s);
}

void TestTakings::problemFiles_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qsizetype>("lineNumber");
    QTest::addColumn<QString>("takings"); // what still counts
    QTest::addColumn<qint64>("orders");

    // A link to a file outside the folder is refused as unreadable, though that file holds a valid
    // order; nothing counts.
    QTest::newRow("link out of the folder") << u"link out"_s << static_cast<int>(TakingsProblemKind::UnreadableFile)
                                            << qsizetype(0) << u"0,00"_s << qint64(0);
    QTest::newRow("link leading nowhere") << u"dangling link"_s << static_cast<int>(TakingsProblemKind::UnreadableFile)
                                          << qsizetype(0) << u"0,00"_s << qint64(0);
    // A file one byte over the limit is refused as too big.
    QTest::newRow("too big") << u"big"_s << static_cast<int>(TakingsProblemKind::FileTooBig) << qsizetype(0)
                             << u"0,00"_s << qint64(0);
    QTest::newRow("empty") << u"empty"_s << static_cast<int>(TakingsProblemKind::EmptyFile) << qsizetype(0) << u"0,00"_s
                           << qint64(0);
    QTest::newRow("cut by a NUL") << u"nul"_s << static_cast<int>(TakingsProblemKind::CutAtNul) << qsizetype(2)
                                  << u"4,00"_s << qint64(1);
    QTest::newRow("fifth decimal") << u"decimals"_s << static_cast<int>(TakingsProblemKind::UnreadableAmount)
                                   << qsizetype(2) << u"4,00"_s << qint64(1);
}

void TestTakings::problemFiles()
{
    QFETCH(QString, setup);
    QFETCH(int, kind);
    QFETCH(qsizetype, lineNumber);
    QFETCH(QString, takings);
    QFETCH(qint64, orders);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The orders go into a subfolder so that outside.eur lies outside it.
    QVERIFY(QDir(dir.path()).mkdir(u"cassa"_s));
    const QString folder = dir.filePath(u"cassa"_s);
    const QString outside = dir.filePath(u"outside.eur"_s);
    const QString name = u"Comanda al tavolo 4 del giorno 05.12.2026 alle ore 21.00.00.eur"_s;
    const QString path = QDir(folder).filePath(name);
    // A valid first line, 2 Tiramisù at 4,00, used both outside and inside the folder.
    const QByteArray first = encodeWindows1252(buildOrderLine(u"2", u"Tiramisù", u"4,00")) + "\r\n";
    QVERIFY(writeBytes(outside, first));
    if (setup == u"link out") {
        QVERIFY(QFile::link(outside, path));
    } else if (setup == u"dangling link") {
        QVERIFY(QFile::link(QDir(folder).filePath(u"gone.eur"_s), path));
    } else if (setup == u"big") {
        // Resizing sets the size one byte past kMaxDataFileBytes without writing any content.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kMaxDataFileBytes + 1));
    } else if (setup == u"empty") {
        QVERIFY(writeBytes(path, {}));
    } else if (setup == u"nul") {
        // A NUL byte between two whole lines.
        QVERIFY(writeBytes(path, first + QByteArray(1, '\0')
                                     + encodeWindows1252(buildOrderLine(u"1", u"Caffè", u"1,20")) + "\r\n"));
    } else if (setup == u"decimals") {
        QVERIFY(writeBytes(path, first + encodeWindows1252(buildOrderLine(u"1", u"Caffè", u"1,00005")) + "\r\n"));
    }
    // An order of another day that cannot be read either: names are matched first, so it is
    // never opened and never reported.
    QVERIFY(QFile::link(outside,
                        QDir(folder).filePath(u"Comanda al tavolo 4 del giorno 04.12.2026 alle ore 21.00.00.eur"_s)));

    // Only 5 December is summarised, so the link named for 4 December is never opened.
    const TakingsSummary summary = summariseTakings(folder, TakingsPeriod{day(5, 12, 2026), day(5, 12, 2026)});
    // Exactly one problem, the file of 5 December, however it was damaged.
    QCOMPARE(summary.problems.size(), 1);
    QCOMPARE(static_cast<int>(summary.problems[0].kind), kind);
    QCOMPARE(summary.problems[0].fileName, name);
    QCOMPARE(summary.problems[0].lineNumber, lineNumber);
    QVERIFY(!summary.problems[0].reason.isEmpty());
    QCOMPARE(summary.takings.text(), takings);
    QCOMPARE(summary.orderCount(), orders);
}

void TestTakings::windows1252AndMarkedFilesCountAlike()
{
    // The same order once as the order screen writes it and once in UTF-8 with its mark (a
    // file edited elsewhere): read from the bytes and read as text, every figure is the same,
    // and the same dish is one dish.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path();
    // A price list named Listino_Bevande.lst holding Caffè corretto puts that dish under Bevande
    // in the result.
    QVERIFY(writeListFile(QDir(folder).filePath(u"Listino_Bevande.lst"_s),
                          {buildPriceListLine(u"Caffè corretto", u"1,50")}));
    // The quantity q.b is not a number, the curly quotes exist in Windows-1252 but not in Latin-1,
    // and the last line, with a non-numeric quantity and a zero amount, is a note.
    const QStringList lines{
        buildOrderLine(u"2", u"Caffè corretto", u"3,00"), buildOrderLine(u"q.b", u"Parmigiano", u"1,0000"),
        buildOrderLine(u"1", u"Sconto “fedeltà”", u"-0,5050"), buildOrderLine(u">", u"senza zucchero", u"0,00")};
    // The first order, at 12:00, in Windows-1252 without a mark.
    QVERIFY(writeOrder(folder, u"Sala 2"_s, day(5, 12, 2026), QTime(12, 0), lines));
    // The UTF-8 byte-order mark; each line follows in UTF-8 with CR LF.
    QByteArray marked("\xEF\xBB\xBF");
    for (const QString &line : lines)
        marked += line.toUtf8() + "\r\n";
    // The second order, an hour later, at table "sala 2", which differs from "Sala 2" only in
    // case.
    QVERIFY(writeBytes(QDir(folder).filePath(archiveFileName(OrderHeader{u"sala 2"_s, u"05/12/2026"_s, u"13:00:00"_s})),
                       marked));

    const TakingsSummary summary = summariseTakings(folder, TakingsPeriod{day(5, 12, 2026), day(5, 12, 2026)});
    QVERIFY(summary.problems.isEmpty());
    QCOMPARE(summary.orderCount(), 2);
    // Each order is 3,00 + 1,0000 - 0,5050 = 3,4950, and two of them make 6,99.
    QCOMPARE(summary.takings.text(), u"6,99"_s);
    QStringList dishes;
    for (const DishTakings &dish : summary.dishes)
        dishes.append(
            QStringList{dish.name, dish.category, QString::number(dish.quantity), dish.amount.text()}.join(u'|'));
    // The discount is 2 × -0,5050 = -1,01; Parmigiano counts its 2,00 but no portion.
    QCOMPARE(dishes, (QStringList{u"Caffè corretto|Bevande|4|6,00"_s, u"Sconto “fedeltà”|Altro|2|-1,01"_s,
                                  u"Parmigiano|Altro|0|2,00"_s}));
    // Three counted lines per order, the note excluded: the first three from the 12:00 file, the
    // last three from the 13:00 file.
    QCOMPARE(summary.lines.size(), 6);
    for (qsizetype i = 0; i < 3; ++i) {
        const TakingsLine &fromBytes = summary.lines[i];
        const TakingsLine &fromText = summary.lines[i + 3];
        QCOMPARE(fromBytes.dish, fromText.dish);
        QCOMPARE(fromBytes.amount, fromText.amount);
        QCOMPARE(fromBytes.hasQuantity, fromText.hasQuantity);
        QCOMPARE(fromBytes.quantity, fromText.quantity);
        QCOMPARE(summary.quantityTextOf(fromBytes), summary.quantityTextOf(fromText));
    }
    QCOMPARE(summary.quantityNotices.size(), 2);
    for (const QuantityNotice &notice : summary.quantityNotices) {
        QCOMPARE(notice.lineNumber, 2);
        QCOMPARE(notice.lineText, trimBlanks(lines[1]));
        QCOMPARE(notice.quantityText, u"q.b"_s);
    }
    // Both orders fall under one table despite the case of its name.
    QCOMPARE(summary.tables.size(), 1);
    // The quantity text is written as it stands and the amount 1,0000 as 1,00.
    QVERIFY(takingsLinesCsv(summary).contains(u";q.b;Parmigiano;1,00;Altro;"_s.toUtf8()));
}

void TestTakings::csvFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << u"Sala 2"_s << u"Sala 2"_s;
    // The separator is the semicolon, so a decimal comma needs no quotes.
    QTest::newRow("decimal comma needs no quotes") << u"-2,50"_s << u"-2,50"_s;
    // A field holding the separator is quoted.
    QTest::newRow("separator") << u"Pizza; doppia"_s << u"\"Pizza; doppia\""_s;
    // Quotes inside the field are doubled and the field quoted.
    QTest::newRow("quotes doubled") << u"Vino \"della casa\""_s << u"\"Vino \"\"della casa\"\"\""_s;
    // Any line end inside a field, LF, lone CR or CR LF, is written as CR LF within quotes.
    QTest::newRow("line feed becomes CR LF") << u"Sala\n2"_s << u"\"Sala\r\n2\""_s;
    QTest::newRow("lone CR becomes CR LF") << u"Sala\r2"_s << u"\"Sala\r\n2\""_s;
    QTest::newRow("CR LF stays") << u"Sala\r\n2"_s << u"\"Sala\r\n2\""_s;
}

void TestTakings::csvFields()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    QCOMPARE(csvField(field), written);
}

void TestTakings::csvBytes()
{
    const TakingsSummary dec2 = fixtureSummary(day(2, 12, 2026), day(2, 12, 2026));
    // UTF-8 with its byte-order mark, the header, one row per counted line (the note is not
    // one), CR LF after every row.
    QCOMPARE(takingsLinesCsv(dec2),
             QByteArray("\xEF\xBB\xBF"
                        "data;ora;tavolo;quantit\xC3\xA0;piatto;importo (esatto, fino a 4 decimali);"
                        "portata;file\r\n"
                        "02/12/2026;19:59:59;5;1;Acqua minerale;1,50;Bevande;"
                        "Comanda al tavolo 5 del giorno 02.12.2026 alle ore 19.59.59.eur\r\n"));
    // One dish on 2 December, so its share is 100,0 percent.
    QCOMPARE(takingsDishesCsv(dec2), QByteArray("\xEF\xBB\xBF"
                                                "piatto;portata;quantit\xC3\xA0;importo (esatto, fino a 4 "
                                                "decimali);quota %\r\n"
                                                "Acqua minerale;Bevande;1;1,50;100,0\r\n"));

    // A quantity in words is written as it stands; a discount keeps its sign.
    const QByteArray dec1 = takingsLinesCsv(fixtureSummary(day(1, 12, 2026), day(1, 12, 2026)));
    // The quantity in words appears as written in the quantity column.
    QVERIFY(dec1.contains(";sala 2;due;Diavola;7,50;Pizze;"));
    QVERIFY(dec1.contains("01/12/2026;12:30:05;12;1;Sconto;-2,00;Altro;"));
    QVERIFY(dec1.contains(";Vino della casa;0,0001;Altro;"));
    // Every LF belongs to a CR LF pair.
    QCOMPARE(dec1.count("\r\n"), dec1.count('\n'));
    QVERIFY(dec1.endsWith("\r\n"));

    // Names typed at the till that a spreadsheet would run as formulas stay text; the
    // amounts stay numbers, a discount's minus sign included.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A table and dish names starting with @, = and -, each able to start a spreadsheet formula.
    QVERIFY(writeOrder(dir.path(), u"@Sala"_s, day(3, 12, 2026), QTime(12, 0),
                       {buildOrderLine(u"1", u"=1+1", u"3,00"), buildOrderLine(u"1", u"-Sconto", u"-1,00")}));
    const TakingsSummary formulas = summariseTakings(dir.path(), TakingsPeriod{day(3, 12, 2026), day(3, 12, 2026)});
    const QByteArray lines = takingsLinesCsv(formulas);
    // The text fields get a leading apostrophe while the amount -1,00 keeps its plain minus.
    QVERIFY2(lines.contains(";'@Sala;1;'=1+1;3,00;Altro;"), lines.constData());
    QVERIFY2(lines.contains(";'@Sala;1;'-Sconto;-1,00;Altro;"), lines.constData());
    const QByteArray dishes = takingsDishesCsv(formulas);
    // The dishes file marks the same names the same way.
    QVERIFY2(dishes.contains("\r\n'=1+1;Altro;1;3,00;"), dishes.constData());
    QVERIFY2(dishes.contains("\r\n'-Sconto;Altro;1;-1,00;"), dishes.constData());

    // File names carry both ends of the period as year-month-day.
    QCOMPARE(takingsCsvFileName(TakingsPeriod{day(1, 12, 2026), day(14, 12, 2026)}),
             u"Incassi_2026-12-01_2026-12-14.csv"_s);
    QCOMPARE(dishesCsvFileName(TakingsPeriod{day(1, 12, 2026), day(14, 12, 2026)}),
             u"Incassi_piatti_2026-12-01_2026-12-14.csv"_s);
}

void TestTakings::csvFormulasStayText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << u"Sala 2"_s << u"Sala 2"_s;
    // An empty field stays empty, with no apostrophe.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("equals") << u"=1+1"_s << u"'=1+1"_s;
    QTest::newRow("plus") << u"+39 333"_s << u"'+39 333"_s;
    QTest::newRow("minus") << u"-10% sconto"_s << u"'-10% sconto"_s;
    QTest::newRow("at") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
    // A leading tab or carriage return also gets the apostrophe.
    QTest::newRow("tab") << u"\t=1"_s << u"'\t=1"_s;
    QTest::newRow("carriage return") << u"\r=1"_s << u"'\r=1"_s;
    // Only the first character matters; a sign further in is left alone.
    QTest::newRow("sign inside the text") << u"Sala =2"_s << u"Sala =2"_s;
}

void TestTakings::csvFormulasStayText()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    QCOMPARE(csvTextField(field), written);
}

void TestTakings::csvIsWrittenAtomically()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(u"Incassi.csv"_s);
    // The file already holds other bytes, which the write must replace.
    QVERIFY(writeBytes(path, "old"));
    const QByteArray bytes = takingsLinesCsv(fixtureSummary(day(1, 12, 2026), day(2, 12, 2026)));
    // writeCsvFile reports success through written().
    QVERIFY(writeCsvFile(path, bytes).written());
    QCOMPARE(readBytes(path), bytes);

    // A folder that is not there: the failure is told, nothing is left behind.
    const FileWriteResult failed = writeCsvFile(dir.filePath(u"missing/Incassi.csv"_s), bytes);
    QVERIFY(!failed.written());
    QVERIFY(!failed.reason.isEmpty());
    // Hidden files are listed too, so a left-over temporary file would show beside Incassi.csv.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Incassi.csv"_s});
}

void TestTakings::printout()
{
    const TakingsPeriod period{day(30, 11, 2026), day(2, 12, 2026)};
    // The title writes both ends of the period as dd/mm/yyyy.
    QCOMPARE(takingsPrintTitle(period), u"Riepilogo incassi dal 30/11/2026 al 02/12/2026"_s);
    const TakingsPrintout printout = takingsPrintout(summariseTakings(kFixture, period));
    const QStringList &lines = printout.lines;
    // The printout's lines are the same as the lines takingsPrintLines gives for the same summary.
    QCOMPARE(lines, takingsPrintLines(summariseTakings(kFixture, period)));
    // The first line says the summary does not replace the register's daily fiscal close.
    QCOMPARE(lines.first(),
             u"Riepilogo gestionale: non sostituisce la chiusura fiscale giornaliera del registratore di cassa."_s);
    // Figures in euros and cents, rounded from the exact sum (65,0001).
    const QStringList expected{
        u"Incasso             € 65,00"_s,
        u"Comande             5"_s,
        u"Scontrino medio     € 13,00"_s,
        u"Tavoli serviti      3"_s,
        u"Attenzione: 2 comande con righe non leggibili"_s,
        u"  Comanda al tavolo Sala 2 del giorno 01.12.2026 alle ore 20.45.10.eur"_s,
        u"    riga 2: importo non leggibile"_s,
        u"    riga 3: riga vuota: nessun importo da leggere"_s,
        u"Attenzione: 1 riga con quantità non numerica: conta nell'incasso ma non nelle quantità"_s,
        // The files that are not orders, apart from the damaged orders.
        u"Attenzione: 3 file non riconosciuti come comande, non letti"_s,
        u"  copia vecchia.eur"_s,
        u"  Comanda al tavolo 3 del giorno 31.02.2026 alle ore 20.00.00.eur"_s,
    };
    // Each expected line must appear somewhere; their order is not checked.
    for (const QString &line : expected)
        QVERIFY2(lines.contains(line), qPrintable(line));
    // The warning counts files with problems, two, not the five orders of the period.
    QVERIFY(!lines.contains(u"Attenzione: 5 comande con righe non leggibili"_s));

    // The three tables, each across the page's width, their figures in columns.
    QCOMPARE(printout.tables.size(), 3);
    // The printed tables come as categories, dishes and tables, each known by the first word of
    // its heading.
    const QStringList firstWords{u"Portata"_s, u"Piatto"_s, u"Tavolo"_s};
    QStringList rows;
    for (qsizetype t = 0; t < printout.tables.size(); ++t) {
        const TakingsPrintTable &table = printout.tables[t];
        const QString &heading = lines[table.headingLine];
        QVERIFY2(heading.startsWith(firstWords[t]), qPrintable(heading));
        // Each heading is padded to the full print width.
        QCOMPARE(heading.size(), kTakingsPrintWidth);
        QVERIFY(table.lastLine > table.headingLine);
        // Blanks are squeezed so the rows compare as words, whatever the column padding.
        for (qsizetype i = table.headingLine + 1; i <= table.lastLine; ++i)
            rows.append(lines[i].simplified());
    }
    // 37,50 of 65,0001 is 57,7 percent.
    QVERIFY(rows.contains(u"Pizze 5 37,50 57,7 %"_s));
    QVERIFY(rows.contains(u"Margherita 5 30,00 46,2 %"_s));
    QVERIFY(rows.contains(u"Sconto 1 -2,00 -3,1 %"_s));
    // 0,0001 prints as 0,00 in cents.
    QVERIFY(rows.contains(u"Vino della casa 1 0,00 0,0 %"_s));
    QVERIFY(rows.contains(u"sala 2 2 34,00"_s));
    // No line of the printout is wider than the page.
    for (const QString &line : lines)
        QVERIFY2(line.size() <= kTakingsPrintWidth, qPrintable(line));
}

// Screens and printouts show euros and cents, rounded half away from zero from the exact
// amount; the widest figure of a printed table keeps its column.
void TestTakings::centsAndColumns_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("cents");

    // Units are ten-thousandths: 125000 is 12,50.
    QTest::newRow("exact cents") << qint64(125'000) << u"12,50"_s;
    // 65,0001 shows as 65,00.
    QTest::newRow("a ten-thousandth") << qint64(650'001) << u"65,00"_s;
    QTest::newRow("half a cent up") << qint64(100'050) << u"10,01"_s;
    QTest::newRow("just under half a cent") << qint64(100'049) << u"10,00"_s;
    QTest::newRow("a discount, half a cent away from zero") << qint64(-100'050) << u"-10,01"_s;
    // -0,0049 rounds to zero and is shown without a minus sign.
    QTest::newRow("a discount rounding to nothing") << qint64(-49) << u"0,00"_s;
    // 999999999,9999 rounds up to 1000000000,00, the widest figure the table must hold.
    QTest::newRow("a billion") << qint64(9'999'999'999'999) << u"1000000000,00"_s;
}

void TestTakings::centsAndColumns()
{
    QFETCH(qint64, units);
    QFETCH(QString, cents);
    QCOMPARE(Money::fromTenThousandths(units).centsText(), cents);

    // A table with that figure beside small ones: every row as long as its heading, so the
    // figures stand in their columns whatever their width.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One dish carries the amount of the row and another the small 2,40, in the same order.
    QVERIFY(writeOrder(dir.path(), u"1"_s, day(3, 12, 2026), QTime(12, 0),
                       {buildOrderLine(u"1", u"Banchetto", Money::fromTenThousandths(units).text()),
                        buildOrderLine(u"2", u"Caffè", u"2,40")}));
    const TakingsPrintout printout =
        takingsPrintout(summariseTakings(dir.path(), TakingsPeriod{day(3, 12, 2026), day(3, 12, 2026)}));
    // The dishes: the amounts end where their heading ends, the widest one included.
    const TakingsPrintTable &dishes = printout.tables.at(1);
    const QString &heading = printout.lines.at(dishes.headingLine);
    // Importo has seven letters, so this is where the amount column ends.
    const qsizetype amountEnd = heading.indexOf(u"Importo"_s) + 7;
    // The rows from just after the heading to lastLine, both included.
    QStringList dishRows = printout.lines.mid(dishes.headingLine + 1, dishes.lastLine - dishes.headingLine);
    QCOMPARE(dishRows.size(), 2);
    for (const QString &row : dishRows) {
        const QString amount = row.startsWith(u"Banchetto"_s) ? cents : u"2,40"_s;
        // Searching from half the width skips the dish name; the amount's last character must sit
        // where the heading's Importo ends, for the wide figure and for 2,40 alike.
        QVERIFY2(row.indexOf(u' ' + amount, kTakingsPrintWidth / 2) + 1 + amount.size() == amountEnd,
                 qPrintable(row + u'\n' + heading));
    }
}

void TestTakings::cancellingStopsTheReading()
{
    const TakingsPeriod period{day(30, 11, 2026), day(2, 12, 2026)};
    const PeriodFiles files = listPeriodFiles(kFixture, period);
    // Five orders lie between 30 November and 2 December in the fixture.
    QCOMPARE(files.orders.size(), 5);

    bool cancel = false;
    QList<qsizetype> seen;
    // JobControl takes a function asked whether to stop and a function told the progress; here the
    // progress callback itself asks to stop once two files are done.
    JobControl control{[&cancel] { return cancel; },
                       [&](qsizetype done, qsizetype total) {
                           seen.append(done);
                           QCOMPARE(total, files.orders.size());
                           // After the second file the stop function answers true, so no third
                           // file is read.
                           cancel = done == 2;
                       }};
    const TakingsSummary cancelled = summariseTakings(kFixture, period, files, control);
    // A cancelled summary keeps the count of files read but no orders, takings or dishes.
    QVERIFY(cancelled.cancelled);
    QCOMPARE(cancelled.filesRead, 2);
    // Progress was reported after each file, once for file 1 and once for file 2.
    QCOMPARE(seen, (QList<qsizetype>{1, 2}));
    QVERIFY(cancelled.orders.isEmpty() && cancelled.takings.isZero() && cancelled.dishes.isEmpty());

    // Not cancelled, the progress reaches the end.
    cancel = false;
    seen.clear();
    // Only the progress callback is replaced; the stop function still reads cancel, now false.
    control.progress = [&](qsizetype done, qsizetype) { seen.append(done); };
    const TakingsSummary whole = summariseTakings(kFixture, period, files, control);
    QVERIFY(!whole.cancelled);
    // Without cancelling, the last progress report equals the number of orders.
    QCOMPARE(seen.last(), files.orders.size());
    QCOMPARE(whole.takings.text(), u"65,0001"_s);
}

void TestTakings::exampleFortnight()
{
    // The example archive that scripts/run seeds: every order readable, with the one
    // discount among them; the sum is the one a separate script makes of the files.
    const TakingsSummary summary = summariseTakings(QStringLiteral(BRISELLA_SOURCE_DIR "/examples/archivio"),
                                                    TakingsPeriod{day(1, 12, 2026), day(14, 12, 2026)});
    QVERIFY(summary.problems.isEmpty());
    QVERIFY(summary.quantityNotices.isEmpty());
    // 57 orders summing to 5377,00 over the first two weeks of December 2026.
    QCOMPARE(summary.orderCount(), 57);
    QCOMPARE(summary.takings.text(), u"5377,00"_s);
    // The discount is the last dish of the list, with its negative amount.
    QCOMPARE(summary.dishes.last().amount.text(), u"-5,00"_s);
    QCOMPARE(summary.dishes.last().name, u"Sconto"_s);
}

// Runs every test slot without creating a GUI application.
QTEST_GUILESS_MAIN(TestTakings)
#include "tst_takings.moc"
