/*
 * Builds the 年级教师表, the teachers listed under their grades, as preview text or as a worksheet.
 * Cknjjs drives it: it sets the cell width and title, takes the groups from teachersByGradeGroups,
 * finds the longest one and passes them to one of three writers. The view state links the steps:
 * mCellWidth must be final before a text row is written, since the cell filling and the table
 * width are worked out from it, and mTableRowCount follows the lines or rows written. The marks ●
 * and ○ are set while the groups are built and dropped at writing time when they are not to be
 * shown.
 */
#include "output/reports/TeachersByGradeTable.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/ModelValues.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/ReportRuleLines.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/SheetColumns.h"
#include "output/state/ReportSelectionSets.h"
#include "output/state/SelectionSets.h"
#include "platform/Errors.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <cmath>

using namespace Module1;
using platform::CellRange;
using platform::kCrLf;

namespace output {

namespace {

// Matches KeptGroup::Last in teachersByGradeGroups: the last group a teacher is in carries ●, the
// earlier ones ○. A change of the kept group needs another legend.
const QString kGradeTeacherLegend = QStringLiteral("●更低年级还有，○已在更高年级");

// School type 7 puts the two characters 年级 behind the grade's own name, hence one character more
// than the names used otherwise.
int gradeNameWidthForTeachers(const ModelValues& model)
{
    return model.gSchoolType == 7 ? 3 : 2;
}

// A cell as written: without its mark unless marks are shown, filled with full-width blanks to the
// cell width.
QString gradeShownCell(const PrintWindowState& s, const PrintViewState& v, const QString& cell)
{
    QString text = cell;
    if (!s.ChkBhjm && endsWithTeacherMark(text))
        text.chop(1);
    // The width can end in a half for a worksheet with codes, so the gap is rounded: 5.5 less 4
    // characters gives 2 blanks. A gap of zero or less adds nothing, and a text that is too long
    // is not cut.
    const int fill = static_cast<int>(std::nearbyint(v.mCellWidth - static_cast<float>(text.size())));
    return fill > 0 ? text + platform::FullBlanks(fill) : text;
}

// A text centred in the cell width as if it were `shownWidth` characters wide.
QString gradeCentredCell(const PrintViewState& v, const QString& text, int shownWidth)
{
    // An odd rest puts the extra blank on the right: width 5 and shownWidth 2 leave 3 blanks, 1
    // before and 2 after. A text that fills the width comes back unchanged.
    const int f = static_cast<int>(std::nearbyint(v.mCellWidth)) - shownWidth;
    if (f <= 0)
        return text;
    return platform::FullBlanks(f / 2) + text + platform::FullBlanks(f - f / 2);
}

// Gives 0 both for no groups and for groups without teachers, which is how Cknjjs recognises an
// empty result.
int largestGradeTeacherCount(const std::vector<TeachersByGradeGroup>& groups)
{
    int m = 0;
    for (const TeachersByGradeGroup& g : groups)
        m = std::max(m, static_cast<int>(g.cells.size()));
    return m;
}

// Draws one row per grade with m teacher cells. The name and count columns are not part of the m
// equal columns, so their piece of each rule is put together here and handed to Jsbx as the left
// end: with a name width of 3 and 2 digits the top rule starts ┏━━━┳━━┳. Adds 2g + 1 to
// mTableRowCount, a top rule and then a row and a rule for every grade.
void writeTeachersByGradeAcross(const ModelValues& model, PrintWindowState& s, PrintViewState& v,
    PrintWindow& w, const std::vector<TeachersByGradeGroup>& groups, int m)
{
    const int nameWidth = gradeNameWidthForTeachers(model);
    const int digits = reportDigitCount(model.gTeacherCount);
    const QString thick = model.gTableColumnBars[1];
    const QString thin = model.gTableColumnBars[0];
    const QString bar = QStringLiteral("━");
    const auto rule = [&](const QString& a, const QString& b, const QString& sep, const QString& end) {
        Jsbx(s, v, w, a + bar.repeated(nameWidth) + b + bar.repeated(digits) + b, bar, sep, end, m);
        ++v.mTableRowCount;
    };
    rule(QStringLiteral("┏"), QStringLiteral("┳"), QStringLiteral("┯"), QStringLiteral("┓"));
    const int g = static_cast<int>(groups.size());
    for (int i = 0; i < g; ++i) {
        const TeachersByGradeGroup& group = groups[static_cast<std::size_t>(i)];
        QString line = HZbjkg(s, v, w) + thick + group.name + thick
            + FullWidthNumberBlankPadded(digits, static_cast<int>(group.cells.size())) + thick;
        // A grade with fewer than m teachers is filled with blank cells, so that its bars stay
        // under those of the longest grade.
        for (int r = 0; r < m; ++r) {
            line += r < group.cells.size()
                ? gradeShownCell(s, v, group.cells[r])
                : platform::FullBlanks(static_cast<int>(std::nearbyint(v.mCellWidth)));
            line += r + 1 < m ? thin : thick;
        }
        v.mOutputText += line + kCrLf;
        ++v.mTableRowCount;
        if (i + 1 < g)
            rule(QStringLiteral("┣"), QStringLiteral("╋"), QStringLiteral("┿"), QStringLiteral("┫"));
        else
            rule(QStringLiteral("┗"), QStringLiteral("┻"), QStringLiteral("┷"), QStringLiteral("┛"));
        w.setProgress((i + 1) * 100 / g);
    }
}

// Draws one column per grade: names, counts, then m teacher rows. Both lambdas count their own
// line, which makes 2m + 5 lines in all, 25 for m = 10. Light rules separate the teachers, heavy
// ones frame the two heading lines and the end.
void writeTeachersByGradeDown(const ModelValues& model, PrintWindowState& s, PrintViewState& v,
    PrintWindow& w, const std::vector<TeachersByGradeGroup>& groups, int m)
{
    const int nameWidth = gradeNameWidthForTeachers(model);
    const int g = static_cast<int>(groups.size());
    const QString thick = model.gTableColumnBars[1];
    const QString thin = model.gTableColumnBars[0];
    const auto rule = [&](const QString& a, const QString& fill, const QString& sep, const QString& end) {
        Jsbx(s, v, w, a, fill, sep, end, g);
        ++v.mTableRowCount;
    };
    const auto line = [&](const auto& cellOf) {
        QString text = HZbjkg(s, v, w) + thick;
        for (int i = 0; i < g; ++i)
            text += cellOf(groups[static_cast<std::size_t>(i)]) + (i + 1 < g ? thin : thick);
        v.mOutputText += text + kCrLf;
        ++v.mTableRowCount;
    };
    const QString bar = QStringLiteral("━");
    rule(QStringLiteral("┏"), bar, QStringLiteral("┯"), QStringLiteral("┓"));
    line([&](const TeachersByGradeGroup& group) { return gradeCentredCell(v, group.name, nameWidth); });
    rule(QStringLiteral("┣"), bar, QStringLiteral("┿"), QStringLiteral("┫"));
    line([&](const TeachersByGradeGroup& group) {
        // The width passed on is the number of digits, because ToFullWidth turns each digit into
        // one full-width character.
        const QString count = QString::number(group.cells.size());
        return gradeCentredCell(v, ToFullWidth(count), static_cast<int>(count.size()));
    });
    rule(QStringLiteral("┣"), bar, QStringLiteral("┿"), QStringLiteral("┫"));
    for (int r = 0; r < m; ++r) {
        line([&](const TeachersByGradeGroup& group) {
            return r < group.cells.size()
                ? gradeShownCell(s, v, group.cells[r])
                : platform::FullBlanks(static_cast<int>(std::nearbyint(v.mCellWidth)));
        });
        if (r + 1 < m)
            rule(QStringLiteral("┠"), QStringLiteral("─"), QStringLiteral("┼"), QStringLiteral("┨"));
        else
            rule(QStringLiteral("┗"), bar, QStringLiteral("┷"), QStringLiteral("┛"));
        w.setProgress((r + 1) * 100 / m);
    }
}

// The worksheet: one row per grade (横) or one column per grade (竖), the legend under the table when
// marks are shown, borders, merged title, fonts and widths.
void writeTeachersByGradeSheet(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    PrintWindow& w, const std::vector<TeachersByGradeGroup>& groups, int m)
{
    const ModelValues& model = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int g = static_cast<int>(groups.size());
    const int digits = reportDigitCount(model.gTeacherCount);
    sheet.setWrapText(CellRange::cell(1, 1), false);
    sheet.setText(1, 1, s.TxtBtnr);
    int lastColumn = 0;
    // In rows the sheet holds the title in row 1, grade i in row i + 2, its name and count in
    // columns 1 and 2 and its teachers from column 3, hence m + 2 columns.
    if (s.Pl == 1) {
        lastColumn = m + 2;
        // "@" is the text format; it is set before the names are written so that they are stored
        // as text.
        sheet.setNumberFormat(CellRange::columns(1, 1), QStringLiteral("@"));
        for (int i = 0; i < g; ++i) {
            const TeachersByGradeGroup& group = groups[static_cast<std::size_t>(i)];
            sheet.setText(i + 2, 1, group.name);
            sheet.setText(i + 2, 2, FullWidthNumberBlankPadded(digits, static_cast<int>(group.cells.size())));
            for (int r = 0; r < group.cells.size(); ++r)
                sheet.setText(i + 2, r + 3, gradeShownCell(s, v, group.cells[r]));
            w.setProgress((i + 1) * 90 / g);
        }
        ExcelRowBorders(2, 1, lastColumn, 3, 9);
        ExcelRowBorders(g + 1, 1, lastColumn, 4, 2);
        ExcelRowsBottomBorders(2, g + 1, lastColumn, 1);
        ExcelColumnRightBorders(2, g + 1, 1, 2);
        ExcelColumnRightBorders(2, g + 1, 2, 2);
        // Also the row of the legend: with 3 grades the title is row 1, the grades are rows 2 to 4
        // and the legend goes to row 5. The borders above therefore end at g + 1.
        v.mTableRowCount = g + 2;
    } else {
        // In columns the names are in row 2, the counts in row 3 and the teachers in rows 4 to m +
        // 3, which leaves row m + 4 for the legend.
        lastColumn = g;
        sheet.setNumberFormat(CellRange(2, 1, 2, std::max(g, 1)), QStringLiteral("@"));
        for (int i = 0; i < g; ++i) {
            const TeachersByGradeGroup& group = groups[static_cast<std::size_t>(i)];
            sheet.setText(2, i + 1, group.name);
            sheet.setText(3, i + 1, NumberText(static_cast<int>(group.cells.size())));
        }
        for (int r = 0; r < m; ++r) {
            for (int i = 0; i < g; ++i) {
                const QStringList& cells = groups[static_cast<std::size_t>(i)].cells;
                if (r < cells.size())
                    sheet.setText(r + 4, i + 1, gradeShownCell(s, v, cells[r]));
            }
            w.setProgress((r + 1) * 90 / m);
        }
        ExcelRowBorders(2, 1, g, 3, 9);
        ExcelRowBorders(3, 1, g, 3, 2);
        ExcelRowBorders(3, 1, g, 4, 2);
        ExcelRowBorders(m + 3, 1, g, 4, 2);
        for (int i = 1; i <= g; ++i)
            ExcelColumnRightBorders(2, m + 3, i, 1);
        v.mTableRowCount = m + 4;
        // The grades and their counts head every printed page of a long table.
        platform::repeatHeadingRows(sheet, 2, 3);
    }
    w.setProgress(95);
    sheet.merge(CellRange(1, 1, 1, lastColumn));
    writeTeacherGroupLegendRow(sheet, s, v.mTableRowCount, lastColumn, kGradeTeacherLegend);
    if (s.Pl != 1)
        sheet.setHorizontalAlignment(CellRange(2, 1, 2, lastColumn), platform::hAlignFromExcel(3));
    // The body font starts at row 2 and so leaves out the title; it needs the final mTableRowCount
    // to reach the legend row.
    sheet.setFont(CellRange(2, 1, v.mTableRowCount, lastColumn),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    if (s.Pl == 1) {
        sheet.setColumnWidth(1, 2, HXzlk(v, 2));
        sheet.autoFitColumns(CellRange::columns(3, lastColumn));
    } else {
        sheet.autoFitColumns(CellRange::columns(g == 1 ? 1 : 2, std::max(g, 2)));
        sheet.setColumnWidth(1, 1, sheet.columnWidth(2));
    }
    finishTeacherGroupSheet(sheet, v, w);
}

} // namespace

// Collects the teachers grade by grade, then marks across the grades, then sorts. The marking
// needs the complete list of groups, because whether a teacher is in a later grade is known only
// at the end. Csbxkcjh has to run first, as the chosen courses are read from mSelectedCourseCodes.
// The codes are packed without separators, 2 characters for a grade and 3 for a course or teacher.
std::vector<TeachersByGradeGroup> teachersByGradeGroups(
    const ModelValues& model, const PrintWindowState& s, PrintViewState& v, bool forSheet)
{
    const int digits = reportDigitCount(model.gTeacherCount);
    const bool code = v.mAppendHeadOrCode == 1;
    Csbxkcjh(s, v);
    QString grades = HBxnjjh(model, s, v);
    // With ChkQbkc set the grades are taken as chosen, so one without teachers still gets an empty
    // group. Otherwise one chosen course taught in a grade is enough to keep it, and the order of
    // the grades is unchanged.
    if (!s.ChkQbkc) {
        QString kept;
        for (const QString& g : PackedItems(grades, 2))
            if (std::ranges::any_of(PackedItems(v.mSelectedCourseCodes, 3),
                    [&](const QString& c) { return courseTaughtInGrade(model, c.toInt(), g.toInt()); }))
                kept += g;
        grades = kept;
    }
    v.mSelectedGradeCodes = grades;

    std::vector<TeachersByGradeGroup> groups;
    for (const QString& gradeCode : PackedItems(grades, 2)) {
        TeachersByGradeGroup group;
        group.grade = gradeCode.toInt();
        group.name = model.gSchoolType == 7 ? HNjm1(model, group.grade) + QStringLiteral("年级")
            : model.gGradeNames.inBounds({ group.grade }) ? model.gGradeNames[group.grade]
                                                          : QString();
        // The lists of all chosen courses are joined before duplicates go: a teacher with two
        // courses in the grade, as in 005012005, is left once, beside 012. Course and grade pairs
        // outside the table are passed over.
        QString teachers;
        for (const QString& course : PackedItems(v.mSelectedCourseCodes, 3))
            if (model.gGradeCourseTeachers.inBounds({ group.grade, course.toInt() }))
                teachers += model.gGradeCourseTeachers(group.grade, course.toInt());
        RemoveDuplicatePackedCodes(teachers, 3);
        for (const QString& t : PackedItems(teachers, 3)) {
            const int teacher = t.toInt();
            // Codes are zero-padded to a common length so that they line up: with 120 teachers,
            // teacher 7 shows as 007.
            QString cell;
            if (code)
                cell = forSheet ? NumberZeroPadded(digits, teacher)
                                : FullWidthNumberZeroPadded(digits, teacher);
            group.add(teacher, cell + HJsm(model, v, teacher));
        }
        groups.push_back(group);
    }

    // A teacher listed under several grades stays under the highest of them.
    markTeachersInSeveralGroups(teacherGroupCells(groups), KeptGroup::Last, s.ChkBwzfbfjs.value == 1);
    // Sorted only where the code is visible in the cell; otherwise the teachers stay in the order
    // left by the steps above.
    if (code)
        for (TeachersByGradeGroup& group : groups)
            orderByTeacherCode(group);
    return groups;
}

// The title is set before the groups are known, so it stays changed even when no teacher is found.
// After that check m and the number of groups are both at least 1, which the writers rely on when
// they divide by them for the progress.
void Cknjjs(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& model = src.model;
    const int digits = reportDigitCount(model.gTeacherCount);
    const int nameWidth = gradeNameWidthForTeachers(model);
    const int markPlace = s.ChkBhjm ? 1 : 0;
    const bool code = v.mAppendHeadOrCode == 1;
    const bool across = s.Pl == 1;
    const bool sheet = src.toSheet;
    // A worksheet's code digits are half-width: half a character each.
    v.mCellWidth = static_cast<float>(model.gPrintTeacherNameWidth + markPlace)
        + (code ? (sheet ? static_cast<float>(digits) / 2.0f : static_cast<float>(digits)) : 0.0f);
    // A column also has to hold the grade name above the teachers; in rows the name has a column
    // of its own.
    if (!across && v.mCellWidth < static_cast<float>(nameWidth))
        v.mCellWidth = static_cast<float>(nameWidth);

    // Xsbt comes first because the table's suffix is appended to the mAutoTitle it leaves.
    Xsbt(s, v);
    v.mAutoTitle += QStringLiteral("教师表");
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(model, s) + v.mAutoTitle);

    const std::vector<TeachersByGradeGroup> groups = teachersByGradeGroups(model, s, v, sheet);
    const int m = largestGradeTeacherCount(groups);
    if (m == 0) {
        ShowInfo(QStringLiteral("没有符合要求的教师！"));
        v.mViewCancelled = 1;
        return;
    }
    // A column must be wide enough for the largest count too: m = 150 needs 3 characters.
    if (!across)
        v.mCellWidth = std::max({ 2.0f, v.mCellWidth, static_cast<float>(QString::number(m).size()) });
    if (sheet) {
        writeReportSheet(
            QStringLiteral("年级教师表"), [&] { writeTeachersByGradeSheet(src, s, v, w, groups, m); });
        return;
    }
    // Applies to the text table alone, the worksheet having returned above. The 3-character grade
    // name then gets one blank on its right.
    if (!across && model.gSchoolType == 7 && v.mCellWidth < 4)
        v.mCellWidth = 4;

    // Rounded as in the cell helpers, so the width worked out agrees with the rows drawn. With
    // cell 7, name width 2 and 3 digits, 20 teachers in rows give 8 * 20 + 2 + 3 + 3 = 168; 6
    // grades in columns give 8 * 6 + 1 = 49.
    const int cell = static_cast<int>(std::nearbyint(v.mCellWidth));
    const int g = static_cast<int>(groups.size());
    // The width of a drawn line: in rows the name and count columns with their three bars (the count
    // column as wide as the teacher count has digits), then each teacher cell and its bar; in columns
    // each grade's cell and its bar, and the left bar.
    v.mTableWidthChars = across ? (cell + 1) * m + nameWidth + digits + 3 : (cell + 1) * g + 1;
    if (!beginTeacherGroupText(s, v, w))
        return;

    if (across)
        writeTeachersByGradeAcross(model, s, v, w, groups, m);
    else
        writeTeachersByGradeDown(model, s, v, w, groups, m);
    if (s.ChkBhjm)
        v.mOutputText += HZbjkg(s, v, w) + QStringLiteral("　") + kGradeTeacherLegend + kCrLf;
    // Counted whether or not the legend was written, so the row count does not depend on ChkBhjm.
    ++v.mTableRowCount;
    Bgjw(s, v, w);
    // The finished text is kept; the message only names the excess, for example 48 for a table of
    // 168 on a paper of 120.
    if (v.mPaperWidthChars < v.mTableWidthChars)
        reportTooBig(
            v, v.mWidthMsgHead + NumberText(v.mTableWidthChars - v.mPaperWidthChars) + v.mWidthMsgAdvice);
    w.setProgress(100);
}

} // namespace output
