// The box-drawn frame of text timetables: header, rules and their junctions, across and down.
#include "output/layout/TimetableFrame.h"

#include "output/TimetableSheetFixture.h"
#include "support/GoldenText.h"

using namespace Module1;
using namespace output;

namespace {

// The tests call the frame functions one by one, with periods and weekdays selected by the
// fixture, and compare the drawn lines character by character. Btx, the rule functions and the
// bottom functions append to v.mOutputText, so a test that draws more than once clears it in
// between. HBx2, HBx4 and HBtbt return their text instead.
class TimetableFrameTest : public testkit::TimetableSheetTest {
protected:
    void bellSchedule()
    {
        // The times are filled for the current gPeriodsPerDay, so a test has to set that number
        // before it calls this.
        gAppendBellSchedule = 1;
        fillBellSchedule(gPeriodsPerDay);
    }

    // QString::remove changes the string in place, so it works on a copy and the caller's text
    // stays as it was.
    QString line(const QString& built) { return QString(built).remove(QStringLiteral("\r\n")); }
};

TEST_F(TimetableFrameTest, HeaderAcrossAsInTheWorkedExample)
{
    s.Pl = 1;
    v.mWeekdayNameStyle = 2;
    v.mFirstColumnWidth = 3;
    selectPeriods({ 1, 2 }, { 3, 4 }, {});
    Btx(s, v, window);
    const QString expected = QStringLiteral("┏━━━┳━━━━━━━━━┳━━━━━━━━━┓\r\n"
                                            "┃午　别┃　　上　　　午　　┃　　下　　　午　　┃\r\n"
                                            "┠───╂────┬────╂────┬────┨\r\n"
                                            "┃节　次┃　１　　│　２　　┃　３　　│　４　　┃\r\n"
                                            "┣━━━╋━━━━┿━━━━╋━━━━┿━━━━┫\r\n");
    EXPECT_EQ(testkit::goldenTextDifference(expected, v.mOutputText), QString());
    // One lead line, three characters and another line make 5. Each half-day adds two columns of
    // four with a line after each, 10, and 5 + 10 + 10 = 25. The half-day label fills 4 + 1 + 4 =
    // 9 characters, since it spans the line between its two columns.
    for (const QString& l : outputLines())
        EXPECT_EQ(l.size(), 25);
}

TEST_F(TimetableFrameTest, EveryFrameLineOfARowHasTheSameWidth)
{
    gRangeStartDate = QStringLiteral("2024/09/02");
    v.mDateTextWidth = 6;
    v.mWeekdayNameStyle = 2;
    v.mFirstColumnWidth = 3;
    v.mTableGapChars = 2;
    s.TxtZbj = QStringLiteral("3");
    // The loops run through 72 combinations of layout, bell times, a tenth period, date weeks and
    // tables per row, because each of them can change the width of some lines and not of others.
    for (int layout : { 0, 1 })
        for (int bells : { 0, 1 })
            for (bool periodTen : { false, true })
                for (int weeks : { 0, 1, 3 })
                    for (int tables : { 1, 2, 3 }) {
                        gPeriodsPerDay = periodTen ? 10 : 8;
                        // The flag is cleared in each pass because bellSchedule only switches it
                        // on. The period count above is already set by then, so the times match
                        // it.
                        gAppendBellSchedule = 0;
                        if (bells)
                            bellSchedule();
                        if (periodTen)
                            selectPeriods({ 1, 2 }, { 5, 6 }, { 9, 10 });
                        else
                            selectPeriods({ 1, 2, 3, 4 }, { 5, 6, 7 }, { 8 });
                        s.Pl = layout;
                        v.mConsecutiveDates = weeks > 0 ? 1 : 0;
                        v.mDateRangeWeeks = weeks;
                        // The three-week range ends on a Wednesday in its third week, so that week
                        // is incomplete and its later date cells have to be padded to full width.
                        // The other range stays within one week.
                        gRangeEndDate
                            = weeks == 3 ? QStringLiteral("2024/09/18") : QStringLiteral("2024/09/06");
                        v.mColumnWidthChars = weeks > 0 ? 6 : 4;
                        v.mTablesPerRow = tables;
                        v.mOutputText.clear();
                        Btx(s, v, window);
                        // The parts are drawn in the order they have on the page, and the first
                        // line has to be the top rule because the table width is measured from it
                        // below. The layout with periods down has one more kind of rule to draw.
                        if (layout == 1) {
                            Bzxxqh(s, v, window);
                            Bdx(s, v, window);
                        } else {
                            Jjxxql(s, v, window);
                            Wjxxql(s, v, window);
                            Bdxxql(s, v, window);
                        }
                        const QStringList lines = outputLines();
                        const std::string where = "layout " + std::to_string(layout) + " bells "
                            + std::to_string(bells) + " period 10 " + std::to_string(periodTen) + " weeks "
                            + std::to_string(weeks) + " tables " + std::to_string(tables);
                        // Across, the header has five lines, and a rule and the bottom make seven.
                        // Down, the header is a top rule, the label lines and a closing rule. With
                        // three weeks there are three label lines, so 2 + 3 + 3 gives eight lines;
                        // with one week or without dates it is six.
                        EXPECT_EQ(lines.size(),
                            (layout == 1        ? 5
                                    : weeks > 0 ? 2 + weeks
                                                : 3)
                                + (layout == 1 ? 2 : 3))
                            << where;
                        // As many line breaks as lines means that each line is ended and that no
                        // empty line slips in between.
                        EXPECT_EQ(v.mOutputText.count(QStringLiteral("\r\n")), lines.size()) << where;
                        // One table's width from the top rule: its lead-in starts at the margin and the table
                        // ends with the corner.
                        const int tableWidth = static_cast<int>(lines[0].indexOf(u'┓')) - 3 + 1;
                        for (const QString& l : lines) {
                            EXPECT_EQ(l.size(), 3 + tables * tableWidth + (tables - 1) * 2)
                                << where << " " << l.toStdString();
                            EXPECT_TRUE(l.startsWith(QStringLiteral("　　　"))) << where;
                            EXPECT_NE(l[3], QChar(0x3000)) << where << " the margin only at the start";
                        }
                    }
}

TEST_F(TimetableFrameTest, JunctionsAndHalfDayLabels)
{
    s.Pl = 1;
    v.mFirstColumnWidth = 1;
    struct Case {
        // An empty list leaves that half-day out altogether, with neither a label nor a heavy
        // junction for it.
        std::initializer_list<int> morning, afternoon, evening;
        int columnWidth;
        QString halfDayLine;
        QString middleRule;
    };
    const Case cases[] = {
        { {}, { 5, 6, 7 }, {}, 2, QStringLiteral("┃午┃　　下　　午　　┃"), QStringLiteral("┣━╋━━┿━━┿━━┫") },
        { { 1, 2 }, { 3, 4 }, { 5 }, 1, QStringLiteral("┃午┃上　午┃下　午┃晚┃"),
            QStringLiteral("┣━╋━┿━╋━┿━╋━┫") },
        { { 4 }, { 5 }, {}, 1, QStringLiteral("┃午┃上┃下┃"), QStringLiteral("┣━╋━╋━┫") },
        // A morning of ten periods spans ten columns (its count has two digits).
        { { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, { 11, 12 }, {}, 1,
            QStringLiteral("┃午┃　　　　　上　　　　　　　午　　　　　┃下　午┃"),
            QStringLiteral("┣━╋") + QStringLiteral("━┿").repeated(9) + QStringLiteral("━╋━┿━┫") },
    };
    for (const Case& c : cases) {
        selectPeriods(c.morning, c.afternoon, c.evening);
        // The width is needed twice: HBx2 gets it as an argument, while Bzxxqh has no such
        // argument. Both lines of a case must be drawn for the same width.
        v.mColumnWidthChars = c.columnWidth;
        EXPECT_EQ(line(HBx2(s, v, window, QStringLiteral("┃午┃"), c.columnWidth)), c.halfDayLine);
        v.mOutputText.clear();
        Bzxxqh(s, v, window);
        EXPECT_EQ(line(v.mOutputText), c.middleRule);
    }

    // The first half-day standing for the afternoon or the evening.
    selectPeriods({ 1, 2 }, {}, {});
    gAfternoonAsMorning = 1;
    EXPECT_EQ(line(HBx2(s, v, window, QString(), 1)), QStringLiteral("下　午┃"));
    // One flag is cleared before the other is set, so each label is tested with a single
    // substitution active.
    gAfternoonAsMorning = 0;
    gEveningAsMorning = 1;
    EXPECT_EQ(line(HBx2(s, v, window, QString(), 1)), QStringLiteral("晚　上┃"));
    gEveningAsMorning = 0;

    // The half-day label cell.
    EXPECT_EQ(HBtbt(4, 4, QStringLiteral("上"), QStringLiteral("午")),
        QStringLiteral("　　　　　上　　　　　　　午　　　　　┃"));
    EXPECT_EQ(HBtbt(1, 1, QStringLiteral("上"), QStringLiteral("午")), QStringLiteral("上┃"));
    EXPECT_EQ(HBtbt(2, 1, QStringLiteral("上"), QStringLiteral("午")), QStringLiteral("上午┃"));

    // The overviews take the line without margin, gap and line end.
    s.Kbzl = 5;
    s.TxtZbj = QStringLiteral("2");
    v.mTablesPerRow = 2;
    // The result is compared without line(), so a line end left in it would fail. The lead-in is
    // repeated for each of the two tables.
    EXPECT_EQ(HBx2(s, v, window, QStringLiteral("┃"), 1), QStringLiteral("┃上　午┃┃上　午┃"));
}

TEST_F(TimetableFrameTest, ColumnLabels)
{
    s.Pl = 1;
    struct Case {
        std::initializer_list<int> morning, afternoon;
        int early;
        int columnWidth;
        QString labels;
    };
    // In a column one character wide, periods from 10 on become letters; with two characters they
    // keep their digits. With early study, period 1 is 早 and the others move down by one, so 3 to
    // 6 are shown as ２ to ５. A heavy line follows the last period of a half-day and a light one
    // the others.
    const Case cases[] = {
        { { 10, 11, 12 }, {}, 0, 1, QStringLiteral("Ａ│Ｂ│Ｃ┃") },
        { { 10, 11 }, { 12 }, 0, 2, QStringLiteral("１０│１１┃１２┃") },
        { { 1, 2, 3 }, {}, 1, 1, QStringLiteral("早│１│２┃") },
        { { 3, 4 }, { 5, 6 }, 1, 1, QStringLiteral("２│３┃４│５┃") },
        { { 9 }, {}, 0, 3, QStringLiteral("　９　┃") },
    };
    for (const Case& c : cases) {
        // The day is long enough for period 12, the highest one the cases select.
        gPeriodsPerDay = 12;
        gEarlyStudyFirstPeriod = c.early;
        selectPeriods(c.morning, c.afternoon, {});
        EXPECT_EQ(line(HBx4(s, v, window, QString(), c.columnWidth)), c.labels);
    }
    // The last case already leaves this at zero; setting it again keeps the weekday checks below
    // independent of the order of the cases.
    gEarlyStudyFirstPeriod = 0;

    // Weekday names down: "周Ｘ" spread over three characters, names centred, a name too wide cut.
    s.Pl = 0;
    selectWeekdays({ 1, 2 });
    v.mWeekdayNameStyle = 1;
    EXPECT_EQ(line(HBx4(s, v, window, QStringLiteral("┃"), 3)), QStringLiteral("┃周　一┃周　二┃"));
    EXPECT_EQ(line(HBx4(s, v, window, QString(), 4)), QStringLiteral("　周一　┃　周二　┃"));
    v.mWeekdayNameStyle = 2;
    EXPECT_EQ(line(HBx4(s, v, window, QString(), 2)), QStringLiteral("星期一┃星期二┃"))
        << "one too wide: as it is";
    EXPECT_EQ(line(HBx4(s, v, window, QString(), 1)), QStringLiteral("一┃二┃"))
        << "two too wide: its last characters";
}

TEST_F(TimetableFrameTest, HeaderDown)
{
    s.Pl = 0;
    v.mWeekdayNameStyle = 0;
    selectWeekdays({ 1, 2 });
    v.mColumnWidthChars = 2;
    // Period 10 needs two digits, so the period column is two characters wide and headed 节次. In
    // the next part the day has eight periods, and the column shrinks to one character with 节 and
    // 次 on separate lines.
    gPeriodsPerDay = 10;
    selectPeriods({ 1, 2 }, { 3 }, { 10 });
    Btx(s, v, window);
    Jjxxql(s, v, window);
    Bdxxql(s, v, window);
    EXPECT_EQ(outputLines(),
        QStringList({ QStringLiteral("┏━┯━━┳━━┳━━┓"), QStringLiteral("┃午│节次┃一　┃二　┃"),
            QStringLiteral("┣━┿━━╋━━╋━━┫"), QStringLiteral("┃　├──╂──╂──┨"),
            QStringLiteral("┗━┷━━┻━━┻━━┛") }));

    // Consecutive dates over three weeks with bell times in two-line cells.
    v.mOutputText.clear();
    gPeriodsPerDay = 8;
    selectPeriods({ 1, 2 }, { 3 }, {});
    gAppendBellSchedule = 1;
    v.mCellLines = 2;
    v.mConsecutiveDates = 1;
    v.mDateRangeWeeks = 3;
    v.mDateTextWidth = 6;
    v.mColumnWidthChars = 6;
    gRangeStartDate = QStringLiteral("2024/09/02");
    // The range ends on the third Monday. Each label line is seven days after the one above it, so
    // Monday shows 2, 9 and 16. Tuesday would come to 17, which is past the end, and its cell
    // stays blank.
    gRangeEndDate = QStringLiteral("2024/09/16");
    gDaysPerWeek = 7;
    Btx(s, v, window);
    EXPECT_EQ(outputLines(),
        QStringList({ QStringLiteral("┏━┯━┳━━━━━┳━━━━━━┳━━━━━━┓"),
            QStringLiteral("┃午│节┃　　时　　┃　９月　２日┃　９月　３日┃"),
            QStringLiteral("┃　│　┃　　　　　┃　９月　９日┃　９月１０日┃"),
            QStringLiteral("┃别│次┃　　间　　┃　９月１６日┃　　　　　　┃"),
            QStringLiteral("┣━┿━╋━━━━━╋━━━━━━╋━━━━━━┫") }));

    // One week: one date line.
    v.mOutputText.clear();
    gAppendBellSchedule = 0;
    v.mDateRangeWeeks = 1;
    Btx(s, v, window);
    EXPECT_TRUE(outputLines()[1].startsWith(QStringLiteral("┃午│节┃　９月　２日┃")));
    EXPECT_EQ(outputLines().size(), 3);

    // The rule under a period row: heavy after the last period of a half-day, none after the day's last.
    v.mOutputText.clear();
    // Period 1 is followed by another morning period and gets a light rule. Period 2 is the last
    // of the morning and gets a heavy one. Period 8 equals gPeriodsPerDay and adds nothing, since
    // the bottom line follows there. Three calls therefore leave two lines.
    Bzxxql(s, v, window, 1);
    Bzxxql(s, v, window, 2);
    Bzxxql(s, v, window, 8);
    EXPECT_EQ(outputLines(),
        QStringList({ QStringLiteral("┃　├─╂──────╂──────┨"), QStringLiteral("┣━┿━╋━━━━━━╋━━━━━━┫") }));
}

} // namespace
