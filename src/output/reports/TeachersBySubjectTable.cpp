/*
 * Builds the 学科教师表, the teachers listed under their subjects, as preview text or as a worksheet.
 * Ckxkjs has subjectTeacherGroups choose the courses, collect and mark their teachers and set
 * mCellWidth, then makes the title and calls the text or the sheet writer. That order matters,
 * since the last widening of mCellWidth for columns needs the largest group. In columns the text
 * writer splits the subjects into blocks that fit the paper, while rows and worksheets keep them
 * in one table. Both writers leave the line or row total in mTableRowCount.
 */
#include "output/reports/TeachersBySubjectTable.h"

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

// Goes with KeptGroup::First in subjectTeacherGroups: ● stands at a teacher's first subject and ○
// at the later ones, the reverse of the grade table.
const QString kSubjectTeacherLegend = QStringLiteral("●后面学科还有，○已在前面学科");

// The one place where the float width becomes a character count, so that filling, rules and block
// size agree.
int subjectTableCellWidth(const PrintViewState& v)
{
    return static_cast<int>(std::nearbyint(v.mCellWidth));
}

// A cell as written: its mark dropped unless marks are shown; in the text table filled to the cell width.
QString subjectCellShown(const PrintWindowState& s, const PrintViewState& v, const QString& cell, bool text)
{
    QString out = cell;
    // When marks are hidden the groups reserve no place for them, so a mark makes its cell one
    // character too long; dropping it restores the width.
    if (s.ChkBhjm.value != 1 && endsWithTeacherMark(out))
        out.chop(1);
    const int width = subjectTableCellWidth(v);
    // An empty cell becomes a full cell of blanks here, which keeps the bars aligned below a short
    // group. For the worksheet it stays empty and the callers skip it.
    if (text && out.size() < width)
        out += platform::FullBlanks(static_cast<int>(width - out.size()));
    return out;
}

// r counts from 1. Callers run it up to the largest group, so a place past the end of this group
// is normal and gives an empty text.
QString subjectGroupCell(const SubjectTeacherGroup& g, int r)
{
    return r >= 1 && r <= g.cells.size() ? g.cells[r - 1] : QString();
}

// Gives 0 without groups; Ckxkjs takes that as nothing to print.
int subjectLargestCount(const std::vector<SubjectTeacherGroup>& groups)
{
    int m = 0;
    for (const auto& g : groups)
        m = std::max(m, static_cast<int>(g.cells.size()));
    return m;
}

// Every character counts as one place, so digits must be made full-width before the call. An odd
// rest goes to the right: 3 characters in a width of 6 get 1 blank before and 2 after.
QString subjectCentred(const QString& text, int width)
{
    const int f = width - static_cast<int>(text.size());
    if (f <= 0)
        return text;
    return platform::FullBlanks(f / 2) + text + platform::FullBlanks(f - f / 2);
}

// One block of subjects side by side, one column each: the subject line, the count line and the teachers
// down to the block's largest group, each line with its rule.
void writeSubjectColumnsBlock(const ModelValues& model, PrintWindowState& s, PrintViewState& v,
    PrintWindow& w, const std::vector<SubjectTeacherGroup>& groups, int cw)
{
    const int G = static_cast<int>(groups.size());
    // Taken from this block's subjects alone, so a block is no taller than its own largest group
    // and blocks can differ in height.
    const int m = subjectLargestCount(groups);
    QString& out = v.mOutputText;
    const QString thick = model.gTableColumnBars[1];
    const QString thin = model.gTableColumnBars[0];
    Jsbx(s, v, w, QStringLiteral("┏"), QStringLiteral("━"), QStringLiteral("┯"), QStringLiteral("┓"), G);
    out += HZbjkg(s, v, w) + thick;
    // Trailing blanks of the title are cut first; they would count as characters and push the name
    // to the left.
    for (int g = 1; g <= G; ++g)
        out += subjectCentred(platform::TrimRight(groups[static_cast<std::size_t>(g - 1)].title), cw)
            + (g < G ? thin : thick);
    out += kCrLf;
    Jsbx(s, v, w, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("┫"), G);
    out += HZbjkg(s, v, w) + thick;
    for (int g = 1; g <= G; ++g)
        out += subjectCentred(DigitsToFullWidth(NumberText(
                                  static_cast<int>(groups[static_cast<std::size_t>(g - 1)].cells.size()))),
                   cw)
            + (g < G ? thin : thick);
    out += kCrLf;
    Jsbx(s, v, w, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("┫"), G);
    for (int r = 1; r <= m; ++r) {
        out += HZbjkg(s, v, w) + thick;
        for (int g = 1; g <= G; ++g)
            out += subjectCellShown(s, v, subjectGroupCell(groups[static_cast<std::size_t>(g - 1)], r), true)
                + (g < G ? thin : thick);
        out += kCrLf;
        // The rule after a row depends on its place: a light one between teachers, the heavy
        // closing one after the last.
        if (r < m)
            Jsbx(s, v, w, QStringLiteral("┠"), QStringLiteral("─"), QStringLiteral("┼"), QStringLiteral("┨"),
                G);
        else
            Jsbx(s, v, w, QStringLiteral("┗"), QStringLiteral("━"), QStringLiteral("┷"), QStringLiteral("┛"),
                G);
    }
}

// Fixes the block size and the table width first, then the heading, the body, the legend and the
// closing steps. The width has to be known before beginTeacherGroupText, and the lines are counted
// afterwards from the text itself, so the drawing code keeps no count of its own.
void writeSubjectTeacherText(const ModelValues& model, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<SubjectTeacherGroup>& groups)
{
    const int G = static_cast<int>(groups.size());
    const int m = subjectLargestCount(groups);
    const int cw = subjectTableCellWidth(v);
    const int W = model.gPrintCourseNameWidth;
    const int D = reportDigitCount(model.gTeacherCount);
    const bool across = s.Pl == 1;
    // In columns the subjects that fit the paper side by side form one block; further subjects follow in
    // blocks below it, each subject one column of its own, so that a school's many subjects print on a
    // narrow paper too.
    const int room = v.mPaperWidthChars - (s.ChkZdjz[0] ? 0 : std::max(0, platform::ValInt(s.TxtZbj)));
    // n columns take n * (cw + 1) + 1 characters, the 1 being the left bar. With room 80 and cw 7
    // that gives 79 / 8 = 9 columns, 73 characters wide. At least one column is kept even where it
    // does not fit, and std::max(G, 1) keeps the upper bound of the clamp from falling below the
    // lower.
    const int perBlock = across ? G : std::clamp((room - 1) / (cw + 1), 1, std::max(G, 1));
    // The width of a drawn line: in rows the name and count columns with their three bars, then each
    // teacher cell and its bar; in columns each subject cell of a block and its bar, and the left bar. The
    // count column is as wide as the teacher count has digits, so the width follows it.
    v.mTableWidthChars = across ? (cw + 1) * m + W + D + 3 : (cw + 1) * std::min(G, perBlock) + 1;
    if (!beginTeacherGroupText(s, v, w))
        return;
    // Marks where the body begins, so that the heading already in the text is not added to
    // mTableRowCount by the count below.
    const qsizetype bodyStart = v.mOutputText.size();
    QString& out = v.mOutputText;
    const QString thick = model.gTableColumnBars[1];
    const QString thin = model.gTableColumnBars[0];
    const QString wRule = QString(W, QChar(u'━'));
    const QString dRule = QString(D, QChar(u'━'));

    if (across) {
        // The name and count columns differ in width from the m teacher columns, so their part of
        // the rule is passed as the left end.
        Jsbx(s, v, w, QStringLiteral("┏") + wRule + QStringLiteral("┳") + dRule + QStringLiteral("┳"),
            QStringLiteral("━"), QStringLiteral("┯"), QStringLiteral("┓"), m);
        for (int g = 1; g <= G; ++g) {
            const SubjectTeacherGroup& group = groups[static_cast<std::size_t>(g - 1)];
            QString title = group.title;
            // Short titles are filled to W so that the next bar stands under its joint in the
            // rule; a longer title is not cut.
            if (title.size() < W)
                title += platform::FullBlanks(static_cast<int>(W - title.size()));
            out += HZbjkg(s, v, w) + thick + title + thick
                + FullWidthNumberBlankPadded(D, static_cast<int>(group.cells.size())) + thick;
            for (int r = 1; r <= m; ++r)
                out += subjectCellShown(s, v, subjectGroupCell(group, r), true) + (r < m ? thin : thick);
            out += kCrLf;
            if (g < G)
                Jsbx(s, v, w, QStringLiteral("┣") + wRule + QStringLiteral("╋") + dRule + QStringLiteral("╋"),
                    QStringLiteral("━"), QStringLiteral("┿"), QStringLiteral("┫"), m);
            else
                Jsbx(s, v, w, QStringLiteral("┗") + wRule + QStringLiteral("┻") + dRule + QStringLiteral("┻"),
                    QStringLiteral("━"), QStringLiteral("┷"), QStringLiteral("┛"), m);
            w.setProgress(g * 100 / std::max(G, 1));
        }
    } else {
        // 20 subjects at 9 to a block give blocks of 9, 9 and 2, with an empty line between them.
        // The std::min keeps the end of the last block inside the list.
        for (int first = 0; first < G; first += perBlock) {
            const std::vector<SubjectTeacherGroup> block(
                groups.begin() + first, groups.begin() + std::min(G, first + perBlock));
            if (first > 0)
                out += HZbjkg(s, v, w) + kCrLf;
            writeSubjectColumnsBlock(model, s, v, w, block, cw);
            w.setProgress(std::min(G, first + perBlock) * 100 / std::max(G, 1));
        }
    }
    if (s.ChkBhjm.value == 1)
        out += HZbjkg(s, v, w) + QStringLiteral("　") + kSubjectTeacherLegend + kCrLf;
    // The legend line counts as one line whether or not it is written.
    v.mTableRowCount
        += static_cast<int>(v.mOutputText.mid(bodyStart).count(kCrLf)) + (s.ChkBhjm.value == 1 ? 0 : 1);
    Bgjw(s, v, w);
    // A table that is too wide ends here with the excess in the message, and the preview width is
    // left as it was.
    if (v.mPaperWidthChars < v.mTableWidthChars) {
        reportTooBig(v,
            v.mWidthMsgHead + NumberText(v.mTableWidthChars - v.mPaperWidthChars) + v.mWidthMsgAdvice
                + QStringLiteral(
                    "还可以改变表格排列方式试一试，或者选择“打印方式”为“导出Excel”，按“导出”按钮。"));
        return;
    }
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
}

// The body font from A2 to the last row and column of the table.
void subjectSheetBodyFont(platform::Worksheet& sheet, const PrintViewState& v, int lastColumn)
{
    // Row 1, the title, keeps its own font. The callers must set mTableRowCount first, as it gives
    // the last row.
    if (v.mTableRowCount >= 2 && lastColumn >= 1)
        sheet.setFont(CellRange(2, 1, v.mTableRowCount, lastColumn),
            { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
}

// Lays the groups out from row 2 under the title, one row per subject for Pl == 1 and one column
// otherwise. Unlike the text table it has no blocks: all subjects stand side by side whatever the
// paper width.
void writeSubjectTeacherSheet(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<SubjectTeacherGroup>& groups)
{
    const ModelValues& model = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int G = static_cast<int>(groups.size());
    const int m = subjectLargestCount(groups);
    // The text format is set for the whole sheet before anything is written, so that cells
    // beginning with code digits such as 007 keep their zeros.
    sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
    sheet.setWrapText(CellRange::cell(1, 1), false);
    sheet.setText(1, 1, s.TxtBtnr);
    int lastColumn = 0;
    if (s.Pl == 1) {
        // Two columns for name and count come before the m teacher columns.
        lastColumn = m + 2;
        for (int g = 1; g <= G; ++g) {
            const SubjectTeacherGroup& group = groups[static_cast<std::size_t>(g - 1)];
            sheet.setText(g + 1, 1, group.title);
            sheet.setNumber(g + 1, 2, static_cast<double>(group.cells.size()));
            for (int r = 1; r <= m; ++r) {
                const QString cell = subjectCellShown(s, v, subjectGroupCell(group, r), false);
                if (!cell.isEmpty())
                    sheet.setText(g + 1, r + 2, cell);
            }
            w.setProgress(g * 90 / std::max(G, 1));
        }
        ExcelRowBorders(2, 1, lastColumn, 3, 9);
        ExcelRowBorders(G + 1, 1, lastColumn, 4, 2);
        ExcelColumnRightBorders(2, G + 1, 1, 2);
        ExcelColumnRightBorders(2, G + 1, 2, 2);
        // Title, G subjects and the legend row: with 5 subjects the legend goes to row 7, below
        // the bottom border in row 6.
        v.mTableRowCount = G + 2;
        w.setProgress(95);
        sheet.merge(CellRange(1, 1, 1, lastColumn));
        writeTeacherGroupLegendRow(sheet, s, v.mTableRowCount, lastColumn, kSubjectTeacherLegend);
        subjectSheetBodyFont(sheet, v, lastColumn);
        // The name and count columns get set widths; the teacher columns are fitted to their
        // contents.
        sheet.setColumnWidth(1, 1, HXzlk(v, model.gPrintCourseNameWidth));
        sheet.setColumnWidth(2, 2, HXzlk(v, 1));
        sheet.autoFitColumns(CellRange::columns(3, lastColumn));
    } else {
        lastColumn = G;
        for (int g = 1; g <= G; ++g) {
            const SubjectTeacherGroup& group = groups[static_cast<std::size_t>(g - 1)];
            sheet.setText(2, g, platform::TrimRight(group.title));
            sheet.setNumber(3, g, static_cast<double>(group.cells.size()));
        }
        for (int r = 1; r <= m; ++r) {
            for (int g = 1; g <= G; ++g) {
                const QString cell = subjectCellShown(
                    s, v, subjectGroupCell(groups[static_cast<std::size_t>(g - 1)], r), false);
                if (!cell.isEmpty())
                    sheet.setText(r + 3, g, cell);
            }
            w.setProgress(r * 90 / std::max(m, 1));
        }
        ExcelRowBorders(2, 1, lastColumn, 3, 9);
        ExcelRowBorders(3, 1, lastColumn, 3, 2);
        ExcelRowBorders(3, 1, lastColumn, 4, 2);
        ExcelRowBorders(m + 3, 1, lastColumn, 4, 2);
        // Title, names and counts take 3 rows and the teachers m, so the legend is in row m + 4.
        v.mTableRowCount = m + 4;
        w.setProgress(95);
        // With one subject the title has a single cell and there is nothing to merge.
        if (lastColumn > 1)
            sheet.merge(CellRange(1, 1, 1, lastColumn));
        // The subjects and their counts head every printed page of a long table.
        platform::repeatHeadingRows(sheet, 2, 3);
        writeTeacherGroupLegendRow(sheet, s, v.mTableRowCount, lastColumn, kSubjectTeacherLegend);
        sheet.setHorizontalAlignment(CellRange::rows(2, 2), platform::hAlignFromExcel(3));
        subjectSheetBodyFont(sheet, v, lastColumn);
        // The first column copies the fitted width of the second, so the fitting has to come
        // first. A single subject has no second column to copy from and is fitted directly.
        if (lastColumn >= 2) {
            sheet.autoFitColumns(CellRange::columns(2, lastColumn));
            sheet.setColumnWidth(1, 1, sheet.columnWidth(2));
        } else {
            sheet.autoFitColumns(CellRange::columns(1, 1));
        }
    }
    finishTeacherGroupSheet(sheet, v, w);
}

} // namespace

// Narrows the courses, gathers each one's teachers over the chosen grades, then marks and sorts.
// Besides the groups it leaves the selected codes, the group counters and mCellWidth in the view
// state, so it must run before code that reads the width. Cells come back filled to that width.
std::vector<SubjectTeacherGroup> subjectTeacherGroups(
    const ModelValues& model, const PrintWindowState& s, PrintViewState& v, bool forSheet)
{
    const int d = reportDigitCount(model.gTeacherCount);
    const bool code = v.mAppendHeadOrCode == 1;
    const int mark = s.ChkBhjm.value == 1 ? 1 : 0;
    // A name width of 3, 3 code digits and a shown mark make 7. In columns the cell must also hold
    // the course name standing above it.
    int cellWidth = model.gPrintTeacherNameWidth + (code ? d : 0) + mark;
    if (s.Pl == 0)
        cellWidth = std::max(cellWidth, model.gPrintCourseNameWidth);
    v.mCellWidth = static_cast<float>(cellWidth);

    Csbxkcjh(s, v);
    v.mSelectedGradeCodes = HBxnjjh(model, s, v);
    const QStringList grades = PackedItems(v.mSelectedGradeCodes, 2);
    // Unless OptQx is 1, a course stays only if at least one chosen grade has it; the order of the
    // courses is kept.
    if (s.OptQx != 1) {
        QString kept;
        for (const QString& c : PackedItems(v.mSelectedCourseCodes, 3))
            if (std::ranges::any_of(grades,
                    [&](const QString& g) { return courseTaughtInGrade(model, c.toInt(), g.toInt()); }))
                kept += c;
        v.mSelectedCourseCodes = kept;
    }

    std::vector<SubjectTeacherGroup> groups;
    v.mGroupCount = 0;
    v.mGroupTeacherCount = 0;
    for (const QString& c : PackedItems(v.mSelectedCourseCodes, 3)) {
        const int course = c.toInt();
        // Joined over the grades, so a teacher of the subject in two grades is there twice until
        // the duplicates are removed.
        QString teachers;
        for (const QString& g : grades)
            if (model.gGradeCourseTeachers.inBounds({ g.toInt(), course }))
                teachers += model.gGradeCourseTeachers(g.toInt(), course);
        RemoveDuplicatePackedCodes(teachers, 3);
        const QStringList codes = PackedItems(teachers, 3);
        // Overwritten for every course, also for one without teachers, and taken before the
        // marking; after the loop it belongs to the last course looked at.
        v.mGroupTeacherCount = static_cast<int>(codes.size());
        // A subject without teachers gets no group and is not counted.
        if (codes.isEmpty())
            continue;
        ++v.mGroupCount;
        SubjectTeacherGroup group;
        group.title = HKcm(model, v, course);
        for (const QString& t : codes) {
            const int teacher = t.toInt();
            QString cell;
            if (code)
                cell = forSheet ? NumberZeroPadded(d, teacher) : FullWidthNumberZeroPadded(d, teacher);
            const QString name = HJsm(model, v, teacher);
            cell += name;
            // One place is left for the mark, so marks line up at the right edge: with width 7, 3
            // digits, a 2-character name and a mark, 1 blank is added and the mark fills the
            // seventh place. A name over its width gets no blanks.
            const int blanks = cellWidth - static_cast<int>(name.size()) - (code ? d : 0) - mark;
            if (blanks > 0)
                cell += platform::FullBlanks(blanks);
            group.add(teacher, cell);
        }
        groups.push_back(std::move(group));
    }

    // A teacher listed under several subjects stays under the first of them.
    markTeachersInSeveralGroups(teacherGroupCells(groups), KeptGroup::First, s.ChkBwzfbfjs.value == 1);
    // Comes after the marking because the place reserved for a mark is filled with a blank in the
    // cells that got none.
    for (auto& group : groups) {
        if (code)
            orderByTeacherCode(group);
        for (QString& cell : group.cells)
            if (cell.size() < cellWidth)
                cell += platform::FullBlanks(static_cast<int>(cellWidth - cell.size()));
    }
    return groups;
}

// Asks for the groups before touching the title, so a selection without teachers leaves the
// window's title as it was.
void Ckxkjs(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& model = src.model;
    const std::vector<SubjectTeacherGroup> groups = subjectTeacherGroups(model, s, v, src.toSheet);
    const int m = subjectLargestCount(groups);
    if (m == 0) {
        ShowInfo(QStringLiteral("没有符合要求的教师！"));
        // A stopped view ends an export under way (the view's endStoppedExport): nothing was started here.
        v.mViewCancelled = 1;
        return;
    }
    Xsbt(s, v);
    v.mAutoTitle += QStringLiteral("教师表");
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(model, s) + v.mAutoTitle);
    // The groups already made the width fit teachers and course names; what can still widen it is
    // the number of digits of the largest count.
    if (s.Pl == 0)
        v.mCellWidth = static_cast<float>(
            std::max({ model.gPrintCourseNameWidth, subjectTableCellWidth(v), reportDigitCount(m) }));

    if (!src.toSheet) {
        writeSubjectTeacherText(model, s, v, w, groups);
        return;
    }
    // The sheet is filled inside the callback, which uses the local groups by reference and so
    // must run before this method returns.
    writeReportSheet(QStringLiteral("学科教师表"), [&] { writeSubjectTeacherSheet(src, s, v, w, groups); });
}

} // namespace output
