// Checks 19 and 24 to 26 driven offscreen on the demonstration school: the blocked-teacher report in the
// text box, the common periods of checks 15 to 18 over the whole week while the view is narrowed, and the
// scheduling window's rule checks writing into the finding list through the host link, with a planted
// teacher-cell difference answered "n" (the list) and "y" (backup, deletion, both windows closed once the
// handler has returned, no further prompt).
#include "check/SchedulingCheckLink.h"
#include "check/gui/FrmJc.h"
#include "check/gui/JcPartAccess.h"

#include "SchoolFiles.h"
#include "check/CheckingWindowLink.h"
#include "core/ClassIndexes.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableRebuild.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/CheckItems.h"
#include "support/ShellWindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTextEdit>

using namespace Module1;
using check::CheckId;
using jctest::jcResults;
using jctest::jcSelection;
using testkit::checkItem;

namespace {

class FrmJcSchedulingChecksTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        ASSERT_TRUE(loaded.timetableRead);
        gClassCourseTeacherIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 }, { 0, gCourseCount } });
        gClassTeacherCourseIndex.redim({ { gFirstGrade, gLastGrade }, { 0, 92 } });
        gGradeCourseTeachers.redim({ { gFirstGrade, gLastGrade }, { 0, gCourseCount } });
        RebuildClassIndexes();
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        // The timetable file is a copy, so that a deletion's backup lands in the temporary folder.
        gTimetablePath = path(QStringLiteral("demo_Kb.txt"));
        gFileFolder = tempDir.path();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/demo_Kb.txt"), gTimetablePath));
        check::registerCheckingWindow();
        check::SchedulingCheckHost& host = check::schedulingCheckHost();
        host.store = [this] { return &store; };
        host.showScheduledClasses = [this] { moves << QStringLiteral("已排"); };
        host.classTimetableDeleted
            = [this](int g, int c) { moves << QStringLiteral("删%1/%2").arg(g).arg(c); };
        host.leaveForClassData = [this] { moves << QStringLiteral("班级数据"); };
        host.closeSchedulingWindow = [this] { moves << QStringLiteral("关闭"); };
        gTimetableLayer = 1;
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        check::checkingWindow() = {};
        check::schedulingCheckHost() = {};
    }
    FrmJc& open()
    {
        gOperationMode = QStringLiteral("查班");
        check::checkingWindow().open();
        FrmJc* w = platform::Forms::find<FrmJc>();
        EXPECT_NE(w, nullptr);
        QCoreApplication::processEvents();
        return *w;
    }
    static void run(FrmJc& w, int item)
    {
        jcSelection(w).LstJcxm->setCurrentRow(item);
        w.LstJcxm_Click();
        w.toolbarButton(1)->trigger();
    }
    static bool shown(const QWidget* c, const FrmJc& w) { return c->isVisibleTo(&w); }
    // The first ordinary lesson with a teacher: grade, class, day, period and the teacher.
    struct Lesson {
        int grade = 0, cls = 0, day = 0, period = 0, teacher = 0;
    };
    static Lesson firstLesson()
    {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade(g); ++c)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p) {
                        const QString& cell = gClassTimetable(1, d, p, g, c);
                        const int t = schedule::cells::classTeacher(cell);
                        if (cell.size() >= 10 && cell[9].digitValue() < 5 && t > 0)
                            return { g, c, d, p, t };
                    }
        return {};
    }
    // The dated backups of the timetable file anywhere in the temporary folder.
    QStringList backups() const
    {
        QStringList found;
        QDirIterator it(tempDir.path(), { QStringLiteral("*检查删除班级课表前自动*") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
    QStringList moves;
};

TEST_F(FrmJcSchedulingChecksTest, Check19ReadsTheTimetableAsItStandsForTheWholeSchool)
{
    FrmJc& w = open();
    run(w, checkItem(CheckId::TeacherRequests));
    EXPECT_FALSE(shown(jcResults(w).RichTextBox1, w));
    EXPECT_EQ(jcResults(w).LblTs->text(),
        QStringLiteral("在全校的教师中没有教师在指定位置要求不排的节次排了课的教师。"));
    EXPECT_FALSE(w.toolbarButton(3)->isEnabled());

    // A lesson whose teacher's cell kept the teacher's request under it, as a lesson forced in does; the
    // load's own report is not what is shown.
    gTeacherBlockCheckText
        = QStringLiteral("　　设定001某某星期一第1节不排（会议），现排了初一(1)的语文。\r\n");
    const Lesson l = firstLesson();
    ASSERT_GT(l.teacher, 0);
    gTeacherTimetable(1, l.day, l.period, l.teacher) = QStringLiteral("2");
    run(w, checkItem(CheckId::TeacherRequests));
    const QString report = jcResults(w).RichTextBox1->toPlainText();
    EXPECT_EQ(report.count(QStringLiteral("设定")), 1) << report.toStdString();
    EXPECT_TRUE(report.startsWith(QStringLiteral("　　设定") + NumberZeroPadded(3, l.teacher)));
    EXPECT_TRUE(
        report.contains(QStringLiteral("不排（教师要求），现排了") + gClassNames(l.grade, l.cls).trimmed()));
    EXPECT_TRUE(shown(jcResults(w).RichTextBox1, w));
    EXPECT_TRUE(jcResults(w).LblTs->text().startsWith(
        QStringLiteral("　　有教师在指定位置要求不排的节次排了课的教师。")));
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    EXPECT_TRUE(w.toolbarButton(3)->isEnabled());
}

TEST_F(FrmJcSchedulingChecksTest, CommonPeriodsCoverTheWholeWeekWhileTheViewIsNarrowed)
{
    // The scheduling window keeps its whole week and shows one day and two periods less.
    const int lastWeekday = gLastWeekday, days = gDaysPerWeek, periods = gPeriodsPerDay;
    session.mWholeWeekLastWeekday = lastWeekday;
    session.mWholeWeekDays = days;
    session.mWholeWeekPeriods = periods;
    gLastWeekday = lastWeekday - 1;
    gDaysPerWeek = days - 1;
    gPeriodsPerDay = periods - 2;
    FrmJc& w = open();
    // A teacher with a lesson outside the days and periods shown.
    int teacher = 0;
    for (int t = 1; t <= gTeacherCount && !teacher; ++t)
        for (int p = 1; p <= periods; ++p)
            if (check::isBusyCell(gTeacherTimetable(1, lastWeekday, p, t), 9))
                teacher = t;
    ASSERT_GT(teacher, 0);
    jcSelection(w).LstJcxm->setCurrentRow(checkItem(CheckId::CommonBusyTeachers));
    w.LstJcxm_Click();
    if (jcSelection(w).ChkQbjs->isChecked())
        jcSelection(w).ChkQbjs->click();
    jcSelection(w).LstJs->clearSelection();
    jcSelection(w).LstJs->item(teacher - 1)->setSelected(true);
    w.toolbarButton(1)->trigger();
    ASSERT_EQ(w.selectedTeacherCodes, NumberZeroPadded(3, teacher));

    // One teacher: red wherever he teaches in the whole week, on a picker of the whole week.
    const bool rowsAreDays = gTimetableOrientation == 1;
    EXPECT_EQ(jcSelection(w).MSFG->rows() - 1, rowsAreDays ? days : periods);
    EXPECT_EQ(jcSelection(w).MSFG->cols() - 1, rowsAreDays ? periods : days);
    int lessons = 0, red = 0;
    for (int d = gFirstWeekday; d <= lastWeekday; ++d)
        for (int p = 1; p <= periods; ++p) {
            const int row = rowsAreDays ? d - gFirstWeekday + 1 : p;
            const int col = rowsAreDays ? p : d - gFirstWeekday + 1;
            const bool teaches = check::isBusyCell(gTeacherTimetable(1, d, p, teacher), 9);
            lessons += teaches ? 1 : 0;
            red += jcSelection(w).MSFG->cellBackColor(row, col) == 0x0000FF ? 1 : 0;
            if (teaches) {
                EXPECT_EQ(jcSelection(w).MSFG->cellBackColor(row, col), 0x0000FF) << d << " " << p;
            }
        }
    EXPECT_EQ(red, lessons);
    EXPECT_EQ(jcResults(w).LstJcjg->count(), 1);
    // The window's week is the narrowed one again, and a check that marks periods marks those.
    EXPECT_EQ(gLastWeekday, lastWeekday - 1);
    EXPECT_EQ(gDaysPerWeek, days - 1);
    EXPECT_EQ(gPeriodsPerDay, periods - 2);
    jcSelection(w).LstJcxm->setCurrentRow(checkItem(CheckId::FreeInMarkedPeriods));
    w.LstJcxm_Click();
    EXPECT_EQ(jcSelection(w).MSFG->rows() - 1, rowsAreDays ? days - 1 : periods - 2);
    EXPECT_EQ(jcSelection(w).MSFG->cols() - 1, rowsAreDays ? periods - 2 : days - 1);
}

TEST_F(FrmJcSchedulingChecksTest, Checks24And26ListWhatTheRoutinesFind)
{
    FrmJc& w = open();
    gOperationMode = QStringLiteral("检查班级");
    // Check 26: one course entry of a finished class wants one lesson more than it has.
    const Lesson l = firstLesson();
    ASSERT_GT(l.teacher, 0);
    gClassScheduled(l.grade, l.cls) = 1;
    const int course = schedule::cells::classCourse(gClassTimetable(1, l.day, l.period, l.grade, l.cls));
    for (int r = 1; r <= gClassCourseCount(l.grade, l.cls); ++r)
        if (gClassCourseData(r, 1, l.grade, l.cls) == course)
            gClassCourseData(r, 3, l.grade, l.cls) += 1;
    size_t prompts = dialogs->prompts.size();
    run(w, checkItem(CheckId::WeeklyCounts));
    ASSERT_GE(jcResults(w).LstJcjg->count(), 1);
    bool named = false;
    for (int i = 0; i < jcResults(w).LstJcjg->count(); ++i)
        named = named
            || jcResults(w).LstJcjg->item(i)->text().startsWith(
                QStringLiteral("%1%2").arg(l.grade, 2, 10, QChar(u'0')).arg(l.cls, 2, 10, QChar(u'0')));
    EXPECT_TRUE(named);
    EXPECT_TRUE(shown(jcResults(w).LstJcjg, w));
    EXPECT_EQ(dialogs->prompts.size(), prompts + 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("出现了课表中各科节数和班级数据的设置不一致的班级")));
    EXPECT_EQ(jcResults(w).Label4->text(), QStringLiteral("选择上框中某班级则显示该班级课表"));
    // Outside "检查班级" the lines come without the message.
    gOperationMode = QStringLiteral("检查");
    prompts = dialogs->prompts.size();
    w.toolbarButton(1)->trigger();
    EXPECT_GE(jcResults(w).LstJcjg->count(), 1);
    EXPECT_EQ(dialogs->prompts.size(), prompts);

    // Check 24: no rule of type 5 or 6 finds nothing; 全校同节最多0班 for the course finds its periods.
    gCourseRuleTable(5, 0) = QStringLiteral("0");
    gCourseRuleTable(6, 0) = QStringLiteral("0");
    run(w, checkItem(CheckId::SamePeriodCounts));
    EXPECT_EQ(jcResults(w).LstJcjg->count(), 0);
    EXPECT_EQ(jcResults(w).LblTs->text(),
        QStringLiteral("在被选的班级中没有全年级或全校同节同课程的班级数大于设定值。"));
    gCourseRuleTable(6, 0) = QStringLiteral("1");
    gCourseRuleTable(6, 1) = gCourseNames(course);
    gCourseRuleN(6, 1) = 0;
    run(w, checkItem(CheckId::SamePeriodCounts));
    ASSERT_GE(jcResults(w).LstJcjg->count(), 1);
    EXPECT_TRUE(jcResults(w).LstJcjg->item(0)->text().startsWith(QStringLiteral("全校的")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("出现了全年级或全校同节同课程的班级数大于设定值")));
}

TEST_F(FrmJcSchedulingChecksTest, Check25ListsOnNoAndEndsAtOnceAfterADeletion)
{
    FrmJc& w = open();
    const int rooms = gRoomCount;
    gRoomCount = 0; // a school without rooms: only the teacher timetables are named
    run(w, checkItem(CheckId::TimetableConsistency));
    EXPECT_EQ(jcResults(w).LblTs->text(), QStringLiteral("在被选的班级中没有班级课表和教师课表不一致的课。"));
    gRoomCount = rooms;
    run(w, checkItem(CheckId::TimetableConsistency));
    EXPECT_EQ(jcResults(w).LstJcjg->count(), 0) << "the demonstration school agrees with itself";
    EXPECT_EQ(jcResults(w).LblTs->text(),
        QStringLiteral("在被选的班级中没有班级课表和教师")
            + (gRoomCount >= 1 ? QStringLiteral("、教室") : QString()) + QStringLiteral("课表不一致的课。"));

    const Lesson l = firstLesson();
    ASSERT_GT(l.teacher, 0);
    gTeacherTimetable(1, l.day, l.period, l.teacher).clear();
    const QString code
        = QStringLiteral("%1%2").arg(l.grade, 2, 10, QChar(u'0')).arg(l.cls, 2, 10, QChar(u'0'));
    dialogs->answerNo();
    run(w, checkItem(CheckId::TimetableConsistency));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_GE(jcResults(w).LstJcjg->count(), 1);
    EXPECT_TRUE(jcResults(w).LstJcjg->item(0)->text().startsWith(code));
    EXPECT_TRUE(jcResults(w).LstJcjg->item(0)->text().endsWith(QStringLiteral("课表不同")));
    EXPECT_TRUE(shown(jcResults(w).LstJcjg, w));
    EXPECT_EQ(moves, QStringList { QStringLiteral("已排") });
    moves.clear();

    // "y": the backup is made first, the classes deleted, and nothing follows the answer.
    const QPointer<FrmJc> alive(&w);
    dialogs->answerYes();
    const size_t prompts = dialogs->prompts.size();
    run(w, checkItem(CheckId::TimetableConsistency));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(dialogs->prompts.size(), prompts + 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(gClassScheduled(l.grade, l.cls), 0);
    EXPECT_EQ(moves.first(), QStringLiteral("已排"));
    EXPECT_TRUE(moves.contains(QStringLiteral("删%1/%2").arg(l.grade).arg(l.cls)));
    EXPECT_EQ(moves.last(), QStringLiteral("关闭"));
    EXPECT_FALSE(platform::Forms::isLoaded<FrmJc>());
    EXPECT_FALSE(alive.isNull()) << "the window goes once the handler has returned";
    EXPECT_TRUE(schedule::DifferenceFromRebuild(store).isEmpty());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
