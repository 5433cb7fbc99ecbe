/*
 * Writes the blank class-data worksheets that a school fills in, either as one combined sheet or
 * as a teacher sheet and a period sheet. A SheetPlan carries what differs between the sheets, and
 * the helpers ask it for columns, title and note while they write to the sheet gExcelSheet points
 * at. WriteClassTemplate therefore has to set gExcelSheet before it calls a helper. Texts go in
 * first, then borders and merges, then widths, colours and lock flags.
 */
#include "setup/classdata/ClassTemplate.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "setup/classdata/ClassDataRows.h"

namespace setup {

using namespace Module1;
using platform::CellRange;
using L = ClassTemplateLayout;

namespace {

enum class SheetKind { One, Teachers, Periods };

// Describes one sheet: its kind, m (1 when make-up periods are separate), and how many courses and
// classes it holds. The column arithmetic comes from ClassTemplateLayout, so the written sheet
// stays in step with what the import looks for.
struct SheetPlan {
    SheetKind kind;
    int m = 0;
    int courses = 0;
    int classes = 0;

    int groupWidth() const
    {
        switch (kind) {
        case SheetKind::One:
            return L::oneSheetGroupWidth(m);
        case SheetKind::Teachers:
            return 1;
        default:
            return L::periodSheetGroupWidth(m);
        }
    }
    // The course position k counts from 1. On the single sheet with m = 1 a group has 3 columns,
    // so course 1 starts in column 4 and course 3 in column 10.
    int firstColumn(int k) const
    {
        switch (kind) {
        case SheetKind::One:
            return L::oneSheetFirstColumn(k, m);
        case SheetKind::Teachers:
            return L::teacherSheetColumn(k);
        default:
            return L::periodSheetFirstColumn(k, m);
        }
    }
    // The groups start right after the head teacher column. Ten courses of 3 columns end in column
    // 3 + 30 = 33, and with no courses the table ends at column 3.
    int lastColumn() const { return L::kHeadTeacherColumn + courses * groupWidth(); }
    // Without classes this is row 4, above the first class row, so callers that build a range of
    // class rows test classes first.
    int lastRow() const { return L::lastRow(classes); }
    QString titleWord() const
    {
        switch (kind) {
        case SheetKind::One:
            return L::oneSheetName() + QStringLiteral("    ");
        case SheetKind::Teachers:
            return L::teacherSheetName() + QStringLiteral("    ");
        default:
            return L::periodSheetName() + QStringLiteral("    ");
        }
    }
    QString note() const
    {
        switch (kind) {
        case SheetKind::One:
            return OneSheetNote(m);
        case SheetKind::Teachers:
            return TeacherSheetNote();
        default:
            return PeriodSheetNote(m);
        }
    }
};

QString weekdayNumeral(const QDate& d)
{
    // Qt numbers the days from Monday = 1 to Sunday = 7, which gives the string positions 0 to 6.
    static const QString numerals = QStringLiteral("一二三四五六日");
    return numerals.mid(d.dayOfWeek() - 1, 1);
}

// A1, A2, the text formats and the headings of row 3.
void writeHead(const SheetPlan& p, const QDate& today)
{
    auto& s = *gExcelSheet;
    // The text format is set before any text goes in, so that Excel keeps codes such as "0701" and
    // "001" with their leading zeros instead of treating them as numbers.
    s.setNumberFormat(CellRange::columns(1, 3), QStringLiteral("@"));
    s.setNumberFormat(CellRange::rows(2, 4), QStringLiteral("@"));
    s.setWrapText(CellRange::cell(1, 1), false);
    s.setText(L::kTitleRow, 1,
        platform::TrimRight(gSchoolShortName) + p.titleWord() + DateText(today) + QStringLiteral("星期")
            + weekdayNumeral(today));
    s.setText(L::kNoteRow, 1, p.note());
    s.setText(L::kCodeRow, L::kClassCodeColumn, QStringLiteral("代码"));
    s.setText(L::kCodeRow, L::kClassNameColumn, QStringLiteral("班级"));
    s.setText(L::kCodeRow, L::kHeadTeacherColumn, QStringLiteral("班主任"));
}

void writeCourses(const SheetPlan& p)
{
    // The code written is the course's own number, so position and code agree: course 12 gets
    // "012". Both texts go into the group's first column, the cell that groupMerges later keeps.
    for (int k = 1; k <= p.courses; ++k) {
        gExcelSheet->setText(L::kCodeRow, p.firstColumn(k), NumberZeroPadded(3, k));
        gExcelSheet->setText(L::kNameRow, p.firstColumn(k), platform::TrimRight(gCourseNames[k]));
    }
}

int digitsOf(int n)
{
    // Numbers below 1 count as 1, so no minus sign is ever measured. For 85 teachers the result is
    // 2, and teacher 7 is written as "07" before the name.
    return int(QString::number(std::max(n, 1)).size());
}

// The class rows, grade by grade; after each grade the progress figure it gives.
void writeClasses(const std::function<void(int grade)>& afterGrade)
{
    int row = L::kFirstClassRow;
    const int width = digitsOf(gTeacherCount);
    // The test g >= 1 stops the loop at once when the first grade is 0, before an element for it
    // is read. Rows run on without gaps between grades, and classCount uses the same bounds, so
    // the last row written is SheetPlan::lastRow().
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g) {
        for (int l = 1; l <= gClassesPerGrade[g]; ++l) {
            gExcelSheet->setText(row, L::kClassCodeColumn, NumberZeroPadded(2, g) + NumberZeroPadded(2, l));
            gExcelSheet->setText(row, L::kClassNameColumn, platform::TrimRight(gClassNames(g, l)));
            // A class outside the head teacher table, or with a number that fits no teacher,
            // leaves the cell blank.
            const int head = gHeadTeacher.inBounds({ g, l }) ? gHeadTeacher(g, l) : 0;
            if (head > 0 && head <= gTeacherCount)
                gExcelSheet->setText(row, L::kHeadTeacherColumn,
                    NumberZeroPadded(width, head) + platform::TrimRight(gTeacherNames(0, head)));
            ++row;
        }
        if (afterGrade)
            afterGrade(g);
    }
}

void rowBorders(const SheetPlan& p)
{
    ExcelRowBorders(L::kNoteRow, 1, p.lastColumn(), kExcelEdgeBottom, kExcelLineMedium);
    ExcelRowBorders(L::kNameRow, 1, p.lastColumn(), kExcelEdgeTop, kExcelLineThin);
    ExcelRowBorders(L::kNameRow, 1, p.lastColumn(), kExcelEdgeBottom, kExcelLineMedium);
}

void columnBorders(const SheetPlan& p)
{
    ExcelColumnRightBorders(L::kCodeRow, p.lastRow(), L::kClassNameColumn, kExcelLineMedium);
    ExcelColumnRightBorders(L::kCodeRow, p.lastRow(), L::kHeadTeacherColumn, kExcelLineMedium);
    ExcelColumnRightBorders(L::kCodeRow, p.lastRow(), L::kClassCodeColumn, kExcelLineThin);
}

void groupBorders(const SheetPlan& p)
{
    // Stops before the last course, so no line is drawn right of the table. With groups of 3
    // columns, course 2 starts in column 7 and its line is right of column 9.
    for (int k = 1; k < p.courses; ++k)
        ExcelColumnRightBorders(
            L::kCodeRow, L::kNameRow, p.firstColumn(k) + p.groupWidth() - 1, kExcelLineThin);
}

void headMerges(const SheetPlan& p)
{
    auto& s = *gExcelSheet;
    s.merge(CellRange(1, 1, 1, p.lastColumn()));
    // On the teacher sheet the note stays in cell A2 alone; the other kinds spread it over the
    // whole table width.
    if (p.kind != SheetKind::Teachers)
        s.merge(CellRange(2, 1, 2, p.lastColumn()));
    // The three class columns have one heading each, written in the code row and merged down over
    // the name row.
    for (int c = 1; c <= 3; ++c)
        s.merge(CellRange(L::kCodeRow, c, L::kNameRow, c));
}

void groupMerges(const SheetPlan& p)
{
    // A group one column wide has nothing to merge. This holds for the teacher sheet, and for the
    // period sheet when m is 0.
    if (p.groupWidth() < 2)
        return;
    for (int k = 1; k <= p.courses; ++k) {
        const int first = p.firstColumn(k);
        const int last = first + p.groupWidth() - 1;
        gExcelSheet->merge(CellRange(L::kCodeRow, first, L::kCodeRow, last));
        gExcelSheet->merge(CellRange(L::kNameRow, first, L::kNameRow, last));
    }
}

void alignHeadings()
{
    gExcelSheet->setHorizontalAlignment(CellRange::rows(L::kCodeRow, L::kNameRow), platform::HAlign::Center);
}

void widths(const SheetPlan& p)
{
    auto& s = *gExcelSheet;
    const int first = p.kind == SheetKind::One ? 1 : 2;
    // Fits the columns to their contents, so the class rows must be written by now. On the
    // two-sheet variant column 1 is left out and gets a fixed width below.
    s.autoFitColumns(CellRange(1, first, std::max(p.lastRow(), 1), 3));
    if (p.kind != SheetKind::One)
        s.setColumnWidth(1, 1, 4.88);
    for (int k = 1; k <= p.courses; ++k) {
        const int c = p.firstColumn(k);
        switch (p.kind) {
        case SheetKind::One:
            // The first column of a group holds the teacher and the course name, and the narrow
            // columns after it hold the period figures. The name is merged across the group, which
            // is why two characters are taken off its width.
            s.setColumnWidth(c, c, 2.0 * MaxOfThree(gPrintTeacherNameWidth, gCourseNameWidth - 2, 0));
            for (int extra = 1; extra < p.groupWidth(); ++extra)
                s.setColumnWidth(c + extra, c + extra, 2.13);
            break;
        case SheetKind::Teachers:
            s.setColumnWidth(c, c, 2.0 * std::max(gPrintTeacherNameWidth, gCourseNameWidth));
            break;
        case SheetKind::Periods:
            s.setColumnWidth(c, c, 2.0 * gCourseNameWidth);
            if (p.m == 1)
                s.setColumnWidth(c + 1, c + 1, 2.13);
            break;
        }
    }
}

// Row 1's height and alignment, the grey areas, the lock flags, the frozen panes and the selection.
void finish(const SheetPlan& p)
{
    auto& s = *gExcelSheet;
    s.setHorizontalAlignment(CellRange::cell(1, 1), platform::HAlign::Center);
    s.setRowHeight(1, 1, 30.75);
    const int grey = platform::excelPaletteColor(15);
    s.setFillColor(CellRange(L::kCodeRow, 1, L::kNameRow, p.lastColumn()), grey);
    // Skipped when there are no classes, since the range would then end in row 4, above its start
    // in row 5.
    if (p.classes > 0)
        s.setFillColor(CellRange(L::kFirstClassRow, 1, p.lastRow(), 3), grey);
    // The period sheet opens just its course cells for input and leaves headings and class columns
    // locked; the other kinds unlock the whole sheet. In Excel these flags take effect only once
    // the sheet is protected.
    if (p.kind == SheetKind::Periods) {
        if (p.classes > 0)
            s.setLocked(
                CellRange(L::kFirstClassRow, L::kFirstCourseColumn, p.lastRow(), p.lastColumn()), false);
    } else {
        s.setLocked(CellRange::all(), false);
    }
    // Rows 1 to 4 and columns 1 to 3 stay in view while the user scrolls through classes and
    // courses.
    s.freezePanes(L::kFirstClassRow, L::kFirstCourseColumn);
    s.select(CellRange::cell(L::kFirstClassRow, L::kFirstCourseColumn));
}

int classCount()
{
    int n = 0;
    // A negative class count adds nothing here, just as it writes no row in writeClasses.
    for (int g = gFirstGrade; g <= gLastGrade && g >= 1; ++g)
        n += std::max(gClassesPerGrade[g], 0);
    return n;
}

} // namespace

int TemplateCourseLimit(TemplateVariant variant)
{
    return variant == TemplateVariant::OneSheet ? L::kOneSheetCourseLimit : L::kTwoSheetCourseLimit;
}

QString OneSheetNote(int m)
{
    return QStringLiteral("灰色区域不可以编辑，白色区域可以编辑。各科第1列填任课教师的姓名或代码，注意：姓名"
                          "不能用同音字！第2列填")
        + (m == 1 ? QStringLiteral("总节数，第3列填其中补课节数（如果没有补课就不填）")
                  : QStringLiteral("节数"))
        + QStringLiteral("。注意：统一课不填入本表！合教教师不填入本表！节数必须是整数！不可以修改表格格式！"
                         "不可以增加或减少行数、"
                         "列数！");
}

QString TeacherSheetNote()
{
    return QStringLiteral("灰色区域不可以编辑，白色区域可以编辑。各科填任课教师的姓名或代码")
        + QStringLiteral("。合教教师和统一课的教师不填入。");
}

QString PeriodSheetNote(int m)
{
    return QStringLiteral("灰色区域不可以编辑，白色区域可以编辑。")
        + (m == 1 ? QStringLiteral("各科第1列填每周总节数，第2列填其中补课节数（如果没有补课就不填）。")
                  : QStringLiteral("各科填每周节数"));
}

void WriteClassTemplate(platform::Workbook& book, TemplateVariant variant, int courses, const QDate& today,
    const std::function<void(int)>& progress)
{
    const auto report = [&progress](int value) {
        if (progress)
            progress(value);
    };
    const int m = gMakeUpSeparate == 1 ? 1 : 0;
    const int classes = classCount();
    // Course numbers run from 1 to gCourseCount - 1, so a gCourseCount of 12 allows 11 courses.
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not permit.
    courses = std::clamp(courses, 0, std::min(TemplateCourseLimit(variant), std::max(gCourseCount - 1, 0)));

    if (variant == TemplateVariant::OneSheet) {
        book.renameSheet(1, L::oneSheetName());
        gExcelSheet = book.sheetRef(1);
        const SheetPlan p { SheetKind::One, m, courses, classes };
        writeHead(p, today);
        report(10);
        writeCourses(p);
        report(10);
        const int grades = std::max(gLastGrade - gFirstGrade + 1, 1);
        // Moves the bar from 10 to 20 as the grades are written. Grades 7 to 9 report 13, 16 and
        // 20, because the division drops the fraction.
        writeClasses([&](int g) { report((g - gFirstGrade + 1) * 10 / grades + 10); });
        ExcelRowBorders(L::kNoteRow, 1, p.lastColumn(), kExcelEdgeBottom, kExcelLineMedium);
        ExcelRowBorders(L::kNameRow, 1, p.lastColumn(), kExcelEdgeTop, kExcelLineThin);
        report(25);
        ExcelRowBorders(L::kNameRow, 1, p.lastColumn(), kExcelEdgeBottom, kExcelLineMedium);
        report(30);
        columnBorders(p);
        report(60);
        groupBorders(p);
        report(70);
        headMerges(p);
        report(80);
        groupMerges(p);
        report(90);
        alignHeadings();
        widths(p);
        finish(p);
    } else {
        book.renameSheet(1, L::teacherSheetName());
        // A workbook that already has a second sheet keeps it and only has it renamed, so the
        // period sheet is number 2 either way.
        if (book.sheetCount() < 2)
            book.addSheet(2, L::periodSheetName());
        else
            book.renameSheet(2, L::periodSheetName());

        gExcelSheet = book.sheetRef(1);
        const SheetPlan t { SheetKind::Teachers, m, courses, classes };
        writeHead(t, today);
        report(5);
        writeCourses(t);
        report(10);
        // No callback is passed here: the bar moves in fixed steps, up to 50 for the teacher sheet
        // and from 60 for the period sheet.
        writeClasses({});
        report(15);
        rowBorders(t);
        report(20);
        columnBorders(t);
        groupBorders(t);
        report(25);
        headMerges(t);
        alignHeadings();
        report(30);
        widths(t);
        report(40);
        finish(t);
        report(50);

        // From here the helpers write to the second sheet. Moving this below writeHead would
        // overwrite the headings of the teacher sheet.
        gExcelSheet = book.sheetRef(2);
        const SheetPlan p { SheetKind::Periods, m, courses, classes };
        writeHead(p, today);
        writeCourses(p);
        report(60);
        writeClasses({});
        report(65);
        rowBorders(p);
        report(70);
        columnBorders(p);
        report(75);
        groupBorders(p);
        report(80);
        headMerges(p);
        groupMerges(p);
        report(85);
        alignHeadings();
        widths(p);
        report(90);
        finish(p);
    }
    book.setActiveSheet(1);
    // Points the shared sheet back at the first one, so that code running after this does not go
    // on with the period sheet.
    gExcelSheet = book.sheetRef(1);
}

} // namespace setup
