// The class-data window's 修改 on the demonstration school: a click on a course row gives the controls the
// row's course, periods, teacher and room; 修改 sets the row to what they hold then, takes the periods
// typed, asks only the questions whose premise the change makes true, and refuses a unified lesson's
// course as a class course.
#include "BjszWindowTest.h"

#include "core/Formatting.h"
#include "platform/VbString.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace Module1;
using setup::CellCode;

namespace {

class FrmBjszModifyRowTest : public setuptest::BjszWindowTest {
protected:
    static void click(FrmBjsz& w, int row, int col)
    {
        w.MSFGBjsz->setRow(row);
        w.MSFGBjsz->setCol(col);
        w.MSFGBjsz_Click();
    }
    // The course the list shows chosen, -1 when none.
    static int listedCourse(const FrmBjsz& w)
    {
        const QListWidgetItem* item = w.LstKc->currentItem();
        return item && item->isSelected() ? CellCode(item->text()) : -1;
    }
    static int currentCode(const platform::TimetableGrid* grid)
    {
        return CellCode(grid->textMatrix(grid->row(), 0));
    }
    static void pickCourse(FrmBjsz& w, int course)
    {
        for (int i = 0; i < w.LstKc->count(); ++i)
            if (CellCode(w.LstKc->item(i)->text()) == course)
                w.LstKc->setCurrentRow(i);
    }
    static void pickTeacher(FrmBjsz& w, int teacher)
    {
        for (int r = 1; r < w.MSFGJs->rows(); ++r)
            if (!w.MSFGJs->textMatrix(r, 0).isEmpty() && CellCode(w.MSFGJs->textMatrix(r, 0)) == teacher)
                w.MSFGJs->setRow(r);
    }
    // The periods typed into the box over what it shows.
    static void typePeriods(FrmBjsz& w, const QString& text)
    {
        w.CmbMzjs->lineEdit()->selectAll();
        QTest::keyClicks(w.CmbMzjs->lineEdit(), text);
    }
    // A course that the class does not take and may take (none of its unified lessons), from `from` on.
    static int courseNotIn(int grade, int cls, int from = 1)
    {
        for (int c = from; c < gCourseCount; ++c) {
            bool taken = false;
            for (int i = 1; i <= gClassCourseCount(grade, cls); ++i)
                taken = taken || gClassCourseData(i, 1, grade, cls) == c;
            int unified = 0;
            setup::UnifiedLessonOfCourse(grade, cls, c, unified);
            if (!taken && unified == 0)
                return c;
        }
        return 0;
    }
    static int otherTeacher(int teacher, int besides = 0)
    {
        int t = 1;
        while (t == teacher || t == besides)
            ++t;
        return t;
    }
    struct Row {
        int course, teacher, total, makeUp, room;
        bool operator==(const Row&) const = default;
    };
    static Row stored(setuptest::ClassRef c, int row)
    {
        return { gClassCourseData(row, 1, c.grade, c.cls), gClassCourseData(row, 2, c.grade, c.cls),
            gClassCourseData(row, 3, c.grade, c.cls), gClassCourseData(row, 4, c.grade, c.cls),
            gClassCourseData(row, 5, c.grade, c.cls) };
    }
};

// A click on any cell of a row gives the controls that row: the course list, the periods box (the
// make-up periods for the make-up column), the teacher grid (the joint teacher for its column) and the
// room grid; a quick find that left the row's course or teacher out is emptied. Person by person
// (逐人输入) the teacher chosen stays.
TEST_F(FrmBjszModifyRowTest, AClickGivesTheControlsTheRowClicked)
{
    loadDemo(false);
    const auto first = setuptest::DemoClass(0);
    FrmBjsz& w = openFromMainMenu();
    chooseClass(w, 1);
    ASSERT_GE(gClassCourseCount(first.grade, first.cls), 3);
    std::vector<int> columns { setup::ColCourse, setup::ColTotal, setup::ColTeacher, setup::ColJoint };
    if (gMakeUpSeparate != 0)
        columns.push_back(setup::ColMakeUp);
    if (gRoomCount > 0)
        columns.push_back(setup::ColRoom);
    for (int row = 1; row <= 3; ++row)
        for (int col : columns) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << col);
            // Something else chosen before the click, the lists narrowed to another course and teacher.
            const Row r = stored(first, row);
            const int elsewhere = courseNotIn(first.grade, first.cls);
            w.TxtKckz->setText(platform::Trim(gCourseNames[elsewhere]));
            w.TxtJskz->setText(platform::Trim(gTeacherNames(0, otherTeacher(r.teacher))));
            w.CmbMzjs->setCurrentText(QStringLiteral("29"));
            click(w, row, col);
            EXPECT_EQ(listedCourse(w), r.course);
            EXPECT_EQ(w.CmbMzjs->currentText(),
                NumberText(col == setup::ColMakeUp && gMakeUpSeparate != 0 ? r.makeUp : r.total));
            const int joint = setup::JointRecordOf(first.grade, first.cls, r.course) > 0
                ? gJointTeaching(4, setup::JointRecordOf(first.grade, first.cls, r.course))
                : 0;
            EXPECT_EQ(currentCode(w.MSFGJs), col == setup::ColJoint ? joint : r.teacher);
            if (gRoomCount > 0) {
                EXPECT_EQ(currentCode(w.MSFGJshi), r.room);
            }
        }

    // 逐人输入: the course and the periods follow the click, the teacher chosen stays.
    w.OptSrfs[1]->click();
    const int kept = otherTeacher(stored(first, 2).teacher);
    pickTeacher(w, kept);
    click(w, 2, setup::ColTeacher);
    EXPECT_EQ(listedCourse(w), stored(first, 2).course);
    EXPECT_EQ(w.CmbMzjs->currentText(), NumberText(stored(first, 2).total));
    EXPECT_EQ(currentCode(w.MSFGJs), kept);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
}

// 修改 sets the row clicked to the course, the periods typed and the teacher the controls hold, all three
// at once, and moves the loads with them; the controls then show the row the command went on to, so a
// second 修改 changes nothing. Without a row clicked since the class was chosen, 修改 says what it needs.
TEST_F(FrmBjszModifyRowTest, ModifyTakesTheCourseThePeriodsTypedAndTheTeacher)
{
    loadDemo(false);
    const auto first = setuptest::DemoClass(0);
    FrmBjsz& w = openFromMainMenu();
    w.show();
    chooseClass(w, 1);
    const Row before = stored(first, 2);
    const Row third = stored(first, 3);
    const int course = courseNotIn(first.grade, first.cls);
    const int teacher = otherTeacher(before.teacher, third.teacher);
    ASSERT_GT(course, 0);
    const int oldTeacherLoad = gTeacherLessonCount[before.teacher];
    const int newTeacherLoad = gTeacherLessonCount[teacher];

    // No row clicked yet: nothing is changed.
    w.commands->MnuXg->trigger();
    ASSERT_EQ(int(dialogs->prompts.size()), 1);
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("请选择需要修改的课程！"));
    dialogs->prompts.clear();

    // The course cell clicked; a new course, 3 periods typed, a new teacher.
    click(w, 2, setup::ColCourse);
    pickCourse(w, course);
    typePeriods(w, QStringLiteral("3"));
    pickTeacher(w, teacher);
    w.commands->Toolbar4Button(QStringLiteral("修改"))->trigger();
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    const Row after = stored(first, 2);
    EXPECT_EQ(after.course, course);
    EXPECT_EQ(after.total, 3);
    EXPECT_EQ(after.teacher, teacher);
    EXPECT_EQ(after.room, before.room);
    EXPECT_EQ(gTeacherLessonCount[before.teacher], oldTeacherLoad - before.total);
    EXPECT_EQ(gTeacherLessonCount[teacher], newTeacherLoad + 3);
    EXPECT_EQ(loadsInMemory(), loadsReadBack());

    // The command went on to row 3 and the controls show it: 修改 again leaves it as it is.
    EXPECT_EQ(w.MSFGBjsz->row(), 3);
    EXPECT_EQ(listedCourse(w), third.course);
    EXPECT_EQ(currentCode(w.MSFGJs), third.teacher);
    w.commands->MnuXg->trigger();
    EXPECT_EQ(stored(first, 3), third);
    EXPECT_EQ(stored(first, 2), after);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();

    // The teacher quick find left several teachers and none picked: 修改 of the periods keeps the row's
    // teacher, through the menu and through the toolbar.
    QString common;
    for (int t = 1; t <= gTeacherCount && common.isEmpty(); ++t) {
        const QString c = platform::Trim(gTeacherNames(0, t)).left(1);
        int n = 0;
        for (int k = 1; k <= gTeacherCount; ++k)
            n += platform::Trim(gTeacherNames(0, k)).contains(c) ? 1 : 0;
        if (n >= 2)
            common = c;
    }
    ASSERT_FALSE(common.isEmpty());
    QAction* const modifies[] = { w.commands->MnuXg, w.commands->Toolbar4Button(QStringLiteral("修改")) };
    for (QAction* modify : modifies) {
        SCOPED_TRACE(modify->text().toStdString());
        const Row row4 = stored(first, 4);
        const int periods = row4.total > 1 ? row4.total - 1 : row4.total + 1;
        click(w, 4, setup::ColTotal);
        typePeriods(w, NumberText(periods));
        w.TxtJskz->setText(common);
        ASSERT_TRUE(w.MSFGJs->textMatrix(w.MSFGJs->row(), 0).isEmpty()) << "no teacher picked";
        modify->trigger();
        EXPECT_EQ(stored(first, 4).total, periods);
        EXPECT_EQ(stored(first, 4).teacher, row4.teacher);
    }
    EXPECT_EQ(loadsInMemory(), loadsReadBack());
}

// The questions of a course row are asked when the change makes their premise true: the 自习 question
// when a row becomes 自习 or its periods rise, the room question when the room changes, the 空课
// question when a row becomes 空课 or its periods rise; never on another change of such a row. After a
// click on the course cell, a row is never a duplicate of itself, whatever the list stood on before.
TEST_F(FrmBjszModifyRowTest, QuestionsOnlyWhenTheChangeMakesTheirPremiseTrue)
{
    loadDemo(false);
    const auto first = setuptest::DemoClass(0);
    // Row 1 is self-study; the class is larger than the room of a row that has one.
    const int selfStudy = gClassCourseData(1, 1, first.grade, first.cls);
    gCourseNames[selfStudy] = QStringLiteral("自习");
    const int otherSelfStudy = courseNotIn(first.grade, first.cls);
    gCourseNames[otherSelfStudy] = QStringLiteral("自修");
    int roomRow = 0;
    for (int r = 1; r <= gClassCourseCount(first.grade, first.cls) && roomRow == 0; ++r)
        if (gClassCourseData(r, 5, first.grade, first.cls) > 0 && r != 1)
            roomRow = r;
    if (roomRow > 0) {
        gClassStudentCount(first.grade, first.cls) = 50;
        gRoomCapacity[gClassCourseData(roomRow, 5, first.grade, first.cls)] = 45;
    }
    FrmBjsz& w = openFromMainMenu();
    chooseClass(w, 1);
    const int total = gClassCourseData(1, 3, first.grade, first.cls);
    ASSERT_GE(total, 3);
    const int teacher = gClassCourseData(1, 2, first.grade, first.cls);

    struct Case {
        const char* what;
        int row, column;
        std::function<void()> choose;
        std::vector<bool> answers; // one per question expected
        const char16_t* question; // a fragment of the question, nullptr when none is asked
        int totalAfter; // of row 1
    };
    const std::vector<Case> cases = {
        { "the teacher of the self-study row", 1, setup::ColTeacher,
            [&] { pickTeacher(w, otherTeacher(teacher)); }, {}, nullptr, total },
        { "fewer self-study periods", 1, setup::ColTotal, [&] { typePeriods(w, NumberText(total - 1)); }, {},
            nullptr, total - 1 },
        { "more self-study periods, No", 1, setup::ColTotal, [&] { typePeriods(w, NumberText(total)); },
            { false }, u"确实需要这么多节“自习吗？", total - 1 },
        { "more self-study periods, Yes", 1, setup::ColTotal, [&] { typePeriods(w, NumberText(total)); },
            { true }, u"确实需要这么多节“自习吗？", total },
        { "the course cell clicked while the list stood on another self-study course", 2, setup::ColCourse,
            [&] {
                // The teacher changed, the course the row's own.
                pickTeacher(w, otherTeacher(gClassCourseData(2, 2, first.grade, first.cls)));
            },
            {}, nullptr, total },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->prompts.clear();
        for (bool yes : c.answers)
            yes ? dialogs->answerYes() : dialogs->answerNo();
        pickCourse(w, otherSelfStudy); // what the list stood on before the click
        click(w, c.row, c.column);
        c.choose();
        w.commands->MnuXg->trigger();
        EXPECT_TRUE(dialogs->allAnswersUsed());
        const QStringList texts = dialogs->texts();
        if (c.question) {
            ASSERT_EQ(texts.size(), 1) << texts.join('\n').toStdString();
            EXPECT_TRUE(texts[0].contains(QString::fromUtf16(c.question))) << texts[0].toStdString();
        } else {
            EXPECT_TRUE(texts.isEmpty()) << texts.join('\n').toStdString();
        }
        EXPECT_EQ(gClassCourseData(1, 3, first.grade, first.cls), c.totalAfter);
    }

    // The room's row: its teacher changed asks nothing about the room it keeps.
    if (roomRow > 0) {
        dialogs->prompts.clear();
        click(w, roomRow, setup::ColTeacher);
        pickTeacher(w, otherTeacher(gClassCourseData(roomRow, 2, first.grade, first.cls)));
        w.commands->MnuXg->trigger();
        EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    }

    // An empty-lesson row: fewer periods ask nothing, more ask again.
    w.MSFGBjsz->setTextMatrix(1, setup::ColCourse, setup::CourseCellText(0));
    w.MSFGBjsz->setTextMatrix(1, setup::ColTotal, QStringLiteral("2"));
    w.MSFGBjsz->setTextMatrix(1, setup::ColTeacher, QString());
    w.MSFGBjsz->setTextMatrix(1, setup::ColJoint, QString());
    if (gRoomCount > 0) {
        w.MSFGBjsz->setTextMatrix(1, setup::ColRoom, QString());
        w.MSFGJshi->setRow(1);
    }
    w.MSFGBjsz->setRow(1);
    w.mEditOperation = QStringLiteral("修改");
    w.mEditColumn = setup::ColTotal;
    pickCourse(w, 0);
    pickTeacher(w, 0);
    dialogs->prompts.clear();
    w.CmbMzjs->setCurrentText(QStringLiteral("1"));
    EXPECT_EQ(w.HSctg(), 1);
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join('\n').toStdString();
    dialogs->answerNo();
    w.CmbMzjs->setCurrentText(QStringLiteral("3"));
    EXPECT_EQ(w.HSctg(), 0);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("现在选择“空课”吗？")));
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// A course that a unified lesson gives to the class (the demonstration school's 班会 is one for the
// whole school) is refused as a class course, added or modified into, in the system's words; the class
// keeps its rows.
TEST_F(FrmBjszModifyRowTest, AUnifiedLessonsCourseIsNoClassCourse)
{
    loadDemo(false);
    const auto first = setuptest::DemoClass(0);
    ASSERT_GE(gUnifiedLessonCount, 1);
    ASSERT_EQ(gUnifiedLessons(2, 1), QStringLiteral("0000"));
    const int meeting = platform::ValInt(gUnifiedLessons(4, 1));
    ASSERT_EQ(platform::Trim(gCourseNames[meeting]), QStringLiteral("班会"));
    FrmBjsz& w = openFromMainMenu();
    chooseClass(w, 1);
    const int rows = gClassCourseCount(first.grade, first.cls);
    const Row row1 = stored(first, 1);
    const QString refusal = NumberZeroPadded(3, meeting)
        + QStringLiteral(
            "班会是统一课，不能放入班级数据表中！统一课在“全校条件”第⑦页“统一课”里设置，各班不再输入。");

    const std::pair<const char*, std::function<void()>> commands[] = {
        { "added",
            [&] {
                pickCourse(w, meeting);
                w.CmbMzjs->setCurrentText(QStringLiteral("1"));
                pickTeacher(w, 1);
                w.commands->MnuTj->trigger();
            } },
        { "modified into",
            [&] {
                click(w, 1, setup::ColCourse);
                pickCourse(w, meeting);
                w.commands->MnuXg->trigger();
            } },
    };
    for (const auto& [what, command] : commands) {
        SCOPED_TRACE(what);
        dialogs->prompts.clear();
        command();
        ASSERT_EQ(int(dialogs->prompts.size()), 1) << dialogs->texts().join('\n').toStdString();
        EXPECT_EQ(dialogs->prompts.back().text, refusal);
        EXPECT_EQ(gClassCourseCount(first.grade, first.cls), rows);
        EXPECT_EQ(stored(first, 1), row1);
    }
}

} // namespace
