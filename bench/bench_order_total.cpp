// The total of an order: summing the amount column of every order line.

#include "core/OrderLine.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <iterator>

namespace {

// Order lines the way the order screen builds them, with varied quantities,
// course names and amounts ("12,50", "3,00", "148,90", ...).
QStringList makeOrderLines(qsizetype count)
{
    static const QString names[] = {
        QStringLiteral("Spaghetti alle vongole"),
        QStringLiteral("Tagliatelle al ragù"),
        QStringLiteral("Frittura di paranza"),
        QStringLiteral("Caffè"),
        QStringLiteral("Tiramisù della casa"),
        QStringLiteral("Acqua minerale naturale 0,75 l"),
        QStringLiteral("Bistecca alla fiorentina (1 kg)"),
    };
    constexpr qsizetype nameCount = static_cast<qsizetype>(std::size(names));

    QStringList lines;
    lines.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype cents = (i * 7919) % 25000 + 50;
        const QString amount = QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
        const QString quantity = QString::number(i % 9 + 1);
        const QString name = names[i % nameCount] + QStringLiteral(" %1").arg(i % 100);
        lines.append(brisella::buildOrderLine(quantity, name, amount));
    }
    return lines;
}

void BM_OrderTotalText(benchmark::State &state)
{
    const QStringList lines = makeOrderLines(state.range(0));

    // The total of "0,00" means an amount did not parse: the figures would be meaningless.
    if (brisella::orderTotalText(lines) == QStringLiteral("0,00")) {
        state.SkipWithError("the order lines do not give a total");
        return;
    }

    for (auto _ : state) {
        QString total = brisella::orderTotalText(lines);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_OrderTotalText)->ArgName("lines")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
