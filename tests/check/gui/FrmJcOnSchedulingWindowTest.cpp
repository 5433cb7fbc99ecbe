// The checking window opened from the real scheduling window on a copy of the demonstration school, the
// timetable changed by forced changes in the same load and not saved: check 19 finds a lesson forced
// into the head teachers' meeting (and its text is copied), check 25 names a teacher's double booking
// with both classes and check 26 the class whose course counts moved, both exported into their three
// columns and read back; "下步" checks and backs up a finished school once, and a school with a class
// still open not at all.
#include "check/gui/FrmJc.h"
#include "check/gui/JcPartAccess.h"

#include "SchoolFiles.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmKb.h"
#include "check/CheckingWindowLink.h"
#include "check/SchedulingCheckLink.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/FileOpener.h"
#include "platform/Workbook.h"
#include "platform/XlsxReader.h"
#include "platform/gui/Forms.h"
#include "schedule/CellFields.h"
#include "schedule/ForcedChange.h"
#include "support/CheckItems.h"
#include "support/ShellWindowTest.h"
#include "windows/MainMenuWindows.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>

using namespace Module1;
using check::CheckId;
using jctest::jcResults;
using jctest::jcSelection;
using testkit::checkItem;

namespace {

class FrmJcOnSchedulingWindowTest : public shelltest::ShellWindowTest {
protected:
    void SetUp() override
    {
        ShellWindowTest::SetUp();
        adjust::kbSession() = {};
        for (const QString& name : QDir(QStringLiteral(KELVORA_DEMO_DIR)).entryList(QDir::Files)) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(KELVORA_DEMO_DIR "/") + name, path(name)));
            QFile(path(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        schoolgen::SetFilePaths(path(QStringLiteral("demo")));
        gSideFileRoot = tempDir.path() + QLatin1Char('/');
        gUsagePasswordState = 2;
        gScreenWidth = 24000;
        gScreenHeight = 15000;
        gInterfaceLevel = 1;
        gWizardBeepMute = 1;
        windows::mainMenuWindows() = {};
        check::registerCheckingWindow();
        output::printWindowLink().open = [this] { ++printWindowsOpened; };
        platform::setFileOpener([this](const QString& file) {
            workbooks << file;
            return true;
        });
    }
    void TearDown() override
    {
        ShellWindowTest::TearDown();
        platform::setFileOpener({});
        output::printWindowLink() = {};
        check::checkingWindow() = {};
        check::schedulingCheckHost() = {};
        windows::mainMenuWindows() = {};
        adjust::kbSession() = {};
    }

    FrmKb& enter()
    {
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* kb = platform::Forms::find<FrmKb>();
        EXPECT_NE(kb, nullptr);
        return *kb;
    }
    static FrmJc& openChecks(FrmKb& kb)
    {
        kb.commands().menuEntry(QStringLiteral("MnuJc"))->trigger();
        FrmJc* w = platform::Forms::find<FrmJc>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    static void run(FrmJc& w, int item)
    {
        jcSelection(w).LstJcxm->setCurrentRow(item);
        w.LstJcxm_Click();
        w.toolbarButton(1)->trigger();
    }
    static QStringList lines(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // "强行修改" of one lesson on the long-term layer; a teacher whose cell is taken is asked for and
    // the question answered yes.
    void force(FrmKb& kb, int grade, int cls, int day, int period, int course, int teacher)
    {
        if (!gTeacherTimetable(1, day, period, teacher).isEmpty())
            dialogs->answerYes();
        ASSERT_TRUE(schedule::Xg(kb.store(), grade, cls, day, period, course, teacher, 0));
        EXPECT_TRUE(dialogs->allAnswersUsed());
    }
    QStringList backups(const QString& label) const
    {
        QStringList found;
        QDirIterator it(tempDir.path(), { QStringLiteral("*") + label + QStringLiteral("*") }, QDir::Files,
            QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }
    static QString classCode(int grade, int cls)
    {
        return NumberZeroPadded(2, grade) + NumberZeroPadded(2, cls);
    }

    int printWindowsOpened = 0;
    QStringList workbooks;
};

TEST_F(FrmJcOnSchedulingWindowTest, Check19FindsALessonForcedIntoTheHeadTeachersMeetingAndCopiesIt)
{
    FrmKb& kb = enter();
    FrmJc& w = openChecks(kb);
    run(w, checkItem(CheckId::TeacherRequests));
    EXPECT_EQ(jcResults(w).LblTs->text(),
        QStringLiteral("在全校的教师中没有教师在指定位置要求不排的节次排了课的教师。"))
        << jcResults(w).RichTextBox1->toPlainText().toStdString();

    // Monday's eighth period is the head teachers' meeting: 初一１班's head teacher is forced into it.
    const int head = gHeadTeacher(7, 1);
    ASSERT_GT(head, 0);
    ASSERT_EQ(gTeacherTimetable(1, 1, 8, head), QStringLiteral("6"));
    int course = 0;
    for (int r = 1; r <= gClassCourseCount(7, 1) && !course; ++r)
        if (gClassCourseData(r, 2, 7, 1) == head)
            course = gClassCourseData(r, 1, 7, 1);
    ASSERT_GT(course, 0);
    force(kb, 7, 1, 1, 8, course, head);

    run(w, checkItem(CheckId::TeacherRequests));
    const QString report = jcResults(w).RichTextBox1->toPlainText();
    EXPECT_TRUE(jcResults(w).RichTextBox1->isVisibleTo(&w));
    EXPECT_EQ(report.count(QStringLiteral("设定")), 1) << report.toStdString();
    EXPECT_TRUE(
        report.startsWith(QStringLiteral("　　设定") + NumberZeroPadded(3, head) + gTeacherNames(0, head)))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("不排（会议），现排了") + gClassNames(7, 1).trimmed()
        + QStringLiteral("的") + gCourseNames(course).trimmed()))
        << report.toStdString();
    EXPECT_TRUE(jcResults(w).LblTs->text().startsWith(
        QStringLiteral("　　有教师在指定位置要求不排的节次排了课的教师。")));

    // 复制: the report as it stands goes to the clipboard, no workbook is made.
    QGuiApplication::clipboard()->setText(QStringLiteral("旧的"));
    ASSERT_TRUE(w.toolbarButton(3)->isEnabled());
    EXPECT_EQ(w.toolbarButton(3)->text().trimmed(), QStringLiteral("复制"));
    w.toolbarButton(3)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已将检查结果复制到剪贴板")));
    EXPECT_TRUE(workbooks.isEmpty());
    saveScreenshot(w, QStringLiteral("jc-check19-forced.png"));

    // The lesson forced away again: nothing is left to find.
    int other = 0;
    for (int r = 1; r <= gClassCourseCount(7, 1) && !other; ++r)
        if (gClassCourseData(r, 2, 7, 1) != head && gClassCourseData(r, 2, 7, 1) > 0
            && gTeacherTimetable(1, 1, 8, gClassCourseData(r, 2, 7, 1)).isEmpty())
            other = r;
    ASSERT_GT(other, 0);
    force(kb, 7, 1, 1, 8, gClassCourseData(other, 1, 7, 1), gClassCourseData(other, 2, 7, 1));
    run(w, checkItem(CheckId::TeacherRequests));
    EXPECT_FALSE(jcResults(w).RichTextBox1->isVisibleTo(&w));
}

TEST_F(FrmJcOnSchedulingWindowTest, ADoubleBookingNamesBothClassesAndTheCountsNameTheClassWithItsTwoCourses)
{
    FrmKb& kb = enter();
    // A period at which 初一３班's teacher teaches another course than 初一１班 has then.
    int day = 0, period = 0, teacher = 0, course = 0, replaced = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && !day; ++d)
        for (int p = 1; p <= gPeriodsPerDay && !day; ++p) {
            const QString& third = gClassTimetable(1, d, p, 7, 3);
            const QString& first = gClassTimetable(1, d, p, 7, 1);
            if (!schedule::cells::isClassLesson(third) || !schedule::cells::isClassLesson(first)
                || schedule::cells::classCourse(third) == schedule::cells::classCourse(first))
                continue;
            day = d;
            period = p;
            teacher = schedule::cells::classTeacher(third);
            course = schedule::cells::classCourse(third);
            replaced = schedule::cells::classCourse(first);
        }
    ASSERT_GT(teacher, 0);
    force(kb, 7, 1, day, period, course, teacher);
    gOperationMode = QStringLiteral("查班");
    FrmJc& w = openChecks(kb);

    // Check 25: both classes named, each with the teacher and the period; the comparison line that named
    // only the class the teacher's cell lost is left out. The classes are kept.
    dialogs->answerNo();
    run(w, checkItem(CheckId::TimetableConsistency));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    const QStringList found = lines(jcResults(w).LstJcjg);
    const QString teacherText = NumberZeroPadded(3, teacher) + gTeacherNames(0, teacher);
    const QString both = gClassNames(7, 1).trimmed() + QStringLiteral("（") + gCourseNames(course).trimmed()
        + QStringLiteral("）、") + gClassNames(7, 3).trimmed();
    int named = 0;
    for (const QString& line : found) {
        if (line.contains(teacherText + QStringLiteral("同时在") + both)) {
            ++named;
            EXPECT_TRUE(line.startsWith(classCode(7, 1)) || line.startsWith(classCode(7, 3)))
                << line.toStdString();
            EXPECT_TRUE(
                line.contains(gDayLabels(2, day) + QStringLiteral("第") + NumberBlankPadded(2, period)));
        }
        EXPECT_FALSE(line.endsWith(QStringLiteral("课表不同"))) << line.toStdString();
    }
    EXPECT_EQ(named, 2) << found.join(u'\n').toStdString();
    saveScreenshot(w, QStringLiteral("jc-check25-double-booking.png"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("删除这些班级课表吗")));
    ASSERT_TRUE(w.toolbarButton(3)->isEnabled());

    // Exported: class code, class name and the result text in their three columns.
    w.toolbarButton(3)->trigger();
    ASSERT_EQ(workbooks.size(), 1);
    QString error;
    std::shared_ptr<platform::Workbook> book = platform::readXlsx(workbooks.last(), &error);
    ASSERT_TRUE(book) << error.toStdString();
    EXPECT_EQ(book->sheet(1).text(3, 1), QStringLiteral("班级代码"));
    EXPECT_EQ(book->sheet(1).text(4, 1), classCode(7, 1));
    EXPECT_EQ(book->sheet(1).text(4, 2), gClassNames(7, 1));
    EXPECT_TRUE(book->sheet(1).text(4, 3).startsWith(gDayLabels(2, day)))
        << book->sheet(1).text(4, 3).toStdString();
    EXPECT_EQ(
        book->sheet(1).text(4, 1) + book->sheet(1).text(4, 2) + book->sheet(1).text(4, 3), found.first());

    // Check 26: 初一１班 holds a forced lesson (so it is no longer marked scheduled) and is still checked,
    // one line for each of its two courses.
    EXPECT_EQ(gClassScheduled(7, 1), 1) << "marked at load";
    gClassScheduled(7, 1) = 0; // as the load marks a week that holds a forced lesson
    run(w, checkItem(CheckId::WeeklyCounts));
    const QStringList counted = lines(jcResults(w).LstJcjg);
    ASSERT_EQ(counted.size(), 2) << counted.join(u'\n').toStdString();
    const QString head = classCode(7, 1) + gClassNames(7, 1);
    QStringList courses;
    for (const QString& line : counted) {
        EXPECT_TRUE(line.startsWith(head)) << line.toStdString();
        courses << line.mid(head.size()).section(QStringLiteral("需排"), 0, 0);
    }
    EXPECT_TRUE(courses.contains(gCourseNames(course).trimmed())) << courses.join(u',').toStdString();
    EXPECT_TRUE(courses.contains(gCourseNames(replaced).trimmed())) << courses.join(u',').toStdString();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("出现了课表中各科节数和班级数据的设置不一致的班级")));

    w.toolbarButton(3)->trigger();
    ASSERT_EQ(workbooks.size(), 2);
    book = platform::readXlsx(workbooks.last(), &error);
    ASSERT_TRUE(book) << error.toStdString();
    for (int i = 0; i < counted.size(); ++i) {
        const platform::Worksheet& s = book->sheet(1);
        EXPECT_EQ(s.text(4 + i, 1), classCode(7, 1));
        EXPECT_EQ(s.text(4 + i, 2), gClassNames(7, 1));
        EXPECT_EQ(s.text(4 + i, 3), counted[i].mid(head.size()));
    }
}

TEST_F(FrmJcOnSchedulingWindowTest, NextStepChecksAndBacksUpAFinishedSchoolOnce)
{
    FrmKb& kb = enter();
    ASSERT_EQ(gScheduledClassCount, gTotalClassCount);
    kb.commands().menuEntry(QStringLiteral("MnuXb"))->trigger();
    EXPECT_EQ(backups(QStringLiteral("排完课表后自动")).size(), 1);
    EXPECT_EQ(printWindowsOpened, 1);
    EXPECT_TRUE(platform::Forms::isLoaded<FrmKb>());
}

TEST_F(FrmJcOnSchedulingWindowTest, NextStepOnASchoolWithAClassStillOpenMakesNoBackup)
{
    FrmKb& kb = enter();
    gClassScheduled(7, 1) = 0;
    --gScheduledClassCount;
    kb.commands().menuEntry(QStringLiteral("MnuXb"))->trigger();
    EXPECT_TRUE(backups(QStringLiteral("排完课表后自动")).isEmpty());
    EXPECT_EQ(printWindowsOpened, 1);
}

} // namespace
