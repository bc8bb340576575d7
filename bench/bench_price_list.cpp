// Reading a price list: decoding the Windows-1252 file, splitting it into
// trimmed lines and taking name and price out of every line.

#include "core/ListFile.h"
#include "core/Windows1252.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <iterator>

namespace {

// A price-list file of the given number of 66-character lines, CR LF after each,
// with accented names so the decoding has real work to do.
QByteArray makePriceListFile(qsizetype count)
{
    static const QString names[] = {
        QStringLiteral("Antipasto misto di mare"), QStringLiteral("Risotto ai funghi porcini"),
        QStringLiteral("Gnocchi al gorgonzola"),   QStringLiteral("Crème brûlée"),
        QStringLiteral("Caffè corretto"),          QStringLiteral("Vino rosso della casa ¼ l"),
        QStringLiteral("Pizza margherita"),        QStringLiteral("Orata al forno con patate"),
    };
    constexpr qsizetype nameCount = static_cast<qsizetype>(std::size(names));

    QByteArray bytes;
    bytes.reserve(count * 68);
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype cents = (i * 104729) % 9000 + 100;
        const QString price = QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
        const QString name = names[i % nameCount] + QStringLiteral(" n. %1").arg(i);
        bytes += brisella::encodeWindows1252(brisella::buildPriceListLine(name, price));
        bytes += "\r\n";
    }
    return bytes;
}

void BM_ReadPriceList(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    QByteArray bytes = makePriceListFile(count);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    // A wrong line count would mean the figures measure something else.
    if (brisella::readListFile(buffer).size() != count) {
        state.SkipWithError("the price list does not read back line for line");
        return;
    }

    for (auto _ : state) {
        buffer.seek(0);
        const QStringList lines = brisella::readListFile(buffer);
        for (const QString &line : lines) {
            QString name = brisella::priceListLineName(line);
            QString price = brisella::priceListLinePrice(line);
            benchmark::DoNotOptimize(name);
            benchmark::DoNotOptimize(price);
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK(BM_ReadPriceList)->ArgName("lines")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
