// Finding orders in the archive browser on archives of a busy trattoria: about 100 orders a
// day of eight lines each. A keystroke and a day must filter far faster than a repaint; a
// dish search reads every order and must end within two seconds at 40,000 orders.

#include "Floors.h"
#include "core/ArchiveSearch.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/Windows1252.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTime>

#include <map>
#include <memory>

namespace {

using namespace brisella;

constexpr qsizetype kOrdersPerDay = 100;
constexpr int kLinesPerOrder = 8;
const QDate kLastDay(2026, 12, 15);

constexpr const char16_t *kDishes[] = {
    u"Spaghetti alla carbonara",
    u"Lasagne alla bolognese",
    u"Tagliata di manzo",
    u"Margherita",
    u"Diavola",
    u"Acqua minerale naturale",
    u"Birra media",
    u"Caffè",
};
// One order in fifty holds it, among its other lines.
constexpr const char16_t *kRareDish = u"Bistecca alla Fiorentina";

bool holdsRareDish(qsizetype order)
{
    return order % 50 == 7;
}

// Thirty numbered tables and ten on the terrace.
QString benchTable(qsizetype order)
{
    const qsizetype table = order % 40 + 1;
    return table <= 30 ? QString::number(table) : QStringLiteral("Terrazza %1").arg(table - 30);
}

QDate benchDay(qsizetype order)
{
    return kLastDay.addDays(-(order / kOrdersPerDay));
}

struct SearchFolder
{
    QTemporaryDir dir;
    QStringList names; // as the browser lists them
};

bool fillSearchFolder(SearchFolder &folder, qsizetype count)
{
    const QDir dir(folder.dir.path());
    for (qsizetype i = 0; i < count; ++i) {
        // Lunch and dinner: one order every three minutes from noon.
        const QTime time = QTime(12, 0).addSecs(static_cast<int>(i % kOrdersPerDay) * 180);
        const QString name =
            archiveFileName(OrderHeader{benchTable(i), benchDay(i).toString(QStringLiteral("dd/MM/yyyy")),
                                        time.toString(QStringLiteral("HH:mm:ss"))});
        QByteArray bytes;
        for (int line = 0; line < kLinesPerOrder; ++line) {
            const char16_t *dish = holdsRareDish(i) && line == 5
                                       ? kRareDish
                                       : kDishes[static_cast<std::size_t>(i + line) % std::size(kDishes)];
            bytes += encodeWindows1252(buildOrderLine(QString::number(1 + line % 3), QString::fromUtf16(dish),
                                                      QStringLiteral("12,50")))
                     + "\r\n";
        }
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::NewOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    folder.names = ListArchiveFiles(folder.dir.path());
    return folder.names.size() == count;
}

// Built once per size and kept for the run; removed at exit.
const SearchFolder *searchFolder(qsizetype count)
{
    static std::map<qsizetype, std::unique_ptr<SearchFolder>> folders;
    auto &folder = folders[count];
    if (folder)
        return folder.get();
    auto created = std::make_unique<SearchFolder>();
    if (!created->dir.isValid() || !fillSearchFolder(*created, count))
        return nullptr;
    folder = std::move(created);
    return folder.get();
}

// The orders of the generated archive that a check counts without the code under test.
template <typename Keep>
qsizetype countOrders(qsizetype count, Keep keep)
{
    qsizetype kept = 0;
    for (qsizetype i = 0; i < count; ++i)
        kept += keep(i) ? 1 : 0;
    return kept;
}

void BM_BuildArchiveIndex(benchmark::State &state)
{
    const SearchFolder *folder = searchFolder(state.range(0));
    if (!folder) {
        state.SkipWithError("the archive folder could not be created");
        return;
    }
    for (auto _ : state) {
        ArchiveNameIndex index(folder->names);
        benchmark::DoNotOptimize(index);
    }
    state.SetItemsProcessed(state.iterations() * folder->names.size());
}

// Typing "Terrazza 1" letter by letter: each iteration is one keystroke's filter of the
// whole list, the text growing and starting again.
void BM_FilterByTableKeystroke(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const SearchFolder *folder = searchFolder(count);
    if (!folder) {
        state.SkipWithError("the archive folder could not be created");
        return;
    }
    const ArchiveNameIndex index(folder->names);
    const QString typed = QStringLiteral("Terrazza 1");
    const qsizetype expected =
        countOrders(count, [](qsizetype i) { return benchTable(i).startsWith(QStringLiteral("Terrazza 1")); });
    if (index.filter(typed).size() != expected || expected == 0) {
        state.SkipWithError("the filter does not keep exactly the tables typed");
        return;
    }
    qsizetype length = 0;
    for (auto _ : state) {
        length = length % typed.size() + 1;
        QList<qsizetype> rows = index.filter(QStringView(typed).first(length));
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// A day chosen, then the table typed on it.
void BM_FilterByDay(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const SearchFolder *folder = searchFolder(count);
    if (!folder) {
        state.SkipWithError("the archive folder could not be created");
        return;
    }
    const ArchiveNameIndex index(folder->names);
    const QDate day = kLastDay.addDays(-3);
    if (index.filter({}, day).size() != kOrdersPerDay
        || index.filter(u"12", day).size()
               != countOrders(count, [&day](qsizetype i) { return benchDay(i) == day && benchTable(i) == u"12"; })) {
        state.SkipWithError("the filter does not keep exactly the day's orders");
        return;
    }
    for (auto _ : state) {
        QList<qsizetype> rows = index.filter({}, day);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// Every order of the archive read for a dish, the page cache warm after the check.
void BM_SearchDishesWholeArchive(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const SearchFolder *folder = searchFolder(count);
    if (!folder) {
        state.SkipWithError("the archive folder could not be created");
        return;
    }
    const QString path = folder->dir.path();
    const DishSearchResult check = searchDishes(path, folder->names, u"fiorentina");
    if (check.matches.size() != countOrders(count, holdsRareDish) || !check.unreadable.isEmpty()
        || check.filesRead != count) {
        state.SkipWithError("the search does not find exactly the orders holding the dish");
        return;
    }
    std::atomic<bool> cancel{false};
    qsizetype reported = 0;
    const std::vector<QByteArray> paths = bench::encodedPaths(path, folder->names);
    bench::runBesideFloor(
        state,
        [&] {
            // As the browser runs it: stoppable, telling its progress.
            DishSearchResult result = searchDishes(path, folder->names, u"fiorentina", &cancel,
                                                   [&reported](qsizetype done, qsizetype) { reported = done; });
            benchmark::DoNotOptimize(result);
        },
        [&paths] { bench::rawReadFloor(paths); });
    benchmark::DoNotOptimize(reported);
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_BuildArchiveIndex)->ArgName("orders")->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterByTableKeystroke)->ArgName("orders")->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterByDay)->ArgName("orders")->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchDishesWholeArchive)->ArgName("orders")->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
