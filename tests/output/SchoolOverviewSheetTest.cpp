// The school overview worksheet: the exchange sheet read back by the scheduling window's import on the
// demonstration school, and its geometry, borders, merges, fills and fonts on the print fixture school.
#include "SchoolFiles.h"
#include "adjust/KbImport.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/reports/SchoolOverview.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/sheets/SheetColumns.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "schedule/ChecksSupport.h"
#include "schedule/SchedulingSession.h"
#include "schedule/TimetableStore.h"
#include "schedule/TimetableView.h"
#include "support/RecordingPrintWindow.h"
#include "support/TestEnv.h"

using namespace Module1;
using namespace output;
using platform::CellRange;

namespace {

// The view state of a school overview export: every day and period, whole-school scope.
void chooseWholeWeek(PrintViewState& v)
{
    v.mSelectedWeekdays.clear();
    for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
        v.mSelectedWeekdays += NumberZeroPadded(2, d);
    v.mSelectedWeekdayCount = gLastWeekday - gFirstWeekday + 1;
    v.mSelectedPeriods.clear();
    for (int p = 1; p <= gPeriodsPerDay; ++p)
        v.mSelectedPeriods += NumberZeroPadded(2, p);
    v.mSelectedPeriodCount = gPeriodsPerDay;
    v.mLastSelectedPeriod = gPeriodsPerDay;
    v.mMorningCount = gMorningPeriods;
    v.mAfternoonCount = gAfternoonPeriods;
    v.mEveningCount = gEveningPeriods;
    v.mHalfDayCountsText = QString::number(gMorningPeriods) + QString::number(gAfternoonPeriods)
        + QString::number(gEveningPeriods);
    v.mOverviewGrades.clear();
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        if (gClassesPerGrade[g] > 0)
            v.mOverviewGrades += NumberZeroPadded(2, g);
}

void showInCells(PrintWindowState& s, PrintViewState& v, bool course, bool teacher, bool room, bool sameLine)
{
    v.mCellShowsCourse = course ? 1 : 0;
    v.mCellShowsTeacher = teacher ? 1 : 0;
    v.mCellShowsRoom = room ? 1 : 0;
    v.mCourseTeacherSameLine = sameLine ? 1 : 0;
    s.ChkBnfkc.value = v.mCellShowsCourse;
    s.ChkBnfjs.value = v.mCellShowsTeacher;
    s.ChkBnfjshi.value = v.mCellShowsRoom;
    s.ChkTh.value = v.mCourseTeacherSameLine;
}

class SchoolOverviewRoundTripTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        const schoolgen::LoadOutcome loaded
            = schoolgen::LoadSchoolFiles(QStringLiteral(KELVORA_DEMO_DIR "/demo"));
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
        gPrintCourseNameWidth = gCourseNameWidth;
        gPrintTeacherNameWidth = gTeacherNameWidth;
        gPrintRoomNameWidth = gRoomNameWidth;
        gPrintClassNameWidth = gClassNameWidth;
        s.Kbzl = static_cast<int>(TimetableKind::SchoolOverview);
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        s.CmbDqfs[0].choose(1);
        s.TxtBtnr = QStringLiteral("示范学校总课表");
        v.mColumnWidthChars = 4;
        v.mCourseNameStyle = 1;
        v.mClassNameStyle = 1;
        v.mWeekdayNameStyle = 1;
        chooseWholeWeek(v);
        before = snapshot();
        original = gClassTimetable;
    }

    // The timetables as the school has them, before an import changed them.
    void restoreTimetables()
    {
        gClassTimetable = original;
        schedule::checks::RebuildTeacherAndRoomTimetables(store);
    }

    // The long-term cells of every class as an import gives them back: ordinary lessons of kind "0".
    static QStringList snapshot()
    {
        QStringList cells;
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p) {
                        QString cell = gClassTimetable(1, d, p, g, k);
                        if (cell.size() >= 10 && cell[9] < u'5')
                            cell[9] = u'0';
                        cells << cell;
                    }
        return cells;
    }

    // "" when equal, else the first cell that differs (by class, day, period) with both texts. With
    // laterCellsOfRunsEmpty, the third and later cells of a run of equal lessons may come back empty: the
    // import fills an empty merged cell only from the cell right before it, which is itself empty there.
    static QString firstDifference(
        const QStringList& got, const QStringList& expected, bool laterCellsOfRunsEmpty = false)
    {
        if (got.size() != expected.size())
            return QStringLiteral("sizes differ");
        const int perClass = (gLastWeekday - gFirstWeekday + 1) * gPeriodsPerDay;
        for (int i = 0; i < got.size(); ++i) {
            const bool thirdOfRun = i % gPeriodsPerDay >= 2 && expected[i] == expected[i - 1]
                && expected[i] == expected[i - 2] && !expected[i].startsWith(QStringLiteral("000"));
            if (laterCellsOfRunsEmpty && thirdOfRun && got[i] == QStringLiteral("0000000000"))
                continue;
            if (got[i] != expected[i])
                return QStringLiteral("class %1 day %2 period %3: %4 instead of %5")
                    .arg(i / perClass + 1)
                    .arg(i % perClass / gPeriodsPerDay + gFirstWeekday)
                    .arg(i % gPeriodsPerDay + 1)
                    .arg(got[i], expected[i]);
        }
        return {};
    }

    // Exports the overview into a fresh workbook, empties the timetables and imports the sheet back.
    adjust::ImportOutcome exportAndImport()
    {
        book = std::make_shared<platform::Workbook>();
        gExcelSheet = book->sheetRef(1);
        gExcelBusy = 1;
        gOutputToExcel = 1;
        // The view writes the title and start-date rows before it hands over.
        gExcelSheet->setText(1, 1, s.TxtBtnr);
        gExcelSheet->setText(2, 1, QStringLiteral("2024年9月1日起使用"));
        v.mTableRowCount = 3;
        v.mOutputText.clear();
        Xsxxzb(s, v, window);
        // The view's last step merges the runs of equal lessons the cell writer recorded.
        for (int i = 0; i < v.mMergeCount; ++i) {
            const MergeCell& m = v.mMergeCells[static_cast<std::size_t>(i)];
            const CellRange run = s.Pl == 1 ? CellRange(m.row, m.column, m.row, m.column + m.extraCells)
                                            : CellRange(m.row, m.column, m.row + m.extraCells, m.column);
            EXPECT_TRUE(gExcelSheet->merge(run)) << run.toA1().toStdString();
        }
        for (int g = gFirstGrade; g <= gLastGrade; ++g)
            for (int k = 1; k <= gClassesPerGrade[g]; ++k)
                for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                    for (int p = 1; p <= gPeriodsPerDay; ++p)
                        gClassTimetable(1, d, p, g, k).clear();
        return adjust::ImportWholeSchoolSheet(*gExcelSheet, 2, store);
    }

    schedule::SchedulingSession session;
    schedule::NullTimetableView view;
    schedule::TimetableStore store { session, view };
    PrintWindowState s;
    PrintViewState v;
    testkit::RecordingPrintWindow window { s, v };
    std::shared_ptr<platform::Workbook> book;
    QStringList before;
    std::remove_reference_t<decltype(Module1::gClassTimetable)> original;
};

// Exported in either arrangement, with and without bell times, the corner of "课表外附统一课", courses
// alone or with teachers and rooms, in strips of 3 days (the padding days skipped), with merged double
// lessons: the import gives every class its courses back.
TEST_F(SchoolOverviewRoundTripTest, TheImportGivesEveryClassItsLessonsBack)
{
    struct Case {
        const char* name;
        int arrangement, bells, perStrip;
        bool corner, teachers, merge;
    };
    const Case cases[] = {
        { "down", 0, 0, 1, false, false, false },
        { "down with teachers and rooms", 0, 0, 1, false, true, false },
        { "down, bell times", 0, 1, 1, false, false, false },
        { "down, bell times and the corner", 0, 1, 1, true, true, false },
        { "down, merged double lessons", 0, 0, 1, false, false, true },
        { "across", 1, 0, 7, false, false, false },
        { "across with teachers and rooms", 1, 0, 7, false, true, false },
        { "across, bell times", 1, 1, 7, false, false, false },
        { "across, 3 days a strip", 1, 0, 3, false, false, false },
        { "across, merged double lessons", 1, 0, 7, false, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreTimetables();
        s.Pl = c.arrangement;
        gAppendBellSchedule = c.bells;
        v.mTablesPerRow = std::min(c.perStrip, v.mSelectedWeekdayCount);
        s.ChkBwftyk.value = c.corner ? 1 : 0;
        showInCells(s, v, true, c.teachers, c.teachers && gRoomCount > 0, false);
        s.ChkLpkhb.value = c.merge ? 1 : 0;
        v.mMergeCells.clear();
        v.mMergeCount = 0;
        v.mLessonRuns.clear();
        if (c.merge)
            Xgbjlpkdm(s, v);
        ASSERT_EQ(exportAndImport(), adjust::ImportOutcome::Imported);
        if (c.merge) {
            EXPECT_FALSE(gExcelSheet->merges().isEmpty());
        }
        const QString difference = firstDifference(snapshot(), before, c.merge);
        EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
        EXPECT_EQ(gAppendBellSchedule, c.bells);
        // The sheet ends with the stamp row, which the import skipped.
        const CellRange used = gExcelSheet->usedRange();
        EXPECT_TRUE(gExcelSheet->text(used.lastRow, 1).startsWith(QStringLiteral("本表使用")));
    }
}

} // namespace
