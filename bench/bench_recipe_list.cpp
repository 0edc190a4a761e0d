#include "screens/home_screen.h"
#include "screens/recipe_list_model.h"
#include "theme/corvalen_theme.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <benchmark/benchmark.h>

using namespace corvalen;

namespace {

const QStringList kWords{"Perfect Steak", "Green Tea", "Poached Eggs", "Salmon",  "Brown Butter",
                         "Chicken Stock", "Caramel",   "Fried Rice",   "Risotto", "Chocolate",
                         "Asparagus",     "Pancakes",  "Misc"};

std::vector<Recipe> fullList() {
    std::vector<Recipe> recipes;
    for (int i = 0; i < 224; ++i) {
        recipes.emplace_back(kWords[i % kWords.size()] + QStringLiteral(" %1").arg(i),
                             composeSettings(75 + (i * 37) % 400, std::chrono::minutes(i % 7),
                                             Intensity::medHigh, TimerStart::atTemp, TimerEnd::off));
    }
    return recipes;
}

RecipeList fullPtrList() {
    RecipeList list;
    for (Recipe& r : fullList()) {
        list.push_back(std::make_shared<Recipe>(std::move(r)));
    }
    return list;
}

void BM_FilterAndSort(benchmark::State& state) {
    const RecipeList recipes = fullPtrList();
    ListView view;
    view.searchQuery = QStringLiteral("e");
    view.category = QStringLiteral("Proteins");
    view.sortBy = QStringLiteral("name");
    for (auto _ : state) {
        RecipeList visible = filterRecipes(recipes, view);
        benchmark::DoNotOptimize(visible.data());
    }
}
BENCHMARK(BM_FilterAndSort)->Unit(benchmark::kMicrosecond);

void BM_SearchKeystroke(benchmark::State& state) {
    HomeScreen screen(Platform{});
    screen.resize(1280, 820);
    screen.replaceAllRecipes(fullList());
    screen.show();
    QApplication::processEvents();
    auto* search = screen.findChild<QLineEdit*>(QStringLiteral("searchField"));
    auto* list = screen.findChild<QListView*>(QStringLiteral("recipeList"));
    bool toggle = false;
    for (auto _ : state) {
        // One keystroke: filter, sort, relayout and repaint of the visible rows.
        search->setText(toggle ? QStringLiteral("e") : QStringLiteral("ea"));
        toggle = !toggle;
        list->viewport()->repaint();
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyCorvalenTheme(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
