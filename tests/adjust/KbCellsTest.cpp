// The cell layer of the scheduling window's grids: addressing, header and class-cell colours, the course
// part of a class cell, and the weekday marks of repeated lessons.
#include "adjust/KbCells.h"
#include "core/Model.h"
#include "support/TestEnv.h"

using namespace Module1;
namespace colour = adjust::colour;

namespace {

class KbCellsTest : public testkit::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gFirstWeekday = 1;
        gLastWeekday = 2;
        gDaysPerWeek = 2;
        gPeriodsPerDay = 6;
        gCourseCount = 4;
        gCourseNames.redim({ { 0, 4 } });
        gCourseShortNames.redim({ { 0, 4 } });
        gCourseNames[1] = QStringLiteral("数学");
        gCourseShortNames[1] = QStringLiteral("数");
        gCourseNames[2] = QStringLiteral("思想品德");
        gCourseShortNames[2] = QStringLiteral("思品");
        gCourseNames[3] = QStringLiteral("班会");
        gCourseWatchMark.redim({ { 0, 4 } });
        for (int c = 0; c <= 4; ++c)
            gCourseWatchMark[c] = 1;
        gCourseWatchMark[2] = 2;
        gClassTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 7, 7 }, { 0, 1 } });
        gClassCourseCount.redim({ { 7, 7 }, { 1, 1 } });
        gClassCourseData.redim({ { 1, 3 }, { 1, 5 }, { 7, 7 }, { 1, 1 } });
    }
    static void put(int day, int period, const QString& cell)
    {
        gClassTimetable(1, day, period, 7, 1) = cell;
    }
};

TEST_F(KbCellsTest, CellAddressFollowsOrientationAndFirstWeekday)
{
    struct Case {
        int orientation, first, day, period, row, col;
    };
    const Case cases[] = {
        { 1, 1, 3, 5, 3, 5 }, { 0, 1, 3, 5, 5, 3 }, { 1, 2, 3, 5, 2, 5 },
        { 0, 2, 2, 0, 0, 1 }, // the weekday header of the first day
        { 1, 2, 1, 4, 0, 4 }, // a day before the first: the period header line
    };
    for (const Case& c : cases) {
        gTimetableOrientation = c.orientation;
        gFirstWeekday = c.first;
        const adjust::CellAddress a = adjust::CellOf(c.day, c.period);
        EXPECT_EQ(a.row, c.row) << c.orientation << c.first << c.day << c.period;
        EXPECT_EQ(a.col, c.col) << c.orientation << c.first << c.day << c.period;
    }
}

TEST_F(KbCellsTest, CellMapsBackToItsWeekdayAndPeriodAndHeadersToNone)
{
    struct Case {
        int orientation, first, row, col;
        bool cell;
        int day, period;
    };
    const Case cases[] = {
        { 1, 1, 3, 5, true, 3, 5 },
        { 0, 1, 5, 3, true, 3, 5 },
        { 1, 2, 2, 5, true, 3, 5 },
        { 0, 2, 4, 1, true, 2, 4 },
        { 1, 8, 1, 1, true, 8, 1 },
        { 0, 0, 2, 1, true, 0, 2 }, // a week that begins on Sunday (weekday 0)
        { 1, 1, 0, 3, false, 0, 0 }, // the period header line
        { 0, 1, 3, 0, false, 0, 0 }, // the period header column
        { 1, 2, 2, 0, false, 0, 0 },
    };
    for (const Case& c : cases) {
        gTimetableOrientation = c.orientation;
        gFirstWeekday = c.first;
        adjust::DayPeriod at { -1, -1 };
        EXPECT_EQ(adjust::DayPeriodOf(c.row, c.col, at), c.cell)
            << c.orientation << c.first << c.row << c.col;
        if (!c.cell)
            continue;
        EXPECT_EQ(at, (adjust::DayPeriod { c.day, c.period })) << c.orientation << c.first << c.row << c.col;
        // And the cell of that weekday and period is the one it came from.
        const adjust::CellAddress back = adjust::CellOf(at.day, at.period);
        EXPECT_EQ(back.row, c.row);
        EXPECT_EQ(back.col, c.col);
    }
}

TEST_F(KbCellsTest, PeriodHeadersColouredByPartOfDay)
{
    gMorningPeriods = 4;
    gAfternoonPeriods = 3;
    gEveningPeriods = 2;
    gPeriodsPerDay = 9;
    std::vector<int> want { 0, colour::Morning, colour::Morning, colour::Morning, colour::Morning,
        colour::Afternoon, colour::Afternoon, colour::Afternoon, colour::Evening, colour::Evening };
    EXPECT_EQ(adjust::PeriodHeaderColours(9), want);

    // Afternoon periods counted as the morning keep the afternoon colour; evening ones the evening colour.
    gMorningPeriods = 4;
    gAfternoonPeriods = gEveningPeriods = 0;
    gAfternoonAsMorning = 1;
    EXPECT_EQ(adjust::PeriodHeaderColours(4),
        (std::vector<int> { 0, colour::Afternoon, colour::Afternoon, colour::Afternoon, colour::Afternoon }));
    gAfternoonAsMorning = 0;
    gEveningAsMorning = 1;
    EXPECT_EQ(adjust::PeriodHeaderColours(2), (std::vector<int> { 0, colour::Evening, colour::Evening }));
}

TEST_F(KbCellsTest, ClassCellColoursByKindAndInTheSeveralClassesView)
{
    put(1, 1, QStringLiteral("0010010000"));
    put(1, 2, QStringLiteral("0010010001"));
    put(1, 3, QStringLiteral("0020020003"));
    put(1, 4, QStringLiteral("0030000005"));
    put(1, 5, QStringLiteral("0010010002"));
    EXPECT_EQ(adjust::ClassCellForeColour(7, 1, 1, 1), 0);
    EXPECT_EQ(adjust::ClassCellForeColour(7, 1, 1, 2), colour::DarkRed);
    EXPECT_EQ(adjust::ClassCellForeColour(7, 1, 1, 3), colour::DarkRed);
    EXPECT_EQ(adjust::ClassCellForeColour(7, 1, 1, 4), colour::DarkGreen);
    EXPECT_EQ(adjust::ClassCellForeColour(7, 1, 1, 5), 0); // placed on a busy teacher: looks ordinary
    EXPECT_EQ(adjust::ClassCellForeColour(7, 1, 1, 6), 0); // free

    // Several classes: position 1 blue field with white text; a locked lesson on white in grey; the
    // meeting white and grey; a course the class lacks takes the position after its entries.
    gClassCourseCount(7, 1) = 2;
    gClassCourseData(1, 1, 7, 1) = 1;
    gClassCourseData(2, 1, 7, 1) = 2;
    EXPECT_EQ(adjust::SeveralClassesBackColour(7, 1, 1, 1, 1), 0xFF0000);
    EXPECT_EQ(adjust::SeveralClassesForeColour(7, 1, 1, 1, 1), colour::White);
    EXPECT_EQ(adjust::SeveralClassesBackColour(7, 1, 1, 2, 1), colour::White);
    EXPECT_EQ(adjust::SeveralClassesForeColour(7, 1, 1, 2, 1), colour::Grey);
    EXPECT_EQ(adjust::SeveralClassesBackColour(7, 1, 1, 4, 3), colour::White);
    EXPECT_EQ(adjust::SeveralClassesForeColour(7, 1, 1, 4, 3), colour::Grey);
    put(1, 6, QStringLiteral("0040010000"));
    EXPECT_EQ(adjust::SeveralClassesBackColour(7, 1, 1, 6, 4), 0x00C000); // position 3
    EXPECT_EQ(adjust::SeveralClassesBackColour(7, 1, 1, 6, 0), colour::White);
}

TEST_F(KbCellsTest, CourseTextOfAClassCell)
{
    struct Case {
        QString cell;
        int n, shortLength, nameWidth;
        QString want;
    };
    const Case cases[] = {
        { QStringLiteral("0010010000"), 1, 1, 4, QStringLiteral("数") },
        { QStringLiteral("0020020000"), 2, 2, 4, QStringLiteral("思品") },
        { QStringLiteral("0020020000"), 2, 1, 4, QStringLiteral("思想") },
        { QStringLiteral("0020020000"), 4, 2, 4, QStringLiteral("思想品德") },
        { QStringLiteral("0010010000"), 6, 1, 4, QStringLiteral("数学") },
        { QStringLiteral("0000000000"), 4, 1, 4, QStringLiteral("╳　　　") },
        { QStringLiteral("0000000000"), 1, 1, 4, QStringLiteral("╳") },
        { QString(), 2, 1, 4, QStringLiteral("　　") },
        { QString(), 0, 1, 4, QString() },
    };
    for (const Case& c : cases) {
        gCourseShortNameLength = c.shortLength;
        gCourseNameWidth = c.nameWidth;
        EXPECT_EQ(adjust::ClassCellCourseText(c.cell, c.n), c.want) << c.cell.toStdString() << " " << c.n;
    }
    QString style;
    EXPECT_EQ(adjust::CourseCharsOfStyle(style), 0);
    EXPECT_EQ(style, QStringLiteral("1"));
    style = QStringLiteral("Dz4");
    EXPECT_EQ(adjust::CourseCharsOfStyle(style), 4);
}

TEST_F(KbCellsTest, RepeatedLessonsMarkTheirDay)
{
    // Day 1: the ordinary course twice (same teacher and room) -> dark red.
    put(1, 1, QStringLiteral("0010010000"));
    put(1, 4, QStringLiteral("0010010000"));
    // Day 2: the watched course twice -> light green.
    put(2, 1, QStringLiteral("0020020000"));
    put(2, 2, QStringLiteral("0020020000"));
    EXPECT_EQ(adjust::ClassDayMarks(7, 1, 6), (std::vector<int> { colour::DarkRed, colour::LightGreen }));
    // Three times -> dark red; the ordinary course with two teachers is no repeat.
    put(2, 5, QStringLiteral("0020020000"));
    put(1, 4, QStringLiteral("0010030000"));
    EXPECT_EQ(adjust::ClassDayMarks(7, 1, 6), (std::vector<int> { colour::LightGreen, colour::DarkRed }));
}

TEST_F(KbCellsTest, TeacherRepeatsCountTheSameClassOnly)
{
    gTeacherTimetable.redim({ { 1, 2 }, { 0, 15 }, { 0, 20 }, { 0, 3 } });
    // The same course in the same class twice on day 1 (rooms differ) -> dark red.
    gTeacherTimetable(1, 1, 1, 1) = QStringLiteral("0010701001");
    gTeacherTimetable(1, 1, 3, 1) = QStringLiteral("0010701002");
    // In two classes on day 2 -> light green; a unified lesson and a block never count.
    gTeacherTimetable(1, 2, 1, 1) = QStringLiteral("0010701000");
    gTeacherTimetable(1, 2, 2, 1) = QStringLiteral("0010702000");
    gTeacherTimetable(1, 2, 3, 1) = QStringLiteral("0019001000");
    gTeacherTimetable(1, 2, 4, 1) = QStringLiteral("0019001000");
    gTeacherTimetable(1, 2, 5, 1) = QStringLiteral("3");
    EXPECT_EQ(adjust::TeacherDayMarks(1, 6), (std::vector<int> { colour::DarkRed, colour::LightGreen }));
}

} // namespace
