// The order screen with a long order: appending one imported line and computing the total,
// the two things the cashier does most while an order grows.

#include "BenchProgram.h"

#include "core/OrderLine.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/orders/OrderScreen.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>

#include <memory>

namespace {

using namespace brisella;

// The program's screens with the order screen on view, holding `lines` order lines.
struct OrderOnScreen
{
    bench::BenchProgram program;
    std::unique_ptr<ScreenRegistry> registry;
    OrderScreen *order = nullptr;

    explicit OrderOnScreen(int lines)
    {
        registry = std::make_unique<ScreenRegistry>(program.context);
        registry->createScreens();
        order = registry->frmOrdinazioni();
        registry->showScreen(order);
        for (int i = 0; i < lines; ++i)
            order->importOrderLine(line(i));
        QCoreApplication::processEvents();
    }

    static QString line(int i)
    {
        return buildOrderLine(QString::number(1 + i % 4), QStringLiteral("Portata della casa n. %1").arg(i),
                              QStringLiteral("%1,%2").arg(1 + i % 30).arg(i % 100, 2, 10, QLatin1Char('0')));
    }
};

// One line appended to an order of `lines`, then the screen repainted; the line is taken
// out again outside the timing so every iteration sees the same order.
void BM_ImportLineIntoOrder(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    OrderOnScreen screen(lines);
    QAbstractItemModel *list = screen.order->findChild<QListView *>(QStringLiteral("lstRecords"))->model();
    const QString extra = OrderOnScreen::line(lines);
    for (auto _ : state) {
        screen.order->importOrderLine(extra);
        QCoreApplication::processEvents();
        state.PauseTiming();
        list->removeRow(list->rowCount() - 1);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportLineIntoOrder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// "Calcola totale" on an order of `lines`, through its button, with the repaint.
void BM_ComputeOrderTotal(benchmark::State &state)
{
    OrderOnScreen screen(static_cast<int>(state.range(0)));
    auto *button = screen.order->findChild<QAbstractButton *>(QStringLiteral("btnTotale"));
    auto *total = screen.order->findChild<QLineEdit *>(QStringLiteral("txtTotale"));
    for (auto _ : state) {
        button->click();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(total->text());
    }
}
BENCHMARK(BM_ComputeOrderTotal)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
