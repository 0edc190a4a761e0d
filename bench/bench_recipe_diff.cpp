#include "full_list.h"
#include "services/file_service.h"
#include "services/recipe_diff.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

using namespace corvalen;

namespace {

// Processor time of this process in nanoseconds: on a shared machine, wall time counts the
// other programs too.
double cpuNanos() {
    return double(std::clock()) * (1e9 / double(CLOCKS_PER_SEC));
}

// Nanoseconds per call of `step`, over enough calls to take some 50 ms.
template <typename Step> double nanosPerCall(Step step) {
    long calls = 0;
    const double start = cpuNanos();
    double elapsed = 0;
    do {
        for (int i = 0; i < 64; ++i) {
            step();
        }
        calls += 64;
        elapsed = cpuNanos() - start;
    } while (elapsed < 50e6);
    return elapsed / double(calls);
}

// The second list: ten recipes changed, five taken out, five new ones, five moved.
std::vector<Recipe> edited(std::vector<Recipe> list) {
    for (int i = 0; i < 10; ++i) {
        list[std::size_t(i * 20)].setTemperature(400);
    }
    for (int i = 0; i < 5; ++i) {
        list.erase(list.begin() + 30 + i * 7);
        list.push_back(Recipe(QStringLiteral("New %1").arg(i)));
    }
    for (int i = 0; i < 5; ++i) {
        std::rotate(list.begin() + 100 + i * 10, list.begin() + 101 + i * 10, list.begin() + 108 + i * 10);
    }
    return list;
}

// The comparison of two full lists; "vs_parse" is its time over that of parsing one full
// 8192-byte file (FileService::parseRecipes), measured in the same run, both in processor time.
void compareFullLists(benchmark::State& state, const std::vector<Recipe>& a, const std::vector<Recipe>& b) {
    const QByteArray image = FileService::buildFileData(a);
    const double parse = nanosPerCall([&] { benchmark::DoNotOptimize(FileService::parseRecipes(image)); });
    long calls = 0;
    const double start = cpuNanos();
    for (auto _ : state) {
        RecipeDiff diff = RecipeDiff::compare(a, b);
        benchmark::DoNotOptimize(diff);
        ++calls;
    }
    const double compare = (cpuNanos() - start) / double(std::max(calls, 1L));
    state.counters["compare_us"] = compare / 1000.0;
    state.counters["parse_us"] = parse / 1000.0;
    state.counters["vs_parse"] = compare / parse;
}

void BM_CompareEditedList(benchmark::State& state) {
    const std::vector<Recipe> a = bench::fullList();
    compareFullLists(state, a, edited(a));
}
BENCHMARK(BM_CompareEditedList);

// Every recipe out of order: the longest common order is one recipe long.
void BM_CompareReversedList(benchmark::State& state) {
    const std::vector<Recipe> a = bench::fullList();
    std::vector<Recipe> b = a;
    std::reverse(b.begin(), b.end());
    compareFullLists(state, a, b);
}
BENCHMARK(BM_CompareReversedList);

void BM_MergeFullLists(benchmark::State& state) {
    const std::vector<Recipe> a = bench::fullList();
    const std::vector<Recipe> b = edited(a);
    for (auto _ : state) {
        std::vector<Recipe> merged = mergeRecipes(a, b, true);
        benchmark::DoNotOptimize(merged.data());
    }
}
BENCHMARK(BM_MergeFullLists);

} // namespace

BENCHMARK_MAIN();
