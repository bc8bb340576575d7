// Timing of the customers' menu: every course's dishes laid out on A4 pages with their prices,
// allergens and the legend on each page, and written as a PDF file, the work "Stampa menu"
// does after its dialog. Beside it, in the same iterations, its floor: a PDF of one empty page
// written the same way, through the same printer and its atomic file write.

#include "Floors.h"

#include "core/CourseCategory.h"
#include "report/MenuDocument.h"
#include "report/PdfReportPrinter.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using namespace brisella;

// Twelve full lists: names of varied length (a few long enough to wrap), prices, allergens,
// some frozen, some not stated.
MenuContent bigMenu(int dishesPerCourse)
{
    static const QStringList names = {
        QStringLiteral("Margherita"),
        QStringLiteral("Tagliatelle al ragù di cinghiale"),
        QStringLiteral("Frittura di calamari e gamberi con verdure in pastella leggera e salsa tartara della casa"),
        QStringLiteral("Tiramisù"),
        QStringLiteral("Risotto ai funghi porcini"),
    };
    MenuContent content;
    content.headingLines = {QStringLiteral("Trattoria da Mario"), QStringLiteral("Via Roma 1, Bologna")};
    content.coverCharge = *Money::fromText(u"2,00");
    for (const CourseCategory &category : courseCategories()) {
        MenuCourse course;
        course.category = &category;
        for (int i = 0; i < dishesPerCourse; ++i) {
            MenuDish dish{names.at(i % names.size()) + QStringLiteral(" %1").arg(i),
                          QStringLiteral("%1,50").arg(i % 40 + 3), std::nullopt};
            if (i % 7 != 6) {
                DishAllergens held;
                held.set(i % 14 + 1, true);
                held.set((i * 5) % 14 + 1, true);
                held.frozen = i % 9 == 0;
                dish.allergens = held;
            }
            course.dishes.append(dish);
        }
        content.courses.append(course);
    }
    return content;
}

class EmptyPage final : public PrintDocument
{
public:
    QString documentName() const override { return QStringLiteral("Vuoto"); }
    QString fileName() const override { return QStringLiteral("Vuoto"); }
    QPageLayout pageLayout() const override { return MenuDocument({}).pageLayout(); }
    bool render(QPagedPaintDevice &device) const override
    {
        QPainter painter;
        return painter.begin(&device) && painter.end();
    }
};

void BM_PrintMenuToPdf(benchmark::State &state)
{
    const auto perCourse = static_cast<int>(state.range(0));
    const MenuDocument menu(bigMenu(perCourse));
    QTemporaryDir dir;
    PdfReportPrinter printer(dir.filePath(QStringLiteral("Menu.pdf")));
    PdfReportPrinter floorPrinter(dir.filePath(QStringLiteral("Vuoto.pdf")));
    const EmptyPage empty;

    // Once before timing: a whole PDF of many pages, so the figure measures real output.
    QFile file(printer.filePath());
    if (printer.printDocument(menu) != PrintOutcome::Printed
        || floorPrinter.printDocument(empty) != PrintOutcome::Printed || !file.open(QIODevice::ReadOnly)
        || !file.read(5).startsWith("%PDF-") || file.size() < 10000) {
        state.SkipWithError("the menu's PDF could not be written");
        return;
    }
    file.seek(0);
    const QByteArray bytes = file.readAll();
    file.close();
    // Each page is an object of type /Page; the page tree is /Pages.
    const auto pages = bytes.count("/Type /Page") - bytes.count("/Type /Pages");

    bench::runBesideFloor(
        state,
        [&] {
            const PrintOutcome outcome = printer.printDocument(menu);
            benchmark::DoNotOptimize(outcome);
        },
        [&] {
            const PrintOutcome outcome = floorPrinter.printDocument(empty);
            benchmark::DoNotOptimize(outcome);
        });
    state.SetItemsProcessed(state.iterations() * 12 * perCourse);
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintMenuToPdf)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
