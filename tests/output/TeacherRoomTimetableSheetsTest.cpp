// Teacher and room timetables: the cell texts, the overview rows, the lists under the tables and whole
// block rows as text tables.
#include "output/reports/TeacherRoomTimetableSheets.h"

#include "core/Labels.h"
#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/NameHelpers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using namespace output;

namespace {

class TeacherRoomTimetableSheetsTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        gPrintClassNameWidth = 5;
        s.Kbzl = 1;
        s.OptZwlk = 1;
        s.CmbDqfs[0].index = 0; // left
        v.mCellShowsCourse = 1;
        v.mCellShowsClass = 1;
        v.mCellShowsRoom = 1;
        v.mClassNameStyle = 0;
        v.mCourseNameStyle = 1;
        v.mRoomNameStyle = 1;
        s.ChkBhjm.value = 1;
        columnWidth(4);
    }

    void columnWidth(int w)
    {
        s.TxtZwlk = QString::number(w);
        v.mColumnWidthChars = w;
    }

    // Lines 1 to n of a cell.
    QStringList cellLines(int code, int xq, int jc, int n = 3)
    {
        QStringList lines;
        for (int p = 1; p <= n; ++p)
            lines << HXsytyjjsjshib(programTableSource(), s, v, code, p, xq, jc);
        return lines;
    }

    static QString blanks(int n) { return platform::FullBlanks(n); }
};

TEST_F(TeacherRoomTimetableSheetsTest, CellLinesOfTeacherTimetablesAndOverviews)
{
    // Teacher 4 teaches 物理 to 初一１班 in the laboratory at day 1 period 4 (the rotation).
    gTeacherTimetable(1, 1, 4, 4) = QStringLiteral("0040701001");
    const QString cls = HRkbjm(programTableSource(), s, v, 1, 4, 4);
    EXPECT_EQ(cellLines(4, 1, 4).join(u'|').toStdString(),
        (QStringList { QStringLiteral("物理　　"), cls.left(4), QStringLiteral("实验室　") })
            .join(u'|')
            .toStdString());

    struct Case {
        int kind, width;
        QString code;
        QString line1;
    };
    const Case cases[] = {
        { 1, 4, QStringLiteral("6"), QStringLiteral("会议　　") },
        { 1, 1, QStringLiteral("6"), QStringLiteral("会") },
        { 1, 4, QStringLiteral("3"), blanks(4) },
        { 4, 4, QStringLiteral("3"), QStringLiteral("不排　　") },
        { 4, 1, QStringLiteral("3"), QStringLiteral("不") },
        { 1, 4, QStringLiteral("9"), blanks(4) },
        { 4, 4, QStringLiteral("9"), blanks(4) },
        { 4, 2, QStringLiteral("7"), QStringLiteral("教研") },
    };
    for (const Case& c : cases) {
        s.Kbzl = c.kind;
        columnWidth(c.width);
        gTeacherTimetable(1, 2, 1, 4) = c.code;
        EXPECT_EQ(cellLines(4, 2, 1).join(u'|').toStdString(),
            (QStringList { c.line1, blanks(c.width), blanks(c.width) }).join(u'|').toStdString())
            << c.kind << " " << c.width << " " << c.code.toStdString();
    }
}

TEST_F(TeacherRoomTimetableSheetsTest, SecondTextOfAMeetingStaysBlankAfterALesson)
{
    // Table 1 has a lesson with a room at day 1 period 4; the next table's teacher a meeting there.
    gTeacherTimetable(1, 1, 4, 4) = QStringLiteral("0040701001");
    gTeacherTimetable(1, 1, 4, 5) = QStringLiteral("6");
    EXPECT_EQ(cellLines(4, 1, 4)[2], QStringLiteral("实验室　"));
    EXPECT_EQ(cellLines(5, 1, 4), (QStringList { QStringLiteral("会议　　"), blanks(4), blanks(4) }));
}

TEST_F(TeacherRoomTimetableSheetsTest, UnifiedLessonsOverSeveralClasses)
{
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 12 } });
    gUnifiedLessonScopes.redimPreserve({ { 0, 12 } });
    for (int u = 3; u <= 12; ++u) {
        gUnifiedLessons(1, u) = QStringLiteral("8");
        gUnifiedLessons(2, u) = QStringLiteral("07010702");
        gUnifiedLessons(4, u) = QStringLiteral("003");
        gUnifiedLessons(5, u) = QStringLiteral("003");
        gUnifiedLessons(6, u) = QStringLiteral("001002");
    }
    gTeacherTimetable(1, 2, 2, 3) = QStringLiteral("0039003000");
    struct Case {
        int count, width;
        QString classLine, roomLine;
    };
    const Case cases[] = {
        { 12, 4, QStringLiteral("多班０３"), QStringLiteral("２个室　") },
        { 9, 3, QStringLiteral("多班３"), QStringLiteral("２个室") },
        { 9, 2, QStringLiteral("多班"), QStringLiteral("２室") }, // the label is cut to the column
    };
    for (const Case& c : cases) {
        gUnifiedLessonCount = c.count;
        columnWidth(c.width);
        const QStringList lines = cellLines(3, 2, 2);
        EXPECT_EQ(lines[1], c.classLine) << c.count << " " << c.width;
        EXPECT_EQ(lines[2], c.roomLine) << c.count << " " << c.width;
    }

    // A room timetable's lesson of the head teachers ("999"): "班", "主任", "班主任" by the width.
    s.Kbzl = 2;
    v.mCellShowsTeacher = 1;
    v.mCellShowsClass = 0;
    v.mCellShowsRoom = 0;
    gUnifiedLessons(5, 3) = QStringLiteral("班主任");
    gRoomTimetable(1, 2, 2, 1) = QStringLiteral("0069003999");
    for (const auto& [width, text] : { std::pair { 1, QStringLiteral("班") },
             std::pair { 2, QStringLiteral("主任") }, std::pair { 3, QStringLiteral("班主任") } }) {
        columnWidth(width);
        EXPECT_EQ(HXsytyjjsjshib(programTableSource(), s, v, 1, 2, 2, 2), text) << width;
    }
}

TEST_F(TeacherRoomTimetableSheetsTest, CourseAndClassOnOneLine)
{
    s.ChkBhjm.value = 0;
    v.mCourseTeacherSameLine = 1;
    v.mClassNameStyle = 1;
    columnWidth(6);
    gTeacherTimetable(1, 1, 4, 4) = QStringLiteral("0040701001");
    const QString cls = HRkbjm(programTableSource(), s, v, 1, 4, 4); // "初一１班　"
    const QStringList lines = cellLines(4, 1, 4, 2);
    // The course, then the class without its grade prefix, filled up to the column.
    EXPECT_EQ(lines[0], QStringLiteral("物理") + cls.mid(2) + blanks(1));
    EXPECT_EQ(lines[1], QStringLiteral("实验室　　　"));
}

TEST_F(TeacherRoomTimetableSheetsTest, WorksheetCells)
{
    gOutputToExcel = 1;
    gTeacherTimetable(1, 1, 4, 4) = QStringLiteral("0040701001");
    v.mClassNameStyle = 1;
    columnWidth(4);
    // Left alignment: the parts as they are; spread: each part fitted to the column.
    const QString cls = HRkbjm(programTableSource(), s, v, 1, 4, 4);
    EXPECT_EQ(HXsytyjjsjshib(programTableSource(), s, v, 4, 1, 1, 4),
        QStringLiteral("物理\r\n") + cls + QStringLiteral("\r\n实验室"));
    // A single class keeps its name in the cell although it is wider than the column.
    EXPECT_EQ(cls.size(), 5);
    // "分散对齐" needs three spare characters: in a column of 5 the course is spread, in 4 it stays.
    s.CmbDqfs[0].index = 4;
    EXPECT_TRUE(
        HXsytyjjsjshib(programTableSource(), s, v, 4, 1, 1, 4).startsWith(QStringLiteral("物理\r\n")));
    columnWidth(5);
    const QString spread = HXsytyjjsjshib(programTableSource(), s, v, 4, 1, 1, 4);
    EXPECT_TRUE(spread.startsWith(QStringLiteral("　物　理　\r\n"))) << spread.toStdString();
    columnWidth(4);
    // Find and replace: every occurrence, counted.
    s.CmbDqfs[0].index = 0;
    s.ChkTsth.value = 1;
    v.mFindText = QStringLiteral("理");
    v.mReplaceText = QStringLiteral("化");
    v.mReplaceCount = 0;
    EXPECT_TRUE(HXsytyjjsjshib(programTableSource(), s, v, 4, 1, 1, 4).startsWith(QStringLiteral("物化")));
    EXPECT_EQ(v.mReplaceCount, 1);
    // A free cell gives nothing to write.
    gTeacherTimetable(1, 1, 5, 4).clear();
    EXPECT_EQ(HXsytyjjsjshib(programTableSource(), s, v, 4, 1, 1, 5), QString());
}

TEST_F(TeacherRoomTimetableSheetsTest, OverviewRows)
{
    s.Kbzl = 4;
    gTeacherCount = 120;
    gTeacherNames.redimPreserve({ { 0, 3 }, { 0, 120 } });
    gTeacherTimetable.redimPreserve({ { 1, 2 }, { 0, kMaxDayIndex }, { 0, kMaxPeriodIndex }, { 0, 122 } });
    gTeacherNames(0, 7) = QStringLiteral("钱七七");
    v.mAppendHeadOrCode = 1;
    v.mCellLines = 1;
    v.mFirstColumnWidth = 7;
    v.mCellShowsClass = 0;
    v.mCellShowsRoom = 0;
    v.mBlockWeekdays = QString();
    Xsjsjshirbzb(programTableSource(), s, v, window, 7, 1);
    EXPECT_EQ(outputLines(), QStringList { QStringLiteral("┃００７钱七七　┃") });

    // The lessons-per-day statistics: a day without lessons "０" in text, nothing on the worksheet,
    // the total always.
    s.ChkGtykjstj.value = 1;
    columnWidth(2);
    selectWeekdays({ 1, 2 });
    v.mDayLessonCounts(7, 1) = 3;
    v.mDayLessonCounts(7, 16) = 3;
    v.mOutputText.clear();
    Xsjsjshirbzb(programTableSource(), s, v, window, 7, 1);
    EXPECT_EQ(outputLines(), QStringList { QStringLiteral("┃００７钱七七　┃　３┃　０┃　３┃") });

    auto book = std::make_shared<platform::Workbook>();
    gExcelSheet = book->sheetRef(1);
    gOutputToExcel = 1;
    v.mTableRowCount = 2;
    Xsjsjshirbzb(programTableSource(), s, v, window, 7, 1);
    EXPECT_EQ(gExcelSheet->text(3, 1), QStringLiteral("007钱七七"));
    EXPECT_EQ(gExcelSheet->value(3, 2).number, 3);
    EXPECT_TRUE(gExcelSheet->isEmpty(3, 3));
    EXPECT_EQ(gExcelSheet->value(3, 4).number, 3);

    // Without statistics the name comes first, the code on a line of its own when the cells have lines.
    s.ChkGtykjstj.value = 0;
    v.mCellShowsRoom = 1;
    Xsjsjshirbzb(programTableSource(), s, v, window, 7, 1);
    EXPECT_EQ(gExcelSheet->text(4, 1), QStringLiteral("钱七七\r\n007"));
}

// The course–room list of a teacher: every period of every day of the cycle, each course and room once in
// the order met, as many entries on a line as the table's width takes.
TEST_F(TeacherRoomTimetableSheetsTest, CourseRoomList)
{
    for (int d = 1; d <= 5; ++d)
        for (int q = 1; q <= 8; ++q)
            gTeacherTimetable(1, d, q, 1).clear();
    // 语文 in the laboratory, then the gym, then the laboratory again; a lesson without a room.
    gTeacherTimetable(1, 1, 1, 1) = QStringLiteral("0010701001");
    gTeacherTimetable(1, 1, 8, 1) = QStringLiteral("0010702002");
    gTeacherTimetable(1, 2, 2, 1) = QStringLiteral("0010801001");
    gTeacherTimetable(1, 3, 3, 1) = QStringLiteral("0010801000");
    // Periods 3 to 6 chosen: the rooms of periods 1, 2 and 8 are listed all the same.
    selectPeriods({ 3, 4 }, { 5, 6 }, {});
    struct Case {
        int tableWidth, courseWidth, roomWidth;
        QStringList lines;
    };
    const QString lab = QStringLiteral("语文—实验室"), gym = QStringLiteral("语文—体育馆");
    const Case cases[] = {
        // (20 − 1) \ (6 + 4 + 1): one entry a line, each followed by 6 + 4 − 4 blanks.
        { 20, 4, 6, { lab + blanks(6), gym + blanks(6) } },
        // (30 − 1) \ (3 + 2 + 1): four a line; 3 + 2 − 4 = 1 blank after each.
        { 30, 2, 3, { lab + blanks(1) + gym + blanks(1) } },
    };
    for (const Case& c : cases) {
        v.mTableWidthChars = c.tableWidth;
        gPrintCourseNameWidth = c.courseWidth;
        gPrintRoomNameWidth = c.roomWidth;
        v.mListLines.redim({ { 1, 30 }, { 1, 30 } });
        const int lines = collectCourseRoomList(programTableSource(), v, 2, 1);
        QStringList got;
        for (int n = 1; n <= lines; ++n)
            got << v.mListLines(n, 2);
        EXPECT_EQ(got, c.lines) << c.tableWidth;
    }
    // A teacher without lessons in rooms, and a table without a teacher: no entries.
    EXPECT_EQ(collectCourseRoomList(programTableSource(), v, 1, 2), 0);
    EXPECT_EQ(collectCourseRoomList(programTableSource(), v, 1, 0), 0);
}

// The list of unified lessons over several classes under teacher and room timetables.
TEST_F(TeacherRoomTimetableSheetsTest, UnifiedLessonList)
{
    gUnifiedLessonCount = 5;
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 5 } });
    gUnifiedLessonScopes.redimPreserve({ { 0, 5 } });
    // 1: a grade lesson over grades 初一 and 初二; 3: a lesson of two classes in the laboratory by teacher
    // 2; 4: the whole school; 5: the head teachers of two classes.
    gUnifiedLessons(2, 1) = QStringLiteral("0701070208010802");
    gUnifiedLessonScopes[1] = QStringLiteral("07000800");
    const QStringList lessons[] = {
        { QStringLiteral("8"), QStringLiteral("07010702"), QString(), QStringLiteral("002"),
            QStringLiteral("002"), QStringLiteral("001") },
        { QStringLiteral("7"), QStringLiteral("0000"), QString(), QStringLiteral("002"),
            QStringLiteral("002"), QStringLiteral("000") },
        { QStringLiteral("8"), QStringLiteral("07010702"), QString(), QStringLiteral("006"),
            QStringLiteral("班主任"), QStringLiteral("000") },
    };
    for (int u = 3; u <= 5; ++u)
        for (int col = 1; col <= 6; ++col)
            gUnifiedLessons(col, u) = lessons[u - 3][col - 1];
    gUnifiedLessonScopes[3] = QStringLiteral("07010702");
    // Teacher 2 meets lesson 3 twice, then lessons 4, 5 and 1 (its teacher column names teacher 3, no
    // matter: the list reads the teacher's own cells).
    gTeacherTimetable(1, 1, 1, 2) = QStringLiteral("0029003001");
    gTeacherTimetable(1, 1, 2, 2) = QStringLiteral("0029003001");
    gTeacherTimetable(1, 2, 1, 2) = QStringLiteral("0029004000");
    gTeacherTimetable(1, 2, 2, 2) = QStringLiteral("0069005000");
    gTeacherTimetable(1, 3, 1, 2) = QStringLiteral("0039001000");
    v.mListLines.redim({ { 1, 30 }, { 1, 30 } });
    ASSERT_EQ(collectUnifiedLessonList(programTableSource(), s, v, 1, 2), 2);
    EXPECT_EQ(v.mListLines(1, 1),
        QStringLiteral("多班３：数学　") + UnifiedLessonClassListText(3) + QStringLiteral("　实验室"));
    EXPECT_EQ(v.mListLines(2, 1), QStringLiteral("多班１：英语　初一初二"));
    EXPECT_EQ(v.mListLines(3, 1), QString());

    // In a room timetable the lesson names its teachers; twelve lessons give two-digit numbers.
    s.Kbzl = 2;
    gUnifiedLessonCount = 12;
    gRoomTimetable(1, 1, 1, 1) = QStringLiteral("0029003002");
    v.mListLines.redim({ { 1, 30 }, { 1, 30 } });
    ASSERT_EQ(collectUnifiedLessonList(programTableSource(), s, v, 3, 1), 1);
    EXPECT_EQ(v.mListLines(1, 3),
        QStringLiteral("多班０３：数学　") + UnifiedLessonClassListText(3) + QStringLiteral("　李小明"));
    // A position without a table lists nothing.
    EXPECT_EQ(collectUnifiedLessonList(programTableSource(), s, v, 2, 0), 0);
}

// A cell that shows only the class: one line of exactly one column, whatever the room or teacher options.
TEST_F(TeacherRoomTimetableSheetsTest, ClassOnlyCellsKeepTheirColumn)
{
    v.mCellShowsCourse = 0;
    v.mClassNameStyle = 1;
    gTeacherTimetable(1, 1, 4, 4) = QStringLiteral("0040701001");
    gRoomTimetable(1, 1, 4, 1) = QStringLiteral("0040701004");
    struct Case {
        int kind, width, roomCount, roomsShown, teachersShown, withGrade;
        QString line1, line2;
    };
    const QString cls = QStringLiteral("初一１班　");
    const Case cases[] = {
        { 1, 5, 2, 0, 0, 1, cls, blanks(5) },
        { 1, 5, 0, 1, 0, 1, cls, blanks(5) }, // rooms chosen in a school without rooms
        { 1, 4, 2, 0, 0, 1, QStringLiteral("初一１班"), blanks(4) }, // a name wider than the column is cut
        { 2, 5, 2, 0, 0, 1, cls, blanks(5) },
        { 1, 5, 2, 1, 0, 1, cls, QStringLiteral("实验室　　") }, // the room on the second line
        { 2, 5, 2, 0, 1, 1, cls, QStringLiteral("赵晓燕　　") },
        // Without "包含级名": the class without its grade, the room or teacher whole on the second line.
        { 1, 5, 2, 1, 0, 0, QStringLiteral("１班　　　"), QStringLiteral("实验室　　") },
        { 2, 5, 2, 0, 1, 0, QStringLiteral("１班　　　"), QStringLiteral("赵晓燕　　") },
        { 1, 5, 2, 0, 0, 0, QStringLiteral("１班　　　"), blanks(5) },
    };
    for (const Case& c : cases) {
        s.Kbzl = c.kind;
        s.ChkBhjm.value = c.withGrade;
        columnWidth(c.width);
        gRoomCount = c.roomCount;
        v.mCellShowsRoom = c.roomsShown;
        v.mCellShowsTeacher = c.teachersShown;
        const int code = c.kind == 1 ? 4 : 1;
        EXPECT_EQ(cellLines(code, 1, 4, 2), (QStringList { c.line1, c.line2 }))
            << c.kind << " " << c.width << " " << c.roomCount << c.roomsShown << c.teachersShown
            << c.withGrade;
    }
}

// Without "包含级名" a class name loses its grade prefix; the class text of a unified lesson (a grade name
// or the "多班" label) is no class name and stays whole, in text and on worksheets.
TEST_F(TeacherRoomTimetableSheetsTest, UnifiedLessonClassTextsStayWhole)
{
    gUnifiedLessonCount = 12;
    gUnifiedLessons.redimPreserve({ { 1, 7 }, { 1, 12 } });
    gUnifiedLessonScopes.redimPreserve({ { 0, 12 } });
    for (int col = 1; col <= 6; ++col)
        gUnifiedLessons(col, 3) = QStringList { QStringLiteral("8"), QStringLiteral("07010702"), QString(),
            QStringLiteral("003"), QStringLiteral("003"), QStringLiteral("000") }[col - 1];
    gUnifiedLessonScopes[3] = QStringLiteral("07010702");
    gTeacherTimetable(1, 2, 2, 3) = QStringLiteral("0039003000"); // lesson 3 over 初一１班 and 初一２班
    // Day 3 period 8 holds the grade lesson of 初一 (the fixture's lesson 1).
    s.ChkBhjm.value = 0;
    v.mClassNameStyle = 0;
    v.mCellShowsRoom = 0;
    struct Case {
        int courseShown, oneLine, width;
        QString several, grade; // the line with the class of lesson 3 and of the grade lesson
    };
    const Case cases[] = {
        { 1, 0, 4, QStringLiteral("多班０３"), QStringLiteral("初一　　") }, // the second line
        { 0, 0, 4, QStringLiteral("多班０３"), QStringLiteral("初一　　") }, // the class alone: the first
        { 1, 1, 6, QStringLiteral("英语多班０３"), QStringLiteral("英语　　初一") },
    };
    for (const Case& c : cases) {
        v.mCellShowsCourse = c.courseShown;
        v.mCourseTeacherSameLine = c.oneLine;
        columnWidth(c.width);
        const int line = c.courseShown == 1 && c.oneLine == 0 ? 1 : 0;
        EXPECT_EQ(cellLines(3, 2, 2, 2)[line], c.several) << c.courseShown << c.oneLine;
        EXPECT_EQ(cellLines(3, 3, 8, 2)[line], c.grade) << c.courseShown << c.oneLine;
    }
    gOutputToExcel = 1;
    v.mCellShowsCourse = 1;
    v.mCourseTeacherSameLine = 0;
    columnWidth(4);
    for (int shortNames : { 0, 1 }) {
        s.OptBjm = shortNames == 1 ? 0 : 1;
        EXPECT_EQ(HXsytyjjsjshib(programTableSource(), s, v, 3, 1, 2, 2), QStringLiteral("英语\r\n多班０３"))
            << shortNames;
        EXPECT_EQ(HXsytyjjsjshib(programTableSource(), s, v, 3, 1, 3, 8), QStringLiteral("英语\r\n初一"))
            << shortNames;
    }
}

// The statistics boxes serve the teacher overview only: a room overview shows its lessons.
TEST_F(TeacherRoomTimetableSheetsTest, RoomOverviewIgnoresTheStatisticsBoxes)
{
    gRoomTimetable(1, 1, 4, 1) = QStringLiteral("0040701004");
    v.mCellShowsClass = 0;
    v.mCellShowsRoom = 0;
    for (int box : { 0, 1 }) {
        s.Kbzl = 5;
        s.ChkGtykjstj.value = box;
        s.ChkGjyktstj.value = 1 - box;
        EXPECT_TRUE(HXsytyjjsjshib(programTableSource(), s, v, 1, 1, 1, 4).startsWith(QStringLiteral("物理")))
            << box;
        // The teacher overview shows teacher 1's count there (none counted).
        s.Kbzl = 4;
        const QString count = HXsytyjjsjshib(programTableSource(), s, v, 1, 1, 1, 4);
        EXPECT_TRUE(count.endsWith(QStringLiteral("０")) && !count.contains(QStringLiteral("物理"))) << box;
    }
}

} // namespace
