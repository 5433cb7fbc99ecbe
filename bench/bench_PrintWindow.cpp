// The print-and-export window "打印导出" driven on the demonstration school (and the views also on a
// generated school of 60 classes whose timetable is filled in row order), offscreen, as a user meets it: the
// window opened for the timetables as the scheduling window opens it, until it is drawn; "查看" of the class,
// teacher and room timetables and of the school overview, from the click until the preview is drawn; the item
// list's "教师任课情况表" chosen and viewed. Each iteration times only the user's step (manual time);
// median_ms is the median of the iterations.
#include "DemoSession.h"
#include "SchoolGenerator.h"

#include "output/gui/FrmDykb.h"
#include "output/state/PrintWindowLink.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"

#include <QAction>
#include <QComboBox>

using namespace Module1;
using benchsupport::DemoSession;
using benchsupport::Steps;

namespace {

// The school read from its copy, the teacher and room timetables entered from the class timetables (what
// the scheduling window's load does before it offers the print window), and the window's links.
class PrintSession {
public:
    // classes 0: the demonstration school; otherwise the generated benchmark school of that many classes.
    explicit PrintSession(int classes = 0)
    {
        if (!m_demo.ok())
            return;
        m_demo.prepare(true);
        if (classes == 0) {
            const schoolgen::LoadOutcome loaded = schoolgen::LoadSchoolFiles(m_demo.basePath());
            if (!loaded.ok || !loaded.timetableRead)
                return;
        } else {
            if (!schoolgen::BuildSchool(schoolgen::BenchmarkSchool(classes)).isEmpty())
                return;
            schoolgen::SetFilePaths(m_demo.basePath());
            schoolgen::FillTimetableInRowOrder();
        }
        adjust::LoadWithoutWindow(m_store);
        gSideFileRoot = QFileInfo(m_demo.basePath()).path() + QLatin1Char('/');
        output::registerPrintWindow();
        output::PrintWindowCalls& link = output::printWindowLink();
        link.showSchedulingWindow = [] {};
        link.showMainWindow = [] {};
        link.layoutSchedulingWindow = [](int) {};
        m_ok = true;
    }
    ~PrintSession()
    {
        DemoSession::closeWindow();
        output::printWindowLink() = {};
    }
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    bool ok() const { return m_ok; }

    FrmDykb* open()
    {
        gOperationMode = QStringLiteral("查班");
        gSavedOperationMode = QStringLiteral("查班");
        gPrintRequest = 0;
        if (!output::openPrintWindowForTimetables())
            return nullptr;
        DemoSession::drawn();
        return platform::Forms::find<FrmDykb>();
    }
    static void close()
    {
        platform::Forms::unload<FrmDykb>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    DemoSession m_demo;
    schedule::SchedulingSession m_session;
    schedule::NullTimetableView m_nullView;
    schedule::TimetableStore m_store { m_session, m_nullView };
    bool m_ok = false;
};

void BM_PrintWindowOpen(benchmark::State& state)
{
    PrintSession session;
    if (!session.ok()) {
        state.SkipWithError("the demonstration school was not read");
        return;
    }
    Steps steps(state);
    for (auto _ : state) {
        FrmDykb* w = nullptr;
        steps.time([&] { w = session.open(); });
        if (!w) {
            state.SkipWithError("the print window did not open");
            return;
        }
        PrintSession::close();
    }
}
BENCHMARK(BM_PrintWindowOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// "查看" of timetable kind `state.range(0)` (0 class, 1 teacher, 2 room, 6 school overview) for the whole
// school: the demonstration school (range(1) 0) or the generated school of range(1) classes.
void BM_PrintWindowViewKind(benchmark::State& state)
{
    PrintSession session(static_cast<int>(state.range(1)));
    FrmDykb* w = session.ok() ? session.open() : nullptr;
    if (!w) {
        state.SkipWithError("the print window did not open");
        return;
    }
    const int kind = static_cast<int>(state.range(0));
    QComboBox* kinds = w->itemLists().cmbKbzl();
    kinds->setCurrentIndex(kind);
    w->CmbKbzl_Click();
    DemoSession::drawn();
    Steps steps(state);
    for (auto _ : state) {
        steps.time([&] {
            w->toolbarButton(1)->trigger();
            DemoSession::drawn();
        });
        if (w->richTextBoxZb()->text().isEmpty()) {
            state.SkipWithError("the view showed nothing");
            return;
        }
    }
}
BENCHMARK(BM_PrintWindowViewKind)
    ->ArgsProduct({ { 0, 1, 2, 6 }, { 0, 60 } })
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

// "教师任课情况表" chosen in the item list, then "查看".
void BM_PrintWindowTeacherAssignments(benchmark::State& state)
{
    PrintSession session;
    FrmDykb* w = session.ok() ? session.open() : nullptr;
    if (!w) {
        state.SkipWithError("the print window did not open");
        return;
    }
    Steps steps(state);
    for (auto _ : state) {
        steps.time([&] {
            w->itemLists().cmbXiangmu()->setCurrentIndex(
                static_cast<int>(output::PrintItem::TeacherAssignments));
            w->CmbXiangmu_Click();
            w->toolbarButton(1)->trigger();
            DemoSession::drawn();
        });
        w->itemLists().cmbXiangmu()->setCurrentIndex(0);
        w->CmbXiangmu_Click();
        DemoSession::drawn();
    }
}
BENCHMARK(BM_PrintWindowTeacherAssignments)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace
