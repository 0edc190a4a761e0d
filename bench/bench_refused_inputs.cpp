// What refused inputs cost: each outsized input beside an ordinary one of the same
// kind, in time and in peak memory (ru_maxrss). Run one filter per process for a
// clean peak: bench/refused_inputs.sh.
#include "errors.h"
#include "models/preset.h"
#include "services/backup_service.h"
#include "services/export_service.h"
#include "services/file_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace corvalen;

namespace {

// The most resident memory the process has held so far. The figure never falls, so whatever ran
// earlier in the same process sets a floor for it; a reading of 204800 gives 200 MiB.
double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// Called after the timed loop, so that the peak covers the iterations as well as the set-up.
void reportPeak(benchmark::State& state) {
    state.counters["peak_rss_MiB"] = peakRssMiB();
}

// Failed set-up ends the process, since timing a missing or short file would give meaningless
// figures.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// A sparse file: its size costs no disk space.
void writeSparse(const QString& path, qint64 size) {
    // The brace is the only byte written; resize() then extends the file, and the rest reads as
    // zeros.
    writeBytes(path, "{");
    if (!QFile::resize(path, size)) {
        qFatal("cannot size %s", qPrintable(path));
    }
}

// A temporary HOME with ten backups, and with an 8 GB sparse ".meta" beside them.
class BackupFolder {
public:
    explicit BackupFolder(bool outsizedMeta) {
        // Has to come before the first backup is made, so that the backups go under the temporary
        // folder. m_home exists by now, as members are built before the constructor's body runs.
        qputenv("HOME", m_home.path().toLocal8Bit());
        const QString source = m_home.filePath(QStringLiteral("Recipes.FA1"));
        for (int i = 0; i < BackupService::kBackupsPerFile; ++i) {
            // Each round fills the source with another byte, 0, 1, 2 and so on, so no two backups
            // hold the same content.
            writeBytes(source, QByteArray(FileService::kFileSize, char(i)));
            BackupService::createBackup(source);
        }
        if (outsizedMeta) {
            const QDir dir(BackupService::backupDirectory());
            // A small backup of the same name, so that the outsized file stands where this
            // backup's metadata would.
            writeBytes(dir.filePath(QStringLiteral("huge.backup")), "copy");
            writeSparse(dir.filePath(QStringLiteral("huge.backup.meta")), qint64(8) * 1000 * 1000 * 1000);
        }
    }

private:
    // Deletes the folder and its contents when it is destroyed, so this object has to outlive the
    // timed loop.
    QTemporaryDir m_home;
};

void BM_ListBackups(benchmark::State& state) {
    const BackupFolder folder(state.range(0) != 0);
    for (auto _ : state) {
        auto backups = BackupService::getBackups();
        benchmark::DoNotOptimize(backups.data());
    }
    reportPeak(state);
}
BENCHMARK(BM_ListBackups)->ArgName("with_8GB_meta")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ReadFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("import.json"));
    if (state.range(0) != 0) {
        // With qint64 first, the product 4294967296 is worked out in 64 bits; in int it would
        // overflow.
        writeSparse(path, qint64(4) * 1024 * 1024 * 1024);
    } else {
        writeBytes(path, QByteArray(FileService::kFileSize, 'a'));
    }
    for (auto _ : state) {
        // Caught inside the loop, so that a refusal is timed like a success and the run goes on.
        try {
            QString text = ExportService::readFile(path);
            benchmark::DoNotOptimize(text.data());
        } catch (const FormatError&) {
        }
    }
    reportPeak(state);
}
BENCHMARK(BM_ReadFile)->ArgName("sparse_4GiB")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FromJson(benchmark::State& state) {
    std::vector<Recipe> recipes;
    for (int i = 0; i < FileService::kMaxRecipes; ++i) {
        // The modulo starts again at the first preset when there are fewer presets than recipes.
        const Preset& p = Presets::all()[std::size_t(i) % Presets::all().size()];
        recipes.emplace_back(
            p.name, composeSettings(p.temperature, p.duration, p.intensity, p.timerStart, TimerEnd::off));
    }
    // The outsized text is 16777216 - 64 = 16777152 opening brackets, arrays nested without end
    // and never closed; the ordinary one is a real export of the list above.
    const QString text =
        state.range(0) != 0 ? QString(16 * 1024 * 1024 - 64, u'[') : ExportService::toJSON(recipes);
    for (auto _ : state) {
        try {
            auto parsed = ExportService::fromJSON(text);
            benchmark::DoNotOptimize(parsed.data());
        } catch (const FormatError&) {
        }
    }
    // QString counts UTF-16 units, so the input takes two bytes in memory for each one reported.
    state.counters["input_chars"] = double(text.size());
    reportPeak(state);
}
BENCHMARK(BM_FromJson)->ArgName("brackets_16MiB")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
