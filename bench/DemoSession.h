#pragma once
// What the benchmarks of the windows share: a scratch copy of the demonstration school entered as the main
// menu enters it, dialogs that answer yes, and the timing of one user step at a time (manual time, with the
// median of the iterations as median_ms).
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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace benchsupport {

using namespace Module1;

// Answers every question with yes ("您用本方式排课吗？" and the saves on closing among them).
class YesDialogs final : public platform::Dialogs {
public:
    void message(Icon, const QString&, const QString&) override { }
    bool question(const QString&, const QString&, bool) override { return true; }
    QString input(const QString&, const QString&, const QString&) override { return {}; }
};

// The demonstration school of the source tree: KELVORA_DEMO_DIR when set, else data/demo beside this file's
// folder (a relative source path is relative to the build folder, the parent of the program's folder).
inline QString demoFolder()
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
    // The base path (no suffix) of the school's copy that prepare made.
    QString basePath() const { return m_dir.filePath(QStringLiteral("demo")); }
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

} // namespace benchsupport
