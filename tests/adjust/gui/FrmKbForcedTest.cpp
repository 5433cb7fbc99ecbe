// The scheduling window's forced commands driven offscreen on the demonstration school through button 19's
// drop-down with scripted answers and grid clicks: the exchange of two periods of every day and of two
// weekdays, the exchange of two chosen periods, and the forced change of one lesson with its undo.
#include "FrmKbFixture.h"

#include "adjust/ForcedExchange.h"
#include "adjust/KbCells.h"
#include "adjust/KbLoad.h"
#include "adjust/gui/FrmRl.h"
#include "check/FloatingGrid.h"
#include "check/gui/FrmJdkb.h"
#include "core/Backups.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/state/PrintWindowLink.h"
#include "platform/Gbk.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/TimetableRebuild.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <map>
#include <vector>

using namespace Module1;

namespace {

constexpr int kGrey = adjust::colour::LightGrey;
constexpr int kOrange = 0x0080FF;
constexpr int kYellow = adjust::colour::Yellow;
constexpr int kMeeting = 14; // 班会, the whole-school unified lesson on Friday, period 8

class FrmKbForcedTest : public FrmKbTest {
protected:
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
    static FrmKb* afterReload()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return platform::Forms::find<FrmKb>();
    }
    // Button 19's drop-down entry of that text.
    static void runForced(FrmKb& w, const QString& text)
    {
        for (QAction* entry : w.commands().Toolbar1ButtonMenu(19)->actions())
            if (entry->text() == text) {
                ASSERT_TRUE(entry->isEnabled()) << text.toStdString();
                entry->trigger();
                return;
            }
        FAIL() << "no entry " << text.toStdString();
    }
    static void click(FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        platform::TimetableGrid* g = w.grids().grid(0);
        g->setRow(a.row);
        g->setCol(a.col);
        emit g->clicked(a.row, a.col);
    }
    static int back(const FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        return w.grids().grid(0)->cellBackColor(a.row, a.col);
    }
    static QString text(const FrmKb& w, int day, int period)
    {
        const adjust::CellAddress a = adjust::CellOf(day, period);
        return w.grids().grid(0)->textMatrix(a.row, a.col);
    }
    static std::vector<std::pair<int, int>> classes()
    {
        std::vector<std::pair<int, int>> out;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int c = 1; c <= gClassesPerGrade[g]; ++c)
                out.push_back({ g, c });
        return out;
    }
    QString conditionsText() const { return platform::gbk::decode(fileBytes(gConditionsPath)); }
    static QStringList backups() { return QDir(BackupFolderForToday()).entryList(QDir::Files); }
    static int inputs(const testkit::ScriptedDialogs& d)
    {
        int n = 0;
        for (const testkit::Prompt& p : d.prompts)
            n += p.kind == testkit::Prompt::Input ? 1 : 0;
        return n;
    }
    void expectBackToClassView(FrmKb* w)
    {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(gOperationMode, u"查班");
        EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
        EXPECT_TRUE(dialogs->allAnswersUsed());
    }
    const QString periodsEntry = QStringLiteral("强行交换全校所有班级每天第A节和第B节的课表");
    const QString weekdaysEntry = QStringLiteral("强行交换全校所有班级星期A和星期B每节的课表");
    const QString pairEntry = QStringLiteral("强行对全校所有班级课表的被选2节同时对调");
    const QString changeEntry = QStringLiteral("强行修改某班级课表");
};

TEST_F(FrmKbForcedTest, PeriodsSevenAndEightMoveTheClassMeetingInEveryClassAndInTheConditions)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(conditionsText().contains(QStringLiteral("5,0000,0508,014,")));
    const auto before = gClassTimetable;
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("7"));
    dialogs->answerInput(QStringLiteral("8"));
    dialogs->answerYes();
    runForced(*w, periodsEntry);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("需要把全校所有班级每天第7节（黄色）第和第8节（紫色）对调吗？")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("已经把全校所有班级全周每天的第7节和第8节对调")));
    w = afterReload();
    expectBackToClassView(w);
    EXPECT_TRUE(conditionsText().contains(QStringLiteral("5,0000,0507,014,")));
    for (const auto& [g, c] : classes())
        for (int layer = 1; layer <= 2; ++layer) {
            EXPECT_EQ(gClassTimetable(layer, 5, 7, g, c).left(3).toInt(), kMeeting) << g << '/' << c;
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                EXPECT_EQ(gClassTimetable(layer, d, 8, g, c), before(1, d, 7, g, c))
                    << g << '/' << c << ' ' << d;
        }
    const QStringList copies = backups();
    EXPECT_EQ(copies.filter(QStringLiteral("_Kb_")).filter(periodsEntry).size(), 1);
    EXPECT_EQ(copies.filter(QStringLiteral("_Qxsz_")).filter(periodsEntry).size(), 1);
}

// Periods blocked with "不排" in this opening move with their periods: a teacher free at period 2 and
// teaching at period 3 keeps period 3 free after periods 2 and 3 are exchanged, where his lesson left, and
// the report says so; blocks set before and blocks still being set in the floating window alike. A block
// that a lesson stands on when the window is entered again is named in the window's hints.
TEST_F(FrmKbForcedTest, ExchangeMovesTheBlockedPeriodsWithTheirPeriods)
{
    check::registerFloatingWindow();
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // A teacher with lessons at period 3 on days when period 2 is free.
    int teacher = 0;
    std::vector<int> days;
    for (int t = 1; t <= gTeacherCount && days.size() < 3; ++t) {
        days.clear();
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            if (gTeacherTimetable(1, d, 2, t).isEmpty() && gTeacherTimetable(1, d, 3, t).size() == 10
                && gTeacherTimetable(1, d, 3, t).at(3) != u'9')
                days.push_back(d);
        teacher = t;
    }
    ASSERT_GE(days.size(), 3u);
    days.resize(3);
    std::map<int, QString> lessons; // the teacher's lesson at period 3, by day
    for (const int d : days)
        lessons[d] = gTeacherTimetable(1, d, 3, teacher);

    // "会议" at period 2 of the first two days, the floating window closed; then of the third day, the
    // floating window left open.
    QListWidget* box = w->teacherBox().lstJs();
    for (int i = 0; i < box->count(); ++i)
        if (platform::ValInt(box->item(i)->text().left(3)) == teacher) {
            box->clearSelection();
            box->setCurrentItem(box->item(i));
            box->item(i)->setSelected(true);
        }
    w->teacherBox().LstJs_MouseDown(Qt::LeftButton);
    const auto block = [&](std::initializer_list<int> on) {
        w->commands().menuEntry(QStringLiteral("MnuBp"))->trigger();
        FrmJdkb* f = platform::Forms::find<FrmJdkb>();
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(gOperationMode, u"不排");
        f->List1->setCurrentRow(3);
        for (const int d : on) {
            const check::GridPlace place = check::singleWeekPlace(d, 2);
            f->MSFG->setRow(place.row);
            f->MSFG->setCol(place.col);
            f->MSFG_Click(place.row, place.col);
            ASSERT_EQ(gTeacherTimetable(1, d, 2, teacher), u"6") << d;
        }
    };
    block({ days[0], days[1] });
    platform::Forms::find<FrmJdkb>()->CmdGb_Click();
    block({ days[2] });

    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("2"));
    dialogs->answerInput(QStringLiteral("3"));
    dialogs->answerYes();
    runForced(*w, periodsEntry);
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("节对调。用“不排”指定的3个教师不排节次也随着对调。如果还需要对调其他课")));
    w = afterReload();
    expectBackToClassView(w);
    for (const int d : days)
        for (int layer = 1; layer <= 2; ++layer) {
            EXPECT_EQ(gTeacherTimetable(layer, d, 3, teacher), u"6") << d;
            EXPECT_EQ(gTeacherTimetable(layer, d, 2, teacher), lessons[d]) << d;
        }
    EXPECT_FALSE(gLoadWarnings.contains(QStringLiteral("没有保留"))) << gLoadWarnings.toStdString();

    // A block whose period holds a lesson of the teacher is dropped and named.
    const int d = days.front();
    w->session().mBlockedPeriodEdits[{ teacher, d, 2 }] = QStringLiteral("7");
    gLoadWarnings.clear();
    adjust::PutBackBlockedPeriods(w->session());
    EXPECT_EQ(gTeacherTimetable(1, d, 2, teacher), lessons[d]);
    EXPECT_EQ(gLoadWarnings,
        QStringLiteral("　　") + NumberZeroPadded(3, teacher) + schedule::checks::teacherName(teacher)
            + DayPeriodText(d, 2)
            + QStringLiteral("用“不排”指定的不排（教研活动）因为该节已经有课，没有保留。\r\n"));
}

TEST_F(FrmKbForcedTest, InputBoxesEndOnZeroAndAskAgainOutsideTheDay)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QByteArray timetable = fileBytes(gTimetablePath), conditions = fileBytes(gConditionsPath);
    // "abc" ends at A: the whole-school view stays with its state word, nothing exchanged.
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("abc"));
    runForced(*w, periodsEntry);
    EXPECT_EQ(inputs(*dialogs), 1);
    EXPECT_EQ(platform::Forms::find<FrmKb>(), w) << "no reload";
    EXPECT_EQ(gOperationMode, u"强行交换全校所有班级每天第A节和第B节课表");
    EXPECT_EQ(w->grids().title(0)->text(), u"全校所有班级课表");
    EXPECT_EQ(back(*w, 5, 8), kOrange);
    EXPECT_EQ(text(*w, 5, 8), gCourseNames[kMeeting]);
    EXPECT_EQ(back(*w, 1, 1), kGrey);
    EXPECT_TRUE(text(*w, 1, 1).isEmpty());
    saveScreenshot(*w, QStringLiteral("FrmKb_whole_school_view.png"));

    // 9 is past the day, 2.5 is period 2; B equal to A asks again, cancel ends.
    dialogs->prompts.clear();
    dialogs->answerYes();
    dialogs->answerYes();
    for (const char* answer : { "9", "2.5", "2", "" })
        dialogs->answerInput(QString::fromLatin1(answer));
    runForced(*w, periodsEntry);
    EXPECT_EQ(inputs(*dialogs), 4);
    EXPECT_TRUE(dialogs->prompts.back().text.contains(QStringLiteral("B是第几节（1~8）？")));
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        EXPECT_EQ(back(*w, d, 2), kYellow) << d;
    EXPECT_EQ(back(*w, 5, 8), kOrange);
    EXPECT_EQ(fileBytes(gTimetablePath), timetable);
    EXPECT_EQ(fileBytes(gConditionsPath), conditions);

    // The class meeting at A loses its orange.
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("8"));
    dialogs->answerInput(QStringLiteral("0"));
    runForced(*w, periodsEntry);
    EXPECT_EQ(back(*w, 5, 8), kYellow);
    EXPECT_EQ(back(*w, 2, 2), kGrey);
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmKbForcedTest, WeekdayExchangeNamesTheDayMarksAndMovesEveryPeriod)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const auto before = gClassTimetable;
    gDayLabels(0, 1) = QStringLiteral("日");
    gDayLabels(0, 5) = QStringLiteral("㈠");
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("6")); // past the week
    dialogs->answerInput(QStringLiteral("1"));
    dialogs->answerInput(QStringLiteral("5"));
    dialogs->answerYes();
    runForced(*w, weekdaysEntry);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("A是星期几（1~5）？")));
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("　　需要把全校所有班级星期日各节（黄色）和星期㈠各节（紫色）对调吗？")));
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("已经把全校所有班级星期日各节（黄色）和星期㈠各节（紫色）对调。")));
    w = afterReload();
    expectBackToClassView(w);
    for (const auto& [g, c] : classes())
        for (int p = 1; p <= gPeriodsPerDay; ++p) {
            EXPECT_EQ(gClassTimetable(1, 1, p, g, c), before(1, 5, p, g, c)) << g << '/' << c << ' ' << p;
            EXPECT_EQ(gClassTimetable(2, 5, p, g, c), before(1, 1, p, g, c)) << g << '/' << c << ' ' << p;
        }
    EXPECT_TRUE(conditionsText().contains(QStringLiteral("5,0000,0108,014,")));
}

TEST_F(FrmKbForcedTest, DeclinedExchangeReentersWithFilesAsTheyWere)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    const QByteArray timetable = fileBytes(gTimetablePath), conditions = fileBytes(gConditionsPath);
    dialogs->answerYes();
    dialogs->answerYes();
    dialogs->answerInput(QStringLiteral("1"));
    dialogs->answerInput(QStringLiteral("2"));
    dialogs->answerNo();
    runForced(*w, periodsEntry);
    w = afterReload();
    expectBackToClassView(w);
    EXPECT_EQ(fileBytes(gTimetablePath), timetable);
    EXPECT_EQ(fileBytes(gConditionsPath), conditions);
    // The backup of the command stays.
    EXPECT_EQ(backups().filter(periodsEntry).size(), 2);
}

// The conditions file is written with the school name the program registered (the welcome window's), which
// an exchange with unified lessons writes into the file: when it differs from the file's own name the user
// is told before anything is written; with the same name nothing is said and the file keeps its name.
TEST_F(FrmKbForcedTest, AnExchangeTellsBeforeTheConditionsFileTakesTheRegisteredSchoolName)
{
    const QString fileName = QStringLiteral("清河市第七初级中学");
    struct Case {
        QString registered; // "" : none registered, the file's name is taken when the file is read
        bool told;
    };
    for (const Case& c : { Case { QStringLiteral("清河市第一实验中学"), true }, Case { QString(), false } }) {
        SCOPED_TRACE(c.registered.toStdString());
        platform::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gConditionsLoaded = 0;
        gSchoolFullName = c.registered;
        FrmKb* w = open();
        ASSERT_NE(w, nullptr);
        ASSERT_GT(gUnifiedLessonCount, 0);
        ASSERT_EQ(adjust::ConditionsFileSchoolName(gConditionsPath), fileName);
        dialogs->prompts.clear();
        dialogs->answerYes();
        dialogs->answerYes();
        dialogs->answerInput(QStringLiteral("1"));
        dialogs->answerInput(QStringLiteral("2"));
        dialogs->answerYes();
        runForced(*w, periodsEntry);
        w = afterReload();
        expectBackToClassView(w);
        const QStringList said = dialogs->texts();
        const auto firstWith = [&said](const QString& words) {
            for (qsizetype i = 0; i < said.size(); ++i)
                if (said[i].contains(words))
                    return i;
            return qsizetype(-1);
        };
        const qsizetype note = firstWith(QStringLiteral("学校全称将随之改为"));
        const qsizetype input = firstWith(QStringLiteral("A是第几节"));
        if (c.told) {
            ASSERT_GE(note, 0);
            EXPECT_TRUE(said[note].contains(fileName));
            EXPECT_TRUE(said[note].contains(c.registered));
            EXPECT_LT(note, input); // before the exchange is even chosen
            EXPECT_EQ(adjust::ConditionsFileSchoolName(gConditionsPath), c.registered);
        } else {
            EXPECT_EQ(note, -1);
            EXPECT_EQ(adjust::ConditionsFileSchoolName(gConditionsPath), fileName);
        }
        EXPECT_TRUE(conditionsText().contains(QStringLiteral("5,0000,0508,014,")));
    }
}

TEST_F(FrmKbForcedTest, WithoutTheSaveRightNoExchangeStarts)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    gUsagePasswordState = 0;
    const QByteArray timetable = fileBytes(gTimetablePath), conditions = fileBytes(gConditionsPath);
    const auto before = gClassTimetable;
    for (const QString& entry : { periodsEntry, weekdaysEntry, pairEntry }) {
        dialogs->prompts.clear();
        dialogs->answerYes();
        dialogs->answerYes();
        runForced(*w, entry);
        EXPECT_TRUE(dialogs->saw(QStringLiteral("没有保存文件的权限，不能保存课表文件！")))
            << entry.toStdString();
        EXPECT_EQ(inputs(*dialogs), 0);
        EXPECT_EQ(gOperationMode, u"查班");
    }
    EXPECT_TRUE(dialogs->allAnswersUsed());
    EXPECT_EQ(fileBytes(gTimetablePath), timetable);
    EXPECT_EQ(fileBytes(gConditionsPath), conditions);
    EXPECT_TRUE(gClassTimetable == before);
    EXPECT_FALSE(QDir(BackupFolderForToday()).exists());
}

TEST_F(FrmKbForcedTest, TwoChosenPeriodsAreExchangedInEveryClass)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    // A locked lesson in the first class goes along like any other.
    gClassTimetable(1, 1, 1, 7, 1)[9] = u'1';
    gClassTimetable(2, 1, 1, 7, 1)[9] = u'1';
    dialogs->answerYes();
    dialogs->answerYes();
    runForced(*w, pairEntry);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在班级课表上选择需要强行对调的两节课。")));
    EXPECT_EQ(gOperationMode, u"强行全校被选2节对调");
    EXPECT_EQ(w->commands().lblZt1()->text(), u"强行调课");
    EXPECT_EQ(w->grids().title(0)->text(), u"全校所有班级课表");
    EXPECT_FALSE(w->grids().grid(1)->isVisible());
    saveScreenshot(*w, QStringLiteral("FrmKb_pair_exchange.png"));
    EXPECT_EQ(back(*w, 5, 8), kOrange);
    EXPECT_EQ(back(*w, 1, 1), kGrey);
    EXPECT_EQ(w->teacherBox().lstJs()->item(0)->text(), u"000无");
    EXPECT_TRUE(w->courseBox().lstKc()->item(0)->text().startsWith(u"000不排"));
    EXPECT_EQ(backups().filter(QStringLiteral("强行对全校所有班级课表的被选2节同时对调前")).size(), 2);

    // The first cell clicked again is unchosen.
    click(*w, 1, 1);
    EXPECT_EQ(back(*w, 1, 1), kYellow);
    EXPECT_EQ(w->session().mExchangeMarks, u"0");
    EXPECT_EQ(w->commands().lblZt()->text(), u"强行对调");
    click(*w, 1, 1);
    EXPECT_EQ(back(*w, 1, 1), kGrey);
    EXPECT_EQ(w->session().mExchangeWeekday, 0);

    // No gives both cells their colours back.
    click(*w, 5, 8);
    dialogs->answerNo();
    click(*w, 1, 1);
    EXPECT_EQ(w->session().mExchangeMarks, u"10");
    EXPECT_EQ(w->session().mExchangeWeekday, 0);
    EXPECT_EQ(back(*w, 5, 8), kOrange);
    EXPECT_EQ(back(*w, 1, 1), kGrey);

    const auto before = gClassTimetable;
    const QString meetingAt = QStringLiteral("5,0000,0508,014,");
    ASSERT_TRUE(conditionsText().contains(meetingAt));
    click(*w, 5, 8);
    EXPECT_EQ(w->session().mExchangeMarks, u"1");
    dialogs->answerYes();
    click(*w, 1, 1);
    EXPECT_EQ(w->session().mExchangeMarks, u"10");
    EXPECT_TRUE(dialogs->saw(
        QStringLiteral("　　需要把全校所有班级的星期五第8节（黄色）和星期一第1节（紫色）对调吗？")));
    EXPECT_TRUE(dialogs->saw(QStringLiteral("　　已经把全校所有班级的星期五第8节和星期一第1节对调。")));
    w = afterReload();
    expectBackToClassView(w);
    EXPECT_TRUE(conditionsText().contains(QStringLiteral("5,0000,0101,014,")));
    for (const auto& [g, c] : classes())
        for (int layer = 1; layer <= 2; ++layer) {
            EXPECT_EQ(gClassTimetable(layer, 1, 1, g, c), before(layer, 5, 8, g, c)) << g << '/' << c;
            EXPECT_EQ(gClassTimetable(layer, 5, 8, g, c), before(layer, 1, 1, g, c)) << g << '/' << c;
        }
    EXPECT_EQ(gClassTimetable(1, 5, 8, 7, 1).at(9), u'1');
}

TEST_F(FrmKbForcedTest, AClassChosenInTheClassBoxLeavesTheForcedStates)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    for (const QString& entry : { pairEntry, periodsEntry, changeEntry }) {
        dialogs->answerYes();
        if (entry != changeEntry)
            dialogs->answerYes();
        if (entry == periodsEntry)
            dialogs->answerInput(QStringLiteral("0"));
        runForced(*w, entry);
        ASSERT_NE(gOperationMode, u"查班") << entry.toStdString();
        clickFirstClass(*w);
        EXPECT_EQ(gOperationMode, u"查班") << entry.toStdString();
        EXPECT_TRUE(w->grids().title(0)->text().startsWith(gClassNames(7, 1).trimmed()))
            << entry.toStdString();
        EXPECT_TRUE(w->grids().grid(1)->isVisible()) << entry.toStdString();
    }
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(FrmKbForcedTest, ForcedChangeOfOneLessonAndItsUndo)
{
    adjusttest::copyDemoSchool(tempDir.path());
    gInterfaceLevel = 1;
    gUsagePasswordState = 2;
    ASSERT_TRUE(EnterSchedulingWindow());
    FrmKb* w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    // No class on the grid: the information, no question.
    w->grids().title(0)->clear();
    w->forced().MnuQxgk_Click();
    ASSERT_EQ(dialogs->prompts.size(), 1u);
    EXPECT_EQ(dialogs->prompts[0].kind, testkit::Prompt::Info);
    EXPECT_TRUE(dialogs->prompts[0].text.startsWith(u"在“班级”框的某班级上单击"));

    clickFirstClass(*w);
    ASSERT_TRUE(w->grids().title(0)->text().startsWith(gClassNames(7, 1).trimmed()));
    dialogs->answerYes();
    runForced(*w, changeEntry);
    EXPECT_EQ(gOperationMode, u"强行改课");
    EXPECT_EQ(w->teacherBox().lstJs()->item(0)->text(), u"000无");
    EXPECT_TRUE(w->courseBox().lstKc()->item(0)->text().startsWith(u"000空课"));
    saveScreenshot(*w, QStringLiteral("FrmKb_forced_change.png"));

    // A click with no teacher chosen is refused.
    const auto choose = [w](int teacherRow, int course) {
        QListWidget* teachers = w->teacherBox().lstJs();
        const QSignalBlocker quietTeachers(teachers);
        teachers->clearSelection();
        if (teacherRow >= 0)
            teachers->item(teacherRow)->setSelected(true);
        const QSignalBlocker quietCourses(w->courseBox().lstKc());
        w->courseBox().lstKc()->setCurrentRow(course);
        const QSignalBlocker quietRooms(w->teacherBox().lstJshi());
        w->teacherBox().lstJshi()->clearSelection();
    };
    choose(-1, 3);
    dialogs->prompts.clear();
    click(*w, 1, 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("请在教师框中选择任课教师")));

    // "000无" and no room: course 3 without teacher or room. The old course is taught jointly with another
    // teacher, whose lesson stays: the user is told.
    const QString old = gClassTimetable(1, 1, 1, 7, 1);
    ASSERT_EQ(gJointTeachingCount, 0);
    gJointTeachingCount = 1;
    gJointTeaching.redim({ { 1, 4 }, { 1, 1 } });
    gJointTeaching(1, 1) = 7;
    gJointTeaching(2, 1) = 1;
    gJointTeaching(3, 1) = old.left(3).toInt();
    gJointTeaching(4, 1) = gTeacherCount;
    choose(0, 3);
    click(*w, 1, 1);
    EXPECT_TRUE(
        dialogs->saw(QStringLiteral("有合教教师") + platform::TrimRight(gTeacherNames(0, gTeacherCount))
            + QStringLiteral("，该教师的同节没有强行改课")));
    gJointTeachingCount = 0;
    EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1).left(9), u"003000000");
    const QString firstRecord = w->session().mUnsavedChange;
    EXPECT_TRUE(firstRecord.startsWith(QStringLiteral("07010101") + old.left(9) + u'0'));
    EXPECT_EQ(w->commands().menuEntry(QStringLiteral("MnuCx"))->text(), u"撤消强行改课");
    EXPECT_EQ(w->commands().menuEntry(QStringLiteral("MnuCx"))->iconText(), u"撤改");
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuCx"))->isEnabled());

    // A teacher busy at that period: Xg asks, No changes nothing and keeps the record.
    const int busy = gClassTimetable(1, 1, 2, 7, 2).mid(3, 3).toInt();
    ASSERT_GT(busy, 0);
    const QString declined = gClassTimetable(1, 1, 2, 7, 1);
    choose(busy, 3);
    dialogs->answerNo();
    click(*w, 1, 2);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("教师课表")));
    EXPECT_EQ(gClassTimetable(1, 1, 2, 7, 1), declined);
    EXPECT_EQ(w->session().mUnsavedChange, firstRecord);

    // A second change leaves only its own record; F9 takes back that one.
    const QString oldSecond = gClassTimetable(1, 1, 3, 7, 1);
    choose(0, 3);
    click(*w, 1, 3);
    EXPECT_TRUE(w->session().mUnsavedChange.startsWith(u"07010103"));
    w->commands().menuEntry(QStringLiteral("MnuCx"))->trigger();
    EXPECT_EQ(gClassTimetable(1, 1, 3, 7, 1).left(9), oldSecond.left(9));
    EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1).left(9), u"003000000");
    EXPECT_EQ(gOperationMode, u"查班");
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// A click on the class grid in "强行改课" refuses, in this order, without a class current in the class box,
// without a course current in the course box, and unless exactly one teacher box item is selected ("000无"
// counts as one); nothing changes.
TEST_F(FrmKbForcedTest, ForcedChangeNeedsTheClassTheCourseAndOneTeacher)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    dialogs->answerYes();
    runForced(*w, changeEntry);
    ASSERT_EQ(gOperationMode, u"强行改课");
    const int classRow = w->classBox().lstBj()->currentRow();
    ASSERT_GE(classRow, 0);
    const QString cell = gClassTimetable(1, 1, 1, 7, 1);
    struct Case {
        int classRow; // -1: none current
        int courseRow;
        std::vector<int> teacherRows;
        const char* refusal;
    };
    const Case cases[] = {
        { -1, 3, { 1 }, "请在班级框中选择需改班级" },
        { classRow, -1, { 1 }, "请在课程框中选择改后课程" },
        { classRow, 3, {}, "请在教师框中选择任课教师" },
        { classRow, 3, { 0, 1 }, "只能选一位教师！重选！" },
        { classRow, 3, { 1, 2 }, "只能选一位教师！重选！" },
    };
    for (const Case& c : cases) {
        {
            const QSignalBlocker quiet(w->classBox().lstBj());
            w->classBox().lstBj()->setCurrentRow(c.classRow, QItemSelectionModel::NoUpdate);
        }
        {
            const QSignalBlocker quiet(w->courseBox().lstKc());
            w->courseBox().lstKc()->setCurrentRow(c.courseRow);
        }
        {
            const QSignalBlocker quiet(w->teacherBox().lstJs());
            w->teacherBox().lstJs()->clearSelection();
            for (const int row : c.teacherRows)
                w->teacherBox().lstJs()->item(row)->setSelected(true);
        }
        dialogs->prompts.clear();
        click(*w, 1, 1);
        EXPECT_TRUE(dialogs->saw(QString::fromUtf8(c.refusal))) << c.refusal;
        EXPECT_EQ(dialogs->prompts.size(), 1u) << c.refusal;
        EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1), cell) << c.refusal;
        EXPECT_EQ(gOperationMode, u"强行改课") << c.refusal;
    }
}

// A lesson of 初一１班 forced onto a teacher who teaches 初一２班 at that period: the window opened again
// knows it, from its mark, as a lesson forced over a taken teacher, as it knows one the scheduler forced. It
// gets its conflict record back (the teacher's cell shows 初一２班's lesson, which the record keeps), the
// class and teacher timetables agree about it, and the load asks nothing about deleting 初一１班.
TEST_F(FrmKbForcedTest, ReopenedWindowKnowsTheForcedLessonAndAsksNothing)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    dialogs->answerYes();
    runForced(*w, changeEntry);
    ASSERT_EQ(gOperationMode, u"强行改课");
    const int busy = gClassTimetable(1, 1, 2, 7, 2).mid(3, 3).toInt();
    const int course = gClassTimetable(1, 1, 2, 7, 2).left(3).toInt();
    ASSERT_GT(busy, 0);
    {
        QListWidget* teachers = w->teacherBox().lstJs();
        const QSignalBlocker quietTeachers(teachers);
        teachers->clearSelection();
        for (int i = 0; i < teachers->count(); ++i)
            teachers->item(i)->setSelected(platform::ValInt(teachers->item(i)->text().left(3)) == busy);
        const QSignalBlocker quietCourses(w->courseBox().lstKc());
        for (int i = 0; i < w->courseBox().lstKc()->count(); ++i)
            if (platform::ValInt(w->courseBox().lstKc()->item(i)->text().left(3)) == course)
                w->courseBox().lstKc()->setCurrentRow(i);
        const QSignalBlocker quietRooms(w->teacherBox().lstJshi());
        w->teacherBox().lstJshi()->clearSelection();
    }
    dialogs->answerYes(); // the teacher has a lesson then: change all the same
    click(*w, 1, 2);
    ASSERT_EQ(gClassTimetable(1, 1, 2, 7, 1).mid(3, 3).toInt(), busy);
    // Saved and closed, then opened again.
    w->MnuBc_Click();
    dialogs->answerYes();
    w->MnuGb_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogs->prompts.clear();
    dialogs->answerDefault(); // the timetables are kept
    ASSERT_TRUE(EnterSchedulingWindow());
    EXPECT_TRUE(dialogs->texts().filter(QStringLiteral("班级课表和教师课表不一致")).isEmpty())
        << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(dialogs->texts().filter(QStringLiteral("课表不同")).isEmpty())
        << dialogs->texts().join(u'\n').toStdString();
    w = platform::Forms::find<FrmKb>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gClassTimetable(1, 1, 2, 7, 1).at(9), u'2');
    const QString other = gClassTimetable(1, 1, 2, 7, 2);
    EXPECT_EQ(gTeacherTimetable(1, 1, 2, busy), TeacherLessonCellText(course, 7, 2, other.mid(6, 3).toInt()));
    ASSERT_EQ(w->session().mConflictRecords.size(), 1u);
    const schedule::ConflictRecord& record = w->session().mConflictRecords[0];
    EXPECT_EQ(record.grade * 100 + record.cls, 701);
    EXPECT_EQ(record.displacedTeacherCell, gTeacherTimetable(1, 1, 2, busy));
    EXPECT_EQ(schedule::DifferenceFromRebuild(w->store()), QString());
    // 初一１班 waits among the classes not finished, its forced lesson shown as forced.
    clickFirstClass(*w);
    ASSERT_TRUE(w->grids().title(0)->text().startsWith(platform::TrimRight(gClassNames(7, 1))));
    const adjust::CellAddress forced = adjust::CellOf(1, 2);
    EXPECT_EQ(w->grids().grid(0)->cellBackColor(forced.row, forced.col), adjust::colour::Forced);
}

TEST_F(FrmKbForcedTest, TemporaryForcedChangeTakesTheCalendarRange)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    gTempChangeRecordsPath = tempDir.filePath(QStringLiteral("demo_Dk.txt"));
    w->layers().lstCqls()->setCurrentRow(1);
    w->LstCqls_Click();
    dialogs->answerYes();
    w->forced().MnuQxgk_Click();
    FrmRl* calendar = platform::Forms::find<FrmRl>();
    ASSERT_NE(calendar, nullptr) << "the calendar opens on entry";
    QListWidget* teachers = w->teacherBox().lstJs();
    {
        const QSignalBlocker quiet(teachers);
        teachers->clearSelection();
        teachers->item(0)->setSelected(true);
        w->courseBox().lstKc()->setCurrentRow(0);
    }
    // A start after the end changes nothing.
    calendar->DTPicker1->setDate(calendar->DTPicker2->date().addDays(1));
    const QString before = gClassTimetable(2, 1, 1, 7, 1);
    const QByteArray records = fileBytes(gTempChangeRecordsPath);
    click(*w, 1, 1);
    EXPECT_TRUE(dialogs->saw(QStringLiteral("开始日期不可在结束日期之后！")));
    EXPECT_EQ(gClassTimetable(2, 1, 1, 7, 1), before);
    EXPECT_EQ(fileBytes(gTempChangeRecordsPath), records);

    // A range in order: the change is made on the temporary layer and recorded with the range.
    calendar->DTPicker1->setDate(calendar->DTPicker2->date().addDays(-2));
    // Its notices printed: composed, and the print window asked for on them in the mode "修改".
    QStringList captions;
    output::PrintWindowCalls& link = output::printWindowLink();
    const auto openBefore = link.openWithCaption;
    link.openWithCaption = [&](const QString& caption) { captions << caption; };
    gChangeNoticeTexts.fill(QString());
    const QString modeBefore = gOperationMode;
    dialogs->answerYes();
    click(*w, 1, 1);
    link.openWithCaption = openBefore;
    ASSERT_EQ(captions.size(), 1);
    EXPECT_TRUE(captions[0].endsWith(QStringLiteral("  打印临时改课通知")));
    EXPECT_EQ(gPrintRequest, 17);
    EXPECT_EQ(gOperationMode, QStringLiteral("修改"));
    EXPECT_EQ(gSavedOperationMode, modeBefore);
    EXPECT_FALSE(gChangeNoticeTexts[7].isEmpty()); // the class's notice
    gOperationMode = modeBefore;
    EXPECT_TRUE(gClassTimetable(2, 1, 1, 7, 1).startsWith(u"000"));
    EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1), before);
    const QString written = platform::gbk::decode(fileBytes(gTempChangeRecordsPath));
    EXPECT_GT(written.size(), platform::gbk::decode(records).size());
    EXPECT_TRUE(written.contains(gRangeEndDate));
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

// The forced change started on "长期" and taken to "临时": the calendar's confirmation shows the class's
// temporary timetable again, the hints tell only what keeps the state, a class chosen on the temporary layer
// goes on with the forced change, and "长期" with a class chosen ends it.
TEST_F(FrmKbForcedTest, ForcedChangeGoesOnOnTheTemporaryLayer)
{
    FrmKb* w = open();
    ASSERT_NE(w, nullptr);
    gTempChangeRecordsPath = tempDir.filePath(QStringLiteral("demo_Dk.txt"));
    dialogs->answerYes();
    runForced(*w, changeEntry);
    ASSERT_EQ(gOperationMode, u"强行改课");
    const QString className = platform::Trim(gClassNames(7, 1));
    ASSERT_TRUE(w->grids().title(0)->text().startsWith(className));

    // "临时": the grids wait for the calendar, whose hint says nothing that would end the state.
    w->layers().lstCqls()->setCurrentRow(1);
    w->LstCqls_Click();
    EXPECT_EQ(gOperationMode, u"强行改课");
    EXPECT_FALSE(w->grids().grid(0)->isVisible());
    EXPECT_FALSE(w->classBox().lstBj()->isEnabled()) << "the class box waits for the calendar";
    const QString before = w->boxes().txtTs()->toPlainText();
    EXPECT_TRUE(before.startsWith(QStringLiteral("　　强行修改临时课表的方法："))) << before.toStdString();
    EXPECT_FALSE(before.contains(QStringLiteral("退出"))) << before.toStdString();
    FrmRl* calendar = platform::Forms::find<FrmRl>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuQxgk"))->isEnabled());

    // Its confirmation: the class on the temporary layer, the state going on.
    calendar->DTPicker1->setDate(calendar->DTPicker2->date().addDays(-2));
    calendar->CmdQd->click();
    EXPECT_EQ(gOperationMode, u"强行改课");
    EXPECT_TRUE(w->grids().grid(0)->isVisible());
    EXPECT_TRUE(w->grids().grid(0)->isEnabled());
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(className));
    EXPECT_EQ(w->grids().grid(0)->textMatrix(0, 0), u"临");
    EXPECT_TRUE(w->classBox().lstBj()->isEnabled());
    EXPECT_EQ(w->boxes().txtTs()->toPlainText(), KbForcedCommands::temporaryHint(true));

    // A forced change there: made on the temporary layer only, and recorded.
    const auto choose = [w](int teacherRow, int courseRow) {
        const QSignalBlocker quietTeachers(w->teacherBox().lstJs());
        w->teacherBox().lstJs()->clearSelection();
        w->teacherBox().lstJs()->item(teacherRow)->setSelected(true);
        const QSignalBlocker quietCourses(w->courseBox().lstKc());
        w->courseBox().lstKc()->setCurrentRow(courseRow);
    };
    ASSERT_EQ(w->teacherBox().lstJs()->item(0)->text(), u"000无");
    choose(0, 0);
    const QString longTerm = gClassTimetable(1, 1, 1, 7, 1);
    dialogs->answerNo(); // no notice printed
    click(*w, 1, 1);
    EXPECT_TRUE(gClassTimetable(2, 1, 1, 7, 1).startsWith(u"000"));
    EXPECT_EQ(gClassTimetable(1, 1, 1, 7, 1), longTerm);
    EXPECT_TRUE(QFile::exists(gTempChangeRecordsPath));
    EXPECT_EQ(gOperationMode, u"强行改课");

    // Another class chosen on the temporary layer: the forced change goes on with it.
    w->boxes().selectOnly(schedule::ListBox::LstBj, 1);
    w->LstBj_Click();
    EXPECT_EQ(gOperationMode, u"强行改课");
    EXPECT_TRUE(w->grids().title(0)->text().startsWith(platform::Trim(gClassNames(7, 2))));
    EXPECT_TRUE(w->grids().grid(0)->isVisible());
    EXPECT_EQ(w->teacherBox().lstJs()->item(0)->text(), u"000无") << "the boxes of the forced change stay";
    EXPECT_TRUE(w->commands().menuEntry(QStringLiteral("MnuQxgk"))->isEnabled());

    // "长期" and a class chosen: the class view, as on the long-term layer.
    w->layers().lstCqls()->setCurrentRow(0);
    w->LstCqls_Click();
    clickFirstClass(*w);
    EXPECT_EQ(gOperationMode, u"查班");
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

} // namespace
