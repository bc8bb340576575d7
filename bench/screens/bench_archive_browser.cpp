// The archive browser on a large archive: each showing lists the program folder anew,
// sorts the orders newest first and paints the list.

#include "ArchiveFolder.h"
#include "BenchProgram.h"

#include "screens/archive/ArchiveBrowserScreen.h"
#include "screens/frame/ScreenRegistry.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>

#include <memory>

namespace {

using namespace brisella;

void BM_ShowArchiveBrowser(benchmark::State &state)
{
    const int orders = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    if (!bench::fillArchiveFolder(program.folder.path(), orders)) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    ScreenRegistry registry(program.context);
    registry.createScreens();
    ArchiveBrowserScreen *browser = registry.frmApriOrdinazioni();
    auto *list = browser->findChild<QListWidget *>(QStringLiteral("lstFiles"));
    auto *counter = browser->findChild<QLabel *>(QStringLiteral("lblCreati"));

    // Once, untimed: the showing lists exactly the orders, counts them and paints them.
    bench::PaintCounter paints;
    list->viewport()->installEventFilter(&paints);
    registry.showScreen(browser);
    QCoreApplication::processEvents();
    if (list->count() != orders || !counter->text().contains(QString::number(orders))) {
        state.SkipWithError("the browser did not list every order of the archive");
        return;
    }
    if (paints.count == 0) {
        state.SkipWithError("the list was never painted, so the figure would leave the drawing out");
        return;
    }
    browser->hide();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        browser->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        browser->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * orders);
}
BENCHMARK(BM_ShowArchiveBrowser)->ArgName("orders")->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
