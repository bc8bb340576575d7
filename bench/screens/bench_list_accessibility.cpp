// The list editors on a 5,000-entry price list with a screen reader's accessibility bus
// active: adding one entry and "Chiudi senza salvare". Run through bench/with-accessibility,
// which starts a session bus, the accessibility bus and a virtual display and forces Qt's
// accessibility on; each case checks once that accessibility is really active, so a figure
// taken without it is an error and not a number.

#include "BenchProgram.h"

#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/widgets/SortedListView.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <memory>

namespace {

using namespace brisella;

const CourseCategory &benchCategory()
{
    return *findCourseCategory(u"Dessert");
}

// Accessibility must be on, or the case measures the quiet path.
bool accessibilityActive(benchmark::State &state)
{
    // The bridge turns accessibility on once it has reached the bus, a moment after start.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (QAccessible::isActive())
        return true;
    state.SkipWithError("accessibility is not active: run through bench/with-accessibility");
    return false;
}

// Lets the accessibility bridge and the screen finish what the last step queued.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void BM_AddToPriceListAccessible(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    if (!accessibilityActive(state))
        return;
    if (!writeListFile(priceListPath(program.context.programFolder, benchCategory()),
                       bench::scrambledPriceList(count))) {
        state.SkipWithError("the price list could not be written");
        return;
    }
    PriceListScreen screen(program.context, benchCategory(), nullptr);
    screen.show();
    settle();
    auto *name = screen.findChild<QLineEdit *>(QStringLiteral("txtProdotto"));
    auto *price = screen.findChild<QLineEdit *>(QStringLiteral("txtPrezzo"));
    auto *add = screen.findChild<QAbstractButton *>(QStringLiteral("btnTrova"));
    auto *remove = screen.findChild<QAbstractButton *>(QStringLiteral("btnElimina"));
    SortedListView *list = screen.list();
    if (!name || !price || !add || !remove || list->count() != count) {
        state.SkipWithError("the screen is not as expected");
        return;
    }

    const QStringList names{QStringLiteral("Macedonia di frutta"), QStringLiteral("millefoglie"),
                            QStringLiteral("Mousse al cioccolato")};
    qsizetype next = 0;
    for (auto _ : state) {
        const QString &dish = names[next++ % names.size()];
        name->setText(dish);
        price->setText(QStringLiteral("4,50"));
        add->click();
        settle();
        state.PauseTiming();
        const qsizetype row = list->entries().indexOf(buildPriceListLine(dish, QStringLiteral("4,50")));
        if (row < 0 || list->count() != count + 1) {
            state.SkipWithError("the entry was not added");
            break;
        }
        // Taken out again as the cashier would, so every addition meets a list of the same size.
        list->setCurrentRow(static_cast<int>(row));
        remove->click();
        settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// "Chiudi senza salvare" on a screen opened on the list: the screen hidden and its list
// emptied. The opening is untimed.
void BM_CloseListWithoutSavingAccessible(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    if (!accessibilityActive(state))
        return;
    if (!writeListFile(priceListPath(program.context.programFolder, benchCategory()),
                       bench::scrambledPriceList(count))) {
        state.SkipWithError("the price list could not be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<PriceListScreen>(program.context, benchCategory(), nullptr);
        screen->show();
        settle();
        auto *close = screen->findChild<QAbstractButton *>(QStringLiteral("btnAnnulla"));
        if (!close || screen->list()->count() != count) {
            state.SkipWithError("the screen is not as expected");
            break;
        }
        state.ResumeTiming();
        close->click();
        settle();
        state.PauseTiming();
        if (screen->isVisible() || screen->list()->count() != 0) {
            state.SkipWithError("the screen did not close");
            break;
        }
        screen.reset();
        settle();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_AddToPriceListAccessible)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CloseListWithoutSavingAccessible)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
