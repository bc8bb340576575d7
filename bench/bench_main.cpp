// Entry point of the benchmarks.
//
// glibc hands large freed blocks back to the kernel and moves its mmap threshold
// as it sees block sizes come and go. Each iteration of the 10,000-line price
// list frees a few megabytes, so whether those pages get unmapped, and faulted
// in again on the next iteration, depends on what the benchmarks before it
// allocated: run after the 1,000-line case it measured five times slower than on
// its own. Fixed thresholds keep the heap in place, so each figure measures the
// code under test whatever ran before it. Set BRISELLA_BENCH_MALLOC_DEFAULTS=1
// to run with glibc's own settings instead.

#include <benchmark/benchmark.h>

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char **argv)
{
#if defined(__GLIBC__)
    if (qEnvironmentVariableIsEmpty("BRISELLA_BENCH_MALLOC_DEFAULTS")) {
        mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    }
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
