/*
 * Lists, teacher by teacher, the courses and classes taught and the weekly periods, as box-drawn
 * text or on a worksheet. Ckjsrk settles the title, the teacher count and the width of the last
 * column, then either hands over to writeAssignmentWorksheet or builds the text frame itself. Both
 * paths walk the same positions, get a teacher's packed data from Jsrksj, unpack it with
 * fillAssignmentCourseRows into mRoomCourseTable and write it out before the next teacher
 * overwrites that table. mLastColumnWidth has to be set before a rule, header or row is made, and
 * mTableRowCount has to move on with the lines written.
 */
#include "output/reports/TeacherAssignmentTable.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/ReportRuleLines.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/ReportSteps.h"
#include "output/reports/TeacherAssignments.h"
#include "output/state/ReportSelectionSets.h"
#include "output/state/SelectionSets.h"
#include "platform/Errors.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Module1;
using platform::CellRange;
using platform::kFullBlank;

namespace output {

namespace {

// More courses than a teacher can sensibly teach: the class data must be wrong.
constexpr int kAssignmentTableMaxCourses = 20;

// A teacher with more courses than the table has room for stops the report with a message.
bool refuseTooManyCourses(const ModelValues& model, const TeacherAssignment& a, int courseCount)
{
    if (courseCount <= kAssignmentTableMaxCourses)
        return false;
    ShowInfo(NumberZeroPadded(3, a.teacher) + QStringLiteral("号教师") + model.gTeacherNames(0, a.teacher)
        + QStringLiteral("任课的课程数大于20，怎么可能这么多？请检查！"));
    return true;
}

constexpr int kAssignmentTableMaxIndex = 30; // entries of "末列字数" after "自动"

// Pads on the right with full-width blanks. A text longer than `width` comes back whole, not cut,
// so it would push the bars after it to the right.
QString assignmentTablePadded(const QString& text, int width)
{
    return text.size() < width ? text + platform::FullBlanks(width - static_cast<int>(text.size())) : text;
}

// The rule characters of the grid: left end, fill, thick junction, thin junction, right end.
struct AssignmentTableRule {
    const char16_t* chars[5];
};
constexpr AssignmentTableRule kAssignmentTopRule { { u"┏", u"━", u"┳", u"┯", u"┓" } };
// When the teachers have their own headers, this heavy rule parts two blocks and the record rule
// goes under the header instead.
constexpr AssignmentTableRule kAssignmentHeaderRule { { u"┣", u"━", u"╋", u"┿", u"┫" } };
constexpr AssignmentTableRule kAssignmentRecordRule { { u"┠", u"─", u"╂", u"┼", u"┨" } };
constexpr AssignmentTableRule kAssignmentBottomRule { { u"┗", u"━", u"┻", u"┷", u"┛" } };

// The rule is drawn for the current mLastColumnWidth, so that width must be final before the first
// call; a later change would put the junctions out of line with the bars of the rows.
void assignmentTableRule(const ModelValues& model, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const AssignmentTableRule& r)
{
    const auto c = [&](int i) { return QString::fromUtf16(r.chars[i]); };
    Jsrkfgbx(model, s, v, w, c(0), c(1), c(2), c(3), c(4), v.mLastColumnWidth);
    ++v.mTableRowCount;
}

// Counts exactly one line per call, so `text` must not carry a line break of its own.
void assignmentTableLine(PrintViewState& v, const QString& text)
{
    v.mOutputText += text + platform::kCrLf;
    ++v.mTableRowCount;
}

// The code and head-teacher parts of the fixed columns that the width formulas count.
int assignmentTableCodeWidth(const ModelValues& model, const PrintViewState& v)
{
    // The 1 is the thin bar after the number: with three digits the part takes 4 characters.
    // Without the number column it takes none, its bar included.
    return v.mAppendHeadOrCode == 1 ? reportDigitCount(model.gTeacherCount) + 1 : 0;
}
int assignmentTableHeadWidth(const ModelValues& model)
{
    return model.gHeadTeacherPresence[0] == 1 ? model.gPrintClassNameWidth + 1 : 0;
}

bool assignmentTableAutoWidth(const PrintWindowState& s)
{
    // A list without a selection (a negative index) counts as automatic, just like the first
    // entry.
    return s.CmbMlzs.index <= 0 || s.CmbMlzs.text == QStringLiteral("自动");
}

// The text of "末列字数" entry `index`, as the list shows it.
QString assignmentTableIndexText(const ModelValues& model, const PrintWindowState& s, int index)
{
    if (index >= 0 && index < s.CmbMlzs.items.size())
        return s.CmbMlzs.items[index];
    // An index outside the list gets the computed width as its text, so a message can name a width
    // even when the list is shorter or empty.
    return NumberText(teacherAssignmentWidthOfIndex(model, index));
}

// The room the line leaves for the class list, and the room one class entry takes in it.
struct AssignmentTableRoom {
    long long left = 0; // A
    long long entry = 0; // d
};
// `excel` is 1 for the worksheet and 0 for the text; the text gives up 17 more characters of the
// line and counts one more for a class entry. `left` can turn out negative on a narrow line.
AssignmentTableRoom assignmentTableRoom(
    const ModelValues& model, const PrintViewState& v, int lineChars, int excel)
{
    AssignmentTableRoom r;
    r.left = static_cast<long long>(lineChars) - assignmentTableCodeWidth(model, v)
        - model.gPrintTeacherNameWidth - assignmentTableHeadWidth(model) - model.gPrintCourseNameWidth
        - (excel == 0 ? 17 : 0);
    r.entry = platform::CInt(model.gPrintClassNameWidth + 3.5 - excel);
    // The sum ends in .5 for any whole name width, so the result hangs on how CInt treats halves;
    // replacing it by a plain cast could change the automatic width.
    return r;
}

// The course rows of the teacher in mRoomCourseTable, and his weekly total C: every item of a course adds
// its periods, but of consecutive equal items of a unified lesson (one per class that takes it) only the
// first counts.
int fillAssignmentCourseRows(PrintViewState& v, const TeacherAssignment& a)
{
    // The packed strings have fixed-length pieces: a course is 3 characters, an item is 3 of
    // course, 4 of class and 2 of periods. The item 005010203 is course 005, class 0102, 3
    // periods.
    const QStringList courses = PackedItems(a.courses, 3);
    const QStringList distinct = PackedItems(a.distinctItems, 9);
    const QStringList items = PackedItems(a.items, 9);
    auto& table = v.mRoomCourseTable;
    int widest = 0;
    for (const QString& course : courses)
        widest = std::max(widest,
            static_cast<int>(std::count_if(distinct.begin(), distinct.end(),
                [&](const QString& item) { return item.startsWith(course); })));
    // The table only grows here, and cells beyond this teacher's own rows are not cleared. Readers
    // must therefore stop at his course count and at the class count of the row, not at the bounds
    // of the table.
    if (static_cast<int>(courses.size()) > table.ubound(1) || widest > table.ubound(2))
        table.redimPreserve({ { 0, std::max(table.ubound(1), static_cast<int>(courses.size())) },
            { 0, std::max(table.ubound(2), widest) }, { 0, 3 } });

    int total = 0;
    for (int i = 1; i <= courses.size(); ++i) {
        const QString& course = courses[i - 1];
        // Row i holds the course code in (i, 0, 1) and its class codes joined together in (i, 0,
        // 2); class j has its code in (i, j, 1) and its periods in (i, j, 2).
        table(i, 0, 1) = course;
        QString classes;
        int j = 0;
        for (const QString& item : distinct) {
            if (!item.startsWith(course))
                continue;
            const QString part = item.mid(3, 4);
            classes += part;
            ++j;
            table(i, j, 1) = part;
            // The search runs on after a match, so when several items share course and class, the
            // periods of the last one stay.
            for (const QString& full : items)
                if (full.left(7) == course + part)
                    table(i, j, 2) = full.right(2);
        }
        table(i, 0, 2) = classes;
        QString previous;
        for (const QString& item : items) {
            if (!item.startsWith(course))
                continue;
            // A 9 as the first character of the class part marks a unified lesson. Items
            // 005900102, 005900102 and 005010203 give 2 + 3 = 5 periods: the second is skipped.
            // This works only while equal items stand next to each other; equal items of ordinary
            // classes are added each time.
            const bool repeatedUnified = item.at(3) == QLatin1Char('9') && item == previous;
            if (!repeatedUnified)
                total += item.right(2).toInt();
            previous = item;
        }
    }
    return total;
}

// The text of class entry j of course row k as the class column shows it, ended by "节"; in a primary
// school without the "小" of its grade names (and a lone blank after a one-character grade doubled).
QString assignmentClassText(const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int k,
    int j, bool primaryForm)
{
    const ModelValues& model = src.model;
    QString t;
    Bjmjh(src, s, v, k, j, t);
    if (primaryForm && model.gSchoolType == 7) {
        t.remove(QStringLiteral("小"));
        if (t.size() >= 2 && t[1] == kFullBlank)
            t.insert(2, kFullBlank);
    }
    return t + QStringLiteral("节");
}

// The fixed cells before the course column of a teacher's second and later course lines: blank, with
// "　　" for the periods.
QString assignmentTableBlankLead(
    const ModelValues& model, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ReportGridWidths g = reportGridWidths(model, s, v);
    // The bars must follow the same thick and thin order as the lead that Ckjsrk writes for the
    // first line of a teacher, or the columns break between his lines.
    QString out = HZbjkg(s, v, w) + model.gTableColumnBars[1];
    if (g.code > 0)
        out += platform::FullBlanks(g.code) + model.gTableColumnBars[0];
    out += platform::FullBlanks(g.name) + model.gTableColumnBars[1];
    if (g.headTeacher > 0)
        out += platform::FullBlanks(g.headTeacher) + model.gTableColumnBars[0];
    return out + QStringLiteral("　　") + model.gTableColumnBars[1];
}

// Writes the course rows of the teacher; false when a full class name cannot fit and the report stops.
bool writeAssignmentCourseRows(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int courseCount)
{
    const ModelValues& model = src.model;
    const int W = v.mLastColumnWidth;
    const QString thin = model.gTableColumnBars[0];
    const QString thick = model.gTableColumnBars[1];
    const auto closeLine = [&](const QString& tail) {
        v.mOutputText += tail + platform::kCrLf;
        ++v.mTableRowCount;
    };
    // Characters already used in the class column of the current line. It lives outside the course
    // loop because with ChkTh the next course goes on in the same line.
    int u = 0;
    for (int k = 1; k <= courseCount; ++k) {
        v.mOutputText += assignmentTablePadded(
                             HKcm(model, v, v.mRoomCourseTable(k, 0, 1).toInt()), model.gPrintCourseNameWidth)
            + thin;
        // The class codes are joined without separators, 4 characters each, so the length gives
        // the number of classes.
        const int m = static_cast<int>(v.mRoomCourseTable(k, 0, 2).size() / 4);
        for (int j = 1; j <= m; ++j) {
            const QString t = assignmentClassText(src, s, v, k, j, true);
            // A text wider than what is left runs over the column: no blanks are added after it.
            const bool overflow = u + t.size() > W;
            const auto fill = [&](int used) {
                return !overflow && used < W ? platform::FullBlanks(W - used) : QString();
            };
            if (overflow) {
                if (s.OptBjm == 1) {
                    ShowInfo(QStringLiteral(
                        "　　打印纸的宽度不够，请把“班级名”改用“简称”试一试，还可以改用宽度更大的打印纸。"));
                    // The caller ends the report on false, so the bar is reset here; the text
                    // written so far stays in mOutputText without its bottom rule.
                    w.setProgress(0);
                    return false;
                }
            } else {
                u += static_cast<int>(t.size());
            }
            // Looks one entry ahead, because the choice between a separator and a line end must be
            // made before the next entry is written. The length is that of the form without the
            // primary-school changes.
            const int next
                = j < m ? static_cast<int>(assignmentClassText(src, s, v, k, j + 1, false).size()) : 0;
            // The 1 is the room for the separator. With W = 21 and entries of 7: after the first,
            // 7 + 7 + 1 = 15 fits; after the second, u is 15 and 15 + 7 + 1 = 23 does not, so the
            // line is closed with 6 blanks.
            if (j < m && u + next + 1 > W) {
                closeLine(t + fill(u) + thick);
                Qwlk(model, s, v, w);
                // Here u can exceed W only through the ChkTh branch below, which adds a course
                // name to the line without testing the width. This test has to come before the one
                // for the last course, which would otherwise take the case.
                u = 0;
            } else if (j == m && u > W) {
                closeLine(t + thick);
                if (k < courseCount)
                    Qwlk(model, s, v, w);
                u = 0;
            } else if (j == m && k == courseCount) {
                closeLine(t + fill(u) + thick);
                u = 0;
            } else if (j == m && s.ChkTh) {
                v.mOutputText += t + thick;
                // The next course name follows in the same line; the 2 stands for the thick bar
                // just written and the thin one that comes after that name.
                u += model.gPrintCourseNameWidth + 2;
            } else if (j == m) {
                closeLine(t + fill(u) + thick);
                // Brings the new line up to the course column, where the top of the loop writes
                // the next course name.
                v.mOutputText += assignmentTableBlankLead(model, s, v, w);
                u = 0;
            } else {
                v.mOutputText += t + QStringLiteral("；");
                u += 1;
            }
        }
    }
    return true;
}

// The head-teacher class cell: the class name without blanks, or blanks.
QString assignmentHeadTeacherCell(const ModelValues& model, const PrintViewState& v, int teacher)
{
    const QString code = HeadTeacherClassCode(model, teacher);
    QString name;
    // A teacher without a class of his own keeps an empty name and so gets a cell of blanks, which
    // holds the column width.
    if (!code.isEmpty()) {
        name = HBjm(model, v, code.left(2).toInt(), code.mid(2, 2).toInt());
        name.remove(kFullBlank);
    }
    return assignmentTablePadded(name, model.gPrintClassNameWidth);
}

QString assignmentTableNote(const TableSource& src)
{
    // Without unified lessons there is no joined class name to explain, so the note is empty.
    if (src.model.gUnifiedLessonCount < 1)
        return {};
    return QStringLiteral("　统一课：“高三１") + (src.toSheet ? QStringLiteral("/") : QStringLiteral("／"))
        + QStringLiteral("４”表示高三１和高三４两个班，“高三１～３”表示高三１、２、３共３个班");
}

// ---- The worksheet
// ------------------------------------------------------------------------------------------

// The line style of the bottom edge of a teacher's block when every teacher has his own header.
constexpr int kAssignmentSheetBlockLine = 9;

// The rows a teacher's block takes on the sheet, and the first row of each of its courses.
struct AssignmentSheetBlock {
    int first = 0;
    int last = 0;
    std::vector<int> courseRows;
};

// The header row at mTableRowCount, after column mExcelColumn.
void assignmentSheetHeader(platform::Worksheet& sheet, const PrintWindowState& s, PrintViewState& v)
{
    // Starts after mExcelColumn but leaves it unchanged; callers set it to 0 first. The
    // head-teacher column is written unconditionally, so only the number column shifts the others,
    // and the code that fills the rows relies on that.
    const int row = v.mTableRowCount;
    int col = v.mExcelColumn;
    if (v.mAppendHeadOrCode == 1)
        sheet.setText(row, ++col, QStringLiteral("序号"));
    sheet.setText(row, ++col, QStringLiteral("姓名"));
    sheet.setText(row, ++col, QStringLiteral("班主任"));
    sheet.setText(row, ++col, QStringLiteral("节数"));
    if (s.ChkTh) {
        sheet.setText(row, ++col, QStringLiteral("课程、班级及节数"));
    } else {
        sheet.setText(row, ++col, QStringLiteral("课程"));
        sheet.setText(row, ++col, QStringLiteral("班级及节数"));
    }
    ++v.mTableRowCount;
}

// The last column of the normal layout: class pairs of a name and a periods cell as many as the class
// column's width holds, at least one.
int assignmentSheetLastColumn(const ModelValues& model, const PrintViewState& v)
{
    const int c = v.mAppendHeadOrCode == 1 ? 1 : 0;
    // With a column width of 21 and a class name width of 4 this is 42 / 8 = 5, plus the 4 fixed
    // columns = 9, made even = 10: columns 5 to 10 hold three pairs. The even number keeps the
    // name and periods cells of a pair together, and the minimum of 6 leaves one pair.
    int n = static_cast<int>(platform::IntDiv(2LL * v.mLastColumnWidth, model.gClassNameWidth + 4)) + 4;
    if (n % 2 == 1)
        ++n;
    return std::max(n, 6) + c;
}

// Fills the rows first, then merges cells, then sets borders and widths. `totals` and `note` go
// above the table, which starts at row 4.
void writeAssignmentWorksheet(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const QString& totals, const QString& note)
{
    const ModelValues& model = src.model;
    platform::Worksheet& sheet = *src.sheet;
    // Shift caused by the number column. Name, head-teacher class, periods and course are in
    // columns c + 1 to c + 4, and the class pairs start at c + 5; in the one-row layout courses
    // and pairs follow one another from c + 4.
    const int c = v.mAppendHeadOrCode == 1 ? 1 : 0;
    const bool oneRow = static_cast<bool>(s.ChkTh);
    sheet.setWrapText(CellRange::cell(1, 1), false);
    sheet.setText(1, 1, s.TxtBtnr);
    sheet.setText(2, 1, totals);
    sheet.setText(3, 1, note);
    v.mTableRowCount = 4;
    // "@" is the text format of Excel; it is set before the cells are filled so that codes and
    // names are not read as numbers or dates. The weekly total in c + 3 is left out because it is
    // a number.
    sheet.setNumberFormat(CellRange::columns(c + 2, c + 2), QStringLiteral("@"));
    sheet.setNumberFormat(CellRange::columns(c + 4, 15), QStringLiteral("@"));
    if (!s.ChkBwfjshi) {
        v.mExcelColumn = 0;
        assignmentSheetHeader(sheet, s, v);
        // One header over the whole table: it heads every printed page. A header over each teacher
        // repeats itself.
        platform::repeatHeadingRows(sheet, v.mTableRowCount - 1, v.mTableRowCount - 1);
    }

    // Last column of the table: fixed in the normal layout, where the pairs wrap at it, but
    // growing with the longest row in the one-row layout.
    int n = oneRow ? 0 : assignmentSheetLastColumn(model, v);
    std::vector<AssignmentSheetBlock> blocks;
    const int positions = teacherAssignmentPositionCount(model, s);
    for (int q = 1; q <= positions; ++q) {
        const TeacherAssignment a = Jsrksj(model, s, v, q);
        if (a.skipped)
            continue;
        const int courseCount = static_cast<int>(a.courses.size() / 3);
        if (refuseTooManyCourses(model, a, courseCount))
            return;
        // Leaving a teacher out here does not change the number in the totals line, which was made
        // before the loop.
        if (courseCount == 0 && !s.ChkHwkkb)
            continue;
        int headerRow = 0;
        if (s.ChkBwfjshi) {
            headerRow = v.mTableRowCount;
            v.mExcelColumn = 0;
            assignmentSheetHeader(sheet, s, v);
        }
        AssignmentSheetBlock block;
        // Has to be read after the header, which moves mTableRowCount on by one.
        int row = v.mTableRowCount;
        block.first = row;
        if (c == 1)
            sheet.setText(row, 1, NumberText(a.teacher));
        sheet.setText(row, c + 1, HJsm(model, v, a.teacher));
        QString head = assignmentHeadTeacherCell(model, v, a.teacher);
        head.remove(kFullBlank);
        sheet.setText(row, c + 2, head);
        const int total = fillAssignmentCourseRows(v, a);
        const bool meeting = model.gHeadTeacherPresence[0] == 1 && s.ChkBwfjs
            && !HeadTeacherClassCode(model, a.teacher).isEmpty();
        sheet.setNumber(row, c + 3, total + (meeting ? 1 : 0));
        if (total < 1) {
            sheet.setText(row, c + 3, QStringLiteral("0"));
            ++row;
            if (!oneRow)
                ExcelRowBorders(row, 1, n, 3, 1);
        } else {
            // In the one-row layout `col` runs on across the courses; in the normal layout it is
            // set back for each course.
            int col = c + 4;
            for (int k = 1; k <= courseCount; ++k) {
                const QString course = HKcm(model, v, v.mRoomCourseTable(k, 0, 1).toInt());
                block.courseRows.push_back(row);
                if (oneRow) {
                    sheet.setText(row, col++, course);
                } else {
                    sheet.setText(row, c + 4, course);
                    col = c + 5;
                }
                const int m = static_cast<int>(v.mRoomCourseTable(k, 0, 2).size() / 4);
                for (int j = 1; j <= m; ++j) {
                    QString t;
                    Bjmjh(src, s, v, k, j, t);
                    if (model.gSchoolType == 7)
                        t.remove(QStringLiteral("小"));
                    // The first plain blank parts the class name from its periods. A text without
                    // one goes whole into the name cell and gets 0 periods.
                    const qsizetype gap = t.indexOf(QLatin1Char(' '));
                    sheet.setText(row, col, gap < 0 ? t : t.left(gap));
                    sheet.setNumber(row, col + 1, gap < 0 ? 0 : platform::Val(t.mid(gap + 1)));
                    if (oneRow) {
                        n = std::max(n, col);
                        col += 2;
                        if (j == m && k == courseCount)
                            ++row;
                    } else if (j < m && col > n - 2) {
                        // The next pair would begin past the last column. With n = 10 and no
                        // number column the pairs start at 5, 7 and 9; at 9 the test 9 > 8 holds
                        // and the list goes on in column 5 of the next row.
                        ++row;
                        col = c + 5;
                    } else if (j == m && k == courseCount) {
                        // The border belongs to the last row of the block, so it is drawn before
                        // `row` moves on.
                        ExcelRowBorders(row, 1, n, 4, 1);
                        ++row;
                    } else if (j == m) {
                        ++row;
                    } else {
                        col += 2;
                    }
                }
            }
        }
        // Hands the local row back: the next teacher, his header and the steps after the loop all
        // start from mTableRowCount.
        v.mTableRowCount = row;
        block.last = row - 1;
        if (s.ChkBwfjshi) {
            const int lastColumn = std::max(n, c + 4);
            ExcelRowBorders(headerRow, 1, lastColumn, 4, 1);
            ExcelRowBorders(row - 1, 1, lastColumn, 4, kAssignmentSheetBlockLine);
            const int from = oneRow ? c + 4 : c + 5;
            if (n > from)
                sheet.merge(CellRange(row, from, row, n));
        }
        blocks.push_back(block);
        // The rows take the first half of the progress bar. The cap is there because q counts
        // positions, which need not agree with the teacher count, and a count of 0 must not be
        // divided by.
        if (model.gTeacherCount > 0)
            w.setProgress(std::min(q * 50 / model.gTeacherCount, 50));
    }

    // A teacher's fixed cells span his block; a course cell spans the rows of its classes.
    if (!oneRow) {
        for (const AssignmentSheetBlock& b : blocks) {
            if (b.last <= b.first)
                continue;
            for (int col = 1; col <= c + 3; ++col)
                sheet.merge(CellRange(b.first, col, b.last, col));
            for (std::size_t i = 0; i < b.courseRows.size(); ++i) {
                // A course reaches down to the row before the next course, the last one to the end
                // of the block: starts 4 and 6 in a block ending at 8 give rows 4 to 5 and 6 to 8.
                const int end = i + 1 < b.courseRows.size() ? b.courseRows[i + 1] - 1 : b.last;
                if (end > b.courseRows[i])
                    sheet.merge(CellRange(b.courseRows[i], c + 4, end, c + 4));
            }
        }
        w.setProgress(60);
    }

    // In the one-row layout n stays 0 when no class was written; the table still reaches to the
    // course column.
    const int lastColumn = std::max(n, c + 4);
    Jsjshiqkbdcgs(model, sheet, s, v, w, lastColumn);
    const int lastRow = v.mTableRowCount - 1;
    ExcelColumnRightBorders(4, lastRow, c + 2, 1);
    ExcelColumnRightBorders(4, lastRow, c + 3, 1);
    const int t = oneRow ? 1 : 0;
    // In the normal layout the borders go to the right of the periods cells, so that a name and
    // its periods share one box: with n = 10 and c = 0 after columns 6 and 8. In the one-row
    // layout the step is 1, as names and periods have no fixed columns there.
    for (int col = 6 - 2 * t; col <= n - 2; col += 2 - t)
        ExcelColumnRightBorders(4, lastRow, col + c, 1);
    w.setProgress(85);
    w.setProgress(95);
    // Without "附各班每周节数" the periods cells are hidden; in the one-row layout the columns mix class
    // names and periods from teacher to teacher, so there nothing is hidden.
    if (!s.ChkBhjm && !oneRow)
        for (int col = c + 6; col <= n; col += 2)
            sheet.setColumnWidth(col, col, 0);
    sheet.select(CellRange::cell(4, 1));
    w.setProgress(100);
}

} // namespace

int teacherAssignmentWidthOfIndex(const ModelValues& model, int index)
{
    // One step is room for one class entry: a name width of 4 gives 7 a step, so index 3 is a
    // column of 21 characters.
    return index * (model.gPrintClassNameWidth + 3);
}

int teacherAssignmentAutoIndex(const ModelValues& model, const PrintViewState& v, int lineChars, int excel)
{
    const AssignmentTableRoom r = assignmentTableRoom(model, v, lineChars, excel);
    const long long narrow = model.gPrintClassNameWidth + 3 - excel;
    // With a name width of 4, `left` = 38 and `entry` = 8 this is 4. As 38 / 7 = 5 is more than 1,
    // one step is taken off and index 3 remains, a column of 21 characters.
    long long index = r.entry > 0 ? platform::IntDiv(r.left, r.entry) : 1;
    if (narrow > 0 && platform::IntDiv(r.left, narrow) > 1)
        index -= 1;
    // The lower limit also catches a line with no room left, so the width is never zero for want
    // of paper; the paper check in Ckjsrk then has to report that case.
    return static_cast<int>(std::clamp<long long>(index, 1, kAssignmentTableMaxIndex));
}

QString teacherAssignmentTotalsLine(
    const TableSource& src, const PrintWindowState& s, int teachers, bool allTeachers)
{
    const ModelValues& model = src.model;
    const bool text = !src.toSheet;
    const QString count = text || s.OptXzjsfs == 1 ? ToFullWidth(NumberText(teachers)) : NumberText(teachers);
    const int week = model.gPeriodsPerDay * model.gDaysPerWeek;
    QString suffix = QStringLiteral("人");
    // The remark on the class meeting comes only with the whole staff, and follows the same
    // ChkBwfjs that adds the extra period in the rows.
    if (allTeachers)
        suffix = s.ChkBwfjs ? QStringLiteral("人，班主任加1节班会") : QStringLiteral("人，不含班会");
    return QStringLiteral("　共有") + count + suffix + QStringLiteral("，全周共")
        + (text ? ToFullWidth(NumberText(week)) : NumberText(week)) + QStringLiteral("节");
}

// Writes the header line of the text table. Its cells must come out as wide as those of the rules
// and rows, so the words are spread, shortened or cut to the column widths.
void Jsrkqkbxmh(const ModelValues& model, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const QString thin = model.gTableColumnBars[0];
    const QString thick = model.gTableColumnBars[1];
    QString line = HZbjkg(s, v, w) + thick;
    if (v.mAppendHeadOrCode == 1) {
        const int digits = reportDigitCount(model.gTeacherCount);
        if (digits > 1)
            line += QStringLiteral("序");
        if (digits > 2)
            line += platform::FullBlanks(digits - 2);
        line += QStringLiteral("号") + thin;
    }
    line += QStringLiteral("姓");
    // Only style 0 spreads the two characters over the name width; style 1 has the surname
    // character alone, and the other styles put both side by side.
    if (v.mTeacherNameStyle == 0 && model.gPrintTeacherNameWidth > 2)
        line += platform::FullBlanks(model.gPrintTeacherNameWidth - 2);
    if (v.mTeacherNameStyle != 1)
        line += QStringLiteral("名");
    line += thick;
    if (model.gHeadTeacherPresence[0] == 1) {
        const int cw = model.gPrintClassNameWidth;
        // A width of 6 gives 1 blank, the three characters and 2 blanks. Below 3 there are no
        // blanks and only the last characters of the word are kept.
        const int before = cw > 3 ? (cw - 3) / 2 : 0;
        line += platform::FullBlanks(before) + QStringLiteral("班主任").right(std::max(cw, 0));
        if (cw - (before + 3) > 0)
            line += platform::FullBlanks(cw - (before + 3));
        line += thin;
    }
    line += QStringLiteral("节数") + thick + QStringLiteral("课");
    if (model.gPrintCourseNameWidth > 1)
        line += platform::FullBlanks(model.gPrintCourseNameWidth - 2) + QStringLiteral("程");
    line += thin;
    // The wording depends on the room: 8 characters fit exactly, 7 drop one, fewer cut a shorter
    // form from the right. A wider column centres the text, an odd blank going to the right: 13
    // gives 2 + 8 + 3.
    const int c = v.mLastColumnWidth;
    if (c == 8)
        line += QStringLiteral("任课班级及其节数");
    else if (c == 7)
        line += QStringLiteral("任课班级及节数");
    else if (c < 7)
        line += QStringLiteral("任课班级节数").left(std::max(c, 0));
    else
        line += platform::FullBlanks((c - 8) / 2) + QStringLiteral("任课班级及其节数")
            + platform::FullBlanks(c - (c - 8) / 2 - 8);
    assignmentTableLine(v, line + thick);
}

// Runs the whole report. Each early return leaves it unfinished: no teachers, cancelled view, too
// narrow paper, too many courses or a class name that does not fit.
void Ckjsrk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& model = src.model;
    // Preparation common to both outputs.
    if (s.OptXzjsfs == 1)
        Csbjxkjsjh(model, s, v);
    Jsnjfw(model, s, v);
    Xsbt(s, v);
    v.mAutoTitle += QStringLiteral("教师任课情况表");
    // The automatic title replaces TxtBtnr only in mode 0; otherwise the title already there is
    // used.
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr((s.OptXxm == 0 ? platform::TrimRight(model.gSchoolShortName) : model.gSchoolFullName)
            + v.mAutoTitle);

    int teachers = 0;
    bool allTeachers = false;
    // The number for the totals line comes from the way teachers are chosen: the whole staff or
    // the list selection in mode 0, else mSelectedTeacherCount, which is read only after the
    // preparation above.
    if (s.OptXzjsfs == 0) {
        teachers = s.ChkQbjs ? model.gTeacherCount : s.LstJs.selectedCount();
        allTeachers = static_cast<bool>(s.ChkQbjs);
    } else {
        teachers = v.mSelectedTeacherCount;
        allTeachers = s.OptQx == 1 && s.ChkQbkc;
    }
    if (teachers == 0) {
        ShowInfo(QStringLiteral("没有符合要求的教师！"));
        return;
    }
    const QString totals = teacherAssignmentTotalsLine(src, s, teachers, allTeachers);
    const QString note = s.ChkLpkhb ? QString() : assignmentTableNote(src);

    // Gives the list a definite entry and text, since the text is read further down for the width
    // and for the message.
    if (s.CmbMlzs.index < 0) {
        s.CmbMlzs.index = 0;
        s.CmbMlzs.text = s.CmbMlzs.items.isEmpty() ? QStringLiteral("自动") : s.CmbMlzs.items[0];
    }
    const bool automatic = assignmentTableAutoWidth(s);
    const int excel = src.toSheet ? 1 : 0;
    // Set before the two outputs part, because the worksheet derives its last column from it and
    // the text its rules, header and fill.
    v.mLastColumnWidth = automatic ? teacherAssignmentWidthOfIndex(
                             model, teacherAssignmentAutoIndex(model, v, v.mPaperWidthChars, excel))
                                   : platform::ValInt(s.CmbMlzs.text);

    // The worksheet leaves here: margin, paper width and title indent below concern the text only.
    if (excel == 1) {
        writeReportSheet(
            QStringLiteral("教师任课情况表"), [&] { writeAssignmentWorksheet(src, s, v, w, totals, note); });
        return;
    }

    // The frame of the text table.
    const ReportGridWidths g = reportGridWidths(model, s, v);
    // The 1 and the 6 are the five bars not counted elsewhere and the two characters of the
    // periods cell; the number and head-teacher parts bring their own bars. Name 3, course 2 and
    // last column 21 without those parts give 33.
    v.mTableWidthChars = assignmentTableCodeWidth(model, v) + 1 + g.name + assignmentTableHeadWidth(model)
        + model.gPrintCourseNameWidth + v.mLastColumnWidth + 6;
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return;
    if (v.mPaperWidthChars < v.mTableWidthChars) {
        const AssignmentTableRoom room = assignmentTableRoom(model, v, v.mPaperWidthChars, 0);
        const long long best = room.entry > 0 ? platform::IntDiv(room.left, room.entry) : 0;
        // Proposes the list entry one below the number of class entries that fit: room 38 and
        // entry 8 give 4, so entry 3. If the width was picked by hand, the advice is to go back to
        // automatic.
        const QString suggestion = automatic && best >= 1
            ? assignmentTableIndexText(model, s, static_cast<int>(best - 1))
            : QStringLiteral("“自动”");
        reportTooBig(v,
            v.mWidthMsgHead + NumberText(v.mTableWidthChars - v.mPaperWidthChars) + v.mWidthMsgAdvice
                + QStringLiteral("也可以减少“末列字数”（现在的“末列字数”为")
                + (automatic ? NumberText(v.mLastColumnWidth) : s.CmbMlzs.text)
                + QStringLiteral("），如果使用现在选择的字号和打印纸，“末列字数”最好选择") + suggestion
                + QStringLiteral("。1·"));
        return;
    }
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    Hgdt(w, 2);
    // Half of what the title leaves free, in characters of title size: a ratio of 0.5 on 60
    // characters gives 30, and a title of 10 is indented by 10. A title longer than the line gets
    // 0.
    const double indent
        = (v.mBodyToTitleRatio * v.mPaperWidthChars - static_cast<double>(s.TxtBtnr.size())) / 2;
    v.mTitleIndent = std::max(static_cast<int>(std::nearbyint(indent)), 0);
    Bgkt(s, v, w);
    if (v.mViewCancelled == 1)
        return;

    assignmentTableLine(v, HZbjkg(s, v, w) + totals);
    // Depends on the lessons, not on the note: when ChkLpkhb has emptied the note, the line is
    // still written and counted.
    if (model.gUnifiedLessonCount > 0)
        assignmentTableLine(v, HZbjkg(s, v, w) + note);
    assignmentTableRule(model, s, v, w, kAssignmentTopRule);
    if (!s.ChkBwfjshi) {
        Jsrkqkbxmh(model, s, v, w);
        assignmentTableRule(model, s, v, w, kAssignmentHeaderRule);
    }

    const int positions = teacherAssignmentPositionCount(model, s);
    // Tells whether a rule is due before the next teacher. The position q cannot tell, since
    // skipped teachers leave no lines.
    bool blockWritten = false;
    for (int q = 1; q <= positions; ++q) {
        const TeacherAssignment a = Jsrksj(model, s, v, q);
        if (a.skipped)
            continue;
        const int courseCount = static_cast<int>(a.courses.size() / 3);
        if (refuseTooManyCourses(model, a, courseCount))
            return;
        if (courseCount > 0 || s.ChkHwkkb) {
            if (blockWritten)
                assignmentTableRule(
                    model, s, v, w, s.ChkBwfjshi ? kAssignmentHeaderRule : kAssignmentRecordRule);
            blockWritten = true;
            if (s.ChkBwfjshi) {
                Jsrkqkbxmh(model, s, v, w);
                assignmentTableRule(model, s, v, w, kAssignmentRecordRule);
            }
            // ChkJkhfs[1] puts a Khj line before the teacher's lines and ChkJkhfs[2] one after
            // them; each is counted at its call.
            if (s.ChkJkhfs[1]) {
                Khj(model, s, v, w);
                ++v.mTableRowCount;
            }
            const QString thin = model.gTableColumnBars[0];
            const QString thick = model.gTableColumnBars[1];
            QString lead = HZbjkg(s, v, w) + thick;
            if (g.code > 0)
                lead += FullWidthNumberZeroPadded(g.code, a.teacher) + thin;
            lead += assignmentTablePadded(HJsm(model, v, a.teacher), g.name) + thick;
            if (g.headTeacher > 0)
                lead += assignmentHeadTeacherCell(model, v, a.teacher) + thin;
            const int total = fillAssignmentCourseRows(v, a);
            const bool meeting = model.gHeadTeacherPresence[0] == 1 && s.ChkBwfjs
                && !HeadTeacherClassCode(model, a.teacher).isEmpty();
            // The class meeting goes only into the number shown, 12 lessons becoming 13, while
            // `total` stays the lesson count that decides the branch below.
            v.mOutputText += lead + FullWidthNumberBlankPadded(2, total + (meeting ? 1 : 0)) + thick;
            if (total == 0) {
                // Completes the line begun by the lead with an empty course and class cell, so
                // that the grid stays closed.
                assignmentTableLine(v,
                    platform::FullBlanks(model.gPrintCourseNameWidth) + thin
                        + platform::FullBlanks(v.mLastColumnWidth) + thick);
            } else if (!writeAssignmentCourseRows(src, s, v, w, courseCount)) {
                return;
            }
            if (s.ChkJkhfs[2]) {
                Khj(model, s, v, w);
                ++v.mTableRowCount;
            }
        }
        if (model.gTeacherCount > 0)
            w.setProgress(std::min(q * 100 / model.gTeacherCount, 100));
    }
    assignmentTableRule(model, s, v, w, kAssignmentBottomRule);
    Bgjw(s, v, w);
}

} // namespace output
