/*
 * Times the work on a full list outside the cooktop's binary format: finding the category of each
 * name, and export and import as JSON and as CSV. All cases use the same list drawn from the
 * presets, built before the clock starts. The import cases export that list first, so their input
 * follows whatever the exporters write.
 */
#include "models/preset.h"
#include "services/export_service.h"
#include "services/file_service.h"
#include "utils/recipe_category.h"

#include <benchmark/benchmark.h>

using namespace corvalen;

namespace {

// A full cooktop file's worth of recipes with realistic names, timers and settings.
std::vector<Recipe> fullList() {
    const std::vector<Preset>& presets = Presets::all();
    std::vector<Recipe> recipes;
    for (int i = 0; i < FileService::kMaxRecipes; ++i) {
        const Preset& p = presets[std::size_t(i) % presets.size()];
        // The number keeps names distinct when a preset comes round again. Temperatures stay
        // within 75 to 510 and timers below 921600 s, which is 256 hours: for i = 12, 444 % 436 =
        // 8 gives 83, and 12 * 7919 gives 95028 s.
        recipes.emplace_back(p.name + QStringLiteral(" %1").arg(i),
                             composeSettings(75 + (i * 37) % 436, std::chrono::seconds((i * 7919) % 921600),
                                             fromValue<Intensity>(i % 4), fromValue<TimerStart>(i % 3),
                                             fromValue<TimerEnd>(i % 3)));
    }
    return recipes;
}

void BM_Classify224Names(benchmark::State& state) {
    const auto recipes = fullList();
    for (auto _ : state) {
        // Adding up the categories uses the result of each call, so the compiler cannot drop any
        // of them.
        int sum = 0;
        for (const Recipe& r : recipes) {
            sum += int(RecipeCategoryUtils::getCategory(r.name()));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Classify224Names)->Unit(benchmark::kMicrosecond);

void BM_JsonExport224(benchmark::State& state) {
    const auto recipes = fullList();
    for (auto _ : state) {
        QString json = ExportService::toJSON(recipes);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_JsonExport224)->Unit(benchmark::kMicrosecond);

void BM_JsonImport224(benchmark::State& state) {
    const QString json = ExportService::toJSON(fullList());
    for (auto _ : state) {
        auto recipes = ExportService::fromJSON(json);
        benchmark::DoNotOptimize(recipes.data());
    }
}
BENCHMARK(BM_JsonImport224)->Unit(benchmark::kMicrosecond);

void BM_CsvExport224(benchmark::State& state) {
    const auto recipes = fullList();
    for (auto _ : state) {
        QString csv = ExportService::toCSV(recipes);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(BM_CsvExport224)->Unit(benchmark::kMicrosecond);

void BM_CsvImport224(benchmark::State& state) {
    const QString csv = ExportService::toCSV(fullList());
    for (auto _ : state) {
        auto recipes = ExportService::fromCSV(csv);
        benchmark::DoNotOptimize(recipes.data());
    }
}
BENCHMARK(BM_CsvImport224)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
