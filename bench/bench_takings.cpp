// The takings summary on archives as large as a busy trattoria gathers: about 100 orders a
// day, 30,000 a year. "Today" must open only the day's files however large the folder is;
// a year is read whole, order by order.

#include "Floors.h"
#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/Takings.h"
#include "core/Windows1252.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

using namespace brisella;

// Dishes of four price lists and one that no list holds; amounts in ten-thousandths.
struct BenchDish
{
    const char16_t *category;
    const char16_t *name;
    const char16_t *price;
    qint64 units;
};
constexpr BenchDish kDishes[] = {
    {u"Primi", u"Spaghetti alla carbonara", u"9,00", 90'000},
    {u"Primi", u"Lasagne alla bolognese", u"8,50", 85'000},
    {u"Secondi_Carne", u"Tagliata di manzo", u"18,50", 185'000},
    {u"Pizze", u"Margherita", u"6,00", 60'000},
    {u"Pizze", u"Diavola", u"7,50", 75'000},
    {u"Bevande", u"Acqua minerale naturale", u"1,50", 15'000},
    {u"Bevande", u"Birra media", u"5,00", 50'000},
    {u"", u"Coperto", u"2,00", 20'000},
};
constexpr int kLinesPerOrder = 8;

// The dish of line `line` of order `order`, and its quantity.
const BenchDish &benchDish(qsizetype order, int line)
{
    return kDishes[static_cast<std::size_t>(order + line) % std::size(kDishes)];
}

qint64 benchQuantity(qsizetype order, int line)
{
    return 1 + (order + line) % 3;
}

struct TakingsFolder
{
    QTemporaryDir dir;
    qint64 takings = 0;
};

// count orders of eight lines, ordersPerDay a day backwards from lastDay, at lunch and
// dinner times, with the price lists beside them. False when a file cannot be written.
bool fillTakingsFolder(TakingsFolder &folder, qsizetype count, qsizetype ordersPerDay, QDate lastDay)
{
    const QDir dir(folder.dir.path());
    for (const CourseCategory &category : courseCategories()) {
        QStringList lines;
        for (const BenchDish &dish : kDishes) {
            if (category.key == QStringView(dish.category))
                lines.append(buildPriceListLine(dish.name, dish.price));
        }
        if (!lines.isEmpty() && !writeListFile(dir.filePath(category.priceListFile), lines))
            return false;
    }
    for (qsizetype i = 0; i < count; ++i) {
        const QDate date = lastDay.addDays(-(i / ordersPerDay));
        const qsizetype ofDay = i % ordersPerDay;
        // Lunch 12:00-14:59 for the first half of the day's orders, dinner 19:00-22:59 after.
        const int seconds =
            ofDay < ordersPerDay / 2
                ? 12 * 3600 + static_cast<int>(ofDay * 10'800 / (ordersPerDay / 2 + 1))
                : 19 * 3600 + static_cast<int>((ofDay - ordersPerDay / 2) * 14'400 / (ordersPerDay / 2 + 1));
        const QString name = QStringLiteral("Comanda al tavolo %1 del giorno %2 alle ore %3.eur")
                                 .arg(QString::number(i % 40 + 1), date.toString(QStringLiteral("dd.MM.yyyy")),
                                      QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH.mm.ss")));
        QByteArray bytes;
        for (int line = 0; line < kLinesPerOrder; ++line) {
            const BenchDish &dish = benchDish(i, line);
            const qint64 quantity = benchQuantity(i, line);
            const qint64 amount = dish.units * quantity;
            folder.takings += amount;
            bytes += encodeWindows1252(
                buildOrderLine(QString::number(quantity), dish.name, Money::fromTenThousandths(amount).text()));
            bytes += "\r\n";
        }
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::NewOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Built once per size and kept for the run; removed at exit.
const TakingsFolder *takingsFolder(qsizetype count, qsizetype ordersPerDay, QDate lastDay)
{
    static std::map<std::pair<qsizetype, qsizetype>, std::unique_ptr<TakingsFolder>> folders;
    auto &folder = folders[{count, ordersPerDay}];
    if (folder)
        return folder.get();
    auto created = std::make_unique<TakingsFolder>();
    if (!created->dir.isValid() || !fillTakingsFolder(*created, count, ordersPerDay, lastDay))
        return nullptr;
    folder = std::move(created);
    return folder.get();
}

const QDate kLastDay(2026, 12, 15);

// The floor: a bare readdir of the folder, as the summary lists it, and the period's files
// read raw.
void runSummary(benchmark::State &state, const TakingsFolder *folder, const TakingsPeriod &period,
                qint64 expectedOrders, qint64 expectedTakings)
{
    if (!folder) {
        state.SkipWithError("the archive folder could not be created");
        return;
    }
    const QString path = folder->dir.path();
    // The right orders and the right sum, once, so that the figure measures the summary.
    const TakingsSummary check = summariseTakings(path, period);
    if (check.orderCount() != expectedOrders || check.takings != Money::fromTenThousandths(expectedTakings)
        || !check.problems.isEmpty() || check.dishes.size() != static_cast<qsizetype>(std::size(kDishes))) {
        state.SkipWithError("the summary does not hold exactly the period's orders");
        return;
    }
    QStringList names;
    for (const TakingsOrder &order : check.orders)
        names.append(order.fileName);
    const std::vector<QByteArray> paths = bench::encodedPaths(path, names);
    const QByteArray encodedFolder = QFile::encodeName(path);
    bench::runBesideFloor(
        state,
        [&path, &period] {
            TakingsSummary summary = summariseTakings(path, period);
            benchmark::DoNotOptimize(summary);
        },
        [&encodedFolder, &paths] {
            bench::readdirFloor(encodedFolder);
            bench::rawReadFloor(paths);
        });
    state.SetItemsProcessed(state.iterations() * expectedOrders);
    state.counters["orders"] = static_cast<double>(expectedOrders);
}

// "Oggi" on an archive of many days: the folder listed, the day's 100 names picked, only
// their files opened and read.
void BM_TakingsToday(benchmark::State &state)
{
    constexpr qsizetype kPerDay = 100;
    const qsizetype count = state.range(0);
    const TakingsFolder *folder = takingsFolder(count, kPerDay, kLastDay);
    // The day's own sum: the last day holds the first kPerDay orders made.
    qint64 dayTakings = 0;
    for (qsizetype i = 0; i < kPerDay; ++i) {
        for (int line = 0; line < kLinesPerOrder; ++line)
            dayTakings += benchDish(i, line).units * benchQuantity(i, line);
    }
    runSummary(state, folder, TakingsPeriod{kLastDay, kLastDay}, kPerDay, dayTakings);
}

// A whole year read in full, with a warm page cache (the check and the first iterations
// bring the files in).
void BM_TakingsYear(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const qsizetype perDay = (count + 364) / 365;
    const TakingsFolder *folder = takingsFolder(count, perDay, kLastDay);
    runSummary(state, folder, TakingsPeriod{kLastDay.addDays(-364), kLastDay}, count, folder ? folder->takings : 0);
}

} // namespace

BENCHMARK(BM_TakingsToday)->ArgName("files")->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakingsYear)->ArgName("orders")->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond);
