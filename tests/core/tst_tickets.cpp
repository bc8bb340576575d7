#include "core/BillPrintout.h"
#include "core/Compatibility.h"

#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

using namespace brisella;
using namespace Qt::Literals::StringLiterals;

namespace {

// Empty when the bytes are the golden file's; otherwise where the bytes made were written, to
// be read (xxd) and, when they are right, copied over the golden file.
QString goldenDifference(const QByteArray &actual, const QString &name)
{
    if (fixtureBytes(u"tickets/"_s + name) == actual)
        return {};
    const QDir made(QCoreApplication::applicationDirPath() + u"/tickets-made"_s);
    made.mkpath(u"."_s);
    writeBytes(made.filePath(name), actual);
    return u"%1 differs from tests/fixtures/tickets/%1; the bytes made are in %2"_s.arg(name, made.filePath(name));
}

Order billOrder()
{
    Order order;
    order.table = u"12"_s;
    order.moment = QDateTime(QDate(2026, 12, 15), QTime(21, 5, 0));
    const QList<QStringList> lines = {
        {u"2"_s, u"Tagliatelle al ragù di cinghiale e funghi porcini"_s, u"22,00"_s},
        {u"3"_s, u"Caffè"_s, u"4,50"_s},
        {u"1"_s, u"Vino rosso \"Cesanese\" 1/2 l"_s, u"6,005"_s},
        {u"2"_s, u"Coperto"_s, u"4,00"_s},
        {u"1"_s, u"Sconto"_s, u"-2,00"_s},
        {u"1"_s, u"Servizio"_s, u"3,00"_s},
    };
    for (const QStringList &line : lines)
        order.lines.append(OrderLine(buildOrderLine(line.at(0), line.at(1), line.at(2))));
    return order;
}

BillPaper billPaper()
{
    return {{u"Trattoria Da Mario"_s, u"Via Giuseppe Garibaldi 123, 00153 Roma"_s, QString(), u"P. IVA 01234567890"_s},
            u"Grazie e arrivederci!"_s};
}

BillSplitChoice splitOf(const QString &kind, const Bill &bill)
{
    BillSplitChoice split;
    if (kind == u"romana"_s) {
        split.kind = BillSplitKind::Equal;
        split.equal = splitEqually(bill.totalCents, 3);
    } else if (kind == u"parts"_s) {
        split.kind = BillSplitKind::ByDishes;
        split.units = {{1, 1}, {2, 1}, {0, 1}, {1, 1}};
    }
    return split;
}

} // namespace

class TestTickets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void a4PrecontoUnchanged_data();
    void a4PrecontoUnchanged();
};

void TestTickets::a4PrecontoUnchanged_data()
{
    QTest::addColumn<QString>("split");
    QTest::newRow("whole") << u"whole"_s;
    QTest::newRow("alla romana") << u"romana"_s;
    QTest::newRow("per piatti") << u"parts"_s;
}

void TestTickets::a4PrecontoUnchanged()
{
    QFETCH(QString, split);
    const Order order = billOrder();
    const Bill bill = *readBill(order).bill;
    const QStringList lines = billPrintLines(order, bill, billPaper(), splitOf(split, bill));
    const QString difference =
        goldenDifference((lines.join(u'\n') + u'\n').toUtf8(), u"bill-a4-"_s + split + u".txt"_s);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_GUILESS_MAIN(TestTickets)
#include "tst_tickets.moc"
