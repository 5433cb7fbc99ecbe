// The scheduling window "排课调课" driven on the demonstration school, offscreen, as a user meets it: the
// window opened from the main window's hook until its grids are drawn; "机排" of one class from the click
// until the last redraw; "快排" of the school with its timetable cleared; a class chosen in the class box;
// the long-term layer chosen again after the temporary one; "快排" of a large generated school beside the
// same run without a window. Each iteration times only the user's step (manual time); the set-up around it
// (copying the school, closing the window) is left out. median_ms is the median of the iterations.
#include "DemoSession.h"
#include "HeadlessScheduling.h"
#include "SchoolFiles.h"
#include "SchoolGenerator.h"

#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/WindowKit.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

using namespace Module1;
using benchsupport::DemoSession;
using benchsupport::Steps;

namespace {

// The first class of the box that has its class data ("未" marks one without).
int firstClassWithData(const FrmKb& w)
{
    for (int i = 0; i < w.classBox().lstBj()->count(); ++i)
        if (!w.classBox().lstBj()->item(i)->text().endsWith(u"未"))
            return i;
    return -1;
}

void BM_SchedulingWindowOpen(benchmark::State& state)
{
    DemoSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not found");
        return;
    }
    Steps steps(state);
    for (auto _ : state) {
        session.prepare(true);
        FrmKb* w = nullptr;
        steps.time([&] { w = session.open(); });
        if (!w || !w->isVisible()) {
            state.SkipWithError("the scheduling window did not open");
            return;
        }
    }
}
BENCHMARK(BM_SchedulingWindowOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

void BM_SchedulingWindowMachineOneClass(benchmark::State& state)
{
    DemoSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not found");
        return;
    }
    Steps steps(state);
    for (auto _ : state) {
        session.prepare(false);
        FrmKb* w = session.open();
        const int item = w ? firstClassWithData(*w) : -1;
        if (item < 0) {
            state.SkipWithError("no class to schedule");
            return;
        }
        w->boxes().selectOnly(schedule::ListBox::LstBj, item);
        w->LstBj_Click();
        DemoSession::drawn();
        QToolButton* face = w->commands().Toolbar1ButtonWidget(QStringLiteral("机排"));
        steps.time([&] {
            face->click();
            DemoSession::drawn();
        });
        if (gScheduledClassCount != 1) {
            state.SkipWithError("the class was not scheduled");
            return;
        }
    }
}
BENCHMARK(BM_SchedulingWindowMachineOneClass)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

// The classes that "快排" without a window finishes on the school at base (the demonstration school, or any
// other) read without its timetable, with the seed: the same start, the same draws and the same scheduler
// as the window's run. `seconds`, when given, takes the time of the run, its saves included.
int headlessClassesFinished(const QString& base, std::uint32_t seed, double* seconds = nullptr)
{
    const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(base, false);
    if (!loaded.ok)
        return -1;
    schoolgen::HeadlessWindow window;
    schoolgen::EnterSchool(window);
    QTemporaryDir scratch;
    schoolgen::SetFilePaths(scratch.filePath(QStringLiteral("demo")));
    platform::seedRandom(seed);
    platform::RandomGenerator generator(seed);
    schedule::GeneratorDraws draws(generator);
    const auto start = std::chrono::steady_clock::now();
    schoolgen::RunSummary summary = schoolgen::RunQuickScheduling(window, draws);
    if (seconds)
        *seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    schoolgen::CountAndCheck(window, summary);
    return summary.classes - summary.unfinished;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// "快排" from the state a user reaches with "清除全校课表": the timetable file is gone (the command deletes
// it and ends the program) and the window is entered again; the class box's first class is selected and
// "快排" clicked, timed until the last redraw. The iterations take the seeds 1 to `seeds` in turn.
// classes_finished is the mean of the classes the window's run finished, headless_finished that of the
// run without a window on the same seeds (`kelvora_bench schedule --fresh`), disagreements the iterations
// in which the two differ; headless_ms is the median time of the run without a window, its saves included
// (the window saves too), and ratio the median of the window's runs over it.
void quickRuns(benchmark::State& state, DemoSession& session, std::uint32_t seeds)
{
    std::vector<double> headlessTimes(seeds), windowTimes;
    std::vector<int> headless;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        session.prepare(false);
        headless.push_back(headlessClassesFinished(session.basePath(), seed, &headlessTimes[seed - 1]));
    }
    double finished = 0, headlessFinished = 0, disagreements = 0;
    std::uint32_t iteration = 0;
    {
        Steps steps(state);
        for (auto _ : state) {
            const std::uint32_t seed = iteration++ % seeds + 1;
            session.prepare(false);
            platform::seedRandom(seed);
            FrmKb* w = session.open();
            if (!w) {
                state.SkipWithError("the scheduling window did not open");
                return;
            }
            w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
            QToolButton* face = w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"));
            const auto start = std::chrono::steady_clock::now();
            steps.time([&] {
                face->click();
                DemoSession::drawn();
            });
            windowTimes.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            finished += gScheduledClassCount;
            headlessFinished += headless[seed - 1];
            disagreements += gScheduledClassCount == headless[seed - 1] ? 0 : 1;
        }
    }
    state.counters["classes_finished"] = benchmark::Counter(finished, benchmark::Counter::kAvgIterations);
    state.counters["headless_finished"]
        = benchmark::Counter(headlessFinished, benchmark::Counter::kAvgIterations);
    state.counters["disagreements"] = disagreements;
    state.counters["headless_ms"] = median(headlessTimes) * 1000.0;
    state.counters["ratio"] = median(headlessTimes) > 0 ? median(windowTimes) / median(headlessTimes) : 0.0;
}

// "快排" of the demonstration school.
void BM_SchedulingWindowQuick(benchmark::State& state)
{
    DemoSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not found");
        return;
    }
    quickRuns(state, session, 5);
}
BENCHMARK(BM_SchedulingWindowQuick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A generated junior school of 3 grades × 90 classes (`kelvora_bench generate --type 4 --grades 3 --classes
// 90`), made once for the run of the benchmarks under the name the sessions copy ("demo").
struct LargeSchool {
    LargeSchool()
    {
        schoolgen::SchoolParams params;
        params.schoolType = 4;
        params.grades = 3;
        params.classesPerGrade = 90;
        ok = dir.isValid() && schoolgen::GenerateSchool(params, dir.filePath(QStringLiteral("demo")));
    }
    QTemporaryDir dir;
    bool ok = false;
};

// "快排" of the large school, seeds 1 to 3: the window's run within three times the run without a window.
void BM_SchedulingWindowQuickLarge(benchmark::State& state)
{
    static LargeSchool school;
    if (!school.ok) {
        state.SkipWithError("the large school was not generated");
        return;
    }
    // The sessions copy the large school in place of the demonstration school.
    const QByteArray demo = qgetenv("KELVORA_DEMO_DIR");
    qputenv("KELVORA_DEMO_DIR", school.dir.path().toUtf8());
    {
        DemoSession session;
        quickRuns(state, session, 3);
    }
    if (demo.isNull())
        qunsetenv("KELVORA_DEMO_DIR");
    else
        qputenv("KELVORA_DEMO_DIR", demo);
}
BENCHMARK(BM_SchedulingWindowQuickLarge)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_SchedulingWindowClassSwitch(benchmark::State& state)
{
    DemoSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not found");
        return;
    }
    session.prepare(true);
    FrmKb* w = session.open();
    if (!w || w->classBox().lstBj()->count() < 2) {
        state.SkipWithError("the class box is empty");
        return;
    }
    Steps steps(state);
    int item = 0;
    for (auto _ : state) {
        item = (item + 1) % w->classBox().lstBj()->count();
        steps.time([&] {
            w->boxes().selectOnly(schedule::ListBox::LstBj, item);
            w->LstBj_Click();
            DemoSession::drawn();
        });
    }
}
BENCHMARK(BM_SchedulingWindowClassSwitch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);

void BM_SchedulingWindowLayerSwitch(benchmark::State& state)
{
    DemoSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not found");
        return;
    }
    session.prepare(true);
    FrmKb* w = session.open();
    if (!w || w->classBox().lstBj()->count() < 1) {
        state.SkipWithError("the class box is empty");
        return;
    }
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->LstBj_Click();
    DemoSession::drawn();
    Steps steps(state);
    for (auto _ : state) {
        // The temporary layer first (its calendar opens and is left open), then the long-term layer again.
        w->layers().lstCqls()->setCurrentRow(1);
        w->LstCqls_Click();
        DemoSession::drawn();
        steps.time([&] {
            w->layers().lstCqls()->setCurrentRow(0);
            w->LstCqls_Click();
            DemoSession::drawn();
        });
    }
}
BENCHMARK(BM_SchedulingWindowLayerSwitch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace
