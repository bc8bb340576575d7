// The order viewer opened on a long archived order, as the archive browser opens it: the
// file read and decoded, every line listed, the screen shown and painted once.

#include "BenchProgram.h"

#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "screens/archive/OrderViewerScreen.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QListWidget>

#include <memory>

namespace {

using namespace brisella;

const OrderHeader kHeader{QStringLiteral("12"), QStringLiteral("06/11/2023"), QStringLiteral("20:15:07")};

QStringList longOrder(int count)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines.append(buildOrderLine(QString::number(1 + i % 4),
                                    QStringLiteral("Portata della casa n. %1 à la carte").arg(i),
                                    QStringLiteral("%1,%2").arg(1 + i % 30).arg(i % 100, 2, 10, QLatin1Char('0'))));
    return lines;
}

void BM_OpenOrderViewer(benchmark::State &state)
{
    const int count = static_cast<int>(state.range(0));
    bench::BenchProgram program;
    const QStringList lines = longOrder(count);
    if (saveOrder(program.context.programFolder, kHeader, lines, archiveFileName(kHeader)).result
        != SaveOrderResult::Saved) {
        state.SkipWithError("the archive file could not be written");
        return;
    }
    const QString fileName = archiveFileName(kHeader);
    const QString path = program.context.programFolder + fileName;
    const QString heading = fileName.chopped(4);

    {
        OrderViewerScreen screen(program.context, path, heading, nullptr);
        if (!bench::opensWithWholeList(state, screen, count))
            return;
        // The lines as stored, without their trailing blanks.
        const auto *list = screen.findChild<QListWidget *>(QStringLiteral("lstRecords"));
        if (list->item(count - 1)->text() != lines.constLast().trimmed()) {
            state.SkipWithError("the viewer does not show the stored lines");
            return;
        }
    }

    bench::timeOpenings(state, count,
                        [&] { return std::make_unique<OrderViewerScreen>(program.context, path, heading, nullptr); });
}
BENCHMARK(BM_OpenOrderViewer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// An archive file that is one line without any line break, as a damaged or foreign file may
// be: the viewer must open it in time linear in its size, not freeze.
void BM_OpenOrderViewerOneLongLine(benchmark::State &state)
{
    const qsizetype bytes = state.range(0);
    bench::BenchProgram program;
    const QString fileName = archiveFileName(kHeader);
    const QString path = program.context.programFolder + fileName;
    {
        QFile file(path);
        QByteArray line(bytes, 'x');
        for (qsizetype i = 7; i < bytes; i += 8)
            line[i] = ' ';
        if (!file.open(QIODevice::WriteOnly) || file.write(line) != bytes) {
            state.SkipWithError("the archive file could not be written");
            return;
        }
    }
    const QString heading = fileName.chopped(4);
    {
        OrderViewerScreen screen(program.context, path, heading, nullptr);
        if (!bench::opensWithWholeList(state, screen, 1))
            return;
    }
    bench::timeOpenings(state, static_cast<int>(bytes),
                        [&] { return std::make_unique<OrderViewerScreen>(program.context, path, heading, nullptr); });
}
BENCHMARK(BM_OpenOrderViewerOneLongLine)->Arg(1 << 20)->Arg(5 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

} // namespace
