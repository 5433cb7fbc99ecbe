// The scheduling window's deletion, clearing and lock commands, driven offscreen on the demonstration school
// through their menu entries and toolbar drop-downs with scripted answers; after each the teacher and room
// timetables equal their rebuild.
#include "FrmKbFixture.h"

#include "adjust/KbCells.h"
#include "adjust/KbClearing.h"
#include "core/Backups.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/gui/Controls.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace Module1;

namespace {

// Each test opens the window, queues its answers before triggering a command, since the questions
// are asked while the command runs, and then checks the global timetables as well as the window.
// The tests change shared globals such as gPeriodsPerDay and gLastWeekday directly, so the order
// of those assignments against open() and the commands matters.
class FrmKbClearingTest : public FrmKbTest {
protected:
    // The school is copied and the globals are set before the window is entered. The result may be
    // null, so the tests assert on it before using it.
    FrmKb* open()
    {
        adjusttest::copyDemoSchool(tempDir.path());
        gInterfaceLevel = 1;
        gUsagePasswordState = 2;
        EXPECT_TRUE(EnterSchedulingWindow());
        FrmKb* w = platform::Forms::find<FrmKb>();
        if (w)
            clickFirstClass(*w);
        return w;
    }
    // The window after a command's reload has run.
    static FrmKb* afterReload()
    {
        // A reload is finished from the event loop, so events are run before the window is looked
        // up again. Callers must go on with the returned pointer: a reload may replace the window,
        // and tests that expect none check that the pointer is unchanged.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return platform::Forms::find<FrmKb>();
    }
    // Selects the classes of the box whose codes are given ("0701").
    static void selectClasses(FrmKb& w, const QStringList& codes)
    {
        // The old selection goes first so that exactly the named classes end up selected. A code
        // that is not in the box is skipped silently.
        w.classBox().lstBj()->clearSelection();
        for (int i = 0; i < w.classBox().lstBj()->count(); ++i)
            if (codes.contains(w.classBox().lstBj()->item(i)->text().left(4)))
                w.classBox().lstBj()->item(i)->setSelected(true);
    }
    static QStringList boxCodes(const QListWidget* box)
    {
        QStringList codes;
        // The first four characters are two digits of grade and two of class, so "0702" is grade
        // 7, class 2.
        for (int i = 0; i < box->count(); ++i)
            codes << box->item(i)->text().left(4);
        return codes;
    }
    // A lesson of the class's own (unified lessons, kept by the answers below, left out).
    static bool ownLesson(const QString& cell) { return cell.size() >= 10 && cell.at(9) < u'5'; }
    // The class's own lessons on the long-term layer.
    static int lessonsOf(int grade, int cls)
    {
        // Empty cells add nothing, because ownLesson checks the size before it reads the tenth
        // character. A '5' or higher there marks a lesson this count leaves out, so the result can
        // be 0 while unified lessons remain.
        int n = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                n += ownLesson(gClassTimetable(1, d, p, grade, cls)) ? 1 : 0;
        return n;
    }
    void expectTimetablesFollow(FrmKb& w)
    {
        // An empty string means that the stored timetables and a fresh rebuild agree.
        EXPECT_EQ(schedule::DifferenceFromRebuild(w.store()), QString());
        // The scheduled-class counter is kept apart from the per-class flags, so it is recounted
        // here to catch a command that updates one without the other.
        int flags = 0;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                flags += gClassScheduled(g, c) == 1 ? 1 : 0;
        EXPECT_EQ(gScheduledClassCount, flags);
    }
    // Makes the demonstration school keep make-up lessons apart: regular lessons up to period 6.
    static void separateMakeUpPeriods()
    {
        gMakeUpSeparate = 1;
        // The regular part spans all weekdays, so the period alone separates the two parts: 1 to 6
        // are regular, 7 and up are make-up.
        gRegularLastWeekday = gLastWeekday;
        gRegularLastPeriod = 6;
    }
};

TEST_F(FrmKbClearingTest, DeletingTwoClassesReloadsAndTheUndoTakesItBack)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // In Qt, setChecked does not emit clicked, so the handler is called by hand before the box is
    // read.
    w->classBox().optYp()->setChecked(true);
    w->classBox().OptYp_Click();
    const QStringList scheduled = boxCodes(w->classBox().lstBj());
    ASSERT_GE(scheduled.size(), 2);
    const QString first = scheduled[0], second = scheduled[1];
    const int g1 = first.left(2).toInt(), c1 = first.mid(2).toInt();
    // Taken before the deletion, as the undo at the end must bring back exactly this number.
    const int before = lessonsOf(g1, c1);
    ASSERT_GT(before, 0);
    selectClasses(*w, { first, second });
    dialogs->answerYes(); // the two classes
    dialogs->answerYes(); // delete their timetables
    dialogs->answerYes(); // for sure
    // Queued only when there are unified lessons to ask about; otherwise the answer would be left
    // over and allAnswersUsed would fail.
    if (gUnifiedLessonCount > 0)
        dialogs->answerYes(); // keep the unified lessons
    w->commands().menuEntry(QStringLiteral("MnuScbjkb"))->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　需要选择以下2个班级的课表吗？")));
    w = afterReload();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("删除课表操作已完成。")));
    EXPECT_TRUE(dialogs->allAnswersUsed());
    // Kept unified lessons do not count here, so 0 is expected even when some remain in the
    // class's timetable.
    EXPECT_EQ(lessonsOf(g1, c1), 0);
    EXPECT_EQ(gClassScheduled(g1, c1), 0);
    // With their lessons gone, both classes must now be listed under the other option.
    w->classBox().optWp()->setChecked(true);
    w->classBox().OptWp_Click();
    EXPECT_TRUE(boxCodes(w->classBox().lstBj()).contains(first));
    EXPECT_TRUE(boxCodes(w->classBox().lstBj()).contains(second));
    expectTimetablesFollow(*w);
    // The toolbar button and the menu entry both have to name the deletion as the step that can be
    // undone.
    EXPECT_EQ(w->commands().Toolbar1ButtonWidget(17)->text(), QStringLiteral("撤删"));
    EXPECT_TRUE(w->commands().Toolbar1ButtonWidget(17)->isEnabled());
    EXPECT_EQ(w->commands().menuEntry(QStringLiteral("MnuCx"))->text(), QStringLiteral("撤消删除"));
    QDir backups(BackupFolderForToday());
    EXPECT_FALSE(backups.entryList({ QStringLiteral("*删除被选班级课表前自动备份.txt") }).isEmpty());
    saveScreenshot(*w, QStringLiteral("FrmKb_after_deletion.png"));

    // Undo straight away: choosing a class in the box resets the undo command.
    w->commands().Toolbar1_ButtonClick(QStringLiteral("撤消"));
    w = afterReload();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(lessonsOf(g1, c1), before);
    EXPECT_EQ(gClassScheduled(g1, c1), 1);
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbClearingTest, DigitBoxesAndDayBoxEndOrAskAgain)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // With the parts kept apart, the command first asks for a digit that picks what to delete.
    separateMakeUpPeriods();
    selectClasses(*w, { QStringLiteral("0701") });
    struct Case {
        const char* answer;
        bool refused;
    };
    // "0" and an empty answer end the command quietly, while "4" and "-1" lie outside the accepted
    // digits and bring the refusal message.
    for (const Case& c :
        { Case { "0", false }, Case { "", false }, Case { "4", true }, Case { "-1", true } }) {
        // Cleared so that the size check below counts this case's prompts alone.
        dialogs->prompts.clear();
        dialogs->answerInput(QString::fromUtf8(c.answer));
        w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表中所有未锁定课"));
        EXPECT_EQ(dialogs->saw(QStringLiteral("请输入符合要求的数字！")), c.refused) << c.answer;
        // A refused digit gives two prompts, the input and the message; an ended command gives
        // just the input.
        EXPECT_EQ(dialogs->prompts.size(), c.refused ? 2u : 1u) << "one class: no class-list question";
        // The grid must be usable again on the early exits too.
        EXPECT_TRUE(w->grids().grid(0)->isEnabled());
    }
    // A day out of range asks again; 0 ends. A cycle of two weeks names both Sundays.
    gDaysPerWeek = 14;
    gLastWeekday = 14;
    gDayLabels(2, 14) = QStringLiteral("双周日");
    dialogs->prompts.clear();
    dialogs->answerInput(QStringLiteral("15"));
    dialogs->answerInput(QStringLiteral("0"));
    w->commands().menuEntry(QStringLiteral("MnuScbjMtkb"))->trigger();
    // Two answers make three prompts: the out-of-range message for 15 stands between the question
    // and its repeat, which 0 then ends.
    ASSERT_EQ(dialogs->prompts.size(), 3u);
    EXPECT_EQ(dialogs->prompts[0].text,
        QStringLiteral("　　要删除被选班级的星期几（1~14）的课？如果是单周日请输入7，双周日请输入14。"));
    EXPECT_EQ(dialogs->prompts[1].text, QStringLiteral("输入的星期不在允许的星期范围内，请重新输入。"));
    EXPECT_TRUE(platform::Forms::find<FrmKb>() == w);
}

TEST_F(FrmKbClearingTest, MakeUpPartDeletesOnlyMakeUpCellsAlsoUnderRegularView)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    separateMakeUpPeriods();
    // The full extent of the week is recorded before gPeriodsPerDay is narrowed to 6 below.
    // Without it the session would not hold the range that includes periods 7 and 8.
    w->session().mWholeWeekLastWeekday = gLastWeekday;
    w->session().mWholeWeekPeriods = gPeriodsPerDay;
    // Starting at period 1 it collects every cell, empty and unified ones included, so a lesson
    // that moved would show as a difference. For the make-up periods it takes the class's own
    // lessons only, since unified ones are kept and would hide a successful deletion.
    const auto cellsOf0702 = [](int firstPeriod, int lastPeriod) {
        QStringList cells;
        for (int d = gFirstWeekday; d <= 5; ++d)
            for (int p = firstPeriod; p <= lastPeriod; ++p)
                if (ownLesson(gClassTimetable(1, d, p, 7, 2)) || firstPeriod == 1)
                    cells << gClassTimetable(1, d, p, 7, 2);
        return cells;
    };
    const QStringList regular = cellsOf0702(1, 6);
    // Make-up lessons must exist beforehand, or the check for their absence would prove nothing.
    ASSERT_NE(cellsOf0702(7, 8).join(QString()), QString());
    gPeriodsPerDay = 6; // the window shows "正课"
    selectClasses(*w, { QStringLiteral("0702") });
    // The digit 3 picks the make-up part, as the confirmation text checked below shows.
    dialogs->answerInput(QStringLiteral("3"));
    dialogs->answerYes();
    if (gUnifiedLessonCount > 0)
        dialogs->answerYes(); // keep the unified lessons
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表、正课课表、补课课表"));
    w = afterReload();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("被选班级的补课课表将被删除，一定要删除被选班级的补课课表吗?")));
    EXPECT_EQ(cellsOf0702(1, 6), regular);
    EXPECT_EQ(cellsOf0702(7, 8).join(QString()), QString());
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbClearingTest, JointTeachingRefusalDeletesNothing)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QString cell = gClassTimetable(1, 1, 1, 7, 1);
    // The teacher's number is the three characters from index 3 of the cell.
    const int teacher = platform::ValInt(cell.mid(3, 3));
    // One joint-teaching record is set up as a column of four entries. The last entry is the
    // teacher read from the cell, the same one selected below, which is what provokes the refusal.
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    gJointTeachingCount = 1;
    gJointTeaching(1, 1) = 8;
    gJointTeaching(2, 1) = 1;
    gJointTeaching(3, 1) = 1;
    gJointTeaching(4, 1) = teacher;
    selectClasses(*w, { QStringLiteral("0701") });
    w->teacherBox().lstJs()->clearSelection();
    // Teacher numbers start at 1 and list rows at 0, so teacher 12 is row 11.
    w->teacherBox().lstJs()->item(teacher - 1)->setSelected(true);
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerYes(); // keep unified lessons
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("删除被选班级课表中某些教师的课"));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("的合教教师，不允许删除该班的合教教师的课。")));
    EXPECT_EQ(platform::Forms::find<FrmKb>(), w) << "no reload";
    EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1), cell);
    EXPECT_TRUE(w->grids().grid(0)->isEnabled());
}

// The commands on one course (of the selected classes, of every class) refuse while the course box has no
// current course, and go on to their questions once it has one; declined, nothing is deleted.
TEST_F(FrmKbClearingTest, CourseCommandsNeedACurrentCourse)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    selectClasses(*w, { QStringLiteral("0701") });
    // Every case below is either refused or declined, so this count has to hold throughout.
    const int before = lessonsOf(7, 1);
    ASSERT_GT(before, 0);
    // The cases use row 1, so the box needs at least two courses.
    ASSERT_GE(w->courseBox().lstKc()->count(), 2);
    struct Case {
        const char* command;
        void (KbClearingCommands::*run)();
        int courseRow; // -1: no current course
        bool refused;
    };
    const Case cases[] = {
        { "MnuScbjkbkc", &KbClearingCommands::MnuScbjkbkc_Click, -1, true },
        { "MnuQcqxkbkc", &KbClearingCommands::MnuQcqxkbkc_Click, -1, true },
        { "MnuScbjkbkc", &KbClearingCommands::MnuScbjkbkc_Click, 1, false },
        { "MnuQcqxkbkc", &KbClearingCommands::MnuQcqxkbkc_Click, 1, false },
    };
    const QString refusal = QStringLiteral("请在课程框中选择一个课程！");
    for (const Case& c : cases) {
        {
            // Blocking the signals keeps the row change from running the box's handlers, so the
            // command meets just the current row. The blocker ends with this scope, before the
            // command runs.
            const QSignalBlocker quiet(w->courseBox().lstKc());
            w->courseBox().lstKc()->setCurrentRow(c.courseRow);
        }
        dialogs->prompts.clear();
        // A refused command shows a message and asks nothing, so a queued answer would stay
        // unused.
        if (!c.refused)
            dialogs->answerNo(); // the command's first question
        (w->clearing().*c.run)();
        ASSERT_EQ(platform::Forms::find<FrmKb>(), w) << c.command << " no reload";
        EXPECT_EQ(dialogs->saw(refusal), c.refused) << c.command << " " << c.courseRow;
        ASSERT_EQ(dialogs->prompts.size(), 1u) << c.command;
        // Both outcomes show a single prompt, so its kind tells them apart: a question once a
        // course is current, otherwise the refusal.
        EXPECT_EQ(dialogs->prompts[0].kind == testkit::Prompt::Question, !c.refused) << c.command;
        EXPECT_TRUE(dialogs->allAnswersUsed()) << c.command;
        EXPECT_EQ(lessonsOf(7, 1), before) << c.command;
        EXPECT_TRUE(w->grids().grid(0)->isEnabled()) << c.command;
    }
}

TEST_F(FrmKbClearingTest, WholeWeekClearDeletesTheFileOnlyAfterACheckedBackup)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // The day's backup folder cannot be made: a file stands in its place.
    const QString folder = BackupFolderForToday();
    // The directory must go before a file can take its name. The file object closes at the end of
    // the block, and the file itself stays on disk.
    QDir().rmpath(folder);
    {
        QFile blocker(QDir::cleanPath(folder));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerYes();
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("清除全校课表、正课课表、补课课表"));
    // Although all questions were answered yes, a failed backup must leave the timetable file in
    // place and the program running.
    EXPECT_TRUE(QFile::exists(gTimetablePath));
    EXPECT_FALSE(windows::programEndRequested());
    EXPECT_TRUE(dialogs->saw(QStringLiteral("所以没有清除课表。")));

    QFile::remove(QDir::cleanPath(folder));
    // Measured now because the file no longer exists after the clearing.
    const qint64 size = QFileInfo(gTimetablePath).size();
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerYes();
    w->commands().menuEntry(QStringLiteral("MnuQcqxkb"))->trigger();
    EXPECT_FALSE(QFile::exists(gTimetablePath));
    EXPECT_TRUE(windows::programEndRequested());
    const QStringList copies = QDir(folder).entryList({ QStringLiteral("*清除所有全周课表前自动备份.txt") });
    // Exactly one copy also shows that the failed attempt left none behind.
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(QFileInfo(folder + '/' + copies[0]).size(), size);
}

TEST_F(FrmKbClearingTest, RegularClearKeepsLockedLessonsWhatEverAnEarlierCommandChose)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    separateMakeUpPeriods();
    w->session().mWholeWeekLastWeekday = gLastWeekday;
    w->session().mWholeWeekPeriods = gPeriodsPerDay;
    // "3.5" is 4: refused; "2.5" is 2.
    dialogs->answerYes();
    // Halves round to the even neighbour, so 3.5 goes up to 4, beyond the accepted digits, while
    // 2.5 goes down to 2 and picks the regular part.
    dialogs->answerInput(QStringLiteral("3.5"));
    w->commands().menuEntry(QStringLiteral("MnuQcqxkb"))->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请输入符合要求的数字！")));

    selectClasses(*w, { QStringLiteral("0701") });
    w->LstBj_Click();
    w->commands().menuEntry(QStringLiteral("MnuSdbjkb"))->trigger();
    const QString locked = gClassTimetable(1, 1, 1, 7, 1);
    // A '1' as the cell's tenth character marks the class's own lesson as locked.
    ASSERT_EQ(locked.mid(9, 1), QStringLiteral("1"));
    // These stand for choices left by an earlier deletion. The clearing must not take them over,
    // or the locked lesson would be lost.
    w->session().mDeleteLockedToo = 1;
    w->session().mDeleteUnifiedToo = 1;
    QStringList makeUp;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 7; p <= 8; ++p)
            makeUp << gClassTimetable(1, d, p, 7, 2);
    dialogs->prompts.clear();
    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("2.5"));
    dialogs->answerYes();
    w->commands().menuEntry(QStringLiteral("MnuQcqxkb"))->trigger();
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已清除了所有班级的正课课表，同时保存了课表文件的备份文件。")));
    EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1), locked);
    // Class 2 was not locked, so its lesson in the same period goes.
    EXPECT_TRUE(gClassTimetable(1, 1, 1, 7, 2).isEmpty());
    QStringList makeUpAfter;
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 7; p <= 8; ++p)
            makeUpAfter << gClassTimetable(1, d, p, 7, 2);
    EXPECT_EQ(makeUpAfter, makeUp) << "make-up lessons stay";
    // The count drops to 0 even though class 1 still holds locked lessons.
    EXPECT_EQ(gScheduledClassCount, 0);
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbClearingTest, RoomClearingTakesTheRoomsLessonsLockedOnesToo)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_GT(gRoomCount, 0);
    int room = 0, day = 0, period = 0;
    // Testing room == 0 in all three loops stops the whole search at the first match, so day and
    // period stay those of the room found.
    for (int r = 1; r <= gRoomCount && room == 0; ++r)
        for (int d = gFirstWeekday; d <= gLastWeekday && room == 0; ++d)
            for (int p = 1; p <= gPeriodsPerDay && room == 0; ++p)
                if (gRoomTimetable(1, d, p, r).size() == 10) {
                    room = r;
                    day = d;
                    period = p;
                }
    ASSERT_GT(room, 0);
    const QString roomCell = gRoomTimetable(1, day, period, room);
    // In a room's cell the grade is at index 3 and the class at index 5, two digits each.
    const int grade = roomCell.mid(3, 2).toInt(), cls = roomCell.mid(5, 2).toInt();
    // Locked first, to show that clearing by room takes locked lessons as well.
    adjust::LockCell(day, period, grade, cls);
    w->teacherBox().lstJshi()->clearSelection();
    w->teacherBox().lstJshi()->item(room - 1)->setSelected(true);
    for (int i = 0; i < 3; ++i)
        dialogs->answerYes();
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("清除全校课表中某些教室的课"));
    EXPECT_EQ(w->session().mDeleteScope, QStringLiteral("教室"));
    // The lesson must leave the class's timetable too, not just the room's.
    EXPECT_TRUE(gClassTimetable(1, day, period, grade, cls).isEmpty());
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            EXPECT_TRUE(gRoomTimetable(1, d, p, room).isEmpty()) << d << p;
    EXPECT_TRUE(dialogs->saw(QStringLiteral("的课，同时保存了课表文件的备份文件。")));
    expectTimetablesFollow(*w);
}

TEST_F(FrmKbClearingTest, LocksFollowTheClassGridAndTheChosenLessonMovesOn)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    int g = 0, c = 0;
    ASSERT_TRUE(w->classBox().selectedClass(g, c));
    const adjust::CellAddress first = adjust::CellOf(gFirstWeekday, 1);
    w->commands().Toolbar1_ButtonMenuClick(QStringLiteral("锁定被选班级的全部已排课"));
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        const QString cell = gClassTimetable(1, gFirstWeekday, p, g, c);
        if (!cell.isEmpty()) {
            // A lock leaves '1' or '3' in the tenth character; both count as locked.
            EXPECT_TRUE(cell.at(9) == u'1' || cell.at(9) == u'3') << p;
        }
    }
    EXPECT_EQ(w->grids().grid(0)->cellForeColor(first.row, first.col), adjust::colour::DarkRed);
    EXPECT_EQ(w->hasUnsavedChanges(), true);
    w->commands().menuEntry(QStringLiteral("MnuJsbjkb"))->trigger();
    // Unlocking returns the character to '0'. Reading index 9 relies on a lesson being in the
    // first cell.
    EXPECT_EQ(gClassTimetable(1, gFirstWeekday, 1, g, c).at(9), u'0');
    EXPECT_EQ(w->grids().grid(0)->cellForeColor(first.row, first.col), 0);
    expectTimetablesFollow(*w);

    // The one-lesson lock at the week's last lesson: the chosen cell wraps to the first day.
    const adjust::CellAddress last = adjust::CellOf(gLastWeekday, gPeriodsPerDay);
    // The one-lesson lock works on the grid's current cell, so row and column are set before the
    // button is pressed.
    w->grids().grid(0)->setRow(last.row);
    w->grids().grid(0)->setCol(last.col);
    const QString lastBefore = gClassTimetable(1, gLastWeekday, gPeriodsPerDay, g, c);
    w->commands().Toolbar1_ButtonClick(QStringLiteral("锁定"));
    EXPECT_EQ(w->grids().grid(0)->row(), first.row);
    EXPECT_EQ(w->grids().grid(0)->col(), first.col);
    const QString lockedLast = gClassTimetable(1, gLastWeekday, gPeriodsPerDay, g, c);
    // Only a '0' turns into '1'; any other content must come back unchanged. The empty check comes
    // first because index 9 does not exist in an empty cell.
    if (!lastBefore.isEmpty() && lastBefore.at(9) == u'0') {
        EXPECT_EQ(lockedLast.at(9), u'1');
    } else {
        EXPECT_EQ(lockedLast, lastBefore) << "unified, locked or free: unchanged";
    }
    // Without a selected teacher the teacher lock refuses.
    w->teacherBox().lstJs()->clearSelection();
    w->commands().menuEntry(QStringLiteral("MnuSdjskb"))->trigger();
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("请在教师框选择一名或多名未锁定的教师，再按本按钮或单击本菜单！")));
}

} // namespace
