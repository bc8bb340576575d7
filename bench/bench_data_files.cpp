// The data files read and written from disk as the screens do, through the safe reader and
// writer, at 1 MB and at the 16 MB limit: each reader must stay linear in its input, also
// on a file of one endless line.

#include "core/IniFile.h"
#include "core/ListFile.h"
#include "core/OrderArchive.h"
#include "core/SafeFile.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace brisella;

// Nearly the limit (the reader refuses only what is larger).
qsizetype sizeOf(const benchmark::State &state)
{
    return std::min<qsizetype>(state.range(0), kMaxDataFileBytes);
}

// Lines of 66 characters, CR LF after each, as a price list holds them.
QByteArray listBytes(qsizetype size)
{
    const QByteArray line =
        QByteArray("Risotto ai funghi porcini").leftJustified(50, ' ') + "  \x80 " + "12,50       " + "\r\n";
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + line.size() <= size)
        bytes += line;
    return bytes;
}

// One line without any line break, blanks in it: a damaged or foreign file.
QByteArray oneLineBytes(qsizetype size)
{
    QByteArray bytes(size, 'x');
    for (qsizetype i = 7; i < size; i += 8)
        bytes[i] = ' ';
    return bytes;
}

// A settings file of many "key=value" lines, the wanted key at the very end.
QByteArray iniBytes(qsizetype size)
{
    QByteArray bytes = "[Destinatario Comande]\r\n";
    for (int i = 0; bytes.size() < size - 64; ++i)
        bytes += "Chiave" + QByteArray::number(i) + "=valore qualunque\r\n";
    bytes += "Numero Cellulare=3331234567\r\n";
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void BM_ReadListFileFromDisk(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Listino_Primi.lst"));
    const QByteArray bytes = listBytes(sizeOf(state));
    if (!writeFile(path, bytes) || readListFileChecked(path).lines.size() != bytes.count('\n')) {
        state.SkipWithError("the price list does not read back line for line");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(readListFileChecked(path));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadListFileFromDisk)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_ReadOrderOfOneLine(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path =
        dir.filePath(QStringLiteral("Comanda al tavolo 1 del giorno 06.11.2023 alle ore 20.05.42.eur"));
    const QByteArray bytes = oneLineBytes(sizeOf(state));
    if (!writeFile(path, bytes) || readArchiveFileChecked(path).lines.size() != 1) {
        state.SkipWithError("the order does not read back as one line");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(readArchiveFileChecked(path));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadOrderOfOneLine)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_ReadSettingsFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Comande_Ristorante.ini"));
    const QByteArray bytes = iniBytes(sizeOf(state));
    if (!writeFile(path, bytes)
        || iniReadString(path, u"Destinatario Comande", u"Numero Cellulare") != QStringLiteral("3331234567")) {
        state.SkipWithError("the setting at the end of the file is not found");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(iniReadString(path, u"Destinatario Comande", u"Numero Cellulare"));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadSettingsFile)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

void BM_SaveListFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Listino_Primi.lst"));
    const QByteArray bytes = listBytes(sizeOf(state));
    const QStringList lines =
        readListFile(path).isEmpty() && writeFile(path, bytes) ? readListFile(path) : QStringList();
    if (lines.size() != bytes.count('\n')) {
        state.SkipWithError("the price list could not be prepared");
        return;
    }
    // Written to a temporary file, flushed to the disk and renamed over the list.
    for (auto _ : state) {
        if (!writeListFile(path, lines)) {
            state.SkipWithError("the price list could not be saved");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SaveListFile)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

} // namespace
