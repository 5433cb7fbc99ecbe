// The scheduling window's hint page, load-time blocks and teacher grids, driven offscreen on the
// demonstration school.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbClearing.h"
#include "adjust/KbHints.h"
#include "adjust/KbLoad.h"
#include "adjust/KbMulti.h"
#include "adjust/KbTeacherCells.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmKb_grids.h"
#include "core/CellCoding.h"
#include "core/ConditionsWriter.h"
#include "core/Model.h"
#include "platform/Random.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "schedule/LessonRemoval.h"
#include "schedule/TimetableRebuild.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Module1;

namespace {

class FrmKbGridsTest : public FrmKbTest {
protected:
    // Every teacher grid with a teacher in its title against that teacher's timetable: the first cell whose
    // text differs, "" when all agree. Returns the number of grids compared through `grids`.
    static QString gridDifference(const FrmKb& w, int* grids = nullptr)
    {
        int compared = 0;
        for (int i = 1; i < w.session().mGridCount; ++i) {
            const int t = platform::ValInt(w.grids().title(size_t(i))->text().left(3));
            if (t < 1 || t > gTeacherCount || !w.grids().grid(size_t(i))->isVisible())
                continue;
            ++compared;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p) {
                    adjust::CourseSlots scratch {};
                    const QString& cell = gTeacherTimetable(gTimetableLayer, d, p, t);
                    const QString expected = adjust::TeacherCellLook(cell, cell, t, 0, 0, 0, scratch).text;
                    const QString shown = w.grids().gridCellText(i, d, p);
                    if (shown != expected)
                        return QStringLiteral("grid %1 teacher %2 day %3 period %4: %5 shown, %6 held")
                            .arg(i)
                            .arg(t)
                            .arg(d)
                            .arg(p)
                            .arg(shown, cell);
                }
        }
        if (grids)
            *grids = compared;
        return {};
    }
    static QStringList timetables()
    {
        QStringList cells;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p) {
                for (int t = 1; t <= gTeacherCount; ++t)
                    cells << gTeacherTimetable(1, d, p, t);
                for (int g = gFirstGrade; g <= gLastGrade; ++g)
                    for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                        cells << gClassTimetable(1, d, p, g, c);
            }
        return cells;
    }
    static int firstClassItem(const FrmKb& w)
    {
        for (int i = 0; i < w.classBox().lstBj()->count(); ++i)
            if (!w.classBox().lstBj()->item(i)->text().endsWith(u"未"))
                return i;
        return -1;
    }
};

TEST_F(FrmKbGridsTest, HintPageStandsBeforeTheGridsUntilAClassIsClicked)
{
    adjusttest::copyDemoSchool(tempDir.path(), false);
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gScheduledClassCount, 0);
    // The page shown is the hint page of the school, its line ends as plain line breaks.
    EXPECT_TRUE(w->grids().lblPqts()->isVisible());
    EXPECT_EQ(w->grids().lblPqts()->text(),
        QString(adjust::HintPage()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(w->grids().lblPqts()->text().contains(QStringLiteral("　　现在您可以排课了。")));
    EXPECT_EQ(w->classBox().lstBj()->selectedItems().size(), 0);
    saveScreenshot(*w, QStringLiteral("FrmKb_hints.png"));

    // The first class clicked: the page goes, the class and its teachers come.
    const int item = firstClassItem(*w);
    ASSERT_GE(item, 0);
    w->boxes().selectOnly(schedule::ListBox::LstBj, item);
    w->LstBj_Click();
    EXPECT_FALSE(w->grids().lblPqts()->isVisible());
    int grids = 0;
    EXPECT_EQ(gridDifference(*w, &grids), QString());
    EXPECT_GT(grids, 3);
    saveScreenshot(*w, QStringLiteral("FrmKb_class_teachers.png"));
}

TEST_F(FrmKbGridsTest, TeacherGridsHoldTheLessonsAfterAMachineRunOfOneClass)
{
    adjusttest::copyDemoSchool(tempDir.path(), false);
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    const int item = firstClassItem(*w);
    ASSERT_GE(item, 0);
    w->boxes().selectOnly(schedule::ListBox::LstBj, item);
    w->LstBj_Click();
    w->MnuZbpk_Click();
    EXPECT_EQ(gScheduledClassCount, 1);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    int grids = 0;
    EXPECT_EQ(gridDifference(*w, &grids), QString());
    EXPECT_GT(grids, 3);
    // Lessons show as class codes in the course colours; the title names what the teacher teaches.
    const int t = platform::ValInt(w->grids().title(1)->text().left(3));
    EXPECT_EQ(w->grids().title(1)->text(), w->grids().teacherGridTitle(t));
    saveScreenshot(*w, QStringLiteral("FrmKb_after_run.png"));
}

TEST_F(FrmKbGridsTest, ScopedBlocksAndHeadTeacherLessonsLoadAsTheHeadlessLoadDoes)
{
    const QString base = adjusttest::copyDemoSchool(tempDir.path(), false);
    adjusttest::readSchool();
    // Research for grades 7 and 8 in courses 1 and 2 on Monday's periods 5 and 6, one-subject research,
    // both head-teacher rules.
    ++gTeacherBlockCount;
    gTeacherBlocks.redimPreserve({ { 1, 4 }, { 1, gTeacherBlockCount } });
    gTeacherBlocks(1, gTeacherBlockCount) = QStringLiteral("01050106");
    gTeacherBlocks(2, gTeacherBlockCount) = QStringLiteral("教研活动");
    gTeacherBlocks(3, gTeacherBlockCount) = QStringLiteral("非全体");
    gTeacherBlocks(4, gTeacherBlockCount) = QStringLiteral("年级0708课程001002");
    gOneSubjectResearch = 1;
    gHeadTeacherEdgeLessons[0] = gHeadTeacherEdgeLessons[1] = 1;
    ASSERT_TRUE(SaveConditionsFile());

    // Headless.
    ResetModel();
    adjusttest::setFilePaths(base);
    adjusttest::readSchool();
    QStringList headless;
    {
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store { session, view };
        adjust::LoadWithoutWindow(store);
        headless = timetables();
        EXPECT_EQ(schedule::DifferenceFromRebuild(store), QString());
    }
    EXPECT_GT(headless.count(QStringLiteral("7")), 0);

    // The window on the same files.
    ResetModel();
    adjusttest::setFilePaths(base);
    gUsagePasswordState = 2;
    adjusttest::setScreen();
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(timetables(), headless);
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    // The head teachers' lessons stand in the first period of the week.
    int firstLessons = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            firstLessons += !gClassTimetable(1, gFirstWeekday, 1, g, c).isEmpty();
    EXPECT_GT(firstLessons, 10);
    EXPECT_TRUE(w->grids().lblPqts()->isVisible());
}

TEST_F(FrmKbGridsTest, RuleMarksOnTheTeacherGridsOnScreen)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    clickFirstClass(*w);
    const int t = platform::ValInt(w->grids().title(1)->text().left(3));
    ASSERT_GT(t, 0);
    gTeacherRuleCounts[1] = 1;
    gTeacherRuleMembers(1, 1) = t;
    const int last = gMorningPeriods; // the last morning period; the next is the first afternoon period
    // Monday: a lesson shown at the last morning period, the first afternoon period free.
    w->grids().Xsk(1, 1, last, adjust::colour::White, 0, QStringLiteral("13"));
    w->grids().Xsk(1, 1, last + 1, adjust::colour::White, 0, QStringLiteral("　"));
    gTeacherTimetable(1, 1, last + 1, t).clear();
    gTeacherTimetable(2, 1, last + 1, t).clear();
    // Tuesday: a stale mark beside a free period.
    w->grids().Xsk(1, 2, last, adjust::colour::White, 0, QStringLiteral("　"));
    w->grids().Xsk(1, 2, last + 1, adjust::colour::White, 0, QStringLiteral("■"));
    gTeacherTimetable(1, 2, last, t).clear();
    gTeacherTimetable(1, 2, last + 1, t).clear();
    gTeacherTimetable(2, 2, last + 1, t) = QStringLiteral("3");
    w->markTeacherRuleBlocks();
    EXPECT_EQ(w->grids().gridCellText(1, 1, last + 1), QStringLiteral("■"));
    EXPECT_EQ(gTeacherTimetable(1, 1, last + 1, t), QStringLiteral("3"));
    EXPECT_EQ(gTeacherTimetable(2, 1, last + 1, t), QStringLiteral("3"));
    EXPECT_EQ(w->grids().gridCellText(1, 2, last + 1), QString());
    EXPECT_EQ(gTeacherTimetable(2, 2, last + 1, t), QString());
}

TEST_F(FrmKbGridsTest, TeachersOfAClassComeInBatchesWithOneQuestion)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    // Room for 8 teachers beside the class grid; 初一1班 has ten teachers, one per entry.
    const int cover = w->session().mGridCount - 1 - w->grids().teacherGridCapacity();
    w->session().mGridCount = 9 + cover;
    ASSERT_EQ(w->grids().teacherGridCapacity(), 8);
    const auto courseOf = [](int t) { return (t - 1) % (gCourseCount - 1) + 1; };
    QString groups;
    for (int t = 1; t <= 10; ++t)
        groups += platform::Code(t, 3) + platform::Code(courseOf(t), 3);
    gClassTeacherCourseIndex(7, 1) = groups;
    gClassCourseCount(7, 1) = std::max(gClassCourseCount(7, 1), 10);
    ASSERT_TRUE(w->classBox().lstBj()->item(0)->text().startsWith(QStringLiteral("0701")));
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    const auto title = [&](int g) { return w->grids().title(size_t(g))->text(); };

    w->session().mTeacherGridsPaged = 0;
    dialogs->answerYes();
    w->showClassTeachers(7, 1);
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    const QString left = platform::Trim(gCourseNames[courseOf(9)]) + QStringLiteral("老师009")
        + platform::TrimRight(gTeacherNames(0, 9)) + QStringLiteral("、")
        + platform::Trim(gCourseNames[courseOf(10)]) + QStringLiteral("老师010")
        + platform::TrimRight(gTeacherNames(0, 10));
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(
        QStringLiteral("　　因为屏幕面积的限制，以下2位教师的课表没有显示：") + left + QStringLiteral("。")))
        << dialogs->prompts[0].text.toStdString();
    EXPECT_TRUE(dialogs->prompts[0].text.endsWith(QStringLiteral("　　查看本班下一批任课教师课表吗？")));
    // "Yes": positions 9 and 10 in grids 1 and 2, the rest blank, no further question.
    EXPECT_TRUE(title(1).startsWith(QStringLiteral("009")));
    EXPECT_TRUE(title(2).startsWith(QStringLiteral("010")));
    for (int g = 3; g <= 8; ++g)
        EXPECT_EQ(title(g), QString()) << g;
    EXPECT_FALSE(w->grids().grid(3)->isVisible());

    // Shown again for the same selection: the first batch, no question.
    w->showClassTeachers(7, 1);
    EXPECT_EQ(dialogs->prompts.size(), 1u);
    for (int g = 1; g <= 8; ++g)
        EXPECT_TRUE(title(g).startsWith(platform::Code(g, 3))) << g;
    saveScreenshot(*w, QStringLiteral("FrmKb_batch.png"));

    // Two classes selected: no question.
    w->session().mTeacherGridsPaged = 0;
    w->classBox().lstBj()->item(1)->setSelected(true);
    w->showClassTeachers(7, 1);
    EXPECT_EQ(dialogs->prompts.size(), 1u);

    // One teacher at positions 2 and 5: one grid for him, grid 5 blank.
    gClassTeacherCourseIndex(7, 1) = QStringLiteral("001001002002003003004004002005");
    w->boxes().selectOnly(schedule::ListBox::LstBj, 0);
    w->showClassTeachers(7, 1);
    EXPECT_TRUE(title(2).startsWith(QStringLiteral("002")));
    EXPECT_EQ(title(5), QString());
    EXPECT_FALSE(w->grids().grid(5)->isVisible());
    EXPECT_EQ(w->session().mTeacherGrid[2], 2);
}

// A school whose classes have more teachers than the grids beside the class grid hold (large timetable
// fonts): each command that shows a class's teachers asks the next-batch question at most once, and the
// commands that show the same class again (a switch of the layer, a teacher chosen, 打印) do not ask
// again; the window's opening asks once. The switch back to the long-term layer showed the class twice and
// asked twice.
TEST_F(FrmKbGridsTest, TheNextBatchQuestionComesAtMostOncePerCommand)
{
    ASSERT_TRUE(generateSmallSchool());
    gInterfaceLevel = 1;
    gTeacherTimetableFontSize = 14;
    gClassTimetableFontSize = 14;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    const auto paging = [&] {
        int n = 0;
        for (const testkit::Prompt& p : dialogs->prompts)
            n += p.kind == testkit::Prompt::Question
                    && p.text.endsWith(QStringLiteral("查看本班下一批任课教师课表吗？"))
                ? 1
                : 0;
        return n;
    };
    EXPECT_EQ(paging(), 0) << "the hint page stands before the grids";
    const auto layer = [&](int row) {
        w->layers().lstCqls()->setCurrentRow(row);
        w->LstCqls_Click();
    };
    struct Command {
        const char* what;
        std::function<void()> run;
        std::vector<bool> answers; // the questions before the next-batch one, in order
        int asked; // next-batch questions (answered 否)
    };
    const Command commands[] = {
        { "快排", [&] { w->commands().Toolbar1ButtonWidget(QStringLiteral("快排"))->click(); }, { true }, 1 },
        { "a class clicked",
            [&] {
                w->boxes().selectOnly(schedule::ListBox::LstBj, 1);
                w->LstBj_Click();
            },
            {}, 1 },
        { "临时", [&] { layer(1); }, {}, 0 },
        { "长期", [&] { layer(0); }, {}, 0 },
        { "a teacher chosen",
            [&] {
                w->teacherBox().lstJs()->setCurrentRow(2);
                w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
            },
            {}, 0 },
        { "打印", [&] { w->MnuXb_Click(); }, {}, 0 },
        { "another class clicked",
            [&] {
                w->boxes().selectOnly(schedule::ListBox::LstBj, 4);
                w->LstBj_Click();
            },
            {}, 1 },
        { "长期 again", [&] { layer(0); }, {}, 0 },
    };
    platform::seedRandom(1);
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        dialogs->prompts.clear();
        for (bool a : c.answers) {
            if (a)
                dialogs->answerYes();
            else
                dialogs->answerNo();
        }
        for (int i = 0; i < c.asked; ++i)
            dialogs->answerNo();
        c.run();
        EXPECT_EQ(paging(), c.asked) << dialogs->texts().join('\n').toStdString();
        EXPECT_TRUE(dialogs->allAnswersUsed());
    }
    EXPECT_EQ(gScheduledClassCount, gTotalClassCount);

    // Opened again on the scheduled school: the first class is shown three times over, asked once.
    w->MnuGb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(platform::Forms::find<FrmKb>(), nullptr);
    dialogs->prompts.clear();
    dialogs->answerNo();
    ASSERT_TRUE(EnterSchedulingWindow());
    EXPECT_EQ(paging(), 1) << dialogs->texts().join('\n').toStdString();
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// A grid is known by what its title names, whatever its text reads: a class title replaced by a caption, a
// teacher title cut before its name, a room grid whose text reads like a teacher's. The freed cells of a
// cleared class are blanked in the teacher's grid and nowhere else.
TEST_F(FrmKbGridsTest, GridsAreKnownByWhatTheirTitlesNameNotByTheirText)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    KbGridArea& grids = w->grids();
    int grade = 0, cls = 0;
    ASSERT_TRUE(grids.gridClass(0, grade, cls));
    const QString className = grids.HBjm();
    ASSERT_EQ(className, platform::TrimRight(gClassNames(grade, cls)));
    const int teacher = grids.gridTeacher(1);
    ASSERT_GT(teacher, 0);
    ASSERT_GE(gRoomCount, 1);
    ASSERT_GE(w->session().mGridCount, 3);
    const QString teacherText = grids.title(1)->text();
    grids.setGridTitle(2, KbGridArea::GridTitle::room(1));

    grids.title(0)->setText(QStringLiteral("全校所有班级课表"));
    grids.title(1)->setText(teacherText.mid(3));
    grids.title(2)->setText(teacherText);
    int g = 0, c = 0;
    EXPECT_TRUE(grids.gridClass(0, g, c));
    EXPECT_EQ(g, grade);
    EXPECT_EQ(c, cls);
    EXPECT_EQ(grids.HBjm(), className);
    EXPECT_EQ(grids.gridTeacher(1), teacher);
    EXPECT_EQ(grids.gridCode(1), teacher);
    EXPECT_EQ(grids.gridTeacher(2), 0);
    EXPECT_EQ(grids.gridCode(2), 1);

    int day = 0, period = 0;
    for (int d = gFirstWeekday; d <= gLastWeekday && day == 0; ++d)
        for (int p = 1; p <= gPeriodsPerDay && day == 0; ++p)
            if (gTeacherTimetable(1, d, p, teacher).isEmpty()) {
                day = d;
                period = p;
            }
    ASSERT_GT(day, 0);
    const adjust::CellAddress a = adjust::CellOf(day, period);
    for (const int i : { 1, 2 })
        grids.grid(i)->setTextMatrix(a.row, a.col, QStringLiteral("X"));
    adjust::BlankFreedCells(w->timetableView(), w->session(), grade, cls, day, period, period);
    EXPECT_EQ(grids.gridCellText(1, day, period), QString());
    EXPECT_EQ(grids.gridCellText(2, day, period), QStringLiteral("X"));
}

TEST_F(FrmKbGridsTest, CommonPeriodStatesColourTheDrawnCellsFromTheTwoLists)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    const int teacher = platform::ValInt(w->grids().title(1)->text().left(3));
    ASSERT_GT(teacher, 0);
    ASSERT_GE(gRoomCount, 1);
    const int d = gFirstWeekday;
    // Period 1 in neither list, period 2 blocked only, period 3 blocked but not common.
    gPeriodsBlockedList = adjust::PeriodCode(d, 2) + adjust::PeriodCode(d, 3);
    gPeriodsNotCommonList = adjust::PeriodCode(d, 3);
    const int g = 2;
    platform::TimetableGrid* grid = w->grids().grid(g);
    const auto back = [&](int period) {
        const adjust::CellAddress a = adjust::CellOf(d, period);
        return grid->cellBackColor(a.row, a.col);
    };
    const auto fores = [&] {
        QList<int> list;
        for (int r = 1; r < grid->rows(); ++r)
            for (int c = 1; c < grid->cols(); ++c)
                list << grid->cellForeColor(r, c);
        return list;
    };
    const adjust::CellAddress header = adjust::CellOf(d, 0);
    constexpr int unmarked = 0x123456;
    struct Case {
        const char* state;
        bool room;
        bool coloured;
        bool dayMarks;
    };
    // The plain state of each kind first: its text colours are what the coloured states must keep.
    const Case cases[] = { { "多师", false, false, true }, { "多人同时有课", false, true, true },
        { "多人同时无课", false, true, false }, { "多室", true, false, false },
        { "多室同时有课", true, true, false }, { "多室同时无课", true, true, false } };
    QList<int> plainFores;
    for (const Case& c : cases) {
        gOperationMode = QString::fromUtf8(c.state);
        grid->setCellBackColor(header.row, header.col, unmarked);
        if (c.room) {
            w->grids().mCourseColourSlots[g] = {};
            w->grids().Xssbyzk(1, g);
        } else {
            w->grids().Xsrbyzk(teacher, g, 0, 0, 0);
        }
        if (!c.coloured)
            plainFores = fores();
        else
            EXPECT_EQ(fores(), plainFores) << c.state;
        if (c.coloured) {
            EXPECT_EQ(back(1), adjust::kCommonRed) << c.state;
            EXPECT_EQ(back(2), adjust::kCommonOrange) << c.state;
            EXPECT_EQ(back(3), adjust::kCommonWhite) << c.state;
        } else {
            for (int p = 1; p <= 3; ++p)
                EXPECT_NE(back(p), adjust::kCommonRed) << c.state << p;
        }
        // Teachers' weekday headers are marked for repeated lessons (not in "无课"); a room's go back to
        // the standard colour.
        const int headerBack = grid->cellBackColor(header.row, header.col);
        if (c.room)
            EXPECT_EQ(headerBack, 0) << c.state;
        else
            EXPECT_EQ(headerBack != unmarked, c.dayMarks) << c.state;
    }
    gOperationMode = QStringLiteral("查班");
}

TEST_F(FrmKbGridsTest, CornerHintJointTeacherAndRemovalFollowTheDrawnGrids)
{
    adjusttest::copyDemoSchool(tempDir.path());
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    clickFirstClass(*w);
    ASSERT_EQ(w->boxes().HNj(), 7);
    ASSERT_EQ(w->boxes().HBj(), 1);

    // Corner: a teacher whose 数学 lessons in grade 7 run 1,2,1,3,2,3 is uneven; 1,2,3,1,2,3 is even.
    const int t = gTeacherCount, course = 2, g = 2;
    const QString entry = platform::Code(course, 3) + QStringLiteral("07");
    gTeacherCourseGrades[t] = entry;
    const auto writeWeek = [&](std::initializer_list<int> classes) {
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                gTeacherTimetable(1, d, p, t) = gTeacherTimetable(2, d, p, t) = QString();
        int i = 0;
        for (const int c : classes) {
            const int d = gFirstWeekday + i / 2, p = 1 + i % 2;
            gTeacherTimetable(1, d, p, t) = gTeacherTimetable(2, d, p, t)
                = entry + platform::Code(c, 2) + QStringLiteral("000");
            ++i;
        }
    };
    writeWeek({ 1, 2, 1, 3, 2, 3 });
    w->grids().Xsrbyzk(t, g, 7, 1, course);
    EXPECT_EQ(w->grids().grid(g)->textMatrix(0, 0), gCourseShortNames[course]);
    EXPECT_EQ(w->grids().grid(g)->cellBackColor(0, 0), adjust::colour::Red);
    EXPECT_EQ(w->grids().grid(g)->toolTip(),
        platform::Trim(gTeacherNames(0, t)) + QStringLiteral("的") + platform::Trim(gCourseNames[course])
            + platform::Trim(gGradeNames[7]) + QStringLiteral("年级各班进度不一致，建议调整。"));
    writeWeek({ 1, 2, 3, 1, 2, 3 });
    w->grids().Xsrbyzk(t, g, 7, 1, course);
    EXPECT_EQ(w->grids().grid(g)->cellBackColor(0, 0), adjust::colour::Grey);
    EXPECT_EQ(w->grids().grid(g)->toolTip(), QString());
    // While substituting the grid reads the temporary layer and the corner stays empty.
    gTeacherTimetable(2, gFirstWeekday, 1, t) = QStringLiteral("6");
    gOperationMode = QStringLiteral("代课");
    w->grids().Xsrbyzk(t, g, 7, 1, course);
    EXPECT_EQ(w->grids().grid(g)->textMatrix(0, 0), QString());
    EXPECT_EQ(w->grids().gridCellText(g, gFirstWeekday, 1), QStringLiteral("会"));
    gOperationMode = QStringLiteral("查班");

    // Joint teaching: the joint teacher's grid numbered above 30 gets the lesson, "(合教)" once.
    const int joint = gTeacherCount - 1, far = 35;
    ++gJointTeachingCount;
    if (gJointTeaching.ubound(2) < gJointTeachingCount)
        gJointTeaching.redimPreserve({ { 1, 4 }, { 1, gJointTeachingCount } });
    gJointTeaching(1, gJointTeachingCount) = 7;
    gJointTeaching(2, gJointTeachingCount) = 1;
    gJointTeaching(3, gJointTeachingCount) = course;
    gJointTeaching(4, gJointTeachingCount) = joint;
    w->session().mGridCount = far + 1;
    w->grids().grid(far)->setRows(w->grids().grid(1)->rows());
    w->grids().grid(far)->setCols(w->grids().grid(1)->cols());
    for (int i = 1; i < FrmKb::kGrids; ++i)
        w->grids().mGridCourseShortName[size_t(i)].clear();
    w->grids().mGridCourseShortName[far] = gCourseShortNames[course];
    const int d = gFirstWeekday + 1, p = 3;
    gTeacherTimetable(1, d, p, joint) = gTeacherTimetable(2, d, p, joint)
        = platform::Code(course, 3) + QStringLiteral("0701000");
    for (int times = 0; times < 2; ++times)
        w->grids().Xshjrk(1, d, p, 7, 1, course);
    EXPECT_EQ(w->grids().title(far)->text(), w->grids().teacherGridTitle(joint) + QStringLiteral("(合教)"));
    adjust::CourseSlots scratch {};
    const QString jointCell = gTeacherTimetable(1, d, p, joint);
    EXPECT_EQ(w->grids().gridCellText(far, d, p),
        adjust::TeacherCellLook(jointCell, jointCell, joint, 0, 0, 0, scratch).text);
    EXPECT_EQ(w->grids().gridCellText(far, d, p), schedule::ClassShortCode(7, 1));

    // A removal while placing by class: the teacher grid that showed the lesson shows the period free.
    clickFirstClass(*w);
    int shownGrid = 0, day = 0, period = 0;
    for (int i = 1; i < w->session().mGridCount && !shownGrid; ++i) {
        const int teacher = platform::ValInt(w->grids().title(size_t(i))->text().left(3));
        for (int dd = gFirstWeekday; dd <= gLastWeekday && !shownGrid && teacher > 0; ++dd)
            for (int pp = 1; pp <= gPeriodsPerDay && !shownGrid; ++pp) {
                const ClassCell cell = ParseClassCell(gClassTimetable(1, dd, pp, 7, 1));
                if (cell.teacher == teacher && cell.kind == u'0'
                    && w->grids().gridCellText(i, dd, pp) == schedule::ClassShortCode(7, 1)) {
                    shownGrid = i;
                    day = dd;
                    period = pp;
                }
            }
    }
    ASSERT_GT(shownGrid, 0);
    const ClassCell lesson = ParseClassCell(gClassTimetable(1, day, period, 7, 1));
    gOperationMode = QStringLiteral("人班");
    schedule::Scrbnjk(w->store(), 7, 1, day, period, lesson.course, lesson.teacher, lesson.room, 1);
    EXPECT_EQ(gTeacherTimetable(1, day, period, lesson.teacher), QString());
    EXPECT_EQ(w->grids().gridCellText(shownGrid, day, period), QStringLiteral("　"));
    gOperationMode = QStringLiteral("查班");
}

} // namespace
