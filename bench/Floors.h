#pragma once

// The floors each archive benchmark is held against, measured in the same run as the figure
// beside them: what the same work costs in bare C calls, with nothing of the program in it.
// Absolute times drift with the machine and its load; the ratio to the floor does not.

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace brisella::bench {

// CPU time of the calling thread in seconds, the clock Google Benchmark's CPU figures use.
inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A bare readdir of the folder: every entry's name looked at, nothing examined, nothing kept.
inline void readdirFloor(const QByteArray &folder)
{
    DIR *dir = opendir(folder.constData());
    if (!dir)
        return;
    std::size_t length = 0;
    while (const dirent *entry = readdir(dir))
        length += entry->d_name[0] != '\0';
    closedir(dir);
    benchmark::DoNotOptimize(length);
}

// The paths of the files, made once, outside any timing.
inline std::vector<QByteArray> encodedPaths(const QString &folder, const QStringList &names)
{
    std::vector<QByteArray> paths;
    paths.reserve(static_cast<std::size_t>(names.size()));
    for (const QString &name : names)
        paths.push_back(QFile::encodeName(folder + u'/' + name));
    return paths;
}

// A raw open, read to the end and close of each file, its bytes dropped.
inline void rawReadFloor(const std::vector<QByteArray> &paths)
{
    char buffer[65536];
    std::size_t total = 0;
    for (const QByteArray &path : paths) {
        const int fd = open(path.constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ssize_t n = 0;
        while ((n = read(fd, buffer, sizeof buffer)) > 0)
            total += static_cast<std::size_t>(n);
        close(fd);
    }
    benchmark::DoNotOptimize(total);
}

// Runs the benchmark's loop with the floor measured in every iteration beside the work, the
// floor's time left out of the figure, and reports the floor ("floor_ms", CPU) and the ratio
// of the work to it ("ratio") beside the figure.
template <typename Work, typename Floor>
void runBesideFloor(benchmark::State &state, Work work, Floor floor)
{
    double workSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double start = threadCpuSeconds();
        work();
        workSeconds += threadCpuSeconds() - start;
        state.PauseTiming();
        const double floorStart = threadCpuSeconds();
        floor();
        floorSeconds += threadCpuSeconds() - floorStart;
        state.ResumeTiming();
    }
    const auto iterations = static_cast<double>(state.iterations());
    if (iterations > 0 && floorSeconds > 0) {
        state.counters["floor_ms"] = floorSeconds / iterations * 1e3;
        state.counters["ratio"] = workSeconds / floorSeconds;
    }
}

} // namespace brisella::bench
