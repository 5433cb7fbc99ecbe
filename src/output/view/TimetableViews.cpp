/*
 * Builds the class, blank, teacher and room timetables and the school overview, as text for own
 * printing or as worksheet cells, depending on src.toSheet. Ckbjkb and Ckjsjshikb follow one path:
 * collect weekdays and tables, compose the title, fit the width, size what stands under the
 * tables, fit the height, then call the row writer once per row of tables and end the text or page
 * the sheet. The steps hand their results on through PrintViewState, so their order matters. A
 * step that stops the view sets mViewCancelled, which the views test after the calls that may set
 * it.
 */
#include "output/view/TimetableViews.h"
#include "output/reports/SchoolOverview.h"

#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/ClassCourseRows.h"
#include "output/reports/ClassTimetableSheets.h"
#include "output/reports/TeacherRoomTimetableSheets.h"
#include "output/sheets/FootnoteRows.h"
#include "output/sheets/SheetBlockRows.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "output/state/SelectionSets.h"
#include "output/view/SheetDistribution.h"
#include "output/view/ViewRegistry.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <QDate>
#include <algorithm>

using namespace Module1;
using platform::CellRange;

namespace output {

namespace {

bool viewOnSheet(const TableSource& src)
{
    return src.toSheet;
}

// a ÷ b rounded up, for b > 0.
int viewDivUp(int a, int b)
{
    // 7 over 3 gives 9 / 3 = 3; a b of zero or less gives 0 instead of a division by zero.
    return b > 0 ? (a + b - 1) / b : 0;
}

// Stops the view: the toolbar clears the flag at its next press.
void stopTimetableView(PrintViewState& v)
{
    v.mViewCancelled = 1;
}

// Step 4 of both views: the automatic title with its kind word, into the title box when it is automatic.
void composeTimetableTitle(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // The words below are appended to mAutoTitle, so Xsbt has to come before them.
    Xsbt(src, s, v);
    v.mAutoTitle += QStringLiteral("课表");
    if (HCqls(s) == 2)
        v.mAutoTitle += QStringLiteral("（临时）");
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(m, s) + v.mAutoTitle);
}

// Own printing: the preview as wide as the paper, and each title centred over an equal share of it.
void prepareTimetableTitles(const PrintWindowState& s, PrintViewState& v, PrintWindow& w, int correction)
{
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    Hgdt(w, 1.5);
    if (s.ChkJbt) {
        const double share = static_cast<double>(v.mPaperWidthChars) / std::max(v.mTablesPerRow, 1);
        // With 80 characters of paper, 2 tables, a ratio of 0.5 and a title of 10, the share is 40
        // and free is (20 - 10) / 2 + 0.5 = 5.5, which Int cuts to 5 blanks. The 0.5 rounds to the
        // nearest blank, and a title longer than its share starts at 0.
        const double free = (share * v.mBodyToTitleRatio - static_cast<double>(s.TxtBtnr.size())) / 2 + 0.5;
        v.mTitleIndent = std::max(0, static_cast<int>(platform::Int(free)) + correction);
    }
}

// A new workbook for the export (one sheet per table when chosen), every cell text on white. False when
// the export cannot start (what was wrong has been said).
bool startTimetableSheet(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int tables)
{
    // Only distribution 1 needs the number of tables at the start. A workbook per table (2) begins
    // with the same plain workbook as 0, and distributeTables spreads its tables later.
    const bool started = s.CmbKbfbfs == 1 ? DyExcelYzyb(s, v, tables) : StartExcel();
    if (!started || src.exportBusy == 0)
        return false;
    // The text format has to be set so that entries looking like numbers or dates stay as they are
    // written, leading zeros included.
    src.sheet->setNumberFormat(CellRange::all(), QStringLiteral("@"));
    src.sheet->setFillColor(CellRange::all(), 0xFFFFFF);
    // Both callers set the row to 1 after this and before they write the first row of tables.
    v.mTableRowCount = 0;
    v.mExcelColumn = 1;
    return true;
}

// The classes' teachers and rooms as the lists under their tables count them: the most courses (kind
// below 5) and the most courses with a room of one class over the chosen weekdays and periods, and the
// most unified lessons with a teacher of one class. The course count goes into the view state, for the
// teacher list sized after this step; the room count into the program's model, where the room list reads it.
void countClassListEntries(const TableSource& src, PrintViewState& v)
{
    const ModelValues& m = src.model;
    int mostCourses = 0;
    int mostRooms = 0;
    // Cleared once for all the classes and not inside the loop, because sizeTeacherList reads the
    // value after the last class.
    v.mUnifiedLessonSlots = 0;
    const QStringList days = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    for (const QString& code : PackedItems(v.mSelectedClasses, 4)) {
        // A class code is two digits of nj and two of bj: "0312" gives 3 and 12.
        const int nj = code.left(2).toInt();
        const int bj = code.mid(2, 2).toInt();
        Jsbjtykzdznr1(src, v, nj, bj);
        QString courses, rooms;
        for (const QString& d : days)
            for (const QString& p : periods) {
                const int xq = d.toInt(), jc = p.toInt();
                if (!m.gClassTimetable.inBounds({ 1, xq, jc, nj, bj }))
                    continue;
                const QString& cell = m.gClassTimetable(1, xq, jc, nj, bj);
                // The last character read below is at index 9, so a shorter cell holds no complete
                // entry and is passed over.
                if (cell.size() < 10)
                    continue;
                // In a cell starting "0120340051" the course is "012", the room field at index 6
                // is "005" and the kind at index 9 is 1, so the course goes into both lists. The
                // room list collects course codes as well, so it counts courses that have a room
                // and not different rooms.
                if (cell.left(3) != u"000" && cell.mid(9, 1).toInt() < 5)
                    courses += cell.left(3);
                if (cell.mid(6, 3) != u"000")
                    rooms += cell.left(3);
            }
        // A course taught in several periods is in the string once for each of them; without this
        // step the lists would be sized by lessons.
        RemoveDuplicatePackedCodes(courses, 3);
        RemoveDuplicatePackedCodes(rooms, 3);
        mostCourses = std::max(mostCourses, static_cast<int>(courses.size()) / 3);
        mostRooms = std::max(mostRooms, static_cast<int>(rooms.size()) / 3);
    }
    v.mMostClassCourses = mostCourses;
    Module1::gMaxClassRoomEntries = mostRooms;
}

// The class or blank view's height of one table (step 14).
int classTableHeight(const TableSource& src, const PrintWindowState& s, const PrintViewState& v)
{
    // The height is counted in lines of body text for the vertical fit, unlike the sheet rows that
    // layOutSheetPages gets; a title or a cell can take several lines here and is still one sheet
    // row.
    const ModelValues& m = src.model;
    const int title = s.ChkJbt ? 1 : 0;
    if (viewOnSheet(src)) {
        // When the tables are spread over sheets or workbooks, a body row counts as one line
        // whatever mCellLines says.
        const int n = s.CmbKbfbfs != 0 ? 1 : v.mCellLines;
        // The title counts by its font: size 22 over a body size of 11 adds 22 / 11 = 2 lines. The
        // divisor is held at 1 or more.
        const int b = static_cast<int>(platform::IntDiv(platform::CInt(title * v.mTitleFontSize),
                          std::max(platform::CInt(v.mBodyFontSize), 1)))
            + v.mOutsideTeacherRows + v.mOutsideRoomRows + v.mFootnoteLineCount + 3;
        if (s.Pl == 1)
            return b + (v.mCourseTeacherSameLine != 0 ? 1 : 2) * m.gAppendBellSchedule
                + v.mSelectedWeekdayCount * n;
        return b + (v.mAfterPeriodRows + v.mSelectedPeriodCount) * n;
    }
    // The teacher adds a line only when it does not share the line of the course. A teacher on its
    // own line and a room give 2 + 1 + 1 = 4 lines a row.
    const int n = 2 + (v.mCellShowsTeacher == 1 && v.mCourseTeacherSameLine == 0 ? 1 : 0) + v.mCellShowsRoom
        + (s.ChkJkhfs[1] ? 1 : 0) + (s.ChkJkhfs[2] ? 1 : 0);
    const int rows = 2 * title + v.mOutsideTeacherRows;
    if (s.Pl == 1)
        return (v.mCourseTeacherSameLine != 0 ? 2 : 3) * m.gAppendBellSchedule + rows + v.mOutsideRoomRows
            + v.mFootnoteLineCount + 6 + v.mSelectedWeekdayCount * n;
    return v.mSelectedPeriodCount * n + rows + v.mOutsideRoomRows + v.mFootnoteLineCount + 4;
}

// The teacher or room view's height of one table (step 11).
int teacherRoomTableHeight(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int third)
{
    const ModelValues& m = src.model;
    const int title = s.ChkJbt ? 1 : 0;
    // Despite its name this is 1 when course and teacher stand on separate lines and 0 when they
    // share one, so with separate lines the bell schedule takes 2 lines on a sheet and 3 in own
    // printing.
    const int sameLine = 1 - v.mCourseTeacherSameLine;
    if (viewOnSheet(src)) {
        const int n = s.CmbKbfbfs == 0 ? v.mCellLines : 1;
        if (s.Pl == 1)
            return (sameLine + 1) * m.gAppendBellSchedule + title + v.mUnifiedLessonRows + 4
                + v.mSelectedWeekdayCount * n;
        return v.mSelectedPeriodCount * n + title + v.mUnifiedLessonRows + 3;
    }
    // The caller passes in third whether the cell also shows the room (teacher tables) or the
    // teacher (room tables). Course, class and third shown give 1 + 1 + 1 + 1 = 4 lines; 8 periods
    // with a title then make 32 + 2 + 4 = 38.
    const int n = v.mCellShowsCourse + v.mCellShowsClass + 1 + (s.ChkJkhfs[1] ? 1 : 0)
        + (s.ChkJkhfs[2] ? 1 : 0) + third;
    if (s.Pl == 1)
        return (sameLine + 2) * m.gAppendBellSchedule + 2 * title + v.mUnifiedLessonRows + 6
            + v.mSelectedWeekdayCount * n;
    return v.mSelectedPeriodCount * n + 2 * title + v.mUnifiedLessonRows + 4;
}

bool noPeriodChosen(const PrintWindowState& s, const PrintViewState& v)
{
    // One ticked box is enough to pass with a count of zero. Bxxq fills only the weekdays, so the
    // period count has to be in the state before the view starts.
    return v.mSelectedPeriodCount == 0 && !s.ChkQt && !s.ChkWb[0] && !s.ChkWb[1] && !s.ChkWb[2];
}

// The entries of one list that fit a line W wide: on worksheets the entries are in the attached font.
int listEntriesThatFit(const TableSource& src, const PrintViewState& v, int tableWidth, int entryWidth)
{
    if (viewOnSheet(src)) {
        // Both sides are multiplied by their font size, so a smaller attached font fits more
        // entries: width 40 and entry 12 at sizes 10 and 8 give 410 / 96 = 4, where own printing
        // gives 41 / 12 = 3. At least 1 is returned, even for an entry wider than the table.
        const long long room = platform::CInt(v.mBodyFontSize * (tableWidth + 1));
        const long long entry = std::max(platform::CInt(v.mExtraFontSize * entryWidth), 1);
        return std::max(static_cast<int>(platform::IntDiv(room, entry)), 1);
    }
    return std::max((tableWidth + 1) / std::max(entryWidth, 1), 1);
}

int attachedListWidth(const TableSource& src, const PrintViewState& v)
{
    // In own printing the list does not get the 2 characters that the table width adds beyond its
    // columns.
    return viewOnSheet(src) ? v.mTableWidthChars : v.mTableWidthChars - 2;
}

} // namespace

// Rebuilds the chosen weekdays as a string of two-digit codes with their count. List row 0 stands
// for gFirstWeekday: with weekdays 1 to 5 and list rows 0 and 2 selected the result is "0103" and
// 2. ChkQz takes the whole range whatever the list says. Clearing first lets a view run again
// without doubling the codes.
void Bxxq(const TableSource& src, const PrintWindowState& s, PrintViewState& v)
{
    const ModelValues& m = src.model;
    v.mSelectedWeekdays.clear();
    v.mSelectedWeekdayCount = 0;
    for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d) {
        if (s.ChkQz || s.LstXq.isSelected(d - m.gFirstWeekday)) {
            v.mSelectedWeekdays += NumberZeroPadded(2, d);
            ++v.mSelectedWeekdayCount;
        }
    }
}

// Gives the width of one table in body characters. Own printing allows one character beside each
// column, and so does a sheet whose cells show teachers or rooms; a sheet with neither allows half
// a character. Four columns of 6 and a first column of 4 make 7 * 4 + 4 + 2 = 34, or 6.5 * 4 + 4 +
// 2 = 32.
int classTableWidth(const TableSource& src, const PrintWindowState& s, const PrintViewState& v)
{
    const ModelValues& m = src.model;
    const int columns = v.mBodyColumnCount;
    if (!viewOnSheet(src) || v.mCellShowsTeacher == 1 || v.mCellShowsRoom == 1) {
        int width = (v.mColumnWidthChars + 1) * columns + v.mFirstColumnWidth + 2;
        // When a shown teacher or room name is wider than a course name and the extra font is the
        // smaller one, the width is scaled to body characters: 40 at sizes 8 and 10 becomes 32.
        if (viewOnSheet(src)
            && ((v.mCellShowsTeacher == 1 && m.gPrintCourseNameWidth < m.gPrintTeacherNameWidth)
                || (v.mCellShowsRoom == 1 && m.gPrintCourseNameWidth < m.gPrintRoomNameWidth))
            && v.mExtraFontSize < v.mBodyFontSize && v.mBodyFontSize > 0)
            width = platform::CInt(v.mExtraFontSize * width / v.mBodyFontSize);
        return width;
    }
    (void)s;
    return platform::CInt((v.mColumnWidthChars + 0.5) * columns + v.mFirstColumnWidth + 2);
}

// Lines up the title of each table in a row by filling with blanks, measured in title characters.
// The fill comes from the running totals and not from one table's width, so rounding does not add
// up along the row. With tables of 36, a gap of 4, a ratio of 0.5, an indent of 5 and a title of
// 10, the first fill is Int(20.5) - 15 = 5 and the second Int(40.5) - 35 = 5. No blanks follow the
// last title.
QString titleRowText(const PrintWindowState& s, const PrintViewState& v)
{
    const int tables = std::max(v.mTablesPerRow, 1);
    const int length = static_cast<int>(s.TxtBtnr.size());
    QString text;
    long long bodyUsed = 0, titleUsed = 0;
    for (int j = 1; j <= tables; ++j) {
        text += platform::FullBlanks(v.mTitleIndent) + s.TxtBtnr;
        if (j < tables) {
            bodyUsed += v.mTableWidthChars + v.mTableGapChars;
            titleUsed += length + v.mTitleIndent;
            const long long fill
                = platform::Int(v.mBodyToTitleRatio * static_cast<double>(bodyUsed) + 0.5) - titleUsed;
            titleUsed += fill;
            if (fill > 0)
                text += platform::FullBlanks(static_cast<int>(fill));
        }
    }
    return text;
}

// Sets how many teacher entries stand on a line, the gap between them and the sheet rows or lines
// the list takes under each table. The rows are sized by the class with the most entries, so the
// tables keep one height.
void sizeTeacherList(const TableSource& src, const PrintWindowState& s, PrintViewState& v)
{
    const ModelValues& m = src.model;
    const int tableWidth = attachedListWidth(src, v);
    // With joint teaching an entry has to hold two names and a character between them: names of 3
    // need 7.
    const int w = m.gJointTeachingCount > 0 ? 2 * m.gPrintTeacherNameWidth + 1 : m.gPrintTeacherNameWidth;
    const int entry = w + m.gPrintCourseNameWidth + 2;
    v.mTeacherListGap = 1;
    v.mTeacherListColumns = listEntriesThatFit(src, v, tableWidth, entry);
    // What is left of the line is shared out between the entries: width 40 with 3 entries of 12
    // leaves (40 - 36) / 2 = 2 characters for each gap. A single column has no gap, which also
    // avoids dividing by zero.
    if (!viewOnSheet(src))
        v.mTeacherListGap = v.mTeacherListColumns < 2
            ? 0
            : (tableWidth - v.mTeacherListColumns * entry) / (v.mTeacherListColumns - 1);
    // Fills mMostClassCourses and mUnifiedLessonSlots, so it has to run before the division below:
    // 11 courses and 2 unified lessons at 3 a line take 5 lines.
    countClassListEntries(src, v);
    v.mOutsideTeacherRows
        = viewDivUp(v.mMostClassCourses + v.mUnifiedLessonSlots, teacherListPerLine(src, s, v));
}

// Sizes the room list as sizeTeacherList sizes the teacher list, but does not count: the number of
// entries comes from gMaxClassRoomEntries in the model.
void sizeRoomList(const TableSource& src, const PrintWindowState& s, PrintViewState& v)
{
    const ModelValues& m = src.model;
    (void)s;
    const int tableWidth = attachedListWidth(src, v);
    v.mRoomListGap = 1;
    if (viewOnSheet(src)) {
        // Only the sheet allows for two room names in an entry; own printing sizes its entries by
        // one.
        const int r = m.gJointTeachingCount > 0 ? 2 * m.gPrintRoomNameWidth + 1 : m.gPrintRoomNameWidth;
        const long long room = platform::CInt(v.mBodyFontSize * (tableWidth + 2));
        const long long entry
            = std::max(platform::CInt(v.mExtraFontSize * (r + m.gPrintCourseNameWidth + 2)), 1);
        v.mRoomListColumns = static_cast<int>(platform::IntDiv(room, entry));
    } else {
        const int entry = m.gPrintRoomNameWidth + m.gPrintCourseNameWidth + 2;
        // Names of 4 and 4 make an entry of 10, so a width of 40 takes 42 / 10 = 4 columns, and
        // the gap becomes (40 - 4 * 9) / 3 = 1.
        v.mRoomListColumns = (tableWidth + 2) / std::max(entry, 1);
        v.mRoomListGap = v.mRoomListColumns < 2
            ? 0
            : (tableWidth - v.mRoomListColumns * (entry - 1)) / (v.mRoomListColumns - 1);
    }
    // Raised to 1 after the gap is set, so that a table too narrow for one entry still gets a list
    // with one entry on each line.
    v.mRoomListColumns = std::max(v.mRoomListColumns, 1);
    v.mOutsideRoomRows = viewDivUp(m.gMaxClassRoomEntries, v.mRoomListColumns);
}

// Shows the class timetables, or blank ones, in which case the number typed in CmbKkbzs takes the
// place of the chosen classes. The state is filled strictly in the order of the numbered steps,
// and a failed check returns before the output is started.
void Ckbjkb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const bool blank = s.kind() == TimetableKind::Blank;
    // 1 and 2: the weekdays and the checks.
    Bxxq(src, s, v);
    if (noPeriodChosen(s, v)) {
        ShowInfo(QStringLiteral("请选中全天、上午、下午或晚上框！"));
        return stopTimetableView(v);
    }
    if (!blank && s.OptBj && s.LstBj.selectedCount() == 0) {
        ShowInfo(QStringLiteral("请在班级框里选择班级！"));
        return stopTimetableView(v);
    }
    // 3 to 5: classes, tables and title; no table ends the view in both outputs.
    Jsnjfw(m, s, v);
    v.mSelectedClasses = HBxbjjh(m, s, v);
    // Each class code has 4 characters, so the length divided by 4 is the number of tables.
    v.mClassTableCount
        = blank ? platform::ValInt(s.CmbKkbzs.text) : static_cast<int>(v.mSelectedClasses.size()) / 4;
    composeTimetableTitle(src, s, v, w);
    if (v.mClassTableCount < 1) {
        ShowInfo(
            QStringLiteral("　　请在“内容”页的“班级”框里选择若干个班级，选择的班级数等于一张纸能容纳的课表数"
                           "（按“查看”按钮后在“格式”页见“每页张数”）。"));
        return;
    }
    // 6 to 10: the geometry of one table and of a row of tables.
    v.mBodyColumnCount = s.Pl == 1 ? v.mSelectedPeriodCount : v.mSelectedWeekdayCount;
    // Pl 1 puts the weekdays in the rows, so the periods are the columns; otherwise it is the
    // other way round. classTableWidth multiplies by this count and needs it first.
    Jsslkd(s, v);
    v.mTableWidthChars = classTableWidth(src, s, v);
    v.mTableGapChars = std::max(platform::ValInt(s.TxtSpjj), 0);
    // The upper bound is at least 1 thanks to the check above; std::clamp is undefined when the
    // upper bound lies below the lower one.
    v.mTablesPerRow = std::clamp(v.mTablesPerRow, 1, v.mClassTableCount);
    if (askForFittingFont(s, v, 1))
        return;
    if (!viewOnSheet(src))
        prepareTimetableTitles(s, v, w, 0);
    v.mRowsOfTables = viewDivUp(v.mClassTableCount, v.mTablesPerRow);
    // With consecutive dates a weekday row holds a line for each week of the range: 14 days at 5
    // days a week need (14 + 4) / 5 = 3 lines.
    if (v.mConsecutiveDates == 1 && s.Pl == 1 && v.mCellLines < v.mDateRangeWeeks)
        v.mCellLines = viewDivUp(m.gDateRangeDays, std::max(m.gDaysPerWeek, 1));
    v.mTitleRowText.clear();
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mViewCancelled == 1)
        return;
    // Counted again after the horizontal fit, so that it follows the tables per row that now hold:
    // 7 tables make 3 rows at 3 per row and 4 rows at 2.
    v.mRowsOfTables = viewDivUp(v.mClassTableCount, std::max(v.mTablesPerRow, 1));
    // 11: the start of the output.
    if (viewOnSheet(src)) {
        if (!startTimetableSheet(src, s, v, v.mClassTableCount))
            return stopTimetableView(v);
    } else if (s.ChkJbt) {
        // Built only now because it depends on the title indent, the table width and the tables
        // per row, which have to be settled.
        v.mTitleRowText = titleRowText(s, v);
    }
    // 12 to 15: the lists under the tables, the footnote, the height and the page.
    v.mOutsideTeacherRows = 0;
    // Both list heights start from 0, because classTableHeight and the block height below add them
    // whether or not a list is chosen, and a view before this one may have left rows in them.
    v.mOutsideRoomRows = 0;
    if (v.mAppendTeacherList == 1)
        sizeTeacherList(src, s, v);
    if (m.gRoomCount > 0 && v.mAppendRoomList == 1)
        sizeRoomList(src, s, v);
    // Comes before classTableHeight, which adds the footnote lines to the height.
    Jsfz(s, v);
    v.mTableHeightLines = classTableHeight(src, s, v);
    int top = HSbj(s, v, w);
    if (v.mViewCancelled == 1)
        return;
    v.mTableGapLines = platform::ValInt(s.TxtSzjj);
    // On a sheet a negative gap falls back to 2 rows and the view goes on; own printing stops at a
    // negative margin or gap.
    if (viewOnSheet(src)) {
        if (top < 0)
            top = 1;
        if (v.mTableGapLines < 0)
            v.mTableGapLines = 2;
    } else if (top < 0 || v.mTableGapLines < 0) {
        return stopTimetableView(v);
    }
    // 16 and 17: the rows of tables.
    sheetBlocks() = {};
    // The block record has just been emptied, since the loop appends to it and distributeTables
    // reads it afterwards; starts of an earlier view would otherwise stay in front.
    v.mTableRowCount = 1;
    w.setProgress(2);
    const int rows = viewDivUp(v.mClassTableCount, std::max(v.mTablesPerRow, 1));
    // Inside the loop m is the number of the row of tables and hides the model reference of the
    // same name.
    for (int m = 1; m <= rows; ++m) {
        // The tables of this row, counted as the row is written.
        const int inRow = std::min(v.mTablesPerRow, v.mClassTableCount - (m - 1) * v.mTablesPerRow);
        if (viewOnSheet(src)) {
            // Recorded before Xsbjzb moves mTableRowCount on, so that it is the first row of the
            // block.
            sheetBlocks().starts.push_back(v.mTableRowCount);
            Xsbjzb(src, s, v, w, m);
            v.mTablesDone += inRow;
            if (m < v.mRowsOfTables)
                ++v.mTableRowCount;
            // For chosen classes the writing takes the progress from 2 to 82, where
            // layOutSheetPages carries on: 10 of 20 tables done show 10 * 80 / 20 + 2 = 42. Blank
            // tables count up to 100, with the last row taken as full.
            const int total = std::max(blank ? v.mTablesPerRow * v.mRowsOfTables : v.mClassTableCount, 1);
            if (total >= v.mTablesDone)
                w.setProgress(blank ? v.mTablesDone * 100 / total : v.mTablesDone * 80 / total + 2);
        } else {
            // In own printing this field is no sheet row but the space above the row of tables:
            // the length of what HSbjkh returns for the first row, the chosen gap for the later
            // ones.
            v.mTableRowCount = m == 1 ? static_cast<int>(HSbjkh(s, v, w).size()) : v.mTableGapLines;
            // Taken before the titles are added, so that the start of a row of tables includes its
            // titles.
            v.mRowTextStarts.push_back(static_cast<int>(v.mOutputText.size()));
            if (s.ChkJbt)
                v.mOutputText += v.mTitleRowText + v.mLineEnd + v.mLineEnd;
            Xsbjzb(src, s, v, w, m);
            v.mTablesDone += inRow;
            if (m == 1)
                v.mFirstRowTextLength = static_cast<int>(v.mOutputText.size());
            w.setProgress(v.mTablesDone * 78 / std::max(1, v.mRowsOfTables * v.mTablesPerRow) + 2);
        }
        if (v.mViewCancelled == 1)
            return;
    }
    // 18: the pages of the worksheet, or the end of the text.
    sheetBlocks().end = v.mTableRowCount + 1;
    if (viewOnSheet(src)) {
        Fzzbge(s, v);
        const int title = s.ChkJbt ? 1 : 0;
        // The sheet rows from one block to the next. It must agree with what Xsbjzb wrote and with
        // formatCopyRowHeight, or page breaks and copied formats land inside a table. Eight
        // periods, a title and 4 teacher rows give 8 + 1 + 3 + 4 = 16, so the second block starts
        // in row 17.
        const int u = s.Pl == 1 ? v.mSelectedWeekdayCount + title + 4 + v.mOutsideTeacherRows
                + v.mOutsideRoomRows + v.mUnifiedLessonRows + v.mFootnoteLineCount + m.gAppendBellSchedule
                                : v.mSelectedPeriodCount + title + 3 + v.mOutsideTeacherRows
                + v.mOutsideRoomRows + v.mUnifiedLessonRows + v.mFootnoteLineCount + v.mAfterPeriodRows;
        layOutSheetPages(src, s, v, u, 82, 3, w);
    } else {
        Bgjw1(s, v, w);
    }
}

// Gives the width of the overview table. With Pl 1 several days stand side by side, and
// mTablesPerRow is first held to the number of chosen days: 2 days of 8 periods at column width 2
// and a name column of 8 make 8 * 3 * 2 + 8 + 2 = 58. Otherwise each class is a column and
// nameColumn is not used.
int schoolOverviewWidth(const TableSource& src, const PrintWindowState& s, PrintViewState& v, int nameColumn)
{
    const ModelValues& m = src.model;
    if (s.Pl == 1) {
        v.mTablesPerRow = std::clamp(v.mTablesPerRow, 1, std::max(v.mSelectedWeekdayCount, 1));
        return v.mSelectedPeriodCount * (v.mColumnWidthChars + 1) * v.mTablesPerRow + nameColumn + 2;
    }
    int width = (v.mColumnWidthChars + 1) * v.mClassTableCount + 7;
    // Period numbers from 10 on need a second digit.
    if (v.mHalfDayPeriodTotal > 9)
        width += 1;
    if (v.mConsecutiveDates == 1)
        width += v.mDateTextWidth - 1;
    if (m.gAppendBellSchedule == 1)
        width += v.mCellLines == 1 ? 11 : 5;
    return width;
}

// Shows the overview of the chosen classes in one table, written by the builder that
// schoolOverviewTable returns. The sheet branch writes title, date and table and returns; the text
// branch goes on to fit the table to the paper and centre the title.
void Ckxxzb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const ViewBuilder table = schoolOverviewTable();
    // An empty builder ends the view before it has changed any state.
    if (!table)
        return;
    Bxxq(src, s, v);
    Jsnjfw(m, s, v);
    v.mOverviewGrades = HBxnjjh(m, s, v);
    v.mOverviewClasses = HBxbjjh(m, s, v);
    v.mClassTableCount = static_cast<int>(v.mOverviewClasses.size()) / 4;
    Xsbt(src, s, v);
    v.mAutoTitle += QStringLiteral("总课表");
    if (HCqls(s) == 2)
        v.mAutoTitle += QStringLiteral("（临时）");
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(m, s) + v.mAutoTitle);
    const QDate from = HKbqyrq(s);
    // A date that is not valid leaves start empty, so the line then holds only the words "起使用".
    const QString start = v.mConsecutiveDates == 1 ? v.mRangeStartText
        : from.isValid()                           ? DateTextFullWidthPadded(from)
                                                   : QString();
    if (viewOnSheet(src)) {
        v.mTablesPerRow = std::clamp(v.mTablesPerRow, 1, std::max(v.mSelectedWeekdayCount, 1));
        if (!StartExcel() || src.exportBusy == 0)
            return stopTimetableView(v);
        src.sheet->setNumberFormat(CellRange::all(), QStringLiteral("@"));
        // The title box's text heads the sheet, with or without "附标题".
        src.sheet->setText(1, 1, s.TxtBtnr);
        src.sheet->setText(2, 1, start + QStringLiteral("起使用"));
        // Rows 1 and 2 hold the title and the date, so the builder begins in row 3.
        v.mTableRowCount = 3;
        table(src, s, v, w);
        return;
    }
    // The class-name column of the horizontal table is the one the table itself uses, for its width and
    // for the fit of its days to the paper.
    if (s.Pl == 1)
        v.mFirstColumnWidth = schoolOverviewFirstColumnWidth(src, v);
    v.mTableWidthChars = schoolOverviewWidth(src, s, v, v.mFirstColumnWidth);
    v.mLeftMargin = Hzbj(s, v, w);
    // Unlike the other two views, this one also stops when the margin is negative and the flag is
    // not set.
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return stopTimetableView(v);
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    Hgdt(w, v.mCellShowsRoom == 1 ? 1.4 : 2);
    const double free
        = (v.mBodyToTitleRatio * v.mPaperWidthChars - static_cast<double>(s.TxtBtnr.size())) / 2 + 0.5;
    v.mTitleIndent = std::max(0, static_cast<int>(platform::Int(free)));
    Bgkt(src, s, v, w);
    if (v.mViewCancelled == 1)
        return;
    v.mOutputText += HZbjkg(s, v, w);
    BtqkXxzb(v, 14);
    v.mOutputText += start + QStringLiteral("起使用") + v.mLineEnd;
    table(src, s, v, w);
    Bgjw(s, v, w);
    // Tested after the text is complete, so the message comes with a finished table.
    if (v.mPaperWidthChars < v.mTableWidthChars)
        reportTooBig(v,
            QStringLiteral("　　表格宽度是") + NumberText(v.mTableWidthChars)
                + QStringLiteral("个字，纸宽度只有") + NumberText(v.mPaperWidthChars)
                + (s.Pl == 1 ? QStringLiteral(
                       "个字（不含左边距），请减少被选的每排天数（或选择“自动”）或减小左边距或选用更宽的纸。")
                             : QStringLiteral(
                                 "个字（不含左边距），请减少被选的年级班级数或减小左边距或选用更宽的纸。")));
}

// Counts the lines of unified lessons under a teacher or room table and returns the greatest count
// of the tables to be built. Using one number for them all keeps the blocks equally high, which
// the page layout and the format copy rely on.
int unifiedLessonRows(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int tablesToBuild)
{
    const ModelValues& m = src.model;
    if (m.gUnifiedLessonCount <= 0)
        return 0;
    const bool rooms = s.kind() == TimetableKind::Room;
    const QStringList codes = PackedItems(v.mSelectedTeacherRoomCodes, 3);
    const QStringList days = PackedItems(v.mSelectedWeekdays, 2);
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    int most = 0;
    // The caller passes whole rows of tables, for instance 3 * 3 = 9 for 7 tables, so the number
    // of codes limits the loop as well.
    for (int t = 0; t < tablesToBuild && t < codes.size(); ++t) {
        const int code = codes[t].toInt();
        if (code == 0)
            continue;
        QString lessons;
        for (const QString& d : days)
            for (const QString& p : periods) {
                const int xq = d.toInt(), jc = p.toInt();
                const auto& table = rooms ? m.gRoomTimetable : m.gTeacherTimetable;
                if (!table.inBounds({ 1, xq, jc, code }))
                    continue;
                const QString& cell = table(1, xq, jc, code);
                // A "9" at index 3 marks a unified lesson, and the three characters after it are
                // its number: "0019012" gives lesson 12. Seven characters are needed to read that
                // far.
                if (cell.size() >= 7 && cell.at(3) == u'9')
                    lessons += cell.mid(4, 3);
            }
        // A lesson held in several periods gets one line, so its number is counted once.
        RemoveDuplicatePackedCodes(lessons, 3);
        int count = 0;
        for (const QString& n : PackedItems(lessons, 3)) {
            const int i = n.toInt();
            if (i < 1 || i > m.gUnifiedLessonCount)
                continue;
            const QString kind = m.gUnifiedLessons(1, i).trimmed();
            const QString scope = m.gUnifiedLessons(2, i).trimmed();
            // Only kinds 7 and 8 get a line, and only when field 5 is not "班主任" and the scope is
            // longer than 4 characters.
            if ((kind == u"7" || kind == u"8") && m.gUnifiedLessons(5, i).trimmed() != u"班主任"
                && scope != u"0000" && scope.size() > 4)
                ++count;
        }
        most = std::max(most, count);
    }
    return most;
}

double sheetPrintableHeight(const platform::Worksheet& sheet)
{
    const platform::PageSetup& page = sheet.pageSetup();
    const QSizeF paper = platform::paperPoints(page.paperSize);
    // Landscape swaps the sides, so the paper's width becomes the height. A4 is about 595 by 842
    // points; with margins of 40 at top and bottom that leaves 762 upright and 515 across.
    return (page.landscape ? paper.width() : paper.height()) - page.topMargin - page.bottomMargin;
}

// Divides the rows of tables into pages. It finds them by arithmetic alone: the first block must
// start in row 1, each must be blockRows high, and the last row of a block is its gap. A new page
// begins when the page holds mRowsPerPage rows of tables or the next one would not fit in the
// printable height.
void layOutSheetPages(const TableSource& src, const PrintWindowState& s, const PrintViewState& v,
    int blockRows, int progressFrom, int progressSpan, PrintWindow& w)
{
    platform::Worksheet& sheet = *src.sheet;
    // One page wide on the chosen paper first: the orientation decides the height a page has for the rows
    // of tables.
    static const int paperCodes[] = { 9, 8, 12, 13 }; // A4, A3, B4, B5 in the paper list's order
    // Any other choice leaves the paper size the sheet already has.
    if (s.CmbZx >= 0 && s.CmbZx < 4)
        sheet.pageSetup().paperSize = paperCodes[s.CmbZx];
    platform::fitToPageWidth(sheet);
    const int perPage = std::max(v.mRowsPerPage, 1);
    const double room = sheetPrintableHeight(sheet);
    const double gap = v.mExcelBodyRowHeight * v.mTableGapLines;
    // The height of row of tables m without its gap row, the last of its block.
    const auto contentHeight = [&](int m) {
        double h = 0;
        // With 16 rows a block, m = 2 adds up rows 17 to 31 and leaves out gap row 32.
        for (int row = blockRows * (m - 1) + 1; row < blockRows * m; ++row)
            h += sheet.rowHeight(row);
        return h;
    };
    int onPage = 1;
    double used = contentHeight(1);
    for (int m = 1; m <= v.mRowsOfTables; ++m) {
        if (m > 1) {
            const int r = blockRows * (m - 1);
            const double next = contentHeight(m);
            // With room for 700 points, blocks of 330 and a gap of 20, the second block fits at
            // 330 + 20 + 330 = 680 and the third goes to a new page. A block higher than a page
            // fails the test too and gets a page to itself.
            if (onPage >= perPage || used + gap + next > room) {
                // Row r is the gap row above block m, so the break is set at the first row of the
                // block and no table is cut.
                sheet.addPageBreak(r + 1);
                onPage = 1;
                used = next;
            } else {
                // The gap row gets its height only between blocks that share a page, and the
                // height is added to used so that the next test counts it.
                sheet.setRowHeight(r, r, gap);
                ++onPage;
                used += gap + next;
            }
        }
        w.setProgress(progressFrom + progressSpan * m / std::max(v.mRowsOfTables, 1));
    }
}

// Shows teacher or room timetables along the same path as Ckbjkb, but without lists of teachers or
// rooms under the tables. The two kinds differ in their checks, in the codes collected and in the
// third entry of a cell; the rest of the steps serve both.
void Ckjsjshikb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    const bool rooms = s.kind() == TimetableKind::Room;
    // 1: the checks.
    if (!rooms) {
        // Teachers are chosen directly when OptXzjsfs is 0 and through their courses when it is 1,
        // so only the list in use has to have a selection.
        if (s.OptXzjsfs == 0 && !s.ChkQbjs && s.LstJs.selectedCount() == 0) {
            ShowInfo(QStringLiteral("请选择“全部”或在教师框里选择教师！"));
            return stopTimetableView(v);
        }
        if (s.OptXzjsfs == 1 && !s.ChkQbkc && s.LstKc.selectedCount() == 0) {
            ShowInfo(QStringLiteral("请选择“全部”或在课程框里选择课程！"));
            return stopTimetableView(v);
        }
        if (v.mCellShowsRoom == 1 && v.mCellShowsClass == 1 && v.mCellShowsCourse == 0 && !s.ChkBhjm) {
            ShowInfo(
                QStringLiteral("不允许课表内附班级、课表内附教室、课表内不附课程、不包含级名这样的选择！"));
            return stopTimetableView(v);
        }
    } else {
        if (!s.ChkQbjshi && s.LstJshi.selectedCount() == 0) {
            ShowInfo(QStringLiteral("请选择“全部”或在教室框里选择教室！"));
            return stopTimetableView(v);
        }
        if (v.mCellShowsTeacher == 1 && v.mCellShowsClass == 1 && v.mCellShowsCourse == 0 && !s.ChkBhjm) {
            ShowInfo(
                QStringLiteral("不允许课表内附班级、课表内附教师、课表内不附课程、不包含级名这样的选择！"));
            return stopTimetableView(v);
        }
    }
    Bxxq(src, s, v);
    // 2 and 3: the tables, and the question before a long teacher view.
    v.mSelectedTeacherRoomCodes = rooms ? HBxjshijh(m, s) : HBxjsjh(m, s, v);
    // Teacher and room codes have 3 characters each, where class codes have 4.
    v.mSelectedTeacherRoomCount = static_cast<int>(v.mSelectedTeacherRoomCodes.size()) / 3;
    v.mClassTableCount = v.mSelectedTeacherRoomCount;
    if (v.mSelectedTeacherRoomCount == 0) {
        const QString what = rooms ? QStringLiteral("教室") : QStringLiteral("教师");
        ShowInfo(QStringLiteral("没有符合要求的") + what + QStringLiteral("或者被选") + what
            + QStringLiteral("无课！"));
        return stopTimetableView(v);
    }
    v.mRowsPerPage = std::min(v.mRowsPerPage, v.mSelectedTeacherRoomCount);
    v.mTablesPerRow = std::min(v.mTablesPerRow, v.mSelectedTeacherRoomCount);
    // Asked only for own printing with titles in a font or size other than the body's, and only
    // while mFitRun is 0; 120 teachers still pass without the question.
    if (!rooms && v.mSelectedTeacherRoomCount > 120 && s.ChkJbt && !viewOnSheet(src) && v.mFitRun == 0
        && (v.mBodyFontName != v.mTitleFontName || v.mTitleFontSize != v.mBodyFontSize)
        && !AskYesNo(QStringLiteral(
            "　　因为教师人数较多，查看需要较长时间！解决办法：不用标题，或者标题、正文选择不同的字号或字体，"
            "或者导出到Excel打印。继续查看吗？")))
        return stopTimetableView(v);
    // 4 and 5: the title and the geometry of one table.
    composeTimetableTitle(src, s, v, w);
    v.mBodyColumnCount = s.Pl == 1 ? v.mSelectedPeriodCount : v.mSelectedWeekdayCount;
    Jsslkd(s, v);
    // The same sum as for class tables in own printing, used here for sheets as well.
    v.mTableWidthChars = (v.mColumnWidthChars + 1) * v.mBodyColumnCount + v.mFirstColumnWidth + 2;
    v.mTableGapChars = std::max(platform::ValInt(s.TxtSpjj), 0);
    v.mTablesPerRow = std::clamp(v.mTablesPerRow, 1, v.mSelectedTeacherRoomCount);
    if (askForFittingFont(s, v, 1))
        return;
    if (!viewOnSheet(src))
        prepareTimetableTitles(s, v, w, v.mTitleIndentCorrection);
    v.mRowsOfTables = viewDivUp(v.mSelectedTeacherRoomCount, v.mTablesPerRow);
    // A teacher table can also show the room and a room table the teacher; this is 1 when it does.
    const int third = rooms ? v.mCellShowsTeacher : v.mCellShowsRoom;
    const bool both = v.mCellShowsClass == 1 && v.mCellShowsCourse == 1;
    // Class and course on separate lines with a third entry give 1 + 2 = 3 lines; sharing a line
    // they give 2.
    v.mCellLines = third + (both && v.mCourseTeacherSameLine == 0 ? 2 : 1);
    if (v.mConsecutiveDates == 1 && s.Pl == 1 && v.mCellLines < v.mDateRangeWeeks)
        v.mCellLines = v.mDateRangeWeeks;
    // 6 and 7: the horizontal fit and the teacher notes.
    v.mTitleRowText.clear();
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mViewCancelled == 1)
        return;
    v.mRowsOfTables = viewDivUp(v.mSelectedTeacherRoomCount, std::max(v.mTablesPerRow, 1));
    // Stays 0 for room tables or without ChkBwfjs; otherwise it becomes the longest note of the
    // chosen teachers, with full-width blanks not counted.
    v.mTeacherNoteWidth = 0;
    if (!rooms && s.ChkBwfjs)
        for (const QString& code : PackedItems(v.mSelectedTeacherRoomCodes, 3))
            v.mTeacherNoteWidth = std::max(v.mTeacherNoteWidth,
                static_cast<int>(
                    QString(TeacherCoursesText(code.toInt())).remove(platform::kFullBlank).size()));
    // 8 and 9: the start of the output and the rows to build.
    if (viewOnSheet(src)) {
        if (!startTimetableSheet(src, s, v, v.mClassTableCount))
            return stopTimetableView(v);
    } else if (s.ChkJbt) {
        v.mTitleRowText = titleRowText(s, v);
    }
    v.mTableRowCount = 1;
    // Two tables of 40 with a gap of 4 take 84 characters. On paper of 80 they do not fit, as one
    // character is kept free, and the excess reported is 84 - 80 + 1 = 5.
    const int rowWidth = (v.mTablesPerRow - 1) * v.mTableGapChars + v.mTablesPerRow * v.mTableWidthChars;
    const bool fits = v.mPaperWidthChars - 1 >= rowWidth;
    // Every chosen table is built; tables wider than the paper are counted, and the print refuses them.
    const int rows = v.mRowsOfTables;
    if (!viewOnSheet(src) && !fits) {
        v.mTablesTooWide = v.mSelectedTeacherRoomCount;
        v.mTooWideChars = rowWidth - v.mPaperWidthChars + 1;
    }
    w.setProgress(2);
    Jsfz(s, v);
    // 10 to 12: the unified-lesson rows, the height and the vertical fit.
    v.mUnifiedLessonRows = unifiedLessonRows(src, s, v, rows * v.mTablesPerRow);
    // Needs the unified-lesson rows set just above and the footnote lines, so it cannot be moved
    // before them.
    v.mTableHeightLines = teacherRoomTableHeight(src, s, v, third);
    const int top = HSbj(s, v, w);
    if (v.mViewCancelled == 1)
        return;
    v.mTableGapLines = platform::ValInt(s.TxtSzjj);
    if (!viewOnSheet(src) && (v.mTableGapLines < 0 || top < 0))
        return stopTimetableView(v);
    // 13: the rows of tables.
    sheetBlocks() = {};
    for (int m = 1; m <= rows; ++m) {
        // Counted before the row is written, whereas Ckbjkb counts after it: 7 tables at 3 per row
        // make 3, 6 and 7.
        v.mTablesDone += std::min(v.mTablesPerRow, v.mSelectedTeacherRoomCount - (m - 1) * v.mTablesPerRow);
        if (viewOnSheet(src)) {
            sheetBlocks().starts.push_back(v.mTableRowCount);
            XsYpjsjshizb(src, s, v, w, m);
            // The block row has written its unified-lesson lines and footnote: one gap row follows, so
            // that every block row starts where the sheet's formatting lays it out.
            if (m < v.mRowsOfTables)
                ++v.mTableRowCount;
        } else {
            v.mRowTextStarts.push_back(static_cast<int>(v.mOutputText.size()));
            if (s.ChkJbt)
                v.mOutputText += v.mTitleRowText + v.mLineEnd + v.mLineEnd;
            XsYpjsjshizb(src, s, v, w, m);
            if (m == 1)
                v.mFirstRowTextLength = static_cast<int>(v.mOutputText.size());
        }
        if (v.mViewCancelled == 1)
            return;
        // Ends at 80, where layOutSheetPages takes over for a sheet. The number of rows is at
        // least 1 here because a view without tables has returned earlier.
        w.setProgress(2 + 78 * m / rows);
    }
    // 14 and 15: the end of the text, or the pages of the worksheet.
    if (!viewOnSheet(src)) {
        Bgjw1(s, v, w);
        if (!fits)
            reportTooBig(
                v, v.mWidthMsgHead + NumberText(rowWidth - v.mPaperWidthChars + 1) + v.mWidthMsgAdviceFull);
        return;
    }
    sheetBlocks().end = v.mTableRowCount + 1;
    Fzzbge(s, v);
    const int title = s.ChkJbt ? 1 : 0;
    // The block height for the page layout, completed by the footnote lines in the call below: 8
    // periods, a title and 2 unified-lesson rows give 8 + 1 + 3 + 2 = 14.
    const int h = s.Pl == 1
        ? v.mSelectedWeekdayCount + title + 4 + v.mUnifiedLessonRows + m.gAppendBellSchedule
        : v.mSelectedPeriodCount + title + 3 + v.mUnifiedLessonRows;
    // The progress runs to 100 only when the tables stay together; otherwise it stops at 90, with
    // the spreading of the tables still to come.
    layOutSheetPages(src, s, v, h + v.mFootnoteLineCount, 80, s.CmbKbfbfs == 0 ? 20 : 10, w);
}

// Joins the cells of consecutive lessons that the row writers noted in mMergeCells. It has to run
// after the tables are written and before distributeTables, and does nothing for own printing or
// without ChkLpkhb.
void mergeConsecutiveLessons(const TableSource& src, const PrintWindowState& s, PrintViewState& v)
{
    if (!s.ChkLpkhb || !viewOnSheet(src) || !src.sheet)
        return;
    // The smaller of the two numbers keeps the loop inside the vector when mMergeCount is greater
    // than its size.
    const int count = std::min(v.mMergeCount, static_cast<int>(v.mMergeCells.size()));
    for (int i = 0; i < count; ++i) {
        const MergeCell& m = v.mMergeCells[static_cast<std::size_t>(i)];
        // Rows and columns count from 1, and extraCells is the number of cells beyond the first,
        // so an entry with less than 1 has nothing to join.
        if (m.column < 1 || m.row < 1 || m.extraCells < 1)
            continue;
        // With Pl 1 the periods run across, so row 5, column 3 with 1 extra cell joins columns 3
        // and 4; otherwise it joins rows 5 and 6.
        const CellRange range = s.Pl == 1 ? CellRange(m.row, m.column, m.row, m.column + m.extraCells)
                                          : CellRange(m.row, m.column, m.row + m.extraCells, m.column);
        // A range cutting another merged area is refused by the sheet and the view goes on without it.
        src.sheet->merge(range);
    }
}

// For callers that hold no TableSource: the weekdays are taken from the source that
// programTableSource returns.
void Bxxq(const PrintWindowState& s, PrintViewState& v)
{
    Bxxq(programTableSource(), s, v);
}

void mergeConsecutiveLessons(const PrintWindowState& s, PrintViewState& v)
{
    mergeConsecutiveLessons(programTableSource(), s, v);
}

} // namespace output
