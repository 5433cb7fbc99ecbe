// Class and blank timetables as text tables: cell parts, headings, the lists under the tables and whole
// block rows in both layouts.
#include "output/reports/ClassTimetableSheets.h"

#include "core/CellCoding.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/NameHelpers.h"
#include "output/sheets/FootnoteRows.h"
#include "platform/VbString.h"
#include "support/GoldenText.h"

#include <QRegularExpression>

using namespace Module1;
using namespace output;

namespace {

// Display columns of a text line: a full-width or box-drawing character counts two.
int displayColumnsOfClassLine(const QString& line)
{
    int n = 0;
    for (QChar c : line)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

class ClassTimetableSheetsTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gPrintCourseNameWidth = 2;
        gPrintTeacherNameWidth = 3;
        gPrintRoomNameWidth = 3;
        gPrintClassNameWidth = 5;
        gHeadTeacherPresence[0] = 1;
        s.OptZwlk = 1;
        s.TxtZwlk = QStringLiteral("4");
        s.CmbDqfs[0].index = 1; // centred
        v.mClassNameStyle = 1;
        v.mCourseNameStyle = 1;
        v.mCellShowsTeacher = 0;
        v.mCellShowsRoom = 0;
        v.mTablesPerRow = 1;
        v.mWeekdayNameStyle = 0;
        v.mFirstColumnWidth = 1;
        v.mSelectedClasses = QStringLiteral("070107020801");
        v.mClassTableCount = 3;
    }

    // A vertical table: the half-day and period columns, then a column per weekday.
    void verticalWidth() { v.mTableWidthChars = 5 + (v.mColumnWidthChars + 1) * v.mSelectedWeekdayCount; }
    // A horizontal table: the weekday column, then a column per period.
    void horizontalWidth()
    {
        v.mTableWidthChars = v.mFirstColumnWidth + 2 + (v.mColumnWidthChars + 1) * v.mSelectedPeriodCount - 1;
    }
};

TEST_F(ClassTimetableSheetsTest, CellParts)
{
    v.mColumnWidthChars = 4;
    v.mCellShowsRoom = 1;
    v.mAppendTeacherList = 1;
    v.mAppendRoomList = 1;
    // Day 1 period 1 of 初一１班 from the rotation is 语文 by 张三; the grade lesson is day 3 period 8.
    struct Case {
        int kind, grade, cls, day, period;
        QString course, teacher;
        int teacherEntries;
    };
    const QString blanks2 = platform::FullBlanks(2), blanks3 = platform::FullBlanks(3);
    const Case cases[] = {
        { 0, 7, 1, 1, 1, QStringLiteral("语文"), QStringLiteral("张　三"), 1 },
        { 7, 7, 1, 1, 1, blanks2, blanks3, 0 }, // blank timetables show nothing
        { 0, 7, 1, 6, 1, blanks2, blanks3, 0 }, // past the last weekday
        { 0, 0, 0, 1, 1, blanks2, blanks3, 0 }, // a table without a class
        { 8, 7, 1, 1, 1, QStringLiteral("语文"), QStringLiteral("张　三"), 1 }, // merged: as a class table
    };
    for (const Case& c : cases) {
        s.Kbzl = c.kind;
        v.mTeacherEntryCount.fill(0);
        v.mRoomEntryCount.fill(0);
        Bjbkcjsjshi(programTableSource(), s, v, c.grade, c.cls, c.day, c.period, 1);
        EXPECT_EQ(v.mCellCourseText, c.course) << c.kind << " " << c.day;
        EXPECT_EQ(v.mCellTeacherText, c.teacher) << c.kind << " " << c.day;
        EXPECT_EQ(v.mTeacherEntryCount[1], c.teacherEntries) << c.kind << " " << c.day;
        EXPECT_EQ(v.mRoomEntryCount[1], 0);
    }

    // A free cell and the empty lesson.
    s.Kbzl = 0;
    v.mTeacherEntryCount.fill(0);
    gClassTimetable(1, 1, 2, 7, 1) = QString();
    gClassTimetable(1, 1, 3, 7, 1) = ClassCellText(0, 1, 0, kKindOrdinary);
    for (int period : { 2, 3 }) {
        Bjbkcjsjshi(programTableSource(), s, v, 7, 1, 1, period, 1);
        EXPECT_EQ(v.mCellCourseText, blanks2);
        EXPECT_EQ(v.mRoomTexts(1, period, 1), blanks3);
    }
    EXPECT_EQ(v.mTeacherEntryCount[1], 0);
}

TEST_F(ClassTimetableSheetsTest, ListEntriesCollected)
{
    s.Kbzl = 0;
    v.mColumnWidthChars = 4;
    v.mCellShowsRoom = 1;
    v.mAppendTeacherList = 1;
    v.mAppendRoomList = 1;
    v.mRoomNameStyle = 1;
    auto collect = [&](const QList<std::pair<int, int>>& cells) {
        v.mTeacherEntryCount.fill(0);
        v.mRoomEntryCount.fill(0);
        for (const auto& [day, period] : cells)
            Bjbkcjsjshi(programTableSource(), s, v, 7, 2, day, period, 2);
    };
    auto entries = [&](bool rooms) {
        QStringList list;
        for (int i = 0; i < (rooms ? v.mRoomEntryCount : v.mTeacherEntryCount)[2]; ++i)
            list << (rooms ? v.mRoomEntries : v.mTeacherEntries)(2, i);
        return list;
    };
    const QString physics = ClassCellText(4, 4, 1, kKindOrdinary);
    // One course and teacher in five lessons: one entry, the room of the first lesson.
    for (int d = 1; d <= 5; ++d)
        gClassTimetable(1, d, 1, 7, 2) = ClassCellText(4, 4, d == 1 ? 1 : 2, kKindOrdinary);
    collect({ { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 } });
    EXPECT_EQ(entries(false), QStringList { QStringLiteral("004赵晓燕") });
    EXPECT_EQ(entries(true), QStringList { QStringLiteral("004实验室") });

    // Two teachers of one course: two entries; a lesson in room A then one in room B of another teacher.
    gClassTimetable(1, 2, 1, 7, 2) = ClassCellText(4, 5, 2, kKindOrdinary);
    collect({ { 1, 1 }, { 2, 1 } });
    EXPECT_EQ(entries(false), (QStringList { QStringLiteral("004赵晓燕"), QStringLiteral("004欧阳明") }));
    EXPECT_EQ(entries(true), (QStringList { QStringLiteral("004实验室"), QStringLiteral("004体育馆") }));

    // Room code 000: no room entry, the room line shows the name stored for code 0.
    gClassTimetable(1, 1, 1, 7, 2) = ClassCellText(1, 1, 0, kKindOrdinary);
    collect({ { 1, 1 } });
    EXPECT_EQ(entries(true), QStringList());
    EXPECT_EQ(v.mRoomTexts(1, 1, 2), gRoomNames[0]);

    // "表外只附部分教师" with one course selected: only its teacher entries, room entries of all courses.
    gClassTimetable(1, 1, 1, 7, 2) = physics;
    gClassTimetable(1, 2, 1, 7, 2) = ClassCellText(5, 5, 2, kKindOrdinary);
    s.ChkBwzfbfjs.value = 1;
    s.LstKc.items = QStringList { QStringLiteral("004物理"), QStringLiteral("005体育") };
    s.LstKc.setSelected(1, true);
    collect({ { 1, 1 }, { 2, 1 } });
    EXPECT_EQ(entries(false), QStringList { QStringLiteral("005欧阳明") });
    EXPECT_EQ(entries(true), (QStringList { QStringLiteral("004实验室"), QStringLiteral("005体育馆") }));
    s.ChkBwzfbfjs.value = 0;

    // A unified lesson in three rooms: one entry with its room count, "３室" in a two-character column;
    // the same lesson without rooms: no room entry.
    gUnifiedLessons(6, 1) = QStringLiteral("001002001");
    gClassTimetable(1, 3, 8, 7, 2) = ClassCellText(3, 1, 0, u'7');
    s.OptZwlk = 1;
    for (const auto& [width, text] :
        { std::pair { 4, QStringLiteral("３个室") }, std::pair { 2, QStringLiteral("３室") } }) {
        v.mColumnWidthChars = width;
        collect({ { 3, 8 } });
        EXPECT_EQ(v.mRoomTexts(3, 8, 2), text);
        EXPECT_EQ(entries(true), QStringList { QStringLiteral("003") + text });
    }
    gUnifiedLessons(6, 1) = QString();
    collect({ { 3, 8 } });
    EXPECT_EQ(entries(true), QStringList());

    // Without rooms in the school: no room entries, the room texts untouched.
    gRoomCount = 0;
    v.mRoomTexts(1, 1, 2) = QStringLiteral("留");
    collect({ { 1, 1 } });
    EXPECT_EQ(entries(true), QStringList());
    EXPECT_EQ(v.mRoomTexts(1, 1, 2), QStringLiteral("留"));
}

TEST_F(ClassTimetableSheetsTest, TeacherListSortedAndLaidOut)
{
    gJointTeachingCount = 0;
    gPrintTeacherNameWidth = 1;
    gPrintCourseNameWidth = 2;
    auto layOut = [&](const QStringList& list, int columns, int gap, const QString& extra) {
        v.mListLines.redim({ { 1, 30 }, { 1, 30 } });
        v.mTeacherEntryCount[1] = static_cast<int>(list.size());
        for (int i = 0; i < list.size(); ++i)
            v.mTeacherEntries(1, i) = list[i];
        v.mTeacherListColumns = columns;
        v.mTeacherListGap = gap;
        s.CmbMzksxq.text = extra;
        const int lines = layOutClassListEntries(programTableSource(), s, v, 1, false);
        QStringList out;
        for (int n = 1; n <= lines; ++n)
            out << v.mListLines(n, 1);
        return out;
    };
    // Each entry is filled to the course and teacher widths and two more characters (5 here).
    const QString b = platform::FullBlanks(1);
    const QString e = QStringLiteral("语文—甲") + b, g = platform::FullBlanks(2);
    // The exchange sort does not keep equal codes in order: [B3, C3, A1] gives [A1, C3, B3].
    EXPECT_EQ(layOut({ QStringLiteral("003乙"), QStringLiteral("003丙"), QStringLiteral("001甲") }, 5, 0,
                  QStringLiteral("0")),
        QStringList { e + QStringLiteral("英语—丙") + b + QStringLiteral("英语—乙") + b });
    EXPECT_EQ(layOut({ QStringLiteral("005甲"), QStringLiteral("002乙") }, 5, 0, QStringLiteral("0")),
        QStringList { QStringLiteral("数学—乙") + b + QStringLiteral("体育—甲") + b });
    // 7 entries, 3 per line, gap 2: gaps after entries 1, 2, 4, 5 and 7.
    QStringList seven;
    for (int i = 0; i < 7; ++i)
        seven << QStringLiteral("001甲");
    EXPECT_EQ(layOut(seven, 3, 2, QStringLiteral("0")),
        (QStringList { e + g + e + g + e, e + g + e + g + e, e + g }));
    // "表外教师列数增加" −2 with 2 per line: one per line.
    EXPECT_EQ(layOut({ QStringLiteral("001甲"), QStringLiteral("002乙") }, 2, 0, QStringLiteral("-2")),
        (QStringList { e, QStringLiteral("数学—乙") + b }));
    // Entries with only half-width blanks after the code are skipped; full-width blanks are text.
    EXPECT_EQ(layOut({ QStringLiteral("001  "), QStringLiteral("002　") }, 5, 0, QStringLiteral("0")),
        QStringList { QStringLiteral("数学—　") + b });
}

} // namespace

namespace {

class ClassBlockRowTest : public ClassTimetableSheetsTest {
protected:
    void SetUp() override
    {
        ClassTimetableSheetsTest::SetUp();
        s.Kbzl = 0;
        s.ChkFqyrq.value = 1;
        s.DTPickerQyrq = QStringLiteral("2024/09/01");
        gSchoolShortName = QStringLiteral("一中");
        v.mColumnWidthChars = 4;
        v.mTablesPerRow = 2;
        v.mTableGapChars = 2;
        v.mCellShowsTeacher = 1;
        v.mCellShowsRoom = 1;
        v.mRoomNameStyle = 1;
        v.mAppendTeacherList = 1;
        v.mAppendRoomList = 1;
        v.mAppendHeadOrCode = 1;
        v.mTeacherListColumns = 2;
        v.mTeacherListGap = 1;
        v.mRoomListColumns = 2;
        v.mRoomListGap = 1;
        v.mOutsideTeacherRows = 3;
        v.mOutsideRoomRows = 1;
        v.mPrintFootnote = 1;
        v.mCellLines = 3;
        s.TxtFz = QStringLiteral("注：单周&双周");
        gPrintTeacherNameWidth = 3;
        gJointTeachingCount = 0;
        selectWeekdays({ 1, 2, 3 });
        selectPeriods({ 1, 2 }, { 5 }, { 8 });
    }

    QStringList blockRow(int r)
    {
        v.mOutputText.clear();
        Jsfz(s, v);
        Xsbjzb(programTableSource(), s, v, window, r);
        return outputLines();
    }
};

// The lines of the tables themselves: from the top rule to the bottom rule.
QStringList frameLinesOf(const QStringList& lines)
{
    QStringList frame;
    bool inside = false;
    for (const QString& line : lines) {
        if (line.contains(u'┏'))
            inside = true;
        if (inside)
            frame << line;
        if (line.contains(u'┗'))
            inside = false;
    }
    return frame;
}

TEST_F(ClassBlockRowTest, BothLayoutsWithHeadingListsAndFootnote)
{
    for (int layout : { 0, 1 }) {
        s.Pl = layout;
        if (layout == 0)
            verticalWidth();
        else
            horizontalWidth();
        const QStringList lines = blockRow(1);
        ASSERT_GE(lines.size(), 10) << layout;
        // The heading: school, class, head teacher and the start date of both tables on one line.
        const QString heading = lines[0] + lines[1];
        EXPECT_EQ(heading.count(QStringLiteral("一中")), 2) << heading.toStdString();
        EXPECT_EQ(heading.count(QStringLiteral("９月　１日启用")), 2) << heading.toStdString();
        EXPECT_EQ(heading.count(QStringLiteral("班主任：")), 2) << heading.toStdString();
        // Every line of the tables has one display width, two tables side by side.
        const QStringList frame = frameLinesOf(lines);
        ASSERT_FALSE(frame.isEmpty());
        for (const QString& line : frame) {
            EXPECT_EQ(displayColumnsOfClassLine(line), displayColumnsOfClassLine(frame[0]))
                << line.toStdString();
            EXPECT_EQ(
                line.count(u'┃') + line.count(u'┏') + line.count(u'┗') + line.count(u'┣') + line.count(u'┠')
                    > 1,
                true);
        }
        // The lists and the footnote under the tables.
        const QString tail = lines.mid(lines.indexOf(frame.back()) + 1).join(u'\n');
        EXPECT_TRUE(tail.contains(QStringLiteral("—"))) << tail.toStdString();
        EXPECT_TRUE(tail.contains(QStringLiteral("注：单周"))) << tail.toStdString();
        EXPECT_EQ(tail.count(QStringLiteral("双周")), 2);
    }
}

TEST_F(ClassBlockRowTest, PositionsPastTheChosenClassesAndBlankTimetables)
{
    // Block row 2 of 5 classes, 3 per row: classes 4 and 5, then an empty framed table without lists.
    v.mSelectedClasses = QStringLiteral("07010702080108020701");
    v.mClassTableCount = 5;
    v.mTablesPerRow = 3;
    verticalWidth();
    QStringList lines = blockRow(2);
    EXPECT_TRUE(lines[0].contains(HBjm(v, 8, 2))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(HBjm(v, 7, 1))) << lines[0].toStdString();
    const QStringList frame = frameLinesOf(lines);
    for (const QString& line : frame)
        EXPECT_EQ(displayColumnsOfClassLine(line), displayColumnsOfClassLine(frame[0]));
    // The third table of a lesson line holds blanks only between its bars.
    const int segment = v.mTableWidthChars + v.mTableGapChars;
    for (int i = 3; i < frame.size(); ++i) {
        const QString third = frame[i].mid(2 * segment, v.mTableWidthChars);
        EXPECT_TRUE(QString(third)
                        .remove(QRegularExpression(QStringLiteral("[\\x{2500}-\\x{257F}　０-９上下午晚]")))
                        .isEmpty())
            << third.toStdString();
    }

    // Blank timetables, three tables one per row: three block rows, nothing in the cells or lists.
    s.Kbzl = 7;
    v.mTablesPerRow = 1;
    v.mClassTableCount = 3;
    for (int r = 1; r <= 3; ++r) {
        lines = blockRow(r);
        const QString all = lines.join(u'\n');
        EXPECT_FALSE(all.contains(QStringLiteral("—")));
        EXPECT_FALSE(all.contains(QStringLiteral("语文")));
        EXPECT_TRUE(all.contains(QStringLiteral("注：单周")));
    }
}

TEST_F(ClassBlockRowTest, HorizontalRowsWithDatesAndHalfDayBars)
{
    // Periods 2, 3 and 5: the bar after 3 heavy on every line of a row, after 2 light.
    s.Pl = 1;
    v.mAppendTeacherList = v.mAppendRoomList = 0;
    v.mPrintFootnote = 0;
    selectPeriods({ 2, 3 }, { 5 }, {});
    horizontalWidth();
    const QStringList frame = frameLinesOf(blockRow(1));
    // Where the top rule has a heavy junction every body line has a heavy bar, and a light one under a light.
    QList<int> tableStarts, heavy, light;
    for (int i = 0; i < frame[4].size(); ++i) {
        const QChar c = frame[4][i];
        if (c == u'┣')
            tableStarts << i;
        else if (c == u'╋' || c == u'┫')
            heavy << i;
        else if (c == u'┿')
            light << i;
    }
    ASSERT_EQ(tableStarts.size(), 2);
    EXPECT_EQ(light.size(), 2); // between periods 2 and 3 of each table
    for (int i = 5; i < frame.size(); ++i) {
        if (frame[i].contains(u'─') || frame[i].contains(u'━'))
            continue;
        for (int at : tableStarts + heavy)
            EXPECT_EQ(frame[i][at], u'┃') << frame[i].toStdString();
        for (int at : light)
            EXPECT_EQ(frame[i][at], u'│') << frame[i].toStdString();
    }

    // Consecutive dates over three weeks: the filler lines carry the later weeks' dates.
    gRangeStartDate = QStringLiteral("2024/09/02");
    gRangeEndDate = QStringLiteral("2024/09/20");
    v.mConsecutiveDates = 1;
    v.mDateTextWidth = 6;
    v.mDateRangeWeeks = 3;
    v.mCellShowsTeacher = v.mCellShowsRoom = 0;
    horizontalWidth();
    const QString all = blockRow(1).join(u'\n');
    for (const QString& date :
        { QStringLiteral("　９月　２日"), QStringLiteral("　９月　７日"), QStringLiteral("　９月１２日") })
        EXPECT_TRUE(all.contains(date)) << date.toStdString();
}

TEST_F(ClassBlockRowTest, HeadingsThatFitOrWrap)
{
    verticalWidth();
    v.mTablesPerRow = 2;
    v.mAppendHeadOrCode = 0;
    // Fits: each heading the table's width and the gap, the date right-aligned.
    Xsbsfnr(programTableSource(), s, v, window, 1, 3);
    QStringList lines = outputLines();
    ASSERT_EQ(lines.size(), 1);
    const int segment = v.mTableWidthChars + v.mTableGapChars;
    EXPECT_EQ(lines[0].mid(v.mTableWidthChars - 8, 7), QStringLiteral("９月　１日启用"))
        << lines[0].toStdString();
    EXPECT_EQ(lines[0].mid(segment + v.mTableWidthChars - 8, 7), QStringLiteral("９月　１日启用"))
        << lines[0].toStdString();
    EXPECT_EQ(lines[0].size(), 2 * segment - v.mTableGapChars - 1);

    // Too long: a second line with the head teacher and the date; without "附启用日期" blanks there.
    gSchoolShortName = QStringLiteral("明德市第一初级中学");
    v.mTableWidthChars = 16;
    for (int date : { 1, 0 }) {
        s.ChkFqyrq.value = date;
        v.mOutputText.clear();
        Xsbsfnr(programTableSource(), s, v, window, 1, 3);
        lines = outputLines();
        ASSERT_EQ(lines.size(), 2) << v.mOutputText.toStdString();
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("　班主任：")));
        EXPECT_EQ(lines[1].contains(QStringLiteral("启用")), date == 1);
        EXPECT_EQ(lines[0].contains(QStringLiteral("启用")), false);
        EXPECT_EQ(lines[0].size(), lines[1].size());
    }

    // A teacher's table with "姓名后附任课": the teacher's courses and grades follow the name.
    s.Kbzl = 1;
    v.mSelectedTeacherRoomCodes = QStringLiteral("002");
    v.mAppendTeacherList = 1;
    v.mTeacherNoteWidth = 8;
    v.mOutputText.clear();
    Xsbsfnr(programTableSource(), s, v, window, 1, 1);
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("数初一数初二"))) << v.mOutputText.toStdString();
    v.mAppendTeacherList = 0;

    // Blank timetables: "　　月　　日" with "启用" on the second line.
    s.Kbzl = 7;
    s.ChkFqyrq.value = 1;
    v.mOutputText.clear();
    Xsbsfnr(programTableSource(), s, v, window, 1, 3);
    lines = outputLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(QStringLiteral("　　月　　日启用")));
}

// The number of text lines of every table row of the body: the lines between two rules below the header
// (which ends with the first rule that starts with "┣").
QList<int> linesPerTableRow(const QStringList& frame)
{
    QList<int> counts;
    int n = -1;
    for (const QString& line : frame) {
        const bool rule = line.contains(u'━') || line.contains(u'─');
        if (rule) {
            if (n > 0)
                counts << n;
            if (n >= 0 || line.contains(u'┣'))
                n = 0;
        } else if (n >= 0) {
            ++n;
        }
    }
    return counts;
}

TEST_F(ClassBlockRowTest, CellLinesByTheCellOptions)
{
    v.mAppendTeacherList = v.mAppendRoomList = 0;
    v.mPrintFootnote = 0;
    v.mTablesPerRow = 1;
    // "格内课程教师同行": course and teacher on one line, no teacher line.
    v.mCourseTeacherSameLine = 1;
    v.mCellShowsRoom = 0;
    v.mCellLines = 1;
    v.mColumnWidthChars = 6;
    s.TxtZwlk = QStringLiteral("6");
    for (int layout : { 0, 1 }) {
        s.Pl = layout;
        layout == 0 ? verticalWidth() : horizontalWidth();
        const QStringList frame = frameLinesOf(blockRow(1));
        EXPECT_EQ(linesPerTableRow(frame), QList<int>(layout == 0 ? 4 : 3, 1)) << layout;
        // Day 1 period 1 of 初一１班 is 语文 by 张三.
        EXPECT_TRUE(frame.join(u'\n').contains(QStringLiteral("语文张　三"))) << layout;
    }

    // "课表内附教室" in a school without rooms: no room line; across, a line of blank cells takes its place.
    v.mCourseTeacherSameLine = 0;
    v.mCellShowsRoom = 1;
    v.mCellLines = 3;
    gRoomCount = 0;
    s.Pl = 0;
    verticalWidth();
    EXPECT_EQ(linesPerTableRow(frameLinesOf(blockRow(1))), QList<int>(4, 2));
    s.Pl = 1;
    horizontalWidth();
    const QStringList frame = frameLinesOf(blockRow(1));
    EXPECT_EQ(linesPerTableRow(frame), QList<int>(3, 3));
    // The third line of a weekday row is blank between its bars.
    const QString filler = frame[7];
    EXPECT_TRUE(QString(filler).remove(u'┃').remove(u'│').remove(QChar(0x3000)).isEmpty())
        << filler.toStdString();
}

TEST_F(ClassBlockRowTest, BlankTimetableHeadingInANarrowTable)
{
    // A second heading line of a blank timetable: "　　月　　日", with "启用" only in tables wider than 6.
    s.Kbzl = 7;
    v.mTablesPerRow = 1;
    gSchoolShortName = QStringLiteral("明德市第一初级中学");
    for (const auto& [width, started] : { std::pair { 7, true }, std::pair { 6, false } }) {
        v.mTableWidthChars = width;
        v.mOutputText.clear();
        Xsbsfnr(programTableSource(), s, v, window, 1, 1);
        const QStringList lines = outputLines();
        ASSERT_EQ(lines.size(), 2) << width;
        EXPECT_TRUE(lines[1].contains(QStringLiteral("　　月　　日"))) << width;
        EXPECT_EQ(lines[1].endsWith(QStringLiteral("启用")), started) << lines[1].toStdString();
    }
}

TEST_F(ClassBlockRowTest, FillerLinesOfTwoTablesAcross)
{
    // Two tables a row across, cells of one line in rows of three: every line of a weekday row, filler
    // lines included, begins each table with "┃" and keeps its bars under the header's junctions.
    s.Pl = 1;
    v.mAppendTeacherList = v.mAppendRoomList = 0;
    v.mPrintFootnote = 0;
    v.mCellShowsTeacher = v.mCellShowsRoom = 0;
    v.mCellLines = 3;
    horizontalWidth();
    const QStringList frame = frameLinesOf(blockRow(1));
    ASSERT_EQ(frame.size(), 5 + 3 * 4);
    const QString header = frame[4];
    for (int i = 5; i < frame.size(); ++i) {
        if (frame[i].contains(u'━'))
            continue;
        for (int at = 0; at < header.size(); ++at) {
            const QChar above = header[at];
            const bool heavy = above == u'┣' || above == u'╋' || above == u'┫';
            if (heavy || above == u'┿') {
                EXPECT_EQ(frame[i][at], heavy ? u'┃' : u'│') << i << " " << frame[i].toStdString();
            }
        }
    }
}

} // namespace
