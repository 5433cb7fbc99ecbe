// The teachers-by-grade table: the grades that stay, the teachers of each grade with their marks, the
// removal of teachers listed under a higher grade, the order by code, and the text table in both
// arrangements with its widths and the message when nobody teaches the chosen courses.
#include "output/reports/TeachersByGradeTable.h"

#include "core/Model.h"
#include "output/SavedPageSetup.h"
#include "output/TimetableSheetFixture.h"
#include "output/layout/NameHelpers.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;
using platform::BorderIndex;
using platform::BorderWeight;
using platform::CellRange;

namespace {

class TeachersByGradeTableTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        gTableColumnBars[0] = QStringLiteral("│");
        gTableColumnBars[1] = QStringLiteral("┃");
        gPrintTeacherNameWidth = 3;
        v.mTeacherNameStyle = 0;
        s.Xiangmu = 9;
        s.ChkBhjm.value = 1;
        s.ChkBwzfbfjs.value = 1;
        s.ChkQbkc.value = 1;
        s.LstKc.items = QStringList { QStringLiteral("001语文"), QStringLiteral("002数学"),
            QStringLiteral("003英语"), QStringLiteral("004物理") };

        // A third grade with one class.
        gLastGrade = 9;
        gClassesPerGrade[9] = 1;
        gGradeNames[9] = QStringLiteral("初三");

        gClassCourseData.redim({ { 1, 10 }, { 1, 5 }, { 7, 9 }, { 0, 2 } });
        gClassCourseCount.redim({ { 7, 9 }, { 0, 2 } });
        for (const auto& [g, course] :
            { std::pair { 7, 1 }, { 7, 2 }, { 7, 3 }, { 8, 1 }, { 8, 2 }, { 9, 1 }, { 9, 2 } }) {
            const int r = ++gClassCourseCount(g, 1);
            gClassCourseData(r, 1, g, 1) = course;
            gClassCourseData(r, 3, g, 1) = 4;
        }
        // 物理 only as a unified lesson of class 初二(1).
        gUnifiedLessonCount = 1;
        gUnifiedLessons.redim({ { 1, 7 }, { 1, 1 } });
        gUnifiedLessons(1, 1) = QStringLiteral("7"); // kind: a lesson of chosen classes
        gUnifiedLessons(2, 1) = QStringLiteral("0801");
        gUnifiedLessons(4, 1) = QStringLiteral("4");

        // 张　三 (1) teaches in 初一 and 初三, 李小明 (2) in all three grades.
        gGradeCourseTeachers.redim({ { 7, 9 }, { 0, 4 } });
        gGradeCourseTeachers(7, 1) = QStringLiteral("001");
        gGradeCourseTeachers(7, 2) = QStringLiteral("002");
        gGradeCourseTeachers(7, 3) = QStringLiteral("003");
        gGradeCourseTeachers(8, 1) = QStringLiteral("004");
        gGradeCourseTeachers(8, 2) = QStringLiteral("002");
        gGradeCourseTeachers(9, 1) = QStringLiteral("001002");
    }

    QStringList cellsOf(int grade)
    {
        for (const TeachersByGradeGroup& group : teachersByGradeGroups(Module1::gModel, s, v, false))
            if (group.grade == grade)
                return group.cells;
        return { QStringLiteral("(grade missing)") };
    }
};

TEST_F(TeachersByGradeTableTest, MarksShowWhereAHigherGradeListsTheTeacherToo)
{
    const std::vector<TeachersByGradeGroup> groups = teachersByGradeGroups(Module1::gModel, s, v, false);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(v.mSelectedGradeCodes, QStringLiteral("070809"));
    EXPECT_EQ(groups[0].name, QStringLiteral("初一"));
    EXPECT_EQ(groups[0].cells,
        QStringList({ QStringLiteral("张　三○"), QStringLiteral("李小明○"), QStringLiteral("王大力") }));
    EXPECT_EQ(groups[1].cells, QStringList({ QStringLiteral("赵晓燕"), QStringLiteral("李小明○") }));
    EXPECT_EQ(groups[2].cells, QStringList({ QStringLiteral("张　三●"), QStringLiteral("李小明●") }));

    // Listed only under the highest grade: the lower grades' counts drop, the marks of the highest stay.
    s.ChkBwzfbfjs.value = 0;
    EXPECT_EQ(cellsOf(7), QStringList { QStringLiteral("王大力") });
    EXPECT_EQ(cellsOf(8), QStringList { QStringLiteral("赵晓燕") });
    EXPECT_EQ(cellsOf(9), QStringList({ QStringLiteral("张　三●"), QStringLiteral("李小明●") }));

    // A grade whose only teacher teaches higher up stays with no teachers.
    gGradeCourseTeachers(8, 1).clear();
    EXPECT_EQ(cellsOf(8), QStringList {});
}

TEST_F(TeachersByGradeTableTest, CodesOrderEachGrade)
{
    v.mAppendHeadOrCode = 1;
    EXPECT_EQ(cellsOf(8), QStringList({ QStringLiteral("２李小明○"), QStringLiteral("４赵晓燕") }));
    EXPECT_EQ(teachersByGradeGroups(Module1::gModel, s, v, true)[1].cells,
        QStringList({ QStringLiteral("2李小明○"), QStringLiteral("4赵晓燕") }));
    EXPECT_EQ(teachersByGradeGroups(Module1::gModel, s, v, true)[1].teachers, (std::vector<int> { 2, 4 }));
}

TEST_F(TeachersByGradeTableTest, TeachersShownUnderOneNameAreToldApartByCode)
{
    // One-character abbreviations, no codes: 张　三 (1) and 王大力 (3) both show as "张". Teacher 3
    // teaches only in 初一, teacher 1 in 初一 and 初三.
    v.mTeacherNameStyle = 1;
    gPrintTeacherNameWidth = 1;
    gTeacherNames(1, 1) = QStringLiteral("张");
    gTeacherNames(1, 3) = QStringLiteral("张");
    gGradeCourseTeachers(7, 1) = QStringLiteral("003");
    gGradeCourseTeachers(7, 3).clear();
    gGradeCourseTeachers(9, 1) = QStringLiteral("001");
    gGradeCourseTeachers(9, 2) = QStringLiteral("002");
    // Teacher 3 alone in 初一, teacher 1 alone in 初三: both listed, neither marked for the other.
    EXPECT_EQ(cellsOf(7), QStringList({ QStringLiteral("张"), QStringLiteral("李○") }));
    EXPECT_EQ(cellsOf(9), QStringList({ QStringLiteral("张"), QStringLiteral("李●") }));
    s.ChkBwzfbfjs.value = 0;
    EXPECT_EQ(cellsOf(7), QStringList({ QStringLiteral("张") }));
    EXPECT_EQ(cellsOf(9), QStringList({ QStringLiteral("张"), QStringLiteral("李●") }));

    // Teacher 1 in 初一 too: he is marked, and kept only in his highest grade; teacher 3 stays.
    s.ChkBwzfbfjs.value = 1;
    gGradeCourseTeachers(7, 3) = QStringLiteral("001");
    EXPECT_EQ(
        cellsOf(7), QStringList({ QStringLiteral("张"), QStringLiteral("李○"), QStringLiteral("张○") }));
    EXPECT_EQ(cellsOf(9), QStringList({ QStringLiteral("张●"), QStringLiteral("李●") }));
    s.ChkBwzfbfjs.value = 0;
    const std::vector<TeachersByGradeGroup> groups = teachersByGradeGroups(Module1::gModel, s, v, false);
    EXPECT_EQ(groups[0].cells, QStringList({ QStringLiteral("张") }));
    EXPECT_EQ(groups[0].teachers, std::vector<int> { 3 });
    EXPECT_EQ(groups[2].teachers, (std::vector<int> { 1, 2 }));
}

TEST_F(TeachersByGradeTableTest, WithoutAllCoursesOnlyGradesWhereAChosenCourseIsTaughtStay)
{
    s.ChkQbkc.value = 0;
    const struct {
        QList<int> chosen; // entries of the course list
        QString grades;
    } cases[] = {
        { { 2 }, QStringLiteral("07") }, // 英语 only in a class of 初一
        { { 3 }, QStringLiteral("08") }, // 物理 only in a unified lesson of 初二
        { { 0 }, QStringLiteral("070809") },
        { {}, QString() },
    };
    for (const auto& c : cases) {
        s.LstKc.selected.assign(4, false);
        for (int i : c.chosen)
            s.LstKc.selected[static_cast<std::size_t>(i)] = true;
        teachersByGradeGroups(Module1::gModel, s, v, false);
        EXPECT_EQ(v.mSelectedGradeCodes, c.grades) << c.chosen.size();
    }
}

TEST_F(TeachersByGradeTableTest, NoTeacherForTheChosenCoursesGivesAMessageAndNoTable)
{
    s.ChkQbkc.value = 0;
    Cknjjs(output::programTableSource(), s, v, window);
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("没有符合要求的教师！") });
    EXPECT_TRUE(v.mOutputText.isEmpty());
    EXPECT_EQ(s.TxtBtnr, QStringLiteral("第一中学") + v.mAutoTitle); // the title is set all the same
}

TEST_F(TeachersByGradeTableTest, TextTableAcross)
{
    s.Pl = 1;
    Cknjjs(output::programTableSource(), s, v, window);
    EXPECT_TRUE(s.TxtBtnr.endsWith(QStringLiteral("教师表")));
    EXPECT_EQ(v.mCellWidth, 4.0f);
    const QStringList expected = {
        QStringLiteral("┏━━┳━┳━━━━┯━━━━┯━━━━┓"),
        QStringLiteral("┃初一┃３┃张　三○│李小明○│王大力　┃"),
        QStringLiteral("┣━━╋━╋━━━━┿━━━━┿━━━━┫"),
        QStringLiteral("┃初二┃２┃赵晓燕　│李小明○│　　　　┃"),
        QStringLiteral("┣━━╋━╋━━━━┿━━━━┿━━━━┫"),
        QStringLiteral("┃初三┃２┃张　三●│李小明●│　　　　┃"),
        QStringLiteral("┗━━┻━┻━━━━┷━━━━┷━━━━┛"),
    };
    QStringList table = boxTableLines();
    for (QString& line : table)
        line = line.trimmed();
    EXPECT_EQ(table, expected);
    // The width of a drawn line, with a one-digit count column.
    EXPECT_EQ(v.mTableWidthChars, expected[1].size());
    EXPECT_TRUE(v.mOutputText.contains(QStringLiteral("　●更低年级还有，○已在更高年级\r\n")));
    EXPECT_EQ(window.preview, v.mOutputText);
}

TEST_F(TeachersByGradeTableTest, TextTableDownWithoutMarksOrRepeats)
{
    s.ChkBhjm.value = 0;
    s.ChkBwzfbfjs.value = 0;
    Cknjjs(output::programTableSource(), s, v, window);
    EXPECT_EQ(v.mCellWidth, 3.0f);
    EXPECT_EQ(v.mTableWidthChars, (3 + 1) * 3 + 1);
    const QStringList expected = {
        QStringLiteral("┏━━━┯━━━┯━━━┓"),
        QStringLiteral("┃初一　│初二　│初三　┃"),
        QStringLiteral("┣━━━┿━━━┿━━━┫"),
        QStringLiteral("┃　１　│　１　│　２　┃"),
        QStringLiteral("┣━━━┿━━━┿━━━┫"),
        QStringLiteral("┃王大力│赵晓燕│张　三┃"),
        QStringLiteral("┠───┼───┼───┨"),
        QStringLiteral("┃　　　│　　　│李小明┃"),
        QStringLiteral("┗━━━┷━━━┷━━━┛"),
    };
    QStringList table = boxTableLines();
    for (QString& line : table)
        line = line.trimmed();
    EXPECT_EQ(table, expected);
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("●")));
    EXPECT_FALSE(v.mOutputText.contains(QStringLiteral("○")));
}

TEST_F(TeachersByGradeTableTest, CellWidthsDown)
{
    const struct {
        int schoolType, nameWidth, marks;
        float width;
    } cases[] = {
        { 4, 1, 0, 2 }, // one-character names, no marks: at least 2
        { 4, 1, 1, 2 }, { 4, 3, 1, 4 }, { 7, 1, 0, 4 }, // a primary school's text table: at least 4
    };
    for (const auto& c : cases) {
        gSchoolType = c.schoolType;
        gPrintTeacherNameWidth = c.nameWidth;
        s.ChkBhjm.value = c.marks;
        v.mOutputText.clear();
        Cknjjs(output::programTableSource(), s, v, window);
        EXPECT_EQ(v.mCellWidth, c.width) << c.schoolType << " " << c.nameWidth << " " << c.marks;
    }
    EXPECT_EQ(teachersByGradeGroups(Module1::gModel, s, v, false)[0].name, HNjm1(7) + QStringLiteral("年级"));
}

TEST_F(TeachersByGradeTableTest, WorksheetAcross)
{
    gOutputToExcel = 1;
    s.Pl = 1;
    v.mAppendHeadOrCode = 1;
    Cknjjs(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(v.mCellWidth, 3 + 0.5f + 1); // half-width code digits
    EXPECT_EQ(sheet.text(1, 1), s.TxtBtnr);
    EXPECT_EQ(sheet.text(2, 1), QStringLiteral("初一"));
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("３"));
    EXPECT_EQ(sheet.text(3, 3), QStringLiteral("2李小明○"));
    EXPECT_EQ(sheet.text(4, 4), QStringLiteral("2李小明●"));
    EXPECT_TRUE(sheet.text(3, 5).isEmpty());
    EXPECT_EQ(sheet.text(5, 1), QStringLiteral("●更低年级还有，○已在更高年级"));
    EXPECT_EQ(v.mTableRowCount, 5);
    EXPECT_TRUE(sheet.merges().contains(CellRange(1, 1, 1, 5)));
    EXPECT_TRUE(sheet.merges().contains(CellRange(5, 1, 5, 5)));
    EXPECT_EQ(sheet.format(4, 5).border(BorderIndex::Bottom).weight, BorderWeight::Medium);
    EXPECT_EQ(sheet.format(3, 2).border(BorderIndex::Right).weight, BorderWeight::Medium);
    EXPECT_EQ(window.progress, 100);
    // A grade a row: no heading row to repeat.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "");
}

TEST_F(TeachersByGradeTableTest, WorksheetDown)
{
    gOutputToExcel = 1;
    Cknjjs(output::programTableSource(), s, v, window);
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(2, 3), QStringLiteral("初三"));
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("3"));
    EXPECT_EQ(sheet.text(4, 2), QStringLiteral("赵晓燕　")); // filled to the cell width like the text table
    EXPECT_EQ(sheet.text(6, 1), QStringLiteral("王大力　"));
    EXPECT_TRUE(sheet.text(6, 2).isEmpty());
    EXPECT_EQ(sheet.text(7, 1), QStringLiteral("●更低年级还有，○已在更高年级"));
    EXPECT_EQ(v.mTableRowCount, 7);
    EXPECT_TRUE(sheet.merges().contains(CellRange(1, 1, 1, 3)));
    EXPECT_EQ(sheet.format(6, 2).border(BorderIndex::Bottom).weight, BorderWeight::Medium);
    EXPECT_EQ(sheet.columnWidth(1), sheet.columnWidth(2));
    // The grades and their counts on every printed page.
    EXPECT_EQ(testkit::headingRows(testkit::savedPageSetup(tempDir.path())), "2-3");
}

} // namespace
