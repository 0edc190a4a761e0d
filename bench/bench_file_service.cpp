/*
 * Times the cooktop file format in both directions, parsing a full image, building one and
 * encoding a single recipe, with the inputs prepared before each timed loop so that only the
 * conversion counts, and with DoNotOptimize keeping the compiler from dropping results that
 * nothing reads.
 */
#include "services/file_service.h"

#include <benchmark/benchmark.h>

using namespace corvalen;

namespace {

std::vector<Recipe> fullList() {
    std::vector<Recipe> recipes;
    // Temperatures rise from 75 by one and timers by 37 seconds, so that i = 10 gives 85 and 370 s
    // and no two recipes are alike.
    for (int i = 0; i < FileService::kMaxRecipes; ++i) {
        recipes.emplace_back(QStringLiteral("Recipe number %1").arg(i),
                             composeSettings(75 + i, std::chrono::seconds(i * 37), Intensity::medHigh,
                                             TimerStart::atTemp, TimerEnd::keepWarm));
    }
    return recipes;
}

void BM_ParseFullFile(benchmark::State& state) {
    const QByteArray image = FileService::buildFileData(fullList());
    for (auto _ : state) {
        auto recipes = FileService::parseRecipes(image);
        benchmark::DoNotOptimize(recipes.data());
    }
}
BENCHMARK(BM_ParseFullFile);

void BM_BuildFullFile(benchmark::State& state) {
    const auto recipes = fullList();
    for (auto _ : state) {
        QByteArray image = FileService::buildFileData(recipes);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_BuildFullFile);

void BM_RecipeToBytes(benchmark::State& state) {
    const Recipe recipe(
        QStringLiteral("Perfect Medium Rare Steak"),
        composeSettings(450, std::chrono::minutes(4), Intensity::high, TimerStart::atTemp, TimerEnd::repeat));
    for (auto _ : state) {
        QByteArray record = recipe.toBytes();
        benchmark::DoNotOptimize(record.data());
    }
}
BENCHMARK(BM_RecipeToBytes);

} // namespace

BENCHMARK_MAIN();
