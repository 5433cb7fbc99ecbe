// The workload window driven offscreen: the checks before it opens, its load on a small school in memory,
// and on the demonstration school opened from the scheduling window's menu entry and toolbar button, with
// the score tables' controls, the score file beside the scheduling file and closing.
#include "../WorkloadFixture.h"
#include "GzlPartAccess.h"

#include "SchoolFiles.h"
#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "platform/FileOpener.h"
#include "platform/TextFile.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/CommonDialogs.h"
#include "platform/gui/FontNames.h"
#include "platform/gui/Forms.h"
#include "platform/gui/GridCellEditor.h"
#include "platform/gui/Printer.h"
#include "platform/gui/TimetableGrid.h"
#include "shell/DesktopPrograms.h"
#include "shell/gui/FrmPkb.h"
#include "windows/ClassDataWindow.h"
#include "windows/MainMenuWindows.h"
#include "windows/gui/FrmSysm.h"
#include "windows/gui/PrintJob.h"
#include "windows/gui/WindowKit.h"
#include "workload/WorkloadOpening.h"
#include "workload/gui/FrmGzl.h"
#include "workload/gui/FrmGzlChoices.h"
#include "workload/gui/FrmGzlMenus.h"
#include <map>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

using namespace Module1;

namespace {

// Every test here starts from the small school and ends with its windows destroyed. The window
// keeps part of its state in the globals of Module1, so the fixture sets those a test relies on
// before the form loads. The later fixtures in this file derive from this one and add lessons,
// input helpers and output hooks.
class FrmGzlTest : public workloadtest::WorkloadModelTest {
protected:
    // The controls of the choices of teachers, days and periods.
    static workload::GzlChoicesControls& choices(const FrmGzl& w)
    {
        // The choice controls belong to a part of the window and are reached through the test
        // access helper. The returned reference belongs to that window, so it must not be used
        // after the form is unloaded.
        return workloadtest::GzlPartAccess::controls(w.choices());
    }
    void SetUp() override
    {
        // The base comes first because it resets the model and fills the school; the lines after
        // it set what the window needs beyond that. The window's registration follows the clearing
        // of the links, since clearing them afterwards would drop it again.
        WorkloadModelTest::SetUp();
        platform::installFontSubstitutions();
        // Lets a test go on after it opens a window, so that it can click the controls itself and
        // look at the result in the same function.
        platform::Forms::setModalBlocking(false);
        windows::resetProgramEndRequest();
        windows::mainMenuWindows() = {};
        workload::registerWorkloadWindow();
        gScreenWidth = 21600;
        gScreenHeight = 12600;
        // Labels 1 to 14 run through two weeks: d = 1 takes character 0 (一), d = 7 takes character
        // 6 (日) and d = 8 starts again with 一. Label 0 has no day before it and takes character
        // 14, again 一. The second week is needed by the case with a 14-day cycle.
        for (int d = 0; d <= 14; ++d)
            gDayLabels(0, d) = QStringLiteral("一二三四五六日一二三四五六日一").mid(d > 0 ? d - 1 : 14, 1);
        // State 2 lets the window save. With 0, as one test sets it, closing only reports that the
        // data cannot be saved.
        gUsagePasswordState = 2;
    }
    void TearDown() override
    {
        // Unloading only schedules the deletion of the forms, so the deferred deletions are
        // delivered by hand. This happens before the links, the model and the dialogs are taken
        // down, because a form being destroyed may still use them.
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        windows::mainMenuWindows() = {};
        windows::resetProgramEndRequest();
        WorkloadModelTest::TearDown();
    }

    // The demonstration school copied into the test's folder, opened as the file dialog opens it, and the
    // scheduling window entered.
    FrmKb& enterDemoSchool()
    {
        // The small school of the fixture is dropped first so that nothing of it mixes with the
        // demonstration school. The files are copies in the test's own folder, so a test may save
        // over them without changing the demonstration data.
        ResetModel();
        const QDir demo(QStringLiteral(KELVORA_DEMO_DIR));
        for (const QString& suffix : { QStringLiteral(".dat"), QStringLiteral("_Rm.txt"),
                 QStringLiteral("_Qxsz.txt"), QStringLiteral("_Bjsz.txt"), QStringLiteral("_Kb.txt") }) {
            const QString target = path(QStringLiteral("demo") + suffix);
            EXPECT_TRUE(QFile::copy(demo.filePath(QStringLiteral("demo") + suffix), target));
            // QFile::copy carries the permissions of the source over. A read-only source tree
            // would give copies that cannot be written, and the tests that save would fail for
            // that reason alone.
            QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        schoolgen::SetFilePaths(path(QStringLiteral("demo")));
        // The three workload paths point into the test's folder, but no such files are copied
        // there. The window therefore opens as for a school whose workload was never saved, and
        // any of these files found later was written by the test.
        gCourseScoresPath = path(QStringLiteral("demo_Kcfz.txt"));
        gAllowanceResultsPath = path(QStringLiteral("demo_Gzljt.txt"));
        gWorkloadPath = path(QStringLiteral("demo_Gzl.txt"));
        gUsagePasswordState = 2;
        gInterfaceLevel = 1;
        gScreenWidth = 21600;
        gScreenHeight = 12600;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* kb = platform::Forms::find<FrmKb>();
        EXPECT_NE(kb, nullptr);
        return *kb;
    }
    static FrmGzl* window() { return platform::Forms::find<FrmGzl>(); }
    static QString cell(platform::TimetableGrid* g, int r, int c) { return g->textMatrix(r, c); }
    static void screenshot(QWidget& w, const QString& name)
    {
        // A grab taken at once could show the old geometry, so pending layout requests and events
        // are handled first. The image goes beside the test program for a person to look at; the
        // test itself checks only that it was written.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().toImage().save(QCoreApplication::applicationDirPath() + '/' + name));
    }
};

// Each step breaks one condition while the ones checked before it hold, so the message shows which
// check refused. Where the prompts are cleared, the whole list is compared, which also proves that
// no second message followed; later steps look at the last message only.
TEST_F(FrmGzlTest, OpeningChecksRefuseInOrder)
{
    gFileBaseName.clear();
    EXPECT_FALSE(workload::WorkloadWindowMayOpen());
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("请先新建或打开排课文件！") });

    // Teachers, conditions and a timetable are there: each missing part refuses with its own words.
    gFileBaseName = QStringLiteral("校");
    gSchoolFullName = QStringLiteral("实验中学");
    gConditionsLoaded = 1;
    gClassesWithDataCount = 6;
    gScheduledClassCount = 0;
    dialogs->prompts.clear();
    EXPECT_FALSE(workload::WorkloadWindowMayOpen());
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("还未排课，不能统计工作量和津贴！") });

    gScheduledClassCount = 6;
    dialogs->prompts.clear();
    EXPECT_TRUE(workload::WorkloadWindowMayOpen());
    EXPECT_TRUE(dialogs->prompts.empty());

    gTotalClassCount = 0;
    EXPECT_FALSE(workload::WorkloadWindowMayOpen());
    EXPECT_EQ(
        dialogs->texts().last(), QStringLiteral("全校条件文件未打开或未输入完成，不能统计工作量和津贴！"));
    // The class count is put back so that the missing teachers are the next thing to refuse. The
    // path of the names leads to no file, so the teachers cannot be supplied by reading them in.
    gTotalClassCount = 6;
    gConditionsLoaded = 1;

    gTeacherCount = 0;
    gTeacherNamesPath = path(QStringLiteral("无_Rm.txt"));
    EXPECT_FALSE(workload::WorkloadWindowMayOpen());
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("教师姓名文件未打开或未输入，不能统计工作量和津贴！"));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmGzl>());
}

// Five of the six classes have data, which is a question and not a refusal. The class data path
// leads to no file, so the count cannot be completed by reading. The count is set again before the
// second try so that both answers meet the same state.
TEST_F(FrmGzlTest, MissingClassDataAsksBeforeOpening)
{
    gSchoolFullName = QStringLiteral("实验中学");
    gConditionsLoaded = 1;
    gScheduledClassCount = 6;
    gClassesWithDataCount = 5;
    gClassDataPath = path(QStringLiteral("无_Bjsz.txt"));
    const QString question
        = QStringLiteral("　　班级数据文件未输完成，统计的工作量和津贴可能不完整。现在统计工作量和津贴吗？");
    dialogs->answerNo();
    workload::OpenWorkloadWindow();
    EXPECT_FALSE(platform::Forms::isLoaded<FrmGzl>());
    EXPECT_TRUE(dialogs->saw(question));
    gClassesWithDataCount = 5;
    dialogs->answerYes();
    workload::OpenWorkloadWindow();
    EXPECT_TRUE(platform::Forms::isLoaded<FrmGzl>());
}

// Class data the class-data window holds unsaved stay as they are: the opening does not read the file
// over them (without that window it does, and the count follows the file).
TEST_F(FrmGzlTest, TheClassDataWindowsUnsavedClassDataAreNotReadOver)
{
    enterDemoSchool();
    const int total = gTotalClassCount;
    ASSERT_GT(total, 1);
    for (const bool unsaved : { true, false }) {
        SCOPED_TRACE(unsaved);
        // The link stands in for an open class-data window. With unsaved changes the count stays
        // at total - 1, the question about incomplete data is asked, and the prepared No keeps the
        // window from opening. Without them the file is read, the count becomes the total, and the
        // opening succeeds with no question.
        windows::classDataWindowLinks().unsavedChanges = [unsaved] { return unsaved; };
        // As if a class's data were still missing in memory: the file has them all.
        gClassesWithDataCount = total - 1;
        dialogs->answerNo(); // the question about incomplete class data, asked only when they stay missing
        const bool opens = workload::WorkloadWindowMayOpen();
        EXPECT_EQ(gClassesWithDataCount == total - 1, unsaved);
        EXPECT_EQ(opens, !unsaved);
        dialogs->prompts.clear();
    }
    // The links are global and would otherwise carry the last test function over into the tests
    // that follow.
    windows::classDataWindowLinks() = {};
}

// All three calendars have 8 periods, so the lists keep their length while the labels change. An
// early study takes the first place as 早 and the numbers then end at 7. Two evening periods are
// taken from the afternoon: 4 + 2 + 2 is 8 again. The date range covers one cycle: from 1
// September, 7 days end on the 7th and 14 days on the 14th, both ends counted.
TEST_F(FrmGzlTest, LoadFillsTheListsForTheSchoolsCalendar)
{
    struct Case {
        int earlyStudy, evening, daysPerWeek;
        QStringList periods;
        bool eveningShown;
        int rangeDays;
    };
    const Case cases[] = {
        { 0, 0, 5, { "1", "2", "3", "4", "5", "6", "7", "8" }, false, 7 },
        { 1, 0, 5, { "早", "1", "2", "3", "4", "5", "6", "7" }, false, 7 },
        { 0, 2, 14, { "1", "2", "3", "4", "5", "6", "7", "8" }, true, 14 },
    };
    for (const Case& c : cases) {
        gEarlyStudyFirstPeriod = c.earlyStudy;
        gEveningPeriods = c.evening;
        gAfternoonPeriods = 4 - c.evening;
        gDaysPerWeek = c.daysPerWeek;
        gLastWeekday = c.daysPerWeek > 7 ? 12 : 5;
        FrmGzl& w = platform::Forms::show<FrmGzl>();
        QStringList periods;
        for (int i = 0; i < choices(w).LstJc->count(); ++i)
            periods << choices(w).LstJc->item(i)->text();
        EXPECT_EQ(periods, c.periods);
        EXPECT_EQ(choices(w).LstKsjc->count(), 8);
        EXPECT_EQ(choices(w).LstXq->count(), gLastWeekday);
        EXPECT_EQ(choices(w).LstXq->item(0)->text(), QStringLiteral("一"));
        EXPECT_EQ(choices(w).ChkWb[2]->isVisibleTo(&w), c.eveningShown);
        EXPECT_EQ(choices(w).DTPicker1->date(), QDate(2026, 9, 1));
        EXPECT_EQ(choices(w).DTPicker2->date(), QDate(2026, 9, 1).addDays(c.rangeDays - 1));
        EXPECT_EQ(choices(w).LblBxts->text(), QString::number(c.rangeDays));
        EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/09/01"));
        EXPECT_EQ(
            gRangeEndDate, QDate(2026, 9, 1).addDays(c.rangeDays - 1).toString(QStringLiteral("yyyy/MM/dd")));
        EXPECT_EQ(gOperationMode, QStringLiteral("工作量"));
        // The changes are discarded so that unloading asks nothing; the end of the test expects no
        // prompt at all. The deferred deletion then removes the form, so the next show builds a
        // new one that loads the next calendar.
        w.discardUnsavedChanges();
        EXPECT_TRUE(platform::Forms::unload<FrmGzl>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(dialogs->prompts.empty());
}

// 张三 teaches two different pairs of course and grade, which makes two course heads, and 李四 has
// one. The table is laid out for the larger number, 2 + 7 = 9 columns, with the heads from column
// 2 on. The other points stand at heads + 3, here column 5, whose heading has a different colour
// from its neighbour.
TEST_F(FrmGzlTest, LoadCountsEveryTeacherAndLaysTheTableOutForTheMostHeads)
{
    lesson(1, 1, 1, 1, 7, 1);
    lesson(1, 1, 2, 2, 8, 1);
    lesson(2, 2, 1, 3, 9, 2);
    gLoadWarnings.clear();
    FrmGzl& w = platform::Forms::show<FrmGzl>();
    EXPECT_EQ(w.st.mMaxCourseHeads, 2);
    EXPECT_EQ(w.st.mCourseHeads[1], (std::vector<workload::CourseHead> { { 1, 7, 1 }, { 2, 8, 1 } }));
    EXPECT_EQ(w.MSFGGzl->cols(), 9);
    EXPECT_EQ(cell(w.MSFGGzl, 0, 2), QStringLiteral("课头1的节数"));
    EXPECT_EQ(w.MSFGGzl->cellBackColor(0, 5), 65535);
    EXPECT_EQ(w.MSFGGzl->cellBackColor(0, 4), 16761024);
    // Loading counts the course heads but writes no teacher into the table. The rows are already
    // there, one for each teacher and one for the headings, and are filled when the assignments
    // are shown.
    EXPECT_EQ(cell(w.MSFGGzl, 1, 0), QString());
    EXPECT_EQ(w.MSFGGzl->rows(), gTeacherCount + 1);
    EXPECT_EQ(w.ProgressBar1->value(), 0);
    EXPECT_EQ(choices(w).LstNj->count(), 3);
    EXPECT_EQ(choices(w).LstBj->item(0)->text(), QStringLiteral("0701初一(1)"));
    EXPECT_EQ(choices(w).LstKc->item(0)->text(), QStringLiteral("000空课"));
    EXPECT_EQ(choices(w).LstJs->item(2)->text(), QStringLiteral("003王五"));
    // The chosen items are kept as one string of codes of fixed width, two digits for a grade and
    // three for a teacher. Code that reads them has to cut at these widths.
    EXPECT_EQ(w.st.mSelectedGrades, QStringLiteral("070809"));
    EXPECT_EQ(w.st.mSelectedTeachers, QStringLiteral("001002003"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Kelvora29.95版 工作量及津贴模块  文件名："));
}

// Follows one school through several openings, so the order of the steps matters: the files saved
// in one step are the starting state of the next. The deferred deletions are delivered after each
// close, because otherwise the old form could still be found at the next opening.
TEST_F(FrmGzlTest, ClosingWithoutTheSavingRightSaysWhy)
{
    gUsagePasswordState = 0;
    platform::Forms::show<FrmGzl>();
    gOperationMode = QStringLiteral("工作量");
    window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmGzl>());
    EXPECT_EQ(gOperationMode, QStringLiteral("工作量"));
    EXPECT_EQ(
        dialogs->texts(), QStringList { QStringLiteral("因为您没有正确输入使用密码，所以不能保存数据。") });

    // With the right: a window opened and closed with nothing changed asks nothing and writes nothing,
    // though the school has no workload files yet.
    gUsagePasswordState = 2;
    gCourseScoresPath = path(QStringLiteral("校_Kcfz.txt"));
    gAllowanceResultsPath = path(QStringLiteral("校_Gzljt.txt"));
    dialogs->prompts.clear();
    platform::Forms::show<FrmGzl>().menus().Toolbar1_ButtonClick(QStringLiteral("关闭"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmGzl>());
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(QDir(tempDir.path()).entryList({ QStringLiteral("校_*") }, QDir::Files), QStringList());

    // A change brings the question; No writes nothing.
    dialogs->answerNo();
    FrmGzl& changed = platform::Forms::show<FrmGzl>();
    // Changing the kind of score counts as a change of data, even though no number was edited.
    changed.OptDfz[1]->click();
    changed.menus().Toolbar1_ButtonClick(QStringLiteral("关闭"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmGzl>());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("　　工作量及津贴数据已改变，保存吗？") });
    EXPECT_FALSE(QFile::exists(gCourseScoresPath));
    EXPECT_FALSE(QFile::exists(gAllowanceResultsPath));

    // Yes saves both files; closing again unchanged asks nothing and writes nothing.
    dialogs->answerYes();
    FrmGzl& again = platform::Forms::show<FrmGzl>();
    again.OptDfz[1]->click();
    again.menus().MnuGb->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QFile::exists(gCourseScoresPath));
    ASSERT_TRUE(QFile::exists(gAllowanceResultsPath));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("校_Kcfz_备份.txt"))));
    const QFileInfo before(gAllowanceResultsPath);
    // The copy is removed so that the check after the next close means something: had the
    // unchanged window saved, the results file would be there to copy and this name would exist
    // again.
    QFile::remove(path(QStringLiteral("校_Gzljt_备份.txt")));
    dialogs->prompts.clear();
    platform::Forms::show<FrmGzl>().menus().MnuGb->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogs->prompts.empty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("校_Gzljt_备份.txt"))));

    // A save makes each fixed-name copy of a file that exists.
    FrmGzl& w = platform::Forms::show<FrmGzl>();
    // Both files exist by now, so this save makes a copy of each. The first save above had no
    // score file to copy and left no copy of it.
    EXPECT_TRUE(w.MnuBc_Click());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("校_Kcfz_备份.txt"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("校_Gzljt_备份.txt"))));
    EXPECT_TRUE(w.OptJspx[1]->isChecked());
}

// One long pass through the window on real data, in which later steps use what earlier ones left
// behind. It opens by the menu entry, works the controls, checks that the toolbar button does not
// reload a loaded window, and ends by opening the window anew with a score file that the test
// wrote.
TEST_F(FrmGzlTest, DemonstrationSchoolOpensFromTheSchedulingWindow)
{
    FrmKb& kb = enterDemoSchool();
    QAction* entry = kb.commands().menuEntry(QStringLiteral("MnuGzl"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    QAction* toolbarButton = kb.commands().Toolbar1Button(QStringLiteral("工作量"));
    ASSERT_NE(toolbarButton, nullptr);
    EXPECT_TRUE(toolbarButton->isEnabled());
    entry->trigger();
    FrmGzl* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(choices(*w).LstJs->count(), gTeacherCount);
    EXPECT_EQ(w->MSFGKcfz->rows(), gCourseCount);
    // The score grid has three columns for the course before the grades, so column 3 is the first
    // grade. There is no row for course 0, and the heading row takes its place, which lets the
    // course code serve as the row number.
    EXPECT_EQ(w->MSFGKcfz->cols(), gGradeCount + 3);
    EXPECT_GT(w->st.mMaxCourseHeads, 0);
    EXPECT_EQ(w->MSFGGzl->cols(), w->st.mMaxCourseHeads + 7);
    // The code of 语文 depends on the demonstration data, so it is looked up by name. The later
    // steps use it as a grid row and as an index into the scores.
    int chinese = 0;
    for (int k = 1; k < gCourseCount; ++k)
        if (gCourseNames[k] == u"语文") {
            chinese = k;
            EXPECT_EQ(cell(w->MSFGKcfz, k, 3),
                workload::DefaultCourseScore(gCourseNames[k], gGradeNames[gFirstGrade]));
        }
    EXPECT_GT(chinese, 0);
    screenshot(*w, QStringLiteral("workload_window.png"));

    // The quick find narrows the list to the teacher typed; the table's other-points cell takes a key.
    choices(*w).ChkQbjs->click();
    choices(*w).TxtJskz->setText(QStringLiteral("2"));
    ASSERT_EQ(choices(*w).LstJs->count(), 1);
    EXPECT_TRUE(choices(*w).LstJs->item(0)->text().startsWith(QStringLiteral("002")));
    w->CmdXsjsrk->click();
    // The chosen teacher may have no lessons in the demonstration data, and then the table has no
    // row to edit. The editing step is run only when there is one.
    if (w->st.mTeacherRowCount == 1) {
        w->MSFGGzl->setRow(1);
        w->MSFGGzl->setCol(w->st.mMaxCourseHeads + 3);
        QTest::keyClicks(w->MSFGGzl, QStringLiteral("3"));
        EXPECT_TRUE(w->TxtEditGzl->isOpen());
        screenshot(*w, QStringLiteral("workload_editing.png"));
        QTest::keyClick(w->TxtEditGzl->lineEdit(), Qt::Key_Escape);
    }
    choices(*w).TxtJskz->clear();
    EXPECT_EQ(choices(*w).LstJs->count(), gTeacherCount);
    choices(*w).ChkQbjs->click();

    // The score controls act on the grids.
    w->OptYjfs->click();
    EXPECT_EQ(cell(w->MSFGKcfz, chinese, 3),
        workload::ToPointsPerPeriod(
            workload::DefaultCourseScore(QStringLiteral("语文"), gGradeNames[gFirstGrade])));
    w->MSFGKcfz->setTextMatrix(chinese, 3, QStringLiteral("2"));
    // Writing to the grid directly does not go through the cell editor, so the stored score is set
    // as well. Grid and store then agree, and restoring the defaults has a value to replace in
    // both. The restored default appears in the unit chosen at that moment, points per period.
    w->st.scores.course[size_t(chinese)][3] = QStringLiteral("2");
    w->CmdHfmrfz->click();
    EXPECT_EQ(cell(w->MSFGKcfz, chinese, 3),
        workload::ToPointsPerPeriod(
            workload::DefaultCourseScore(QStringLiteral("语文"), gGradeNames[gFirstGrade])));
    // Changing back to periods per ten points must give the original default and not a value
    // rounded on the way through the other unit.
    w->OptSfjs->click();
    EXPECT_EQ(cell(w->MSFGKcfz, chinese, 3),
        workload::DefaultCourseScore(QStringLiteral("语文"), gGradeNames[gFirstGrade]));
    w->OptDfz[1]->click();
    EXPECT_TRUE(w->FraJsfz->isVisible());
    EXPECT_FALSE(w->FraKcfz->isVisible());
    EXPECT_EQ(cell(w->MSFGJsfz, 3, 2), QStringLiteral("10"));
    EXPECT_EQ(cell(w->MSFGJsfz, 3, 1), gTeacherNames(0, 3));
    // The colour of the score heading shows whether the column can be edited: order 0 is the mode
    // for changing scores, and orders 1 and 2 sort. The heading has to change with each switch.
    w->OptJspx[1]->click();
    EXPECT_EQ(w->MSFGJsfz->cellBackColor(0, 2), 16761024);
    w->OptJspx[0]->click();
    EXPECT_EQ(w->MSFGJsfz->cellBackColor(0, 2), 65535);
    screenshot(*w, QStringLiteral("workload_window_teachers.png"));

    // The toolbar button only shows the loaded window again.
    w->st.mTeacherRowCount = 99;
    toolbarButton->trigger();
    EXPECT_EQ(window(), w);
    EXPECT_EQ(w->st.mTeacherRowCount, 99);

    // A score file beside the scheduling file is shown at the next opening.
    workload::ScoreTables scores = w->st.scores;
    scores.teacherMode = false;
    scores.course[size_t(chinese)][3] = QStringLiteral("9");
    scores.date = QStringLiteral("2024-03-01");
    platform::GbkTextWriter out;
    for (const QString& line : workload::ScoreFileLines(scores))
        out.writeLine(line);
    ASSERT_TRUE(out.commit(gCourseScoresPath));
    // The steps above left the window changed, so closing asks. Yes would save over the score file
    // just written and the next opening would not show the 9.
    dialogs->answerNo();
    w->menus().MnuGb->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(platform::Forms::isLoaded<FrmGzl>());
    entry->trigger();
    w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(cell(w->MSFGKcfz, chinese, 3), QStringLiteral("9"));
    EXPECT_EQ(w->LblRq->text(), QStringLiteral("2024/03/01"));
    EXPECT_EQ(w->st.mTeacherRowCount, 0);
    EXPECT_TRUE(w->FraKcfz->isVisible());
}

} // namespace

namespace {

class FrmGzlTableTest : public FrmGzlTest {
protected:
    // 张三: 语文 in 初一(1) and 初一(2), 6 periods each, 数学 in 初二(1) 6 periods, head of 初一(1);
    // 李四 nothing; 王五: 英语 in 初三(2) 3 periods.
    FrmGzl& openWithLessons()
    {
        // Each of the two classes of 初一 has 3 periods of 语文, on days 1 to 3. They share course and
        // grade, so they form one course head of 6 periods. 数学 takes period 3 on days 1 to 3 and
        // period 4 on days 3 to 5, which is 6 periods in the second head.
        for (int d = 1; d <= 3; ++d) {
            lesson(1, d, 1, 1, 7, 1);
            lesson(1, d, 2, 1, 7, 2);
            lesson(1, d, 3, 2, 8, 1);
            lesson(1, d + 2, 4, 2, 8, 1);
        }
        for (int d = 1; d <= 3; ++d)
            lesson(3, d, 5, 3, 9, 2);
        gHeadTeacher(7, 1) = 1;
        return platform::Forms::show<FrmGzl>();
    }
    static QStringList row(FrmGzl& w, int r)
    {
        QStringList out;
        for (int c = 0; c < w.MSFGGzl->cols(); ++c)
            out << w.MSFGGzl->textMatrix(r, c);
        return out;
    }
};

// With two course heads the row holds the code, the name, two heads, the head teacher's class, the
// other points and three computed columns, which are still empty. 李四 has no lessons and gets no
// row, so row 2 is 王五. The number of periods is padded to three characters, which is why two
// blanks stand before the 6.
TEST_F(FrmGzlTableTest, ShowingAssignmentsFillsOneRowPerTeacherWithWork)
{
    FrmGzl& w = openWithLessons();
    EXPECT_FALSE(w.CmdTjgzlf->isEnabled());
    w.CmdXsjsrk->click();
    EXPECT_EQ(w.st.mTeacherRowCount, 2);
    EXPECT_EQ(
        row(w, 1), (QStringList { "001", "张三", "语文初一  6", "数学初二  6", "初一(1)", "", "", "", "" }));
    EXPECT_EQ(row(w, 2).mid(0, 4), (QStringList { "003", "王五", "英语初三  3", "" }));
    EXPECT_EQ(w.LblCytjrs->text(), QStringLiteral("2"));
    EXPECT_TRUE(w.CmdTjgzlf->isEnabled());
    EXPECT_TRUE(w.menus().MnuDcgzl->isEnabled());
    EXPECT_TRUE(w.CmbZjfxk->isVisibleTo(&w));

    // Teachers without work get a row with "含无工作量的教师".
    choices(w).ChkHwgzljs->setChecked(true);
    w.menus().MnuXsjsrk->trigger();
    EXPECT_EQ(w.st.mTeacherRowCount, 3);
    EXPECT_EQ(row(w, 2).mid(0, 3), (QStringList { "002", "李四", "" }));

    // Only the mornings of Monday: the list choice wins over "全天".
    choices(w).ChkQz->setChecked(false);
    choices(w).LstXq->item(0)->setSelected(true);
    choices(w).ChkQt->setChecked(false);
    choices(w).LstJc->item(0)->setSelected(true);
    // With periods 1 and 3 of Monday chosen, 张三 has one period of 语文 and one of 数学. His lesson in
    // period 2 falls between them and is not counted.
    choices(w).LstJc->item(2)->setSelected(true);
    w.CmdXsjsrk->click();
    EXPECT_EQ(row(w, 1).mid(0, 4), (QStringList { "001", "张三", "语文初一  1", "数学初二  1" }));

    // No teacher chosen: the message, the table as it was.
    choices(w).ChkQbjs->setChecked(false);
    w.CmdXsjsrk->click();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教师框选择一个或若干个教师！")));
    // 王五 teaches in period 5, outside the chosen periods, so he has no work to count here. His row
    // appears because teachers without workload are still included.
    choices(w).LstJs->item(2)->setSelected(true);
    w.CmdXsjsrk->click();
    EXPECT_EQ(w.st.mTeacherRowCount, 1);
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 0), QStringLiteral("003"));
}

// This way counts from a day and period to another day and period. The numbers in the cases are
// list positions from 0: the first runs from Tuesday back to Monday, the second from period 5 to
// period 3 of the same Wednesday. A refused span must leave the earlier rows in place.
TEST_F(FrmGzlTableTest, TheSecondWayRefusesAnInvertedSpanAndKeepsTheTable)
{
    FrmGzl& w = openWithLessons();
    w.CmdXsjsrk->click();
    choices(w).OptXzrqfs[1]->setChecked(true);
    EXPECT_TRUE(choices(w).FraKsxq->isVisibleTo(&w));
    EXPECT_FALSE(choices(w).FraXzxqrq->isVisibleTo(&w));
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 0), QStringLiteral("001")); // switching the way keeps the table
    struct Case {
        int sd, sp, ed, ep;
        const char16_t* message;
    };
    for (const Case& c : { Case { 1, 0, 0, 7, u"结束星期不能比开始星期小！" },
             Case { 2, 4, 2, 2, u"结束星期等于开始星期时结束节次不能比开始节次小！" } }) {
        choices(w).LstKsxq->setCurrentRow(c.sd);
        choices(w).LstKsjc->setCurrentRow(c.sp);
        choices(w).LstJsxq->setCurrentRow(c.ed);
        choices(w).LstJsjc->setCurrentRow(c.ep);
        w.CmdXsjsrk->click();
        EXPECT_EQ(dialogs->texts().last(), QString::fromUtf16(c.message));
        EXPECT_EQ(w.MSFGGzl->textMatrix(1, 0), QStringLiteral("001"));
    }
    // Monday period 3 to Tuesday period 2.
    choices(w).LstKsxq->setCurrentRow(0);
    choices(w).LstKsjc->setCurrentRow(2);
    choices(w).LstJsxq->setCurrentRow(1);
    choices(w).LstJsjc->setCurrentRow(1);
    // Monday from period 3 on gives one period of 数学, and Tuesday up to period 2 gives two of 语文.
    // Monday's first two periods and Tuesday's third lie outside the span, so the ends cut only
    // the first and last day.
    w.CmdXsjsrk->click();
    EXPECT_EQ(row(w, 1).mid(0, 4), (QStringList { "001", "张三", "语文初一  2", "数学初二  1" }));
}

// Counting by dates starts with the month of the start date, and the change of method empties the
// table because its numbers no longer fit the choice. 张三 has 语文 twice on each of Monday, Tuesday
// and Wednesday: 2 × (4 + 5 + 5) = 28 for September.
TEST_F(FrmGzlTableTest, DatesCountTheCurrentMonthAndRefuseAnEarlierEnd)
{
    FrmGzl& w = openWithLessons();
    w.CmdXsjsrk->click();
    choices(w).OptZytj[1]->setChecked(true);
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 0), QString());
    EXPECT_TRUE(choices(w).DTPicker1->isVisibleTo(&w));
    EXPECT_FALSE(choices(w).LstXq->isVisibleTo(&w));
    EXPECT_EQ(gRangeStartDate, QStringLiteral("2026/09/01"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/30"));
    EXPECT_EQ(choices(w).LblBxts->text(), QStringLiteral("30"));
    w.CmdXsjsrk->click();
    // September 2026 has five Tuesdays and Wednesdays and four Mondays: 语文 on Mon-Wed, twice a day.
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 2), QStringLiteral("语文初一 28"));

    // The end lies before 1 September, so it is refused and the stored range stays. The next date
    // gives the range of 1 to 7 September, which holds each weekday once, and 语文 comes back to its
    // weekly 6 periods.
    choices(w).DTPicker2->setDate(QDate(2026, 8, 30));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("结束日期不可在开始日期之前！"));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/30"));
    choices(w).DTPicker2->setDate(QDate(2026, 9, 7));
    EXPECT_EQ(gRangeEndDate, QStringLiteral("2026/09/07"));
    EXPECT_EQ(choices(w).LblBxts->text(), QStringLiteral("7"));
    w.CmdXsjsrk->click();
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 2), QStringLiteral("语文初一  6"));
}

// The extra lessons raise 语文 to 12 periods so that the score of 12 periods for ten points gives
// about 10 points. With 6 for 数学, 2 for one extra course head, 6 as head teacher and 3 other
// points, 张三 has 27.00. 王五 has 3.00, which makes 30 for the school.
TEST_F(FrmGzlTableTest, PointsAllowancesAndTheFormulasOfAClickedRow)
{
    FrmGzl& w = openWithLessons();
    for (int d = 4; d <= 5; ++d)
        for (int p = 1; p <= 3; ++p)
            lesson(1, d, p, 1, 7, 1);
    w.st.scores.course[1][3] = QStringLiteral("12");
    w.st.scores.course[2][4] = QStringLiteral("10");
    // The scores were put into the store directly, so the grid has to be filled from it before it
    // shows them.
    w.showScores();
    w.CmbZjfxk->setCurrentText(QStringLiteral("2"));
    w.CmdXsjsrk->click();
    const int h = w.st.mMaxCourseHeads;
    ASSERT_EQ(h, 2);
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 2), QStringLiteral("语文初一 12"));
    w.MSFGGzl->setTextMatrix(1, h + 3, QStringLiteral("3"));
    w.CmdTjgzlf->click();
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, h + 4), QStringLiteral("27.00"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(2, h + 4), QStringLiteral("3.00"));
    EXPECT_EQ(w.LblGzlhj->text(), QStringLiteral("30"));
    EXPECT_TRUE(w.FraJt->isVisibleTo(&w));

    // The value per point is given here instead of a planned total. 1.667 × 27 is 45.009 and shows
    // as 45.01, 1.667 × 3 shows as 5.00, and the sum of the table is 50.01.
    w.OptJtjsfs[1]->setChecked(true);
    EXPECT_FALSE(w.TxtYdzjt->isEnabled());
    w.TxtFjt->setText(QStringLiteral("1.667"));
    EXPECT_TRUE(w.CmdTjjt->isEnabled());
    w.CmdTjjt->click();
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, h + 5), QStringLiteral("1.667"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, h + 6), QStringLiteral("45.01"));
    EXPECT_EQ(w.LblQxsjzjt->text(), QStringLiteral("50.01"));
    emit w.MSFGGzl->clicked(1, 3);
    EXPECT_EQ(w.LblYrf->text(),
        QStringLiteral(
            "001张三：0.833×12(语文初一) + 1×6(数学初二) + 2×1(多1个课头) + 6(班主任) + 3(其他) = 27.00分\n"
            "　　 津贴：1.667×27.000 = 45.01元"));

    // A planned total: the value per point follows, cut with "只舍不入".
    w.OptJtjsfs[0]->setChecked(true);
    EXPECT_EQ(w.TxtFjt->text(), QString());
    // 100 spread over 30 points is 3.3333..., shown as 3.333. With the decimals set to 0, 张三 gets
    // 90.00, which is 27 of the 30 points of the planned 100; a value per point cut to 3 would
    // have given 81.
    w.TxtYdzjt->setText(QStringLiteral("100"));
    EXPECT_TRUE(w.HScroll1->isVisibleTo(&w));
    w.ChkZsbr->setChecked(true);
    w.CmdTjjt->click();
    EXPECT_EQ(w.TxtFjt->text(), QStringLiteral("3.333"));
    w.HScroll1->setValue(0);
    EXPECT_EQ(w.LblWs->text(), QStringLiteral("0"));
    w.CmdTjjt->click();
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, h + 6), QStringLiteral("90.00"));
    w.TxtYdzjt->clear();
    w.CmdTjjt->click();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("请先输入全校预定总津贴数！"));
    screenshot(w, QStringLiteral("workload_points.png"));
}

// The table is already filled when the days and periods are taken away, so it is the computation
// itself that has to check the choice again. The missing days are reported first, then the missing
// periods.
TEST_F(FrmGzlTableTest, PointsNeedDaysAndPeriodsAndTeacherModeKeepsItsGrades)
{
    FrmGzl& w = openWithLessons();
    w.CmdXsjsrk->click();
    choices(w).ChkQz->setChecked(false);
    w.CmdTjgzlf->click();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("请在星期框选择星期！"));
    choices(w).ChkQz->setChecked(true);
    choices(w).ChkQt->setChecked(false);
    w.CmdTjgzlf->click();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("请在节次框选择节次！"));
    choices(w).ChkQt->setChecked(true);

    // Teacher mode after 全校 was clicked and teachers are chosen by code again.
    w.OptDfz[1]->setChecked(true);
    // Going through the choice by grade and by the whole school changes the controls that hold the
    // selected grades. Back at the choice by code, all three grades must still be selected, or
    // 张三's lessons would not be counted: 12 periods at the teacher score of 10 and 6 as head
    // teacher give 126.00.
    choices(w).OptXzjsfs[1]->setChecked(true);
    choices(w).OptNj->setChecked(true);
    choices(w).OptQx->setChecked(true);
    choices(w).OptXzjsfs[0]->setChecked(true);
    w.CmdXsjsrk->click();
    w.CmdTjgzlf->click();
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, w.st.mMaxCourseHeads + 4), QStringLiteral("126.00"));
    EXPECT_EQ(w.st.mSelectedGrades, QStringLiteral("070809"));
}

// A round trip through the results file. The whole of both rows is compared, from the code to the
// allowance, so a column lost or shifted in writing or reading is noticed. The table of the new
// window is empty until the file is opened from the menu.
TEST_F(FrmGzlTableTest, SavedResultsOpenAgainAfterTheWindowWasClosed)
{
    gCourseScoresPath = path(QStringLiteral("校_Kcfz.txt"));
    gAllowanceResultsPath = path(QStringLiteral("校_Gzljt.txt"));
    FrmGzl& w = openWithLessons();
    w.CmdXsjsrk->click();
    const int h = w.st.mMaxCourseHeads;
    // The fields of a results line are separated by commas, so a value with a comma in it is the
    // hard case: it has to come back as typed and must not push the later columns along.
    w.MSFGGzl->setTextMatrix(2, h + 3, QStringLiteral("1,5"));
    w.CmdTjgzlf->click();
    w.OptJtjsfs[1]->setChecked(true);
    w.TxtFjt->setText(QStringLiteral("2"));
    w.CmdTjjt->click();
    QStringList first, second;
    for (int c = 0; c < h + 7; ++c) {
        first << w.MSFGGzl->textMatrix(1, c);
        second << w.MSFGGzl->textMatrix(2, c);
    }
    EXPECT_TRUE(w.hasUnsavedChanges());
    w.menus().Toolbar1_ButtonClick(QStringLiteral("保存"));
    EXPECT_FALSE(w.hasUnsavedChanges());
    w.menus().MnuGb->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogs->prompts.empty());

    FrmGzl& again = platform::Forms::show<FrmGzl>();
    EXPECT_EQ(again.MSFGGzl->textMatrix(1, 0), QString());
    again.menus().MnuDk->trigger();
    EXPECT_EQ(again.st.mTeacherRowCount, 2);
    QStringList back1, back2;
    for (int c = 0; c < h + 7; ++c) {
        back1 << again.MSFGGzl->textMatrix(1, c);
        back2 << again.MSFGGzl->textMatrix(2, c);
    }
    EXPECT_EQ(back1, first);
    EXPECT_EQ(back2, second);
    EXPECT_EQ(again.LblGzlhj->text(), QStringLiteral("22"));
    EXPECT_FLOAT_EQ(again.st.mSchoolTotalPoints, 22.0f);
    EXPECT_TRUE(again.OptJtjsfs[1]->isChecked());
    EXPECT_EQ(again.TxtFjt->text(), QStringLiteral("2"));
    // The allowances are 2 for each point, so the total of 22 points read back has to give 44.00.
    EXPECT_EQ(again.LblQxsjzjt->text(), QStringLiteral("44.00"));
    EXPECT_EQ(back2.value(h + 3), QStringLiteral("1,5"));
    EXPECT_TRUE(again.FraJt->isVisibleTo(&again));
    EXPECT_TRUE(again.menus().MnuTjjt->isEnabled());
    EXPECT_EQ(again.LblRq->text(), QStringLiteral("2026/09/01"));
    EXPECT_TRUE(dialogs->prompts.empty());
}

// Teachers without work are included so that the table has three data rows. The prepared answers
// are used in order: No leaves the paste box closed, Yes opens it, and the next Yes confirms the
// pasted values.
TEST_F(FrmGzlTableTest, PastedOtherPointsFillTheColumnOfTheTableRowsOnly)
{
    gOtherPointsPath = path(QStringLiteral("校_Qtf.txt"));
    FrmGzl& w = openWithLessons();
    choices(w).ChkHwgzljs->setChecked(true);
    w.CmdXsjsrk->click();
    const int column = w.st.mMaxCourseHeads + 3;
    w.MSFGGzl->setTextMatrix(2, column, QStringLiteral("7"));
    dialogs->answerNo();
    w.CmdFzqtf->click();
    EXPECT_FALSE(w.TxtQtf->isVisibleTo(&w));
    dialogs->answerYes();
    w.CmdFzqtf->click();
    EXPECT_TRUE(w.TxtQtf->isVisibleTo(&w));

    dialogs->answerYes();
    // Setting the text stands for a paste and starts the filling at once. The lines end with a
    // tab, as copied spreadsheet cells may, and the tab must not reach the table. A 0 leaves the
    // cell as it is, so row 2 keeps its 7.
    w.TxtQtf->setPlainText(QStringLiteral("3\t\r\n0\t\r\n-1.5\t\r\n9\r\n"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, column), QStringLiteral("3"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(2, column), QStringLiteral("7"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(3, column), QStringLiteral("-1.5"));
    EXPECT_EQ(w.MSFGGzl->rows(), 4); // the fourth value has no row and is dropped
    EXPECT_FALSE(w.TxtQtf->isVisibleTo(&w));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　已完成各教师的“其他分”的复制，您可以在表格中修改。")));
    EXPECT_TRUE(QFile::exists(gOtherPointsPath));

    // A shorter second paste keeps the earlier values below its last line.
    w.MSFGGzl->setTextMatrix(3, column, QString());
    dialogs->answerYes();
    w.TxtQtf->setPlainText(QStringLiteral("5"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, column), QStringLiteral("5"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(3, column), QStringLiteral("-1.5"));

    // No at the confirmation empties the box and writes nothing.
    QFile::remove(gOtherPointsPath);
    dialogs->answerNo();
    w.TxtQtf->setPlainText(QStringLiteral("8"));
    EXPECT_EQ(w.TxtQtf->toPlainText(), QString());
    EXPECT_FALSE(QFile::exists(gOtherPointsPath));
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, column), QStringLiteral("5"));
    // Refusing the paste also has to leave event handling switched on; otherwise the controls
    // would stop reacting from then on.
    EXPECT_TRUE(gUserEventsEnabled);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// Eight courses in two grades make 16 course heads, and 16 + 7 gives 23 columns. The last head
// stands in column 17. From the tenth head on the number has two digits and the heading drops a
// character to make room.
TEST_F(FrmGzlTableTest, SixteenCourseHeadsWidenTheTableAndShrinkItsFont)
{
    QStringList names { "空课" }, shorts { "空" };
    for (int k = 1; k <= 8; ++k) {
        names << QStringLiteral("课程%1").arg(k);
        shorts << QString(QChar(0x4E00 + k));
    }
    setCourses(names, shorts);
    // The two lessons of a course share the period k but fall on neighbouring days, with the
    // remainder turning day 6 back to day 1. For k = 5 they are on days 5 and 1. No lesson
    // overwrites another, so all 16 heads remain.
    for (int k = 1; k <= 8; ++k) {
        lesson(2, 1 + (k - 1) % 5, k, k, 7, 1);
        lesson(2, 1 + k % 5, k, k, 8, 1);
    }
    FrmGzl& w = platform::Forms::show<FrmGzl>();
    EXPECT_EQ(w.st.mMaxCourseHeads, 16);
    EXPECT_EQ(w.MSFGGzl->cols(), 23);
    EXPECT_EQ(w.MSFGGzl->font().pointSizeF(), 8.0);
    w.CmdXsjsrk->click();
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 17), workload::CourseHeadText({ 8, 8, 1 }));
    EXPECT_EQ(w.MSFGGzl->textMatrix(0, 11), QStringLiteral("课头10节数 "));
}

// Showing the assignments already counts as unsaved data. The title is taken before the end of the
// program because the window no longer exists when the question is compared. The fourth line of
// the saved file holds the number of table rows, here 2.
TEST_F(FrmGzlTableTest, EndingTheProgramAsksAboutChangedWorkloadData)
{
    gCourseScoresPath = path(QStringLiteral("校_Kcfz.txt"));
    gAllowanceResultsPath = path(QStringLiteral("校_Gzljt.txt"));
    FrmGzl& w = openWithLessons();
    w.CmdXsjsrk->click();
    const QString title = w.windowTitle();
    FrmPkb& main = platform::Forms::show<FrmPkb>();
    dialogs->prompts.clear();
    dialogs->answerYes();
    main.MnuTc_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(windows::programEndRequested());
    EXPECT_FALSE(platform::Forms::isLoaded<FrmGzl>());
    ASSERT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(dialogs->texts()[0],
        QStringLiteral("　　“") + title + QStringLiteral("”中有尚未保存的修改。退出前保存这些修改吗？"));
    QStringList saved;
    ASSERT_TRUE(platform::readGbkLines(gAllowanceResultsPath, saved));
    EXPECT_EQ(saved.value(3), QStringLiteral(" 2 "));
    EXPECT_TRUE(QFile::exists(gCourseScoresPath));
}

TEST_F(FrmGzlTableTest, AFailedWriteIsReportedAndTheOldFileStaysWhole)
{
    gCourseScoresPath = path(QStringLiteral("校_Kcfz.txt"));
    gAllowanceResultsPath = path(QStringLiteral("校_Gzljt.txt"));
    FrmGzl& w = openWithLessons();
    // The first save makes both files exist. Without it the next save would have nothing to copy,
    // there would be fewer than four writes, and the fault would not strike.
    ASSERT_TRUE(w.MnuBc_Click());
    QFile old(gAllowanceResultsPath);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    // Filling the table makes the new results differ from the saved ones, so equal bytes
    // afterwards prove that the failed write did not touch the old file.
    w.CmdXsjsrk->click();
    int saves = 0;
    // Saves: the copy of the scores file, the scores file, the copy of the results file, the results file.
    platform::setWriteFaultForTests([&saves] { return ++saves == 4; });
    EXPECT_FALSE(w.MnuBc_Click());
    // The fault is global and refers to a local counter, so it is removed as soon as the save has
    // returned.
    platform::setWriteFaultForTests({});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    ASSERT_FALSE(dialogs->prompts.empty());
    EXPECT_EQ(dialogs->prompts.back().kind, testkit::Prompt::Warning);
    EXPECT_TRUE(dialogs->prompts.back().text.contains(QStringLiteral("校_Gzljt.txt")));
    // The copies were made before the files were replaced.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("校_Gzljt_备份.txt"))));
}

// Added people exist in the table and the results file, not in the school's list of teachers.
// Names are brought to the form of the list: a half-width blank becomes a full-width one and a
// name of two characters gets one in the middle. One character is too few and five are too many,
// and both are refused with a message.
TEST_F(FrmGzlTableTest, PeopleAddedBelowTheTeachersAreCountedAndSaved)
{
    gCourseScoresPath = path(QStringLiteral("校_Kcfz.txt"));
    gAllowanceResultsPath = path(QStringLiteral("校_Gzljt.txt"));
    FrmGzl& w = openWithLessons();
    struct Case {
        const char16_t* typed;
        const char16_t* added; // "" refused
    };
    const Case names[] = { { u"张 三", u"张　三" }, { u"张小三", u"张小三" }, { u"欧阳明华", u"欧阳明华" },
        { u"张", u"" }, { u"欧阳明华华", u"" } };
    for (const Case& c : names) {
        dialogs->prompts.clear();
        EXPECT_EQ(w.HXm(QString::fromUtf16(c.typed)), QString::fromUtf16(c.added));
        EXPECT_EQ(dialogs->prompts.empty(), !QString::fromUtf16(c.added).isEmpty());
    }
    w.TxtRm->clear();
    w.MnuTj_Click();
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("请输入需添加的教师姓名！"));

    w.CmdXsjsrk->click();
    ASSERT_EQ(w.st.mTeacherRowCount, 2);
    const int h = w.st.mMaxCourseHeads;
    w.TxtRm->setText(QStringLiteral("赵 六"));
    QTest::keyClick(w.TxtRm, Qt::Key_Return);
    w.TxtRm->setText(QStringLiteral("钱七"));
    w.menus().MnuTj->trigger();
    EXPECT_EQ(w.st.mTeacherRowCount, 4);
    // The codes go on from the three teachers of the school, not from the two rows shown, so that
    // an added person cannot get the code of a teacher left out of the table. The bound of the
    // names stays 3.
    EXPECT_EQ(w.MSFGGzl->textMatrix(3, 0), QStringLiteral("004"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(3, 1), QStringLiteral("赵　六"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(4, 0), QStringLiteral("005"));
    EXPECT_EQ(gTeacherNames.ubound(2), 3);

    // Deleting 王五's row: the people move up, the count follows.
    w.MSFGGzl->setRow(2);
    w.menus().MnuSc->trigger();
    EXPECT_EQ(w.st.mTeacherRowCount, 3);
    EXPECT_EQ(w.MSFGGzl->textMatrix(2, 1), QStringLiteral("赵　六"));
    EXPECT_EQ(w.MSFGGzl->row(), 1);
    w.MSFGGzl->setTextMatrix(3, h + 3, QStringLiteral("4"));
    w.CmdTjgzlf->click();
    EXPECT_EQ(w.MSFGGzl->textMatrix(3, h + 4), QStringLiteral("4.00"));
    EXPECT_EQ(w.MSFGGzl->textMatrix(2, h + 4), QStringLiteral("0.00"));
    ASSERT_TRUE(w.MnuBc_Click());
    QStringList saved;
    ASSERT_TRUE(platform::readGbkLines(gAllowanceResultsPath, saved));
    EXPECT_EQ(saved.value(3), QStringLiteral(" 3 "));
    // The three table rows end at index 9 of the file, after the general lines. The name is saved
    // in its padded form.
    EXPECT_TRUE(saved.value(9).startsWith(QStringLiteral("005,钱　七,"))) << saved.join(u'|').toStdString();
    EXPECT_TRUE(saved.value(9).contains(QStringLiteral(",4,4.00班主任,")));

    // Nothing to delete below the data rows.
    w.MSFGGzl->setRow(3);
    w.menus().MnuSc->trigger();
    EXPECT_EQ(w.MSFGGzl->row(), 2);
    w.menus().MnuSc->trigger();
    EXPECT_EQ(w.MSFGGzl->row(), 1) << w.st.mTeacherRowCount;
    w.menus().MnuSc->trigger();
    EXPECT_EQ(w.st.mTeacherRowCount, 0);
    EXPECT_EQ(w.MSFGGzl->textMatrix(1, 0), QString());
    w.menus().MnuSc->trigger();
    EXPECT_EQ(w.st.mTeacherRowCount, 0);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// The demonstration school is used because it has more than ten teachers with work, enough to fill
// the table. The height is measured before and after the points are computed, as the computation
// brings the allowance frame into view.
TEST_F(FrmGzlTest, TheWorkloadTableKeepsItsRowsWhenTheAllowanceFrameShows)
{
    FrmKb& kb = enterDemoSchool();
    kb.commands().menuEntry(QStringLiteral("MnuGzl"))->trigger();
    FrmGzl* w = window();
    ASSERT_NE(w, nullptr);
    // Heights read before the pending layout requests are handled would be those from before the
    // change.
    auto settle = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    };
    w->CmdXsjsrk->click();
    ASSERT_GT(w->st.mTeacherRowCount, 10);
    settle();
    const int before = w->MSFGGzl->height();
    w->CmdTjgzlf->click();
    ASSERT_TRUE(w->FraJt->isVisibleTo(w));
    settle();
    // The frames under the table had their room already: the table keeps its height and the allowance
    // frame is not squeezed either.
    EXPECT_EQ(w->MSFGGzl->height(), before);
    EXPECT_GE(w->FraJt->height(), w->FraJt->minimumSizeHint().height());
    // The row height is used as a divisor, so it is held at 1 or more. The table must have room
    // for at least four rows.
    const int rowHeight = std::max(1, w->MSFGGzl->rowHeight(1));
    EXPECT_GE(w->MSFGGzl->height() / rowHeight, 4) << w->MSFGGzl->height() << " " << rowHeight;
    screenshot(*w, QStringLiteral("workload_allowances_demo.png"));
}

// The launcher is replaced so that no program is started on the machine running the test. A start
// that succeeds is recorded once, and one that fails must lead to a message. The launcher is
// global and is put back at the end.
TEST_F(FrmGzlTest, CalculatorHelpAndTheDropDownFaces)
{
    QStringList started;
    shell::programLauncher().find = [](const QString& name) { return QStringLiteral("/usr/bin/") + name; };
    shell::programLauncher().start = [&started](const QString& program, const QStringList&) {
        started << program;
        return true;
    };
    FrmGzl& w = platform::Forms::show<FrmGzl>();
    w.menus().MnuJsq->trigger();
    EXPECT_EQ(started.size(), 1);
    shell::programLauncher().start = [](const QString&, const QStringList&) { return false; };
    w.menus().Toolbar1_ButtonClick(QStringLiteral("计算器"));
    EXPECT_EQ(dialogs->texts().last(), QStringLiteral("计算器无法启动。"));
    w.menus().Toolbar1_ButtonClick(QStringLiteral("帮助"));
    ASSERT_NE(platform::Forms::find<FrmSysm>(), nullptr);
    EXPECT_EQ(platform::Forms::find<FrmSysm>()->TxtNr->source().fileName(), QStringLiteral("FrmGzl.html"));
    platform::Forms::unload<FrmSysm>();
    // The faces of these two buttons have no action of their own and only point to the arrow
    // beside them, where the choices are.
    for (const char16_t* key : { u"导出Excel", u"打印" }) {
        w.menus().Toolbar1_ButtonClick(QString::fromUtf16(key));
        EXPECT_EQ(dialogs->texts().last(), QStringLiteral("请单击右边的下拉箭头。"));
    }
    shell::resetProgramLauncher();
}

} // namespace

namespace {

// Adds real mouse and key input to the small school with lessons, so that the tests pass through
// the grids' own events and the cell editors and do not write cells directly.
class FrmGzlEditTest : public FrmGzlTableTest {
protected:
    static QStringList listed(const FrmGzl& w)
    {
        QStringList out;
        for (int i = 0; i < choices(w).LstJs->count(); ++i)
            out << choices(w).LstJs->item(i)->text();
        return out;
    }
    static QStringList selected(const FrmGzl& w)
    {
        QStringList out;
        for (int i = 0; i < choices(w).LstJs->count(); ++i)
            if (choices(w).LstJs->item(i)->isSelected())
                out << choices(w).LstJs->item(i)->text();
        return out;
    }
    static QPoint centre(platform::TimetableGrid* g, int r, int c)
    {
        // The cell is scrolled into view first, since a click outside the visible part would miss
        // it. The rectangle is in the coordinates of the grid while the mouse events go to its
        // viewport, so the point is converted.
        g->showCell(r, c);
        return g->viewport()->mapFrom(g, g->cellRect(r, c).center());
    }
    static void clickCell(platform::TimetableGrid* g, int r, int c)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, r, c));
    }
    static void doubleClickCell(platform::TimetableGrid* g, int r, int c)
    {
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centre(g, r, c));
    }
    static void typeInto(platform::TimetableGrid* g, int r, int c, const QString& text)
    {
        g->setRow(r);
        g->setCol(c);
        g->setFocus();
        // The first key opens the editor, which takes the rest.
        QTest::keyClicks(g, text.left(1));
        // Once the editor is open it has the input, so the remaining characters are sent to the
        // visible line edit. If the first key opened nothing, no editor is visible and they are
        // dropped, which lets the tests use this helper for cells that must not open.
        if (text.size() > 1)
            for (QLineEdit* e : g->findChildren<QLineEdit*>())
                if (e->isVisible())
                    QTest::keyClicks(e, text.mid(1));
    }
    static QStringList column(platform::TimetableGrid* g, int c)
    {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r)
            out << g->textMatrix(r, c);
        return out;
    }
};

// Each case starts from what the one before it left, so the list must also recover after a failed
// search. A search that finds nothing empties the box and lists everyone again. A single match is
// also selected, while two matches select nobody.
TEST_F(FrmGzlEditTest, QuickFindNarrowsTheTeacherListAndRefusesHalfWidthLetters)
{
    QStringList names;
    for (int t = 1; t <= 13; ++t)
        names << QStringLiteral("教师%1").arg(QChar(0x4E00 + t)); // three characters each
    names[2] = QStringLiteral("张　三");
    names[6] = QStringLiteral("张小明");
    setTeachers(names);
    FrmGzl& w = platform::Forms::show<FrmGzl>();
    choices(w).ChkQbjs->setChecked(false);
    ASSERT_TRUE(choices(w).TxtJskz->isEnabled());
    // The second toolbar is shown so that the first search has something to hide.
    w.Toolbar2->setVisible(true);

    struct Case {
        const char* typed;
        int prompt; // gPromptOnQuickFindError
        QStringList listed; // empty: every teacher
        bool message;
        bool boxEmptied;
    };
    const Case cases[] = {
        { "12", 1, { "012" + names[11] }, false, false },
        { "张", 1, { "003张　三", "007张小明" }, false, false },
        { "张 ", 1, { "003张　三" }, false, false },
        { "a", 1, {}, true, true },
        { "a", 0, {}, false, true },
        { "Zx", 1, {}, false, true }, // passes the letter rule, finds nothing
        { "无此人", 1, {}, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        gPromptOnQuickFindError = c.prompt;
        dialogs->prompts.clear();
        choices(w).TxtJskz->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(choices(w).TxtJskz->text().isEmpty(), c.boxEmptied);
        EXPECT_EQ(listed(w), c.listed.isEmpty() ? [] {
            QStringList all;
            for (int t = 1; t <= gTeacherCount; ++t)
                all << platform::Code(t, 3) + gTeacherNames(0, t);
            return all;
        }()
                                                : c.listed);
        EXPECT_EQ(selected(w), c.listed.size() == 1 ? c.listed : QStringList());
        EXPECT_EQ(dialogs->texts(),
            c.message ? QStringList { QStringLiteral(
                "不能输入半角英文字符！请输入教师序号或姓名中的若干个汉字或全角字符！") }
                      : QStringList());
        EXPECT_FALSE(w.Toolbar2->isVisibleTo(&w));
        EXPECT_TRUE(choices(w).OptDmjs->isChecked());
    }

    // The one teacher found is the chosen one.
    choices(w).TxtJskz->setText(QStringLiteral("7"));
    w.CmdXsjsrk->click();
    EXPECT_EQ(w.st.mSelectedTeachers, QStringLiteral("007"));
}

// The longest name has three characters, so the shorter ones are filled up with a full-width blank
// and the list lines up. Sorting builds the list again and loses the selection. The last step
// shows that the chosen code is that of the line picked after sorting.
TEST_F(FrmGzlEditTest, NameOrderThenCodeOrderKeepsTheNamesPadded)
{
    setTeachers({ QStringLiteral("王五"), QStringLiteral("张小三"), QStringLiteral("李四") });
    FrmGzl& w = platform::Forms::show<FrmGzl>();
    choices(w).ChkQbjs->setChecked(false);
    choices(w).LstJs->item(0)->setSelected(true);
    choices(w).OptXmjs->setChecked(true);
    EXPECT_EQ(listed(w),
        (QStringList {
            QStringLiteral("003李四　"), QStringLiteral("001王五　"), QStringLiteral("002张小三") }));
    EXPECT_TRUE(selected(w).isEmpty());
    choices(w).OptDmjs->setChecked(true);
    EXPECT_EQ(listed(w),
        (QStringList {
            QStringLiteral("001王五　"), QStringLiteral("002张小三"), QStringLiteral("003李四　") }));
    // The list still chooses by code.
    choices(w).LstJs->item(2)->setSelected(true);
    w.CmdXsjsrk->click();
    EXPECT_EQ(w.st.mSelectedTeachers, QStringLiteral("003"));
}

// The checks look at the grid and at the stored scores, because an edit that reached only the grid
// would be lost on saving. The rows are the courses 1 to 5 and the columns 3 to 5 the three
// grades.
TEST_F(FrmGzlEditTest, CourseScoreCellsAreEditedInPlaceAndCopiedRightAndDown)
{
    FrmGzl& w = openWithLessons();
    platform::TimetableGrid* g = w.MSFGKcfz;
    const int last = g->rows() - 1; // 体育
    ASSERT_EQ(last, 5);
    ASSERT_EQ(g->cols(), 6);
    QLineEdit* editor = w.TxtEditKcfz->lineEdit();
    const QString old = g->textMatrix(2, 4);

    // A digit replaces the cell; Enter commits and moves down.
    typeInto(g, 1, 3, QStringLiteral("7"));
    ASSERT_TRUE(w.TxtEditKcfz->isOpen());
    EXPECT_EQ(editor->text(), QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(w.TxtEditKcfz->isOpen());
    EXPECT_EQ(g->textMatrix(1, 3), QStringLiteral("7"));
    EXPECT_EQ(w.st.scores.course[1][3], QStringLiteral("7"));
    EXPECT_EQ(g->row(), 2);

    // A double click keeps the text with the caret at its end; Esc leaves the cell as it was.
    doubleClickCell(g, 2, 4);
    ASSERT_TRUE(w.TxtEditKcfz->isOpen());
    EXPECT_EQ(editor->text(), old);
    EXPECT_EQ(editor->cursorPosition(), old.size());
    QTest::keyClicks(editor, QStringLiteral("ab"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(w.TxtEditKcfz->isOpen());
    EXPECT_EQ(g->textMatrix(2, 4), old);

    // Letters are taken as typed.
    typeInto(g, 2, 4, QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(2, 4), QStringLiteral("x"));

    // Both boxes: the rest of the row and the column below; the edited cell stays current.
    w.ChkNjxt->setChecked(true);
    w.ChkXyh[0]->setChecked(true);
    typeInto(g, 2, 3, QStringLiteral("8"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->row(), 2);
    EXPECT_EQ(g->col(), 3);
    EXPECT_EQ(w.st.scores.course[2].mid(3), (QStringList { "8", "8", "8" }));
    EXPECT_EQ(column(g, 3), (QStringList { "7", "8", "8", "8", "8" }));

    // Enter on the last row moves up and commits; nothing lies below to fill.
    w.ChkNjxt->setChecked(false);
    typeInto(g, last, 5, QStringLiteral("6"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(g->row(), last - 1);
    EXPECT_EQ(column(g, 5).mid(1),
        (QStringList { g->textMatrix(2, 5), g->textMatrix(3, 5), g->textMatrix(4, 5), "6" }));
    EXPECT_NE(g->textMatrix(last - 1, 5), QStringLiteral("6"));

    // A fixed column opens nothing; an edit still open when the unit changes is kept.
    typeInto(g, 1, 3, QStringLiteral("12"));
    // The open entry has to be stored before the unit changes. 12 periods for ten points then
    // become 10 / 12 = 0.833 points per period; had the entry been dropped, the old score would
    // have been converted.
    w.OptYjfs->setChecked(true);
    EXPECT_FALSE(w.TxtEditKcfz->isOpen());
    EXPECT_EQ(g->textMatrix(1, 3), QStringLiteral("0.833"));
}

TEST_F(FrmGzlEditTest, TeacherScoresEditOnlyUnderModifyAndSortUnderTheOrders)
{
    FrmGzl& w = openWithLessons();
    w.OptDfz[1]->setChecked(true);
    platform::TimetableGrid* g = w.MSFGJsfz;
    QLineEdit* editor = w.TxtEditJsfz->lineEdit();
    const char* scores[] = { "9", "10", "8" };
    for (int r = 1; r <= 3; ++r) {
        typeInto(g, r, 2, QString::fromLatin1(scores[r - 1]));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    EXPECT_EQ(column(g, 2), (QStringList { "9", "10", "8" }));

    struct Case {
        int order; // OptJspx
        QStringList codes;
    };
    // Sorting has to compare numbers: rising order is 8, 9, 10, while as text 10 would come before
    // 8. The second case is the same in falling order. The stored scores are put in the order
    // shown, so a row number means the same teacher in both.
    const Case cases[] = { { 1, { "003", "001", "002" } }, { 2, { "002", "001", "003" } } };
    for (const Case& c : cases) {
        w.OptJspx[size_t(c.order)]->setChecked(true);
        doubleClickCell(g, 1, 2);
        EXPECT_FALSE(w.TxtEditJsfz->isOpen());
        clickCell(g, 2, 2);
        EXPECT_EQ(column(g, 0), c.codes);
        EXPECT_EQ(w.st.scores.teacher[1][0], c.codes[0]);
        // Under the two sorting orders the key has to be ignored; if it changed a score, the order
        // on the screen would no longer be true.
        typeInto(g, 1, 2, QStringLiteral("5"));
        EXPECT_FALSE(w.TxtEditJsfz->isOpen());
    }

    // Under "修改" a click sorts nothing; a copy goes down the score column.
    w.OptJspx[0]->setChecked(true);
    // The rows stay as the falling order left them: 002, 001, 003. The 6 typed in row 2 is copied
    // down to row 3 and leaves the 10 in row 1 alone.
    clickCell(g, 3, 0);
    EXPECT_EQ(column(g, 0), cases[1].codes);
    w.ChkXyh[1]->setChecked(true);
    typeInto(g, 2, 2, QStringLiteral("6"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(column(g, 2), (QStringList { "10", "6", "6" }));
    EXPECT_EQ(w.scoresToSave().teacher[3], (QStringList { "003", QStringLiteral("王五"), "6" }));
}

// All other cells of the table are computed or come from the timetable, so typing in them must not
// change them. The points are computed once before the edits, to have a value to compare with at
// the end.
TEST_F(FrmGzlEditTest, WorkloadTableEditsOnlyTheOtherPointsCell)
{
    FrmGzl& w = openWithLessons();
    w.CmdXsjsrk->click();
    ASSERT_EQ(w.st.mTeacherRowCount, 2);
    platform::TimetableGrid* g = w.MSFGGzl;
    const int other = w.st.mMaxCourseHeads + 3;

    w.CmdTjgzlf->click();
    const double before = g->textMatrix(1, other + 1).toDouble();
    const QString head = g->textMatrix(1, 2);
    ASSERT_FALSE(head.isEmpty());

    // A key on a course-head cell only moves to the other-points cell; the next key opens the editor.
    typeInto(g, 1, 2, QStringLiteral("5"));
    EXPECT_FALSE(w.TxtEditGzl->isOpen());
    EXPECT_EQ(g->col(), other);
    EXPECT_EQ(g->textMatrix(1, 2), head);
    QTest::keyClicks(g, QStringLiteral("5"));
    ASSERT_TRUE(w.TxtEditGzl->isOpen());
    QTest::keyClick(w.TxtEditGzl->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(g->textMatrix(1, other), QStringLiteral("5"));
    EXPECT_EQ(g->row(), 2);

    // A double click elsewhere moves as well; a row below the data opens nothing.
    doubleClickCell(g, 2, 1);
    EXPECT_FALSE(w.TxtEditGzl->isOpen());
    EXPECT_EQ(g->col(), other);
    // The grid has a row for each of the three teachers, but only two are filled. Row 3 exists and
    // has no teacher, so there is nothing to edit.
    typeInto(g, 3, other, QStringLiteral("1"));
    EXPECT_FALSE(w.TxtEditGzl->isOpen());

    // The edited other points count at the next computation.
    w.CmdTjgzlf->click();
    EXPECT_DOUBLE_EQ(g->textMatrix(1, other + 1).toDouble(), before + 5);
}

} // namespace

namespace {

// The printer dialog answers as the test says; no other common dialog is expected.
class WorkloadPrinterDialogs final : public platform::CommonDialogs {
public:
    // Holds a pointer to the flag of the test, so a test can change the answer after the dialogs
    // are installed. The flag must outlive this object, which is why the fixture removes the
    // dialogs when it ends.
    explicit WorkloadPrinterDialogs(bool* chosen)
        : m_chosen(chosen)
    {
    }
    QString openFile(const QString&, const QString&, const QString&, int) override { return {}; }
    bool choosePrinter(QPrinter&) override { return *m_chosen; }
    std::optional<platform::FontChoice> chooseFont(const platform::FontChoice&) override { return {}; }
    std::optional<int> chooseColor(int) override { return {}; }

private:
    bool* m_chosen;
};

// Catches what leaves the program: exported files are recorded and not opened, and prints go to
// PDF files and are read back as lines. Tests can then compare the text without a printer or a
// spreadsheet program.
class FrmGzlOutputTest : public FrmGzlEditTest {
protected:
    void SetUp() override
    {
        FrmGzlEditTest::SetUp();
        platform::installCommonDialogs(std::make_unique<WorkloadPrinterDialogs>(&printerChosen));
        platform::setFileOpener([this](const QString& file) {
            opened << file;
            return true;
        });
        // The number of prints so far goes into the file name, so one print does not replace
        // another. The layout has to be kept, since the lines are read from the placed characters
        // once the print is done.
        windows::printerHooks().onPrinterChosen = [this](platform::Printer& p) {
            p.setPdfFile(path(QStringLiteral("print%1.pdf").arg(printed.size())));
            p.setKeepLayout(true);
        };
        windows::printerHooks().onPrinted
            = [this](const platform::Printer& p) { printed.push_back(printedLines(p)); };
        // The exports are saved in this folder, so its path ends with a slash. The short and the
        // full school name differ on purpose: the headings checked below show which of the two was
        // used.
        gFileFolder = tempDir.path() + QLatin1Char('/');
        gSchoolShortName = QStringLiteral("实验中学");
        gSchoolFullName = QStringLiteral("市实验中学");
    }
    void TearDown() override
    {
        // These hooks and the file opener hold a pointer to this test. They are cleared before the
        // base ends, so that no later print or export calls into an object that is gone.
        windows::printerHooks().onPrinterChosen = nullptr;
        windows::printerHooks().onPrinted = nullptr;
        platform::setFileOpener({});
        platform::installCommonDialogs(nullptr);
        FrmGzlEditTest::TearDown();
    }
    // The printed lines with text, top to bottom, each line's characters joined left to right.
    static QStringList printedLines(const platform::Printer& p)
    {
        // The map sorts by page, then by height, then from left to right. Heights are rounded to
        // tenths, so 12.31 and 12.34 fall into one line; tiny differences between characters would
        // otherwise split it.
        std::map<std::pair<int, long long>, std::map<double, QString>> lines;
        for (const platform::Printer::Placed& c : p.layout())
            lines[{ c.page, qRound64(c.pos.y() * 10) }][c.pos.x()] += c.text;
        QStringList out;
        for (const auto& [where, chars] : lines) {
            QString line;
            for (const auto& [x, text] : chars)
                line += text;
            out << line;
        }
        return out;
    }
    // The first sheet of the one file the last export saved and opened.
    const platform::Worksheet& exportedSheet()
    {
        // One file is expected for each call, so an export that saved nothing or saved twice is
        // noticed. The list is emptied for the next export. The workbook is kept in a member
        // because the returned sheet belongs to it, and a sheet is valid until the next call.
        EXPECT_EQ(opened.size(), 1);
        QString error;
        book = platform::readXlsx(opened.value(0), &error);
        EXPECT_TRUE(book) << error.toStdString();
        opened.clear();
        static const platform::Worksheet empty;
        return book ? book->sheet(1) : empty;
    }
    static QAction* dropDownItem(FrmGzl& w, const char16_t* face, const char16_t* text)
    {
        // The items are recognised by their data, which holds the command, and not by the text
        // shown. The result is null if there is no such item.
        for (QAction* a : w.menus().Toolbar1Button(QString::fromUtf16(face))->menu()->actions())
            if (a->data().toString() == QString::fromUtf16(text))
                return a;
        return nullptr;
    }

    bool printerChosen = true;
    QStringList opened;
    std::vector<QStringList> printed;
    std::shared_ptr<platform::Workbook> book;
};

// Five exports run one after another in the same folder, and the count at the end shows that none
// replaced another. In the sheets the title is in row 1, the headings are in row 3 and the data
// start in row 4.
TEST_F(FrmGzlOutputTest, ExportsRunFromTheMenuAndTheDropDownAndSaveBesideTheSchedulingFile)
{
    FrmGzl& w = openWithLessons();
    // Nothing in the table yet: its notice, no file.
    w.MnuDcgzl_Click();
    EXPECT_TRUE(dialogs->texts().last().startsWith(QStringLiteral("　　如果希望工作量表格里有内容")));
    EXPECT_TRUE(opened.isEmpty());

    // The score table, also in teacher mode.
    w.menus().MnuDckcfz->trigger();
    EXPECT_EQ(exportedSheet().text(1, 1), QStringLiteral("实验中学课程分值表（每10分的节数）"));
    // The table by course is exported even while the window shows the scores by teacher. The unit
    // follows the option chosen, and the title names it. The first data row is 语文, so course 0 is
    // left out.
    w.OptDfz[1]->setChecked(true);
    w.OptYjfs->setChecked(true);
    dropDownItem(w, u"导出Excel", u"导出课程（或教师）及分值表到Excel")->trigger();
    {
        const platform::Worksheet& s = exportedSheet();
        EXPECT_EQ(s.text(1, 1), QStringLiteral("实验中学课程分值表（每１节的分值）"));
        EXPECT_EQ(s.text(4, 2), QStringLiteral("语文"));
        EXPECT_EQ(s.text(3, 2), QStringLiteral("课程"));
    }
    w.OptDfz[0]->setChecked(true);

    choices(w).ChkQz->setChecked(false);
    // The days chosen go into the title one after another: positions 0 and 2 are Monday and
    // Wednesday, which gives 星期一三.
    choices(w).LstXq->item(0)->setSelected(true);
    choices(w).LstXq->item(2)->setSelected(true);
    w.CmdXsjsrk->click();
    w.CmdTjgzlf->click();
    // The drop-down item runs its command while the menu entry is disabled.
    w.menus().MnuDcgzl->setEnabled(false);
    dropDownItem(w, u"导出Excel", u"导出工作量表到Excel")->trigger();
    {
        const platform::Worksheet& s = exportedSheet();
        EXPECT_EQ(s.text(1, 1), QStringLiteral("实验中学星期一三教师工作量表"));
        EXPECT_TRUE(s.text(2, 1).startsWith(QStringLiteral("参与统计人数:2人　　总工作量分：")));
        EXPECT_EQ(s.text(4, 1), QStringLiteral("001"));
        EXPECT_EQ(s.text(4, 2), QStringLiteral("张三"));
        EXPECT_TRUE(s.text(4, 3).endsWith(QStringLiteral("节")));
    }
    EXPECT_EQ(w.ProgressBar1->value(), 100);

    // Formulas without allowances: the notice, then three columns.
    w.MnuDcgzlfhjtjss_Click();
    EXPECT_EQ(dialogs->texts().filter(QStringLiteral("所以只能导出工作量分")).size(), 1);
    {
        const platform::Worksheet& s = exportedSheet();
        EXPECT_EQ(s.text(1, 1), QStringLiteral("实验中学各教师的工作量分计算式"));
        EXPECT_EQ(s.text(4, 2), QStringLiteral("张三"));
        // The formula shown in the window begins with code and name. In the sheet these have
        // columns of their own and are cut off. The fourth column is for the allowances and stays
        // empty here.
        EXPECT_FALSE(s.text(4, 3).startsWith(QStringLiteral("001")));
        EXPECT_TRUE(s.text(3, 4).isEmpty());
    }
    // With allowances, one line each.
    w.OptJtjsfs[1]->setChecked(true);
    w.TxtFjt->setText(QStringLiteral("1.5"));
    w.CmdTjjt->click();
    // With this box checked the points and the allowance of a teacher share a row, so the next
    // teacher, 003, follows directly in row 5.
    w.ChkGzlfjtth->setChecked(true);
    w.menus().MnuDcgzlfhjtjss->trigger();
    {
        const platform::Worksheet& s = exportedSheet();
        EXPECT_EQ(s.text(1, 1), QStringLiteral("实验中学各教师的工作量分和津贴计算式"));
        EXPECT_TRUE(s.text(4, 4).startsWith(QStringLiteral("1.5×"))) << s.text(4, 4).toStdString();
        EXPECT_EQ(s.text(5, 1), QStringLiteral("003"));
    }
    const QStringList files = QDir(tempDir.path()).entryList({ QStringLiteral("*.xlsx") }, QDir::Files);
    EXPECT_EQ(files.size(), 5);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmGzlOutputTest, PrintsAskFirstFollowTheGapsAndStopWhenTheDialogIsCancelled)
{
    FrmGzl& w = openWithLessons();
    // The allowance print without a value per point: its message and no question.
    w.menus().MnuDygzlfhjtjss->setEnabled(true);
    w.menus().MnuDygzlfhjtjss->trigger();
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_TRUE(
        dialogs->texts().last().contains(QStringLiteral("如果需要打印各教师的工作量分和津贴的计算式")));

    // The score print by teacher: no heading lines, the grid's rows in their present order.
    w.OptDfz[1]->setChecked(true);
    w.OptJspx[2]->setChecked(true);
    // All three teachers have the score 10, and the falling order lists such equals from the last
    // code to the first. The print has to show this order and not that of the codes.
    w.MSFGJsfz_Click(0);
    dialogs->answerYes();
    w.menus().MnuDyfz->trigger();
    ASSERT_EQ(printed.size(), 1U);
    EXPECT_EQ(printed[0],
        (QStringList {
            QStringLiteral("003王五10"), QStringLiteral("002李四10"), QStringLiteral("001张三10") }));
    EXPECT_EQ(w.scorePrintLines().value(0), QStringLiteral("003    王五    10  "));
    // By course: the heading lines, then the grid.
    w.OptDfz[0]->setChecked(true);
    dialogs->answerYes();
    dropDownItem(w, u"打印", u"打印课程（或教师）及其分值表")->trigger();
    ASSERT_EQ(printed.size(), 2U);
    EXPECT_EQ(printed[1].mid(0, 2),
        (QStringList { QStringLiteral("市实验中学课程："), QStringLiteral("每10分的节数：") }));
    EXPECT_TRUE(printed[1].value(3).startsWith(QStringLiteral("001语文语")));
    // The heading row with two blanks after each cell, the course rows with four between cells.
    const QStringList byCourse = w.scorePrintLines();
    EXPECT_EQ(byCourse.value(4), QStringLiteral("代码  课　　　　　　　程  简称  初一  初二  初三  "));
    EXPECT_TRUE(byCourse.value(5).startsWith(QStringLiteral("001    语文    语    ")))
        << byCourse.value(5).toStdString();

    // The formula prints: the title, the date, each teacher's lines and the gap chosen.
    w.CmdXsjsrk->click();
    w.CmdTjgzlf->click();
    w.OptDyjg[1]->setChecked(true);
    dialogs->answerYes();
    w.menus().MnuDygzlfjss->trigger();
    ASSERT_EQ(printed.size(), 3U);
    EXPECT_EQ(printed[2].value(0), QStringLiteral("实验中学教师工作量表"));
    EXPECT_TRUE(printed[2].value(1).startsWith(QStringLiteral("日期：")));
    EXPECT_TRUE(printed[2].value(2).startsWith(QStringLiteral("001张三：")));
    EXPECT_EQ(printed[2].value(3), QStringLiteral("-").repeated(30));
    // The print goes through the table row by row and ends on the last one.
    EXPECT_EQ(w.MSFGGzl->row(), 2);
    struct Gap {
        int option;
        QStringList after; // the lines after the first formula line
    };
    // The first teacher's formula is at index 4, so the gap begins at index 5 and the second
    // teacher follows right after it. For option 1 that is one empty line, one line of dashes, and
    // 003 at index 7.
    const Gap gaps[] = { { 0, { "" } }, { 1, { "", QStringLiteral("- ").repeated(30) } }, { 2, { "", "" } } };
    for (const Gap& g : gaps) {
        w.OptDyjg[size_t(g.option)]->setChecked(true);
        const QStringList lines = w.formulaPrintLines(false);
        EXPECT_EQ(lines.mid(5, g.after.size()), g.after) << g.option;
        EXPECT_TRUE(lines.value(5 + int(g.after.size())).startsWith(QStringLiteral("003王五："))) << g.option;
    }

    // Cancelling the printer dialog prints nothing; answering no asks no printer at all.
    printerChosen = false;
    dialogs->answerYes();
    w.menus().MnuDygzlfjss->trigger();
    dialogs->answerNo();
    w.menus().MnuDyfz->trigger();
    EXPECT_EQ(printed.size(), 3U);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

} // namespace
