// The teacher and room overviews and the teacher statistics of the demonstration school as text: every
// teacher with lessons and every room is in the table, each line of a block as wide as the others in both
// layouts, and each teacher's weekly total counts his lessons.
#include "SchoolFiles.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/reports/TeacherRoomOverview.h"
#include "output/reports/TeacherStatistics.h"
#include "platform/TextGrid.h"
#include "platform/VbNumbers.h"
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

// Builds the teacher and room overviews from the demonstration school's real timetable and checks
// the resulting text. SetUp loads the school, derives the teacher and room timetables, measures
// the name widths and fills the window and view state as the print window would need them. Each
// test then picks a kind, a layout and the statistics, and calls build, which resets the weekdays
// and the output before running the report. The checks compare the text with the global timetables
// and measure each block of the table.
class TeacherRoomOverviewDemoTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        ASSERT_TRUE(loaded.timetableRead);
        // A school read without its timetable would leave nothing to show, so this is checked
        // apart from the load itself.
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);

        auto widest = [](int count, auto name) {
            // Starting at 1 keeps a column at least one character wide even when there are no
            // names or only blank ones.
            int w = 1;
            for (int i = 1; i <= count; ++i)
                w = std::max(w, static_cast<int>(platform::TrimHalfWidthRight(name(i)).size()));
            return w;
        };
        gPrintCourseNameWidth = widest(gCourseCount, [](int c) { return gCourseNames[c]; });
        gPrintTeacherNameWidth = widest(gTeacherCount, [](int t) { return gTeacherNames(0, t); });
        gPrintRoomNameWidth = widest(gRoomCount, [](int r) { return gRoomNames[r]; });
        gPrintClassNameWidth = gClassNameWidth;
        for (int t = 1; t <= gTeacherCount; ++t)
            s.LstJs.items << NumberZeroPadded(3, t) + gTeacherNames(0, t);
        for (int r = 1; r <= gRoomCount; ++r)
            s.LstJshi.items << NumberZeroPadded(3, r) + gRoomNames[r];
        s.TxtZbj = QStringLiteral("0");
        s.DTPickerQyrq = QStringLiteral("2024/09/01");
        s.CmbMpzs.items = QStringList { "1", "2", "3", "4", "5", "6", "7" };
        s.CmbMpzs.choose(2);
        // Three weekdays stand side by side in a block; the expected number of blocks below rests
        // on this.
        v.mTablesPerRow = 3;
        v.mPaperWidthChars = 400;
        v.mCellShowsClass = 1;
        v.mCellShowsCourse = 1;
        v.mRoomNameStyle = 1;
        v.mClassNameStyle = 1;
        // Periods are packed as two digits each, three periods giving 010203. The count and the
        // last period set below must agree with this string.
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            v.mSelectedPeriods += NumberZeroPadded(2, p);
        v.mSelectedPeriodCount = gPeriodsPerDay;
        v.mLastSelectedPeriod = gPeriodsPerDay;
        v.mMorningCount = gMorningPeriods;
        v.mAfternoonCount = gAfternoonPeriods;
        v.mEveningCount = gEveningPeriods;
        // The same three counts as above, joined as digits: 4, 3 and 2 become 432.
        v.mHalfDayCountsText = QString::number(gMorningPeriods) + QString::number(gAfternoonPeriods)
            + QString::number(gEveningPeriods);
    }

    void build()
    {
        // Codes are appended below and build runs several times in a test, so the old ones would
        // otherwise pile up.
        v.mSelectedWeekdays.clear();
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            v.mSelectedWeekdays += NumberZeroPadded(2, d);
        // Both ends count: weekdays 1 to 5 make 5.
        v.mSelectedWeekdayCount = gLastWeekday - gFirstWeekday + 1;
        v.mOutputText.clear();
        Xsjsjshizb(output::programTableSource(), s, v, window);
    }

    // Every block (from a top rule to its bottom rule) has lines of one display width; the number of blocks.
    int blocksKeepTheirWidth() const
    {
        int blocks = 0, width = -1;
        bool inside = false;
        for (const QString& line : v.mOutputText.split(QStringLiteral("\r\n"))) {
            if (line.contains(u'┏')) {
                inside = true;
                // The top rule sets the width for its own block only, so separate blocks may
                // differ.
                width = platform::textgrid::columns(line);
                ++blocks;
            }
            if (!inside)
                continue;
            // EXPECT lets the count go on after a bad line; ASSERT returns without a value and
            // cannot stand in a function returning int.
            EXPECT_EQ(platform::textgrid::columns(line), width) << line.toStdString();
            // Tested after the comparison, so the bottom rule is measured too.
            if (line.contains(u'┗'))
                inside = false;
        }
        return blocks;
    }

    PrintWindowState s;
    PrintViewState v;
    // Declared after s and v because it is initialised from them, and members are initialised in
    // order of declaration.
    testkit::RecordingPrintWindow window { s, v };
};

TEST_F(TeacherRoomOverviewDemoTest, EveryTeacherAndRoomInBothLayouts)
{
    for (int kind : { 4, 5 }) {
        s.Kbzl = kind;
        // The cells show the other side of the lesson: rooms in the teacher overview (4), teachers
        // in the room overview (5).
        v.mCellShowsRoom = kind == 4 ? 1 : 0;
        v.mCellShowsTeacher = kind == 5 ? 1 : 0;
        for (int layout : { 1, 0 }) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " layout " << layout);
            s.Pl = layout;
            build();
            // Layout 1 splits the weekdays into blocks of three, rounded up: 5 days give (5 + 2) /
            // 3 = 2. Layout 0 keeps everything in one block.
            EXPECT_EQ(blocksKeepTheirWidth(), layout == 1 ? (v.mSelectedWeekdayCount + 2) / 3 : 1);
            if (kind == 5) {
                for (const char* room : { "微机室", "音乐室", "美术室" })
                    EXPECT_TRUE(v.mOutputText.contains(QString::fromUtf8(room))) << room;
            } else {
                for (int t = 1; t <= gTeacherCount; ++t)
                    if (gTeacherLessonCount[t] > 0) {
                        EXPECT_TRUE(v.mOutputText.contains(platform::TrimHalfWidthRight(gTeacherNames(0, t))))
                            << t;
                    }
            }
        }
    }
}

TEST_F(TeacherRoomOverviewDemoTest, WeeklyTotalsCountEveryLesson)
{
    s.Kbzl = 4;
    s.Pl = 1;
    s.ChkGtykjstj.value = 1;
    build();
    // With these statistics on, layout 1 gives a single block instead of one for every three
    // weekdays.
    EXPECT_EQ(blocksKeepTheirWidth(), 1);
    // The report itself fills this list of three-digit codes, so it may be read only after build.
    for (const QString& code : PackedItems(v.mSelectedTeacherRoomCodes, 3)) {
        const int t = code.toInt();
        int lessons = 0;
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            for (int p = 1; p <= gPeriodsPerDay; ++p)
                lessons += platform::Val(gTeacherTimetable(1, d, p, t)) > 9 ? 1 : 0;
        // Column 16 holds the total of the week.
        EXPECT_EQ(v.mDayLessonCounts(t, 16), lessons) << t;
        // The total fills the last column, directly before the right border and the line end.
        // Which teacher it belongs to is settled by the check above.
        EXPECT_TRUE(v.mOutputText.contains(
            FullWidthNumberBlankPadded(v.mColumnWidthChars, lessons) + QStringLiteral("┃\r\n")));
    }
    // The first statistics are switched off so that the second are built alone.
    s.ChkGtykjstj.value = 0;
    s.ChkGjyktstj.value = 1;
    build();
    EXPECT_EQ(blocksKeepTheirWidth(), 1);
}

} // namespace
