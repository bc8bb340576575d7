// Opening a course import screen on a large price list: the file read and decoded, the
// entries sorted into the list, and the screen shown and painted once. This is what the
// cashier waits for after touching a category picture on the order screen.

#include "BenchProgram.h"

#include "core/CourseCategory.h"
#include "core/ListFile.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/OrderScreen.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListWidget>

#include <memory>

namespace {

using namespace brisella;

void BM_OpenCourseImport(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    const CourseCategory &category = *findCourseCategory(u"Primi");
    if (!writeListFile(priceListPath(program.context.programFolder, category), bench::scrambledPriceList(count))) {
        state.SkipWithError("the price list could not be written");
        return;
    }
    ScreenRegistry registry(program.context);
    registry.createScreens();
    OrderScreen &order = *registry.frmOrdinazioni();

    {
        CourseImportScreen screen(program.context, category, &order);
        if (!bench::opensWithWholeList(state, screen, count))
            return;
    }

    bench::timeOpenings(state, count,
                        [&] { return std::make_unique<CourseImportScreen>(program.context, category, &order); });
}

BENCHMARK(BM_OpenCourseImport)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
