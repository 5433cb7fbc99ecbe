// The master tables of the floating timetable window without widgets: geometry, half-day words and colours,
// period labels, format strings, the cells' texts and colours, shapes and captions.
#include "check/MasterTable.h"
#include "check/FloatingGrid.h"

#include "core/CellCoding.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "support/PrintSchool.h"

using namespace Module1;
using check::MasterKind;
using check::MasterTable;

namespace {

constexpr int kMorning = 12640511, kAfternoon = 16777152, kEvening = 16761087;
// The high bit marks a Windows system colour index instead of an RGB value. As a signed int it is
// negative, so the tests can tell this text colour from the plain 0 that other tables give for
// uncoloured text.
constexpr int kWindowText = int(0x80000008u);

// Each test sets the global day structure, counts and timetables first and only then asks for
// labels, colours or a table, because the functions under test read those globals when they are
// called.
class MasterTableTest : public testkit::PrintSchoolTest {
protected:
    // The day structure: morning, afternoon, evening periods and the two flags.
    static void day(int m, int a, int e, int afternoonAsMorning = 0, int eveningAsMorning = 0)
    {
        gMorningPeriods = m;
        gAfternoonPeriods = a;
        gEveningPeriods = e;
        // The total is derived from the three parts, so a period k from 1 to m + a + e falls into
        // exactly one of them. With 4, 3 and 1, periods 1 to 4 are the first part, 5 to 7 the
        // second and 8 the third.
        gPeriodsPerDay = m + a + e;
        gAfternoonAsMorning = afternoonAsMorning;
        gEveningAsMorning = eveningAsMorning;
    }
    static void setBoth(int d, int k, int g, int c, const QString& cell)
    {
        gClassTimetable(1, d, k, g, c) = cell;
        gClassTimetable(2, d, k, g, c) = cell;
    }
};

} // namespace

// The line of a period is an offset plus (d - first weekday) * 8 + k. The offset is 2 for class
// tables by rows and 1 for the other three layouts. Day 5, period 8 from a week starting on day 1
// gives 2 + 32 + 8 = 42 or 1 + 32 + 8 = 41.
TEST_F(MasterTableTest, GeometryOfTheFourLayouts)
{
    // The last flag tells the layouts apart: true for a table by rows, where periods run along the
    // columns, and false for a table by columns, where they run down the rows.
    const MasterKind classRows { MasterKind::Classes, false, true };
    const MasterKind teacherRows { MasterKind::Teachers, false, true };
    const MasterKind classColumns { MasterKind::Classes, true, false };
    const MasterKind roomColumns { MasterKind::Rooms, true, false };
    struct {
        int firstDay, d, k;
        int classRow, teacherRow, byColumns;
    } cases[] = {
        { 1, 1, 1, 3, 2, 2 },
        { 1, 1, 8, 10, 9, 9 },
        { 1, 2, 1, 11, 10, 10 },
        { 1, 5, 8, 42, 41, 41 },
        { 3, 3, 1, 3, 2, 2 },
        { 3, 4, 2, 12, 11, 11 },
    };
    for (const auto& c : cases) {
        // The index counts from the first weekday, not from day 1, so this must be set before the
        // calls. With first day 3, day 4 period 2 gives 2 + 8 + 2 = 12 in a class table by rows.
        gFirstWeekday = c.firstDay;
        EXPECT_EQ(check::masterPeriodIndex(classRows, c.d, c.k), c.classRow) << c.firstDay << c.d << c.k;
        EXPECT_EQ(check::masterPeriodIndex(teacherRows, c.d, c.k), c.teacherRow);
        EXPECT_EQ(check::masterPeriodIndex(classColumns, c.d, c.k), c.byColumns);
        EXPECT_EQ(check::masterPeriodIndex(roomColumns, c.d, c.k), c.byColumns);
    }
    // Classes are passed as serials from 0, teachers and rooms as codes from 1. Class serial 0
    // therefore lands on row 3, after three heading rows, while teacher code 1 lands on 2 + 1 = 3
    // and room code 2 on column 3 + 2 = 5.
    EXPECT_EQ(check::masterClassLine(classRows, 0), 3);
    EXPECT_EQ(check::masterClassLine(classColumns, 2), 6);
    EXPECT_EQ(check::masterCodeLine(teacherRows, 1), 3);
    EXPECT_EQ(check::masterCodeLine(roomColumns, 2), 5);
}

// The word depends on how many periods the half-day has: one evening period gives 晚, two give 晚上.
// A single afternoon period is cut to 下 unless the full form is asked for, and that flag changes
// only the afternoon word in these cases.
TEST_F(MasterTableTest, HalfDayWordsAndColours)
{
    struct {
        int m, a, e, aam, eam;
        int k;
        const char16_t* rowsShort; // the word of a short table by rows or of any table by columns
        const char16_t* rowsFull; // of a full table by rows
        int colour;
    } cases[] = {
        { 4, 3, 1, 0, 0, 1, u"上午", u"上午", kMorning },
        { 4, 3, 1, 0, 0, 5, u"下午", u"下午", kAfternoon },
        { 4, 3, 1, 0, 0, 8, u"晚", u"晚", kEvening },
        { 4, 3, 2, 0, 0, 9, u"晚上", u"晚上", kEvening },
        // No morning: the afternoon in the morning count, then evening periods ("晚" even for two).
        { 3, 0, 2, 1, 0, 1, u"下午", u"下午", kAfternoon },
        { 3, 0, 2, 1, 0, 4, u"晚", u"晚", kEvening },
        { 1, 0, 2, 1, 0, 1, u"下", u"下午", kAfternoon },
        // Evening periods only.
        { 3, 0, 0, 0, 1, 2, u"晚上", u"晚上", kEvening },
        { 1, 0, 0, 0, 1, 1, u"晚", u"晚", kEvening },
        // One afternoon period.
        { 4, 1, 0, 0, 0, 5, u"下", u"下午", kAfternoon },
    };
    for (const auto& c : cases) {
        // With the afternoon flag set, the first count stands for afternoon periods. For 3, 0, 2
        // this makes period 1 下午 in the afternoon colour, and period 4 is the first evening one.
        day(c.m, c.a, c.e, c.aam, c.eam);
        EXPECT_EQ(check::halfDayWord(c.k, false), QString::fromUtf16(c.rowsShort))
            << c.m << c.a << c.e << " k" << c.k;
        EXPECT_EQ(check::halfDayWord(c.k, true), QString::fromUtf16(c.rowsFull))
            << c.m << c.a << c.e << " k" << c.k;
        // The colour follows the half-day a period belongs to after the flags are applied, so it
        // has to change together with the word.
        EXPECT_EQ(check::periodHalfDayColour(c.k), c.colour) << c.m << c.a << c.e << " k" << c.k;
    }
}

// An early study period takes number 1 for itself and shifts the rest: with the flag at 1, period
// 11 is labelled 10. Full-width and half-width digits are distinct characters, so the exact string
// matters, not just the number.
TEST_F(MasterTableTest, PeriodLabels)
{
    struct {
        int periods, early, k;
        // Labels by rows depend on the period alone, while those by columns also depend on the
        // length of the day: period 1 is １ in a day of 8, but ０１ (wide) or a half-width 1 (narrow)
        // in a day of 12.
        const char16_t *rowsFull, *rowsShort, *columnsWide, *columnsNarrow;
    } cases[] = {
        { 8, 0, 1, u"　１", u"１", u"１", u"１" },
        { 8, 1, 1, u"　早", u"早", u"早", u"早" },
        { 8, 1, 2, u"　１", u"１", u"１", u"１" },
        { 12, 0, 1, u"　１", u"１", u"０１", u"1" },
        { 12, 0, 10, u"１０", u"10", u"１０", u"10" },
        { 12, 1, 1, u"　早", u"早", u"　早", u"早" },
        { 12, 1, 11, u"１０", u"10", u"１０", u"10" },
    };
    for (const auto& c : cases) {
        // Only the total is set here; the morning, afternoon and evening counts keep their earlier
        // values, as the labels are checked against the total and the early-study flag alone.
        gPeriodsPerDay = c.periods;
        gEarlyStudyFirstPeriod = c.early;
        const auto where = [&c] {
            return std::to_string(c.periods) + "/" + std::to_string(c.early) + "/" + std::to_string(c.k);
        };
        EXPECT_EQ(check::rowsTablePeriodLabel(c.k, true), QString::fromUtf16(c.rowsFull)) << where();
        EXPECT_EQ(check::rowsTablePeriodLabel(c.k, false), QString::fromUtf16(c.rowsShort)) << where();
        EXPECT_EQ(check::columnsTablePeriodLabel(c.k, true), QString::fromUtf16(c.columnsWide)) << where();
        EXPECT_EQ(check::columnsTablePeriodLabel(c.k, false), QString::fromUtf16(c.columnsNarrow)) << where();
    }
}

TEST_F(MasterTableTest, FormatStringsOfASmallSchool)
{
    // Two days of two periods.
    gLastWeekday = 2;
    // The number of days has to match the span from first to last weekday, so both are changed
    // together.
    gDaysPerWeek = 2;
    day(1, 1, 0);
    // In the word, the digit picks short (1) or full (2) cells, and the letter picks the layout: H
    // by rows, S by columns. Blanks count in the comparison, because the headings are padded to
    // different widths.
    struct {
        const char16_t *word, *format;
    } cases[] = {
        { u"查班级总表1H", u"　　|　　　|  |^一|^一|^二|^二; | | |初一|初一|初二|初二" },
        { u"查班级总表2H", u"　　|　　　|  |^星期一|^星期一|^星期二|^星期二; | | |初一|初一|初二|初二" },
        { u"查班级总表1S", u"　|　|　|  |^初一|^初一|^初二|^初二; | |一|一|二|二" },
        { u"查班级总表2S", u"　|　|　|  |^初一　|^初一　|^初二　|^初二　; | |一|一|二|二" },
        { u"查教师总表1H", u"　　　|序号|^一|^一|^二|^二; | | |张　三|李小明|王大力|赵晓燕|欧阳明" },
        { u"查教师总表2H",
            u"　　　|序号|^　星期一　|^　星期一　|^　星期二　|^　星期二　; | | "
            u"|张　三|李小明|王大力|赵晓燕|欧阳明" },
        { u"查教师总表1S", u"　|　|  |  |001|002|003|004|005; | |一|一|二|二" },
        { u"查教师总表2S",
            u"　|　|  |  |　　001　　|　　002　　|　　003　　|　　004　　|　　005　　; | |一|一|二|二" },
        { u"查教室总表1H", u"　　　|序号|^一|^一|^二|^二; | | |实验室|体育馆" },
        { u"查教室总表2H",
            u"　　　|序号|^　星期一　|^　星期一　|^　星期二　|^　星期二　; | | |实验室|体育馆" },
        { u"查教室总表1S", u"　|　|  |  |001|002; | |一|一|二|二" },
        { u"查教室总表2S", u"　|　|  |  |001　　　　|002　　　　; | |一|一|二|二" },
    };
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        const MasterTable t = check::buildMasterTable(word, 1, 0);
        EXPECT_EQ(t.format, QString::fromUtf16(c.format)) << word.toStdString();
        // The shape agrees with the format string's parts.
        EXPECT_EQ(t.cols, t.format.section(u';', 0, 0).count(u'|') + 1) << word.toStdString();
        // For 查班级总表1H there are six bars on each side of the semicolon. That gives 7 columns (3
        // leading ones plus 2 days of 2 periods) and 7 rows (3 heading rows plus 4 classes).
        EXPECT_EQ(t.rows, t.format.section(u';', 1).count(u'|') + 1) << word.toStdString();
    }
}

TEST_F(MasterTableTest, ShapesHeadingsAndMerging)
{
    const MasterTable classRows = check::buildMasterTable(QStringLiteral("查班级总表1H"), 1, 0);
    EXPECT_EQ(classRows.rows, 4 + 3);
    EXPECT_EQ(classRows.cols, 40 + 3);
    // Both values are packed into one number: 3 fixed rows and 2 fixed columns. The serial column,
    // index 2, is thus not fixed although it carries no lessons.
    EXPECT_EQ(classRows.fixedRows * 10 + classRows.fixedCols, 32);
    EXPECT_EQ(classRows.textAt(1, 0), QStringLiteral("年级"));
    EXPECT_EQ(classRows.textAt(2, 1), QStringLiteral("班　级"));
    EXPECT_EQ(classRows.textAt(3, 1), QStringLiteral("　１班"));
    EXPECT_EQ(classRows.textAt(4, 2), QStringLiteral(" 2"));
    EXPECT_EQ(classRows.backAt(0, 2), 16777215);
    EXPECT_EQ(classRows.textAt(1, 3), QStringLiteral("上午"));
    // Column 2 + 8 = 10 is Monday's eighth period, so column 11 below is the first of Tuesday.
    EXPECT_EQ(classRows.textAt(2, 10), QStringLiteral("８"));
    EXPECT_EQ(classRows.backAt(0, 11), 33023) << "Tuesday's heading";
    EXPECT_EQ(classRows.backAt(5, 8), kAfternoon) << "a class row in the half-day colours";
    EXPECT_EQ(classRows.rowHeightTwips[1], 210);
    EXPECT_EQ(classRows.vertical, 0);
    EXPECT_TRUE(classRows.swapButtonVisible);
    // Only the day and half-day rows merge, where the same word is repeated over neighbouring
    // periods. Period labels and class rows must stay unmerged, or equal lessons side by side
    // would run into one cell.
    EXPECT_EQ(classRows.mergeRow, (std::vector<bool> { true, true, false, false, false, false, false }));
    EXPECT_TRUE(classRows.mergeCol[2]);
    EXPECT_FALSE(classRows.mergeCol[3]);

    const MasterTable classColumns = check::buildMasterTable(QStringLiteral("查班级总表2S"), 1, 0);
    // 42 rows are 2 heading rows plus 5 days of 8 periods; 8 columns are 4 leading ones plus 4
    // classes.
    EXPECT_EQ(classColumns.rows * 100 + classColumns.cols, 42 * 100 + 8);
    EXPECT_EQ(classColumns.textAt(1, 4), QStringLiteral("１班"));
    EXPECT_EQ(classColumns.textAt(0, 1), QStringLiteral("午别"));
    EXPECT_EQ(classColumns.textAt(2, 3), QStringLiteral(" 1"));
    EXPECT_EQ(classColumns.backAt(2, 3), 16777215);
    // The serial column counts periods through the whole week, not within a day, so the last row
    // shows 5 * 8 = 40.
    EXPECT_EQ(classColumns.textAt(41, 3), QStringLiteral("40"));
    EXPECT_EQ(classColumns.backAt(10, 0), 33023);
    EXPECT_EQ(classColumns.rowHeightTwips[2], 630);
    EXPECT_EQ(classColumns.vertical, 1);
    EXPECT_TRUE(classColumns.mergeCol[3]);
    EXPECT_FALSE(classColumns.mergeCol[4]);
    // A table does not offer to attach its own kind: a class table hides the classes option, and
    // the room table further down hides the rooms option.
    EXPECT_FALSE(classColumns.withClassesVisible);
    EXPECT_TRUE(classColumns.withTeachersVisible);
    EXPECT_TRUE(classColumns.withRoomsVisible);

    const MasterTable teacherColumns = check::buildMasterTable(QStringLiteral("查教师总表1S"), 1, 2);
    EXPECT_EQ(teacherColumns.vertical, -1) << "teacher tables leave masterTableVertical alone";
    EXPECT_EQ(teacherColumns.textAt(1, 4), QStringLiteral("张　三"));
    EXPECT_EQ(teacherColumns.rowHeightTwips[1], 600);
    // Column 8 is the last of five teachers (columns 4 to 8). Lesson columns merge here, unlike
    // those of the class table by columns.
    EXPECT_TRUE(teacherColumns.mergeCol[8]);
    EXPECT_FALSE(teacherColumns.swapButtonVisible);
    EXPECT_EQ(teacherColumns.frameCaption,
        QStringLiteral("第一中学教师总课表  在列或行的标题单击，该列或行变黑底色。蓝字表示有临时调课。"));

    const MasterTable roomRows = check::buildMasterTable(QStringLiteral("查教室总表2H"), 1, 2);
    EXPECT_EQ(roomRows.textAt(0, 0), QStringLiteral("教　室"));
    EXPECT_EQ(roomRows.textAt(4, 1), QStringLiteral("002"));
    EXPECT_TRUE(roomRows.withClassesVisible);
    EXPECT_TRUE(roomRows.withTeachersVisible);
    EXPECT_FALSE(roomRows.withRoomsVisible);

    // The hint depends on the option: 3 explains sorting by a clicked column, 2 explains
    // highlighting. These captions put one full-width blank after the title, while the frame
    // caption above has two ordinary spaces.
    EXPECT_EQ(check::masterOptionCaption(QStringLiteral("查班级总表1H"), 3),
        QStringLiteral("第一中学班级总课表　在某列单击，就按该列的各课程升序排列。蓝字表示有临时调课。"));
    EXPECT_EQ(check::masterOptionCaption(QStringLiteral("查教室总表1H"), 2),
        QStringLiteral("第一中学教室总课表　在列或行的标题单击，该列或行变黑底色。蓝字表示有临时调课。"));
}

// Layer 1 decides whether a cell has text at all. A lesson found only in layer 2 stays blank in
// both views, and one missing only from layer 2 shows a mark or blanks when layer 2 is viewed.
TEST_F(MasterTableTest, ClassCellsFollowTheLongTermCell)
{
    // 初一１班, Monday: period 1 only in the temporary layer, period 2 removed from the temporary layer.
    const QString lesson = ClassCellText(2, 2, 0, kKindOrdinary);
    gClassTimetable(1, 1, 1, 7, 1) = QString();
    gClassTimetable(2, 1, 1, 7, 1) = lesson;
    gClassTimetable(1, 1, 2, 7, 1) = lesson;
    gClassTimetable(2, 1, 2, 7, 1) = QString();
    for (int layer : { 1, 2 }) {
        const MasterTable s = check::buildMasterTable(QStringLiteral("查班级总表1H"), layer, 0);
        const MasterTable f = check::buildMasterTable(QStringLiteral("查班级总表2H"), layer, 0);
        EXPECT_EQ(s.textAt(3, 3), QString()) << layer;
        EXPECT_EQ(f.textAt(3, 3), QString()) << layer;
        EXPECT_EQ(s.textAt(3, 4), layer == 1 ? QStringLiteral("数") : QStringLiteral("╳")) << layer;
        // The full view replaces the removed lesson with full-width blanks instead of the ╳ of the
        // short view, so the first five characters are enough to tell the two apart.
        EXPECT_EQ(
            f.textAt(3, 4).left(5), layer == 1 ? QStringLiteral("数　学李小") : QStringLiteral("　　　　　"))
            << layer;
        // Blue on either layer where the layers differ; the window-text colour elsewhere.
        EXPECT_EQ(s.foreAt(3, 3), 16711680) << layer;
        EXPECT_EQ(s.foreAt(3, 4), 16711680) << layer;
        // Period 3 is the control: its layers agree, so it must not turn blue.
        EXPECT_EQ(s.foreAt(3, 5), kWindowText) << layer;
    }
    // The grade lesson (day 3, period 8) in green.
    const int gradeLesson = check::masterPeriodIndex({ MasterKind::Classes, false, true }, 3, 8);
    EXPECT_EQ(check::buildMasterTable(QStringLiteral("查班级总表1H"), 1, 0).foreAt(3, gradeLesson), 32768);

    // Option 1 colours cells by course: also an empty cell of a table by rows (course 0: white), not one of a
    // table by columns, which keeps its half-day background.
    gClassTimetable(2, 1, 1, 7, 1) = QString();
    // Period 1 is now empty in both layers, while period 2 still differs between them. Its text
    // must nevertheless take the course colour, so under option 1 that colour wins over the blue
    // of a change.
    const MasterTable rows1 = check::buildMasterTable(QStringLiteral("查班级总表1H"), 1, 1);
    int back = 0, fore = 0;
    // The expected pair for course 2 is fetched through the two output arguments, so the test
    // follows the palette instead of repeating its numbers.
    check::Bbbjsqjs(2, back, fore);
    EXPECT_EQ(rows1.backAt(3, 4), back);
    EXPECT_EQ(rows1.foreAt(3, 4), fore);
    EXPECT_EQ(rows1.backAt(3, 3), 16777215);
    const MasterTable columns1 = check::buildMasterTable(QStringLiteral("查班级总表1S"), 1, 1);
    // By columns, class 1 is column 4 and Monday's periods 1 and 2 are rows 2 and 3, so this is
    // the empty cell and the next line the lesson.
    EXPECT_EQ(columns1.backAt(2, 4), kMorning);
    EXPECT_EQ(columns1.backAt(3, 4), back);
    // Options 2 and 3 leave the colours of the half-days.
    EXPECT_EQ(check::buildMasterTable(QStringLiteral("查班级总表1H"), 1, 2).foreAt(3, 4), 0);
}

TEST_F(MasterTableTest, TeacherCellsShowLessonsOnly)
{
    // Teacher 1: Monday period 1 blocked; teacher 3 teaches the grade lesson on day 3, period 8.
    gTeacherTimetable(1, 1, 1, 1) = QStringLiteral("2");
    // The block is written to both layers so that the cell does not count as a temporary change.
    gTeacherTimetable(2, 1, 1, 1) = QStringLiteral("2");
    const MasterKind rows { MasterKind::Teachers, false, true };
    const MasterKind columns { MasterKind::Teachers, false, false };
    const MasterTable byRows = check::buildMasterTable(QStringLiteral("查教师总表1H"), 1, 2);
    const MasterTable byColumns = check::buildMasterTable(QStringLiteral("查教师总表1S"), 1, 2);
    EXPECT_EQ(byRows.textAt(3, check::masterPeriodIndex(rows, 1, 1)), QString());
    EXPECT_EQ(byColumns.textAt(check::masterPeriodIndex(columns, 1, 1), 4), QString());

    // Unified lessons: the default colour in the table by rows, green in the table by columns; ordinary
    // lessons the other way round.
    const int t3 = 3;
    // Mid counts from 1, so this reads the fourth character, the lesson's kind. It is a
    // precondition: with another kind the colour checks below would test the wrong case.
    ASSERT_EQ(platform::Mid(gTeacherTimetable(1, 3, 8, t3), 4, 1), QStringLiteral("9"));
    EXPECT_EQ(byRows.foreAt(2 + t3, check::masterPeriodIndex(rows, 3, 8)), 0);
    EXPECT_EQ(byColumns.foreAt(check::masterPeriodIndex(columns, 3, 8), 3 + t3), 32768);
    EXPECT_EQ(byRows.foreAt(2 + t3, check::masterPeriodIndex(rows, 1, 2)), 32768);
    EXPECT_EQ(byColumns.foreAt(check::masterPeriodIndex(columns, 1, 2), 3 + t3), 0);
    EXPECT_EQ(byRows.textAt(2 + t3, check::masterPeriodIndex(rows, 3, 8)), gCourseShortNames[3]);

    // A temporary change shows blue in both views.
    gTeacherTimetable(2, 2, 1, 2) = QString();
    // Tables are built afresh because the earlier ones were filled before the change. Teacher 2 is
    // column 3 + 2 = 5, and Tuesday's first period is row 1 + 8 + 1 = 10.
    for (int layer : { 1, 2 })
        EXPECT_EQ(check::buildMasterTable(QStringLiteral("查教师总表1S"), layer, 2)
                      .foreAt(check::masterPeriodIndex(columns, 2, 1), 5),
            16711680)
            << layer;
}

TEST_F(MasterTableTest, SchoolsAtTheEdges)
{
    // No rooms: full-text rows of 420 twips, "导出时附教室" hidden and unticked.
    gRoomCount = 0;
    const MasterTable noRooms = check::buildMasterTable(QStringLiteral("查教师总表2H"), 1, 2);
    EXPECT_EQ(noRooms.rowHeightTwips[3], 420);
    EXPECT_FALSE(noRooms.withRoomsVisible);
    EXPECT_TRUE(noRooms.withRoomsUnchecked);
    // The count is put back so that the later tables are built for a school with rooms again.
    gRoomCount = kRooms;

    // Last grades without classes leave no empty class heading.
    gLastGrade = 9;
    gClassesPerGrade[9] = 0;
    gGradeNames[9] = QStringLiteral("初三");
    const MasterTable emptyGrade = check::buildMasterTable(QStringLiteral("查班级总表1S"), 1, 0);
    EXPECT_TRUE(emptyGrade.format.section(u';', 0, 0).endsWith(QStringLiteral("|^初二")))
        << emptyGrade.format.toStdString();
    // Still 4 leading columns plus 4 classes: the grade without classes adds no column.
    EXPECT_EQ(emptyGrade.cols, 8);
    // The range must end at grade 8 again before the arrays below are resized, since they have
    // bounds only for grades 7 and 8.
    gLastGrade = 8;

    // More than 99 classes: three-character serial numbers, one blank more in the serial headings.
    gClassesPerGrade[7] = 60;
    gClassesPerGrade[8] = 40;
    gMaxClassesPerGrade = 60;
    // The total has to equal the sum over the grades, 60 + 40 = 100, the smallest count that needs
    // three digits.
    gTotalClassCount = 100;
    // The names are resized with their contents kept, the timetable without, so the large school
    // starts with no lessons. Both must reach class 60 before the loop writes names and the table
    // is built.
    gClassNames.redimPreserve({ { 7, 8 }, { 1, 60 } });
    gClassTimetable.redim({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 7, 8 }, { 0, 60 } });
    for (int g = 7; g <= 8; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            gClassNames(g, c) = gGradeNames[g] + QString::number(c) + QStringLiteral("班");
    const MasterTable many = check::buildMasterTable(QStringLiteral("查班级总表1H"), 1, 0);
    EXPECT_EQ(many.rows, 103);
    EXPECT_EQ(many.textAt(3, 2), QStringLiteral("  1"));
    EXPECT_EQ(many.textAt(102, 2), QStringLiteral("100"));
    // This is the third heading, the serial column by rows; by columns the serial is the fourth,
    // hence index 3 in the next check. Both had two blanks in the small school.
    EXPECT_EQ(many.format.section(u'|', 2, 2), QStringLiteral("   "));
    EXPECT_EQ(check::buildMasterTable(QStringLiteral("查班级总表1S"), 1, 0).format.section(u'|', 3, 3),
        QStringLiteral("   "));
}
