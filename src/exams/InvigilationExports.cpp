/*
 * Lays out an exam's staff table, invigilation table, notices to teachers and counts as Excel
 * sheets. exportSheet drives a run: StartExcel prepares the workbook, one writer fills it, and
 * ShowExcelWorkbook saves and opens it. The writers take their texts from the state without
 * changing it and share the global gExcelSheet, so they can run only after StartExcel has
 * succeeded. Table rows are counted from 0 for the headings, while sheet rows start at 1 and row 1
 * holds the title, so table row r lands on sheet row r + 2. Texts go in before the fonts, borders
 * and column widths that depend on them.
 */
#include "exams/InvigilationExports.h"
#include "exams/Index.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/PageFit.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>
#include <new>

using namespace Module1;
using platform::CellRange;
using platform::HAlign;

namespace exams {

namespace {

// As a number format, "@" makes Excel treat a cell as text, so a code such as 001 keeps its zeros.
const QString kTextFormat = QStringLiteral("@");
const QString kTitleFont = QStringLiteral("黑体");
constexpr double kTitleHeight = 30.75;

// An empty progress function is allowed, as exportSheet's default argument passes one; calling it
// unchecked would throw. Values are clamped, so a caller's rough arithmetic cannot push the bar
// outside 0 to 100.
void report(const ExportProgress& progress, int value)
{
    if (progress)
        progress(std::clamp(value, 0, 100));
}

// Accepts ASCII digits only. QChar::isDigit would also accept full-width and other Unicode digits,
// which are not part of the codes cut off here.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The empty text is excluded explicitly because all_of is true for an empty range.
bool allDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isDigit);
}

// A row or column outside the table gives an empty text instead of an invalid access. The notices
// rely on this, since they look rows up by numbers unpacked from a teacher's duties.
QString tableCell(const std::vector<std::array<QString, kInvigilationColumns>>& table, int row, int column)
{
    if (row < 0 || row >= static_cast<int>(table.size()) || column < 0 || column >= kInvigilationColumns)
        return {};
    return table[at(row)][at(column)];
}

// The title row: the font, its height and the merge across the table's columns.
void titleRow(double fontSize, int lastColumn)
{
    gExcelSheet->setFont(CellRange::rows(1, 1), { .name = kTitleFont, .size = fontSize });
    gExcelSheet->setRowHeight(1, 1, kTitleHeight);
    gExcelSheet->merge(CellRange(1, 1, 1, lastColumn));
}

// Every sheet is printed with its grid lines, centred across the page.
void pageSetUp()
{
    gExcelSheet->pageSetup().printGridlines = true;
    gExcelSheet->pageSetup().centerHorizontally = true;
}

// Rows 1 and 2 centred, the columns fitted to their texts, A1 selected; the heading row 2 stands on every
// printed page.
void finishTable()
{
    gExcelSheet->setHorizontalAlignment(CellRange::rows(1, 2), HAlign::Center);
    ExcelAutoFitColumns();
    gExcelSheet->select(CellRange::cell(1, 1));
    pageSetUp();
    platform::repeatHeadingRows(*gExcelSheet, 2, 2);
}

// The last staff row with an entry; a row left empty between entries does not cut the rows below it.
int lastStaffRow(const InvigilationState& s)
{
    // The scan runs upwards from the last row that both the page and MSFG1 have, and stops at the
    // first row with a text in some column. The result is 0 when only the heading row is left.
    for (int r = std::min(kStaffRows, static_cast<int>(s.MSFG1.size()) - 1); r >= 1; --r)
        for (const QString& text : s.MSFG1[at(r)])
            if (!text.isEmpty())
                return r;
    return 0;
}

// The row numbers of a teacher's invigilations, in the order they were placed.
std::vector<int> dutyRows(const InvigilationState& s, int code)
{
    // The duties are packed as four digits per table row without separators: "00120045" gives rows
    // 12 and 45. An incomplete group at the end is ignored, and a code outside the list gives no
    // duties.
    std::vector<int> rows;
    if (code < 0 || code >= static_cast<int>(s.mTeacherDutyRows.size()))
        return rows;
    const QString& packed = s.mTeacherDutyRows[at(code)];
    for (int i = 0; i + 4 <= packed.size(); i += 4)
        rows.push_back(platform::ValInt(packed.mid(i, 4)));
    return rows;
}

// A count-table value: whole numbers as numbers, any other text as it stands.
void setCountValue(int row, int column, const QString& text)
{
    // Nine digits at most keep toInt within a 32-bit int, whose limit is 2147483647. A longer
    // number, or one with a decimal point such as 12.5, is written as text.
    if (allDigits(text) && text.size() <= 9)
        gExcelSheet->setNumber(row, column, text.toInt());
    else
        gExcelSheet->setText(row, column, text);
}

} // namespace

// exportSheet also hands this text to ShowExcelWorkbook, so a change of the title's wording
// reaches beyond the heading on the sheet.
QString exportTitle(const InvigilationState& s, const QString& word)
{
    return platform::TrimRight(gSchoolShortNamePadded) + s.examName + word;
}

// "001语文" becomes "语文", "20240101" stays whole, and "12班" stays because its third character is no
// digit. The length is tested first, so the three index accesses are valid.
QString withoutCode(const QString& text)
{
    if (text.size() >= 3 && isDigit(text[0]) && isDigit(text[1]) && isDigit(text[2]) && !allDigits(text))
        return text.mid(3);
    return text;
}

// The heading row is written even when no staff row has an entry, so MSFG1 must hold at least row
// 0.
void writeStaffSheet(const InvigilationState& s, const ExportProgress& progress)
{
    // The text format is set before any value is written, so that entries looking like numbers or
    // dates keep their form.
    gExcelSheet->setNumberFormat(CellRange::all(), kTextFormat);
    gExcelSheet->setText(1, 1, exportTitle(s, QStringLiteral("工作人员表")));
    const int rows = lastStaffRow(s);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < kStaffColumns; ++c) {
            gExcelSheet->setText(r + 2, c + 1, s.MSFG1[at(r)][at(c)]);
            report(progress, (c + 1) * (r + 1) * 90 / (kStaffColumns * (rows + 1)));
        }
    titleRow(16, kStaffColumns);
    ExcelRowBorders(2, 1, kStaffColumns, 3, 9);
    ExcelRowBorders(2, 1, kStaffColumns, 4, 3);
    finishTable();
}

// Writes mTableRowCount rows below the headings. Rows that MSFG does not have come out blank,
// because tableCell answers for them.
void writeInvigilationSheet(const InvigilationState& s, const ExportProgress& progress)
{
    gExcelSheet->setNumberFormat(CellRange::columns(3, 6), kTextFormat);
    gExcelSheet->setNumberFormat(CellRange::columns(8, 13), kTextFormat);
    gExcelSheet->setText(1, 1, exportTitle(s, QStringLiteral("监考表")));
    const int rows = s.mTableRowCount;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < kInvigilationColumns; ++c) {
            // Columns 8 and 9 bypass withoutCode because an exam number may mix digits and
            // letters: "202A01" would otherwise be cut to "A01".
            const QString text = tableCell(s.MSFG, r, c);
            // The first and last exam numbers are written whole.
            gExcelSheet->setText(r + 2, c + 1, c == 8 || c == 9 ? text : withoutCode(text));
            report(progress, (r * 80 + 80) / (rows + 1));
        }
    // These short headings replace those copied from table row 0, so they have to be written after
    // the loop. The numbers are sheet columns counted from 1.
    const std::pair<int, const char16_t*> titles[]
        = { { 4, u"开始" }, { 5, u"结束" }, { 6, u"班级" }, { 8, u"考场" }, { 11, u"科目" } };
    for (const auto& [column, title] : titles)
        gExcelSheet->setText(2, column, QString::fromUtf16(title));
    report(progress, 85);
    titleRow(16, kInvigilationColumns);
    report(progress, 90);
    ExcelRowBorders(2, 1, kInvigilationColumns, 3, 9);
    ExcelRowBorders(2, 1, kInvigilationColumns, 4, 2);
    // The last table row stands on sheet row rows + 2, which is where the vertical borders end.
    ExcelColumnRightBorders(2, rows + 2, 2, 2);
    report(progress, 95);
    ExcelColumnRightBorders(2, rows + 2, 5, 1);
    ExcelColumnRightBorders(2, rows + 2, 9, 1);
    finishTable();
}

// Works in three passes: the texts of all blocks, the formats of the first block, then the copying
// of these formats and the borders that depend on each block's own length. The blocks have equal
// height, so one range of formats fits them all.
void writeNoticesSheet(const InvigilationState& s, const QDate& today, const ExportProgress& progress)
{
    gExcelSheet->setNumberFormat(CellRange::columns(1, 5), kTextFormat);
    report(progress, 5);
    // Index 0 of the duty list belongs to no teacher of the grid, hence the size less one.
    const int teachers = std::min(s.mGridTeacherCount, static_cast<int>(s.mTeacherDutyRows.size()) - 1);
    // Every block has room for the longest list of invigilations.
    int most = s.mMaxActualCount;
    for (int j = 1; j <= teachers; ++j)
        most = std::max(most, static_cast<int>(dutyRows(s, j).size()));
    // Besides the duties a block takes five rows down to its headings and up to three for note,
    // thanks and signature; the rest is space before the next block. With 6 duties at most, a
    // block has 16 rows and the second starts at row 17.
    const int blockRows = most + 10;
    // The single word "无" stands for no postscript; the notice then closes up by one row.
    const bool withNote = s.postscript != QStringLiteral("无");
    const QString signature = QString(8, platform::kFullBlank) + gSchedulingDepartment + platform::kFullBlank
        + DateTextSlashed(today);
    const QString title = exportTitle(s, QStringLiteral("监考通知"));

    struct Block {
        int start;
        int duties;
    };
    // Start and number of duties are kept for the later passes, which no longer look at the
    // teachers.
    std::vector<Block> blocks;
    for (int j = 1; j <= teachers; ++j) {
        const std::vector<int> duties = dutyRows(s, j);
        if (duties.empty())
            continue;
        // The start follows from the blocks written so far and not from j, so a teacher without
        // duties leaves no gap.
        const int start = static_cast<int>(blocks.size()) * blockRows + 1;
        blocks.push_back({ start, static_cast<int>(duties.size()) });
        gExcelSheet->setText(start, 1, title);
        const QString name
            = j < static_cast<int>(s.mTeacherNames.size()) ? s.mTeacherNames[at(j)] : QString();
        gExcelSheet->setText(start + 2, 1, name + QStringLiteral("老师："));
        gExcelSheet->setText(start + 3, 1, QStringLiteral("　　请您在下列时间、考场参加监考："));
        const char16_t* heads[] = { u"序号", u"日期", u"时间", u"考场", u"科目" };
        for (int c = 0; c < 5; ++c)
            gExcelSheet->setText(start + 4, c + 1, QString::fromUtf16(heads[c]));
        int row = start + 4;
        for (std::size_t k = 0; k < duties.size(); ++k) {
            const int n = duties[k];
            ++row;
            // Duty rows index mInvigilationCells, the stored table, and not MSFG, which the
            // invigilation sheet prints.
            const QString subject = tableCell(s.mInvigilationCells, n, 10);
            gExcelSheet->setText(row, 1, NumberText(static_cast<int>(k) + 1));
            gExcelSheet->setText(row, 2, tableCell(s.mInvigilationCells, n, 2));
            gExcelSheet->setText(row, 3,
                tableCell(s.mInvigilationCells, n, 3) + QStringLiteral("—")
                    + tableCell(s.mInvigilationCells, n, 4));
            // The room's three-digit code is dropped without a test, while the subject loses its
            // code only if it starts with a digit.
            gExcelSheet->setText(row, 4, tableCell(s.mInvigilationCells, n, 7).mid(3));
            gExcelSheet->setText(
                row, 5, !subject.isEmpty() && isDigit(subject[0]) ? subject.mid(3) : subject);
        }
        if (withNote)
            gExcelSheet->setText(++row, 1, QStringLiteral("　　") + s.postscript);
        gExcelSheet->setText(++row, 1, QStringLiteral("谢谢！"));
        gExcelSheet->setText(++row, 1, signature);
        report(progress, j * 55 / std::max(1, gTeacherCount) + 5);
    }

    // The first block's formats.
    titleRow(14, 5);
    ExcelRowBorders(5, 1, 5, 3, 9);
    ExcelRowBorders(5, 1, 5, 4, 2);
    report(progress, 65);
    const int white = platform::excelPaletteColor(2);
    gExcelSheet->setFillColor(CellRange(1, 1, 4, 5), white);
    gExcelSheet->setHorizontalAlignment(CellRange::rows(1, 1), HAlign::Center);
    gExcelSheet->setHorizontalAlignment(CellRange::rows(5, 5), HAlign::Center);
    // Column 1 also holds the title, greeting and note, so fitting it to its texts would make it
    // far too wide. It gets a fixed width and only columns 2 to 5 are fitted.
    gExcelSheet->setColumnWidth(1, 1, 4);
    gExcelSheet->autoFitColumns(CellRange::columns(2, 5));
    pageSetUp();
    report(progress, 70);

    // Every further block takes the first block's formats; the title's height stays with row 1.
    for (std::size_t i = 1; i < blocks.size(); ++i)
        gExcelSheet->copyFormats(
            CellRange(1, 1, blockRows, 5), CellRange(blocks[i].start, 1, blocks[i].start + blockRows - 1, 5));
    report(progress, 75);

    // This pass includes the first block and must come after the copying, which would overwrite
    // its borders. With start 17 and 3 duties, the headings are on row 21 and the last duty on row
    // 24; the rows from 25 to the block's end are filled white.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int s0 = blocks[i].start, h = s0 + 4, n = blocks[i].duties;
        ExcelRowBorders(h + n, 1, 5, 4, 9);
        ExcelColumnRightBorders(h, h + n, 1, 2);
        ExcelColumnRightBorders(h, h + n, 5, 2);
        if (h + n + 1 <= s0 + blockRows - 1)
            gExcelSheet->setFillColor(CellRange(h + n + 1, 1, s0 + blockRows - 1, 5), white);
        report(progress, static_cast<int>(i + 1) * 25 / static_cast<int>(blocks.size()) + 75);
    }
    gExcelSheet->select(CellRange::cell(1, 1));
}

// Only teachers with at least one duty are listed. No text format is set here, so that whole
// counts stay numbers Excel can add up.
void writeCountSheet(const InvigilationState& s, const ExportProgress& progress)
{
    gExcelSheet->setText(1, 1, exportTitle(s, QStringLiteral("监考场次表")));
    const char16_t* heads[] = { u"序号", u"教师", u"需要监考场次", u"实际监考场次" };
    for (int c = 0; c < 4; ++c)
        gExcelSheet->setText(2, c + 1, QString::fromUtf16(heads[c]));
    // The teachers in the order the teacher table shows them.
    const int gridRows = static_cast<int>(s.MSFGJs.size());
    int row = 2;
    // teacherIndexAt turns the displayed position into an index of MSFGJs. The duties are then
    // looked up by the teacher's code, not by either position.
    for (int r = 1; r < gridRows; ++r) {
        const TeacherRow& t = s.MSFGJs[at(s.teacherIndexAt(r))];
        if (dutyRows(s, t.code).empty())
            continue;
        ++row;
        setCountValue(row, 1, NumberZeroPadded(3, t.code));
        gExcelSheet->setText(row, 2, t.name);
        // A leading "*" marks a locked count and is taken off, so that "*12" is written as the
        // number 12.
        setCountValue(row, 3, t.needed.startsWith(QLatin1Char('*')) ? t.needed.mid(1) : t.needed);
        setCountValue(row, 4, t.actual);
        report(progress, r * 80 / std::max(1, gridRows - 1));
    }
    titleRow(14, 4);
    report(progress, 85);
    ExcelRowBorders(2, 1, 4, 3, 9);
    ExcelRowBorders(2, 1, 4, 4, 2);
    report(progress, 90);
    ExcelColumnRightBorders(2, row, 1, 1);
    ExcelColumnRightBorders(2, row, 2, 2);
    ExcelColumnRightBorders(2, row, 3, 2);
    report(progress, 95);
    finishTable();
}

// An empty result covers a failed start, a failed writer and a failed save; only the failed writer
// is reported here.
QString exportSheet(ExportKind kind, const InvigilationState& s, const ExportProgress& progress)
{
    struct Export {
        const char16_t* word;
        const char16_t* place;
    };
    // Indexed by the value of ExportKind, so the entries must stay in the order of the enum.
    static const Export exports[] = {
        { u"工作人员表", u"监考表模块的Dcryb'导出人员表到Excel" },
        { u"监考表", u"监考表模块的Dcjkb'导出监考表到Excel" },
        { u"监考通知", u"监考表模块的Dcjktz'导出监考通知到Excel" },
        { u"监考场次表", u"监考表模块的MnuDcjkcsb_Click'单击导出监考场次表菜单" },
    };
    const Export& e = exports[static_cast<int>(kind)];
    if (!StartExcel())
        return {};
    report(progress, 0);
    // Starts as true and is cleared only after the writer has returned, so both handlers can stay
    // empty.
    bool failed = true;
    try {
        switch (kind) {
        case ExportKind::Staff:
            writeStaffSheet(s, progress);
            break;
        case ExportKind::Invigilation:
            writeInvigilationSheet(s, progress);
            break;
        case ExportKind::Notices:
            writeNoticesSheet(s, platform::today(), progress);
            break;
        case ExportKind::Counts:
            writeCountSheet(s, progress);
            break;
        }
        failed = false;
    } catch (const platform::RuntimeError&) {
    } catch (const std::bad_alloc&) {
    }
    // A sheet that failed half-way is dropped: nothing is saved or opened.
    if (failed) {
        // The unfinished export is ended before the message is shown.
        EndFailedExcelExport();
        ShowError(gVersionEditionText + QString::fromUtf16(e.place) + gErrorReportSuffix);
        return {};
    }
    report(progress, 100);
    const QString saved = ShowExcelWorkbook(exportTitle(s, QString::fromUtf16(e.word)));
    if (saved.isEmpty()) {
        EndFailedExcelExport();
        return {};
    }
    CompletionBeep();
    return saved;
}

} // namespace exams
