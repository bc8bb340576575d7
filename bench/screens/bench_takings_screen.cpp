// The takings summary opened on "Oggi" over an archive as large as two years of a busy
// trattoria: from the showing, through the reading in the worker thread, to the painted
// screen with the day's figures, chart and tables.

#include "BenchProgram.h"

#include "core/OrderLine.h"
#include "core/Takings.h"
#include "core/Windows1252.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/takings/TakingsChart.h"
#include "screens/takings/TakingsScreen.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

using namespace brisella;

constexpr qsizetype kOrdersPerDay = 100;
constexpr int kLinesPerOrder = 8;

// count orders of eight lines, kOrdersPerDay a day going back from lastDay, at lunch and
// dinner; false when a file cannot be written.
bool fillArchive(const QString &folder, qsizetype count, QDate lastDay)
{
    static const QStringList dishes{
        QStringLiteral("Spaghetti alla carbonara"), QStringLiteral("Margherita"),  QStringLiteral("Tagliata di manzo"),
        QStringLiteral("Acqua minerale"),           QStringLiteral("Birra media"), QStringLiteral("Coperto")};
    const QDir dir(folder);
    for (qsizetype i = 0; i < count; ++i) {
        const QDate date = lastDay.addDays(-(i / kOrdersPerDay));
        const qsizetype ofDay = i % kOrdersPerDay;
        const int seconds = (ofDay < kOrdersPerDay / 2 ? 12 * 3600 : 19 * 3600) + static_cast<int>(ofDay * 97);
        const QString name = QStringLiteral("Comanda al tavolo %1 del giorno %2 alle ore %3.eur")
                                 .arg(QString::number(i % 40 + 1), date.toString(QStringLiteral("dd.MM.yyyy")),
                                      QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH.mm.ss")));
        QByteArray bytes;
        for (int line = 0; line < kLinesPerOrder; ++line) {
            const qsizetype which = (i + line) % dishes.size();
            bytes += encodeWindows1252(
                buildOrderLine(QString::number(1 + line % 3), dishes[which], QStringLiteral("%1,50").arg(which + 1)));
            bytes += "\r\n";
        }
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::NewOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Shows the screen and waits, turning the event loop, until its reading is on screen; then
// paints the whole window at once, as the display would.
void showAndPaint(TakingsScreen &screen, bool &shown)
{
    shown = false;
    screen.show();
    while (!shown)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    screen.repaint();
}

void BM_OpenTakingsOnToday(benchmark::State &state)
{
    const qsizetype files = state.range(0);
    bench::BenchProgram program;
    // The fixed clock's day, the last of the archive.
    const QDate today = program.clock.now().date();
    if (!fillArchive(program.folder.path(), files, today)) {
        state.SkipWithError("the archive could not be made");
        return;
    }
    ScreenRegistry registry(program.context);
    TakingsScreen screen(program.context, registry);
    screen.resize(1016, 713);
    bool shown = false;
    QObject::connect(&screen, &TakingsScreen::summaryShown, [&shown] { shown = true; });

    // Once, untimed: today's orders and no other, the chart's hours, and the chart painted.
    bench::PaintCounter paints;
    auto *chart = screen.findChild<TakingsChart *>(QStringLiteral("grfIncassi"));
    chart->installEventFilter(&paints);
    showAndPaint(screen, shown);
    if (screen.summary().orderCount() != kOrdersPerDay || !screen.summary().problems.isEmpty()
        || screen.period().from != today || chart->barCount() == 0) {
        state.SkipWithError("the screen did not show exactly today's orders");
        return;
    }
    if (paints.count == 0) {
        state.SkipWithError("the chart was never painted, so the figure would leave the drawing out");
        return;
    }
    screen.hide();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        showAndPaint(screen, shown);
        state.PauseTiming();
        screen.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kOrdersPerDay);
    state.counters["files"] = static_cast<double>(files);
}
// The reading runs in a worker thread: the wall time is the figure the cashier waits for.
BENCHMARK(BM_OpenTakingsOnToday)
    ->ArgName("files")
    ->Arg(4'000)
    ->Arg(40'000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
