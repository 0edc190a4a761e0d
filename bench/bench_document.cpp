#include "full_list.h"
#include "recipe_document.h"
#include "recipe_filter_model.h"
#include "recipe_list_model.h"

#include <QApplication>
#include <QUndoStack>
#include <benchmark/benchmark.h>
#include <memory>

using namespace corvalen;
using corvalen::bench::fullList;

namespace {

// The views over the document, as the window has them. Argument 0: the document alone (the
// baseline); 1: list and filter model in the list's own order; 2: the same while a search
// and the name sort are active, so every change is also filtered and sorted in.
struct Views {
    std::unique_ptr<RecipeListModel> model;
    std::unique_ptr<RecipeFilterModel> filter;

    Views(RecipeDocument& document, int64_t kind) {
        if (kind == 0) {
            return;
        }
        model = std::make_unique<RecipeListModel>(&document);
        filter = std::make_unique<RecipeFilterModel>();
        filter->setSourceModel(model.get());
        if (kind == 2) {
            filter->setSearchQuery(QStringLiteral("e"));
            filter->setSortBy(QStringLiteral("name"));
        }
        filter->rowCount(); // build the proxy's mapping before timing
    }
};

void labelViews(benchmark::State& state) {
    static const char* const kLabels[] = {"document alone", "list + filter model", "with search and sort"};
    state.SetLabel(kLabels[state.range(0)]);
}

// A delete in the middle of the list and its undo, per iteration.
void BM_DeleteUndo(benchmark::State& state) {
    RecipeDocument document;
    document.load(fullList(), QStringLiteral("x.FA1"));
    const Views views(document, state.range(0));
    const RecipePtr victim = document.recipes()[112];
    for (auto _ : state) {
        document.deleteRecipe(victim);
        document.undoStack()->undo();
    }
    if (document.indexOf(victim.get()) != 112 || document.recipes().size() != 224) {
        state.SkipWithError("undo did not put the recipe back in its place");
    }
    state.counters["per step"] = benchmark::Counter(
        double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    labelViews(state);
}
BENCHMARK(BM_DeleteUndo)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Undo and redo of one delete, per iteration.
void BM_UndoRedo(benchmark::State& state) {
    RecipeDocument document;
    document.load(fullList(), QStringLiteral("x.FA1"));
    const Views views(document, state.range(0));
    const RecipePtr victim = document.recipes()[112];
    document.deleteRecipe(victim);
    for (auto _ : state) {
        document.undoStack()->undo();
        document.undoStack()->redo();
    }
    if (document.indexOf(victim.get()) != -1 || document.recipes().size() != 223) {
        state.SkipWithError("redo did not delete the recipe again");
    }
    state.counters["per step"] = benchmark::Counter(
        double(state.iterations()) * 2, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    labelViews(state);
}
BENCHMARK(BM_UndoRedo)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
