// The bill screen on a long order: opened (the bill read from the lines, the service line
// applied, the lines listed, the screen shown and painted), and split again alla romana and
// by dishes, each with the repaint.

#include "BenchProgram.h"

#include "core/BillLines.h"
#include "core/BillSettings.h"
#include "screens/bill/BillScreen.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

namespace {

using namespace brisella;

// An order of `count` dishes of varied quantities and amounts, for four persons, with the
// owner's 2,00 of coperto and 10 % of service in the program folder.
Order longOrder(bench::BenchProgram &program, int count)
{
    BillSettings settings;
    settings.coverCharge = Money::fromText(u"2,00").value();
    settings.servicePercent = Money::fromText(u"10").value();
    QString error;
    writeBillSettings(program.context.programFolder, settings, error);
    Order order;
    order.table = QStringLiteral("12");
    order.moment = QDateTime(QDate(2026, 12, 15), QTime(20, 5, 42));
    order.lines.reserve(count + 1);
    for (int i = 0; i < count; ++i)
        order.lines.append(
            OrderLine::dish(QString::number(1 + i % 4), QStringLiteral("Portata della casa n. %1").arg(i),
                            QStringLiteral("%1,%2").arg(1 + i % 30).arg(i % 100, 2, 10, QLatin1Char('0'))));
    setCoverLine(order, 4, settings.coverCharge);
    return order;
}

std::unique_ptr<BillScreen> openBill(bench::BenchProgram &program, const Order &order)
{
    auto screen = std::make_unique<BillScreen>(program.context, order, BillScreen::Mode::Editable,
                                               AmountColumn::LastCharacters, nullptr);
    screen->show();
    QCoreApplication::processEvents();
    return screen;
}

// Checked once before timing: every dish, the covers and the service listed, and a total.
bool opensWholeBill(benchmark::State &state, BillScreen &screen, int count)
{
    const auto *list = screen.findChild<QListWidget *>(QStringLiteral("lstRecords"));
    const auto *total = screen.findChild<QLabel *>(QStringLiteral("lblTotale"));
    if (!list || list->count() != count + 2 || !total || total->text().isEmpty()) {
        state.SkipWithError("the bill does not list every line of the order");
        return false;
    }
    return true;
}

void click(QWidget &screen, const char *name)
{
    screen.findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
}

void BM_OpenBillScreen(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    const Order order = longOrder(program, count);
    if (!opensWholeBill(state, *openBill(program, order), count))
        return;
    bench::timeOpenings(state, count, [&] {
        return std::make_unique<BillScreen>(program.context, order, BillScreen::Mode::Editable,
                                            AmountColumn::LastCharacters, nullptr);
    });
}
BENCHMARK(BM_OpenBillScreen)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SplitAllaRomana(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    const std::unique_ptr<BillScreen> screen = openBill(program, longOrder(program, count));
    if (!opensWholeBill(state, *screen, count))
        return;
    screen->findChild<QRadioButton *>(QStringLiteral("optRomana"))->click();
    const auto *shares = screen->findChild<QLabel *>(QStringLiteral("lblQuoteTesto"));
    bool more = true;
    for (auto _ : state) {
        // Three shares, then two, and again.
        click(*screen, more ? "btnPiuQuote" : "btnMenoQuote");
        more = !more;
        QCoreApplication::processEvents();
    }
    if (shares->text().isEmpty())
        state.SkipWithError("no shares were shown");
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SplitAllaRomana)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SplitByDishes(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    const std::unique_ptr<BillScreen> screen = openBill(program, longOrder(program, count));
    if (!opensWholeBill(state, *screen, count))
        return;
    screen->findChild<QRadioButton *>(QStringLiteral("optPiatti"))->click();
    auto *table = screen->findChild<QTableWidget *>(QStringLiteral("tblPiatti"));
    QCoreApplication::processEvents();
    if (table->rowCount() != count + 1 + 2) {
        state.SkipWithError("the split does not hold every dish and the covers");
        return;
    }
    int row = 0;
    for (auto _ : state) {
        // One unit of a line after another to the second part, the parts' totals worked out
        // again and the table repainted.
        table->setCurrentCell(row, 1);
        click(*screen, "cmdParte2");
        QCoreApplication::processEvents();
        row = (row + 1) % count;
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SplitByDishes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
