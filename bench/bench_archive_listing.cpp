// Listing the archive: finding the ".eur" files of the program folder among
// other files and sorting their names, beside a bare readdir of the same folder.

#include "ArchiveFolder.h"
#include "Floors.h"
#include "core/ArchiveListing.h"
#include "core/OrderArchive.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

// A program folder holding the given number of empty archive files plus one
// other file for every ten of them. Built once per size and kept for the run.
const QTemporaryDir *archiveFolder(qsizetype count)
{
    static std::map<qsizetype, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[count];
    if (folder)
        return folder.get();

    auto created = std::make_unique<QTemporaryDir>();
    if (!created->isValid() || !brisella::bench::fillArchiveFolder(created->path(), count))
        return nullptr;
    folder = std::move(created);
    return folder.get();
}

void BM_ListArchiveFiles(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const QTemporaryDir *folder = archiveFolder(count);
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

    const QByteArray encoded = QFile::encodeName(path);
    brisella::bench::runBesideFloor(
        state,
        [&path] {
            QStringList names = brisella::ListArchiveFiles(path);
            benchmark::DoNotOptimize(names);
        },
        [&encoded] { brisella::bench::readdirFloor(encoded); });
    state.SetItemsProcessed(state.iterations() * count);
}

// The takings' listing: the same names, unsorted, as the period is picked from them.
void BM_ListArchiveNamesUnsorted(benchmark::State &state)
{
    const qsizetype count = state.range(0);
    const QTemporaryDir *folder = archiveFolder(count);
    if (!folder) {
        state.SkipWithError("the archive folder could not be created");
        return;
    }
    const QString path = folder->path();
    using brisella::ArchiveListing;
    if (brisella::listArchiveNames(path, ArchiveListing::EveryEntryUnsorted).size() != count) {
        state.SkipWithError("the listing does not hold exactly the archive files");
        return;
    }
    const QByteArray encoded = QFile::encodeName(path);
    brisella::bench::runBesideFloor(
        state,
        [&path] {
            QStringList names = brisella::listArchiveNames(path, ArchiveListing::EveryEntryUnsorted);
            benchmark::DoNotOptimize(names);
        },
        [&encoded] { brisella::bench::readdirFloor(encoded); });
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_ListArchiveFiles)->ArgName("files")->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListArchiveNamesUnsorted)->ArgName("files")->Arg(20'000)->Unit(benchmark::kMillisecond);
