// Guided placing by class ("人班") on the demonstration school, driven offscreen as a user drives it: a
// class's timetable deleted, toolbar button 11, a course of the guided list, clicks on the class grid that
// place and remove lessons, "撤排", and the whole week filled until the next class comes up. After every
// step the teacher and room timetables equal their rebuild.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbGuidedRecord.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJdkb.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "schedule/BoxItemCounts.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <map>
#include <set>

using namespace Module1;
using schedule::CellMark;
using schedule::boxitems::itemCount;
using schedule::boxitems::kCountAt;

namespace {

class FrmKbGuidedTest : public FrmKbTest {
protected:
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gUsagePasswordState = 2;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    static FrmKb* afterReload()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return platform::Forms::find<FrmKb>();
    }
    static QString classCode(const QString& name)
    {
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                if (platform::Trim(gClassNames(g, c)) == name)
                    return platform::Code(g, 2) + platform::Code(c, 2);
        return {};
    }
    static int boxRow(const QListWidget* box, const QString& code)
    {
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->text().startsWith(code))
                return i;
        return -1;
    }
    // The classes chosen in the class box, their 4-digit codes in the box's order.
    static QString chosenInBox(const QListWidget* box)
    {
        QString codes;
        for (int i = 0; i < box->count(); ++i)
            if (box->item(i)->isSelected())
                codes += box->item(i)->text().left(4);
        return codes;
    }
    // The classes' timetables deleted through 删除 → 删除被选班级课表; the window after its reload.
    FrmKb* deleteTimetablesOf(FrmKb* w, const QStringList& codes)
    {
        w->classBox().optYp()->setChecked(true);
        w->classBox().OptYp_Click();
        w->classBox().lstBj()->clearSelection();
        for (const QString& code : codes) {
            const int row = boxRow(w->classBox().lstBj(), code);
            EXPECT_GE(row, 0);
            if (row >= 0)
                w->classBox().lstBj()->item(row)->setSelected(true);
        }
        dialogs->answerYes(); // the classes
        dialogs->answerYes(); // delete its timetable
        dialogs->answerYes(); // for sure
        if (gUnifiedLessonCount > 0)
            dialogs->answerYes(); // keep the unified lessons
        w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表"));
        return afterReload();
    }
    // The class chosen among the unscheduled classes, as a click in the class box chooses it.
    static void chooseUnscheduled(FrmKb& w, const QString& code)
    {
        w.classBox().optWp()->setChecked(true);
        w.classBox().OptWp_Click();
        w.boxes().selectOnly(schedule::ListBox::LstBj, boxRow(w.classBox().lstBj(), code));
        w.LstBj_Click();
    }
    static void click(FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
    }
    // A free period of the class that the verdicts let the course take without a question.
    static bool freeAllowedPeriod(const FrmKb& w, int g, int c, int& day, int& period)
    {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const CellMark m = w.session().cellMark(0, d, p);
                if ((m == CellMark::Allowed || m == CellMark::Required)
                    && gClassTimetable(1, d, p, g, c).isEmpty()) {
                    day = d;
                    period = p;
                    return true;
                }
            }
        return false;
    }
    static int currentCount(const FrmKb& w)
    {
        const QListWidgetItem* item = w.courseBox().lstRbkc()->currentItem();
        return item ? itemCount(item->text(), kCountAt) : -1;
    }
    static int lessonsOf(int g, int c, int course)
    {
        int n = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const QString& cell = gClassTimetable(1, d, p, g, c);
                n += cell.size() >= 10 && platform::ValInt(cell.left(3)) == course && cell.at(9) < u'5' ? 1
                                                                                                        : 0;
            }
        return n;
    }
    void expectTimetablesFollow(FrmKb& w)
    {
        EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
    } // The course chosen in the guided list by its code (the click recolours the week).
    static bool chooseCourse(FrmKb& w, int course)
    {
        QListWidget* list = w.courseBox().lstRbkc();
        for (int i = 0; i < list->count(); ++i)
            if (platform::ValInt(list->item(i)->text().left(3)) == course) {
                if (list->currentRow() == i)
                    w.guided().LstRbkc_Click();
                else
                    list->setCurrentRow(i);
                return true;
            }
        return false;
    }
    static int courseOfName(const QString& name)
    {
        for (int k = 0; k < gCourseCount; ++k)
            if (platform::Trim(gCourseNames[k]) == name)
                return k;
        return -1;
    }
    static bool allowed(const FrmKb& w, int g, int c, int d, int p)
    {
        const CellMark m = w.session().cellMark(0, d, p);
        return (m == CellMark::Allowed || m == CellMark::Required)
            && gClassTimetable(1, d, p, g, c).isEmpty();
    }
    // The class's timetable deleted and "人班" entered for it; the window, or null.
    FrmKb* enterFor(const QString& name, QString& code)
    {
        FrmKb* w = open();
        if (!w)
            return nullptr;
        code = classCode(name);
        w = deleteTimetablesOf(w, { code });
        if (!w)
            return nullptr;
        chooseUnscheduled(*w, code);
        w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
        return w;
    }
    // Course rule type 4 for the course: blocks of n lessons.
    static void blocksOf(int course, int n)
    {
        gCourseRuleTable(4, 0) = QStringLiteral("1");
        gCourseRuleTable(4, 1) = platform::Trim(gCourseNames[course]);
        gCourseRuleCodes[course][3] = QChar(u'0' + n);
    }
};

TEST_F(FrmKbGuidedTest, AClassDeletedIsFilledByClicksTakenBackOnceAndFinished)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QString code = classCode(QStringLiteral("初二１班"));
    ASSERT_FALSE(code.isEmpty());
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    const QString next = classCode(QStringLiteral("初二２班"));
    ASSERT_FALSE(next.isEmpty());
    w = deleteTimetablesOf(w, { code, next });
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gClassScheduled(g, c), 0);
    chooseUnscheduled(*w, code);

    QToolButton* button11 = w->commands().Toolbar1ButtonWidget(11);
    EXPECT_EQ(button11->text(), QStringLiteral("人班"));
    ASSERT_TRUE(button11->isEnabled());
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuRpbb"))->isEnabled());
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
    EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("人排班级课表"));
    EXPECT_FALSE(w->courseBox().lstRbkc()->isHidden());
    EXPECT_TRUE(w->courseBox().lstKc()->isHidden());
    EXPECT_EQ(w->courseBox().fraKc()->title(), QStringLiteral("人班课程及每周未排节数"));
    EXPECT_EQ(w->boxes().cmdTC()->text().remove('\n'), QStringLiteral("退出人排班级课表"));
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), QStringLiteral("长"));
    // The exit button stands at the term frame's place, also after the window is resized.
    EXPECT_EQ(w->boxes().cmdTC()->geometry(), w->boxes().fraQx()->geometry());
    const QSize size = w->size();
    w->resize(size.width() - 200, size.height());
    QCoreApplication::processEvents();
    // The grids sized anew for the narrower window keep the week being placed, verdicts included.
    w->grids().settleResize();
    EXPECT_EQ(w->boxes().cmdTC()->geometry(), w->boxes().fraQx()->geometry());
    EXPECT_EQ(w->boxes().cmdTC()->text().remove('\n'), QStringLiteral("退出人排班级课表"));
    w->resize(size);
    QCoreApplication::processEvents();
    w->grids().settleResize();
    ASSERT_GT(w->courseBox().lstRbkc()->count(), 0);
    ASSERT_EQ(w->courseBox().lstRbkc()->currentRow(), 0);

    // The week judged for the first course: every period has a verdict colour.
    std::set<int> colours;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            const adjust::CellAddress a = adjust::CellOf(d, p);
            colours.insert(w->grids().grid(0)->cellBackColor(a.row, a.col));
            EXPECT_NE(w->session().cellMark(0, d, p), CellMark::None);
        }
    for (const int colour : colours)
        EXPECT_TRUE(colour == 0x0000FF || colour == 0x80C0FF || colour == 0x00FFFF || colour == 0xFFFF80)
            << colour;
    EXPECT_TRUE(colours.count(0x00FFFF) == 1);
    saveScreenshot(*w, QStringLiteral("FrmKb_guided_by_class.png"));

    // The first course: a lesson placed, clicked again and removed, put back by the undo.
    const int course = platform::ValInt(w->courseBox().lstRbkc()->currentItem()->text().left(3));
    const int needed = currentCount(*w);
    ASSERT_GE(needed, 2);
    int day = 0, period = 0;
    ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
    click(*w, day, period);
    EXPECT_EQ(lessonsOf(g, c, course), 1);
    EXPECT_EQ(currentCount(*w), needed - 1);
    EXPECT_EQ(w->session().cellMark(0, day, period), CellMark::Discouraged);
    // The undo record stands for the change: the window still has something to save.
    EXPECT_TRUE(w->hasUnsavedChanges());
    expectTimetablesFollow(*w);
    dialogs->answerYes(); // 本节有课,是否删除？
    click(*w, day, period);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("本节有课,是否删除？")));
    EXPECT_EQ(lessonsOf(g, c, course), 0);
    EXPECT_EQ(currentCount(*w), needed);
    expectTimetablesFollow(*w);
    w->commands().menuEntry(QStringLiteral("MnuCx"))->trigger();
    EXPECT_EQ(lessonsOf(g, c, course), 1);
    EXPECT_EQ(currentCount(*w), needed - 1);
    expectTimetablesFollow(*w);
    // Nothing is left to take back: the command is off, and run anyway it changes nothing.
    EXPECT_FALSE(w->commands().menuEntry(QStringLiteral("MnuCx"))->isEnabled());
    w->MnuCx_Click();
    EXPECT_EQ(lessonsOf(g, c, course), 1);
    EXPECT_EQ(currentCount(*w), needed - 1);

    // The rest of the course placed on free periods until its count is 0.
    for (int placed = 1; placed < needed && currentCount(*w) > 0; ++placed) {
        ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
        const int before = lessonsOf(g, c, course);
        click(*w, day, period);
        EXPECT_GT(lessonsOf(g, c, course), before);
        expectTimetablesFollow(*w);
    }
    EXPECT_EQ(lessonsOf(g, c, course), needed);
    // The finished course went to the end of the list; the next became current.
    const QListWidget* list = w->courseBox().lstRbkc();
    EXPECT_EQ(platform::ValInt(list->item(list->count() - 1)->text().left(3)), course);
    EXPECT_NE(platform::ValInt(list->currentItem()->text().left(3)), course);

    // The class chosen again: its list is prepared afresh, the finished course rotated to the end.
    w->LstBj_Click();
    ASSERT_GT(list->count(), 1);
    EXPECT_GT(itemCount(list->item(0)->text(), kCountAt), 0);
    EXPECT_EQ(platform::ValInt(list->item(list->count() - 1)->text().left(3)), course);
    EXPECT_FALSE(adjust::ReadGuidedChange(w->session().mUnsavedChange).has_value()); // saved
    w->courseBox().lstRbkc()->setCurrentRow(0);

    // The next course: "撤排" takes back its last placement whole, and its count comes back once.
    const int second = platform::ValInt(list->currentItem()->text().left(3));
    const int secondNeeded = currentCount(*w);
    ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
    click(*w, day, period);
    ASSERT_EQ(lessonsOf(g, c, second), 1);
    QToolButton* button17 = w->commands().Toolbar1ButtonWidget(17);
    EXPECT_EQ(button17->text(), QStringLiteral("撤排"));
    EXPECT_EQ(button17->toolTip(), QStringLiteral("撤消人班操作"));
    ASSERT_TRUE(button17->isEnabled());
    const std::optional<adjust::GuidedChange> last = adjust::ReadGuidedChange(w->session().mUnsavedChange);
    ASSERT_TRUE(last.has_value());
    button17->click();
    EXPECT_EQ(lessonsOf(g, c, second), 0);
    EXPECT_EQ(lessonsOf(g, c, course), needed);
    for (int i = 0; i < list->count(); ++i) {
        if (platform::ValInt(list->item(i)->text().left(3)) == second) {
            EXPECT_EQ(itemCount(list->item(i)->text(), kCountAt), secondNeeded);
        }
    }
    EXPECT_FALSE(adjust::ReadGuidedChange(w->session().mUnsavedChange).has_value());
    EXPECT_TRUE(w->hasUnsavedChanges());
    expectTimetablesFollow(*w);

    // The whole week filled, course by course: the class is finished and the next class comes up.
    for (int guard = 0; guard < 200 && gClassScheduled(g, c) == 0; ++guard) {
        if (currentCount(*w) <= 0) {
            bool chosen = false;
            for (int i = 0; i < list->count() && !chosen; ++i)
                if (itemCount(list->item(i)->text(), kCountAt) > 0) {
                    w->courseBox().lstRbkc()->setCurrentRow(i);
                    chosen = true;
                }
            ASSERT_TRUE(chosen);
        }
        if (!freeAllowedPeriod(*w, g, c, day, period)) {
            // Only periods that ask are left: answer yes on an orange one.
            bool found = false;
            for (int d = gFirstWeekday; d <= gLastWeekday && !found; ++d)
                for (int p = 1; p <= gPeriodsPerDay && !found; ++p)
                    if (w->session().cellMark(0, d, p) == CellMark::Discouraged
                        && gClassTimetable(1, d, p, g, c).isEmpty()) {
                        day = d;
                        period = p;
                        found = true;
                    }
            ASSERT_TRUE(found) << "no period left for the course";
            dialogs->answerYes();
        }
        click(*w, day, period);
    }
    EXPECT_EQ(gClassScheduled(g, c), 1);
    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
    expectTimetablesFollow(*w);
    EXPECT_FALSE(w->hasUnsavedChanges());
    // The other unscheduled class comes up with its guided list, its first course chosen.
    EXPECT_EQ(w->classBox().lstBj()->count(), 1);
    ASSERT_EQ(w->classBox().lstBj()->selectedItems().size(), 1);
    EXPECT_EQ(w->classBox().lstBj()->selectedItems().front()->text().left(4), next);
    EXPECT_TRUE(
        w->grids().title(0)->text().startsWith(gClassNames(next.left(2).toInt(), next.mid(2).toInt())));
    EXPECT_GT(w->courseBox().lstRbkc()->count(), 0);
    EXPECT_EQ(w->courseBox().lstRbkc()->currentRow(), 0);

    // "退出人排班级课表": the class view with the ordinary course box.
    w->boxes().cmdTC()->click();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_TRUE(w->courseBox().lstRbkc()->isHidden());
    EXPECT_FALSE(w->courseBox().lstKc()->isHidden());
    EXPECT_EQ(gClassScheduled(g, c), 1);
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbGuidedTest, EntryRefusalsComeInOrder)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    w->classBox().optYp()->setChecked(true);
    w->classBox().OptYp_Click();
    w->guided().MnuRpbb_Click();
    EXPECT_EQ(dialogs->texts().back(), QStringLiteral("请选未排单选钮，再选班级。"));
    // Every class of the school is scheduled: the box of unscheduled classes is empty.
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    ASSERT_EQ(w->classBox().lstBj()->count(), 0);
    w->guided().MnuRpbb_Click();
    EXPECT_EQ(dialogs->texts().back(), QStringLiteral("没有未排班级，不能使用本功能！"));
    w = deleteTimetablesOf(w, { classCode(QStringLiteral("初二１班")) });
    ASSERT_NE(w, nullptr);
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    w->classBox().lstBj()->clearSelection();
    w->guided().MnuRpbb_Click();
    EXPECT_EQ(dialogs->texts().back(), QStringLiteral("请在班级框中选择某未排班级，再按“人班”按钮。"));
    EXPECT_NE(gOperationMode, QStringLiteral("人班"));
}

TEST_F(FrmKbGuidedTest, BlocksHaveExactlyTheirLengthForwardsOrBackwards)
{
    QString code;
    FrmKb* w = enterFor(QStringLiteral("初二１班"), code);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    const int course = platform::ValInt(w->courseBox().lstRbkc()->currentItem()->text().left(3));
    ASSERT_GE(currentCount(*w), 5);

    // N = 2 clicked in the last period of a day: the second lesson goes into the period before.
    blocksOf(course, 2);
    chooseCourse(*w, course);
    const int last = gPeriodsPerDay;
    int day = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && day == 0; ++d)
        if (allowed(*w, g, c, d, last) && allowed(*w, g, c, d, last - 1))
            day = d;
    ASSERT_GT(day, 0);
    const int before = currentCount(*w);
    click(*w, day, last);
    EXPECT_EQ(lessonsOf(g, c, course), 2);
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, last - 1, g, c).left(3)), course);
    EXPECT_EQ(currentCount(*w), before - 2);
    expectTimetablesFollow(*w);
    // The undo takes the whole block back.
    w->MnuCx_Click();
    EXPECT_EQ(lessonsOf(g, c, course), 0);
    EXPECT_EQ(currentCount(*w), before);
    expectTimetablesFollow(*w);

    // N = 3 whose forward run stops after one lesson: the missing one goes before, and no more.
    blocksOf(course, 3);
    chooseCourse(*w, course);
    int p = 0;
    day = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && day == 0; ++d)
        for (int q = 2; q + 2 <= last && day == 0; ++q)
            if (allowed(*w, g, c, d, q - 1) && allowed(*w, g, c, d, q) && allowed(*w, g, c, d, q + 1)) {
                day = d;
                p = q;
            }
    ASSERT_GT(day, 0);
    // The period after the next one refuses the course.
    w->session().setCellMark(0, day, p + 2, CellMark::Refused);
    click(*w, day, p);
    EXPECT_EQ(lessonsOf(g, c, course), 3);
    for (const int q : { p - 1, p, p + 1 })
        EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, q, g, c).left(3)), course) << q;
    EXPECT_TRUE(gClassTimetable(1, day, p + 2, g, c).isEmpty());
    expectTimetablesFollow(*w);
    const std::optional<adjust::GuidedChange> record = adjust::ReadGuidedChange(w->session().mUnsavedChange);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->blockLength, 3);
    EXPECT_EQ(record->periods, (std::vector<int> { p, p + 1, p - 1 }));
}

TEST_F(FrmKbGuidedTest, AClassMeetingGoesToTheHeadTeacher)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QString code = classCode(QStringLiteral("初二１班"));
    w = deleteTimetablesOf(w, { code });
    ASSERT_NE(w, nullptr);
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    const int meeting = courseOfName(QStringLiteral("班会"));
    ASSERT_GE(meeting, 0);
    // The class's last course row becomes its class meeting, with a teacher who is not its head teacher.
    const int row = gClassCourseCount(g, c);
    gClassCourseData(row, 1, g, c) = meeting;
    ASSERT_NE(gClassCourseData(row, 2, g, c), gHeadTeacher(g, c));
    chooseUnscheduled(*w, code);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    ASSERT_TRUE(chooseCourse(*w, meeting));
    ASSERT_GT(currentCount(*w), 0);
    int day = 0, period = 0;
    ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
    click(*w, day, period);
    const QString& cell = gClassTimetable(1, day, period, g, c);
    EXPECT_EQ(platform::ValInt(cell.left(3)), meeting);
    EXPECT_EQ(platform::ValInt(cell.mid(3, 3)), gHeadTeacher(g, c));
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbGuidedTest, SeveralClassesGetTheCourseTogetherUntilATakenCell)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QString first = classCode(QStringLiteral("初二１班")),
                  second = classCode(QStringLiteral("初二２班"));
    w = deleteTimetablesOf(w, { first, second });
    ASSERT_NE(w, nullptr);
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    for (const QString& code : { first, second })
        w->classBox().lstBj()->item(boxRow(w->classBox().lstBj(), code))->setSelected(true);
    dialogs->answerYes(); // place in both classes at once
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    QListWidget* list = w->courseBox().lstRbkc();
    ASSERT_EQ(list->count(), gCourseCount);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("000") + gCourseNames[0]);
    // 空课 is in neither class's data: both are named.
    EXPECT_TRUE(dialogs->saw(QStringLiteral("初二１班、初二２班没有课程空课，不能选择该课程！")));

    const int g1 = first.left(2).toInt(), c1 = first.mid(2).toInt();
    const int g2 = second.left(2).toInt(), c2 = second.mid(2).toInt();
    const auto teacherOf = [](int g, int c, int course) {
        for (int r = 1; r <= gClassCourseCount(g, c); ++r)
            if (gClassCourseData(r, 1, g, c) == course)
                return gClassCourseData(r, 2, g, c);
        return -1;
    };
    int shared = -1, apart = -1;
    for (int k = 1; k < gCourseCount; ++k) {
        const int t1 = teacherOf(g1, c1, k), t2 = teacherOf(g2, c2, k);
        if (t1 < 0 || t2 < 0)
            continue;
        if (t1 == t2 && shared < 0)
            shared = k;
        if (t1 != t2 && t1 > 0 && t2 > 0 && apart < 0)
            apart = k;
    }
    ASSERT_GE(apart, 0);
    if (shared >= 0) {
        list->setCurrentRow(shared);
        EXPECT_EQ(
            dialogs->texts().back(), QStringLiteral("有部分班级的该课程任课教师相同，不能选择该课程！"));
        // The grid refuses it as well.
        click(*w, gFirstWeekday, 1);
        EXPECT_TRUE(gClassTimetable(1, gFirstWeekday, 1, g1, c1).isEmpty());
    }
    list->setCurrentRow(apart);
    // A period free in both classes and for both teachers.
    const int t1 = teacherOf(g1, c1, apart), t2 = teacherOf(g2, c2, apart);
    int day = 0, period = 0, day2 = 0, period2 = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gClassTimetable(1, d, p, g1, c1).isEmpty() && gClassTimetable(1, d, p, g2, c2).isEmpty()
                && gTeacherTimetable(1, d, p, t1).isEmpty() && gTeacherTimetable(1, d, p, t2).isEmpty()
                && FindUnifiedLessonAt(g1, c1, d, p) == 0 && FindUnifiedLessonAt(g2, c2, d, p) == 0) {
                if (day == 0) {
                    day = d;
                    period = p;
                } else if (day2 == 0) {
                    day2 = d;
                    period2 = p;
                }
            }
    ASSERT_GT(day2, 0);
    click(*w, day, period);
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, period, g1, c1).left(3)), apart);
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, period, g2, c2).left(3)), apart);
    expectTimetablesFollow(*w);
    // The second class's cell taken: the first class keeps its new lesson, the message names the second.
    int newDays = 0;
    w->store().Clrpyjk(g2, c2, day2, period2, apart, t2, 0, 0, newDays);
    click(*w, day2, period2);
    EXPECT_EQ(dialogs->texts().back(), QStringLiteral("初二２班该节不空！"));
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, day2, period2, g1, c1).left(3)), apart);
    expectTimetablesFollow(*w);
}

// "不排" while placing by class: the floating window on the course's teacher, and its close button gives
// "人班" back with its labels and hint; "不排" pressed again while the window is open keeps "人班" as the
// state to return to.
TEST_F(FrmKbGuidedTest, BlockingPeriodsWhilePlacingByClassGivesTheStateBackWithItsLabels)
{
    check::registerFloatingWindow();
    QString code;
    FrmKb* w = enterFor(QStringLiteral("初二１班"), code);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    ASSERT_EQ(w->teacherBox().lstJs()->selectedItems().size(), 1);
    const QStringList labels { w->commands().lblZt()->text(), w->commands().lblZt1()->text(),
        w->boxes().txtTs()->toPlainText() };
    EXPECT_EQ(labels.mid(0, 2), (QStringList { QStringLiteral("人班"), QStringLiteral("人排班级课表") }));
    QAction* blocking = w->commands().menuEntry(QStringLiteral("MnuBp"));
    ASSERT_TRUE(blocking->isEnabled());
    const auto shown = [w] {
        return QStringList { w->commands().lblZt()->text(), w->commands().lblZt1()->text(),
            w->boxes().txtTs()->toPlainText() };
    };
    for (const bool again : { false, true }) {
        SCOPED_TRACE(again);
        blocking->trigger();
        if (again)
            blocking->trigger();
        EXPECT_EQ(gOperationMode, QStringLiteral("不排"));
        EXPECT_EQ(gSavedOperationMode, QStringLiteral("人班"));
        EXPECT_EQ(w->commands().lblZt1()->text(), QStringLiteral("指定节次不排"));
        FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(f, nullptr);
        f->CmdGb_Click();
        EXPECT_FALSE(check::floatingWindow().isLoaded());
        EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
        EXPECT_EQ(shown(), labels);
    }
}

// Several classes chosen together, one of which has a single empty period left, the period clicked.
struct FillCase {
    const char* name;
    QStringList chosen; // placed together, in class-box order
    QStringList filling; // the chosen classes whose week fills up in the click
    QStringList alsoUnscheduled; // unscheduled, not chosen
    bool unchosenLacksData = false; // the unchosen classes have no class data yet ("未")
    bool lastTaken = false; // the last chosen class has a lesson at the period when it is clicked
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << c.name;
}

class FrmKbGuidedFillTest : public FrmKbGuidedTest, public testing::WithParamInterface<FillCase> { };

// The chosen classes' timetables deleted, the filling classes' lessons put back but one period that held
// the same course in each of them and that the course can take in every chosen class (a teacher of its own
// in each, all free); the click on that period with that course.
TEST_P(FrmKbGuidedFillTest, TheClassThatFillsIsFinishedAndTheOthersGoOn)
{
    const FillCase& k = GetParam();
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const auto gradeOf = [](const QString& code) { return code.left(2).toInt(); };
    const auto classOf = [](const QString& code) { return code.mid(2).toInt(); };
    QStringList chosen, others, filling;
    for (const QString& name : k.chosen)
        chosen << classCode(name);
    for (const QString& name : k.alsoUnscheduled)
        others << classCode(name);
    for (const QString& name : k.filling)
        filling << classCode(name);
    // A class cell of an ordinary lesson (not unified) before the deletion.
    std::map<std::tuple<QString, int, int>, QString> before;
    const auto lessonBefore = [&](const QString& code, int d, int p) {
        const QString& was = before[{ code, d, p }];
        return was.size() >= 10 && was.at(9) <= u'4' ? was : QString();
    };
    for (const QString& code : filling)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                before[{ code, d, p }] = gClassTimetable(1, d, p, gradeOf(code), classOf(code));
    w = deleteTimetablesOf(w, chosen + others);
    ASSERT_NE(w, nullptr);
    const auto teacherOf = [](int g, int c, int course) {
        for (int r = 1; r <= gClassCourseCount(g, c); ++r)
            if (gClassCourseData(r, 1, g, c) == course)
                return gClassCourseData(r, 2, g, c);
        return -1;
    };
    int day = 0, period = 0, course = -1;
    for (int d = gFirstWeekday; d <= gLastWeekday && day == 0; ++d)
        for (int p = 1; p <= gPeriodsPerDay && day == 0; ++p)
            for (int x = 1; x < gCourseCount && day == 0; ++x) {
                QList<int> teachers;
                bool fits = true;
                for (const QString& code : chosen) {
                    const int g = gradeOf(code), c = classOf(code);
                    const int t = teacherOf(g, c, x);
                    fits = fits && t > 0 && !teachers.contains(t) && gClassTimetable(1, d, p, g, c).isEmpty()
                        && gTeacherTimetable(1, d, p, t).isEmpty() && FindUnifiedLessonAt(g, c, d, p) == 0
                        && (!filling.contains(code)
                            || platform::ValInt(lessonBefore(code, d, p).left(3)) == x);
                    teachers << t;
                }
                if (fits) {
                    day = d;
                    period = p;
                    course = x;
                }
            }
    ASSERT_GT(day, 0) << "no period a course can take in every chosen class";
    for (const QString& code : filling) {
        const int g = gradeOf(code), c = classOf(code);
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                const QString was = lessonBefore(code, d, p);
                if ((d == day && p == period) || was.isEmpty() || !gClassTimetable(1, d, p, g, c).isEmpty())
                    continue;
                int placed = 0;
                w->store().Clbbrb(g, c, d, p, platform::ValInt(was.left(3)), platform::ValInt(was.mid(3, 3)),
                    platform::ValInt(was.mid(6, 3)), placed, 1);
            }
        int empty = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                empty += gClassTimetable(1, d, p, g, c).isEmpty() ? 1 : 0;
        ASSERT_EQ(empty, 1) << code.toStdString();
    }
    if (k.unchosenLacksData)
        for (const QString& code : others)
            gClassDataFinished(gradeOf(code), classOf(code)) = 0;
    expectTimetablesFollow(*w);

    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    w->classBox().lstBj()->clearSelection();
    for (const QString& code : chosen)
        w->classBox().lstBj()->item(boxRow(w->classBox().lstBj(), code))->setSelected(true);
    w->classBox().lstBj()->setCurrentRow(
        boxRow(w->classBox().lstBj(), chosen.front()), QItemSelectionModel::NoUpdate);
    dialogs->answerYes(); // place in the classes at once
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    const qsizetype shownBefore = dialogs->texts().size();
    w->courseBox().lstRbkc()->setCurrentRow(course);
    ASSERT_EQ(dialogs->texts().size(), shownBefore) << dialogs->texts().back().toStdString();
    const QString last = chosen.back();
    if (k.lastTaken) {
        const int g = gradeOf(last), c = classOf(last);
        for (int r = 1; r <= gClassCourseCount(g, c) && gClassTimetable(1, day, period, g, c).isEmpty();
             ++r) {
            const int t = gClassCourseData(r, 2, g, c);
            if (t > 0 && gTeacherTimetable(1, day, period, t).isEmpty()
                && gClassCourseData(r, 1, g, c) != course) {
                int placed = 0;
                w->store().Clbbrb(g, c, day, period, gClassCourseData(r, 1, g, c), t, 0, placed, 1);
            }
        }
        ASSERT_FALSE(gClassTimetable(1, day, period, g, c).isEmpty());
    }
    click(*w, day, period);
    if (k.lastTaken) {
        EXPECT_EQ(dialogs->texts().back(),
            platform::Trim(gClassNames(gradeOf(last), classOf(last))) + QStringLiteral("该节不空！"));
    }

    EXPECT_EQ(gOperationMode, QStringLiteral("人班"));
    for (const QString& code : chosen)
        EXPECT_EQ(
            platform::ValInt(gClassTimetable(1, day, period, gradeOf(code), classOf(code)).left(3)) == course,
            !(k.lastTaken && code == last))
            << code.toStdString();
    for (const QString& code : chosen + others)
        EXPECT_EQ(gClassScheduled(gradeOf(code), classOf(code)), filling.contains(code) ? 1 : 0)
            << code.toStdString();
    expectTimetablesFollow(*w);
    // The finished class was saved with every lesson of the click.
    EXPECT_FALSE(w->hasUnsavedChanges());
    const QListWidget* classes = w->classBox().lstBj();
    for (const QString& code : filling)
        EXPECT_EQ(boxRow(classes, code), -1);
    QListWidget* list = w->courseBox().lstRbkc();
    if (k.unchosenLacksData) {
        // No class comes up by itself: the classes still chosen go on together, without the finished one.
        for (const QString& code : filling)
            chosen.removeAll(code);
        EXPECT_EQ(chosenInBox(classes).toStdString(), chosen.join(QString()).toStdString());
        ASSERT_EQ(classes->selectedItems().size(), chosen.size());
        EXPECT_EQ(list->count(), gCourseCount);
        EXPECT_EQ(list->currentRow(), course);
        // The next click places the course in them alone.
        int again = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday && again == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && again == 0; ++p) {
                bool fits = true;
                for (const QString& code : chosen) {
                    const int g = gradeOf(code), c = classOf(code);
                    fits = fits && gClassTimetable(1, d, p, g, c).isEmpty()
                        && gTeacherTimetable(1, d, p, teacherOf(g, c, course)).isEmpty()
                        && FindUnifiedLessonAt(g, c, d, p) == 0;
                }
                if (fits) {
                    click(*w, d, p);
                    again = d;
                    for (const QString& code : chosen)
                        EXPECT_EQ(
                            platform::ValInt(gClassTimetable(1, d, p, gradeOf(code), classOf(code)).left(3)),
                            course);
                }
            }
        EXPECT_GT(again, 0);
        EXPECT_FALSE(dialogs->saw(QStringLiteral("该节不空")));
        expectTimetablesFollow(*w);
        return;
    }
    // The first unscheduled class comes up alone with its guided list, its first course chosen.
    ASSERT_EQ(classes->selectedItems().size(), 1);
    EXPECT_EQ(classes->row(classes->selectedItems().front()), 0);
    const QString next = classes->item(0)->text().left(4);
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(gClassNames(gradeOf(next), classOf(next))));
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->currentRow(), 0);
    // Its counts are what its timetable leaves to place: the list prepared afresh says the same.
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    w->guided().Rpbbyb();
    QStringList fresh;
    for (int i = 0; i < list->count(); ++i)
        fresh << list->item(i)->text();
    EXPECT_EQ(shown.join(u'|').toStdString(), fresh.join(u'|').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, FrmKbGuidedFillTest,
    testing::Values(FillCase { "FirstChosenFills", { QStringLiteral("初二１班"), QStringLiteral("初二２班") },
                        { QStringLiteral("初二１班") }, {} },
        FillCase { "SecondChosenFills", { QStringLiteral("初二１班"), QStringLiteral("初二２班") },
            { QStringLiteral("初二２班") }, {} },
        FillCase { "AnUnchosenClassComesFirst", { QStringLiteral("初二２班"), QStringLiteral("初二３班") },
            { QStringLiteral("初二２班") }, { QStringLiteral("初二１班") } },
        FillCase { "ThreeChosenTheMiddleFills",
            { QStringLiteral("初一１班"), QStringLiteral("初二２班"), QStringLiteral("初三１班") },
            { QStringLiteral("初二２班") }, {} },
        FillCase { "TheLastChosenIsTaken", { QStringLiteral("初二１班"), QStringLiteral("初二２班") },
            { QStringLiteral("初二１班") }, {}, false, true },
        FillCase { "BothChosenFill", { QStringLiteral("初一１班"), QStringLiteral("初一５班") },
            { QStringLiteral("初一１班"), QStringLiteral("初一５班") }, { QStringLiteral("初一３班") } },
        FillCase { "NoClassComesUpByItself",
            { QStringLiteral("初一２班"), QStringLiteral("初二１班"), QStringLiteral("初三１班") },
            { QStringLiteral("初一２班") }, { QStringLiteral("初一１班") }, true }),
    [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

// Other classes chosen together in the class box while "人班" lasts: the clicks place in them, not in the
// classes chosen on entry.
TEST_F(FrmKbGuidedTest, SeveralClassesChosenAgainInTheClassBoxAreTheOnesPlacedIn)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    QStringList codes;
    for (const char* name : { "初二１班", "初二２班", "初二３班" })
        codes << classCode(QString::fromUtf8(name));
    w = deleteTimetablesOf(w, codes);
    ASSERT_NE(w, nullptr);
    QListWidget* classes = w->classBox().lstBj();
    const auto choose = [&](const QStringList& chosen) {
        classes->clearSelection();
        for (const QString& code : chosen)
            classes->item(boxRow(classes, code))->setSelected(true);
        classes->setCurrentRow(boxRow(classes, chosen.front()), QItemSelectionModel::NoUpdate);
    };
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    choose({ codes[0], codes[1] });
    dialogs->answerYes(); // place in both classes at once
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    EXPECT_EQ(chosenInBox(classes), codes[0] + codes[1]);
    EXPECT_EQ(w->courseBox().lstRbkc()->count(), gCourseCount);
    choose({ codes[1], codes[2] });
    w->LstBj_Click();
    EXPECT_EQ(chosenInBox(classes), codes[1] + codes[2]);

    // A course with a teacher of its own in each of the two, placed at a period free for both.
    const auto teacherOf = [](const QString& code, int course) {
        const int g = code.left(2).toInt(), c = code.mid(2).toInt();
        for (int r = 1; r <= gClassCourseCount(g, c); ++r)
            if (gClassCourseData(r, 1, g, c) == course)
                return gClassCourseData(r, 2, g, c);
        return 0;
    };
    int course = 0, day = 0, period = 0;
    for (int k = 1; k < gCourseCount && day == 0; ++k) {
        const int t1 = teacherOf(codes[1], k), t2 = teacherOf(codes[2], k);
        if (t1 <= 0 || t2 <= 0 || t1 == t2)
            continue;
        for (int d = gFirstWeekday; d <= gLastWeekday && day == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && day == 0; ++p) {
                bool free
                    = gTeacherTimetable(1, d, p, t1).isEmpty() && gTeacherTimetable(1, d, p, t2).isEmpty();
                for (const QString& code : codes)
                    free = free
                        && gClassTimetable(1, d, p, code.left(2).toInt(), code.mid(2).toInt()).isEmpty();
                if (free) {
                    course = k;
                    day = d;
                    period = p;
                }
            }
    }
    ASSERT_GT(day, 0);
    w->courseBox().lstRbkc()->setCurrentRow(course);
    click(*w, day, period);
    for (int i = 0; i < codes.size(); ++i)
        EXPECT_EQ(
            gClassTimetable(1, day, period, codes[i].left(2).toInt(), codes[i].mid(2).toInt()).isEmpty(),
            i == 0)
            << i;
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbGuidedTest, MakeUpLessonsApartAreRefusedOnTheOtherKindOfPeriod)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QString code = classCode(QStringLiteral("初二１班"));
    w = deleteTimetablesOf(w, { code });
    ASSERT_NE(w, nullptr);
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    // Make-up lessons apart from period 7 on; every lesson of the class's first course is a make-up one.
    gMakeUpSeparate = 1;
    gRegularLastWeekday = gLastWeekday;
    gRegularLastPeriod = 6;
    ASSERT_GT(gPeriodsPerDay, 6);
    const int course = gClassCourseData(1, 1, g, c);
    gClassCourseData(1, 4, g, c) = gClassCourseData(1, 3, g, c);
    chooseUnscheduled(*w, code);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("人班"));
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    ASSERT_TRUE(chooseCourse(*w, course));
    const QString item = w->courseBox().lstRbkc()->currentItem()->text();
    ASSERT_EQ(item.mid(14, 1), QStringLiteral("("));
    const int makeUp = itemCount(item, schedule::boxitems::kMakeUpCountAt);
    ASSERT_GT(makeUp, 0);
    ASSERT_EQ(makeUp, itemCount(item, kCountAt));

    // A regular period is refused; a make-up one takes the lesson and lowers both counts.
    int regularDay = 0, lateDay = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
        if (regularDay == 0 && allowed(*w, g, c, d, 1))
            regularDay = d;
        if (lateDay == 0 && allowed(*w, g, c, d, 7))
            lateDay = d;
    }
    ASSERT_GT(regularDay, 0);
    ASSERT_GT(lateDay, 0);
    click(*w, regularDay, 1);
    EXPECT_EQ(
        dialogs->texts().back(), QStringLiteral("该科正课未排的节数为0，不可选正课节次，只能选补课节次！"));
    EXPECT_TRUE(gClassTimetable(1, regularDay, 1, g, c).isEmpty());
    click(*w, lateDay, 7);
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, lateDay, 7, g, c).left(3)), course);
    for (int i = 0; i < w->courseBox().lstRbkc()->count(); ++i) {
        const QString now = w->courseBox().lstRbkc()->item(i)->text();
        if (platform::ValInt(now.left(3)) == course) {
            EXPECT_EQ(itemCount(now, kCountAt), makeUp - 1);
            EXPECT_EQ(itemCount(now, schedule::boxitems::kMakeUpCountAt), makeUp - 1);
        }
    }
    expectTimetablesFollow(*w);
}

// Lessons placed by hand, each followed by a click refused on a red period, then 机排: the run keeps every
// lesson placed by hand where it stands and fills the rest of the week around them.
TEST_F(FrmKbGuidedTest, HandPlacementsSurviveRefusedClicksAndTheNextRun)
{
    QString code;
    FrmKb* w = enterFor(QStringLiteral("初二１班"), code);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    std::vector<std::pair<int, int>> cells;
    QStringList texts;
    QListWidget* list = w->courseBox().lstRbkc();
    for (int round = 0; round < 3 && round < list->count(); ++round) {
        list->setCurrentRow(round);
        int day = 0, period = 0;
        ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
        click(*w, day, period);
        ASSERT_EQ(platform::ValInt(gClassTimetable(1, day, period, g, c).left(3)),
            platform::ValInt(list->item(round)->text().left(3)));
        cells.emplace_back(day, period);
        texts << gClassTimetable(1, day, period, g, c).left(9);
        int redDay = 0, redPeriod = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday && redDay == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && redDay == 0; ++p)
                if (w->session().cellMark(0, d, p) == CellMark::Refused) {
                    redDay = d;
                    redPeriod = p;
                }
        ASSERT_GT(redDay, 0) << "the course has a refused period";
        const QString refusedCell = gClassTimetable(1, redDay, redPeriod, g, c);
        click(*w, redDay, redPeriod);
        EXPECT_TRUE(dialogs->texts().back().endsWith(QStringLiteral("，不能排！")));
        EXPECT_EQ(gClassTimetable(1, redDay, redPeriod, g, c), refusedCell);
    }
    w->commands().Toolbar1_ButtonClick(QStringLiteral("机排"));
    QCoreApplication::processEvents();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gClassScheduled(g, c), 1);
    for (std::size_t k = 0; k < cells.size(); ++k)
        EXPECT_EQ(gClassTimetable(1, cells[k].first, cells[k].second, g, c).left(9), texts[qsizetype(k)])
            << k;
    expectTimetablesFollow(*w);
}

// A click on the class grid in "人班" while the course box has no current course is refused and places
// nothing; the same click with the course current again places it.
TEST_F(FrmKbGuidedTest, AClickWithoutACurrentCourseIsRefused)
{
    QString code;
    FrmKb* w = enterFor(QStringLiteral("初二１班"), code);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(gOperationMode, QStringLiteral("人班"));
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    QListWidget* list = w->courseBox().lstRbkc();
    ASSERT_GT(list->count(), 0);
    list->setCurrentRow(0);
    int day = 0, period = 0;
    ASSERT_TRUE(freeAllowedPeriod(*w, g, c, day, period));
    const QString before = gClassTimetable(1, day, period, g, c);
    {
        const QSignalBlocker quiet(list);
        list->setCurrentRow(-1);
    }
    dialogs->prompts.clear();
    click(*w, day, period);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在课程框中选择一个课程！")));
    EXPECT_EQ(gClassTimetable(1, day, period, g, c), before);
    list->setCurrentRow(0);
    click(*w, day, period);
    EXPECT_EQ(platform::ValInt(gClassTimetable(1, day, period, g, c).left(3)),
        platform::ValInt(list->item(0)->text().left(3)));
}

} // namespace
