/*
 * Lists for each covered room its weekly periods and the courses held there, with the classes of
 * each course and their period counts. Ckjshisk prepares the title and the last column's width and
 * then hands over to the text or the worksheet writer. Both writers go through the rooms the same
 * way: Jshisksj packs a room's lessons into strings, roomCourseRows spreads them into
 * mRoomCourseTable and returns the total, and roomEntryText reads single entries from that table.
 * The table holds one room at a time, so a room must be written before the next one is loaded.
 */
#include "output/reports/RoomUsageTable.h"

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
#include "platform/Errors.h"
#include "platform/PageFit.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>

using namespace Module1;
using platform::CellRange;
using platform::kCrLf;

namespace output {

namespace {

constexpr int kRoomUsageMaxLastColumnItem = 30; // the largest entry of the last-column width list

int roomUsageClassCount(const ModelValues& model, int grade)
{
    // A grade code outside the array counts as a grade without classes, which spares the loop in
    // Jshisksj a range check.
    return grade >= 1 && grade <= kMaxGradeCode ? model.gClassesPerGrade[grade] : 0;
}

// The number of rooms the report covers.
int roomUsageRoomCount(const ModelValues& model, const PrintWindowState& s)
{
    // With single rooms chosen the count is that of the list's selection, and 0 makes Ckjshisk
    // stop with a message.
    return s.ChkQbjshi ? model.gRoomCount : s.LstJshi.selectedCount();
}

QString roomUsagePadded(const QString& text, int width)
{
    // Longer text is returned uncut, so a name wider than its column would shift the bars behind
    // it.
    return text.size() < width ? text + platform::FullBlanks(static_cast<int>(width - text.size())) : text;
}

// "共有１２间教室　全周共４０节".
QString roomUsageCountLine(const ModelValues& model, int rooms)
{
    // The second number is the size of the weekly timetable, not the sum of the rooms' lessons: 8
    // periods on 5 days give 40.
    return QStringLiteral("共有") + ToFullWidth(NumberText(rooms)) + QStringLiteral("间教室　全周共")
        + ToFullWidth(NumberText(model.gPeriodsPerDay * model.gDaysPerWeek)) + QStringLiteral("节");
}

// The width of the class-list column: the number shown in the list, or with "自动" the largest multiple
// of a class entry's width (class name, separator and two digits) that the line leaves, between one
// and thirty entries.
int roomUsageLastColumnWidth(const ModelValues& model, const PrintWindowState& s, const PrintViewState& v)
{
    const int typed = platform::ValInt(s.CmbMlzs.text);
    // A number from the list is taken as it is, without regard to the paper; writeRoomUsageText
    // later refuses a table that has become too wide.
    if (typed > 0)
        return typed;
    const int code = v.mAppendHeadOrCode == 1 ? reportDigitCount(model.gRoomCount) + 1 : 0;
    // With paper 80, no number column, room names of 5 and course names of 4, the rest is 80 - 1 -
    // 5 - 4 - 7 = 63. Class names of 4 make an entry 7 wide, so 9 entries fit and the column is
    // 63. The whole table is then 79 wide.
    const int rest
        = v.mPaperWidthChars - 1 - code - model.gPrintRoomNameWidth - model.gPrintCourseNameWidth - 7;
    const int entry = std::max(model.gPrintClassNameWidth + 3, 1);
    // A rest that is too small or negative still yields one entry, so the column has a usable
    // width and the paper check reports the problem.
    const int items = std::clamp(rest / entry, 1, kRoomUsageMaxLastColumnItem);
    return items * entry;
}

// The header of the class-list column for width w.
QString roomUsageClassListHeader(int w)
{
    const QString full = QStringLiteral("上课班级及其节数");
    if (w >= 8) {
        // An odd excess puts the extra blank behind the text: at width 11 there is 1 blank before
        // it and 2 after it.
        const int before = (w - 8) / 2;
        return platform::FullBlanks(before) + full + platform::FullBlanks(w - 8 - before);
    }
    if (w == 7)
        return QStringLiteral("上课班级及节数");
    return QStringLiteral("上课班级节数").left(std::max(w, 0));
}

// The header of a column of width w with a first and a last character, blanks between.
QString roomUsageSpreadHeader(const QString& first, const QString& last, int w)
{
    // With a width of 1 there is room for one character, and the last one is dropped.
    if (w <= 1)
        return first;
    return first + platform::FullBlanks(w - 2) + last;
}

// The weekly total in the two-character periods column. A total of 100 or more is written in
// half-width digits, which take two full-width places with a half-width blank.
QString roomUsageTotalText(int total)
{
    if (total < 100)
        return FullWidthNumberBlankPadded(2, total);
    // Four half-width characters are as wide as the two full-width ones of the column, so "120"
    // with its blank keeps the bars aligned.
    return QString::number(total).leftJustified(4, QLatin1Char(' '));
}

// The cells of a course row that follows the first: the room's cells blank up to the course column.
QString roomUsageBlankLead(const ModelValues& model, const PrintViewState& v)
{
    // The bars and widths here repeat the start of a room's first row; a column added there has to
    // be added here too, or the later course rows shift.
    QString out = model.gTableColumnBars[1];
    if (v.mAppendHeadOrCode == 1)
        out += platform::FullBlanks(reportDigitCount(model.gRoomCount)) + model.gTableColumnBars[0];
    out += platform::FullBlanks(model.gPrintRoomNameWidth) + model.gTableColumnBars[1]
        + platform::FullBlanks(2) + model.gTableColumnBars[1];
    return out;
}

enum class RoomUsageEnd { Done, Cancelled };

// Writes the course rows of the room into the text, the first one continuing the current line.
RoomUsageEnd writeRoomUsageCourseRows(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int courses)
{
    const ModelValues& model = src.model;
    const int W = v.mLastColumnWidth;
    const QString thick = model.gTableColumnBars[1];
    const QString thin = model.gTableColumnBars[0];
    QString& out = v.mOutputText;
    // `filled` is the number of characters already in the class column of this line; the rest is
    // filled with blanks so that the right border lines up.
    const auto endLine
        = [&](int filled) { out += platform::FullBlanks(std::max(W - filled, 0)) + thick + kCrLf; };
    for (int h = 1; h <= courses; ++h) {
        out += roomUsagePadded(
                   HKcm(model, v, v.mRoomCourseTable(h, 0, 1).toInt()), model.gPrintCourseNameWidth)
            + thin;
        // The packed class codes take four characters each. There is at least one for each course,
        // because Jshisksj adds to the items whenever it adds to the courses; the row's line end
        // is written with the last entry and depends on this.
        const int n = static_cast<int>(v.mRoomCourseTable(h, 0, 2).size() / 4);
        QString filled;
        for (int i = 1; i <= n; ++i) {
            QString entry = roomEntryText(src, s, v, h, i);
            // The look-ahead further down breaks the line before an entry that does not fit, so
            // this condition holds just for an entry at the start of a line that is by itself
            // wider than the column.
            if (filled.size() + entry.size() > W) {
                // With this class-name choice the build is given up and the user is advised to
                // take the short names; with the others the entry is cut into pieces.
                if (s.OptBjm == 1) {
                    ShowInfo(QStringLiteral(
                        "　　打印纸的宽度不够，请把“班级名”改用“简称”试一试，还可以改用宽度更大的打印纸。"));
                    w.setProgress(0);
                    // The flag tells the callers that the text is incomplete; the enum result
                    // alone ends just the loops over courses and rooms.
                    v.mViewCancelled = 1;
                    return RoomUsageEnd::Cancelled;
                }
                // A short-named entry longer than the whole column (a unified lesson's class list) is
                // wrapped over continuation lines, so the table stays aligned.
                while (entry.size() > W) {
                    out += entry.left(W);
                    endLine(W);
                    Qwlk(model, s, v, w);
                    entry = entry.mid(W);
                }
            }
            filled += entry;
            const QString next = i < n ? roomEntryText(src, s, v, h, i + 1) : QString();
            // The 1 is the separator "；". With a column of 20 and entries of 7, two entries fill 7
            // + 1 + 7 = 15; a third would need 23, so the line ends there with 5 blanks and no
            // separator.
            if (i < n && filled.size() + 1 + next.size() > W) {
                out += entry;
                endLine(static_cast<int>(filled.size()));
                Qwlk(model, s, v, w);
                filled.clear();
            } else if (i == n) {
                out += entry;
                endLine(static_cast<int>(filled.size()));
                filled.clear();
                // The blank lead is written just when another course follows. After the last
                // course the caller goes on with a rule, which starts a line of its own.
                if (h < courses)
                    out += HZbjkg(s, v, w) + roomUsageBlankLead(model, v);
            } else {
                out += entry + QStringLiteral("；");
                filled += QStringLiteral("；");
            }
        }
    }
    return RoomUsageEnd::Done;
}

void writeRoomUsageText(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& countLine)
{
    const ModelValues& model = src.model;
    const bool code = v.mAppendHeadOrCode == 1;
    const int digits = reportDigitCount(model.gRoomCount);
    // The fixed 1 + 6 covers five bars and the two characters of the periods column. The optional
    // number column adds its digits and one bar.
    v.mTableWidthChars = (code ? digits + 1 : 0) + 1 + model.gPrintRoomNameWidth + model.gPrintCourseNameWidth
        + v.mLastColumnWidth + 6;
    if (v.mPaperWidthChars < v.mTableWidthChars) {
        reportTooBig(v,
            v.mWidthMsgHead + NumberText(v.mTableWidthChars - v.mPaperWidthChars) + v.mWidthMsgAdvice
                + QStringLiteral("也可以减少“末列字数”，“末列字数”最好选择“自动”。"));
        // Unlike a mere notice, this stops the build before a line is written, so the user can
        // choose a smaller last column or wider paper.
        v.mViewCancelled = 1;
        return;
    }
    w.setPreviewWidth(static_cast<int>(HZkd(s)));
    v.mLeftMargin = Hzbj(s, v, w);
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return;
    Hgdt(w, 2);

    // A title wider than the paper would give a negative indent, so 0 is the least.
    v.mTitleIndent = std::max(
        platform::CInt(
            (v.mBodyToTitleRatio * v.mPaperWidthChars - static_cast<double>(s.TxtBtnr.size())) / 2),
        0);
    Bgkt(s, v, w);
    if (v.mViewCancelled == 1)
        return;
    // The mark is set after Bgkt has written the heading, so that the count of line ends at the
    // close covers just the lines from here on.
    const qsizetype bodyStart = v.mOutputText.size();
    QString& out = v.mOutputText;
    const QString thick = model.gTableColumnBars[1];
    const QString thin = model.gTableColumnBars[0];

    out += HZbjkg(s, v, w);
    // The count line is centred over the table, not over the paper; when it is wider than the
    // table it starts at the margin.
    if (v.mTableWidthChars > countLine.size())
        out += platform::FullBlanks(platform::CInt((v.mTableWidthChars - countLine.size()) / 2.0));
    out += countLine + kCrLf;

    Jsrkfgbx(model, s, v, w, QStringLiteral("┏"), QStringLiteral("━"), QStringLiteral("┳"),
        QStringLiteral("┯"), QStringLiteral("┓"), v.mLastColumnWidth);
    out += HZbjkg(s, v, w) + thick;
    if (code) {
        // The heading has as many characters as the number column has digits, up to three.
        out += digits == 1 ? QStringLiteral("号")
            : digits == 2  ? QStringLiteral("序号")
                           : QStringLiteral("序　号");
        out += thin;
    }
    out += roomUsageSpreadHeader(QStringLiteral("教"), QStringLiteral("室"), model.gPrintRoomNameWidth)
        + thick + QStringLiteral("节数") + thick
        + roomUsageSpreadHeader(QStringLiteral("课"), QStringLiteral("程"), model.gPrintCourseNameWidth)
        + thin + roomUsageClassListHeader(v.mLastColumnWidth) + thick + kCrLf;
    Jsrkfgbx(model, s, v, w, QStringLiteral("┣"), QStringLiteral("━"), QStringLiteral("╋"),
        QStringLiteral("┿"), QStringLiteral("┫"), v.mLastColumnWidth);

    int written = 0;
    // q is a room number when the report covers all rooms and otherwise a position in the room
    // list; Jshisksj tells the two apart.
    for (int q = 1; q <= model.gRoomCount; ++q) {
        const RoomUsage room = Jshisksj(model, s, v, q);
        if (room.skipped)
            continue;
        const int courses = static_cast<int>(room.courses.size() / 3);
        // A room without lessons is listed just when all rooms are covered and ChkHwkkb is set.
        if (courses > 0 || (s.ChkQbjshi && s.ChkHwkkb)) {
            // This call fills mRoomCourseTable for the room and has to come before its course rows
            // are written.
            const int total = roomCourseRows(v, room);
            // The thin rule is written before a room instead of after it, so rooms left out
            // produce no doubled rule and the bottom rule follows the last room directly.
            if (written > 0)
                Jsrkfgbx(model, s, v, w, QStringLiteral("┠"), QStringLiteral("─"), QStringLiteral("╂"),
                    QStringLiteral("┼"), QStringLiteral("┨"), v.mLastColumnWidth);
            if (s.ChkJkhfs[1])
                Khj(model, s, v, w);
            out += HZbjkg(s, v, w) + thick;
            if (code)
                out += FullWidthNumberZeroPadded(digits, room.room) + thin;
            out += roomUsagePadded(HJshim(model, v, room.room), model.gPrintRoomNameWidth) + thick
                + roomUsageTotalText(total) + thick;
            // A room without courses gets one row with empty cells. The course writer would end no
            // line for it, since its loop would not run.
            if (total == 0 || courses == 0) {
                out += platform::FullBlanks(model.gPrintCourseNameWidth) + thin
                    + platform::FullBlanks(v.mLastColumnWidth) + thick + kCrLf;
            } else if (writeRoomUsageCourseRows(src, s, v, w, courses) == RoomUsageEnd::Cancelled) {
                // No bottom rule or footer follows a cancelled build; mViewCancelled is already
                // set.
                return;
            }
            if (s.ChkJkhfs[2])
                Khj(model, s, v, w);
            ++written;
        }
        w.setProgress(100 * q / std::max(model.gRoomCount, 1));
    }
    // The bottom rule closes the table after the last room written, whether or not the report's last
    // room had lessons.
    Jsrkfgbx(model, s, v, w, QStringLiteral("┗"), QStringLiteral("━"), QStringLiteral("┻"),
        QStringLiteral("┷"), QStringLiteral("┛"), v.mLastColumnWidth);
    // The lines are counted from the finished text, which also takes in the continuation lines of
    // long class lists.
    v.mTableRowCount += static_cast<int>(v.mOutputText.mid(bodyStart).count(kCrLf));
    Bgjw(s, v, w);
}

void writeRoomUsageSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, const QString& countLine)
{
    const ModelValues& model = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const int code = v.mAppendHeadOrCode == 1 ? 1 : 0;
    sheet.setWrapText(CellRange::cell(1, 1), false);
    sheet.setText(1, 1, s.TxtBtnr);
    sheet.setText(2, 1, countLine);

    // L is the last column. A class takes two columns, name and periods, so the columns from
    // firstEntry to L must be even in number. Width 63 and class names of 4 give 126 / 8 + 3 = 18,
    // made odd as 19: columns 4 to 19 hold 8 classes. With the number column it is 19, then 20,
    // for columns 5 to 20.
    int L = (2 * v.mLastColumnWidth) / std::max(model.gClassNameWidth + 4, 1) + code + 3;
    if (L % 2 == 0)
        ++L;
    L += code;
    const int firstEntry = code + 4;

    if (code == 1)
        sheet.setText(4, 1, QStringLiteral("序号"));
    sheet.setText(4, code + 1, QStringLiteral("教室"));
    sheet.setText(4, code + 2, QStringLiteral("节数"));
    sheet.setText(4, code + 3, QStringLiteral("课程"));
    sheet.setText(4, firstEntry, QStringLiteral("班级及节数"));
    platform::repeatHeadingRows(sheet, 4, 4); // on every printed page
    // "@" is the text format; it is set before the cells are filled so that class names and counts
    // made of digits stay as written.
    sheet.setNumberFormat(CellRange::columns(code + 2, code + 2), QStringLiteral("@"));
    sheet.setNumberFormat(CellRange::columns(firstEntry, std::max(L, 15)), QStringLiteral("@"));
    // The records start below the heading in row 4; from here on the field holds the next free
    // row.
    v.mTableRowCount = 5;

    for (int q = 1; q <= model.gRoomCount; ++q) {
        const RoomUsage room = Jshisksj(model, s, v, q);
        const int courses = static_cast<int>(room.courses.size() / 3);
        if (!room.skipped && (courses > 0 || s.ChkHwkkb)) {
            // The course table is filled here for the loops below, which read it row by row.
            const int total = roomCourseRows(v, room);
            int r = v.mTableRowCount;
            if (code == 1)
                sheet.setNumber(r, 1, room.room);
            sheet.setText(r, code + 1, platform::Trim(HJshim(model, v, room.room)));
            sheet.setText(r, code + 2, QString::number(std::max(total, 0)));
            // A room without lessons still takes one row with its border, and its course and class
            // cells stay empty.
            if (total < 1 || courses == 0) {
                ExcelRowBorders(r, 1, L, 4, 1);
                ++r;
            } else {
                for (int h = 1; h <= courses; ++h) {
                    sheet.setText(
                        r, code + 3, platform::Trim(HKcm(model, v, v.mRoomCourseTable(h, 0, 1).toInt())));
                    const int n = static_cast<int>(v.mRoomCourseTable(h, 0, 2).size() / 4);
                    int c = firstEntry;
                    for (int i = 1; i <= n; ++i) {
                        const QString entry = roomEntryText(src, s, v, h, i);
                        // The last blank separates the class name from its period count, so a name
                        // containing blanks stays whole. An entry without a blank goes into the
                        // first column of the pair and leaves the second empty.
                        const qsizetype blank = entry.lastIndexOf(QLatin1Char(' '));
                        sheet.setText(r, c, blank < 0 ? entry : entry.left(blank));
                        if (blank >= 0)
                            sheet.setText(r, c + 1, entry.mid(blank + 1));
                        // The pair that starts at L - 1 is the last one of a row. With L = 19 the
                        // pairs start at 4, 6 and so on up to 18, and a further class continues at
                        // firstEntry one row down.
                        if (i < n && c >= L - 1) {
                            ++r;
                            c = firstEntry;
                        } else if (i == n && h == courses) {
                            // The row border is drawn just under the room's last row, so the rows
                            // of one room stay together as a block.
                            ExcelRowBorders(r, 1, L, 4, 1);
                            ++r;
                        } else if (i == n) {
                            ++r;
                        } else {
                            c += 2;
                        }
                    }
                }
            }
            // r already points behind the room's last row, which makes it the first row of the
            // next room.
            v.mTableRowCount = r;
        }
        w.setProgress(60 * q / std::max(model.gRoomCount, 1));
    }

    // If no room was written this is 4, the heading row itself.
    const int lastRow = v.mTableRowCount - 1;
    // A very narrow last column can leave L in front of firstEntry; there is nothing to merge
    // then.
    if (L > firstEntry)
        sheet.merge(CellRange(4, firstEntry, 4, L));
    w.setProgress(65);
    Jsjshiqkbdcgs(model, sheet, s, v, w, L);
    w.setProgress(85);
    sheet.setHorizontalAlignment(CellRange::all(), platform::hAlignFromExcel(3));
    for (int c = 1; c <= code + 2; ++c)
        ExcelColumnRightBorders(4, lastRow, c, 1);
    w.setProgress(90);
    ExcelColumnRightBorders(4, lastRow, code + 4, 2);
    w.setProgress(95);
    // f + code is the periods column of a pair, so the lines fall between classes. The loop stops
    // at L - 2 because the last pair needs no dividing line.
    for (int f = 5; f <= L - 2; f += 2)
        ExcelColumnRightBorders(4, lastRow, f + code, 1);
    // Column width 0 hides the period counts when they are not wanted; the values stay in the
    // sheet.
    if (!s.ChkBhjm)
        for (int c = code + 5; c <= L; c += 2)
            sheet.setColumnWidth(c, c, 0);
    sheet.select(CellRange::cell(4, 1));
    w.setProgress(100);
}

} // namespace

// Collects the lessons held in one room as packed strings with fields of fixed width. Course
// entries of the classes come first, then the unified lessons, and sorting brings them together by
// course. A room that is not wanted comes back with `skipped` set and its strings empty, so
// callers have to test that flag before using the room number.
RoomUsage Jshisksj(const ModelValues& model, const PrintWindowState& s, PrintViewState& v, int q)
{
    RoomUsage u;
    if (s.ChkQbjshi) {
        if (q < 1 || q > model.gRoomCount) {
            u.skipped = true;
            return u;
        }
        u.room = q;
    } else {
        const int i = q - 1;
        if (i < 0 || i >= s.LstJshi.items.size() || !s.LstJshi.isSelected(i)) {
            u.skipped = true;
            return u;
        }
        // Each selected room met raises the count, so it has to start from 0 for a build; Ckjshisk
        // resets it.
        ++v.mSelectedRoomsSeen;
        // A list entry starts with the room's number in three characters.
        u.room = platform::ValInt(s.LstJshi.items[i].left(3));
    }

    for (int g = model.gFirstGrade; g <= model.gLastGrade; ++g)
        for (int c = 1; c <= roomUsageClassCount(model, g); ++c)
            for (int r = 1; r <= model.gClassCourseCount(g, c); ++r) {
                // In the class data field 1 is the course, field 3 the weekly periods and field 5
                // the room. Entries with no periods are left out.
                const int periods = model.gClassCourseData(r, 3, g, c);
                if (model.gClassCourseData(r, 5, g, c) != u.room || periods < 1)
                    continue;
                const int course = model.gClassCourseData(r, 1, g, c);
                // Course 12 in grade 1, class 3, with 4 periods becomes "012010304". The readers
                // cut the item by position, so a field must not outgrow its width.
                u.items += NumberZeroPadded(3, course) + NumberZeroPadded(2, g) + NumberZeroPadded(2, c)
                    + NumberZeroPadded(2, periods);
                u.courses += NumberZeroPadded(3, course);
            }

    const QString roomCode = NumberZeroPadded(3, u.room);
    for (int n = 1; n <= model.gUnifiedLessonCount; ++n) {
        const QString rooms = model.gUnifiedLessons(6, n);
        // "000" stands for no room; otherwise the field may name several rooms, three digits each.
        if (rooms == QStringLiteral("000") || !PackedItems(rooms, 3).contains(roomCode))
            continue;
        const int course = platform::ValInt(model.gUnifiedLessons(4, n));
        const QString classes = model.gUnifiedLessons(2, n);
        // The "9" in the place of the grade's first digit marks a unified lesson, followed by its
        // number and its period count. Lesson 7 of course 12 with two packed times gives
        // "012900702".
        const QString item = NumberZeroPadded(3, course) + QStringLiteral("9") + NumberZeroPadded(3, n)
            + NumberZeroPadded(2, static_cast<int>(model.gUnifiedLessons(3, n).size() / 4));
        // The item is repeated for each class the lesson names, and "0000" counts as one. An empty
        // class field gives 0 repeats, so such a lesson does not appear at all.
        const qsizetype times = classes == QStringLiteral("0000") ? 1 : classes.size() / 4;
        for (qsizetype k = 0; k < times; ++k) {
            u.items += item;
            u.courses += NumberZeroPadded(3, course);
        }
    }

    SortPackedCodes(u.items, 9);
    // The list without duplicates serves the printed entries, while `items` keeps the repeats
    // because the total counts repeated class entries.
    u.distinctItems = u.items;
    RemoveDuplicatePackedCodes(u.distinctItems, 9);
    RemoveDuplicatePackedCodes(u.courses, 3);
    SortPackedCodes(u.courses, 3);
    return u;
}

// Spreads the packed items of a room over mRoomCourseTable and returns the weekly total. Row h
// belongs to the h-th course: cell (h, 0, 1) holds its code, (h, 0, 2) its class codes in a run,
// and (h, j, 1) and (h, j, 2) the code and periods of its j-th entry. What the table held for the
// room before is replaced.
int roomCourseRows(PrintViewState& v, const RoomUsage& room)
{
    const QStringList courses = PackedItems(room.courses, 3);
    const QStringList distinct = PackedItems(room.distinctItems, 9);
    int widest = 0;
    // The largest number of entries of one course is found first, since it sets the table's second
    // dimension; index 0 is kept for the course itself.
    for (const QString& course : courses)
        widest = std::max(widest,
            static_cast<int>(std::count_if(distinct.begin(), distinct.end(),
                [&](const QString& item) { return item.left(3) == course; })));
    auto& table = v.mRoomCourseTable;
    table.redim(
        { { 0, std::max(30, static_cast<int>(courses.size())) }, { 0, std::max(40, widest) }, { 0, 3 } });

    for (int h = 1; h <= courses.size(); ++h) {
        const QString& course = courses[h - 1];
        table(h, 0, 1) = course;
        int j = 0;
        for (const QString& item : distinct) {
            if (item.left(3) != course)
                continue;
            ++j;
            // The text is appended to, so the cell has to be empty after the redim above. From
            // "012010304" the class code "0103" is added here, and "04" becomes the entry's period
            // count.
            table(h, 0, 2) += item.mid(3, 4);
            table(h, j, 1) = item.mid(3, 4);
            table(h, j, 2) = item.right(2);
        }
    }

    // Every class-data entry counts (two entries of one class count both); a unified lesson counts once
    // however many classes it names.
    int total = 0;
    QString unifiedSeen;
    // Two equal items "012010304" count 4 + 4 = 8, while three repeats of "012900702" count 2
    // once, because the key "0129007" has been seen. The total is then 10.
    for (const QString& item : PackedItems(room.items, 9)) {
        const int periods = item.right(2).toInt();
        if (item[3] != QLatin1Char('9')) {
            total += periods;
        } else if (!PackedItems(unifiedSeen, 7).contains(item.left(7))) {
            unifiedSeen += item.left(7);
            total += periods;
        }
    }
    return total;
}

QString roomEntryText(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int h, int i)
{
    const ModelValues& model = src.model;
    QString text;
    Bjmjh(src, s, v, h, i, text);
    // The character is removed here, before the text is returned, so that the line breaking in the
    // text table measures the entry as it will appear.
    if (model.gSchoolType == 7)
        text.remove(QStringLiteral("小"));
    return text;
}

// Builds the whole report for either output. The title, the room count and the last column's width
// are settled before the split, because both writers read them. The text writer reports a stop
// through mViewCancelled; the worksheet writer runs inside writeReportSheet, which starts the
// export and deals with a failure while writing.
void Ckjshisk(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& model = src.model;
    v.mSelectedRoomsSeen = 0;
    Xsbt(s, v);
    v.mAutoTitle += QStringLiteral("教室上课情况表");
    if (s.OptQdbtnrfs == 0)
        w.setTxtBtnr(HXxm(model, s) + v.mAutoTitle);

    const int rooms = roomUsageRoomCount(model, s);
    if (rooms == 0) {
        ShowInfo(QStringLiteral("没有符合要求的教室！"));
        // A stopped view ends an export under way (the view's endStoppedExport): nothing was started here.
        v.mViewCancelled = 1;
        return;
    }
    const QString countLine = roomUsageCountLine(model, rooms);
    // The column width has to be stored before either writer starts: the text writer derives the
    // table width from it, the worksheet writer the number of columns.
    v.mLastColumnWidth = roomUsageLastColumnWidth(model, s, v);

    if (!src.toSheet) {
        writeRoomUsageText(src, s, v, w, countLine);
        return;
    }
    writeReportSheet(QStringLiteral("教室上课情况表"), [&] { writeRoomUsageSheet(src, s, v, w, countLine); });
}

} // namespace output
