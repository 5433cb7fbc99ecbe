// The scheduling window "排课调课" driven on the demonstration school, offscreen, as a user meets it: the
// window opened from the main window's hook until its grids are drawn; "机排" of one class from the click
// until the last redraw; "快排" of the school with its timetable cleared; a class chosen in the class box;
// the long-term layer chosen again after the temporary one. Each iteration times only the user's step
// (manual time); the set-up around it (copying the school, closing the window) is left out. median_ms is
// the median of the iterations.
#include "OffscreenApplication.h"
#include "SchoolFiles.h"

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
#include <memory>
#include <vector>

using namespace Module1;

namespace {

// Answers every question with yes ("您用本方式排课吗？" and the saves on closing among them).
class YesDialogs final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { }
    bool question(const QString&, const QString&, bool) override { return true; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
};

// The demonstration school of the source tree: KELVORA_DEMO_DIR when set, else data/demo beside this file's
// folder (a relative source path is relative to the build folder, the parent of the program's folder).
QString demoFolder()
{
    if (const QString set = qEnvironmentVariable("KELVORA_DEMO_DIR"); !set.isEmpty())
        return set;
    const QString source = QStringLiteral(__FILE__);
    const QString file = QFileInfo(source).isAbsolute()
        ? source
        : QCoreApplication::applicationDirPath() + QStringLiteral("/../") + source;
    return QFileInfo(file).dir().filePath(QStringLiteral("../data/demo"));
}

// A scratch folder holding a fresh copy of the demonstration school, the settings and the side files.
class DemoSession {
public:
    DemoSession()
    {
        benchsupport::offscreenApplication();
        platform::installFontSubstitutions();
        platform::installDialogs(std::make_unique<YesDialogs>());
        platform::useSettingsFile(m_dir.filePath(QStringLiteral("settings.ini")));
        const QString side = m_dir.filePath(QStringLiteral("side"));
        QDir().mkpath(side);
        qputenv("KELVORA_SIDE_DIR", side.toUtf8());
        platform::Forms::setModalBlocking(false);
    }
    ~DemoSession()
    {
        closeWindow();
        platform::installDialogs(nullptr);
        platform::useSettingsFile({});
        qunsetenv("KELVORA_SIDE_DIR");
    }
    DemoSession(const DemoSession&) = delete;
    DemoSession& operator=(const DemoSession&) = delete;

    bool ok() const
    {
        return m_dir.isValid() && QFileInfo::exists(demoFolder() + QStringLiteral("/demo.dat"));
    }

    // A fresh model on a fresh copy of the school (without its timetable file when asked), entered from the
    // main window's hook as the main menu enters it; the window is not open yet.
    void prepare(bool withTimetable)
    {
        closeWindow();
        ResetModel();
        const QDir demo(demoFolder());
        const QString base = m_dir.filePath(QStringLiteral("demo"));
        for (const QString& suffix : { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
                 QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") }) {
            QFile::remove(base + suffix);
            if (suffix == u"_Kb.txt" && !withTimetable)
                continue;
            QFile::copy(demo.filePath(QStringLiteral("demo") + suffix), base + suffix);
            QFile(base + suffix).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        schoolgen::SetFilePaths(base);
        gUsagePasswordState = 2;
        gInterfaceLevel = 1;
        gScreenWidth = 21600;
        gScreenHeight = 12600;
        windows::resetProgramEndRequest();
        adjust::kbSession() = {};
        windows::mainMenuWindows() = {};
        windows::mainMenuWindows().enterSchedulingWindow = [] { EnterSchedulingWindow(); };
        platform::seedRandom(2026);
    }
    // The main window's command: the window entered, shown and drawn.
    FrmKb* open()
    {
        windows::mainMenuWindows().enterSchedulingWindow();
        drawn();
        return platform::Forms::find<FrmKb>();
    }
    // Every pending event handled, the paints among them: what the user sees is on the screen.
    static void drawn() { QCoreApplication::processEvents(); }
    static void closeWindow()
    {
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::mainMenuWindows() = {};
        adjust::kbSession() = {};
        windows::resetProgramEndRequest();
    }

private:
    QTemporaryDir m_dir;
};

// Times one user step and keeps the times for the median.
class Steps {
public:
    explicit Steps(benchmark::State& state)
        : m_state(state)
    {
    }
    ~Steps()
    {
        if (m_times.empty())
            return;
        std::sort(m_times.begin(), m_times.end());
        m_state.counters["median_ms"] = m_times[m_times.size() / 2] * 1000.0;
    }
    template <class F> void time(F&& step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        const double seconds
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m_state.SetIterationTime(seconds);
        m_times.push_back(seconds);
    }

private:
    benchmark::State& m_state;
    std::vector<double> m_times;
};

// The first class of the box that has its class data ("未" marks one without).
int firstClassWithData(const FrmKb& w)
{
    for (int i = 0; i < w.boxes().lstBj()->count(); ++i)
        if (!w.boxes().lstBj()->item(i)->text().endsWith(u"未"))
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

void BM_SchedulingWindowQuick(benchmark::State& state)
{
    DemoSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not found");
        return;
    }
    Steps steps(state);
    double finished = 0;
    for (auto _ : state) {
        session.prepare(false);
        FrmKb* w = session.open();
        if (!w) {
            state.SkipWithError("the scheduling window did not open");
            return;
        }
        w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
        QToolButton* face = w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"));
        steps.time([&] {
            face->click();
            DemoSession::drawn();
        });
        finished += gScheduledClassCount;
    }
    state.counters["classes_finished"] = benchmark::Counter(finished, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SchedulingWindowQuick)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_SchedulingWindowClassSwitch(benchmark::State& state)
{
    DemoSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not found");
        return;
    }
    session.prepare(true);
    FrmKb* w = session.open();
    if (!w || w->boxes().lstBj()->count() < 2) {
        state.SkipWithError("the class box is empty");
        return;
    }
    Steps steps(state);
    int item = 0;
    for (auto _ : state) {
        item = (item + 1) % w->boxes().lstBj()->count();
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
    if (!w || w->boxes().lstBj()->count() < 1) {
        state.SkipWithError("the class box is empty");
        return;
    }
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->LstBj_Click();
    DemoSession::drawn();
    Steps steps(state);
    for (auto _ : state) {
        // The temporary layer first (its calendar opens and is left open), then the long-term layer again.
        w->boxes().lstCqls()->setCurrentRow(1);
        w->LstCqls_Click();
        DemoSession::drawn();
        steps.time([&] {
            w->boxes().lstCqls()->setCurrentRow(0);
            w->LstCqls_Click();
            DemoSession::drawn();
        });
    }
}
BENCHMARK(BM_SchedulingWindowLayerSwitch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

} // namespace
