#pragma once
// The end of a benchmark program's main: the benchmarks its command line names, run with the
// till's data module set.

#include "core/data/untDataModule.h"

#include <benchmark/benchmark.h>

// Runs the benchmarks with `dataModule` as the till's data module, which is unset again after
// them, before the module goes.
inline int RunBenchmarksWith(TdmdPrj& dataModule, int& argc, char** argv)
{
    dmdPrj = &dataModule;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dmdPrj = nullptr;
    return 0;
}
