// The single week of the floating timetable window without widgets: headings, weekday and half-day
// colours, a teacher's week in full and plain colour, the colour table of distinct texts, the list order.
#include "check/FloatingGrid.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "support/PrintSchool.h"

#include <map>
#include <set>

using namespace Module1;
using check::FloatingView;
using check::WeekCell;

namespace {

class FloatingGridTest : public testkit::PrintSchoolTest {
protected:
    static FloatingView teacherView(bool full, int layer = 1)
    {
        FloatingView v;
        v.mode = QStringLiteral("查师");
        v.listFrameCaption = QStringLiteral("教师");
        v.layer = layer;
        v.fullColour = full;
        return v;
    }
    // Teacher 1's week emptied on both layers, then the cells given (same on both layers).
    static void teacherWeek(const std::map<std::pair<int, int>, QString>& cells)
    {
        for (int layer = 1; layer <= 2; ++layer)
            for (int d = 1; d <= 5; ++d)
                for (int p = 1; p <= gPeriodsPerDay; ++p)
                    gTeacherTimetable(layer, d, p, 1) = QString();
        for (const auto& [at, cell] : cells) {
            gTeacherTimetable(1, at.first, at.second, 1) = cell;
            gTeacherTimetable(2, at.first, at.second, 1) = cell;
        }
    }
    static const WeekCell& cellAt(const std::vector<WeekCell>& cells, int d, int p)
    {
        for (const WeekCell& c : cells)
            if (c.day == d && c.period == p)
                return c;
        static const WeekCell none;
        ADD_FAILURE() << "no cell " << d << "/" << p;
        return none;
    }
    // A teacher cell of an ordinary lesson: course, grade, class, room.
    static QString lesson(int course, int grade, int cls, int room = 0)
    {
        return QStringLiteral("%1%2%3%4")
            .arg(course, 3, 10, QLatin1Char('0'))
            .arg(grade, 2, 10, QLatin1Char('0'))
            .arg(cls, 2, 10, QLatin1Char('0'))
            .arg(room, 3, 10, QLatin1Char('0'));
    }
};

} // namespace

TEST_F(FloatingGridTest, HeadingFormatStrings)
{
    struct Case {
        int orientation, width, early, periods;
        int entry; // entry of the column part (orientation 1) or of the row part (otherwise)
        const char16_t* text;
    } cases[] = {
        // Periods across: the width pads "第　１节"; the early period is "早自习".
        { 1, 6, 0, 8, 1, u"　第　１节　" },
        { 1, 6, 1, 8, 1, u"　　早自习　" },
        { 1, 5, 0, 8, 1, u"第　１节　" },
        { 1, 5, 1, 8, 2, u"第　１节　" },
        { 1, 4, 0, 8, 8, u"第　８节" },
        { 1, 3, 0, 8, 1, u"　１　" },
        { 1, 3, 1, 8, 1, u"早自习" },
        { 1, 2, 0, 8, 1, u"　１" },
        { 1, 2, 1, 8, 1, u"　早" },
        { 1, 5, 0, 12, 12, u"第１２节　" },
        // Periods down (row headings): one full-width digit below 10 periods a day, two from 10 on.
        { 0, 5, 0, 8, 1, u"１" },
        { 0, 5, 1, 8, 1, u"早" },
        { 0, 5, 1, 8, 2, u"１" },
        { 0, 5, 0, 12, 1, u"　１" },
        { 0, 5, 0, 12, 12, u"１２" },
    };
    for (const Case& c : cases) {
        gTimetableOrientation = c.orientation;
        gEarlyStudyFirstPeriod = c.early;
        gPeriodsPerDay = c.periods;
        const check::SingleWeekHeading h = check::singleWeekHeading(c.width);
        const QString part = c.orientation == 1 ? h.format.section(u';', 0, 0) : h.format.section(u';', 1);
        EXPECT_EQ(part.split(u'|').value(c.entry), QString::fromUtf16(c.text))
            << c.orientation << " w" << c.width << " early " << c.early << " P" << c.periods;
        EXPECT_EQ(h.rows, c.orientation == 1 ? 6 : c.periods + 1);
        EXPECT_EQ(h.cols, c.orientation == 1 ? c.periods + 1 : 6);
    }

    // A whole string each way; weekday names short below width 3.
    gTimetableOrientation = 1;
    gEarlyStudyFirstPeriod = 0;
    gPeriodsPerDay = 3;
    EXPECT_EQ(check::singleWeekHeading(5).format,
        QStringLiteral("  |第　１节　|第　２节　|第　３节　|;  |一|二|三|四|五|"));
    gTimetableOrientation = 0;
    EXPECT_EQ(check::singleWeekHeading(5).format,
        QStringLiteral("  |　星期一　|　星期二　|　星期三　|　星期四　|　星期五　|;  |１|２|３|"));
    EXPECT_EQ(check::singleWeekHeading(2).format.section(u'|', 1, 2), QStringLiteral("周一|周二"));
    EXPECT_EQ(check::singleWeekHeading(3).format.section(u'|', 1, 1), QStringLiteral("星期一"));
}

TEST_F(FloatingGridTest, WeekdayAndHalfDayColours)
{
    const int weekOne[] = { 255, 33023, 65535, 65280, 16776960, 16711935, 16711680 };
    for (int d = 1; d <= 7; ++d) {
        EXPECT_EQ(check::weekdayColour(d), weekOne[d - 1]) << d;
        EXPECT_EQ(check::weekdayColour(d + 7), weekOne[d - 1]) << d + 7;
    }
    EXPECT_EQ(check::weekdayColour(0), 0);
    EXPECT_EQ(check::weekdayColour(15), 0);

    // 4 + 3 + 1 periods: the heading colours of the single week follow the half-days.
    gTimetableOrientation = 0;
    const check::SingleWeekHeading h = check::singleWeekHeading(4);
    const std::vector<int> expected { 0, 12640511, 12640511, 12640511, 12640511, 16777152, 16777152, 16777152,
        16761087 };
    EXPECT_EQ(h.periodColours, expected);
    EXPECT_FALSE(h.periodsInRow0);
}

TEST_F(FloatingGridTest, FullColourGroupsAndTexts)
{
    // Course-and-grade keys in the order met: 语文初一, 数学初一, 语文初二, then more.
    std::map<std::pair<int, int>, QString> cells {
        { { 1, 1 }, QString() }, // free
        { { 1, 2 }, QStringLiteral("2") }, // blocked
        { { 1, 3 }, lesson(1, 7, 1) }, { { 1, 4 }, lesson(2, 7, 1) }, { { 1, 5 }, lesson(1, 8, 1) },
        { { 1, 6 }, lesson(1, 7, 1) }, // the same text as 1/3
        { { 1, 7 }, lesson(1, 7, 2) }, // the same group, another text
    };
    // Keys 4 to 10 on day 2: (course, grade) = (2,8) (3,7) (3,8) (4,7) (4,8) (5,7) (5,8).
    const std::pair<int, int> more[]
        = { { 2, 8 }, { 3, 7 }, { 3, 8 }, { 4, 7 }, { 4, 8 }, { 5, 7 }, { 5, 8 } };
    for (int i = 0; i < 7; ++i)
        cells[{ 2, i + 1 }] = lesson(more[i].first, more[i].second, 1);
    teacherWeek(cells);

    check::CellColourTable table;
    const std::vector<WeekCell> week = check::teacherOrRoomWeek(teacherView(true), 3, 1, table);
    ASSERT_EQ(week.size(), size_t(40));
    // Free and blocked cells first, white with red text.
    EXPECT_EQ(week[0].day * 10 + week[0].period, 11);
    for (const auto& [d, p] : { std::pair { 1, 1 }, std::pair { 1, 2 }, std::pair { 3, 1 } }) {
        EXPECT_EQ(cellAt(week, d, p).back, 16777215);
        EXPECT_EQ(cellAt(week, d, p).fore, 255);
    }
    // One text colour per group in the order met; the tenth key black.
    const std::pair<int, int> groupCells[]
        = { { 1, 3 }, { 1, 4 }, { 1, 5 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 2, 6 } };
    for (int g = 1; g <= 9; ++g)
        EXPECT_EQ(cellAt(week, groupCells[g - 1].first, groupCells[g - 1].second).fore,
            check::kCellTextColours[size_t(g)])
            << g;
    EXPECT_EQ(cellAt(week, 1, 6).fore, check::kCellTextColours[1]);
    EXPECT_EQ(cellAt(week, 1, 7).fore, check::kCellTextColours[1]);
    EXPECT_EQ(cellAt(week, 2, 7).fore, 0);
    // The black cell comes last.
    EXPECT_EQ(week.back().day * 10 + week.back().period, 27);
    // Backgrounds by distinct text, in the order written (group by group): 1/3, 1/7, then 1/4, ...
    EXPECT_EQ(cellAt(week, 1, 3).back, check::Jsbbjsqjs(1));
    EXPECT_EQ(cellAt(week, 1, 6).back, check::Jsbbjsqjs(1));
    EXPECT_EQ(cellAt(week, 1, 7).back, check::Jsbbjsqjs(2));
    EXPECT_EQ(cellAt(week, 1, 4).back, check::Jsbbjsqjs(3));

    // Equal texts in two groups share a background: a course named like another.
    gCourseNames[6] = gCourseNames[2];
    cells[{ 3, 1 }] = lesson(6, 7, 1); // "数学" of key 00607, the text of 1/4
    teacherWeek(cells);
    table.clear();
    const std::vector<WeekCell> again = check::teacherOrRoomWeek(teacherView(true), 3, 1, table);
    EXPECT_EQ(cellAt(again, 3, 1).text, cellAt(again, 1, 4).text);
    EXPECT_EQ(cellAt(again, 3, 1).back, cellAt(again, 1, 4).back);
    EXPECT_NE(cellAt(again, 3, 1).fore, cellAt(again, 1, 4).fore);
}

TEST_F(FloatingGridTest, ColourTableKeepsItsRuleBeyondItsOldSize)
{
    // 45 distinct texts in one week: 9 periods a day, every cell another class, room or course.
    gPeriodsPerDay = 9;
    std::map<std::pair<int, int>, QString> cells;
    int n = 0;
    for (int course = 1; course <= 5 && n < 45; ++course)
        for (int room = 0; room <= 2 && n < 45; ++room)
            for (int gc = 0; gc < 4 && n < 45; ++gc, ++n)
                cells[{ n / 9 + 1, n % 9 + 1 }] = lesson(course, 7 + gc / 2, gc % 2 + 1, room);
    teacherWeek(cells);
    check::CellColourTable table;
    const std::vector<WeekCell> week = check::teacherOrRoomWeek(teacherView(true), 3, 1, table);
    std::set<QString> texts;
    for (size_t i = 0; i < week.size(); ++i) {
        texts.insert(week[i].text);
        EXPECT_EQ(week[i].back, check::Jsbbjsqjs(int(i) + 1)) << i;
    }
    EXPECT_EQ(texts.size(), size_t(45));
    EXPECT_EQ(table.texts.size(), 45);
    EXPECT_EQ(check::Jsbbjsqjs(18), 12632256);
    EXPECT_EQ(check::Jsbbjsqjs(44), 12632256);

    // A redraw finds every text again: the same backgrounds, no new entry.
    const std::vector<WeekCell> redraw = check::teacherOrRoomWeek(teacherView(true), 3, 1, table);
    for (size_t i = 0; i < redraw.size(); ++i)
        EXPECT_EQ(redraw[i].back, week[i].back) << i;
    EXPECT_EQ(table.count, 0);
    // Emptied (an item click), the first text takes the colour of count 1.
    table.clear();
    EXPECT_EQ(check::teacherOrRoomWeek(teacherView(true), 3, 1, table).front().back, check::Jsbbjsqjs(1));
}

TEST_F(FloatingGridTest, PlainColourReadsTheLongTermLayer)
{
    teacherWeek({
        { { 1, 1 }, lesson(1, 7, 1) },
        { { 1, 2 }, QStringLiteral("2") },
        { { 1, 3 }, lesson(6, 7, 1) }, // 班会
        { { 1, 4 }, QStringLiteral("0039001000") }, // the grade lesson of 英语
        { { 1, 5 }, lesson(2, 8, 2) },
    });
    // Temporarily 1/5 becomes 英语 of 初一１班.
    gTeacherTimetable(2, 1, 5, 1) = lesson(3, 7, 1);
    check::CellColourTable table;
    for (int layer : { 1, 2 }) {
        const std::vector<WeekCell> week = check::teacherOrRoomWeek(teacherView(false, layer), 3, 1, table);
        EXPECT_EQ(cellAt(week, 1, 1).fore, 0) << layer;
        EXPECT_EQ(cellAt(week, 1, 1).back, 16777215) << layer;
        EXPECT_EQ(cellAt(week, 1, 2).fore, 255) << layer;
        EXPECT_EQ(cellAt(week, 1, 3).fore, 16576) << layer;
        EXPECT_EQ(cellAt(week, 1, 4).fore, 32768) << layer;
        EXPECT_EQ(cellAt(week, 1, 5).back, 16777152) << "changed temporarily, on layer " << layer;
        EXPECT_EQ(cellAt(week, 1, 5).fore, 0) << layer;
        // The text follows the layer shown.
        EXPECT_EQ(cellAt(week, 1, 5).text.left(3),
            layer == 1 ? QStringLiteral("数　学") : QStringLiteral("英　语"));
    }
}

TEST_F(FloatingGridTest, ListOrderByNameThenByCode)
{
    const QStringList items { QStringLiteral("001张　三"), QStringLiteral("002李小明"),
        QStringLiteral("003王五") };
    const QStringList byName = check::itemsByName(items);
    ASSERT_EQ(byName.size(), 3);
    EXPECT_EQ(byName[0], QStringLiteral("002李小明"));
    EXPECT_TRUE(byName.contains(QStringLiteral("003王五　")));
    EXPECT_EQ(check::itemsByCode(byName),
        (QStringList {
            QStringLiteral("001张　三"), QStringLiteral("002李小明"), QStringLiteral("003王五　") }));
}
