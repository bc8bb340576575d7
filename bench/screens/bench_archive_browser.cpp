// The archive browser on a large archive: each showing lists the program folder anew,
// sorts the orders newest first and paints the list.

#include "ArchiveFolder.h"
#include "BenchProgram.h"

#include "screens/archive/ArchiveBrowserScreen.h"
#include "screens/frame/ScreenRegistry.h"

#include <benchmark/benchmark.h>

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
BENCHMARK(BM_ShowArchiveBrowser)
    ->ArgName("orders")
    ->Arg(2'000)
    ->Arg(20'000)
    ->Arg(40'000)
    ->Unit(benchmark::kMillisecond);

void typeKey(QWidget *field, int key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(field, &release);
}

// One keystroke in the search field, as the cashier types it: "1" typed into the empty field
// keeps the tables holding a 1 (13 of the 40, a third of the archive), and the list is
// painted anew. The Backspace that gives the whole archive back is left out of the timing.
void BM_ArchiveBrowserKeystroke(benchmark::State &state)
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
    auto *field = browser->findChild<QLineEdit *>(QStringLiteral("txtCerca"));
    registry.showScreen(browser);
    QCoreApplication::processEvents();

    // Once, untimed: the key narrows the list down to the tables holding a 1, and paints it.
    int expected = 0;
    for (int i = 0; i < orders; ++i)
        expected += bench::archiveName(i).section(QLatin1Char(' '), 3, 3).contains(QLatin1Char('1')) ? 1 : 0;
    bench::PaintCounter paints;
    list->viewport()->installEventFilter(&paints);
    typeKey(field, Qt::Key_1, QStringLiteral("1"));
    QCoreApplication::processEvents();
    if (list->count() != expected || paints.count == 0 || browser->isSearchingDishes()) {
        state.SkipWithError("the key did not narrow the list down to the tables holding a 1");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        typeKey(field, Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        state.ResumeTiming();
        typeKey(field, Qt::Key_1, QStringLiteral("1"));
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * orders);
}
BENCHMARK(BM_ArchiveBrowserKeystroke)->ArgName("orders")->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// A day picked on the calendar of the search row, the list painted anew. Every order of the
// generated archive up to 3,456,000 orders is of the first of November, so the day keeps them
// all: the most a day can cost. Ticking "tutti i giorni" again is left out of the timing.
void BM_ArchiveBrowserDay(benchmark::State &state)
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
    auto *calendar = browser->findChild<QDateEdit *>(QStringLiteral("dtpGiorno"))->calendarWidget();
    auto *everyDay = browser->findChild<QCheckBox *>(QStringLiteral("chkTuttiGiorni"));
    registry.showScreen(browser);
    QCoreApplication::processEvents();
    const QDate day(2023, 11, 1);

    // Once, untimed: the day keeps every order and the list is painted.
    bench::PaintCounter paints;
    list->viewport()->installEventFilter(&paints);
    Q_EMIT calendar->clicked(day);
    QCoreApplication::processEvents();
    if (everyDay->isChecked() || list->count() != orders || paints.count == 0) {
        state.SkipWithError("the day did not keep the orders of the day");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        everyDay->setChecked(true);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        Q_EMIT calendar->clicked(day);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * orders);
}
BENCHMARK(BM_ArchiveBrowserDay)->ArgName("orders")->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

} // namespace
