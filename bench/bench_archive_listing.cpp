// Listing the archive: finding the ".eur" files of the program folder among
// other files and sorting their names.

#include "OrderArchive.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <memory>

namespace {

// One archive file name per index, all different: the table and the time of day vary.
QString ArchiveName(qsizetype i)
{
    const qsizetype table = i % 40 + 1;
    const qsizetype second = (i / 40) % 86'400;
    const qsizetype day = (i / 40) / 86'400 % 28 + 1;
    const auto two = [](qsizetype value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("Comanda al tavolo %1 del giorno %2.11.2023 alle ore %3.%4.%5.eur")
        .arg(QString::number(table), two(day), two(second / 3600), two(second / 60 % 60), two(second % 60));
}

bool CreateEmptyFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// A program folder holding the given number of empty archive files plus one
// other file for every ten of them. Built once per size and kept for the run.
const QTemporaryDir* ArchiveFolder(qsizetype count)
{
    static std::map<qsizetype, std::unique_ptr<QTemporaryDir>> folders;
    auto& folder = folders[count];
    if (folder)
        return folder.get();

    auto created = std::make_unique<QTemporaryDir>();
    if (!created->isValid())
        return nullptr;
    const QDir dir(created->path());
    static const QString otherExtensions[] = {
        QStringLiteral(".lst"), QStringLiteral(".ini"), QStringLiteral(".txt"), QStringLiteral(".eur.bak"),
    };
    for (qsizetype i = 0; i < count; ++i) {
        if (!CreateEmptyFile(dir.filePath(ArchiveName(i))))
            return nullptr;
        if (i % 10 == 0) {
            const QString other = QStringLiteral("Listino %1").arg(i) + otherExtensions[(i / 10) % 4];
            if (!CreateEmptyFile(dir.filePath(other)))
                return nullptr;
        }
    }
    folder = std::move(created);
    return folder.get();
}

void BM_ListArchiveFiles(benchmark::State& state)
{
    const qsizetype count = state.range(0);
    const QTemporaryDir* folder = ArchiveFolder(count);
    if (!folder) {
        state.SkipWithError("the archive folder could not be created");
        return;
    }
    const QString path = folder->path();

    // Only the archive files may be listed, or the figures measure something else.
    if (brisella::ListArchiveFiles(path).size() != count) {
        state.SkipWithError("the listing does not hold exactly the archive files");
        return;
    }

    for (auto _ : state) {
        QStringList names = brisella::ListArchiveFiles(path);
        benchmark::DoNotOptimize(names);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_ListArchiveFiles)->ArgName("files")->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
