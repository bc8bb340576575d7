// The price-list screen on a large list: opening it (the file read and decoded, the
// entries sorted into the list, the screen shown and painted once), and adding one entry,
// which must find its place without re-sorting the list.

#include "BenchProgram.h"

#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/widgets/SortedListView.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

#include <memory>

namespace {

using namespace brisella;

const CourseCategory &benchCategory()
{
    return *findCourseCategory(u"Dessert");
}

bool writePriceList(const bench::BenchProgram &program, int count)
{
    return writeListFile(priceListPath(program.context.programFolder, benchCategory()),
                         bench::scrambledPriceList(count));
}

void BM_OpenPriceListScreen(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    if (!writePriceList(program, count)) {
        state.SkipWithError("the price list could not be written");
        return;
    }

    {
        PriceListScreen screen(program.context, benchCategory(), nullptr);
        if (!bench::opensWithWholeList(state, screen, count))
            return;
    }

    bench::timeOpenings(state, count,
                        [&] { return std::make_unique<PriceListScreen>(program.context, benchCategory(), nullptr); });
}

// One entry typed in and added through the add button, as the user does it; the entry is
// taken out again untimed, so every addition meets a list of the same size.
void BM_AddToPriceList(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    if (!writePriceList(program, count)) {
        state.SkipWithError("the price list could not be written");
        return;
    }
    PriceListScreen screen(program.context, benchCategory(), nullptr);
    screen.show();
    QCoreApplication::processEvents();
    auto *name = screen.findChild<QLineEdit *>(QStringLiteral("txtProdotto"));
    auto *price = screen.findChild<QLineEdit *>(QStringLiteral("txtPrezzo"));
    auto *add = screen.findChild<QAbstractButton *>(QStringLiteral("btnTrova"));
    SortedListView *list = screen.list();
    if (!name || !price || !add || list->count() != count) {
        state.SkipWithError("the screen is not as expected");
        return;
    }

    // Names from the middle of the alphabet, so the entry lands inside the list.
    const QStringList names{QStringLiteral("Macedonia di frutta"), QStringLiteral("millefoglie"),
                            QStringLiteral("Mousse al cioccolato")};
    qsizetype next = 0;
    for (auto _ : state) {
        const QString &dish = names[next++ % names.size()];
        name->setText(dish);
        price->setText(QStringLiteral("4,50"));
        add->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        const qsizetype row = list->entries().indexOf(buildPriceListLine(dish, QStringLiteral("4,50")));
        if (row < 0 || list->count() != count + 1) {
            state.SkipWithError("the entry was not added");
            break;
        }
        list->removeEntry(static_cast<int>(row));
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_OpenPriceListScreen)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddToPriceList)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
