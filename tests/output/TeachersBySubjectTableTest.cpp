// The teachers-by-subject table: the groups with their marks, repeats and code order, the text table in
// both arrangements, the option cases, the messages, and the worksheet's cells, merges and borders.
#include "output/reports/TeachersBySubjectTable.h"

#include "core/Model.h"
#include "output/TimetableSheetFixture.h"
#include "platform/Workbook.h"

using namespace output;
using namespace Module1;
using platform::CellRange;

namespace {

class TeachersBySubjectTableTest : public testkit::TimetableSheetTest {
protected:
    void SetUp() override
    {
        TimetableSheetTest::SetUp();
        dialogs->prompts.clear();
        gTableColumnBars[0] = QStringLiteral("│");
        gTableColumnBars[1] = QStringLiteral("┃");
        gPrintTeacherNameWidth = 3;
        gPrintCourseNameWidth = 2;
        s.Xiangmu = 8;
        s.OptQdbtnrfs = 2; // a typed title
        s.TxtBtnr = QStringLiteral("学科");
        s.Pl = 1;
        s.ChkBhjm.value = 1;
        s.ChkBwzfbfjs.value = 1;
        s.ChkQbkc.value = 1;
        v.mCourseNameStyle = 1;
        v.mWidthMsgHead = QStringLiteral("　　表格宽度比纸的宽度多");
        v.mWidthMsgAdvice = QStringLiteral("个字，无法正常地显示和打印。");
        s.LstKc.items
            = QStringList { QStringLiteral("001语文"), QStringLiteral("002数学"), QStringLiteral("003英语"),
                  QStringLiteral("004物理"), QStringLiteral("005体育"), QStringLiteral("006班会") };
        // Teacher 1 teaches 语文, 英语 and 体育; teacher 2 语文 and 数学; nobody 物理 or 班会.
        gGradeCourseTeachers.redim({ { 7, 8 }, { 0, kCourses } });
        gGradeCourseTeachers(7, 1) = QStringLiteral("001002");
        gGradeCourseTeachers(8, 1) = QStringLiteral("003001");
        gGradeCourseTeachers(7, 2) = QStringLiteral("002");
        gGradeCourseTeachers(7, 3) = QStringLiteral("001004");
        gGradeCourseTeachers(8, 5) = QStringLiteral("005001");
    }

    QStringList build()
    {
        v.mOutputText.clear();
        v.mTableRowCount = 0;
        v.mViewCancelled = 0;
        Ckxkjs(output::programTableSource(), s, v, window);
        return boxTableLines();
    }
};

TEST_F(TeachersBySubjectTableTest, RowPerSubjectWithMarksAndLegend)
{
    const QStringList expected = {
        QStringLiteral("┏━━┳━┳━━━━┯━━━━┯━━━━┓"),
        QStringLiteral("┃语文┃３┃张　三●│李小明●│王大力　┃"),
        QStringLiteral("┣━━╋━╋━━━━┿━━━━┿━━━━┫"),
        QStringLiteral("┃数学┃１┃李小明○│　　　　│　　　　┃"),
        QStringLiteral("┣━━╋━╋━━━━┿━━━━┿━━━━┫"),
        QStringLiteral("┃英语┃２┃张　三○│赵晓燕　│　　　　┃"),
        QStringLiteral("┣━━╋━╋━━━━┿━━━━┿━━━━┫"),
        QStringLiteral("┃体育┃２┃欧阳明　│张　三○│　　　　┃"),
        QStringLiteral("┗━━┻━┻━━━━┷━━━━┷━━━━┛"),
    };
    EXPECT_EQ(build(), expected);
    EXPECT_EQ(v.mTableWidthChars, expected[1].size()) << "the width of a drawn line";
    EXPECT_TRUE(outputLines().contains(QStringLiteral("　●后面学科还有，○已在前面学科")));
    // The heading's count, the nine table lines, the legend and the footer.
    EXPECT_EQ(v.mTableRowCount, 16);
    EXPECT_EQ(v.mGroupCount, 4);
    EXPECT_TRUE(dialogs->texts().isEmpty());
    EXPECT_EQ(window.progress, 100);
}

TEST_F(TeachersBySubjectTableTest, ColumnPerSubjectWithoutRepeats)
{
    // Teacher 2 stands only under 语文: 数学 keeps its column with the count 0; teacher 1 only under 语文,
    // still marked.
    s.Pl = 0;
    s.ChkBwzfbfjs.value = 0;
    const QStringList expected = {
        QStringLiteral("┏━━━━┯━━━━┯━━━━┯━━━━┓"),
        QStringLiteral("┃　语文　│　数学　│　英语　│　体育　┃"),
        QStringLiteral("┣━━━━┿━━━━┿━━━━┿━━━━┫"),
        QStringLiteral("┃　３　　│　０　　│　１　　│　１　　┃"),
        QStringLiteral("┣━━━━┿━━━━┿━━━━┿━━━━┫"),
        QStringLiteral("┃张　三●│　　　　│赵晓燕　│欧阳明　┃"),
        QStringLiteral("┠────┼────┼────┼────┨"),
        QStringLiteral("┃李小明●│　　　　│　　　　│　　　　┃"),
        QStringLiteral("┠────┼────┼────┼────┨"),
        QStringLiteral("┃王大力　│　　　　│　　　　│　　　　┃"),
        QStringLiteral("┗━━━━┷━━━━┷━━━━┷━━━━┛"),
    };
    EXPECT_EQ(build(), expected);
    EXPECT_EQ(v.mTableWidthChars, expected[1].size());
}

TEST_F(TeachersBySubjectTableTest, MarkRepeatAndCodeOptions)
{
    struct Case {
        int marks, repeats, code;
        const char16_t* subject;
        const char16_t* line;
    };
    const Case cases[] = {
        // Marks off: one character less per cell, no marks, no legend; repeats still recognised.
        { 0, 1, 0, u"┃英语", u"┃英语┃２┃张　三│赵晓燕│　　　┃" },
        { 0, 0, 0, u"┃英语", u"┃英语┃１┃赵晓燕│　　　│　　　┃" },
        // Codes in full-width digits, each group ordered by code.
        { 1, 1, 1, u"┃体育", u"┃体育┃２┃１张　三○│５欧阳明　│　　　　　┃" },
        { 0, 0, 1, u"┃语文", u"┃语文┃３┃１张　三│２李小明│３王大力┃" },
    };
    for (const Case& c : cases) {
        s.ChkBhjm.value = c.marks;
        s.ChkBwzfbfjs.value = c.repeats;
        v.mAppendHeadOrCode = c.code;
        const QStringList lines = build();
        const QString prefix = QString::fromUtf16(c.subject);
        QString found;
        for (const QString& line : lines)
            if (line.startsWith(prefix))
                found = line;
        EXPECT_EQ(found, QString::fromUtf16(c.line)) << c.marks << c.repeats << c.code;
        EXPECT_EQ(outputLines().join(QString()).contains(QStringLiteral("●后面学科还有")), c.marks == 1);
        EXPECT_EQ(v.mTableRowCount, 16) << "the legend line counts whether or not it is written";
    }
}

TEST_F(TeachersBySubjectTableTest, ThreeDigitCodesInALargeSchool)
{
    // 120 teachers: codes of three digits, the count column three wide, and the table width follows it.
    gTeacherCount = 120;
    v.mAppendHeadOrCode = 1;
    const QStringList lines = build();
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[7], QStringLiteral("┃体育┃　　２┃００１张　三○│００５欧阳明　│　　　　　　　┃"));
    EXPECT_EQ(v.mTableWidthChars, lines[7].size());
}

TEST_F(TeachersBySubjectTableTest, NarrowCellsGrowToTheSubjectNameAndTheCount)
{
    // Column arrangement with one-character names and no marks: a subject of 12 teachers gives width 2.
    s.Pl = 0;
    s.ChkBhjm.value = 0;
    gPrintTeacherNameWidth = 1;
    gPrintCourseNameWidth = 1;
    v.mTeacherNameStyle = 1;
    gTeacherCount = 12;
    gTeacherNames.redimPreserve({ { 0, 3 }, { 0, 12 } });
    QString twelve;
    for (int t = 1; t <= 12; ++t) {
        twelve += NumberZeroPadded(3, t);
        if (gTeacherNames(1, t).isEmpty())
            gTeacherNames(1, t) = QString(QChar(0x4E00 + t));
    }
    gGradeCourseTeachers(7, 2) = twelve;
    build();
    EXPECT_EQ(v.mCellWidth, 2.0f);
}

TEST_F(TeachersBySubjectTableTest, NoTeacherForAnyChosenSubject)
{
    gGradeCourseTeachers.redim({ { 7, 8 }, { 0, kCourses } });
    EXPECT_TRUE(build().isEmpty());
    EXPECT_TRUE(v.mOutputText.isEmpty());
    EXPECT_EQ(v.mViewCancelled, 1);
    EXPECT_EQ(dialogs->texts(), QStringList { QStringLiteral("没有符合要求的教师！") });
}

TEST_F(TeachersBySubjectTableTest, ScopeOfGradesLeavesOutSubjectsTheyDoNotTake)
{
    // Only 初二 chosen: its classes take no 英语 in the class data and its unified lesson covers only
    // 初一, so 英语 is cut from the subjects even though the index lists a teacher; 班会 stays through
    // the whole-school lesson but has no teacher (the head teachers), so no group.
    gClassCourseData.redim({ { 1, 40 }, { 1, 5 }, { 7, 8 }, { 0, 2 } });
    gClassCourseCount.redim({ { 7, 8 }, { 0, 2 } });
    gClassCourseCount(8, 1) = 1;
    gClassCourseData(1, 1, 8, 1) = 1;
    gGradeCourseTeachers(8, 3) = QStringLiteral("004");
    s.OptQx = 0;
    s.OptNj = 1;
    s.LstNj.items = QStringList { QStringLiteral("07初一"), QStringLiteral("08初二") };
    s.LstNj.selected = { false, true };
    const QStringList lines = build();
    EXPECT_EQ(v.mSelectedCourseCodes, QStringLiteral("001006"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("┃语文┃２┃王大力　│张　三　┃"));
}

TEST_F(TeachersBySubjectTableTest, TableWiderThanThePaperIsShownThenReported)
{
    // A line of the table is 21 characters.
    v.mPaperWidthChars = 19;
    EXPECT_EQ(build().size(), 9);
    EXPECT_EQ(dialogs->texts(),
        QStringList { QStringLiteral(
            "　　表格宽度比纸的宽度多2个字，无法正常地显示和打印。"
            "还可以改变表格排列方式试一试，或者选择“打印方式”为“导出Excel”，按“导出”按钮。") });
}

TEST_F(TeachersBySubjectTableTest, WorksheetInRowsAndInColumns)
{
    gOutputToExcel = 1;
    v.mBodyFontName = QStringLiteral("仿宋");
    build();
    ASSERT_TRUE(gExcelSheet);
    {
        const platform::Worksheet& sheet = *gExcelSheet;
        EXPECT_EQ(sheet.text(1, 1), QStringLiteral("学科"));
        EXPECT_EQ(sheet.text(2, 1), QStringLiteral("语文"));
        EXPECT_EQ(sheet.text(2, 2), QStringLiteral("3"));
        EXPECT_EQ(sheet.text(2, 3), QStringLiteral("张　三●"));
        EXPECT_EQ(sheet.text(5, 4), QStringLiteral("张　三○"));
        EXPECT_EQ(sheet.text(6, 1), QStringLiteral("●后面学科还有，○已在前面学科"));
        EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, 5));
        EXPECT_EQ(sheet.mergeArea(6, 1), CellRange(6, 1, 6, 5));
        EXPECT_EQ(
            sheet.format(5, 5).border(platform::BorderIndex::Bottom).style, platform::LineStyle::Continuous);
        EXPECT_EQ(v.mTableRowCount, 6);
        EXPECT_EQ(sheet.format(6, 5).font.name, QStringLiteral("仿宋"));
    }

    // Columns, codes in half-width digits, repeats left out.
    s.Pl = 0;
    s.ChkBwzfbfjs.value = 0;
    v.mAppendHeadOrCode = 1;
    build();
    ASSERT_TRUE(gExcelSheet);
    const platform::Worksheet& sheet = *gExcelSheet;
    EXPECT_EQ(sheet.text(2, 2), QStringLiteral("数学"));
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("0"));
    EXPECT_EQ(sheet.text(4, 1), QStringLiteral("1张　三●"));
    EXPECT_EQ(sheet.text(6, 1), QStringLiteral("3王大力　"));
    EXPECT_EQ(sheet.text(7, 1), QStringLiteral("●后面学科还有，○已在前面学科"));
    EXPECT_EQ(sheet.mergeArea(1, 1), CellRange(1, 1, 1, 4));
    EXPECT_EQ(sheet.mergeArea(7, 1), CellRange(7, 1, 7, 4)) << "the legend row is merged with the marks";
    EXPECT_EQ(sheet.columnWidth(1), sheet.columnWidth(2));
    EXPECT_EQ(v.mTableRowCount, 7);
    gOutputToExcel = 0;
}

TEST_F(TeachersBySubjectTableTest, WorksheetLegendRowFollowsTheMarks)
{
    // Rows, one place per teacher: the legend row under the four groups (row 6) is written and merged
    // across the table exactly when the marks are shown, whether or not repeats are listed.
    gOutputToExcel = 1;
    s.ChkBwzfbfjs.value = 0;
    for (const int marks : { 1, 0 }) {
        s.ChkBhjm.value = marks;
        build();
        ASSERT_TRUE(gExcelSheet);
        const platform::Worksheet& sheet = *gExcelSheet;
        EXPECT_EQ(v.mTableRowCount, 6);
        EXPECT_EQ(sheet.text(2, 5), marks == 1 ? QStringLiteral("王大力　") : QStringLiteral("王大力"));
        if (marks == 1) {
            EXPECT_EQ(sheet.text(6, 1), QStringLiteral("●后面学科还有，○已在前面学科"));
            EXPECT_EQ(sheet.mergeArea(6, 1), CellRange(6, 1, 6, 5));
        } else {
            EXPECT_TRUE(sheet.text(6, 1).isEmpty());
            EXPECT_FALSE(sheet.isMerged(6, 1));
        }
    }
    gOutputToExcel = 0;
}

TEST_F(TeachersBySubjectTableTest, TeachersShownUnderOneNameAreToldApartByCode)
{
    // One-character abbreviations, no codes: 张　三 (1) and 王大力 (3) both show as "张". Teacher 1 teaches
    // 语文 with 李小明 (2), who teaches 数学 too; teacher 3 teaches 英语.
    v.mTeacherNameStyle = 1;
    gPrintTeacherNameWidth = 1;
    gTeacherNames(1, 3) = QStringLiteral("张");
    gGradeCourseTeachers.redim({ { 7, 8 }, { 0, kCourses } });
    gGradeCourseTeachers(7, 1) = QStringLiteral("001002");
    gGradeCourseTeachers(7, 2) = QStringLiteral("002");
    gGradeCourseTeachers(8, 3) = QStringLiteral("003");
    const auto cells = [&] {
        QList<QStringList> out;
        for (const SubjectTeacherGroup& group : subjectTeacherGroups(Module1::gModel, s, v, false))
            out << group.cells;
        return out;
    };
    // Both listed, neither marked for the other; with repeats left out both stay.
    EXPECT_EQ(cells(),
        QList<QStringList>({ { QStringLiteral("张　"), QStringLiteral("李●") }, { QStringLiteral("李○") },
            { QStringLiteral("张　") } }));
    s.ChkBwzfbfjs.value = 0;
    EXPECT_EQ(cells(),
        QList<QStringList>(
            { { QStringLiteral("张　"), QStringLiteral("李●") }, {}, { QStringLiteral("张　") } }));

    // Teacher 1 under 英语 too: marked in both, and kept only under his first subject.
    s.ChkBwzfbfjs.value = 1;
    gGradeCourseTeachers(8, 3) = QStringLiteral("003001");
    EXPECT_EQ(cells(),
        QList<QStringList>({ { QStringLiteral("张●"), QStringLiteral("李●") }, { QStringLiteral("李○") },
            { QStringLiteral("张　"), QStringLiteral("张○") } }));
    s.ChkBwzfbfjs.value = 0;
    const std::vector<SubjectTeacherGroup> groups = subjectTeacherGroups(Module1::gModel, s, v, false);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].teachers, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(groups[1].teachers, std::vector<int> {});
    EXPECT_EQ(groups[2].teachers, std::vector<int> { 3 });
    EXPECT_EQ(groups[2].cells, QStringList { QStringLiteral("张　") });
}

} // namespace
