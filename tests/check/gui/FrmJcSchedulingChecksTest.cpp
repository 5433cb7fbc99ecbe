// Checks 19 and 24 to 26 driven offscreen on the demonstration school: the blocked-teacher report in the
// text box, and the scheduling window's rule checks writing into the finding list through the host link,
// with a planted teacher-cell difference answered "n" (the list) and "y" (backup, deletion, both windows
// closed once the handler has returned, no further prompt).
#include "check/SchedulingCheckLink.h"
#include "check/gui/FrmJc.h"

#include "SchoolFiles.h"
#include "check/CheckingWindowLink.h"
#include "core/ClassIndexes.h"
#include "core/Model.h"
#include "platform/gui/Forms.h"
#include "schedule/CellFields.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableRebuild.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/ShellWindowTest.h"

#include <QAction>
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
        w.LstJcxm->setCurrentRow(item);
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

TEST_F(FrmJcSchedulingChecksTest, Check19ShowsTheReportOrNothingForTheWholeSchool)
{
    FrmJc& w = open();
    const QString report
        = QStringLiteral("　　设定001某某星期一第1节不排（会议），现排了初一(1)的语文。\r\n");
    gTeacherBlockCheckText = report;
    run(w, 18);
    EXPECT_EQ(w.RichTextBox1->toPlainText(),
        QStringLiteral("　　设定001某某星期一第1节不排（会议），现排了初一(1)的语文。\n"));
    EXPECT_TRUE(shown(w.RichTextBox1, w));
    EXPECT_TRUE(
        w.LblTs->text().startsWith(QStringLiteral("　　有教师在指定位置要求不排的节次排了课的教师。")));
    EXPECT_TRUE(w.toolbarButton(2)->isEnabled());
    EXPECT_TRUE(w.toolbarButton(3)->isEnabled());

    gTeacherBlockCheckText.clear();
    run(w, 18);
    EXPECT_FALSE(shown(w.RichTextBox1, w));
    EXPECT_EQ(
        w.LblTs->text(), QStringLiteral("在全校的教师中没有教师在指定位置要求不排的节次排了课的教师。"));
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
    run(w, 25);
    ASSERT_GE(w.LstJcjg->count(), 1);
    bool named = false;
    for (int i = 0; i < w.LstJcjg->count(); ++i)
        named = named
            || w.LstJcjg->item(i)->text().startsWith(
                QStringLiteral("%1%2").arg(l.grade, 2, 10, QChar(u'0')).arg(l.cls, 2, 10, QChar(u'0')));
    EXPECT_TRUE(named);
    EXPECT_TRUE(shown(w.LstJcjg, w));
    EXPECT_EQ(dialogs->prompts.size(), prompts + 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("出现了课表中各科节数和班级数据的设置不一致的班级")));
    EXPECT_EQ(w.Label4->text(), QStringLiteral("选择上框中某班级则显示该班级课表"));
    // Outside "检查班级" the lines come without the message.
    gOperationMode = QStringLiteral("检查");
    prompts = dialogs->prompts.size();
    w.toolbarButton(1)->trigger();
    EXPECT_GE(w.LstJcjg->count(), 1);
    EXPECT_EQ(dialogs->prompts.size(), prompts);

    // Check 24: no rule of type 5 or 6 finds nothing; 全校同节最多0班 for the course finds its periods.
    gCourseRuleTable(5, 0) = QStringLiteral("0");
    gCourseRuleTable(6, 0) = QStringLiteral("0");
    run(w, 23);
    EXPECT_EQ(w.LstJcjg->count(), 0);
    EXPECT_EQ(
        w.LblTs->text(), QStringLiteral("在被选的班级中没有全年级或全校同节同课程的班级数大于设定值。"));
    gCourseRuleTable(6, 0) = QStringLiteral("1");
    gCourseRuleTable(6, 1) = gCourseNames(course);
    gCourseRuleN(6, 1) = 0;
    run(w, 23);
    ASSERT_GE(w.LstJcjg->count(), 1);
    EXPECT_TRUE(w.LstJcjg->item(0)->text().startsWith(QStringLiteral("全校的")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("出现了全年级或全校同节同课程的班级数大于设定值")));
}

TEST_F(FrmJcSchedulingChecksTest, Check25ListsOnNoAndEndsAtOnceAfterADeletion)
{
    FrmJc& w = open();
    const int rooms = gRoomCount;
    gRoomCount = 0; // a school without rooms: only the teacher timetables are named
    run(w, 24);
    EXPECT_EQ(w.LblTs->text(), QStringLiteral("在被选的班级中没有班级课表和教师课表不一致的课。"));
    gRoomCount = rooms;
    run(w, 24);
    EXPECT_EQ(w.LstJcjg->count(), 0) << "the demonstration school agrees with itself";
    EXPECT_EQ(w.LblTs->text(),
        QStringLiteral("在被选的班级中没有班级课表和教师")
            + (gRoomCount >= 1 ? QStringLiteral("、教室") : QString()) + QStringLiteral("课表不一致的课。"));

    const Lesson l = firstLesson();
    ASSERT_GT(l.teacher, 0);
    gTeacherTimetable(1, l.day, l.period, l.teacher).clear();
    const QString code
        = QStringLiteral("%1%2").arg(l.grade, 2, 10, QChar(u'0')).arg(l.cls, 2, 10, QChar(u'0'));
    dialogs->answerNo();
    run(w, 24);
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_GE(w.LstJcjg->count(), 1);
    EXPECT_TRUE(w.LstJcjg->item(0)->text().startsWith(code));
    EXPECT_TRUE(w.LstJcjg->item(0)->text().endsWith(QStringLiteral("课表不同")));
    EXPECT_TRUE(shown(w.LstJcjg, w));
    EXPECT_EQ(moves, QStringList { QStringLiteral("已排") });
    moves.clear();

    // "y": the backup is made first, the classes deleted, and nothing follows the answer.
    const QPointer<FrmJc> alive(&w);
    dialogs->answerYes();
    const size_t prompts = dialogs->prompts.size();
    run(w, 24);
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
