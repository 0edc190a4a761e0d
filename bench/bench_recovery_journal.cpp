#include "full_list.h"
#include "recovery_journal.h"
#include "services/file_service.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

using namespace corvalen;
using corvalen::bench::fullList;

namespace {

// The baseline: the 8192-byte image a save of the same 224 recipes writes.
void BM_BuildFileImage(benchmark::State& state) {
    const std::vector<Recipe> recipes = fullList();
    for (auto _ : state) {
        QByteArray image = FileService::buildFileData(recipes);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_BuildFileImage)->Unit(benchmark::kMicrosecond);

JournalContent fullJournal() {
    JournalContent content{fullList(), QStringLiteral("/media/cooktop/Recipes.FA1"), std::nullopt,
                           QDateTime::currentDateTimeUtc(), 42};
    content.stamp = FileStamp{*content.filePath, 8192, QDateTime::currentDateTimeUtc(), QByteArray(32, 'x')};
    return content;
}

// The journal's bytes alone (JSON and checksum).
void BM_EncodeJournal(benchmark::State& state) {
    const JournalContent content = fullJournal();
    for (auto _ : state) {
        QByteArray bytes = RecoveryJournal::encode(content);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodeJournal)->Unit(benchmark::kMicrosecond);

// A whole journal write as the timer does it: bytes, then QSaveFile into the data folder
// (a temporary folder here, on the same disk as /tmp).
void BM_WriteJournal(benchmark::State& state) {
    const JournalContent content = fullJournal();
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.journal"));
    for (auto _ : state) {
        RecoveryJournal::write(path, content);
    }
}
BENCHMARK(BM_WriteJournal)->Unit(benchmark::kMicrosecond);

// Shows the runs as usual and keeps each one's times per iteration (the median when repeated),
// for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::pair<double, double>> times; // real, CPU
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
                times[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
            }
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto baseline = reporter.times["BM_BuildFileImage"];
    if (baseline.first > 0 && baseline.second > 0) {
        for (const char* name : {"BM_EncodeJournal", "BM_WriteJournal"}) {
            if (reporter.times.count(name) != 0) {
                const auto t = reporter.times[name];
                std::printf("%s / BM_BuildFileImage: %.1fx real time, %.1fx CPU time\n", name,
                            t.first / baseline.first, t.second / baseline.second);
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
