/*
 * Writes the class course table in one of four layouts: the school's courses or each class's own,
 * with the classes as rows or as columns. Ckbjkc drives it: it settles the choice and the
 * questions, sizes the unified lessons, fills v.mRowContent and measures a ClassCourseShape, then
 * has writeClassCourseSheet run inside writeReportSheet. The slots must be filled before a layout
 * runs, since the layouts look up their texts there. mTableRowCount and mExcelColumn in v serve as
 * the write position that Xsjsjs starts from. A run that ends early sets v.mViewCancelled to 1.
 */
#include "output/reports/ClassCourseTable.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/Titles.h"
#include "output/reports/ClassCourseRows.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "output/state/SelectionSets.h"
#include "platform/Clock.h"
#include "platform/PageFit.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace Module1;
using platform::CellRange;
using platform::FullBlanks;
using platform::TrimRight;

namespace output {

namespace {

// The top edge of the heading rows and the bottom edge of the totals: the tables' top line.
constexpr int kTopLine = 9;
constexpr int kMedium = 2;
constexpr int kThin = 1;
const QString kTextFormat = QStringLiteral("@");

struct ChosenClass {
    int grade = 0;
    int cls = 0;
};

// The table's shape: the chosen classes, the widths and the slotCount searched.
struct ClassCourseShape {
    // Filled by writeClassCourseSheet just before a layout runs; the other fields are set earlier,
    // in Ckbjkc.
    std::vector<ChosenClass> classes;
    int courses = 0; // m: courses 1 to m, 空课 left out
    int makeUp = 0; // b: 1 when make-up periods are scheduled apart
    bool counts = false; // "附各科每周节数"
    // The columns one course (layout A) or one class (layout B) takes: 1 for the teacher text
    // alone, 2 with the weekly cell, 3 with the make-up cell too.
    int groupWidth = 1; // W
    // Slots past this number count as absent. The unified lessons stand after slot
    // gMaxClassCourseCount, so this number decides whether they show.
    int slotCount = 0; // S
    // Rows for one slot in layouts C and D: course and teacher, and a third for the room when the
    // school has rooms.
    int blockRows = 2; // L
    int codeWidth = 0; // k
};

// The chosen classes, also those without a lesson in the timetable: the table shows the class data,
// which is entered before any timetable exists.
std::vector<ChosenClass> tableClasses(const TableSource& src, const PrintWindowState& s, PrintViewState& v)
{
    const ModelValues& m = src.model;
    // The option is changed on a copy, so that the caller's window state keeps its own value.
    PrintWindowState choice = s;
    choice.ChkHwkkb.value = 1;
    std::vector<ChosenClass> list;
    // Each item is two digits of grade and two of class: "0312" gives grade 3, class 12.
    for (const QString& code : PackedItems(HBxbjjh(m, choice, v), 4))
        list.push_back({ code.left(2).toInt(), code.mid(2, 2).toInt() });
    return list;
}

// A course in neither the class data nor the unified lessons: the first question then names
// "包括全校所有课程" too.
bool hasSpareCourse(const TableSource& src)
{
    const ModelValues& m = src.model;
    // Course 0 from an empty row may get in here; it does no harm, as the search below starts at
    // course 1.
    std::set<int> used;
    for (int i = 1; i <= m.gUnifiedLessonCount; ++i)
        used.insert(platform::ValInt(m.gUnifiedLessons(4, i)));
    for (int g = m.gFirstGrade; g <= m.gLastGrade; ++g)
        for (int c = 1; c <= m.gClassesPerGrade[g]; ++c)
            for (int r = 1; r <= m.gClassCourseCount(g, c); ++r)
                used.insert(m.gClassCourseData(r, 1, g, c));
    // The bound leaves out the last course, 空课, which the table doesn't show either.
    for (int course = 1; course < m.gCourseCount; ++course)
        if (!used.contains(course))
            return true;
    return false;
}

QString importQuestion(bool spare)
{
    return QStringLiteral("　　如果导出的表格以后要在“班级排课数据”模块导入，系统就自动在“附加”页选中")
        + (spare ? QStringLiteral("“包括全校所有课程”和") : QString())
        + QStringLiteral("“附各科每周节数”，在“格式”页的“课表排列方式”选择“横”。") + platform::kCrLf
        + QStringLiteral("　　导出的表格以后要在“班级排课数据”模块导入吗？");
}

// Names both boxes whatever hasSpareCourse found, because Ckbjkc ticks both in either case.
QString fixedFormatQuestion()
{
    return QStringLiteral("　　因为将要产生的表格以后要在“班级排课数据”模块导入，所有已经自动在“附加”页选中“"
                          "包括全校所有课程”和"
                          "“附各科每周节数”，在“格式”页的“课表排列方式”选择“横”。")
        + platform::kCrLf
        + QStringLiteral("　　将要产生的表格的格式不能修改！不能增减行数列数！如果需要增减教师、课程等，一定"
                         "要在这里导出表格前在"
                         "Kelvora的“编辑教师姓名”和“全校排课条件”模块修改好以后再在这里导出表格。")
        + platform::kCrLf + QStringLiteral("　　继续吗？");
}

// Classes of the choice with two class-data rows of one course: the table holds the first row only, which
// an import would take as the class's whole course.
QString repeatedCourseMessage(const TableSource& src, const std::vector<ChosenClass>& classes)
{
    const ModelValues& m = src.model;
    QStringList found;
    for (const ChosenClass& k : classes) {
        if (m.gClassesPerGrade[k.grade] <= 0)
            continue;
        std::set<int> seen;
        for (int r = 1; r <= m.gClassCourseCount(k.grade, k.cls); ++r) {
            const int course = m.gClassCourseData(r, 1, k.grade, k.cls);
            // Rows with course 0 are empty and don't count as repeats. The insert fails from the
            // second row of a course on, so rows 2, 5, 2 report course 2 once and a further row 2
            // would report it again.
            if (course > 0 && !seen.insert(course).second)
                found << TrimRight(m.gClassNames(k.grade, k.cls)) + TrimRight(m.gCourseNames[course]);
        }
    }
    if (found.isEmpty())
        return QString();
    return QStringLiteral("　　下列班级的同一课程有两行，表格里只有第一行：")
        + found.join(QStringLiteral("、")) + QStringLiteral("。导入后这些课程只有第一行的教师和节数。");
}

// The name of the head teacher, with the code in codeDigits digits before it when
// mAppendHeadOrCode is 1.
QString headTeacherText(const TableSource& src, const PrintViewState& v, const ChosenClass& k, int codeDigits)
{
    const ModelValues& m = src.model;
    const int t = m.gHeadTeacher(k.grade, k.cls);
    return TrimRight(
        (v.mAppendHeadOrCode == 1 ? NumberZeroPadded(codeDigits, t) : QString()) + HJsm(m, v, t));
}

// For layouts C and D: the name without a code whatever the option says, and an empty text for a
// class without a head teacher.
QString ownHeadTeacher(const TableSource& src, const PrintViewState& v, const ChosenClass& k)
{
    const ModelValues& m = src.model;
    const int t = m.gHeadTeacher(k.grade, k.cls);
    return t > 0 ? TrimRight(HJsm(m, v, t)) : QString();
}

// The slot of course j in the class, by the slot's course code, within the slotCount the table shows.
int slotOf(const PrintViewState& v, const ClassCourseShape& shape, const ChosenClass& k, int course)
{
    const int c = findCourseSlot(v, k.grade, k.cls, course);
    // A slot beyond slotCount is treated as not found. With gMaxClassCourseCount 12 and no unified
    // lessons to be shown, a course that stands only in slot 13 gives 0, and the layout leaves its
    // cell without a teacher.
    return c > 0 && c <= shape.slotCount ? c : 0;
}

// Draws nothing when last is below first, as happens for the inner lines of a table with one
// class.
void blockRightEdges(int top, int bottom, int first, int last, int style)
{
    for (int c = first; c <= last; ++c)
        ExcelColumnRightBorders(top, bottom, c, style);
}

// The row or column index (from 0) of the last chosen class of every chosen grade with classes.
std::vector<int> gradeEnds(
    const TableSource& src, const PrintViewState& v, const std::vector<ChosenClass>& classes)
{
    const ModelValues& m = src.model;
    std::vector<int> ends;
    for (const QString& code : PackedItems(v.mSelectedGradeCodes, 2)) {
        const int g = code.toInt();
        int last = -1;
        // The scan keeps the highest index of the grade: for classes 0101, 0102 and 0201 the ends
        // are 1 and 2. A chosen grade without a chosen class keeps -1 and adds no end.
        for (std::size_t a = 0; a < classes.size(); ++a)
            if (classes[a].grade == g)
                last = static_cast<int>(a);
        if (last >= 0 && m.gClassesPerGrade[g] > 0)
            ends.push_back(last);
    }
    return ends;
}

// Starts at row 2, so the title in row 1 keeps its own font.
void bodyFont(const TableSource& src, const PrintViewState& v, int lastRow, int lastColumn)
{
    src.sheet->setFont(CellRange(2, 1, lastRow, lastColumn),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
}

void classProgress(PrintWindow& w, std::size_t a, std::size_t n, int to)
{
    // Moves from 10 to the given end in equal steps, rounded down: with 4 classes and an end of 20
    // the first class gives 12 and the last exactly 20. Multiplying before dividing keeps the
    // small steps from rounding to 0.
    w.setProgress(10 + static_cast<int>((a + 1) * static_cast<std::size_t>(to - 10) / n));
}

// Layout A: all courses, a class a row. Returns the last row.
int writeAllCoursesAcross(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    PrintWindow& w, const ClassCourseShape& shape)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int W = shape.groupWidth;
    const int courses = shape.courses;
    const int n = static_cast<int>(shape.classes.size());
    // The first column of course j, after the three columns for code, class and head teacher: with
    // W = 3, course 1 starts in column 4 and course 2 in column 7.
    const auto T = [&](int j) { return W * (j - 1) + 4; };
    // C is the last column and R the totals row. Rows 3 and 4 are headings and the classes take
    // rows 5 to n + 4, so 10 courses with W = 2 and 6 classes give C = 23 and R = 11.
    const int C = W * courses + 3;
    const int R = n + 5;
    // The text format goes on before the codes are written, so that Excel doesn't read "0101" or
    // "001" as a number and drop the zeros.
    sheet.setNumberFormat(CellRange::columns(1, 2), kTextFormat);
    sheet.setNumberFormat(CellRange::rows(3, 3), kTextFormat);
    sheet.setText(3, 1, QStringLiteral("代码"));
    sheet.setText(3, 2, QStringLiteral("班级"));
    sheet.setText(3, 3, QStringLiteral("班主任"));
    for (int j = 1; j <= courses; ++j) {
        sheet.setText(3, T(j), NumberZeroPadded(3, j));
        sheet.setText(4, T(j), TrimRight(HKcm(m, v, j)));
    }
    // Blanks as wide as a teacher field without a teacher: with 3 code digits and a name width of
    // 4, three half-width blanks and four full-width ones. mAppendHeadOrCode works as a factor
    // here, so at 0 the code blanks fall away.
    const QString placeholder
        = QString(shape.codeWidth * v.mAppendHeadOrCode, u' ') + FullBlanks(m.gPrintTeacherNameWidth);
    for (int a = 0; a < n; ++a) {
        const ChosenClass& k = shape.classes[static_cast<std::size_t>(a)];
        const int r = a + 5;
        sheet.setText(r, 1, NumberZeroPadded(2, k.grade) + NumberZeroPadded(2, k.cls));
        sheet.setText(r, 2, TrimRight(HBjm(m, v, k.grade, k.cls)));
        sheet.setText(r, 3, headTeacherText(src, v, k, shape.codeWidth));
        for (int j = 1; j <= courses; ++j) {
            // Ckbjkc fills no slots for a grade without classes, so such a class goes straight to
            // the placeholders.
            if (const int c = m.gClassesPerGrade[k.grade] > 0 ? slotOf(v, shape, k, j) : 0) {
                // Xsjsjs writes from this position and moves mExcelColumn on when it writes
                // counts, so both values are set anew for each cell.
                v.mTableRowCount = r;
                v.mExcelColumn = T(j);
                Xsjsjs(src, s, v, k.grade, k.cls, c);
                continue;
            }
            // A course the class doesn't take still gets all W of its cells written, the count
            // cells with one blank each.
            sheet.setText(r, T(j), placeholder);
            if (shape.counts) {
                sheet.setText(r, T(j) + 1, QStringLiteral(" "));
                if (shape.makeUp == 1)
                    sheet.setText(r, T(j) + 2, QStringLiteral(" "));
            }
        }
        classProgress(w, static_cast<std::size_t>(a), static_cast<std::size_t>(n), 20);
    }

    // The totals over every class of the school. Without their own cells the weekly total stands in the
    // course's one cell; the make-up totals are then summed in column 3 only.
    sheet.setText(R, 1, QStringLiteral("合计"));
    int weekly = 0, makeUp = 0;
    for (int j = 1; j <= courses; ++j) {
        const int t = HJsgkzjs1(src, j);
        // With counts the total stands under the weekly cells, one column right of the teacher:
        // for course 2 with W = 3 that is column 8, and the make-up total goes to column 9.
        sheet.setNumber(R, shape.counts ? T(j) + 1 : T(j), t);
        weekly += t;
        if (shape.makeUp == 1) {
            const int p = HJsgkbkjs(src, j);
            if (shape.counts)
                sheet.setNumber(R, T(j) + 2, p);
            makeUp += p;
        }
    }
    sheet.setNumber(R, 2, weekly);
    if (shape.makeUp == 1)
        sheet.setNumber(R, 3, makeUp);
    w.setProgress(40);

    // The fourth argument picks the edge of the row, 3 the top and 4 the bottom. Row n + 4 is the
    // last class, so this line parts the classes from the totals.
    ExcelRowBorders(n + 4, 1, C, 4, kMedium);
    ExcelRowBorders(3, 1, C, 3, kTopLine);
    ExcelRowBorders(4, 1, C, 4, kMedium);
    ExcelRowBorders(R, 1, C, 4, kTopLine);
    if (!s.OptBj)
        for (int a : gradeEnds(src, v, shape.classes))
            ExcelRowBorders(a + 5, 1, C, 4, kMedium);
    blockRightEdges(3, R, 2, 3, kMedium);
    // Stops before the last course, so the right edge of the table gets no line here.
    for (int j = 1; j < courses; ++j)
        ExcelColumnRightBorders(3, R, T(j) + W - 1, kThin);
    w.setProgress(60);
    sheet.setHorizontalAlignment(CellRange::rows(1, 4), platform::hAlignFromExcel(3));
    sheet.merge(CellRange(1, 1, 1, C));
    sheet.merge(CellRange(2, 1, 2, C));
    // The headings were written in row 3 and row 4 was left empty in these columns, so the merge
    // loses no text.
    for (int c = 1; c <= 3; ++c)
        sheet.merge(CellRange(3, c, 4, c));
    // Number and name of a course were written in the first column of its group, and each is
    // spread over the group. Without counts a group is one column and needs no merge.
    if (shape.counts)
        for (int j = 1; j <= courses; ++j) {
            sheet.merge(CellRange(3, T(j), 3, T(j) + W - 1));
            sheet.merge(CellRange(4, T(j), 4, T(j) + W - 1));
        }
    sheet.setRowHeight(4, 4, 25.5);
    w.setProgress(80);
    // The Xsjsjs calls left this on the last class row; it now stands on the totals row.
    v.mTableRowCount = R;
    bodyFont(src, v, R, C);
    ExcelAutoFitColumns();
    // Set after the automatic fit, which would otherwise replace this width.
    sheet.setColumnWidth(1, 1, HXzlk(v, 2));
    // Keeps the title, the headings and the three class columns in view while the sheet scrolls.
    sheet.freezePanes(5, 4);
    sheet.select(CellRange::cell(5, 4));
    w.setProgress(95);
    return R;
}

// Layout B: all courses, a class a column group. Returns the last row.
int writeAllCoursesDown(const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const ClassCourseShape& shape)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int W = shape.groupWidth;
    const int courses = shape.courses;
    const int n = static_cast<int>(shape.classes.size());
    const int b = shape.makeUp;
    // The first column of class a, counted from 0, after the column of course names: with W = 3,
    // class 0 starts in column 2 and class 1 in column 5.
    const auto U = [&](int a) { return W * a + 2; };
    // G is the first column after the class groups and holds the totals: 5 classes with W = 2 give
    // 12. Without counts there are no totals columns and C is the last class.
    const int G = W * n + 2;
    const int C = shape.counts ? G + b : n + 1;
    const int last = courses + 4;
    sheet.setNumberFormat(CellRange::rows(3, 4), kTextFormat);
    sheet.setText(3, 1, QStringLiteral("班级"));
    sheet.setText(4, 1, QStringLiteral("班主任"));
    for (int j = 1; j <= courses; ++j)
        sheet.setText(j + 4, 1, TrimRight(HKcm(m, v, j)));
    for (int a = 0; a < n; ++a) {
        const ChosenClass& k = shape.classes[static_cast<std::size_t>(a)];
        sheet.setText(3, U(a), TrimRight(HBjm(m, v, k.grade, k.cls)));
        sheet.setText(4, U(a), headTeacherText(src, v, k, 3));
        // Unlike layout A, a course the class doesn't take leaves its cells empty.
        if (m.gClassesPerGrade[k.grade] > 0)
            for (int j = 1; j <= courses; ++j)
                if (const int c = slotOf(v, shape, k, j)) {
                    v.mTableRowCount = j + 4;
                    v.mExcelColumn = U(a);
                    Xsjsjs(src, s, v, k.grade, k.cls, c);
                }
        classProgress(w, static_cast<std::size_t>(a), static_cast<std::size_t>(n), 50);
    }
    if (shape.counts) {
        sheet.setText(3, G, QStringLiteral("合计"));
        // With make-up periods apart the totals take two columns, and row 4 labels them. That is
        // why the merge further down joins only row 3 then, and rows 3 and 4 when there is one
        // totals column.
        if (b == 1) {
            sheet.setText(4, G, QStringLiteral("总"));
            sheet.setText(4, G + 1, QStringLiteral("补"));
        }
        for (int j = 1; j <= courses; ++j) {
            sheet.setNumber(j + 4, G, HJsgkzjs1(src, j));
            if (b == 1)
                sheet.setNumber(j + 4, G + 1, HJsgkbkjs(src, j));
        }
    }
    w.setProgress(60);

    ExcelRowBorders(3, 1, C, 3, kTopLine);
    ExcelRowBorders(3, 1, C, 4, kMedium);
    ExcelRowBorders(4, 1, C, 4, kMedium);
    ExcelRowBorders(last, 1, C, 4, kMedium);
    ExcelRowBorders(last, 1, C, 4, kTopLine);
    ExcelColumnRightBorders(3, last, 1, kMedium);
    if (!s.OptBj)
        for (int a : gradeEnds(src, v, shape.classes))
            ExcelColumnRightBorders(3, last, U(a) + W - 1, kMedium);
    for (int a = 0; a < n; ++a)
        if (U(a) + W - 1 < C)
            ExcelColumnRightBorders(3, last, U(a) + W - 1, kThin);
    w.setProgress(80);
    sheet.setHorizontalAlignment(CellRange::rows(1, 4), platform::hAlignFromExcel(3));
    sheet.setRowHeight(3, 3, 25.5);
    sheet.merge(CellRange(1, 1, 1, C));
    sheet.merge(CellRange(2, 1, 2, C));
    if (shape.counts) {
        for (int a = 0; a < n; ++a) {
            sheet.merge(CellRange(3, U(a), 3, U(a) + W - 1));
            sheet.merge(CellRange(4, U(a), 4, U(a) + W - 1));
        }
        sheet.merge(b == 0 ? CellRange(3, G, 4, G) : CellRange(3, G, 3, G + 1));
    }
    v.mTableRowCount = last;
    bodyFont(src, v, last, C);
    ExcelAutoFitColumns();
    sheet.freezePanes(5, 2);
    sheet.select(CellRange::cell(5, 2));
    w.setProgress(95);
    return last;
}

// Part 1 is the course, 2 the teacher, 3 the room. courseSlot returns an empty slot past the end,
// so a class with fewer slots than slotCount fills up with empty texts.
QString slotText(const PrintViewState& v, const ChosenClass& k, int c, int part)
{
    const CourseSlot& slot = courseSlot(v, k.grade, k.cls, c);
    return TrimRight(part == 1 ? slot.course : part == 2 ? slot.teacher : slot.room);
}

// Layout C: each class's own courses, a block of rows a class. Returns the last row.
int writeOwnCoursesAcross(
    const TableSource& src, PrintViewState& v, PrintWindow& w, const ClassCourseShape& shape)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int L = shape.blockRows;
    const int S = shape.slotCount;
    const int n = static_cast<int>(shape.classes.size());
    const int C = S + 2;
    // The last row of the last block. Block a starts at row 3 + L * a, so with L = 3 the second
    // class starts at row 6 and two classes end at row 8.
    const int R = 2 + L * n;
    sheet.setNumberFormat(CellRange::columns(1, 1), kTextFormat);
    for (int a = 0; a < n; ++a) {
        const ChosenClass& k = shape.classes[static_cast<std::size_t>(a)];
        const int r = 3 + L * a;
        sheet.setText(r, 1, TrimRight(HBjm(m, v, k.grade, k.cls)));
        sheet.setText(r, 2, QStringLiteral("班主任"));
        sheet.setText(r + 1, 2, ownHeadTeacher(src, v, k));
        for (int c = 1; c <= S; ++c)
            for (int part = 1; part <= L; ++part)
                sheet.setText(r + part - 1, c + 2, slotText(v, k, c, part));
        classProgress(w, static_cast<std::size_t>(a), static_cast<std::size_t>(n), 20);
    }
    ExcelRowBorders(3, 1, C, 3, kTopLine);
    for (int a = 0; a < n; ++a)
        ExcelRowBorders(2 + L * (a + 1), 1, C, 4, kThin);
    blockRightEdges(3, R, 1, 2, kMedium);
    blockRightEdges(3, R, 3, C - 1, kThin);
    sheet.merge(CellRange(1, 1, 1, C));
    sheet.merge(CellRange(2, 1, 2, C));
    for (int a = 0; a < n; ++a)
        sheet.merge(CellRange(3 + L * a, 1, 4 + L * a, 1));
    // A white fill covers the sheet's gridlines, so that only the drawn borders show.
    sheet.setFillColor(CellRange(1, 1, R, C), 0xFFFFFF);
    v.mTableRowCount = R;
    bodyFont(src, v, R, C);
    ExcelAutoFitColumns();
    w.setProgress(50);
    return R;
}

// Layout D: each class's own courses, a column a class. Returns the last row.
int writeOwnCoursesDown(
    const TableSource& src, PrintViewState& v, PrintWindow& w, const ClassCourseShape& shape)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int L = shape.blockRows;
    const int S = shape.slotCount;
    const int n = static_cast<int>(shape.classes.size());
    // Rows 3 and 4 hold class and head teacher, and slot c starts at row 5 + L * (c - 1): with L =
    // 2 slot 3 starts at row 9, and 10 slots end at row 24.
    const int R = 4 + L * S;
    for (int a = 0; a < n; ++a) {
        const ChosenClass& k = shape.classes[static_cast<std::size_t>(a)];
        const int x = a + 1;
        sheet.setText(3, x, TrimRight(HBjm(m, v, k.grade, k.cls)));
        sheet.setText(4, x, ownHeadTeacher(src, v, k));
        for (int c = 1; c <= S; ++c)
            for (int part = 1; part <= L; ++part)
                sheet.setText(5 + L * (c - 1) + part - 1, x, slotText(v, k, c, part));
        classProgress(w, static_cast<std::size_t>(a), static_cast<std::size_t>(n), 20);
    }
    ExcelRowBorders(3, 1, n, 3, kTopLine);
    for (int r : { 3, 4, R })
        ExcelRowBorders(r, 1, n, 4, kMedium);
    // Leaves out the last slot, whose bottom edge is R and already has the medium line.
    for (int c = 1; c < S; ++c)
        ExcelRowBorders(4 + L * c, 1, n, 4, kThin);
    blockRightEdges(2, R, 1, n - 1, kThin);
    sheet.setHorizontalAlignment(CellRange::rows(1, 3), platform::hAlignFromExcel(3));
    sheet.merge(CellRange(1, 1, 1, n));
    sheet.merge(CellRange(2, 1, 2, n));
    sheet.setFillColor(CellRange(1, 1, R, n), 0xFFFFFF);
    v.mTableRowCount = R;
    bodyFont(src, v, R, n);
    ExcelAutoFitColumns();
    w.setProgress(50);
    return R;
}

void writeClassCourseSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, ClassCourseShape& shape)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    sheet.setWrapText(CellRange::cell(1, 1), false);
    sheet.setText(1, 1, s.TxtBtnr);
    v.mTableRowCount = 2;
    sheet.setText(2, 1, DateText(platform::today()));
    // Must come before the layout is run: the layouts take the number of classes, and from it
    // their last row or column, from this list.
    shape.classes = tableClasses(src, s, v);
    // Pl chooses the direction and ChkBwzfbfjs the course set, which together give layouts A to D.
    const bool across = s.Pl == 1;
    int last = 0;
    if (s.ChkBwzfbfjs)
        last = across ? writeAllCoursesAcross(src, s, v, w, shape) : writeAllCoursesDown(src, s, v, w, shape);
    else
        last = across ? writeOwnCoursesAcross(src, v, w, shape) : writeOwnCoursesDown(src, v, w, shape);
    // The courses or classes named in rows 3 and 4 head every printed page; the own courses a block of rows
    // a class have no heading row: each block names its class.
    if (s.ChkBwzfbfjs || !across)
        platform::repeatHeadingRows(sheet, 3, 4);

    if (m.gUnifiedLessonCount > 0) {
        // The footnote takes the row right below the table, outside the range the layout has drawn
        // and sized.
        v.mTableRowCount = last + 1;
        const QString footnote = classCourseFootnote(src, v);
        if (!footnote.isEmpty())
            sheet.setText(last + 1, 1, footnote);
    }
    A1ztzhyhzd(v);
    sheet.setRowHeight(1, 1, 30.75);
    // Layout C sets no alignment of its own, so its title and date get it here.
    sheet.setHorizontalAlignment(CellRange::rows(1, 2), platform::hAlignFromExcel(3));
    sheet.select(CellRange::cell(2, 1));
    w.setProgress(100);
}

} // namespace

// Lists the whole-school unified lessons, kinds 5 and 6, which Jsbjkcqknr gives no slot and which
// would otherwise not appear on the sheet. Each reads course, periods, teachers and, when the
// school has rooms, rooms. Without such a lesson the text is empty and the caller writes no row.
QString classCourseFootnote(const TableSource& src, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    std::vector<int> lessons;
    for (int i = 1; i <= m.gUnifiedLessonCount; ++i) {
        const QString& kind = m.gUnifiedLessons(1, i);
        if (kind == QStringLiteral("5") || kind == QStringLiteral("6"))
            lessons.push_back(i);
    }
    if (lessons.empty())
        return QString();
    QString text = QStringLiteral("全校统一课：");
    for (std::size_t x = 0; x < lessons.size(); ++x) {
        const int i = lessons[x];
        text += TrimRight(m.gCourseNames[platform::ValInt(m.gUnifiedLessons(4, i))])
            + NumberBlankPadded(2, static_cast<int>(m.gUnifiedLessons(3, i).size() / 4))
            + QStringLiteral("节");
        const QString& teachers = m.gUnifiedLessons(5, i);
        if (teachers == QStringLiteral("班主任")) {
            // The teacher entry is either this word or a run of 3-digit codes: "003007" has a
            // value above 0 and splits into teachers 3 and 7. An empty entry or "000" has the
            // value 0 and falls to the last branch.
            text += QStringLiteral(" 班主任");
        } else if (platform::Val(teachers) > 0) {
            const QStringList codes = PackedItems(teachers, 3);
            // As many codes as the school has teachers is read as all of them, which spares a list
            // of every name.
            if (codes.size() == m.gTeacherCount)
                text += QStringLiteral(" 全部教师");
            else
                for (const QString& code : codes)
                    text += HJsm(m, v, code.toInt());
        } else {
            text += QStringLiteral(" 无教师");
        }
        if (m.gRoomCount > 0)
            for (const QString& room : PackedItems(m.gUnifiedLessons(6, i), 3))
                if (room.toInt() > 0)
                    text += u' ' + room + m.gRoomNames[room.toInt()];
        if (x + 1 < lessons.size())
            text += QStringLiteral("；");
        text += QStringLiteral("　");
    }
    return text;
}

void Ckbjkc(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // Drops the slots of an earlier run, which may have held other classes or other text options.
    v.mRowContent.clear();
    Jsnjfw(m, s, v);
    // gradeEnds reads these codes later to place the lines between grades.
    v.mSelectedGradeCodes = HBxnjjh(m, s, v);
    const std::vector<ChosenClass> classes = tableClasses(src, s, v);
    if (classes.empty()) {
        ShowInfo(QStringLiteral("没有符合要求的班级！"));
        v.mViewCancelled = 1;
        return;
    }

    const bool forImport = AskYesNo(importQuestion(hasSpareCourse(src)));
    if (forImport) {
        // The options are forced before the slots are filled and the shape is measured, because
        // the slot texts and the group width both depend on them.
        w.setCheck(QStringLiteral("ChkBwzfbfjs"), true);
        w.setCheck(QStringLiteral("ChkBhjm"), true);
        w.setOptPl(1);
        if (!AskYesNo(fixedFormatQuestion())) {
            v.mViewCancelled = 1;
            return;
        }
    }

    // Jsbjtykzdznr only raises this number, so it has to start from 0: classes with 1, 3 and 2
    // such lessons leave 3. When the question is answered with no it stays 0, and the slots of
    // unified lessons fall outside slotCount.
    v.mUnifiedLessonSlots = 0;
    if (m.gUnifiedLessonCount > 0
        && AskYesNoDefaultNo(
            QStringLiteral("　　统一课教师和节数是否填入表内？（如果该表格以后要在“班级排课数据”模块导入，"
                           "统一课教师和节数就不填入表内。）")))
        for (const ChosenClass& k : classes)
            if (m.gClassesPerGrade[k.grade] > 0)
                Jsbjtykzdznr(src, v, k.grade, k.cls);
    for (const ChosenClass& k : classes)
        if (m.gClassesPerGrade[k.grade] > 0)
            Jsbjkcqknr(src, s, v, k.grade, k.cls);
    w.setProgress(10);

    Xsbt(src, s, v);
    v.mAutoTitle += QStringLiteral("各班级课程情况表");
    if (m.gUnifiedLessonCount > 0)
        v.mAutoTitle += v.mUnifiedLessonSlots > 0
            ? QStringLiteral("（年级统一课和班级统一课教师和节数填入表内）")
            : QStringLiteral("（统一课教师和节数不填入表内）");
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(m, s) + v.mAutoTitle);

    if (forImport) {
        // Only informs; the export goes on after the message.
        const QString repeated = repeatedCourseMessage(src, classes);
        if (!repeated.isEmpty())
            ShowInfo(repeated);
    }

    ClassCourseShape shape;
    // The last course number, 空课, is left out.
    shape.courses = m.gCourseCount - 1;
    shape.makeUp = m.gMakeUpSeparate == 1 ? 1 : 0;
    shape.counts = s.ChkBhjm.value == 1;
    shape.groupWidth = shape.counts ? shape.makeUp + 2 : 1;
    // The course rows and after them the unified lessons: a maximum of 12 courses and 3 unified
    // lessons make 15 slots for each class, used or not.
    shape.slotCount = v.mUnifiedLessonSlots + m.gMaxClassCourseCount;
    shape.blockRows = m.gRoomCount > 0 ? 3 : 2;
    shape.codeWidth = teacherCodeWidth(src);

    bool finished = false;
    writeReportSheet(QStringLiteral("班级课程情况表"), [&] {
        writeClassCourseSheet(src, s, v, w, shape);
        // Reached only when the whole sheet has been written, so a failure on the way leaves
        // finished false and the run below counts as cancelled.
        finished = true;
    });
    if (!finished) {
        w.setProgress(0);
        v.mViewCancelled = 1;
        return;
    }
    // The workbook is saved when it is shown: the note says nothing of saving.
    ShowInfo(QStringLiteral("　　按“确定”后就可以看到产生的表格。如果已经产生的表格以后要在“"
                            "班级排课数据”模块导入，"
                            "那么本表格的格式就不能修改，否则会出错！"));
}

} // namespace output
