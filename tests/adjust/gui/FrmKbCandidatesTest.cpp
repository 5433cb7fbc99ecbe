// Substitution by clicks on the demonstration school: a lesson clicked in the absent teacher's grid shows
// the candidates' weeks beside it, a click on a candidate's period gives it to him (or takes it back), and
// "代课确定" records it; and the command that opens a teacher's week for blocking periods.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbSubstitution.h"
#include "adjust/SubstituteCandidates.h"
#include "adjust/gui/FrmKb.h"
#include "adjust/gui/FrmRl.h"
#include "changes/RecordFiles.h"
#include "check/FloatingGrid.h"
#include "check/FloatingWindowLink.h"
#include "check/gui/FrmJdkb.h"
#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Forms.h"
#include "platform/gui/TimetableGrid.h"
#include "windows/gui/FrmXd.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Module1;
using platform::Code;

namespace {

struct Period {
    int day = 0;
    int period = 0;
};

class FrmKbCandidatesTest : public FrmKbTest {
protected:
    void SetUp() override
    {
        FrmKbTest::SetUp();
        check::registerFloatingWindow();
    }
    // The scheduling window on a copy of the demonstration school in the advanced interface.
    FrmKb& open()
    {
        adjusttest::copyDemoSchool(tempDir.path(), true);
        gTempChangeRecordsPath = tempDir.path() + QStringLiteral("/demo_Dk.txt");
        gSubstitutionRecordsPath = tempDir.path() + QStringLiteral("/demo_Daik.txt");
        gInterfaceLevel = 1;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        clickFirstClass(*w);
        return *w;
    }
    static void chooseTeacher(FrmKb& w, const QList<int>& codes)
    {
        QListWidget* box = w.teacherBox().lstJs();
        box->clearSelection();
        for (int i = 0; i < box->count(); ++i)
            if (codes.contains(platform::ValInt(box->item(i)->text().left(3)))) {
                if (box->selectedItems().isEmpty())
                    box->setCurrentItem(box->item(i));
                box->item(i)->setSelected(true);
            }
        w.teacherBox().LstJs_MouseDown(Qt::LeftButton);
    }
    // "代课" for the absent teacher with the calendar's preference, confirmed with "确 定".
    FrmRl& enter(FrmKb& w, int absent, int preference)
    {
        chooseTeacher(w, { absent });
        w.commands().Toolbar1_ButtonClick(QStringLiteral("代课"));
        FrmRl* rl = platform::Forms::find<FrmRl>();
        EXPECT_NE(rl, nullptr);
        rl->OptYxdaik[size_t(preference)]->click();
        rl->CmdQd->click();
        return *rl;
    }
    // A click of the user on the cell of a weekday and period (or on a heading cell).
    static void click(FrmKb& w, int grid, int row, int col)
    {
        platform::TimetableGrid* g = w.grids().grid(grid);
        g->setRow(row);
        g->setCol(col);
        emit g->clicked(row, col);
    }
    static void click(FrmKb& w, int grid, Period at)
    {
        const adjust::CellAddress a = adjust::CellOf(at.day, at.period);
        click(w, grid, a.row, a.col);
    }
    static QString shownText(const FrmKb& w, int grid, Period at)
    {
        const adjust::CellAddress a = adjust::CellOf(at.day, at.period);
        return w.grids().grid(grid)->textMatrix(a.row, a.col);
    }
    static int shownBack(const FrmKb& w, int grid, Period at)
    {
        const adjust::CellAddress a = adjust::CellOf(at.day, at.period);
        return w.grids().grid(grid)->cellBackColor(a.row, a.col);
    }
    // The teacher's ordinary lessons on the temporary layer, or his unified ones.
    static std::vector<Period> lessonsOf(int t, bool unified = false)
    {
        std::vector<Period> out;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                if (ParseTeacherCell(gTeacherTimetable(2, d, p, t)).form
                    == (unified ? TeacherCell::Form::Unified : TeacherCell::Form::Lesson))
                    out.push_back({ d, p });
        return out;
    }
    static int someTeacher(int lessons = 3)
    {
        for (int t = 1; t <= gTeacherCount; ++t)
            if (int(lessonsOf(t).size()) >= lessons)
                return t;
        return 0;
    }
    // The teachers of the candidate grids, grid 2 on, as their titles name them.
    static QList<int> gridTeachers(const FrmKb& w)
    {
        QList<int> out;
        for (int g = 2; g < w.session().mGridCount; ++g)
            if (!w.grids().grid(g)->isHidden())
                out << platform::ValInt(w.grids().title(g)->text().left(3));
        return out;
    }
    // How many of a batch of candidates the window has room to show beside the absent teacher's grid.
    static int roomFor(const FrmKb& w, int candidates)
    {
        return adjust::PlanCandidateGrids(candidates, w.grids().teacherGridCapacity(), w.session().mGridCount)
            .shown;
    }
    // The candidate grid of a teacher free (on the temporary layer) at every period given.
    static int freeCandidateGrid(const FrmKb& w, const std::vector<Period>& periods, int skipGrid = 0)
    {
        for (int g = 2; g < w.session().mGridCount; ++g) {
            if (g == skipGrid || w.grids().grid(g)->isHidden())
                continue;
            const int t = platform::ValInt(w.grids().title(g)->text().left(3));
            bool free = t > 0;
            for (const Period& at : periods)
                free = free && gTeacherTimetable(2, at.day, at.period, t).isEmpty();
            if (free)
                return g;
        }
        return 0;
    }
    static int gridTeacher(const FrmKb& w, int g)
    {
        return platform::ValInt(w.grids().title(g)->text().left(3));
    }
    QString pending(const FrmKb& w, int substitute) const
    {
        return w.session().mPendingSubstitutions(1, substitute);
    }
    static size_t recordCount()
    {
        return changes::ReadRecordFile(gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions)
            .records.size();
    }
    static QString entry(int absent, int substitute, const QString& lesson, Period at, int course, int given)
    {
        return Code(absent, 3) + Code(substitute, 3) + lesson + Code(at.day, 2) + Code(at.period, 2)
            + Code(course, 3) + Code(given, 3);
    }
};

// The whole road: a lesson clicked, the candidates of the same grade in order beside it, a free period of the
// first candidate given to him and confirmed: the substitution is in the record file and on the temporary
// layer, also after the window is entered again.
TEST_F(FrmKbCandidatesTest, ALessonClickedShowsOrderedCandidatesAndAPeriodGivenIsConfirmed)
{
    FrmKb& w = open();
    const int absent = someTeacher();
    ASSERT_GT(absent, 0);
    enter(w, absent, 1);
    // A lesson clicked; then a lesson of his (any of them) at which the first candidate is free.
    const std::vector<Period> lessons = lessonsOf(absent);
    click(w, 1, lessons.front());
    ASSERT_GT(gSubstituteCursor[1], 0) << dialogs->texts().join(u'\n').toStdString();
    const int first = gridTeacher(w, 2);
    Period at;
    for (const Period& p : lessons)
        if (gTeacherTimetable(2, p.day, p.period, first).isEmpty())
            at = p;
    ASSERT_GT(at.day, 0);
    const TeacherCell lesson = ParseTeacherCell(gTeacherTimetable(1, at.day, at.period, absent));
    // The grids show the candidates in the order found, the session's array naming the teacher of each.
    const adjust::AbsentLesson clicked = adjust::AbsentLessonOf(absent, lessons.front().day,
        lessons.front().period, gTeacherTimetable(1, lessons.front().day, lessons.front().period, absent));
    QList<int> expected;
    for (const QString& c :
        PackedItems(adjust::CandidatesToShow(adjust::SubstituteCandidates(clicked, 1, 10, 2).codes,
                        w.session().mGridCount - 1, absent),
            3))
        expected << platform::ValInt(c);
    const QList<int> shown = gridTeachers(w);
    ASSERT_EQ(shown.size(), roomFor(w, int(expected.size())));
    EXPECT_EQ(shown, expected.mid(0, shown.size()));
    EXPECT_FALSE(shown.contains(absent));
    EXPECT_EQ(gSubstituteCursor[1], shown.size());
    for (int c = 1; c <= int(shown.size()); ++c) {
        EXPECT_EQ(w.session().mSubstituteCandidates[size_t(c)], shown[c - 1]);
        EXPECT_TRUE(w.grids().grid(c + 1)->isEnabled());
        EXPECT_EQ(w.grids().title(c + 1)->toolTip(), QStringLiteral("在此单击显示教师详细课表"));
    }
    EXPECT_EQ(platform::ValInt(w.courseBox().lstKc()->currentItem()->text().left(3)), clicked.course);
    EXPECT_TRUE(w.boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　请在代课教师课表中选择“")));

    // The free period of the first candidate: grey with the lesson in blue, grid 1's period light red.
    const QString lessonText = shownText(w, 1, at);
    click(w, 2, at);
    EXPECT_EQ(shownBack(w, 2, at), adjust::colour::LightGrey);
    EXPECT_EQ(shownText(w, 2, at), lessonText);
    EXPECT_EQ(shownBack(w, 1, at), 0xC0C0FF);
    EXPECT_EQ(w.grids().grid(2)->textMatrix(0, 0), QStringLiteral("代"));
    EXPECT_EQ(pending(w, first),
        entry(absent, first, Code(lesson.grade, 2) + Code(lesson.classNo, 2), at, lesson.course,
            lesson.course));
    EXPECT_FALSE(w.boxes().cmdDkqd()->isHidden());
    EXPECT_TRUE(w.boxes().cmdDkdy()->isHidden());
    EXPECT_FALSE(w.grids().grid(1)->isEnabled());
    EXPECT_FALSE(w.commands().menuEntry(QStringLiteral("MnuDaike"))->isEnabled());
    EXPECT_FALSE(w.commands().Toolbar1Button(18)->isEnabled());
    EXPECT_TRUE(
        w.boxes().txtTs()->toPlainText().startsWith(QStringLiteral("　　在代课教师课表选择其他代课节次。")));
    saveScreenshot(w, QStringLiteral("FrmKb_candidates.png"));

    w.boxes().cmdDkqd()->click();
    EXPECT_EQ(recordCount(), 1u);
    EXPECT_TRUE(gTeacherTimetable(2, at.day, at.period, absent).isEmpty());
    EXPECT_EQ(gTeacherTimetable(2, at.day, at.period, first).left(7),
        Code(lesson.course, 3) + Code(lesson.grade, 2) + Code(lesson.classNo, 2));
    EXPECT_TRUE(w.grids().grid(1)->isEnabled());
    // The period confirmed is changed on the temporary layer: a new click on it is refused.
    click(w, 1, at);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("该教师的该节课已被临时改动")));
    // The calendar closed by the confirmation: preference 3 takes the count it opens with, 10.
    gSubstitutePreference = 3;
    for (const Period& p : lessons)
        if (p.day != at.day || p.period != at.period) {
            click(w, 1, p);
            break;
        }
    // The grids have room for more than ten: the count's ten candidates are shown, no more.
    ASSERT_GT(roomFor(w, 99), 10);
    EXPECT_EQ(gridTeachers(w).size(), 10);

    w.boxes().cmdTC()->click();
    platform::Forms::unload<FrmKb>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    adjust::kbSession() = {};
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb& again = *platform::Forms::find<FrmKb>();
    clickFirstClass(again);
    enter(again, absent, 1);
    EXPECT_EQ(gTeacherTimetable(2, at.day, at.period, first).left(7),
        Code(lesson.course, 3) + Code(lesson.grade, 2) + Code(lesson.classNo, 2));
    EXPECT_EQ(recordCount(), 1u);
}

TEST_F(FrmKbCandidatesTest, ClicksOnGridOneThatFindNoLessonAreRefused)
{
    FrmKb& w = open();
    const int absent = someTeacher();
    enter(w, absent, 0);
    const std::vector<Period> lessons = lessonsOf(absent);
    ASSERT_GE(lessons.size(), 2u);

    // No lesson: a free period, and a heading cell.
    Period free;
    for (int p = 1; p <= gPeriodsPerDay && free.day == 0; ++p)
        if (gTeacherTimetable(1, lessons[0].day, p, absent).isEmpty())
            free = { lessons[0].day, p };
    ASSERT_GT(free.day, 0);
    click(w, 1, free);
    click(w, 1, 0, 1);
    ASSERT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_EQ(dialogs->prompts[0].text, QStringLiteral("请选择有课的节次！"));
    EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("请选择有课的节次！"));

    // A lesson changed on the temporary layer.
    const QString kept = gTeacherTimetable(2, lessons[0].day, lessons[0].period, absent);
    gTeacherTimetable(2, lessons[0].day, lessons[0].period, absent).clear();
    click(w, 1, lessons[0]);
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral("　　因调课或请假代课，该教师的该节课已被临时改动，不能在此节再安排请假代课。"));
    gTeacherTimetable(2, lessons[0].day, lessons[0].period, absent) = kept;

    // A range of one day refuses the lessons of other weekdays (2026-09-01 is a Tuesday).
    gRangeStartDate = gRangeEndDate = QStringLiteral("2026/09/01");
    Period other;
    for (const Period& p : lessons)
        if (p.day != 2)
            other = p;
    ASSERT_GT(other.day, 0);
    click(w, 1, other);
    EXPECT_EQ(dialogs->prompts.back().kind, testkit::Prompt::Warning);
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral(
            "在请假教师课表中选择的星期和日历中选择的星期不一致！日历中结束日期和开始日期至少要相差一"
            "个循环的天数，即")
            + QString::number(gDaysPerWeek) + QStringLiteral("天。"));
    EXPECT_EQ(gSubstituteCursor[1], 0);
    EXPECT_TRUE(w.grids().grid(2)->isHidden());
}

TEST_F(FrmKbCandidatesTest, AUnifiedLessonOfSeveralGradesHasNoGradeOrClassToPreferAndIsEnteredAsTheLesson)
{
    FrmKb& w = open();
    // The head teacher's class meeting of the whole school.
    const int head = gHeadTeacher(7, 1);
    const std::vector<Period> meetings = lessonsOf(head, true);
    ASSERT_FALSE(meetings.empty());
    const Period at = meetings.front();
    const TeacherCell meeting = ParseTeacherCell(gTeacherTimetable(1, at.day, at.period, head));
    FrmRl& rl = enter(w, head, 1);
    click(w, 1, at);
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral("因为不能确定是哪个年级，所以不能选择“同年级教师优先代课”！"));
    rl.OptYxdaik[2]->click();
    click(w, 1, at);
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral("因为不能确定是哪个班级，所以不能选择“同班级教师优先代课”！"));
    EXPECT_EQ(gSubstituteCursor[1], 0);

    // The teachers with the most free periods that day: "9" and the lesson's number in the entry.
    rl.OptYxdaik[3]->click();
    rl.LstKkjs->setCurrentIndex(0); // " 5"
    click(w, 1, at);
    EXPECT_EQ(gSubstituteCursor[1], 5);
    const int g = freeCandidateGrid(w, { at });
    ASSERT_GT(g, 0);
    click(w, g, at);
    EXPECT_EQ(pending(w, gridTeacher(w, g)),
        entry(head, gridTeacher(w, g), QStringLiteral("9") + Code(meeting.unifiedLesson, 3), at,
            meeting.course, meeting.course));
}

// A second batch with fewer candidates blanks the grids of the first it does not use; a batch that finds
// nobody leaves the grids as they are and says so.
TEST_F(FrmKbCandidatesTest, BatchesReplaceTheGridsAndAnEmptyOneKeepsThem)
{
    FrmKb& w = open();
    const int absent = someTeacher();
    FrmRl& rl = enter(w, absent, 3);
    const Period at = lessonsOf(absent).front();
    rl.LstKkjs->setCurrentIndex(2); // "15"
    click(w, 1, at);
    const int many = gSubstituteCursor[1];
    ASSERT_GT(many, 5);
    rl.LstKkjs->setCurrentIndex(0); // " 5"
    click(w, 1, at);
    EXPECT_EQ(gSubstituteCursor[1], 5);
    EXPECT_EQ(gridTeachers(w).size(), 5);
    for (int g = 7; g <= many + 1; ++g) {
        EXPECT_TRUE(w.grids().grid(g)->isHidden()) << g;
        EXPECT_TRUE(w.grids().title(g)->isHidden()) << g;
    }
    const QList<int> before = gridTeachers(w);

    // Same class, where the class's only teacher is the absent one.
    const TeacherCell lesson = ParseTeacherCell(gTeacherTimetable(1, at.day, at.period, absent));
    for (int r = 1; r <= gClassCourseCount(lesson.grade, lesson.classNo); ++r)
        gClassCourseData(r, 2, lesson.grade, lesson.classNo) = absent;
    rl.OptYxdaik[2]->click();
    click(w, 1, at);
    EXPECT_TRUE(dialogs->prompts.back().text.startsWith(QStringLiteral("　　系统不能自动找出适合代“")));
    EXPECT_TRUE(
        dialogs->prompts.back().text.endsWith(QStringLiteral("”课的教师，请您自己在教师框中选择代课教师。")));
    EXPECT_EQ(gSubstituteCursor[1], 0);
    EXPECT_EQ(gridTeachers(w), before);
}

// Periods given and taken back: the entries in the order given, one period to two candidates, the checks
// of the candidate's period, and the course chosen in the calendar.
TEST_F(FrmKbCandidatesTest, PeriodsGivenToCandidatesAreEnteredTakenBackAndChecked)
{
    FrmKb& w = open();
    // Tip 25 off: the assignments leave the hint box as it is.
    gShowAllWizardTips = 0;
    gWizardTipFlags[24] = u'0';
    const int absent = someTeacher(5);
    FrmRl& rl = enter(w, absent, 3);
    rl.LstKkjs->setCurrentIndex(3); // "20"
    const std::vector<Period> all = lessonsOf(absent);
    const std::vector<Period> three(all.begin(), all.begin() + 3);
    click(w, 1, three[0]);
    const int g = freeCandidateGrid(w, three);
    const int h = freeCandidateGrid(w, { three[0] }, g);
    ASSERT_GT(g, 0);
    ASSERT_GT(h, 0);
    const int t = gridTeacher(w, g), u = gridTeacher(w, h);
    for (const Period& at : three)
        click(w, g, at);
    auto lessonEntry = [&](int substitute, Period at) {
        const TeacherCell c = ParseTeacherCell(gTeacherTimetable(1, at.day, at.period, absent));
        return entry(absent, substitute, Code(c.grade, 2) + Code(c.classNo, 2), at, c.course, c.course);
    };
    EXPECT_EQ(pending(w, t), lessonEntry(t, three[0]) + lessonEntry(t, three[1]) + lessonEntry(t, three[2]));
    // The same period to a second candidate: his own entry.
    click(w, h, three[0]);
    EXPECT_EQ(pending(w, u), lessonEntry(u, three[0]));
    EXPECT_EQ(shownBack(w, 1, three[0]), 0xC0C0FF);
    EXPECT_FALSE(w.boxes().txtTs()->toPlainText().contains(QStringLiteral("在代课教师课表选择其他代课节次")));
    const FrmXd* tip = platform::Forms::find<FrmXd>();
    EXPECT_TRUE(tip == nullptr || tip->windowTitle() != QStringLiteral("操作向导25"));

    // Taking back the middle one keeps the other two in order; both cells white, the candidate's empty.
    click(w, g, three[1]);
    EXPECT_EQ(pending(w, t), lessonEntry(t, three[0]) + lessonEntry(t, three[2]));
    EXPECT_EQ(shownBack(w, g, three[1]), adjust::colour::White);
    EXPECT_EQ(shownText(w, g, three[1]), QString());
    EXPECT_EQ(shownBack(w, 1, three[1]), adjust::colour::White);
    // Given again, it goes to the end.
    click(w, g, three[1]);
    EXPECT_EQ(pending(w, t), lessonEntry(t, three[0]) + lessonEntry(t, three[2]) + lessonEntry(t, three[1]));
    EXPECT_TRUE(dialogs->prompts.empty()) << dialogs->texts().join(u'\n').toStdString();

    // A candidate with a lesson then is refused; one with a block is asked, and "no" changes nothing.
    const Period busyAt = all[3];
    const int busy = t;
    gTeacherTimetable(2, busyAt.day, busyAt.period, busy) = QStringLiteral("0010701000");
    click(w, g, busyAt);
    EXPECT_EQ(dialogs->prompts.back().kind, testkit::Prompt::Warning);
    EXPECT_TRUE(dialogs->prompts.back().text.startsWith(QStringLiteral("教师") + Code(busy, 3)));
    EXPECT_TRUE(dialogs->prompts.back().text.endsWith(QStringLiteral("节有课！")));
    gTeacherTimetable(2, busyAt.day, busyAt.period, busy) = QStringLiteral("6");
    dialogs->answerNo();
    click(w, g, busyAt);
    EXPECT_TRUE(dialogs->prompts.back().text.endsWith(QStringLiteral("一定需要该教师代课吗？")));
    EXPECT_EQ(pending(w, t).size(), 60);
    dialogs->answerYes();
    click(w, g, busyAt);
    EXPECT_EQ(pending(w, t).size(), 80);
    EXPECT_EQ(shownBack(w, g, busyAt), adjust::colour::LightGrey);

    // The absent teacher's period changed on the temporary layer: asked too.
    const Period changed = all[4];
    QString& cell = gTeacherTimetable(2, changed.day, changed.period, absent);
    cell = cell.left(7) + QStringLiteral("999");
    const int f = freeCandidateGrid(w, { changed });
    ASSERT_GT(f, 0);
    dialogs->answerNo();
    click(w, f, changed);
    EXPECT_TRUE(dialogs->prompts.back().text.startsWith(QStringLiteral("　　请假教师") + Code(absent, 3)));
    EXPECT_TRUE(dialogs->prompts.back().text.endsWith(QStringLiteral("一定要安排该节再让其他教师代课吗？")));
    EXPECT_EQ(shownBack(w, f, changed), adjust::colour::White);

    // A period where the absent teacher has nothing.
    Period none;
    for (int p = 1; p <= gPeriodsPerDay && none.day == 0; ++p)
        if (gTeacherTimetable(2, all[0].day, p, absent).isEmpty()
            && gTeacherTimetable(2, all[0].day, p, t).isEmpty())
            none = { all[0].day, p };
    ASSERT_GT(none.day, 0);
    click(w, g, none);
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("请假教师该节无课！"));
    click(w, g, 0, 2);
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("所选星期或节次不在允许范围之内，请重新选择！"));

    // "右框中被选的课程" with no course chosen: the message and no entry; with one, the entry gives it.
    Period uFree;
    for (const Period& at : all)
        if ((at.day != three[0].day || at.period != three[0].period)
            && gTeacherTimetable(2, at.day, at.period, u).isEmpty())
            uFree = at;
    ASSERT_GT(uFree.day, 0);
    const qsizetype before = pending(w, u).size();
    rl.OptDkkc[1]->click();
    click(w, h, uFree);
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("　　请在“代课教师代上的课程”框里选择一个课程。"));
    EXPECT_EQ(pending(w, u).size(), before);
    EXPECT_FALSE(w.boxes().cmdDkqd()->isHidden());
    rl.LstDkkc->setCurrentRow(3);
    click(w, h, uFree);
    EXPECT_EQ(pending(w, u).right(3), QStringLiteral("003"));
}

TEST_F(FrmKbCandidatesTest, BlockingOpensTheFloatingWindowOnOneTeacherOfTheLongTermWeek)
{
    FrmKb& w = open();
    QAction* entry = w.commands().menuEntry(QStringLiteral("MnuBp"));
    EXPECT_EQ(entry->text(), QStringLiteral("教师课表指定位置不排..."));
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("F7")));
    const int teacher = someTeacher();

    // Two teachers, then the temporary layer with one: refused, no floating window.
    chooseTeacher(w, { teacher, teacher + 1 });
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(w.commands().Toolbar1Button(14)->isEnabled());
    entry->trigger();
    EXPECT_EQ(dialogs->prompts.back().text,
        QStringLiteral("　　请在教师框中选择一位需要指定某些节次不排的教师，再按本按钮或单击本菜单。"));
    chooseTeacher(w, { teacher });
    w.layers().lstCqls()->setCurrentRow(1);
    w.commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(dialogs->prompts.back().text, QStringLiteral("只能对于长期课表使用本功能！"));
    EXPECT_EQ(dialogs->prompts.back().kind, testkit::Prompt::Warning);
    EXPECT_EQ(dialogs->prompts.size(), 2u);
    EXPECT_FALSE(check::floatingWindow().isLoaded());
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));

    // The toolbar's "不排" on the long-term layer.
    w.layers().lstCqls()->setCurrentRow(0);
    const QStringList labels { w.commands().lblZt()->text(), w.commands().lblZt1()->text(),
        w.boxes().txtTs()->toPlainText() };
    w.commands().Toolbar1_ButtonClick(QStringLiteral("不排"));
    EXPECT_EQ(dialogs->prompts.size(), 2u) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_EQ(gOperationMode, QStringLiteral("不排"));
    EXPECT_EQ(gSavedOperationMode, QStringLiteral("查班"));
    EXPECT_EQ(w.commands().lblZt1()->text(), QStringLiteral("指定节次不排"));
    FrmJdkb* f = platform::Forms::find<FrmJdkb>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Frame1->title(), QStringLiteral("不排的原因（不入排课数据）"));
    QStringList reasons;
    for (int i = 0; i < f->List1->count(); ++i)
        reasons << f->List1->item(i)->text();
    EXPECT_EQ(reasons,
        (QStringList { QStringLiteral("删除不排"), QStringLiteral("学校规定╳"),
            QStringLiteral("教师要求不排●"), QStringLiteral("会议"), QStringLiteral("教研活动"),
            QStringLiteral("备课活动") }));
    EXPECT_EQ(f->List1->currentRow(), 2);
    EXPECT_EQ(f->LstCqls->currentRow(), 0);
    EXPECT_EQ(gTimetableLayer, 1);
    EXPECT_FALSE(f->MSFG->isHidden());

    // A free period clicked takes code 2 in both layers; "删除不排" on a free period writes nothing.
    Period free;
    for (int p = 1; p <= gPeriodsPerDay && free.day == 0; ++p)
        if (gTeacherTimetable(1, gFirstWeekday, p, teacher).isEmpty())
            free = { gFirstWeekday, p };
    ASSERT_GT(free.day, 0);
    const check::GridPlace place = check::singleWeekPlace(free.day, free.period);
    f->MSFG->setRow(place.row);
    f->MSFG->setCol(place.col);
    f->MSFG_Click(place.row, place.col);
    EXPECT_EQ(gTeacherTimetable(1, free.day, free.period, teacher), QStringLiteral("2"));
    EXPECT_EQ(gTeacherTimetable(2, free.day, free.period, teacher), QStringLiteral("2"));
    f->MSFG_Click(place.row, place.col); // lifted again
    f->List1->setCurrentRow(0);
    f->MSFG_Click(place.row, place.col);
    EXPECT_TRUE(gTeacherTimetable(1, free.day, free.period, teacher).isEmpty());
    EXPECT_TRUE(gTeacherTimetable(2, free.day, free.period, teacher).isEmpty());
    saveScreenshot(*f, QStringLiteral("FrmKb_blocking.png"));

    // Closing the floating window gives the state back, with its labels and hint.
    EXPECT_EQ(w.commands().lblZt()->text(), QStringLiteral("不排"));
    platform::Forms::unload<FrmJdkb>();
    EXPECT_EQ(gOperationMode, QStringLiteral("查班"));
    EXPECT_EQ((QStringList { w.commands().lblZt()->text(), w.commands().lblZt1()->text(),
                  w.boxes().txtTs()->toPlainText() }),
        labels);
}

} // namespace
