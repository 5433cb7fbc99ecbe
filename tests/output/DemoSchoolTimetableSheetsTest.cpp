// Every class, teacher and room timetable and the subject overview of the demonstration school as text:
// the frame of every block row stays whole, whatever the names and lessons of a real school put into the
// cells.
#include "SchoolFiles.h"

#include "core/Formatting.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/reports/ClassTimetableSheets.h"
#include "output/reports/SubjectOverview.h"
#include "output/reports/TeacherRoomTimetableSheets.h"
#include "platform/TextGrid.h"
#include "platform/VbNumbers.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/RecordingPrintWindow.h"
#include "support/TestEnv.h"

#include <functional>

using namespace Module1;
using namespace output;

namespace {

// Set-up loads the school into the global model, measures its names and fills `s` and `v`. Each
// test adds its own selection and cell contents, calls a builder and scans the text it leaves in
// `v.mOutputText`.
class DemoSchoolTimetableSheetsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // The steps below read counts and names from the globals filled here, so this comes first.
        // A failed ASSERT in set-up also keeps the test body from running.
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        ASSERT_TRUE(loaded.timetableRead);
        // These three end with this function, so what the tests use of the rebuilt timetables has
        // to live in the global model.
        schedule::SchedulingSession session;
        schedule::NullTimetableView view;
        schedule::TimetableStore store(session, view);
        schedule::checks::RebuildTeacherAndRoomTimetables(store);

        // The print widths of the names, as the window keeps them.
        auto widest = [](auto count, auto name) {
            // Starting at 1 keeps the width positive even if every name is blank. size() counts a
            // full-width character as one.
            int w = 1;
            for (int i = 0; i <= count; ++i)
                w = std::max(w, static_cast<int>(platform::TrimHalfWidthRight(name(i)).size()));
            return w;
        };
        gPrintCourseNameWidth = widest(gCourseCount, [](int c) { return gCourseNames[c]; });
        gPrintTeacherNameWidth = widest(gTeacherCount, [](int t) { return gTeacherNames(0, t); });
        gPrintRoomNameWidth = widest(gRoomCount, [](int r) { return gRoomNames[r]; });
        gPrintClassNameWidth = gClassNameWidth;
        // Never below 4: widths of 2, 3 and 2 give 4, while a longest name of 6 gives 6.
        columnWidth = std::max({ gPrintCourseNameWidth, gPrintTeacherNameWidth, gPrintRoomNameWidth, 4 });
        s.OptZwlk = 1;
        s.TxtZwlk = QString::number(columnWidth);
        s.TxtZbj = QStringLiteral("1");
        s.CmbDqfs[0].index = 1;
        s.ChkFqyrq.value = 1;
        s.DTPickerQyrq = QStringLiteral("2024/09/01");
        v.mColumnWidthChars = columnWidth;
        v.mCourseNameStyle = 1;
        v.mClassNameStyle = 1;
        v.mRoomNameStyle = 1;
        v.mTablesPerRow = 2;
        v.mTableGapChars = 2;
        // Two digits per weekday, so weekdays 1 to 5 give "0102030405" and a count of 5. String
        // and count must agree; the periods follow the same pattern.
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            v.mSelectedWeekdays += NumberZeroPadded(2, d);
        v.mSelectedWeekdayCount = gLastWeekday - gFirstWeekday + 1;
        for (int p = 1; p <= gPeriodsPerDay; ++p)
            v.mSelectedPeriods += NumberZeroPadded(2, p);
        v.mSelectedPeriodCount = gPeriodsPerDay;
        v.mLastSelectedPeriod = gPeriodsPerDay;
        v.mMorningCount = gMorningPeriods;
        v.mAfternoonCount = gAfternoonPeriods;
        v.mEveningCount = gEveningPeriods;
        v.mHalfDayCountsText = QString::number(gMorningPeriods) + QString::number(gAfternoonPeriods)
            + QString::number(gEveningPeriods);
    }

    void geometry(int layout)
    {
        // The layout must be set before Jsslkd, which derives the first column's width from it,
        // and the table width can be summed only afterwards. Columns of 4, five weekdays and a
        // first column of 3 give (4 + 1) * 5 + 3 + 2 = 30.
        s.Pl = layout;
        Jsslkd(s, v);
        const int columns = layout == 1 ? v.mSelectedPeriodCount : v.mSelectedWeekdayCount;
        v.mTableWidthChars = (v.mColumnWidthChars + 1) * columns + v.mFirstColumnWidth + 2;
    }

    // Builds every block row of `tables` tables in both layouts; each block row's table lines must have one
    // display width. Returns the whole text of the last layout.
    QString everyBlockRowKeepsItsFrame(int tables, const std::function<void(int)>& blockRow)
    {
        // Only appended to, outside the layout loop, so it gathers the block rows of both layouts.
        QString all;
        for (int layout : { 0, 1 }) {
            geometry(layout);
            // Rounds up so that a partly filled last row is built too: 5 tables at 2 per row give
            // (5 + 1) / 2 = 3.
            for (int r = 1; r <= (tables + v.mTablesPerRow - 1) / v.mTablesPerRow; ++r) {
                v.mOutputText.clear();
                v.mColumnWidthChars = columnWidth;
                blockRow(r);
                int width = -1;
                bool inside = false;
                for (const QString& line : v.mOutputText.split(QStringLiteral("\r\n"))) {
                    // Lines above the frame may have any length, so comparing starts at the first
                    // top-left corner, and that line sets the width for the rest.
                    inside = inside || line.contains(u'┏');
                    if (!inside)
                        continue;
                    const int columns = platform::textgrid::columns(line);
                    if (width < 0)
                        width = columns;
                    // Display columns are compared, not characters, because cells may mix
                    // full-width and half-width text. EXPECT lets the loop go on to report each
                    // uneven line.
                    EXPECT_EQ(columns, width)
                        << "layout " << layout << " row " << r << ": " << line.toStdString();
                    if (line.contains(u'┗'))
                        break;
                }
                // Without a top corner the width stays -1 and nothing was compared; this makes
                // such an output fail.
                EXPECT_GT(width, 0) << "layout " << layout << " row " << r;
                all += v.mOutputText;
            }
        }
        return all;
    }

    int columnWidth = 4;
    PrintWindowState s;
    PrintViewState v;
    // Members are initialised in declaration order, so the window has to stay below the two
    // objects it is built from.
    testkit::RecordingPrintWindow window { s, v };
};

TEST_F(DemoSchoolTimetableSheetsTest, ClassTimetables)
{
    s.Kbzl = 0;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            v.mSelectedClasses += NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
    v.mClassTableCount = gTotalClassCount;
    v.mCellShowsTeacher = 1;
    v.mCellShowsRoom = 1;
    v.mCellLines = 3;
    v.mAppendTeacherList = 1;
    v.mAppendRoomList = 1;
    v.mTeacherListColumns = 2;
    v.mRoomListColumns = 2;
    v.mOutsideTeacherRows = 8;
    v.mOutsideRoomRows = 2;
    const QString all = everyBlockRowKeepsItsFrame(
        gTotalClassCount, [&](int r) { Xsbjzb(programTableSource(), s, v, window, r); });
    // Whole frames could also surround empty cells, so the name of course 1 must turn up in the
    // text as well.
    EXPECT_TRUE(all.contains(platform::TrimHalfWidthRight(gCourseNames[1])));
}

TEST_F(DemoSchoolTimetableSheetsTest, TeacherAndRoomTimetables)
{
    for (int kind : { 1, 2 }) {
        s.Kbzl = kind;
        // The codes are appended below, three digits each, so the teachers' codes must go before
        // the rooms are listed.
        v.mSelectedTeacherRoomCodes.clear();
        const int count = kind == 1 ? gTeacherCount : gRoomCount;
        for (int code = 1; code <= count; ++code)
            v.mSelectedTeacherRoomCodes += NumberZeroPadded(3, code);
        v.mCellShowsCourse = 1;
        v.mCellShowsClass = 1;
        v.mCellShowsRoom = kind == 1 ? 1 : 0;
        v.mCellShowsTeacher = kind == 2 ? 1 : 0;
        // Set again for each kind, because the last pass of the loop body leaves 1 here.
        v.mCellLines = 3;
        v.mAppendRoomList = 1;
        v.mUnifiedLessonsOutside = 1;
        v.mUnifiedLessonRows = 3;
        for (int withGrade : { 0, 1 }) {
            s.ChkBhjm.value = withGrade;
            everyBlockRowKeepsItsFrame(
                count, [&](int r) { XsYpjsjshizb(programTableSource(), s, v, window, r); });
        }
        // The class alone in the cells.
        v.mCellShowsCourse = 0;
        v.mCellShowsRoom = v.mCellShowsTeacher = 0;
        v.mCellLines = 1;
        everyBlockRowKeepsItsFrame(
            count, [&](int r) { XsYpjsjshizb(programTableSource(), s, v, window, r); });
    }
}

TEST_F(DemoSchoolTimetableSheetsTest, SubjectOverviewOfEveryCourse)
{
    s.Kbzl = 3;
    s.ChkQbkc.value = 1;
    // Entry 0 is included, so a list position equals its course code and `current = 1` picks
    // course 1.
    for (int c = 0; c <= std::min(gCourseCount, gCourseNames.ubound()); ++c)
        s.LstKc.items << NumberZeroPadded(3, c) + gCourseNames[c];
    s.LstKc.current = 1;
    s.OptBj = 1;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c) {
            s.LstBj.items << NumberZeroPadded(2, g) + NumberZeroPadded(2, c);
            s.LstBj.setSelected(static_cast<int>(s.LstBj.items.size()) - 1, true);
        }
    v.mSelectedCourseCount = gCourseCount;
    v.mCellShowsClass = 1;
    v.mCellShowsTeacher = 1;
    v.mPaperWidthChars = 400;
    // Replaces the width from set-up with the sum of the three parts: 2 + 4 + 3 would give 9.
    v.mColumnWidthChars = gCourseShortNameLength + gPrintClassNameWidth + gPrintTeacherNameWidth;
    for (int rooms : { 0, 1 }) {
        v.mCellShowsRoom = rooms;
        for (int layout : { 0, 1 }) {
            s.Pl = layout;
            // geometry() is not called in this test, so the table width compared below is the one
            // this builder leaves in `v`.
            Xsxkzb(output::programTableSource(), s, v, window);
            int width = -1;
            bool inside = false;
            int lines = 0;
            for (const QString& line : v.mOutputText.split(QStringLiteral("\r\n"))) {
                inside = inside || line.contains(u'┏');
                if (!inside)
                    continue;
                ++lines;
                const int columns = platform::textgrid::columns(line);
                if (width < 0)
                    width = columns;
                EXPECT_EQ(columns, width) << "layout " << layout << ": " << line.toStdString();
                if (line.contains(u'┗'))
                    break;
            }
            // The table width counts full-width characters of two display columns each: 30 plus
            // the margin gives 2 * 31 = 62.
            EXPECT_EQ(width, 2 * (v.mTableWidthChars + 1)) << "layout " << layout; // a margin of one
            // Several classes share most periods: the rows are as high as their fullest cells.
            EXPECT_GT(lines, 3 * (layout == 1 ? v.mSelectedWeekdayCount : v.mSelectedPeriodCount));
        }
    }
}

} // namespace
