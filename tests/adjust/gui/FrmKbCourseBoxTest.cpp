// The scheduling window's course box on the demonstration school: the scheduling order, the counts still to
// place, the twin box of "人班", the refusals.
#include "FrmKbFixture.h"

#include "adjust/gui/FrmKb.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/BoxItemCounts.h"
#include "schedule/CellFields.h"
#include "schedule/CourseOrder.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <tuple>

using namespace Module1;

namespace {

class FrmKbCourseBoxTest : public FrmKbTest {
protected:
    FrmKb* open(bool withTimetable)
    {
        adjusttest::copyDemoSchool(tempDir.path(), withTimetable);
        EXPECT_TRUE(EnterSchedulingWindow());
        return platform::Forms::find<FrmKb>();
    }
    static QStringList items(const QListWidget* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->item(i)->text();
        return list;
    }
    static QStringList gridTexts(const FrmKb& w)
    {
        QStringList texts;
        for (int r = 1; r < w.grids().grid(0)->rows(); ++r)
            for (int c = 1; c < w.grids().grid(0)->cols(); ++c)
                texts << w.grids().grid(0)->textMatrix(r, c);
        return texts;
    }
};

TEST_F(FrmKbCourseBoxTest, FillsInSchedulingOrderWithTheCountsStillToPlace)
{
    FrmKb* w = open(false);
    ASSERT_NE(w, nullptr);
    w->classBox().optWp()->setChecked(true);
    gOperationMode = QStringLiteral("机排");
    w->session().mCourseBoxRefreshCount = 0;
    gClassScheduleOrder(7, 1) = 1; // ordered by difficulty
    w->boxes().Xskc(7, 1);
    // The box shows the order the scheduler takes, not the course-code order.
    QStringList expected;
    for (const schedule::CourseItem& item : schedule::Xskc(w->session(), 7, 1, false).items)
        expected << item.text();
    EXPECT_EQ(items(w->courseBox().lstKc()), expected);
    QStringList byCode = expected;
    byCode.sort();
    EXPECT_NE(byCode, expected); // the class shows the difference
    EXPECT_EQ(w->courseBox().lstKc()->count(), gClassCourseCount(7, 1));
    EXPECT_EQ(w->session().mCourseBoxRefreshCount, 1);
    EXPECT_EQ(w->courseBox().fraKc()->title(),
        gMakeUpSeparate > 0 ? QStringLiteral("课程全周(补课)节数") : QStringLiteral("课程及每周节数"));

    // A lesson of the first course in the timetable: its count goes down by one.
    const int first = platform::ValInt(expected[0].left(3));
    int row = 0; // the course's row of the class data
    for (int r = gClassCourseCount(7, 1); r >= 1; --r)
        if (gClassCourseData(r, 1, 7, 1) == first)
            row = r;
    ASSERT_GT(row, 0);
    const int before = schedule::boxitems::itemCount(
        w->courseBox().lstKc()->item(0)->text(), schedule::boxitems::kCountAt);
    gClassTimetable(1, gFirstWeekday, 1, 7, 1) = platform::Code(first, 3)
        + platform::Code(gClassCourseData(row, 2, 7, 1), 3) + QStringLiteral("0000");
    w->session().mCourseBoxRefreshCount = 0;
    w->boxes().Xskc(7, 1);
    int index = -1;
    for (int i = 0; i < w->courseBox().lstKc()->count(); ++i)
        if (platform::ValInt(w->courseBox().lstKc()->item(i)->text().left(3)) == first)
            index = i;
    ASSERT_GE(index, 0);
    EXPECT_EQ(schedule::boxitems::itemCount(
                  w->courseBox().lstKc()->item(index)->text(), schedule::boxitems::kCountAt),
        before - 1);

    // The current item's course code and name.
    w->courseBox().lstKc()->setCurrentRow(index);
    EXPECT_EQ(w->courseBox().HKch(), first);
    w->courseBox().lstKc()->setCurrentRow(-1);
    EXPECT_EQ(w->courseBox().HKch(), 0);

    // "人班": the twin box in front with the same items.
    gOperationMode = QStringLiteral("人班");
    w->boxes().Xskc(7, 1);
    EXPECT_EQ(items(w->courseBox().lstRbkc()), items(w->courseBox().lstKc()));
    EXPECT_EQ(w->courseBox().fraKc()->title(), QStringLiteral("人班课程及每周未排节数"));
    EXPECT_FALSE(w->courseBox().lstRbkc()->isHidden());
    EXPECT_TRUE(w->courseBox().lstKc()->isHidden());
    saveScreenshot(*w, QStringLiteral("FrmKb_course_box.png"));

    // No class: the warning, the box kept.
    const QStringList kept = items(w->courseBox().lstKc());
    w->boxes().Xskc(0, 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("未选班级，不能显示班表！")));
    EXPECT_EQ(items(w->courseBox().lstKc()), kept);

    // The plain fill: grade 0 and class 0 become the first class, in course-code order.
    gOperationMode = QStringLiteral("查班");
    int g = 0, c = 0;
    w->boxes().Cbxskc(g, c);
    EXPECT_EQ(g, gFirstGrade);
    EXPECT_EQ(c, 1);
    QStringList plain;
    for (const schedule::CourseItem& item : schedule::Cbxskc(g, c))
        plain << item.text();
    EXPECT_EQ(items(w->courseBox().lstKc()), plain);
}

TEST_F(FrmKbCourseBoxTest, AnOverPlacedCourseOffersTheDeletionOfTheClassTimetable)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    w->classBox().optYp()->setChecked(true);
    w->classBox().OptYp_Click();
    ASSERT_GT(w->classBox().lstBj()->count(), 0);
    const QString code = w->classBox().lstBj()->item(0)->text().left(4);
    const int g = code.left(2).toInt(), c = code.mid(2).toInt();
    w->classBox().lstBj()->clearSelection();
    w->classBox().lstBj()->item(0)->setSelected(true);
    // Every cell of the week holds the same lesson: far more of that course than its row asks for.
    QString lesson;
    for (int d = gFirstWeekday; d <= gLastWeekday && lesson.isEmpty(); ++d)
        for (int p = 1; p <= gPeriodsPerDay && lesson.isEmpty(); ++p)
            if (gClassTimetable(1, d, p, g, c).size() >= 10 && gClassTimetable(1, d, p, g, c)[9] < u'5')
                lesson = gClassTimetable(1, d, p, g, c);
    ASSERT_FALSE(lesson.isEmpty());
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            if (gClassTimetable(1, d, p, g, c).isEmpty() || gClassTimetable(1, d, p, g, c)[9] < u'5')
                gClassTimetable(1, d, p, g, c) = lesson;
    ASSERT_TRUE(schedule::Xskc(w->session(), g, c, true).overPlaced);
    {
        const QSignalBlocker quiet(w->classBox().optWp());
        w->classBox().optWp()->setChecked(true);
    }
    gOperationMode = QStringLiteral("机排");
    w->session().mCourseBoxRefreshCount = 0;
    // The deletion's first question, declined: which part of the week, or whether to delete at all.
    if (gMakeUpSeparate != 0)
        dialogs->answerInput(QStringLiteral("0"));
    else
        dialogs->answerNo();
    w->boxes().Xskc(g, c);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已排的某些课程节数大于该课程应该排的节数")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("要删除被选班级的")));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    // Declined: nothing deleted, the grid usable again.
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 1, g, c), lesson);
    EXPECT_TRUE(w->grids().grid(0)->isEnabled());
}

// The window's own choices in the course box: a course chosen quietly (a click would empty the teacher quick
// find), the course read back, the caption's "需排" and the twin of "人班" turned to a course with lessons
// left.
TEST_F(FrmKbCourseBoxTest, TheWindowsChoicesInTheCourseBoxAndItsTwin)
{
    FrmKb* w = open(true);
    ASSERT_NE(w, nullptr);
    KbCourseBox& box = w->courseBox();
    int g = 7, c = 1;
    w->boxes().Cbxskc(g, c);
    ASSERT_GE(box.lstKc()->count(), 3);
    const int third = platform::ValInt(box.lstKc()->item(2)->text().left(3));
    w->teacherBox().txtJskz()->setText(QStringLiteral("张"));
    box.selectCourse(third);
    EXPECT_EQ(box.lstKc()->currentRow(), 2);
    EXPECT_EQ(box.HKch(), third);
    EXPECT_EQ(w->teacherBox().txtJskz()->text(), QStringLiteral("张")); // no click handler ran
    box.selectCourse(999); // no such course: the choice stays
    EXPECT_EQ(box.HKch(), third);
    EXPECT_EQ(box.currentOrFirstCourse(), third);
    {
        const QSignalBlocker quiet(box.lstKc());
        box.lstKc()->setCurrentRow(-1);
    }
    EXPECT_FALSE(box.courseChosen());
    EXPECT_EQ(box.currentOrFirstCourse(), platform::ValInt(box.lstKc()->item(0)->text().left(3)));
    box.lstKc()->item(1)->setSelected(true);
    EXPECT_EQ(box.selectedCourseItems(), QStringList { box.lstKc()->item(1)->text() });
    w->boxes().clearList(schedule::ListBox::LstKc);
    EXPECT_EQ(box.currentOrFirstCourse(), 0);

    // "需排" goes in once before the closing "节数", and out again, with or without make-up lessons.
    for (const auto& [makeUp, plain, toPlace] : { std::tuple { 0, u"课程及每周节数", u"课程及每周需排节数" },
             std::tuple { 1, u"课程全周(补课)节数", u"课程全周(补课)需排节数" } }) {
        gMakeUpSeparate = makeUp;
        w->boxes().setCourseFrameTitle(QString::fromUtf16(plain));
        box.markLessonsToPlaceInTitle(true);
        box.markLessonsToPlaceInTitle(true);
        EXPECT_EQ(box.fraKc()->title(), QString::fromUtf16(toPlace));
        box.markLessonsToPlaceInTitle(false);
        EXPECT_EQ(box.fraKc()->title(), QString::fromUtf16(plain));
    }

    // The twin turns round to the first course with lessons left; with none left it keeps its order.
    const auto fillTwin = [&box](std::initializer_list<int> left) {
        box.showEmptyGuidedList();
        int code = 1;
        for (const int n : left) {
            QString item = platform::Code(code++, 3) + QStringLiteral("课");
            schedule::boxitems::setItemCount(item, schedule::boxitems::kCountAt, n);
            box.lstRbkc()->addItem(item);
        }
    };
    const auto twinCodes = [&box] {
        QStringList codes;
        for (const QString& item : items(box.lstRbkc()))
            codes << item.left(3);
        return codes;
    };
    fillTwin({ 0, 0, 2, 1 });
    EXPECT_TRUE(box.lstKc()->isHidden());
    EXPECT_EQ(box.fraKc()->title(), QStringLiteral("人班课程及每周未排节数"));
    box.startGuidedListAtLessonsLeft();
    EXPECT_EQ(twinCodes(), (QStringList { "003", "004", "001", "002" }));
    fillTwin({ 0, 0 });
    box.startGuidedListAtLessonsLeft();
    EXPECT_EQ(twinCodes(), (QStringList { "001", "002" }));
    box.showEmptyGuidedList();
    box.fillGuidedListWithEveryCourse();
    ASSERT_EQ(box.lstRbkc()->count(), gCourseCount);
    EXPECT_EQ(box.lstRbkc()->item(1)->text(), QStringLiteral("001") + gCourseNames[1]);
}

} // namespace
