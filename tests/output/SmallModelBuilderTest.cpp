// Table builders run on a small school of the test's own, given through their TableSource, while the
// program's model holds another school (the print fixture school): every name, count and time of the
// table comes from the small school, and the program's school leaves no trace in it. A builder that read a
// global of the model instead of its source shows the other school's grades, teachers or periods.
#include "core/Model.h"
#include "core/ModelValues.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/reports/Calendars.h"
#include "output/reports/ClassCourseTable.h"
#include "output/reports/ConditionsReport.h"
#include "output/reports/DailyTimeTable.h"
#include "output/reports/HeadTeacherTable.h"
#include "output/reports/PrintedNotices.h"
#include "output/reports/RecordQueryOptions.h"
#include "output/reports/RoomUsageTable.h"
#include "output/reports/SubstitutionTable.h"
#include "output/reports/TeacherAssignmentTable.h"
#include "output/reports/TeacherNamesTable.h"
#include "output/reports/TeachersByGradeTable.h"
#include "output/reports/TempChangeTable.h"
#include "output/reports/UnifiedLessonTable.h"
#include "output/state/TableSource.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace output;

namespace {

// 育才中学: grades 高一 (three classes) and 高二 (one), three teachers of whom 周　瑜 has no lessons, one
// course, one room, and a day of two morning periods and one afternoon period with bell times.
Module1::ModelValues smallSchool()
{
    Module1::ModelValues m;
    m.gSchoolType = 5;
    m.gSchoolShortName = QStringLiteral("育才中学");
    m.gSchoolFullName = QStringLiteral("青山县育才中学");
    m.gTableColumnBars[0] = QStringLiteral("│");
    m.gTableColumnBars[1] = QStringLiteral("┃");

    m.gFirstGrade = 10;
    m.gLastGrade = 11;
    m.gGradeCount = 2;
    m.gGradeNames[10] = QStringLiteral("高一");
    m.gGradeNames[11] = QStringLiteral("高二");
    m.gClassesPerGrade[10] = 3;
    m.gClassesPerGrade[11] = 1;
    m.gMaxClassesPerGrade = 3;
    m.gTotalClassCount = 4;
    m.gClassNames.redim({ { 10, 11 }, { 1, 3 } });
    m.gHeadTeacher.redim({ { 10, 11 }, { 1, 3 } });
    m.gClassStudentCount.redim({ { 10, 11 }, { 1, 3 } });
    struct Class {
        int grade, cls, headTeacher, students;
    };
    for (const Class& c :
        { Class { 10, 1, 3, 40 }, Class { 10, 2, 1, 41 }, Class { 10, 3, 2, 0 }, Class { 11, 1, 3, 38 } }) {
        m.gClassNames(c.grade, c.cls) = m.gGradeNames[c.grade] + QChar(0xFF10 + c.cls) + QStringLiteral("班");
        m.gHeadTeacher(c.grade, c.cls) = c.headTeacher;
        m.gClassStudentCount(c.grade, c.cls) = c.students;
    }
    m.gClassNameWidth = 4;
    m.gPrintClassNameWidth = 4;

    m.gTeacherCount = 3;
    m.gTeacherArrayBound = 3;
    m.gTeacherNames.redim({ { 0, 3 }, { 0, 3 } });
    const QStringList names[] = { { QStringLiteral("　　　"), QStringLiteral("孙　悟"),
                                      QStringLiteral("周　瑜"), QStringLiteral("钱学森") },
        { QStringLiteral("　"), QStringLiteral("孙"), QStringLiteral("周"), QStringLiteral("钱") },
        { QStringLiteral("　　"), QStringLiteral("孙悟"), QStringLiteral("周瑜"), QStringLiteral("钱森") } };
    for (int field = 0; field <= 2; ++field)
        for (int t = 0; t <= 3; ++t)
            m.gTeacherNames(field, t) = names[field][t];
    m.gTeacherNameWidth = 3;
    m.gTeacherLessonCount[1] = 12;
    m.gTeacherLessonCount[3] = 8;
    m.gPrintTeacherNameWidth = 3;

    // 语文 by 孙　悟 and 钱学森 in 高一, by 钱学森 in 高二.
    m.gCourseCount = 1;
    m.gCourseNames.redim({ { 0, 1 } });
    m.gCourseShortNames.redim({ { 0, 1 } });
    m.gCourseNames[1] = QStringLiteral("语文");
    m.gCourseShortNames[1] = QStringLiteral("语");
    m.gPrintCourseNameWidth = 2;
    m.gGradeCourseTeachers.redim({ { 10, 11 }, { 0, 1 } });
    m.gGradeCourseTeachers(10, 1) = QStringLiteral("001003");
    m.gGradeCourseTeachers(11, 1) = QStringLiteral("003");

    // One room, 琴房, where 高一１班 has two periods of 语文 a week and 高二１班 three, both by 钱学森.
    m.gDaysPerWeek = 5;
    m.gRoomCount = 1;
    m.gRoomNames.redim({ { 0, 1 } });
    m.gRoomShortNames.redim({ { 0, 1 } });
    m.gRoomNames[1] = QStringLiteral("琴房");
    m.gRoomShortNames[1] = QStringLiteral("琴");
    m.gPrintRoomNameWidth = 2;
    m.gClassCourseData.redim({ { 1, 2 }, { 1, 5 }, { 10, 11 }, { 0, 3 } });
    m.gClassCourseCount.redim({ { 10, 11 }, { 0, 3 } });
    for (const auto& [grade, periods] : { std::pair { 10, 2 }, { 11, 3 } }) {
        m.gClassCourseCount(grade, 1) = 1;
        m.gClassCourseData(1, 1, grade, 1) = 1;
        m.gClassCourseData(1, 2, grade, 1) = 3;
        m.gClassCourseData(1, 3, grade, 1) = periods;
        m.gClassCourseData(1, 5, grade, 1) = 1;
    }

    // Monday to Friday, and the full-width digits the numbering reads.
    const QString days = QStringLiteral("一二三四五");
    for (int d = 1; d <= 5; ++d) {
        m.gDayLabels(0, d) = days[d - 1];
        m.gDayLabels(1, d) = QStringLiteral("周") + days[d - 1];
        m.gDayLabels(2, d) = QStringLiteral("星期") + days[d - 1];
    }
    for (int k = 0; k <= 9; ++k)
        m.gFullWidthDigits[k] = QChar(0xFF10 + k);

    // Three unified lessons of 语文, none of them in the room: the whole school on Monday's first two periods
    // with 钱学森, the grade 高一 on Tuesday's third with 孙　悟, the classes 高一１班 and 高一２班 on
    // Wednesday's first with both.
    m.gSchoolYearStartDate = QStringLiteral("2024/09/01");
    m.gUnifiedLessonCount = 3;
    m.gUnifiedLessons.redim({ { 1, 7 }, { 1, 3 } });
    m.gUnifiedLessonScopes.redim({ { 0, 3 } });
    const char16_t* lessons[][6] = { { u"6", u"0000", u"01010102", u"001", u"003", u"000" },
        { u"7", u"1000", u"0203", u"001", u"001", u"000" },
        { u"8", u"10011002", u"0301", u"001", u"001003", u"000" } };
    for (int n = 1; n <= 3; ++n) {
        for (int c = 1; c <= 6; ++c)
            m.gUnifiedLessons(c, n) = QString::fromUtf16(lessons[n - 1][c - 1]);
        m.gUnifiedLessonScopes[n] = m.gUnifiedLessons(2, n);
    }

    m.gPeriodsPerDay = 3;
    m.gMorningPeriods = 2;
    m.gAfternoonPeriods = 1;
    m.gEveningPeriods = 0;
    m.gHasBellSchedule = 1;
    m.gBellSchedule.redim({ { 1, 2 }, { 0, 3 } });
    const char16_t* times[][2] = { { u"08:00", u"08:40" }, { u"08:50", u"09:30" }, { u"14:00", u"14:40" } };
    for (int p = 1; p <= 3; ++p) {
        m.gBellSchedule(1, p) = QString::fromUtf16(times[p - 1][0]);
        m.gBellSchedule(2, p) = QString::fromUtf16(times[p - 1][1]);
    }
    return m;
}

class SmallModelBuilderTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        Module1::gSchoolYearStartDate = QStringLiteral("2023/09/01");
        Module1::gOperationMode = QStringLiteral("打印");
        v.mBodyToTitleRatio = 10.5f / 16;
        v.mClassNameStyle = 1;
    }

    TableSource preview() const
    {
        return { .model = school,
            .toSheet = false,
            .sheet = Module1::gExcelSheet,
            .exportBusy = Module1::gExcelBusy };
    }

    // No line of the table names a grade, class, teacher, room or the name of the program's school.
    void expectNothingOfTheProgramSchool(const QStringList& lines) const
    {
        for (const char16_t* other : { u"初一", u"初二", u"张　三", u"李小明", u"王大力", u"赵晓燕",
                 u"欧阳明", u"第一中学", u"实验室", u"体育馆" })
            for (const QString& line : lines)
                EXPECT_FALSE(line.contains(QString::fromUtf16(other))) << line.toStdString();
    }

    const Module1::ModelValues school = smallSchool();
};

TEST_F(SmallModelBuilderTest, HeadTeachersOfTheSmallSchoolInBothLayouts)
{
    s.Xiangmu = 4;
    s.OptQx = 1;
    struct Case {
        const char* what;
        int arrangement;
        QStringList lines;
    };
    const Case cases[] = {
        { "the grades as columns", 0,
            {
                QStringLiteral("┏━━━━━━━━━━━━┳━━━━━━━━━━━━┓"),
                QStringLiteral("┃　　　　高一年级　　　　┃　　　　高二年级　　　　┃"),
                QStringLiteral("┣━━━━┯━━━┯━━━╋━━━━┯━━━┯━━━┫"),
                QStringLiteral("┃班　　级│班主任│人　数┃班　　级│班主任│人　数┃"),
                QStringLiteral("┣━━━━┿━━━┿━━━╋━━━━┿━━━┿━━━┫"),
                QStringLiteral("┃高一１班│钱学森│　４０┃高二１班│钱学森│　３８┃"),
                QStringLiteral("┠────┼───┼───╂────┼───┼───┨"),
                QStringLiteral("┃高一２班│孙　悟│　４１┃　　　　│　　　│　　　┃"),
                QStringLiteral("┠────┼───┼───╂────┼───┼───┨"),
                QStringLiteral("┃高一３班│周　瑜│　　　┃　　　　│　　　│　　　┃"),
                QStringLiteral("┣━━━━┿━━━┿━━━╋━━━━┿━━━┿━━━┫"),
                QStringLiteral("┃高一　　│　　　│　８１┃高二　　│　　　│　３８┃"),
                QStringLiteral("┗━━━━┷━━━┷━━━┻━━━━┷━━━┷━━━┛"),
            } },
        { "the grades as rows", 1,
            {
                QStringLiteral("┏━━━┳━━━┳━━━━┯━━━━┯━━━━┓"),
                QStringLiteral("┃高一　┃班　级┃高一１班│高一２班│高一３班┃"),
                QStringLiteral("┃　　　┃班主任┃钱学森　│孙　悟　│周　瑜　┃"),
                QStringLiteral("┃　８１┃人　数┃　　４０│　　４１│　　　　┃"),
                QStringLiteral("┣━━━╋━━━╋━━━━┿━━━━┿━━━━┫"),
                QStringLiteral("┃高二　┃班　级┃高二１班│　　　　│　　　　┃"),
                QStringLiteral("┃　　　┃班主任┃钱学森　│　　　　│　　　　┃"),
                QStringLiteral("┃　３８┃人　数┃　　３８│　　　　│　　　　┃"),
                QStringLiteral("┗━━━┻━━━┻━━━━┷━━━━┷━━━━┛"),
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.Pl = c.arrangement;
        v.mOutputText.clear();
        Ckbzr(preview(), s, v, window);
        const QStringList lines = boxTableLines();
        EXPECT_EQ(lines, c.lines);
        expectNothingOfTheProgramSchool(lines);
        EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
        EXPECT_TRUE(dialogs->texts().isEmpty());
    }
}

TEST_F(SmallModelBuilderTest, HeadTeachersOfTheSmallSchoolOnTheWorksheet)
{
    s.Xiangmu = 4;
    s.OptQx = 1;
    const TableSource sheet {
        .model = school, .toSheet = true, .sheet = Module1::gExcelSheet, .exportBusy = Module1::gExcelBusy
    };
    Ckbzr(sheet, s, v, window);
    ASSERT_TRUE(Module1::gExcelSheet);
    const platform::Worksheet& cells = *Module1::gExcelSheet;
    EXPECT_TRUE(cells.text(1, 1).startsWith(QStringLiteral("育才中学"))) << cells.text(1, 1).toStdString();
    EXPECT_EQ(cells.text(2, 1), QStringLiteral("高一年级 81人"));
    EXPECT_EQ(cells.text(2, 4), QStringLiteral("高二年级 38人"));
    EXPECT_EQ(cells.text(4, 1), QStringLiteral("高一１班"));
    EXPECT_EQ(cells.text(4, 2), QStringLiteral("钱学森"));
    EXPECT_EQ(cells.value(4, 3), platform::CellValue::ofNumber(40));
    EXPECT_EQ(cells.text(6, 1), QStringLiteral("高一３班"));
    EXPECT_EQ(cells.text(6, 2), QStringLiteral("周　瑜"));
    EXPECT_TRUE(cells.value(6, 3).isEmpty()); // no students
    EXPECT_EQ(cells.text(4, 4), QStringLiteral("高二１班"));
    EXPECT_TRUE(cells.text(5, 4).isEmpty()); // 高二 has one class
    // The classes of the small school's largest grade, under the heading rows.
    EXPECT_EQ(v.mTableRowCount, 3 + 3);
    EXPECT_TRUE(window.preview.isEmpty());
}

TEST_F(SmallModelBuilderTest, TeacherNamesOfTheSmallSchoolWithoutTheTeacherWithoutLessons)
{
    s.Xiangmu = 15;
    s.ChkQbjs.value = 1;
    s.LstJs.items = QStringList { QStringLiteral("001孙　悟"), QStringLiteral("002周　瑜"),
        QStringLiteral("003钱学森") };
    v.mAppendHeadOrCode = 1;
    v.mTablesPerRow = 1;
    struct Case {
        const char* what;
        int withoutLessons; // "含无课的课表"
        QStringList rows; // the teachers' lines of the table
    };
    const Case cases[] = {
        { "only teachers with lessons", 0,
            { QStringLiteral("┃０１│孙　悟│孙　│孙悟┃"), QStringLiteral("┃０３│钱学森│钱　│钱森┃") } },
        { "with the teacher without lessons", 1,
            { QStringLiteral("┃０１│孙　悟│孙　│孙悟┃"), QStringLiteral("┃０２│周　瑜│周　│周瑜┃"),
                QStringLiteral("┃０３│钱学森│钱　│钱森┃") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.ChkHwkkb.value = c.withoutLessons;
        v.mOutputText.clear();
        v.mTableRowCount = 0;
        Ckjsjjc(preview(), s, v, window);
        const QStringList lines = boxTableLines();
        ASSERT_EQ(lines.size(), 3 + 2 * c.rows.size());
        EXPECT_EQ(lines[0], QStringLiteral("┏━━┯━━━┯━━┯━━┓"));
        EXPECT_EQ(lines[1], QStringLiteral("┃代码│姓　名│１字│２字┃"));
        for (int i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(lines[3 + 2 * i], c.rows[i]);
        EXPECT_EQ(lines.back(), QStringLiteral("┗━━┷━━━┷━━┷━━┛"));
        expectNothingOfTheProgramSchool(lines);
        EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
        EXPECT_TRUE(dialogs->texts().isEmpty());
    }
}

TEST_F(SmallModelBuilderTest, DailyTimesOfTheSmallSchoolsThreePeriods)
{
    s.Xiangmu = 16;
    // The program's school has eight periods and no bell times: read, it would stop the table.
    Module1::gHasBellSchedule = 0;
    CkZxsjb(preview(), s, v, window);
    const QStringList expected = {
        QStringLiteral("┏━┯━━┳━━━━━━┯━━━━━━┓"),
        QStringLiteral("┃午│节次┃　开始时间　│　结束时间　┃"),
        QStringLiteral("┣━┿━━╋━━━━━━┿━━━━━━┫"),
        QStringLiteral("┃上│　１┃　８：００　│　８：４０　┃"),
        QStringLiteral("┃　├──╂──────┼──────┨"),
        QStringLiteral("┃午│　２┃　８：５０　│　９：３０　┃"),
        QStringLiteral("┣━┿━━╋━━━━━━┿━━━━━━┫"),
        QStringLiteral("┃下│　３┃１４：００　│１４：４０　┃"),
        QStringLiteral("┗━┷━━┻━━━━━━┷━━━━━━┛"),
    };
    EXPECT_EQ(boxTableLines(), expected);
    EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SmallModelBuilderTest, TeachersByGradeOfTheSmallSchool)
{
    s.Xiangmu = 9;
    s.OptQx = 1;
    s.ChkQbkc.value = 1;
    s.LstKc.items = QStringList { QStringLiteral("001语文") };
    s.ChkBwzfbfjs.value = 1; // "同一教师可在多组": 钱学森 stays under both grades
    s.ChkBhjm.value = 0; // without the marks
    v.mTeacherNameStyle = 0;
    const std::vector<TeachersByGradeGroup> groups = teachersByGradeGroups(school, s, v, false);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, QStringLiteral("高一"));
    EXPECT_EQ(groups[0].teachers, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(groups[1].name, QStringLiteral("高二"));
    EXPECT_EQ(groups[1].teachers, (std::vector<int> { 3 }));

    s.Pl = 1;
    v.mOutputText.clear();
    Cknjjs(preview(), s, v, window);
    const QStringList lines = boxTableLines();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("┃高一┃２┃孙　悟"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("钱学森"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("┃高二┃１┃钱学森"))) << lines[3].toStdString();
    expectNothingOfTheProgramSchool(lines);
    EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SmallModelBuilderTest, RoomUsageOfTheSmallSchoolsOneRoom)
{
    s.Xiangmu = 7;
    s.ChkQbjshi.value = 1;
    s.ChkBhjm.value = 1; // the weekly periods after each class
    s.CmbMlzs.text = QStringLiteral("16");
    v.mCourseNameStyle = 1;
    v.mRoomNameStyle = 1;
    const RoomUsage room = Jshisksj(school, s, v, 1);
    EXPECT_FALSE(room.skipped);
    EXPECT_EQ(room.courses, QStringLiteral("001"));
    EXPECT_EQ(roomCourseRows(v, room), 5);

    v.mOutputText.clear();
    Ckjshisk(preview(), s, v, window);
    const QStringList lines = outputLines();
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("共有１间教室　全周共１５节")));
    const auto row = std::find_if(lines.begin(), lines.end(),
        [](const QString& line) { return line.contains(QStringLiteral("琴房")); });
    ASSERT_NE(row, lines.end());
    EXPECT_TRUE(row->contains(QStringLiteral("┃　５┃语文│高一１班　２；高二１班　３"))) << row->toStdString();
    expectNothingOfTheProgramSchool(lines);
    EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SmallModelBuilderTest, UnifiedLessonsOfTheSmallSchoolInTextAndOnTheWorksheet)
{
    s.Xiangmu = 10;
    v.mCourseNameStyle = 1;
    v.mTeacherNameStyle = 0;
    // The program's school has unified lessons of its own, in its own grades and by its own teachers.
    Module1::gUnifiedLessonCount = 1;
    Module1::gUnifiedLessons.redim({ { 1, 7 }, { 1, 1 } });
    Module1::gUnifiedLessonScopes.redim({ { 0, 1 } });
    Module1::gUnifiedLessons(1, 1) = QStringLiteral("7");
    Module1::gUnifiedLessons(3, 1) = QStringLiteral("0101");
    Module1::gUnifiedLessons(4, 1) = QStringLiteral("001");
    Module1::gUnifiedLessons(5, 1) = QStringLiteral("001");
    Module1::gUnifiedLessonScopes[1] = QStringLiteral("0700");
    struct Case {
        const char* what;
        bool toSheet;
        QStringList text; // the lines of the text below the heading; on the worksheet none
        QStringList cells; // the worksheet's rows 3 to 5, columns 1 to 7 joined by "|"; in text none
    };
    const Case cases[] = {
        { "in the preview's text", false,
            {
                QStringLiteral("　　　　（一）全校统一课："),
                QStringLiteral("　　（１）语文　周一第１、２节　003钱学森 　统一课代码：１"),
                QStringLiteral("　　　　（二）年级统一课："),
                QStringLiteral("　　（１）高一"),
                QStringLiteral("　　　　　语文　周二第３节　001孙　悟 　统一课代码：２"),
                QStringLiteral("　　　　（三）班级统一课："),
                QStringLiteral("　　（１）高一１班／２班"),
                QStringLiteral("　　　　　在教师课表的代码：多班３　语文　周三第１节　001孙　悟 003钱学森 "),
            },
            {} },
        { "on the worksheet", true, {},
            {
                QStringLiteral("1|全校统一课|全校　　|星期一第1节星期一第2节|语文|3钱学森|"),
                QStringLiteral("2|年级统一课|高一　　|星期二第3节|语文|1孙　悟|"),
                QStringLiteral("3|班级统一课３|高一１班/２班|星期三第1节|语文|1孙　悟3钱学森|"),
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        v.mOutputText.clear();
        const TableSource src { .model = school,
            .toSheet = c.toSheet,
            .sheet = Module1::gExcelSheet,
            .exportBusy = Module1::gExcelBusy };
        if (!c.toSheet) {
            QStringList lines = unifiedLessonText(src, v).split(QStringLiteral("\r\n"));
            ASSERT_GE(lines.size(), 1 + c.text.size());
            EXPECT_EQ(lines.mid(1, c.text.size()), c.text);
            expectNothingOfTheProgramSchool(lines);
        }
        Cktyk(src, s, v, window);
        EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学２４～２５学年度统一课")))
            << s.TxtBtnr.toStdString();
        if (c.toSheet) {
            ASSERT_TRUE(Module1::gExcelSheet);
            const platform::Worksheet& sheet = *Module1::gExcelSheet;
            EXPECT_EQ(sheet.text(1, 1), QStringLiteral("青山县育才中学２４～２５学年度统一课"));
            QStringList rows;
            for (int r = 3; r <= 5; ++r) {
                QStringList row;
                for (int col = 1; col <= 7; ++col)
                    row << sheet.text(r, col);
                rows << row.join(u'|');
            }
            EXPECT_EQ(rows, c.cells);
            EXPECT_EQ(v.mTableRowCount, 3 + 2);
        } else {
            expectNothingOfTheProgramSchool(outputLines());
        }
        EXPECT_TRUE(dialogs->texts().isEmpty());
    }
}

TEST_F(SmallModelBuilderTest, TeacherAssignmentsOfTheSmallSchoolWithItsUnifiedLessons)
{
    s.Xiangmu = 6;
    s.OptXzjsfs = 0;
    s.ChkQbjs.value = 1;
    s.ChkBhjm.value = 1; // the weekly periods after each class
    s.LstJs.items = QStringList { QStringLiteral("001孙　悟"), QStringLiteral("002周　瑜"),
        QStringLiteral("003钱学森") };
    v.mCourseNameStyle = 1;
    v.mTeacherNameStyle = 0;
    Ckjsrk(preview(), s, v, window);
    const QStringList lines = outputLines();
    const QString text = lines.join(u'\n');
    // The small school's three teachers and its week of five days of three periods.
    EXPECT_TRUE(text.contains(QStringLiteral("共有３人，班主任加1节班会，全周共１５节"))
        || text.contains(QStringLiteral("共有３人，不含班会，全周共１５节")))
        << text.toStdString();
    struct Case {
        const char* what;
        const char16_t* teacher;
        QStringList classes; // on the teacher's line, in order
    };
    const Case cases[] = {
        { "own classes and the unified lessons", u"钱学森",
            { QStringLiteral("高一１班　２节"), QStringLiteral("高二１班　３节"),
                QStringLiteral("全校　２节"), QStringLiteral("高一１班／２班　１节") } },
        { "unified lessons only", u"孙　悟",
            { QStringLiteral("高一　１节"), QStringLiteral("高一１班／２班　１节") } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto row = std::find_if(lines.begin(), lines.end(),
            [&](const QString& line) { return line.contains(QString::fromUtf16(c.teacher)); });
        ASSERT_NE(row, lines.end());
        qsizetype from = 0;
        for (const QString& cls : c.classes) {
            const qsizetype at = row->indexOf(cls, from);
            EXPECT_GE(at, 0) << cls.toStdString() << " in " << row->toStdString();
            from = std::max<qsizetype>(at, from);
        }
    }
    // 周　瑜 teaches nothing and is left out without "含无课的课表".
    EXPECT_FALSE(text.contains(QStringLiteral("周　瑜"))) << text.toStdString();
    expectNothingOfTheProgramSchool(lines);
    EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// ---- The record tables and the notices ------------------------------------------------------------------

// The lines of one record of a record file: class line, dates (written, start, end) and per lesson its
// lesson line and its replacement line.
QStringList recordLines(const char16_t* classLine, const char16_t* written, const char16_t* start,
    const char16_t* end, std::initializer_list<std::pair<const char16_t*, const char16_t*>> lessons)
{
    QStringList lines { QStringLiteral("'Kelvora/育才中学.txt临时记录"), QString::fromUtf16(classLine),
        QStringLiteral("安排日期："), QString::fromUtf16(written), QStringLiteral("改课开始日期："),
        QString::fromUtf16(start), QStringLiteral("改课结束日期："), QString::fromUtf16(end),
        QStringLiteral("改课节数："), QStringLiteral(" %1 ").arg(lessons.size()) };
    for (const auto& [lesson, replacement] : lessons)
        lines << QString::fromUtf16(lesson) << QString::fromUtf16(replacement);
    return lines;
}

class SmallModelRecordTableTest : public SmallModelBuilderTest {
protected:
    void SetUp() override
    {
        SmallModelBuilderTest::SetUp();
        v.mTeacherNameStyle = 1; // dates as "月-日"
        v.mCourseNameStyle = 1;
        v.mRoomNameStyle = 1;
        s.OptQx = 1;
        s.ChkHwkkb.value = 1; // every class chosen, also without a timetable
        records.gFirstWeekday = 1;
        records.gLastWeekday = 5;
        // 育才中学 swapped 孙　悟's 语文 on Monday 1 of 高一１班 with 钱学森's in 琴房 on Wednesday 3 for the
        // week of 08/31, and 钱学森 stands in for 孙　悟, ill, on Tuesday 2 in 高二１班 today (09/01).
        records.gTempChangeRecordsPath = writeGbkFile(QStringLiteral("yucai_Dk.txt"),
            recordLines(u"高一１班", u"2026/08/31", u"2026/08/31", u"2026/09/06",
                { { u"星期01第01节(001)孙　悟老师的(001)语文临时改为：",
                      u"(003)钱学森老师的(001)语文在(001)琴房" },
                    { u"星期03第03节(003)钱学森老师的(001)语文在(001)琴房临时改为：",
                        u"(001)孙　悟老师的(001)语文" } }));
        records.gSubstitutionRecordsPath = writeGbkFile(QStringLiteral("yucai_Daik.txt"),
            recordLines(u"高二１班", u"2026/09/01", u"2026/09/01", u"2026/09/01",
                { { u"星期02第02节(001)孙　悟老师的(001)语文因病　临时改为：",
                    u"(003)钱学森老师的(001)语文" } }));
        records.gRangeStartDate = QStringLiteral("2026/09/01");
        records.gRangeEndDate = QStringLiteral("2026/09/07");
        records.gSchedulingDepartment = QStringLiteral("教导处");
        // The program's school has records of its own, in its own class and by its own teacher, and a range
        // that holds none of 育才中学's.
        const QStringList own = recordLines(u"初一１班", u"2026/09/01", u"2026/09/01", u"2026/09/01",
            { { u"星期02第01节(001)张　三老师的(001)语文临时改为：", u"(002)李小明老师的(001)语文" } });
        Module1::gTempChangeRecordsPath = writeGbkFile(QStringLiteral("school_Dk.txt"), own);
        Module1::gSubstitutionRecordsPath = writeGbkFile(QStringLiteral("school_Daik.txt"), own);
        Module1::gRangeStartDate = QStringLiteral("2026/08/01");
        Module1::gRangeEndDate = QStringLiteral("2026/08/02");
    }

    TableSource source(bool toSheet) const
    {
        return { .model = records,
            .toSheet = toSheet,
            .sheet = Module1::gExcelSheet,
            .exportBusy = Module1::gExcelBusy };
    }

    // The worksheet's row as its cells joined by "|", from column 1 to `columns`.
    static QString sheetRow(int row, int columns)
    {
        QStringList cells;
        for (int col = 1; col <= columns; ++col)
            cells << Module1::gExcelSheet->text(row, col);
        return cells.join(u'|');
    }

    Module1::ModelValues records = smallSchool();
};

TEST_F(SmallModelRecordTableTest, TempChangesOfTheSmallSchoolInTextAndOnTheWorksheet)
{
    s.Xiangmu = 1;
    CkLstk(source(false), s, v, window);
    const QStringList expected = {
        QStringLiteral("┏━━━━┳━━━━━┯━━━━━┳━━┯━━┳━━━┯━━━┯━━━┳━━━┯━━━┯━━━┓"),
        QStringLiteral(
            "┃班　　级┃开始日期　│结束日期　┃星期│节次┃原课程│原教师│原教室┃新课程│新教师│新教室┃"),
        QStringLiteral("┣━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━┫"),
        QStringLiteral(
            "┃高一１班┃０８／３１│０９／０６┃　一│　１┃语文　│孙　悟│　　　┃语文　│钱学森│琴房　┃"),
        QStringLiteral("┣━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━┫"),
        QStringLiteral(
            "┃高一１班┃０８／３１│０９／０６┃　三│　３┃语文　│钱学森│琴房　┃语文　│孙　悟│　　　┃"),
        QStringLiteral("┗━━━━┻━━━━━┷━━━━━┻━━┷━━┻━━━┷━━━┷━━━┻━━━┷━━━┷━━━┛"),
    };
    EXPECT_EQ(boxTableLines(), expected);
    expectNothingOfTheProgramSchool(outputLines());
    EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());

    CkLstk(source(true), s, v, window);
    ASSERT_TRUE(Module1::gExcelSheet);
    EXPECT_EQ(sheetRow(2, 11),
        QStringLiteral("班级|开始日期|结束日期|星期|节次|原课程|原教师|原教室|新课程|新教师|新教室"));
    EXPECT_EQ(sheetRow(3, 11), QStringLiteral("高一１班|08/31|09/06|　一|1|语文|孙　悟||语文|钱学森|琴房"));
    EXPECT_EQ(sheetRow(4, 11), QStringLiteral("高一１班|08/31|09/06|　三|3|语文|钱学森|琴房|语文|孙　悟|"));
    EXPECT_TRUE(sheetRow(5, 11).remove(u'|').isEmpty()) << sheetRow(5, 11).toStdString();
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SmallModelRecordTableTest, TempChangeNoticesOfTheSmallSchoolAddressTheNewTeachers)
{
    s.Xiangmu = 1;
    s.ChkZhlsdktz.value = 1; // "转换成临时调课通知"
    dialogs->answerInput(QStringLiteral("1"));
    CkLstk(source(false), s, v, window);
    const QString text = v.mOutputText;
    EXPECT_EQ(text.count(QStringLiteral("育才中学　临时调课通知")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("钱学森老师：您好！"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("孙　悟老师：您好！"))) << text.toStdString();
    // The week of the record within 育才中学's five days, and its signing department.
    EXPECT_TRUE(text.contains(
        QStringLiteral("高一１班 ２６年９月２日星期三 第３节 语文 临时调到 ２６年８月３１日星期一 第１节。")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("教导处")), 2) << text.toStdString();
    expectNothingOfTheProgramSchool(outputLines());
    EXPECT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join(u'\n').toStdString();
}

TEST_F(SmallModelRecordTableTest, SubstitutionsOfTheSmallSchoolInItsRangeWithTheirCounts)
{
    s.Xiangmu = 2;
    s.OptXzjlfs = 2; // "按日期": start and end within the range
    Module1::gLeaveReason = QStringLiteral("事　"); // the substitution being entered in the scheduling window
    CkLsdaik(source(false), s, v, window);
    const QStringList expected = {
        QStringLiteral("┏━━━━┳━━━━━┯━━━━━┳━━┯━━┳━━━┯━━━┯━━━┳━━━┯━━━┯━━━┳━━━━┓"),
        QStringLiteral(
            "┃班　　级┃开始日期　│结束日期　┃星期│节次┃原课程│原教师│原教室┃新课程│新教师│新教室┃请假原因┃"),
        QStringLiteral("┣━━━━╋━━━━━┿━━━━━╋━━┿━━╋━━━┿━━━┿━━━╋━━━┿━━━┿━━━╋━━━━┫"),
        QStringLiteral(
            "┃高二１班┃０９／０１│０９／０１┃周二│　２┃语文　│孙　悟│　　　┃语文　│钱学森│　　　┃病　　　┃"),
        QStringLiteral("┗━━━━┻━━━━━┷━━━━━┻━━┷━━┻━━━┷━━━┷━━━┻━━━┷━━━┷━━━┻━━━━┛"),
    };
    const QStringList lines = outputLines();
    EXPECT_EQ(boxTableLines(), expected);
    for (const char16_t* count : { u"　从2026年9月1日到2026年9月7日请假节数：", u"　001孙　悟老师：1节",
             u"　从2026年9月1日到2026年9月7日代课节数：", u"　003钱学森老师：1节" })
        EXPECT_TRUE(lines.contains(QString::fromUtf16(count))) << QString::fromUtf16(count).toStdString();
    expectNothingOfTheProgramSchool(lines);
    EXPECT_TRUE(s.TxtBtnr.startsWith(QStringLiteral("育才中学"))) << s.TxtBtnr.toStdString();
    EXPECT_EQ(Module1::gDateRangeDays, 7); // the range counted, for the dated timetables
    EXPECT_EQ(Module1::gLeaveReason, QStringLiteral("事　"));
    EXPECT_TRUE(dialogs->texts().isEmpty());

    CkLsdaik(source(true), s, v, window);
    ASSERT_TRUE(Module1::gExcelSheet);
    EXPECT_EQ(sheetRow(3, 12), QStringLiteral("高二１班|09/01|09/01|　二|2|语文|孙　悟||语文|钱学森||病"));
    EXPECT_EQ(sheetRow(4, 1), QStringLiteral("从2026年9月1日到2026年9月7日请假节数："));
    EXPECT_EQ(sheetRow(5, 3), QStringLiteral("001|孙　悟|1"));
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

TEST_F(SmallModelRecordTableTest, SubstitutionNoticesOfTheSmallSchoolByItsOperationMode)
{
    s.Xiangmu = 17;
    s.TxtSzjj = QStringLiteral("4");
    // The program's window is in another mode and has no absent teachers: read, it would give change
    // notices or none.
    records.gOperationMode = QStringLiteral("代课");
    records.gAbsentTeacherCount = 1;
    records.gSubstitutionNoticeTexts.redim({ { 0, 1 }, { 0, 3 }, { 0, 3 } });
    records.gSubstitutionNoticeTexts(1, 1, 3) = QStringLiteral("钱学森老师：您好！");
    records.gSubstitutionNoticeTexts(1, 2, 3) = QStringLiteral("　　孙　悟老师请假，请您代上：");
    records.gSubstitutionNoticeTexts(1, 3, 3) = QStringLiteral("周二第２节 高二１班 语文");
    dialogs->answerInput(QStringLiteral("1"));
    CkNotices(source(false), s, v, window);
    const QString text = v.mOutputText;
    EXPECT_EQ(window.state.TxtBtnr, QStringLiteral("育才中学　临时代课通知"));
    for (const char16_t* part : { u"育才中学　临时代课通知", u"钱学森老师：您好！",
             u"孙　悟老师请假，请您代上：", u"　　周二第２节 高二１班 语文", u"教导处" })
        EXPECT_EQ(text.count(QString::fromUtf16(part)), 1) << QString::fromUtf16(part).toStdString();
    expectNothingOfTheProgramSchool(outputLines());
    // The copies asked for, and no word that nothing was found.
    EXPECT_EQ(dialogs->texts().size(), 1) << dialogs->texts().join(u'\n').toStdString();
    EXPECT_TRUE(dialogs->allAnswersUsed());
}

TEST_F(SmallModelRecordTableTest, TheRecordRangeIsSetInTheModelGiven)
{
    // 育才中学 in a two-week cycle: a preset range of two weeks, in its own model only.
    records.gDaysPerWeek = 10;
    presetRecordRange(records, QStringLiteral("2026/09/01"));
    EXPECT_EQ(records.gRangeStartDate, QStringLiteral("2026/09/01"));
    EXPECT_EQ(records.gRangeEndDate, QStringLiteral("2026/09/14"));
    const StartPick start = recordStartPicked(
        records, QStringLiteral("2026/09/03"), QStringLiteral("查班"), QStringLiteral("2026/09/20"));
    EXPECT_EQ(start.end, QStringLiteral("2026/09/03"));
    EXPECT_EQ(records.gRangeEndDate, QStringLiteral("2026/09/03"));
    // An end before the start of a calendar item keeps the model's end.
    const EndPick end
        = recordEndPicked(records, QStringLiteral("2026/09/03"), QStringLiteral("2026/09/02"), 11);
    EXPECT_TRUE(end.refused);
    EXPECT_EQ(end.end, QStringLiteral("2026/09/03"));
    EXPECT_EQ(records.gRangeStartDate, QStringLiteral("2026/09/03"));
    // The program's range stays as it was.
    EXPECT_EQ(Module1::gRangeStartDate, QStringLiteral("2026/08/01"));
    EXPECT_EQ(Module1::gRangeEndDate, QStringLiteral("2026/08/02"));
}

// ---- The class course table -----------------------------------------------------------------------------

TEST_F(SmallModelBuilderTest, ClassCoursesOfTheSmallSchoolForTheImport)
{
    s.Xiangmu = static_cast<int>(PrintItem::ClassCourses);
    s.OptQx = 1;
    s.OptDyfs = 1;
    // 空课 and 语文, and room for the one course row of a class.
    Module1::ModelValues school = smallSchool();
    school.gCourseCount = 2;
    school.gMaxClassCourseCount = 1;
    // The program's school has no unified lessons: asked of the small school's, not of the program's.
    Module1::gUnifiedLessonCount = 0;
    dialogs->answerYes(); // for the import
    dialogs->answerYes(); // go on
    dialogs->answerNo(); // the unified lessons' teachers not in the table
    Ckbjkc({ .model = school,
               .toSheet = true,
               .sheet = Module1::gExcelSheet,
               .exportBusy = Module1::gExcelBusy },
        s, v, window);
    EXPECT_TRUE(dialogs->allAnswersUsed());
    ASSERT_TRUE(Module1::gExcelSheet);
    const platform::Worksheet& cells = *Module1::gExcelSheet;
    // Rows 3 to 10, columns 1 to 5 joined by "|": the course heading, the four classes with their head
    // teachers and their teacher and weekly periods of 语文, the totals and the whole-school lesson.
    const QStringList expected = {
        QStringLiteral("代码|班级|班主任|001|"),
        QStringLiteral("|||语|"),
        QStringLiteral("1001|高一１班|钱学森|钱学森|2"),
        QStringLiteral("1002|高一２班|孙　悟|　　　| "),
        QStringLiteral("1003|高一３班|周　瑜|　　　| "),
        QStringLiteral("1101|高二１班|钱学森|钱学森|3"),
        QStringLiteral("合计|5|||5"),
        QStringLiteral("全校统一课：语文 2节钱学森　||||"),
    };
    QStringList rows;
    for (int r = 3; r <= 10; ++r) {
        QStringList row;
        for (int c = 1; c <= 5; ++c)
            row << cells.text(r, c);
        rows << row.join(u'|');
    }
    EXPECT_EQ(rows, expected);
    // The small school's name and school year (the program's school year is 2023).
    EXPECT_TRUE(cells.text(1, 1).startsWith(QStringLiteral("育才中学２４～２５学年度")))
        << cells.text(1, 1).toStdString();
    expectNothingOfTheProgramSchool(rows);
}

// ---- The conditions report ------------------------------------------------------------------------------

TEST_F(SmallModelBuilderTest, ConditionsOfTheSmallSchool)
{
    s.Xiangmu = static_cast<int>(PrintItem::SchoolConditions);
    s.DTPickerQyrq = QStringLiteral("2024/09/02");
    // 空课 and 语文 with their kinds and period masks, no course rules, and the room's capacity.
    Module1::ModelValues school = smallSchool();
    school.gCourseCount = 2;
    school.gCourseNames[0] = QStringLiteral("空课");
    school.gCourseShortNames[0] = QStringLiteral("╳");
    school.gCourseNameWidth = 2;
    school.gCourseKind.redim({ { 0, 1 } });
    school.gCourseKind[0] = 3;
    school.gCourseKind[1] = 1;
    school.gCoursePeriodMask.redim({ { 0, 1 } });
    school.gCoursePeriodMask[0] = QString(20, u'1');
    school.gCoursePeriodMask[1] = QStringLiteral("11011111111111111111"); // 语文 not in the third period
    school.gCourseRuleTable.redim({ { 1, 9 }, { 0, 1 } });
    school.gRoomNameWidth = 2;
    school.gRoomShortNameWidth = 1;
    school.gRoomCapacity.redim({ { 0, 1 } });
    school.gRoomCapacity[1] = 30;
    school.gFirstWeekday = 1;
    school.gLastWeekday = 5;
    school.gRegularLastWeekday = 5;
    school.gRegularLastPeriod = 3;
    school.gHeadTeacherPresence[0] = 1;
    school.gTeacherDailyLessonLimit = 3;
    selectPeriods({ 1, 2 }, { 3 }, {});
    v.mPaperWidthChars = 200;
    Ckqxpktj({ .model = school,
                 .toSheet = false,
                 .sheet = Module1::gExcelSheet,
                 .exportBusy = Module1::gExcelBusy },
        s, v, window);
    const QStringList lines = outputLines();
    qsizetype first = 0;
    while (first < lines.size() && !lines[first].startsWith(QStringLiteral("　　学校全称")))
        ++first;
    qsizetype last = first;
    while (last < lines.size() && !lines[last].contains(QStringLiteral("本表使用")))
        ++last;
    const QStringList report = lines.mid(first, last - first);
    const QStringList expected = {
        QStringLiteral("　　学校全称：青山县育才中学"),
        QStringLiteral("　　学校简称：育才中学"),
        QStringLiteral("　　学校类型：完中和职业(补习)班"),
        QStringLiteral("　　小学、初中、高中、大学的学制分别为：0、0、0、0年"),
        QStringLiteral("　　每周排课天数：5（星期一至星期五）"),
        QStringLiteral("　　每天排课节数：3  其中：上午：2　下午：1　"),
        QStringLiteral("　　正课范围:星期一至星期五的第1节至第3节"),
        QStringLiteral("　　课表开始使用日期：２０２４年　９月　２日"),
        QStringLiteral("　　全校班级数：4"),
        QStringLiteral("　　高一年级3个班："),
        QStringLiteral("　　　代码　名称　　　简称　　　班主任 　　人数"),
        QStringLiteral("　　　1001　高一１班　１班　　　003钱学森　40"),
        QStringLiteral("　　　1002　高一２班　２班　　　001孙　悟　41"),
        QStringLiteral("　　　1003　高一３班　３班　　　002周　瑜　"),
        QStringLiteral("　　高二年级1个班："),
        QStringLiteral("　　　代码　名称　　　简称　　　班主任 　　人数"),
        QStringLiteral("　　　1101　高二１班　１班　　　003钱学森　38"),
        QStringLiteral("　　全校课程数：2"),
        QStringLiteral("　　　代码　名称　简称　主副科　尽量不排的节次"),
        QStringLiteral("　　　000　 空课　╳　　副科　　　　　　　　　　"),
        QStringLiteral("　　　001　 语文　语　　主科　　３　　　　　　　"),
        QStringLiteral("　　课程类型（课程后数字为n值）："),
        QStringLiteral("　　全校教室数：1"),
        QStringLiteral("　　　代码　教室名称　教室简称　容量"),
        QStringLiteral("　　　001 　琴房　　　琴　　　　30人"),
        QStringLiteral("　　教师每天排课节数的最大值：3"),
        QStringLiteral("　　语文是否至少1次连排：否"),
        QStringLiteral("　　首日首节一定排班主任课：否"),
        QStringLiteral("　　末日(非双休日)白天末节一定排班主任的课：否"),
        QStringLiteral("　　统一课次数：3"),
        QStringLiteral("　　　（1）时间：周一第１、２节"),
        QStringLiteral("　　　　　课程：语文　　教师：003钱学森 "),
        QStringLiteral("　　　　　班级：全校"),
        QStringLiteral("　　　（2）时间：周二第３节"),
        QStringLiteral("　　　　　课程：语文　　教师：001孙　悟 "),
        QStringLiteral("　　　　　班级：高一"),
        QStringLiteral("　　　（3）时间：周三第１节"),
        QStringLiteral("　　　　　课程：语文　　教师：001孙　悟 003钱学森 "),
        QStringLiteral("　　　　　班级：高一１班／２班"),
    };
    EXPECT_EQ(report, expected);
    // The small school's name and school year (the program's school year is 2023).
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("育才中学２４～２５学年度全校排课条件"));
    expectNothingOfTheProgramSchool(lines);
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

// ---- The shared steps of the timetables -----------------------------------------------------------------

TEST_F(SmallModelBuilderTest, SharedTimetableStepsReadTheSmallSchool)
{
    // The teachers fitted into a cell: the small school's names, not the program's teachers of those codes.
    v.mTeacherNameStyle = 0;
    v.mColumnWidthChars = 8;
    EXPECT_EQ(HJsmjh(school, s, v, QStringLiteral("001003")), QStringLiteral("孙　悟＆钱学森"));
    v.mColumnWidthChars = 4;
    EXPECT_EQ(HJsmjh(school, s, v, QStringLiteral("001003")), QStringLiteral("孙悟学森"));

    // The dates of consecutive-date tables: the small school's range, week and first weekday, as text and
    // on the worksheet, while the program's school has another range and a six-day week.
    Module1::ModelValues dated = smallSchool();
    dated.gRangeStartDate = QStringLiteral("2024/09/02");
    dated.gRangeEndDate = QStringLiteral("2024/09/13");
    dated.gFirstWeekday = 1;
    Module1::gRangeStartDate = QStringLiteral("2026/08/01");
    Module1::gRangeEndDate = QStringLiteral("2026/08/31");
    Module1::gDaysPerWeek = 6;
    v.mDateTextWidth = 6;
    v.mConsecutiveDates = 1;
    v.mDateRangeWeeks = 3;
    const TableSource text {
        .model = dated, .toSheet = false, .sheet = Module1::gExcelSheet, .exportBusy = Module1::gExcelBusy
    };
    const TableSource sheet {
        .model = dated, .toSheet = true, .sheet = Module1::gExcelSheet, .exportBusy = Module1::gExcelBusy
    };
    Xqsrq(text, v, 3, 2);
    EXPECT_EQ((v.mDateLabels[{ 3, 2 }]), QStringLiteral("　９月　９日"));
    Xqsrq(text, v, 3, 3);
    EXPECT_EQ((v.mDateLabels[{ 3, 3 }]), QStringLiteral("　　　　　　")) << "after the small school's range";
    EXPECT_EQ(HExceJnrqjh(sheet, v, 5), QStringLiteral(" 9月 6日\r\n 9月11日")) << "09/16 is after the range";
    v.mConsecutiveDates = 0;
    v.mWeekdayNameStyle = 2;
    dated.gDayLabels(2, 5) = QStringLiteral("礼拜五");
    EXPECT_EQ(HExceJnrqjh(sheet, v, 5), QStringLiteral("礼拜五"));
}

// ---- The school calendar --------------------------------------------------------------------------------

TEST_F(SmallModelBuilderTest, SchoolCalendarOfTheSmallSchool)
{
    s.Xiangmu = static_cast<int>(PrintItem::SchoolCalendar);
    s.LstYrgs.current = 0;
    s.CmbMzksxq.choose(-1);
    s.CmbMzksxq.index = 1; // weeks start on Monday
    s.CmbZjmgkd.text = QStringLiteral("0");
    s.CmbMlzs.text = QStringLiteral("6");
    s.DTPicker1 = QStringLiteral("2024/09/02");
    s.DTPicker2 = QStringLiteral("2024/09/08");
    // The small school's range is the one chosen, as the window keeps it.
    Module1::ModelValues school = smallSchool();
    school.gRangeStartDate = s.DTPicker1;
    school.gRangeEndDate = s.DTPicker2;
    Module1::gSchoolFullName = QStringLiteral("第一中学");
    Ckxlnl({ .model = school,
               .toSheet = false,
               .sheet = Module1::gExcelSheet,
               .exportBusy = Module1::gExcelBusy },
        s, v, window);
    // The small school's full name and the school year and term of its range.
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("青山县育才中学２４～２５学年度第１学期校历"));
    const QStringList expected = {
        QStringLiteral("┏━━━━┳━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┳━━━━━━┓"),
        QStringLiteral("┃周　　次┃　星期一　　│　星期二　　│　星期三　　│　星期四　　│　星期五　　│　星期六　"
                       "　│　星期日　　┃　　备注　　┃"),
        QStringLiteral("┣━━━━╋━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━╋━━━━━━┫"),
        QStringLiteral("┃第　１周┃　９月　２日│　９月　３日│　９月　４日│　９月　５日│　９月　６日│　９月　７"
                       "日│　９月　８日┃　　　　　　┃"),
        QStringLiteral("┗━━━━┻━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┻━━━━━━┛"),
    };
    EXPECT_EQ(boxTableLines(), expected);
    EXPECT_TRUE(
        v.mOutputText.contains(QStringLiteral("２０２４年９月２日～２０２４年９月８日，共　　７天。")));
    expectNothingOfTheProgramSchool(outputLines());
    EXPECT_TRUE(dialogs->texts().isEmpty());
}

} // namespace
