// The print-and-export window's "查看" on the demonstration school: every item the list offers shows in
// the preview what the view makes of the same choice; the timetable kinds in both arrangements; the items
// without a builder stay disabled; the reports other windows ask for open and show at once; the unified
// lessons of the scheduling window in a message box.
#include "output/gui/FrmDykb.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "output/view/TimetableViews.h"
#include "output/view/ViewChoices.h"
#include "output/view/ViewRegistry.h"
#include "platform/gui/Forms.h"
#include "platform/gui/PreviewBox.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/RecordingPrintWindow.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabBar>

using namespace Module1;

namespace {

class FrmDykbViewTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        // The load the scheduling window makes before it opens this window: the teacher and room
        // timetables entered from the class timetables, the indexes built.
        adjust::LoadWithoutWindow(store);
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        output::registerPrintWindow();
    }
    void TearDown() override
    {
        platform::Forms::unload<FrmDykb>();
        finishDeletions();
        ShellWindowTest::TearDown();
        output::printWindowLink() = {};
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView nullView;
    schedule::TimetableStore store { session, nullView };

    FrmDykb& openForTimetables()
    {
        gOperationMode = QStringLiteral("查班");
        EXPECT_TRUE(output::openPrintWindowForTimetables());
        FrmDykb* w = platform::Forms::find<FrmDykb>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }

    // Presses "查看" and returns the preview's text.
    static QString view(FrmDykb& w)
    {
        w.toolbarButton(1)->trigger();
        QCoreApplication::processEvents();
        return w.richTextBoxZb()->text();
    }

    // The same view made on copies of the window's state, without the window.
    static QString coreView(FrmDykb& w)
    {
        output::PrintWindowState s = w.options();
        output::PrintViewState v = w.view();
        testkit::RecordingPrintWindow recording(s, v);
        const QString mode = gOperationMode;
        if (s.Xiangmu > 0)
            s.ChkJbt.value = 1;
        output::Bxxq(s, v);
        output::collectPeriods(s, v);
        output::readCellChoices(s, v);
        output::Ck(s, v, recording);
        gOperationMode = mode;
        return recording.preview;
    }

    // The lines of a preview text, without their line ends.
    static QStringList lines(const QString& text)
    {
        QString t = text;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return t.split(u'\n');
    }

    // The first line where two texts differ, for the failure message.
    static std::string firstDifference(const QString& a, const QString& b)
    {
        const QStringList x = lines(a), y = lines(b);
        for (int i = 0; i < std::min(x.size(), y.size()); ++i)
            if (x[i] != y[i])
                return QStringLiteral("line %1: [%2] vs [%3]").arg(i).arg(x[i], y[i]).toStdString();
        return QStringLiteral("%1 lines vs %2").arg(x.size()).arg(y.size()).toStdString();
    }

    static bool entryEnabled(QComboBox* box, int i)
    {
        auto* model = qobject_cast<QStandardItemModel*>(box->model());
        return model && model->item(i) && model->item(i)->isEnabled();
    }
};

TEST_F(FrmDykbViewTest, EveryEnabledItemShowsWhatTheViewMakes)
{
    FrmDykb& w = openForTimetables();
    QComboBox* items = w.itemLists().cmbXiangmu();
    int shown = 0;
    for (int i = 0; i < items->count(); ++i) {
        const bool enabled = entryEnabled(items, i);
        EXPECT_EQ(enabled, output::itemHasBuilder(static_cast<output::PrintItem>(i))) << i;
        // Items made as worksheets only (the class course table) have no preview to compare.
        if (!enabled || i == 0
            || !output::findItemBuilder(static_cast<output::PrintItem>(i), output::OutputMethod::OwnPrinting))
            continue;
        SCOPED_TRACE(items->itemText(i).toStdString());
        items->setCurrentIndex(i);
        QCoreApplication::processEvents();
        dialogs->prompts.clear();
        const QString core = coreView(w);
        dialogs->prompts.clear();
        const QString preview = view(w);
        const QStringList messages = dialogs->texts();
        if (preview.isEmpty()) {
            // Only a builder's own message stands in for a table the school has no data for.
            EXPECT_FALSE(messages.isEmpty());
            continue;
        }
        ++shown;
        EXPECT_TRUE(w.richTextBoxZb()->isVisible() || !w.isVisible());
        EXPECT_TRUE(lines(preview) == lines(core)) << firstDifference(preview, core);
        EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    }
    EXPECT_GE(shown, 5);
}

// The progress bar stands while a view runs and is gone once its preview is finished, on every kind of
// table: a full bar left above the pages would say the work goes on. Choosing a page of options again shows
// no full bar either.
TEST_F(FrmDykbViewTest, TheFinishedPreviewLeavesNoProgressBar)
{
    FrmDykb& w = openForTimetables();
    QComboBox* kinds = w.itemLists().cmbKbzl();
    w.paper().txtZk()->setText(QStringLiteral("90"));
    int shown = 0;
    for (int kind = 0; kind < kinds->count(); ++kind) {
        // The merged timetable asks for the second timetable's file instead of making a view.
        if (!entryEnabled(kinds, kind) || w.itemLists().listedKind(kind) == output::TimetableKind::Merged)
            continue;
        SCOPED_TRACE(kinds->itemText(kind).toStdString());
        kinds->setCurrentIndex(kind);
        QCoreApplication::processEvents();
        int seenWhileRunning = -1;
        // Whenever the bar moves while the view runs, it stands in the window.
        QMetaObject::Connection watch
            = QObject::connect(w.progressBar1(), &QProgressBar::valueChanged, w.progressBar1(), [&](int) {
                  const int standing = w.progressBar1()->isVisible() ? 1 : 0;
                  seenWhileRunning = seenWhileRunning < 0 ? standing : std::min(seenWhileRunning, standing);
              });
        const QString preview = view(w);
        QObject::disconnect(watch);
        if (preview.isEmpty())
            continue;
        ++shown;
        EXPECT_TRUE(w.richTextBoxZb()->isVisible());
        EXPECT_FALSE(w.progressBar1()->isVisible()) << "value " << w.progressBar1()->value();
        EXPECT_NE(seenWhileRunning, 0) << "the bar stood while the view ran";
        w.tabDykb()->setCurrentIndex((w.tabDykb()->currentIndex() + 1) % w.tabDykb()->count());
        QCoreApplication::processEvents();
        EXPECT_FALSE(
            w.progressBar1()->isVisible() && w.progressBar1()->value() == w.progressBar1()->maximum());
        saveScreenshot(w, QStringLiteral("FrmDykb_view_kind%1.png").arg(kind));
    }
    EXPECT_GE(shown, 4);
}

TEST_F(FrmDykbViewTest, TimetableKindsInBothArrangementsTwoTablesARow)
{
    FrmDykb& w = openForTimetables();
    QComboBox* kinds = w.itemLists().cmbKbzl();
    w.paper().cmbMpzs()->setCurrentIndex(1);
    for (int kind : { 0, 1, 2, 7 }) {
        ASSERT_TRUE(entryEnabled(kinds, kind)) << kind;
        for (int arrangement : { 0, 1 }) {
            SCOPED_TRACE(QStringLiteral("kind %1, arrangement %2").arg(kind).arg(arrangement).toStdString());
            kinds->setCurrentIndex(kind);
            QCoreApplication::processEvents();
            w.format().optPl()[static_cast<std::size_t>(arrangement)]->setChecked(true);
            w.Pl = arrangement;
            w.paper().cmbMpzs()->setCurrentIndex(1);
            // One row of tables a page: teacher and room cells name the class on a second line.
            w.paper().cmbMyps()->setCurrentIndex(0);
            w.paper().txtZk()->setText(QStringLiteral("90"));
            dialogs->prompts.clear();
            const QString core = coreView(w);
            const QString preview = view(w);
            ASSERT_FALSE(preview.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
            EXPECT_TRUE(lines(preview) == lines(core)) << firstDifference(preview, core);
            if (kind == 1 && arrangement == 0)
                saveScreenshot(w, QStringLiteral("FrmDykb_view_teacher.png"));
            // Every line of a table row has the same width: the tables stand side by side.
            int width = -1;
            for (const QString& line : lines(preview)) {
                if (!line.contains(u'┃') || line.contains(u'┏'))
                    continue;
                if (width < 0)
                    width = static_cast<int>(line.size());
                EXPECT_EQ(line.size(), width) << line.toStdString();
            }
        }
    }
    // The subject overview, its own text table.
    kinds->setCurrentIndex(3);
    QCoreApplication::processEvents();
    w.paper().txtZk()->setText(QStringLiteral("90"));
    dialogs->prompts.clear();
    const QString core = coreView(w);
    const QString overview = view(w);
    ASSERT_FALSE(overview.isEmpty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(lines(overview) == lines(core)) << firstDifference(overview, core);

    // The class timetables as the user meets them.
    kinds->setCurrentIndex(0);
    w.format().optPl()[0]->setChecked(true);
    w.Pl = 0;
    w.paper().cmbMpzs()->setCurrentIndex(0);
    ASSERT_FALSE(view(w).isEmpty());
    EXPECT_TRUE(dialogs->allAnswersUsed());
    saveScreenshot(w, QStringLiteral("FrmDykb_view_class.png"));
}

TEST_F(FrmDykbViewTest, ReportsOfOtherWindowsOpenAndShowAtOnce)
{
    ASSERT_TRUE(output::printRequestAvailable(6));
    EXPECT_TRUE(output::printRequestAvailable(3)); // the conditions report has its builder
    gOperationMode = QStringLiteral("班级设置");
    ASSERT_TRUE(output::runPrintRequest(6));
    QCoreApplication::processEvents();
    FrmDykb* w = platform::Forms::find<FrmDykb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->itemLists().cmbXiangmu()->currentIndex(), 6);
    EXPECT_FALSE(w->itemLists().cmbXiangmu()->isEnabled());
    EXPECT_TRUE(w->optDyfs()[0]->isChecked());
    EXPECT_FALSE(w->richTextBoxZb()->text().isEmpty());
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("班级设置"));
}

TEST_F(FrmDykbViewTest, UnifiedLessonsOfTheSchedulingWindow)
{
    ASSERT_GT(gUnifiedLessonCount, 0);
    gOperationMode = QStringLiteral("排课");
    ASSERT_TRUE(output::runUnifiedLessonView());
    QCoreApplication::processEvents();
    finishDeletions();
    if (platform::Forms::find<FrmDykb>() == nullptr) {
        // A short list: the message box, the mode word back, no window left.
        ASSERT_FALSE(dialogs->prompts.empty());
        EXPECT_EQ(dialogs->prompts.back().title, QStringLiteral("统一课"));
        EXPECT_EQ(gOperationMode, QStringLiteral("排课"));
    } else {
        EXPECT_FALSE(platform::Forms::find<FrmDykb>()->richTextBoxZb()->text().isEmpty());
        EXPECT_EQ(gOperationMode, QStringLiteral("查统"));
    }
}

} // namespace
