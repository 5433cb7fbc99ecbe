/*
 * Lists recorded substitute lessons, either as one table or as a notice per lesson to the
 * substitute teacher, in plain text or on a worksheet. CkLsdaik zeroes the per-teacher counts,
 * loads the records and picks one of four writers by src.toSheet and s.ChkZhlsdktz. Each writer
 * runs substSelectedLessons once, which filters the lessons and fills those counts on the way, so
 * the count lists under the tables have to be written after it. The selected lessons point into
 * the record list that CkLsdaik holds. mTableRowCount carries the current line or sheet row from
 * step to step.
 */
#include "output/reports/SubstitutionTable.h"

#include "changes/ChangeNotices.h"
#include "core/DateRange.h"
#include "core/ExcelHelpers.h"
#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Messages.h"
#include "core/Model.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/reports/RecordTables.h"
#include "output/reports/ReportSteps.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/Clock.h"
#include "platform/PageFit.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <algorithm>

using namespace Module1;
using changes::ChangeRecord;
using changes::RecordedLesson;
using platform::CellRange;
using platform::kFullBlank;

namespace output {

namespace {

// Shown by the two text writers when no lesson is selected; the worksheet writers show the next
// one.
const QString substKNothingInText = QStringLiteral("没有符合条件的临时代课记录或临时代课记录文件格式错误！");
const QString substKNothingOnSheet = QStringLiteral("没有临时代课记录或该文件格式错误！");

// One substituted lesson as the table lists it.
struct SubstitutedLesson {
    // Both pointers lead into the record vector passed to substSelectedLessons, so that vector
    // must outlive the selection and must not be changed while it is in use.
    const ChangeRecord* record = nullptr;
    const RecordedLesson* lesson = nullptr;
    // Copied for each lesson because the view state's mRecordClassLine is overwritten as soon as
    // the next record is taken.
    QString classLine; // "多班" for a unified lesson
    int room = 0; // the absent teacher's long-term room, 0 none
};

// The room of the absent teacher's long-term lesson: the last three characters of his layer-1 cell when it
// holds more than a mark; 0 without rooms. A room beyond the school's rooms is reported and dropped.
int substAbsentTeachersRoom(const ModelValues& m, const RecordedLesson& l)
{
    // The bounds test has to come before the cell is read: the lesson's numbers come from a record
    // and need not fit the present timetable.
    if (m.gRoomCount <= 0 || !m.gTeacherTimetable.inBounds({ 1, l.weekday, l.period, l.oldTeacher }))
        return 0;
    const QString& cell = m.gTeacherTimetable(1, l.weekday, l.period, l.oldTeacher);
    // A cell of one character or none carries no room. In a longer cell the room number stands at
    // the end, so one ending in "012" gives room 12.
    const int room = cell.size() > 1 ? platform::ValInt(cell.right(3)) : 0;
    if (room > m.gRoomCount) {
        ShowError(QStringLiteral("原教室号“") + NumberText(room) + QStringLiteral("”大于全校教室数“")
            + NumberText(m.gRoomCount) + QStringLiteral("”，错误！取消该教室。"));
        return 0;
    }
    return room;
}

// A lesson whose weekday, period or courses lie outside the school's tables ends the reading.
bool substUsable(const ModelValues& m, const RecordedLesson& l)
{
    // Later steps use these four values as table indexes without testing them again, so a new
    // index taken from a lesson needs its own test here. Both teachers are left out of it.
    return l.weekday >= 1 && m.gDayLabels.inBounds({ 2, l.weekday }) && l.period >= 1
        && l.period <= kMaxPeriodIndex && m.gCourseNames.inBounds({ l.oldCourse })
        && m.gCourseNames.inBounds({ l.newCourse });
}

// The record loop: values into the window, the date state, the filter (which counts both teachers). The
// leave reason of each lesson stays with its lesson: the reason of a substitution being entered in the
// scheduling window (gLeaveReason) is no business of the table.
std::vector<SubstitutedLesson> substSelectedLessons(const ModelValues& m, const PrintWindowState& s,
    PrintViewState& v, const std::vector<ChangeRecord>& records)
{
    // Taken once before the loop, so that all records are compared with the same day.
    const QString today = DateTextSlashed(platform::today());
    std::vector<SubstitutedLesson> selected;
    // Has to precede the loop, since Pdsfbx judges each lesson by the filter values in the view
    // state.
    takeRecordFilterSelection(m, s, v);
    for (const ChangeRecord& record : records) {
        takeRecordValues(v, record);
        // Must follow takeRecordValues, which sets the values of the record in the view state; in
        // the other order "多班" could be replaced by the record's own class line.
        if (record.isUnifiedLesson())
            v.mRecordClassLine = QStringLiteral("多班");
        for (const RecordedLesson& l : record.lessons) {
            // Leaves both loops, not just this record: lessons selected so far are kept and
            // listed, and no later record is looked at.
            if (!substUsable(m, l))
                return selected;
            const int room = substAbsentTeachersRoom(m, l);
            if (!recordDateStatePasses(s, record, today))
                continue;
            RecordLessonCodes codes = recordLessonCodes(m, l);
            // The substitute teaches in the absent teacher's room, so a filter by room sees the
            // same number on the old and the new side.
            codes.oldRoom = codes.newRoom = room;
            // Pdsfbx also raises the counts of both teachers, so it may be called only once per
            // lesson; a second pass over the records without zeroing the counts would double them.
            if (Pdsfbx(m, s, v, codes))
                selected.push_back({ &record, &l, v.mRecordClassLine, room });
        }
    }
    return selected;
}

QString substClassText(const ModelValues& m, const PrintViewState& v, const SubstitutedLesson& sub, int width)
{
    // A unified lesson shows the fixed word whatever the width; other class lines are shaped by
    // recordClassText for the column.
    return sub.record->isUnifiedLesson() ? QStringLiteral("多班")
                                         : recordClassText(m, v, sub.classLine, width);
}

QString substRoomName(const ModelValues& m, const PrintViewState& v, int room)
{
    // Room 0 means none and gives an empty text, which keeps the column in place in both kinds of
    // output.
    return room > 0 && room <= m.gRoomCount ? HJshim(m, v, room) : QString();
}

// ---- Text table ----------------------------------------------------------------------------------------

QString substDataLine(
    const ModelValues& m, const PrintViewState& v, const RecordColumns& c, const SubstitutedLesson& sub)
{
    const QString thin = m.gTableColumnBars[0], thick = m.gTableColumnBars[1];
    const ChangeRecord& r = *sub.record;
    const RecordedLesson& l = *sub.lesson;
    const QString cls = substClassText(m, v, sub, c.classWidth);
    // A class text that already fills or exceeds the column goes in as it is; only a shorter one
    // is passed through recordCell.
    QString line = thick + (cls.size() >= c.classWidth ? cls : recordCell(cls, c.classWidth)) + thick;
    if (c.writtenDate)
        line += recordDateCell(r.writtenDate, c.dateWidth) + thick;
    line += recordDateCell(r.startDate, c.dateWidth) + thin + recordDateCell(r.endDate, c.dateWidth) + thick;
    line += recordCell(recordWeekdayCell(m, l.weekday, 1), c.weekdayWidth) + thin;
    line += recordCell(PeriodHeading(m, l.period, false), c.periodWidth) + thick;
    // Builds the course, teacher and optional room columns of one side. It is used for the absent
    // teacher and then for the substitute, so both sides stay alike; the bar after the teacher is
    // thin when a room follows and thick when the side ends there.
    const auto group = [&](int course, int teacher) {
        QString g = recordCell(HKcm(m, v, course), c.courseWidth) + thin
            + recordCell(recordTeacherName(m, teacher), c.teacherWidth) + (c.rooms ? thin : thick);
        if (c.rooms)
            g += recordCell(substRoomName(m, v, sub.room), c.roomWidth) + thick;
        return g;
    };
    line += group(l.oldCourse, l.oldTeacher) + group(l.newCourse, l.newTeacher);
    // The reason is not fitted to a column width: an empty one becomes four full blanks, and a
    // two-character one takes the same four places with its two added blanks.
    return line + (l.leaveReason.isEmpty() ? platform::FullBlanks(4) : l.leaveReason + QStringLiteral("　　"))
        + thick;
}

void substWriteTextTable(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<ChangeRecord>& records, int titleIndent)
{
    const RecordColumns c = recordColumns(m, s, v);
    // Asked before any text is written, so a refusal leaves mOutputText as it was.
    if (!recordTextFits(s, v, w, c.lineWidth()))
        return;
    v.mTitleIndent = std::max(titleIndent, 0);
    const QString top = HSbjkh(s, v, w);
    v.mOutputText = top + platform::FullBlanks(v.mTitleIndent) + s.TxtBtnr + v.mLineEnd + v.mLineEnd;
    // The top margin's lines, the title and the empty line under it.
    v.mTableRowCount = static_cast<int>(top.count(v.mLineEnd)) + 2;
    recordTextHeading(m, s, v, w, c, QStringLiteral("请假原因") + m.gTableColumnBars[1]);
    const std::vector<SubstitutedLesson> selected = substSelectedLessons(m, s, v, records);
    for (const SubstitutedLesson& sub : selected) {
        // Each lesson is preceded by a rule, the first one's parting it from the heading. Three
        // lessons thus give three middle rules, and the bottom rule follows once after the loop.
        recordMiddleRule(m, s, v, w);
        v.mOutputText += HZbjkg(s, v, w) + substDataLine(m, v, c, sub) + v.mLineEnd;
        ++v.mTableRowCount;
    }
    // Heading and title are already in mOutputText at this point; the return skips the bottom
    // rule, the counts and recordTextEnd.
    if (selected.empty()) {
        ShowInfo(substKNothingInText);
        return;
    }
    recordBottomRule(m, s, v, w);
    appendSubstitutionCounts(m, s, v, w);
    recordTextEnd(s, v, w);
    w.setProgress(100);
}

// ---- Notices -------------------------------------------------------------------------------------------

void substWriteTextNotices(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<ChangeRecord>& records)
{
    if (!recordTextFits(s, v, w, v.mPaperWidthChars - v.mTableGapChars))
        return;
    const QString top = HSbjkh(s, v, w);
    v.mOutputText = top;
    v.mTableRowCount = static_cast<int>(top.count(v.mLineEnd));
    v.mRecordClassLine.clear();
    const std::vector<SubstitutedLesson> selected = substSelectedLessons(m, s, v, records);
    if (selected.empty()) {
        ShowInfo(substKNothingInText);
        return;
    }
    // At least 1, because the sentence length is divided by it below.
    const int width = std::max(v.mTableWidthChars, 1);
    for (const SubstitutedLesson& sub : selected) {
        const QString sentence
            = substitutionNoticeSentence(m, *sub.record, *sub.lesson, sub.classLine, false);
        const int length = static_cast<int>(sentence.size());
        // The notice is as wide as its sentence, up to the full width, and the heading is moved in
        // by that measure: with l = 40 it gets (40 - 6) / 2 = 17 full blanks, with l of 6 or less
        // none.
        const int l = std::min(width, length);
        const QString margin = HZbjkg(s, v, w);
        v.mOutputText += margin + (l > 6 ? platform::FullBlanks((l - 6) / 2) : QString()) + m.gSchoolShortName
            + QStringLiteral("　临时代课通知") + v.mLineEnd + v.mLineEnd;
        v.mOutputText += margin + recordTeacherName(m, sub.lesson->newTeacher)
            + QStringLiteral("老师：您好！") + v.mLineEnd;
        // Three line ends were written above: the heading's, the empty line's and the greeting's.
        // The count must follow every line end added to the text.
        v.mTableRowCount += 3;
        // The sentence cut at the notice width; a sentence of whole lines ends with an empty line.
        for (int k = 0; k <= length / width; ++k) {
            v.mOutputText += margin + sentence.mid(k * width, width) + v.mLineEnd;
            ++v.mTableRowCount;
        }
        // Called once per notice with the line count already at the end of its sentence, whereas
        // Bgjw2 follows once after the last notice.
        Gktzjs(m, s, v, w);
    }
    Bgjw2(s, v, w);
}

void substWriteSheetNotices(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<ChangeRecord>& records)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    v.mTableRowCount = 0;
    v.mRecordClassLine.clear();
    const std::vector<SubstitutedLesson> selected = substSelectedLessons(m, s, v, records);
    for (const SubstitutedLesson& sub : selected) {
        // Each notice takes six rows counted from r. The first has its heading in row 1, greeting
        // in row 2, sentence in row 3 and a tall row 6; the second starts from r = 6 with its
        // heading in row 7. Gktzjs1 is called with the count at r + 4, and the count is then set
        // to r + 6 whatever that call did to it.
        const int r = v.mTableRowCount;
        sheet.setText(r + 1, 5, m.gSchoolShortName + QStringLiteral("　临时代课通知"));
        sheet.setText(r + 2, 1, recordTeacherName(m, sub.lesson->newTeacher) + QStringLiteral("老师："));
        sheet.setText(r + 3, 1, substitutionNoticeSentence(m, *sub.record, *sub.lesson, sub.classLine, true));
        v.mTableRowCount = r + 4;
        Gktzjs1(m, sheet, v);
        sheet.setRowHeight(r + 6, r + 6, 50);
        v.mTableRowCount = r + 6;
    }
    // Font and fill are laid over the whole sheet after the notices are written, so they replace
    // any font size or name set for a single cell before.
    sheet.setFont(
        CellRange::all(), { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    sheet.setFillColor(CellRange::all(), platform::excelPaletteColor(2));
    sheet.select(CellRange::cell(3, 1));
    if (selected.empty())
        ShowInfo(substKNothingOnSheet);
    w.setProgress(100);
}

// ---- Worksheet table -----------------------------------------------------------------------------------

QStringList substSheetCells(
    const ModelValues& m, const PrintViewState& v, const RecordColumns& c, const SubstitutedLesson& sub)
{
    const ChangeRecord& r = *sub.record;
    const RecordedLesson& l = *sub.lesson;
    // The order and number of entries must match recordSheetHeadings plus the reason column, since
    // substWriteSheetTable places them by index alone. The optional date and room entries
    // therefore depend on the same flags of c that the headings are built from.
    QStringList cells { platform::Trim(substClassText(m, v, sub, c.classWidth)) };
    if (c.writtenDate)
        cells << recordSheetDate(r.writtenDate, v);
    cells << recordSheetDate(r.startDate, v) << recordSheetDate(r.endDate, v);
    cells << (m.gLastWeekday > 7
            ? recordWeekdayCell(m, l.weekday)
            : QString(kFullBlank) + recordWeekdayCell(m, l.weekday, v.mWeekdayNameStyle));
    cells << PeriodHeading(m, l.period, true);
    cells << platform::Trim(HKcm(m, v, l.oldCourse)) << recordTeacherName(m, l.oldTeacher);
    if (c.rooms)
        cells << substRoomName(m, v, sub.room);
    cells << platform::Trim(HKcm(m, v, l.newCourse)) << recordTeacherName(m, l.newTeacher);
    if (c.rooms)
        cells << substRoomName(m, v, sub.room);
    return cells << platform::TrimRight(l.leaveReason);
}

// The counts under the worksheet table: the single-teacher row, or a heading row and one row per teacher
// for the absent teachers and for the substitutes, in the body font size.
void substWriteSheetCounts(
    const ModelValues& m, platform::Worksheet& sheet, PrintWindowState& s, PrintViewState& v, PrintWindow& w);

void substWriteSheetTable(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w,
    const std::vector<ChangeRecord>& records)
{
    const ModelValues& m = src.model;
    platform::Worksheet& sheet = *src.sheet;
    const RecordColumns c = recordColumns(m, s, v);
    const QStringList headings = recordSheetHeadings(c) << QStringLiteral("请假原因");
    const int cols = static_cast<int>(headings.size());
    // Excel keeps entries in cells of the text format "@" as typed, so this comes before the first
    // value is written. The count rows rely on it too: teacher number "007" would otherwise turn
    // into 7.
    sheet.setNumberFormat(CellRange::all(), QStringLiteral("@"));
    sheet.setText(1, 1, s.TxtBtnr);
    v.mTableRowCount = 1;
    v.mRecordClassLine.clear();
    v.mExcelColumn = 1;
    const std::vector<SubstitutedLesson> selected = substSelectedLessons(m, s, v, records);
    for (const SubstitutedLesson& sub : selected) {
        ++v.mTableRowCount;
        // The headings are written along with the first lesson. The count starts at 1 for the
        // title, becomes 2 for the headings and 3 for that lesson; the second lesson goes to row
        // 4. Without lessons no headings appear.
        if (v.mTableRowCount == 2) {
            for (int i = 0; i < cols; ++i)
                sheet.setText(2, i + 1, headings[i]);
            ++v.mTableRowCount;
        }
        const QStringList cells = substSheetCells(m, v, c, sub);
        // An empty entry writes nothing but still uses up its index, so later values stay under
        // their headings.
        for (int i = 0; i < cells.size(); ++i)
            if (!cells[i].isEmpty())
                sheet.setText(v.mTableRowCount, i + 1, cells[i]);
    }
    w.setProgress(10);
    // Without lessons the count is still 1; the lower limit of 2 keeps the ranges that begin at
    // row 2 from running backwards.
    const int last = std::max(v.mTableRowCount, 2);
    A1ztzhyhzd(v);
    sheet.setFont(CellRange(2, 1, last, cols),
        { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) });
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setRowHeight(2, 2, 22.5);
    // Merged before the columns are fitted: Excel's fitting passes over merged cells, so a long
    // title does not widen the first column.
    sheet.merge(CellRange(1, 1, 1, cols));
    ExcelAutoFitColumns();
    sheet.setHorizontalAlignment(CellRange::all(), platform::HAlign::Center);
    ExcelRowBorders(2, 1, cols, 3, 9);
    ExcelRowBorders(2, 1, cols, 4, 2);
    ExcelRowBorders(last, 1, cols, 4, 2);
    // Column of the period: class, start, end, weekday and period make 5, and the written date
    // adds one. Each teacher's side then takes step columns. With written date and rooms the right
    // borders fall after columns 1, 2, 6, 9 and 12, leaving the reason in 13. A new column has to
    // be counted in here as well.
    const int period = c.writtenDate ? 6 : 5;
    const int step = c.rooms ? 3 : 2;
    ExcelColumnRightBorders(2, last, 1, 2);
    if (c.writtenDate)
        ExcelColumnRightBorders(2, last, 2, 2);
    ExcelColumnRightBorders(2, last, period, 2);
    ExcelColumnRightBorders(2, last, period + step, 1);
    ExcelColumnRightBorders(2, last, period + 2 * step, 2);
    sheet.select(CellRange::cell(3, 1));
    // The column names head every printed page of a long table.
    if (!selected.empty())
        platform::repeatHeadingRows(sheet, 2, 2);
    w.setProgress(20);

    // The counts name the date range, so without an end date they are left out even if lessons
    // were listed; the table itself stays on the sheet.
    if (selected.empty() || m.gRangeEndDate.isEmpty()) {
        w.setProgress(0);
        ShowInfo(substKNothingOnSheet);
        return;
    }
    // Comes after borders and column fitting, so the count rows lie outside the frame and their
    // long lines do not stretch the first column.
    substWriteSheetCounts(m, sheet, s, v, w);
    sheet.select(CellRange::cell(1, 1));
    sheet.setWrapText(CellRange::columns(1, 1), false);
    w.setProgress(100);
}

// ---- Counts --------------------------------------------------------------------------------------------

// The teacher of a query by one teacher who has listed lessons, 0 otherwise; `word` "请假" or "代课".
int substSingleTeacher(const PrintWindowState& s, const PrintViewState& v, QString& word, int& count)
{
    // Mode 4 counts a teacher as absent, mode 7 as substitute; in other modes the callers list all
    // teachers. word and count are to be used only when the result is not 0.
    if (s.OptXzjlfs != 4 && s.OptXzjlfs != 7)
        return 0;
    const bool old = s.OptXzjlfs == 4;
    word = old ? QStringLiteral("请假") : QStringLiteral("代课");
    // The filter code must be exactly three characters, such as "007" for teacher 7. The range
    // test after it keeps the number inside the 1000 entries of the count arrays.
    if (v.mRecordFilterCodes.size() != 3)
        return 0;
    const int teacher = platform::ValInt(v.mRecordFilterCodes);
    if (teacher < 0 || teacher > 999)
        return 0;
    count = (old ? v.mRecordOldTeacherCounts : v.mRecordNewTeacherCounts)[std::size_t(teacher)];
    // A teacher without listed lessons also gives 0, and the callers then go on to the full lists.
    return count >= 1 ? teacher : 0;
}

QString substDateWords(const QString& date)
{
    // Cuts by fixed positions, so the date must have a four-digit year and two-digit month and day
    // with one separator between them: "2024/03/05" becomes "2024年3月5日", the number conversion
    // dropping the zeros.
    return date.left(4) + QStringLiteral("年") + NumberText(platform::ValInt(date.mid(5, 2)))
        + QStringLiteral("月") + NumberText(platform::ValInt(date.right(2))) + QStringLiteral("日");
}

QString substRangePhrase(const ModelValues& m)
{
    return QStringLiteral("从") + substDateWords(m.gRangeStartDate) + QStringLiteral("到")
        + substDateWords(m.gRangeEndDate);
}

QString substSingleTeacherSentence(const ModelValues& m, int teacher, const QString& word, int count)
{
    return recordTeacherName(m, teacher) + QStringLiteral("老师从") + m.gRangeStartDate + QStringLiteral("到")
        + m.gRangeEndDate + word + NumberText(count) + QStringLiteral("节");
}

void substWriteSheetCounts(
    const ModelValues& m, platform::Worksheet& sheet, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    QString word;
    int count = 0;
    // A query by one teacher gets a single sentence in place of both lists.
    if (const int teacher = substSingleTeacher(s, v, word, count)) {
        sheet.setText(++v.mTableRowCount, 1, substSingleTeacherSentence(m, teacher, word, count));
        return;
    }
    const int first = v.mTableRowCount + 1;
    const struct {
        const char16_t* title;
        const std::array<int, 1000>* counts;
        int progress;
    } lists[] = { { u"请假节数：", &v.mRecordOldTeacherCounts, 20 },
        { u"代课节数：", &v.mRecordNewTeacherCounts, 60 } };
    for (const auto& list : lists) {
        sheet.setText(++v.mTableRowCount, 1, substRangePhrase(m) + QString::fromUtf16(list.title));
        // The whole sheet was centred earlier; General sets text to the left, so the long phrase
        // starts at the edge of column 1.
        sheet.setHorizontalAlignment(CellRange::cell(v.mTableRowCount, 1), platform::HAlign::General);
        // Entry 0 of the counts is not a teacher's number and is passed over; 999 is the highest
        // number.
        for (int u = 1; u < 1000; ++u) {
            const int n = (*list.counts)[std::size_t(u)];
            if (n > 0) {
                ++v.mTableRowCount;
                sheet.setText(v.mTableRowCount, 1, NumberZeroPadded(3, u));
                sheet.setText(v.mTableRowCount, 2, recordTeacherName(m, u));
                sheet.setText(v.mTableRowCount, 3, NumberText(n));
            }
            // Each list fills 40 points of the bar, from 20 to 60 and from 60 to 100. With 80
            // teachers, number 40 of the first list gives 20 + 40 * 40 / 80 = 40. Numbers beyond
            // the teacher count no longer move it.
            if (u <= m.gTeacherCount && m.gTeacherCount > 0)
                w.setProgress(list.progress + u * 40 / m.gTeacherCount);
        }
    }
    sheet.setFont(CellRange::rows(first, v.mTableRowCount), { .size = static_cast<double>(v.mBodyFontSize) });
}

} // namespace

QString substitutionNoticeSentence(const ModelValues& m, const ChangeRecord& record,
    const RecordedLesson& lesson, const QString& classLine, bool worksheet)
{
    const QDate start = RangeDateOf(record.startDate), end = RangeDateOf(record.endDate);
    const QString absent = recordTeacherName(m, lesson.oldTeacher);
    // Fits between "老师" and "请假": the reason "开会" reads "老师因开会请假", and without one the sentence
    // simply says "老师请假".
    const QString reason
        = lesson.leaveReason.isEmpty() ? QString() : QStringLiteral("因") + lesson.leaveReason;
    const QString cls = changes::ClassNameWithBan(noticeClassText(classLine));
    const QString course = recordCourseName(m, lesson.newCourse);
    const QString period = PeriodLabel(m, lesson.period);
    const auto text = [&](const QDate& d) { return d.isValid() ? DateTextFullWidth(d) : QString(); };
    if (!worksheet) {
        // Compares the formatted dates, so two unreadable dates, both empty, also take the one-day
        // wording. That wording says "这一天" and names no weekday, while the wording for a range
        // needs the lesson's weekday to tell which day is meant.
        if (text(start) == text(end))
            return QStringLiteral("　　") + text(start) + QStringLiteral(" ") + absent
                + QStringLiteral("老师") + reason + QStringLiteral("请假，请您代上 这一天 ")
                + QStringLiteral(" ") + period + QStringLiteral(" 的 ") + cls + QStringLiteral(" ") + course
                + QStringLiteral("。");
        return QStringLiteral("　　") + text(start) + QStringLiteral(" 至 ") + text(end) + QStringLiteral(" ")
            + absent + QStringLiteral("老师") + reason + QStringLiteral("请假，请您代上这期间 ")
            + recordDayName(m, lesson.weekday) + QStringLiteral(" ") + period + QStringLiteral(" 的 ") + cls
            + QStringLiteral(" ") + course + QStringLiteral("。");
    }
    // Qt numbers the days from Monday 1 to Sunday 7, and that number is handed on as the weekday.
    // This is the calendar day of the date itself; the lesson's own weekday appears separately in
    // the range wording.
    const auto day
        = [&m](const QDate& d) { return d.isValid() ? recordDayName(m, d.dayOfWeek()) : QString(); };
    const auto date = [](const QDate& d) { return d.isValid() ? DateText(d) : QString(); };
    if (record.startDate == record.endDate)
        return QStringLiteral("　　") + date(start) + day(start) + absent + QStringLiteral("老师") + reason
            + QStringLiteral("请假，请您代上这一天") + period + QStringLiteral("的") + cls + course
            + QStringLiteral("。");
    // For a range both dates lose their first two characters to shorten the sentence; the one-day
    // wording keeps the date whole.
    return QStringLiteral("　　") + date(start).mid(2) + day(start) + QStringLiteral("至") + date(end).mid(2)
        + day(end) + absent + QStringLiteral("老师") + reason + QStringLiteral("请假，请您代上这期间")
        + recordDayName(m, lesson.weekday) + period + QStringLiteral("的") + cls + course
        + QStringLiteral("。");
}

void appendSubstitutionCounts(const ModelValues& m, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const QString margin = HZbjkg(s, v, w);
    QString word;
    int count = 0;
    // Tested before the date range, so the sentence for one teacher is written even when the range
    // has no end date.
    if (const int teacher = substSingleTeacher(s, v, word, count)) {
        v.mOutputText += margin + kFullBlank + substSingleTeacherSentence(m, teacher, word, count)
            + v.mLineEnd + v.mLineEnd;
        v.mTableRowCount += 2;
        return;
    }
    // Guards the steps below, which cut the range dates into parts and count the days between
    // them.
    if (m.gRangeEndDate.isEmpty()) {
        v.mOutputText += margin + QStringLiteral("　没有符合条件的临时代课记录") + v.mLineEnd;
        ++v.mTableRowCount;
        return;
    }
    // The day count of the range counted stays in the program's model, where the dated timetables and
    // calendars the window shows next read it.
    Module1::gDateRangeDays = HBxts(m.gRangeStartDate, m.gRangeEndDate);
    const struct {
        const char16_t* title;
        const std::array<int, 1000>* counts;
    } lists[]
        = { { u"请假节数：", &v.mRecordOldTeacherCounts }, { u"代课节数：", &v.mRecordNewTeacherCounts } };
    for (const auto& list : lists) {
        v.mOutputText
            += margin + kFullBlank + substRangePhrase(m) + QString::fromUtf16(list.title) + v.mLineEnd;
        ++v.mTableRowCount;
        int onLine = 0;
        for (int u = 1; u < 1000; ++u) {
            const int n = (*list.counts)[std::size_t(u)];
            if (n <= 0)
                continue;
            v.mOutputText += (onLine == 0 ? margin + kFullBlank : QStringLiteral("　　　　"))
                + NumberZeroPadded(3, u) + recordTeacherName(m, u) + QStringLiteral("老师：") + NumberText(n)
                + QStringLiteral("节");
            // Four teachers share a line. Five give a full line and a second with one entry, which
            // the line end after the loop closes. When the number is a multiple of four, or nobody
            // is listed, that last line end makes an empty line instead.
            if (++onLine == 4) {
                v.mOutputText += v.mLineEnd;
                ++v.mTableRowCount;
                onLine = 0;
            }
        }
        v.mOutputText += v.mLineEnd;
        ++v.mTableRowCount;
    }
}

void CkLsdaik(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    const ModelValues& m = src.model;
    // The filter adds to these arrays, so counts left from an earlier build would otherwise be
    // carried into this one.
    v.mRecordOldTeacherCounts.fill(0);
    v.mRecordNewTeacherCounts.fill(0);
    const int titleIndent = reportTitleIndent(src, s, v, w, QStringLiteral("临时代课表"));
    const std::vector<ChangeRecord> records
        = recordsToList(m.gSubstitutionRecordsPath, changes::RecordFileKind::Substitutions);
    if (src.toSheet) {
        // The width is set before Hzbj is called for the left margin. Notices use the paper width
        // less the gap, the same width the text notices are tested with; the table uses the sum of
        // its columns.
        v.mTableWidthChars
            = s.ChkZhlsdktz ? v.mPaperWidthChars - v.mTableGapChars : recordColumns(m, s, v).lineWidth();
        v.mLeftMargin = Hzbj(s, v, w);
        // A cancelled view ends the build here, before writeReportSheet is called.
        if (v.mViewCancelled == 1)
            return;
        // src.sheet is dereferenced only in the two writers called from this block, so neither may
        // be moved out in front of writeReportSheet.
        writeReportSheet(QStringLiteral("临时代课表"), [&] {
            if (s.ChkZhlsdktz)
                substWriteSheetNotices(src, s, v, w, records);
            else
                substWriteSheetTable(src, s, v, w, records);
        });
        return;
    }
    if (s.ChkZhlsdktz)
        substWriteTextNotices(m, s, v, w, records);
    else
        substWriteTextTable(m, s, v, w, records, titleIndent);
}

} // namespace output
