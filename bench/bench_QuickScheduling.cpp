// "快排" of generated schools of 6, 24, 60 and 120 classes (5 days × 8 periods; 150 teachers for 60
// classes, 300 for 120) from empty timetables, read from their files and entered as the scheduling window
// enters them. What the user waits for: the whole run with the timetable save after each class, as the
// scheduling window runs it; beside it the placement alone (the save is refused). ms_per_class is the time
// of the run divided by the classes of the school.
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "core/Model.h"
#include "platform/Dialogs.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// Answers every question with yes (the question of "快排" among them) and counts the messages.
class YesDialogs final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { ++messages; }
    bool question(const QString&, const QString&, bool) override { return true; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
    int messages = 0;
};

void installYesDialogs()
{
    static const bool installed = [] {
        platform::installDialogs(std::make_unique<YesDialogs>());
        return true;
    }();
    Q_UNUSED(installed);
}

// The files of one school, generated once per size.
struct GeneratedSchool {
    explicit GeneratedSchool(int classes)
    {
        base = dir.filePath(QStringLiteral("校"));
        ok = schoolgen::GenerateSchool(schoolgen::BenchmarkSchool(classes), base);
    }
    QTemporaryDir dir;
    QString base;
    bool ok = false;
};

GeneratedSchool& schoolOf(int classes)
{
    static std::map<int, std::unique_ptr<GeneratedSchool>> schools;
    auto& s = schools[classes];
    if (!s)
        s = std::make_unique<GeneratedSchool>(classes);
    return *s;
}

void BM_QuickScheduling(benchmark::State& state)
{
    installYesDialogs();
    const int classes = int(state.range(0));
    const bool save = state.range(1) == 1;
    GeneratedSchool& school = schoolOf(classes);
    if (!school.ok) {
        state.SkipWithError("the school was not generated");
        return;
    }
    QTemporaryDir scratch; // the saves after each class and the final backup
    // Each run draws from its own seed; the counters are averages over the runs.
    std::uint32_t seed = 2026;
    int lessons = 0, inconsistent = 0;
    double placed = 0, forced = 0, conflicts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const schoolgen::LoadOutcome read = schoolgen::LoadSchoolFiles(school.base, false);
        if (!read.ok) {
            state.SkipWithError("the school was not read");
            return;
        }
        auto window = std::make_unique<schoolgen::HeadlessWindow>();
        schoolgen::EnterSchool(*window);
        schoolgen::SetFilePaths(scratch.filePath(QStringLiteral("校")));
        Module1::gUsagePasswordState = save ? 2 : 0;
        platform::RandomGenerator generator(seed++);
        schedule::GeneratorDraws draws(generator);
        state.ResumeTiming();

        schoolgen::RunSummary run = schoolgen::RunQuickScheduling(*window, draws);

        state.PauseTiming();
        schoolgen::CountAndCheck(*window, run);
        lessons = run.lessons;
        placed += run.placed;
        forced += run.forced;
        conflicts += run.conflicts;
        inconsistent += run.consistent ? 0 : 1;
        window.reset();
        state.ResumeTiming();
    }
    state.counters["lessons"] = lessons;
    state.counters["placed"] = benchmark::Counter(placed, benchmark::Counter::kAvgIterations);
    state.counters["forced"] = benchmark::Counter(forced, benchmark::Counter::kAvgIterations);
    state.counters["conflicts"] = benchmark::Counter(conflicts, benchmark::Counter::kAvgIterations);
    state.counters["inconsistent"] = inconsistent;
    state.counters["ms_per_class"] = benchmark::Counter(
        classes / 1000.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Arguments: classes, and 1 to save the timetable after each class.
BENCHMARK(BM_QuickScheduling)
    ->Args({ 6, 1 })
    ->Args({ 24, 1 })
    ->Args({ 60, 1 })
    ->Args({ 120, 1 })
    ->Args({ 6, 0 })
    ->Args({ 24, 0 })
    ->Args({ 60, 0 })
    ->Args({ 120, 0 })
    ->Unit(benchmark::kMillisecond);

} // namespace
