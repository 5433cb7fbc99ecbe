/*
 * Keeps what is needed to find the blocks of the last saved class, teacher or room export again,
 * and lays the formats of one block over the blocks of that file. recordSavedExport turns the
 * counts the view left in PrintViewState into a path, a block height and a block count, so it has
 * to run before another view changes them. copyRowOfTablesFormat later works from that record
 * alone: it tests the file against it, asks for a block and hands sheet and row positions to
 * platform::copyRowFormats.
 */
#include "output/view/TimetableFormatCopy.h"

#include "core/Formatting.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/state/TableKinds.h"
#include "platform/TypedNumbers.h"
#include "platform/Workbook.h"
#include "platform/XlsxFormatCopy.h"
#include "platform/XlsxReader.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <optional>

using namespace Module1;

namespace output {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The saved workbook still has the export's shape: a sheet for every table, or on the first sheet rows
// that reach into the last row of tables.
bool stillTheExport(const platform::Workbook& book, const SavedTimetableExport& e)
{
    // With one table per sheet, rowsOfTables is the number of sheets needed; further sheets are
    // accepted.
    if (e.distribution == 1)
        return book.sheetCount() >= e.rowsOfTables;
    const platform::CellRange used = book.sheet(1).usedRange();
    // Three blocks of 12 rows need a used row of at least 2 * 12 + 1 = 25, the first of the third
    // block, so a last block that fills fewer rows still passes.
    return used.lastRow >= (e.rowsOfTables - 1) * e.rowHeight + 1;
}

} // namespace

int formatCopyRowHeight(const PrintWindowState& s, const PrintViewState& v)
{
    const int title = s.ChkJbt.value != 0 ? 1 : 0;
    const int attached
        = v.mOutsideTeacherRows + v.mOutsideRoomRows + v.mFootnoteLineCount + v.mUnifiedLessonRows;
    // Block starts are computed as multiples of this sum, so it has to cover the gap row too: 5
    // weekdays, a title and a bell schedule with nothing attached give 5 + 1 + 1 + 4 = 11.
    if (s.Pl == 1)
        return v.mSelectedWeekdayCount + title + attached + gAppendBellSchedule + 4;
    return v.mSelectedPeriodCount + v.mAfterPeriodRows + title + attached + 3;
}

int formatCopyRowCount(const PrintWindowState& s, const PrintViewState& v)
{
    const int tables = s.kind() == TimetableKind::Class ? v.mClassTableCount : v.mSelectedTeacherRoomCount;
    const int perRow = std::max(v.mTablesPerRow, 1);
    // Ten tables at 3 per row give (10 + 2) / 3 = 4; no table gives 0, which the copy command
    // refuses.
    return (std::max(tables, 0) + perRow - 1) / perRow;
}

void recordSavedExport(const PrintWindowState& s, PrintViewState& v, const QString& path)
{
    // Tested before the record is cleared, so a cancelled save keeps the earlier one.
    if (path.isEmpty())
        return;
    v.mSavedTimetableExport = {};
    // The record stays cleared here, and its empty path tells the command that there is nothing to
    // copy.
    if (gOutputToExcel != 1 || s.item() != PrintItem::Timetables || s.kind() > TimetableKind::Room)
        return;
    SavedTimetableExport& e = v.mSavedTimetableExport;
    e.path = path;
    e.rowHeight = formatCopyRowHeight(s, v);
    e.rowsOfTables = formatCopyRowCount(s, v);
    e.distribution = std::clamp(s.CmbKbfbfs, 0, 2);
}

void copyRowOfTablesFormat(const PrintViewState& v)
{
    const SavedTimetableExport& e = v.mSavedTimetableExport;
    if (e.path.isEmpty() || e.rowHeight < 1 || e.rowsOfTables < 1) {
        ShowInfo(
            QStringLiteral("　　还没有导出班级、教师或教室课表。请先按“查看”把课表导出到Excel表格并保存，"
                           "在电子表格程序中设置好其中一排课表的格式并保存，再按“复制格式”。"));
        return;
    }
    const QString path = e.path;
    if (!QFileInfo(path).isFile()) {
        ShowInfo(QStringLiteral("　　上次导出的课表工作簿“") + shownPath(path)
            + QStringLiteral("”已经不在了，没有复制格式。请再导出课表。"));
        return;
    }
    QString error;
    const std::shared_ptr<platform::Workbook> book = platform::readXlsx(path, &error);
    if (!book) {
        ShowInfo(QStringLiteral("　　") + error + QStringLiteral("没有复制格式。"));
        return;
    }
    if (!stillTheExport(*book, e)) {
        ShowInfo(QStringLiteral("　　文件“") + shownPath(path)
            + QStringLiteral(
                "”已经不是上次导出的课表工作簿（工作表或行数对不上），没有复制格式。请再导出课表。"));
        return;
    }
    const int n = e.rowsOfTables;
    const QString answer = InputBox(
        QStringLiteral("把第几排的格式复制到全部表格？"), QStringLiteral("请回答"), QStringLiteral("1"))
                               .trimmed();
    if (answer.isEmpty())
        return;
    const QString range = QStringLiteral("请输入1到") + NumberText(n) + QStringLiteral("之间的整数。");
    // Tested apart from the range so that text and a number outside 1 to n get different messages.
    if (!platform::isWholeNumber(answer)) {
        ShowInfo(QStringLiteral("　　“") + answer + QStringLiteral("”不是整数，没有复制格式。") + range);
        return;
    }
    const std::optional<int> chosen = platform::parseWholeNumber(answer, 1, n);
    if (!chosen) {
        ShowInfo(QStringLiteral("　　共有") + NumberText(n) + QStringLiteral("排课表，没有第") + answer
            + QStringLiteral("排，没有复制格式。") + range);
        return;
    }
    const int k = *chosen;
    if (platform::workbookOpenElsewhere(path)
        && !AskYesNoDefaultNo(QStringLiteral("　　工作簿“") + shownPath(path)
            + QStringLiteral(
                "”好像正在电子表格程序中打开。请先在那里保存并关闭它，否则那里再保存时会去掉复制的格式。")
            + kLineEnd + QStringLiteral("　　仍要复制格式吗？")))
        return;

    // After one table per sheet, table k is on sheet k and every table starts in row 1.
    platform::RowFormatCopy copy;
    copy.height = e.rowHeight;
    const bool perSheet = e.distribution == 1;
    copy.source
        = perSheet ? platform::RowBlock { k, 1 } : platform::RowBlock { 1, (k - 1) * e.rowHeight + 1 };
    // Block k is among the targets too. At 12 rows a block, i = 3 starts in row 2 * 12 + 1 = 25 of
    // sheet 1.
    for (int i = 1; i <= n; ++i)
        copy.targets.push_back(
            perSheet ? platform::RowBlock { i, 1 } : platform::RowBlock { 1, (i - 1) * e.rowHeight + 1 });
    const platform::FormatCopyResult done = platform::copyRowFormats(path, copy);
    if (!done) {
        ShowInfo(QStringLiteral("　　") + done.errorText + QStringLiteral("没有复制格式。"));
        return;
    }
    ShowInfo(QStringLiteral("已经把第") + NumberText(k) + QStringLiteral("排课表的格式复制到所有课表。")
        + kLineEnd + QStringLiteral("　　复制前的工作簿保存为“") + shownPath(done.backupPath)
        + QStringLiteral("”。"));
}

} // namespace output
