// Timing of a kitchen ticket's way to a network printer: the real transport and socket on
// loopback, with the tests' printer of our own at the other end. Its own executable, since
// the transport works through an event loop.

#include "printing/SystemTicketTransport.h"
#include "support/FakeTicketPrinter.h"
#include "support/SampleTickets.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>

namespace {

using namespace brisella;

// From the call to send() until the printer holds every byte of a 30-line kitchen ticket
// (about 1.5 KB) and the connection has ended; the transport's report to the screen, which
// comes right after, is awaited outside the timing. Wall time: most of it is the event loop
// waiting for the socket.
void BM_SendKitchenTicketToLoopbackPrinter(benchmark::State &state)
{
    FakeTicketPrinter printer;
    if (!printer.isListening()) {
        state.SkipWithError("the loopback printer could not listen");
        return;
    }
    PrinterSetup setup;
    setup.transport = PrinterTransport::Network;
    setup.host = printer.host();
    setup.port = printer.port();
    const QByteArray ticket = sampleKitchenTicket(static_cast<int>(state.range(0)));
    SystemTicketTransport transport;
    QObject screen;
    int reports = 0;
    bool delivered = false;
    const auto done = [&](const TicketDelivery &delivery) {
        ++reports;
        delivered = delivery.delivered;
    };
    const auto waitFor = [](const auto &condition) {
        while (!condition())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };

    // One check before timing: the ticket arrives whole and is reported delivered.
    transport.send(setup, ticket, &screen, done);
    waitFor([&] { return printer.tickets().size() == 1 && reports == 1; });
    if (!delivered || printer.tickets().constFirst() != ticket) {
        state.SkipWithError("the ticket did not arrive whole");
        return;
    }

    for (auto _ : state) {
        const qsizetype before = printer.tickets().size();
        transport.send(setup, ticket, &screen, done);
        waitFor([&] { return printer.tickets().size() > before; });
        state.PauseTiming();
        waitFor([&] { return reports == before + 1; });
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * ticket.size());
    state.counters["ticket_bytes"] = static_cast<double>(ticket.size());
}
BENCHMARK(BM_SendKitchenTicketToLoopbackPrinter)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
