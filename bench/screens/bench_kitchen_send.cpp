// "Invia" on an order of thirty lines with three departments on roll printers: from the press
// until every printer of our own on loopback holds its ticket, with the routing, the layout,
// the ESC/POS bytes and the sockets all on the way. The target is 100 ms.

#include "BenchProgram.h"

#include "support/LoopbackKitchen.h"

#include "core/OrderLine.h"
#include "core/PrinterSettings.h"
#include "printing/SystemTicketTransport.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/orders/OrderScreen.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>

#include <array>

namespace {

using namespace brisella;

void BM_SendOrderToThreePrinters(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    SystemTicketTransport tickets;
    program.context.tickets = &tickets;
    LoopbackKitchen kitchen;
    if (!storeKitchenPrinters(program.context.programFolder, kitchen.setup).isEmpty()) {
        state.SkipWithError("the printers' settings could not be stored");
        return;
    }
    ScreenRegistry registry(program.context);
    registry.createScreens();
    OrderScreen *order = registry.frmOrdinazioni();
    registry.showScreen(order);
    order->findChild<QLineEdit *>(QStringLiteral("txtTavolo"))->setText(QStringLiteral("12"));
    static const std::array<const char *, 3> courses{"Pizze", "Carne", "Bevande"};
    for (int i = 0; i < lines; ++i)
        order->importOrderLine(buildOrderLine(QString::number(1 + i % 3),
                                              QStringLiteral("Portata della casa n. %1").arg(i),
                                              QStringLiteral("%1,50").arg(4 + i % 20)),
                               QString::fromLatin1(courses.at(static_cast<std::size_t>(i % 3))));
    auto *invia = order->findChild<QAbstractButton *>(QStringLiteral("cmdInvia"));
    const auto ticketsIn = [&kitchen] { return kitchen.ticketCount(); };
    const auto waitFor = [](const auto &condition) {
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    for (auto _ : state) {
        const qsizetype before = ticketsIn();
        invia->click();
        waitFor([&] { return ticketsIn() == before + kDepartmentCount; });
        // The screen takes input again once every answer is in: outside the timing.
        state.PauseTiming();
        waitFor([invia] { return invia->isEnabled(); });
        state.ResumeTiming();
    }
    state.counters["tickets"] = static_cast<double>(ticketsIn());
}
BENCHMARK(BM_SendOrderToThreePrinters)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
