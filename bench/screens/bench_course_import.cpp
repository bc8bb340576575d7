// Opening a course import screen on a large price list: the file read and decoded, the
// entries sorted into the list, and the screen shown and painted once. This is what the
// cashier waits for after touching a category picture on the order screen.

#include "BenchProgram.h"

#include "CourseCategory.h"
#include "CourseImportScreen.h"
#include "ListFile.h"
#include "OrderScreen.h"
#include "ScreenRegistry.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>

#include <memory>

namespace {

using namespace brisella;

// Course names in no particular order, upper and lower case and accented letters mixed,
// so that sorting has real work to do.
QStringList priceListLines(int count)
{
    static const QStringList dishes{QStringLiteral("spaghetti alla carbonara"), QStringLiteral("Tagliatelle al ragù"),
                                    QStringLiteral("risotto ai funghi porcini"), QStringLiteral("Gnocchi al pesto"),
                                    QStringLiteral("Caffè corretto"), QStringLiteral("bistecca alla fiorentina"),
                                    QStringLiteral("Frittura di paranza"), QStringLiteral("Tiramisù della casa")};
    static const QStringList prices{QStringLiteral("12,50"), QStringLiteral("3,00"), QStringLiteral("148,90"),
                                    QStringLiteral("0,99"), QStringLiteral("1,125")};
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A multiplicative scramble of the number spreads neighbours across the alphabet.
        const int key = static_cast<int>((static_cast<qint64>(i) * 7919) % count);
        lines.append(BuildPriceListLine(dishes[key % dishes.size()] + QStringLiteral(" n. ") + QString::number(key),
                                        prices[i % prices.size()]));
    }
    return lines;
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

void BM_OpenCourseImport(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    const CourseCategory &category = *findCourseCategory(u"Primi");
    if (!writeListFile(priceListPath(program.context.programFolder, category), priceListLines(count))) {
        state.SkipWithError("the price list could not be written");
        return;
    }
    ScreenRegistry registry(program.context);
    registry.createScreens();
    OrderScreen &order = *registry.frmOrdinazioni();

    {
        CourseImportScreen screen(program.context, category, order, &order);
        auto *list = screen.findChild<QListWidget *>(QStringLiteral("lstRecords"));
        PaintCounter paints;
        if (list)
            list->viewport()->installEventFilter(&paints);
        screen.show();
        QCoreApplication::processEvents();
        if (!list || list->count() != count) {
            state.SkipWithError("the screen did not list every line of the price list");
            return;
        }
        if (paints.count == 0) {
            state.SkipWithError("the list was never painted, so the figure would leave the drawing out");
            return;
        }
    }

    for (auto _ : state) {
        auto screen = std::make_unique<CourseImportScreen>(program.context, category, order, &order);
        screen->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        screen.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_OpenCourseImport)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
