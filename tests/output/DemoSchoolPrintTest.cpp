// The print window's names, selection sets and frame on the demonstration school.
#include "SchoolFiles.h"

#include "core/CellCoding.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/CellFitting.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/TimetableFrame.h"
#include "output/reports/DailyTimeTable.h"
#include "output/reports/TeacherNamesTable.h"
#include "output/state/SelectionSets.h"
#include "platform/VbString.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/RecordingPrintWindow.h"
#include "support/TestEnv.h"

using namespace Module1;
using namespace output;

namespace {

// Runs the print helpers on a whole school in place of hand-made cells. Set-up loads the files
// into the model's globals, rebuilds the teacher and room timetables and lists the teachers; the
// tests then compare the helpers' texts and counts with those same globals, so most expectations
// are computed from the school and not written out.
class DemoSchoolPrintTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        // A fatal failure in set-up keeps the test body from running on a half-loaded model.
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        ASSERT_TRUE(loaded.timetableRead);
        // Session, view and store live only for this call; the tests afterwards read the model's
        // globals.
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        for (int t = 1; t <= gTeacherCount; ++t)
            s.LstJs.items << NumberZeroPadded(3, t) + gTeacherNames(0, t);
    }

    PrintWindowState s;
    PrintViewState v;
    // Built from s and v, so it has to be declared after them: members are initialised in the
    // order of their declaration.
    testkit::RecordingPrintWindow window { s, v };
};

TEST_F(DemoSchoolPrintTest, EveryClassAndTeacherIsChosen)
{
    EXPECT_EQ(HBxnjjh(s, v).size(), 6);
    // Four characters for each class, and above two for each of the three grades.
    EXPECT_EQ(HBxbjjh(s, v).size(), 4 * gTotalClassCount);
    EXPECT_EQ(v.mSelectedGradeCount, 3);
    s.ChkQbjs.value = 1;
    s.Kbzl = 1;
    int withLessons = 0;
    for (int t = 1; t <= gTeacherCount; ++t)
        withLessons += gTeacherLessonCount[t] >= 1 ? 1 : 0;
    // Without this check a school without any lessons would pass the comparison below with 0 on
    // both sides.
    EXPECT_GT(withLessons, 0);
    EXPECT_EQ(HBxkbzs(s, v), withLessons);
}

TEST_F(DemoSchoolPrintTest, TeacherAndClassTextsAgreeWithTheTimetables)
{
    v.mClassNameStyle = 1;
    v.mColumnWidthChars = 6;
    int lessons = 0;
    for (int t = 1; t <= gTeacherCount; ++t)
        for (int day = gFirstWeekday; day <= gLastWeekday; ++day)
            for (int period = 1; period <= gPeriodsPerDay; ++period) {
                const TeacherCell cell = ParseTeacherCell(gTeacherTimetable(1, day, period, t));
                // Only cells in lesson form name a grade and a class; the others have nothing to
                // look up.
                if (cell.form != TeacherCell::Form::Lesson)
                    continue;
                ++lessons;
                EXPECT_EQ(HRkbjm(programTableSource(), s, v, day, period, t),
                    gClassNames(cell.grade, cell.classNo));
                // Contains, not equals: the class's cell may hold more than this one teacher's
                // name.
                EXPECT_TRUE(HRkjsmc(programTableSource(), s, v, cell.grade, cell.classNo, day, period)
                                .contains(gTeacherNames(0, t)))
                    << "teacher " << t << " day " << day << " period " << period;
            }
    // Guards against a loop that passes because it skipped nearly every cell.
    EXPECT_GT(lessons, 500);
}

TEST_F(DemoSchoolPrintTest, ABodyOfCourseNamesFitsTheFrame)
{
    // A vertical class timetable of the whole week, body cells fitted to the default column width.
    s.Pl = 0;
    s.TxtZbj = QStringLiteral("2");
    s.CmbDqfs[0].index = 3;
    v.mPaperWidthChars = 80;
    v.mCellLines = 1;
    v.mCourseNameStyle = 1;
    gAppendBellSchedule = gHasBellSchedule;
    for (int c = 0; c <= gCourseCount; ++c) // the width the window keeps for full course names
        gPrintCourseNameWidth = std::max(gPrintCourseNameWidth, static_cast<int>(gCourseNames[c].size()));
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        v.mSelectedWeekdays += NumberZeroPadded(2, d);
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        v.mSelectedPeriods += NumberZeroPadded(2, p);
    v.mMorningCount = gMorningPeriods;
    v.mAfternoonCount = gAfternoonPeriods;
    v.mEveningCount = gEveningPeriods;
    // The same three counts once more as joined digits: 4, 3 and 1 would give "431".
    v.mHalfDayCountsText = QString::number(gMorningPeriods) + QString::number(gAfternoonPeriods)
        + QString::number(gEveningPeriods);
    QString probe;
    // Called for its effect on v alone, with the returned text dropped. It has to come before the
    // heading, which is drawn with this width.
    HDqsp(s, v, probe); // sets the column width
    ASSERT_GT(v.mColumnWidthChars, 0);

    Btx(s, v, window);
    for (int p = 1; p <= gPeriodsPerDay; ++p) {
        // The two blanks match the 2 set in TxtZbj; without them the rows would not be as wide as
        // the heading and the rules.
        v.mOutputText += platform::Repeat(platform::kFullBlank, 2);
        Xsq5l(s, v, p, 1);
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d) {
            QString course = HKcm(v, ParseClassCell(gClassTimetable(1, d, p, 7, 1)).course);
            v.mOutputText += HDqsp(s, v, course) + QStringLiteral("┃");
        }
        v.mOutputText += v.mLineEnd;
        // The last period gets the bottom rule instead of a dividing one, so each row is followed
        // by exactly one rule.
        if (p < gPeriodsPerDay)
            Bzxxql(s, v, window, p);
        else
            Bdxxql(s, v, window);
    }
    // The text ends with a line end, which would otherwise give an empty last part and spoil the
    // count.
    const QStringList lines = v.mOutputText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 3 + 2 * gPeriodsPerDay);
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), lines.front().size()) << line.toStdString();
    // Index 3 is the row of period 1, after the three heading lines; with a bell schedule its
    // first columns also show the time span.
    EXPECT_TRUE(gHasBellSchedule == 0 || lines[3].contains(QStringLiteral("～"))) << lines[3].toStdString();
}

} // namespace

namespace {

// The teacher names table and the daily time table of the demonstration school: every line of each box
// table is as wide as the table, whatever names and times the school holds.
TEST_F(DemoSchoolPrintTest, TeacherNamesAndDailyTimeTablesLineUp)
{
    s.ChkZdjz[0].value = 0;
    // Neither centring nor a left margin, so that each table line starts with a box character, by
    // which boxLines picks it out.
    s.TxtZbj = QStringLiteral("0");
    s.ChkHwkkb.value = 1;
    v.mPaperWidthChars = 120;
    const auto boxLines = [&] {
        QStringList lines;
        for (const QString& line : v.mOutputText.split(QStringLiteral("\r\n")))
            if (!line.isEmpty() && QStringLiteral("┏┃┣┠┗").contains(line.front()))
                lines << line;
        return lines;
    };
    for (int perLine : { 1, 3 }) {
        SCOPED_TRACE(perLine);
        s.Xiangmu = 15;
        v.mAppendHeadOrCode = 1;
        v.mTablesPerRow = perLine;
        Ckjsjjc(output::programTableSource(), s, v, window);
        const QStringList lines = boxLines();
        // Teachers divided by tables per row, rounded up: 10 teachers at 3 per row would give (10
        // + 2) / 3 = 4 rows and 11 lines. In the second pass the count also shows that the first
        // table's text is gone.
        EXPECT_EQ(lines.size(), 3 + 2 * ((gTeacherCount + perLine - 1) / perLine));
        for (const QString& line : lines)
            EXPECT_EQ(line.size(), v.mTableWidthChars) << line.toStdString();
    }

    // Without a bell schedule the call only shows a message and there would be no table to
    // measure.
    if (gHasBellSchedule == 1) {
        s.Xiangmu = 16;
        v.mTablesPerRow = 1;
        CkZxsjb(output::programTableSource(), s, v, window);
        const QStringList lines = boxLines();
        EXPECT_EQ(lines.size(), 3 + 2 * gPeriodsPerDay);
        for (const QString& line : lines)
            EXPECT_EQ(line.size(), 20) << line.toStdString();
    }
}

} // namespace
