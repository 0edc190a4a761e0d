/*
 * Times search, category and sort over a full list in two ways: through the list and filter models
 * alone, and through a complete main window that repaints after each keystroke. The window gets a
 * Platform whose four services do nothing, so dialogs, stored settings, links and drives stay out
 * of the figures. The second case finds its widgets by object name and so depends on the window
 * keeping those names.
 */
#include "corvalen_theme.h"
#include "full_list.h"
#include "main_window.h"
#include "recipe_card.h"
#include "recipe_document.h"
#include "recipe_filter_model.h"
#include "recipe_list_model.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <benchmark/benchmark.h>

using namespace corvalen;
using corvalen::bench::fullList;

namespace {

// Seams that do nothing: the benchmark measures the list, not dialogs, settings or drives.
class QuietDialogs final : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget*, const QString&, const QStringList&) override {
        return std::nullopt;
    }
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
};

class QuietPreferences final : public PreferenceStore {
public:
    bool isReadable() const override { return false; } // no introduction over the window
    // Each caller gets its own default back, so the runs do not depend on settings stored on the
    // machine.
    bool boolValue(const QString&, bool defaultValue) const override { return defaultValue; }
    void setBoolValue(const QString&, bool) override {}
    QStringList stringList(const QString&) const override { return {}; }
    void setStringList(const QString&, const QStringList&) override {}
};

class QuietLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl&) override { return false; }
};

class QuietDrives final : public DriveScanner {
public:
    std::optional<CooktopDrive> findCooktopDrive() override { return std::nullopt; }
};

// The four services are given by position, so their order here must match that of Platform.
Platform quietPlatform() {
    return {std::make_shared<QuietDialogs>(), std::make_shared<QuietPreferences>(),
            std::make_shared<QuietLauncher>(), std::make_shared<QuietDrives>()};
}

// One full pass of search, category and sort over 224 recipes, and reading the rows it shows.
void BM_FilterAndSort(benchmark::State& state) {
    RecipeDocument document;
    document.load(fullList(), QStringLiteral("x.FA1"));
    // Locals are destroyed in reverse order, so the filter goes before the model it reads, and the
    // model before its document.
    RecipeListModel model(&document);
    RecipeFilterModel filter;
    filter.setSourceModel(&model);
    filter.setSearchQuery(QStringLiteral("e"));
    filter.setCategory(QStringLiteral("Proteins"));
    filter.setSortBy(QStringLiteral("name"));
    for (auto _ : state) {
        // Drops the filtering and sorting done so far. Without it, later iterations would only
        // read the mapping that the first one built.
        filter.invalidate();
        const int rows = filter.rowCount();
        for (int row = 0; row < rows; ++row) {
            benchmark::DoNotOptimize(filter.index(row, 0).data(RecipeRole).value<const Recipe*>());
        }
    }
    // Reported beside the time, so that a change in the number of matches is not taken for a
    // change in speed.
    state.counters["shown"] = filter.rowCount();
}
BENCHMARK(BM_FilterAndSort)->Unit(benchmark::kMicrosecond);

void BM_SearchKeystroke(benchmark::State& state) {
    MainWindow window(quietPlatform());
    window.resize(1280, 820);
    window.document().load(fullList(), QStringLiteral("x.FA1"));
    window.show();
    // Handles the events that show() queued, so that they do not count towards the first
    // keystroke.
    QApplication::processEvents();
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("searchField"));
    auto* list = window.findChild<QListView*>(QStringLiteral("recipeList"));
    // findChild() gives null when no child has that type and name, and the loop below would then
    // use a null pointer.
    if (search == nullptr || list == nullptr) {
        state.SkipWithError("search field or recipe list not found");
        return;
    }
    // The text alternates between "ea" and "e", because QLineEdit signals a change only when the
    // new text differs from the old.
    bool toggle = false;
    for (auto _ : state) {
        // One keystroke: filter, sort, relayout and repaint of the visible rows.
        search->setText(toggle ? QStringLiteral("e") : QStringLiteral("ea"));
        toggle = !toggle;
        // repaint() paints at once, whereas update() would only queue an event that this loop
        // never handles.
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
