// "Invia" on an order of thirty lines with three departments on roll printers: from the press
// until every printer of our own on loopback holds its ticket, with the routing, the layout,
// the ESC/POS bytes and the sockets all on the way. The target is 100 ms.

#include "BenchProgram.h"

#include "support/FakeTicketPrinter.h"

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
#include <memory>

namespace {

using namespace brisella;

void BM_SendOrderToThreePrinters(benchmark::State &state)
{
    const int lines = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    SystemTicketTransport tickets;
    program.context.tickets = &tickets;
    std::array<std::unique_ptr<FakeTicketPrinter>, kDepartmentCount> printers;
    KitchenPrinters setup = KitchenPrinters::defaults();
    for (int department = 0; department < kDepartmentCount; ++department) {
        auto &printer = printers.at(static_cast<std::size_t>(department));
        printer = std::make_unique<FakeTicketPrinter>();
        PrinterSetup &to = setup.departments.at(static_cast<std::size_t>(department)).printer;
        to.transport = PrinterTransport::Network;
        to.host = printer->host();
        to.port = printer->port();
    }
    if (!storeKitchenPrinters(program.context.programFolder, setup).isEmpty()) {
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
    const auto ticketsIn = [&printers] {
        qsizetype all = 0;
        for (const auto &printer : printers)
            all += printer->tickets().size();
        return all;
    };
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
