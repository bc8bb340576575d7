// Timing of the summary report: a long order laid out and written as a PDF file, the same
// work a print does after its dialog. Its own executable, because the report needs a
// QGuiApplication (fonts, the PDF writer) and the core benchmarks need none.

#include "core/OrderLine.h"
#include "report/OrderPrint.h"
#include "report/PdfReportPrinter.h"
#include "report/SummaryReportLayout.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

using namespace brisella;

// An order of the given length as the order screen prints it: lines with varied quantities,
// names and amounts, then the rule and the total.
SummaryReport longOrder(qsizetype count)
{
    static const QStringList names = {
        QStringLiteral("Bruschetta al pomodoro"),    QStringLiteral("Spaghetti allo scoglio"),
        QStringLiteral("Tagliata di manzo [300 g]"), QStringLiteral("Pizza margherita"),
        QStringLiteral("Tiramisù della casa"),       QStringLiteral("Caffè"),
    };
    static const QStringList amounts = {QStringLiteral("7,00"), QStringLiteral("24,00"), QStringLiteral("18,50"),
                                        QStringLiteral("6,00"), QStringLiteral("5,00"),  QStringLiteral("1,20")};
    QStringList lines;
    lines.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        lines.append(
            buildOrderLine(QString::number(i % 4 + 1), names.at(i % names.size()), amounts.at(i % amounts.size())));
    SummaryReport report;
    report.documentName = QStringLiteral("Comanda Ristorante");
    report.title = orderPrintTitle(u"12", u"06/11/2023", u"20:05:42");
    report.lines = orderPrintLines(lines, orderTotalText(lines));
    report.printDate = QDate(2023, 11, 6);
    return report;
}

void BM_PrintOrderToPdf(benchmark::State &state)
{
    const SummaryReport report = longOrder(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Comanda Ristorante.pdf"));
    PdfReportPrinter printer(path);

    // One check before timing: a whole PDF comes out, so the figure measures real output.
    if (printer.print(report) != PrintOutcome::Printed) {
        state.SkipWithError("the PDF could not be written");
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-") || file.size() < 1000) {
        state.SkipWithError("the output is not a PDF");
        return;
    }
    file.close();

    for (auto _ : state) {
        const PrintOutcome outcome = printer.print(report);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pages"] = static_cast<double>(layoutSummaryReport(report.lines.size()).pages.size());
}
BENCHMARK(BM_PrintOrderToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A price list with one pasted line of the given length among ordinary ones: the long line is
// cut at the memo's edge, and cutting it must cost about what an ordinary line does.
void BM_PrintLongLineToPdf(benchmark::State &state)
{
    SummaryReport report = longOrder(40);
    report.documentName = QStringLiteral("Listino Prezzi");
    report.title = QStringLiteral("Listino prezzi pizze");
    report.lines[3] = QString(static_cast<qsizetype>(state.range(0)), u'x');
    QTemporaryDir dir;
    PdfReportPrinter printer(dir.filePath(QStringLiteral("Listino Prezzi.pdf")));
    if (printer.print(report) != PrintOutcome::Printed) {
        state.SkipWithError("the PDF could not be written");
        return;
    }
    for (auto _ : state) {
        const PrintOutcome outcome = printer.print(report);
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrintLongLineToPdf)->Arg(200)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // No window is shown: without a platform named, the report renders off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
