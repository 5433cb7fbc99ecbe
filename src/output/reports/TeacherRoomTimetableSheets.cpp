#include "output/reports/TeacherRoomTimetableSheets.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/CellFitting.h"
#include "output/layout/FirstColumns.h"
#include "output/layout/NameHelpers.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TimetableFrame.h"
#include "output/reports/ClassTimetableSheets.h"
#include "output/sheets/FootnoteRows.h"
#include "output/sheets/HeaderCells.h"
#include "output/sheets/SheetBlockRows.h"
#include "output/sheets/SheetCellWriters.h"
#include "output/sheets/SheetColumns.h"
#include "output/sheets/SheetFormatting.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

const QString kTeacherRoomBar = QStringLiteral("┃");

QString filledTeacherRoomText(const QString& text, int width)
{
    return text.size() < width ? text + platform::FullBlanks(width - static_cast<int>(text.size())) : text;
}

bool teacherKind(TimetableKind kind)
{
    return kind == TimetableKind::Teacher || kind == TimetableKind::TeacherOverview;
}

// The statistics boxes serve the teacher overview only.
bool statisticsCell(const PrintWindowState& s)
{
    return s.kind() == TimetableKind::TeacherOverview && (s.ChkGtykjstj || s.ChkGjyktstj);
}

bool cacheSlotOf(int xq, int jc)
{
    return xq >= 0 && xq <= 30 && jc >= 0 && jc <= 92;
}

// "多班" and the unified lesson's number, as many full-width digits as the count of unified lessons has.
QString severalClassesLabel(const TableSource& src, int lesson)
{
    const ModelValues& m = src.model;
    return QStringLiteral("多班")
        + FullWidthNumberZeroPadded(static_cast<int>(NumberText(m.gUnifiedLessonCount).size()), lesson);
}

// The word a blocked period shows in the course line.
QString blockedPeriodWord(int value, bool overview, int width)
{
    QString word;
    switch (value) {
    case 2:
    case 3:
    case 4:
        word = overview ? (width == 1 ? QStringLiteral("不") : QStringLiteral("不排")) : QString();
        break;
    case 6:
        word = width == 1 ? QStringLiteral("会") : QStringLiteral("会议");
        break;
    case 7:
        word = width == 1 ? QStringLiteral("研") : QStringLiteral("教研");
        break;
    case 8:
        word = width == 1 ? QStringLiteral("备") : QStringLiteral("备课");
        break;
    default:
        break;
    }
    // A period without a word: blanks, one in a one-character column.
    return word.isEmpty() ? platform::FullBlanks(std::min(width, 2)) : word;
}

// The room count of a lesson held in k rooms: "２室" in a two-character column, else "２个室".
QString teacherCellRoomCount(const TableSource& src, int k, int width)
{
    const ModelValues& m = src.model;
    const QString digit = k >= 0 && k <= 15 ? m.gFullWidthDigits[k] : DigitsToFullWidth(QString::number(k));
    return digit + (width == 2 ? QStringLiteral("室") : QStringLiteral("个室"));
}

int tablesOfTeacherRoomRow(const PrintViewState& v)
{
    return std::max(v.mTablesPerRow, 1);
}

int teacherRoomCodeAt(const PrintViewState& v, int r, int p)
{
    const int t = (r - 1) * tablesOfTeacherRoomRow(v) + p;
    return static_cast<int>(platform::Val(platform::Mid(v.mSelectedTeacherRoomCodes, (t - 1) * 3 + 1, 3)));
}

// Replaces every occurrence of the find text in a worksheet cell and counts the replacements.
QString replacedInSheetCell(const PrintWindowState& s, PrintViewState& v, QString text)
{
    if (!s.ChkTsth || v.mFindText.isEmpty())
        return text;
    const int found = static_cast<int>(text.count(v.mFindText));
    if (found > 0) {
        text.replace(v.mFindText, v.mReplaceText);
        v.mReplaceCount += found;
    }
    return text;
}

void writeTeacherRoomListLines(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int rows)
{
    const int tables = tablesOfTeacherRoomRow(v);
    for (int n = 1; n <= rows; ++n) {
        QString line = HZbjkg(s, v, w);
        for (int p = 1; p <= tables; ++p) {
            if (p == 1)
                line += kFullBlank;
            QString* text = n <= 30 && p <= 30 ? &v.mListLines(n, p) : nullptr;
            line += filledTeacherRoomText(text ? *text : QString(), v.mTableWidthChars);
            if (text)
                text->clear();
            Mzbbjw(v, line, p);
        }
        v.mOutputText += line;
    }
}

// The course–room list lines under the tables: each line filled to the table width less one, the gap
// and one blank between tables; at least one line.
void writeCourseRoomLines(PrintWindowState& s, PrintViewState& v, PrintWindow& w, int rows)
{
    const int tables = tablesOfTeacherRoomRow(v);
    const int width = v.mTableWidthChars;
    for (int n = 1; n <= std::max(rows, 1); ++n) {
        QString line = HZbjkg(s, v, w) + QString(kFullBlank);
        for (int p = 1; p <= tables; ++p) {
            QString* text = n <= 30 && p <= 30 ? &v.mListLines(n, p) : nullptr;
            const QString entry = text ? *text : QString();
            const int len = static_cast<int>(entry.size());
            if (entry.isEmpty()) {
                line += platform::FullBlanks(width - 1);
            } else if (width - len - 1 > 0) {
                line += entry + platform::FullBlanks(width - len - 1);
                // A half-width blank takes half a column: as many more make the line up.
                if (p < tables)
                    line += QString(static_cast<int>(entry.count(u' ')), u' ');
            } else {
                line += entry;
            }
            if (text)
                text->clear();
            line += p < tables ? platform::FullBlanks(v.mTableGapChars + 1) : v.mLineEnd;
        }
        v.mOutputText += line;
    }
}

// The worksheet block row of teacher and room timetables, the unified-lesson lines and the footnote
// below it, the footnote after the unified-lesson lines.
void teacherRoomBlockRowOnSheet(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r)
{
    const ModelValues& m = src.model;
    const int tables = tablesOfTeacherRoomRow(v);
    const int bells = m.gAppendBellSchedule;
    platform::Worksheet& sheet = *src.sheet;
    v.mFindText = s.TxtCz[0];
    v.mReplaceText = s.TxtCz[1];
    v.mConsecutiveDates = s.OptXqrq == 0 ? 0 : 1;
    if (s.ChkJbt) {
        for (int p = 1; p <= tables; ++p)
            sheet.setText(v.mTableRowCount, sheetTableFirstColumn(s, v, p), HTh(s, v, s.TxtBtnr));
        ++v.mTableRowCount;
    }
    Xsbsfnr(src, s, v, w, r, static_cast<int>(v.mSelectedTeacherRoomCodes.size() / 3));
    const QStringList periods = PackedItems(v.mSelectedPeriods, 2);
    const QStringList weekdays = PackedItems(v.mSelectedWeekdays, 2);
    const platform::FontChange body { .name = v.mBodyFontName, .size = static_cast<double>(v.mBodyFontSize) };
    if (s.Pl == 1) {
        sheet.setFont(
            platform::CellRange::rows(v.mTableRowCount, v.mTableRowCount + m.gDaysPerWeek + bells + 1), body);
        for (int p = 1; p <= tables; ++p)
            writeSheetTableHeader(s, v, p, bells, periods);
        v.mTableRowCount += 2 + bells;
        for (const QString& day : weekdays) {
            const int xq = day.toInt();
            if (v.mConsecutiveDates == 1)
                Xqsrq(src, v, xq, 1);
            for (int p = 1; p <= tables; ++p) {
                v.mExcelColumn = sheetTableFirstColumn(s, v, p);
                Xsxqrq(src, s, v, xq, 1);
                Xsytjsjshib(src, s, v, xq, teacherRoomCodeAt(v, r, p), 1);
            }
            ++v.mTableRowCount;
        }
    } else {
        sheet.setFont(platform::CellRange::rows(
                          v.mTableRowCount, v.mTableRowCount + m.gPeriodsPerDay + v.mExtraAfternoonPeriods),
            body);
        for (int p = 1; p <= tables; ++p) {
            const int b = sheetTableFirstColumn(s, v, p) - 1;
            v.mExcelColumn = b + 1;
            Btxx(s, v);
            ++v.mExcelColumn;
            if (bells == 1)
                sheet.setText(v.mTableRowCount, b + 3, HTh(s, v, QStringLiteral("时间")));
            for (int k = 0; k < weekdays.size(); ++k) {
                sheet.setText(
                    v.mTableRowCount, b + bells + 3 + k, HTh(s, v, HExceJnrqjh(src, v, weekdays[k].toInt())));
                ++v.mExcelColumn;
            }
        }
        v.mExcelColumn = 1;
        ++v.mTableRowCount;
        for (const QString& period : periods) {
            const int jc = period.toInt();
            for (int p = 1; p <= tables; ++p) {
                v.mExcelColumn = sheetTableFirstColumn(s, v, p);
                Xsq5lE(s, v, jc);
                Xsyjjsjshib(src, s, v, v.mSelectedWeekdays, jc, teacherRoomCodeAt(v, r, p), 1);
            }
            ++v.mTableRowCount;
        }
    }
    if (m.gUnifiedLessonCount > 0 && v.mUnifiedLessonsOutside == 1) {
        for (int p = 1; p <= std::min(tables, 20); ++p)
            collectUnifiedLessonList(src, s, v, p, teacherRoomCodeAt(v, r, p));
        for (int k = 1; k <= v.mUnifiedLessonRows; ++k) {
            for (int p = 1; p <= std::min(tables, 30); ++p)
                if (k <= 30 && !v.mListLines(k, p).isEmpty())
                    sheet.setText(v.mTableRowCount, sheetTableFirstColumn(s, v, p), v.mListLines(k, p));
            ++v.mTableRowCount; // the footnote follows the unified-lesson lines
        }
    }
    Xsfz(s, v, w);
    Zbdcjgs(s, v, w, r); // the block row's formats, once everything in it is written
}

// The room text of a teacher timetable's lesson or the teacher text of a room timetable's lesson, as
// the cells show them ("" when they show neither).
QString roomOrTeacherText(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    const QString& raw, bool teachers, bool unified, int lessonNumber, int W, int xq, int jc)
{
    const ModelValues& m = src.model;
    QString R;
    if (teachers && m.gRoomCount > 0 && v.mCellShowsRoom == 1) {
        if (unified) {
            QString rooms;
            if (lessonNumber >= 1 && lessonNumber <= m.gUnifiedLessons.ubound(2))
                rooms = m.gUnifiedLessons(6, lessonNumber);
            const QStringList codes = PackedItems(rooms, 3);
            if (codes.size() == 1)
                R = HJshim(m, v, codes[0].toInt());
            else if (codes.size() > 1)
                R = teacherCellRoomCount(src, static_cast<int>(codes.size()), W);
        } else {
            R = HJshim(m, v, static_cast<int>(platform::Val(platform::Mid(raw, 8, 3))));
        }
    } else if (!teachers && v.mCellShowsTeacher == 1) {
        const QString teacher = platform::Mid(raw, 8, 3);
        if (teacher == QStringLiteral("999")) {
            QString named;
            if (lessonNumber >= 1 && lessonNumber <= m.gUnifiedLessons.ubound(2))
                named = m.gUnifiedLessons(5, lessonNumber);
            if (named == QStringLiteral("班主任"))
                R = W == 1   ? QStringLiteral("班")
                    : W == 2 ? QStringLiteral("主任")
                             : QStringLiteral("班主任");
            else
                R = HJsmjh(src.model, s, v, named);
        } else if (unified) {
            R = HJsm(m, v, teacher.toInt());
        } else {
            R = HRkjsmc(src, s, v, static_cast<int>(platform::Val(platform::Mid(raw, 4, 2))),
                static_cast<int>(platform::Val(platform::Mid(raw, 6, 2))), xq, jc);
        }
    }
    return R;
}

// One cell of a teacher or room timetable as it is made: the window's switches that shape it, the raw
// timetable entry and the texts made of it (K the lead text, C the class text, F the first text, R the room
// text of a teacher timetable or the teacher text of a room timetable).
struct TeacherRoomCell {
    bool teachers = false, overview = false, excel = false, oneLine = false;
    bool classIn = false, courseIn = false, cached = false;
    int W = 0; // the column's width in characters
    int t = 0; // 1 where class names have no grade digit before their number
    QString raw;
    bool lesson = false, unified = false, classNameText = false;
    int lessonNumber = 0, gradeCut = 0;
    QString K, C, F, R;
};

// The switches of the window for the cell at (xq, jc).
TeacherRoomCell teacherRoomCellAt(
    const TableSource& src, const PrintWindowState& s, const PrintViewState& v, int xq, int jc)
{
    const ModelValues& m = src.model;
    TeacherRoomCell c;
    const TimetableKind kind = s.kind();
    c.teachers = teacherKind(kind);
    c.overview = kind == TimetableKind::TeacherOverview || kind == TimetableKind::RoomOverview;
    c.excel = src.toSheet;
    c.W = v.mColumnWidthChars;
    c.t = m.gSchoolType == 7 ? 1 : 0;
    c.oneLine = v.mCourseTeacherSameLine == 1;
    c.classIn = v.mCellShowsClass == 1;
    c.courseIn = v.mCellShowsCourse == 1;
    c.cached = cacheSlotOf(xq, jc);
    return c;
}

// The raw cell: the timetable's entry of teacher or room `code`, or on the teacher overview the count of
// the day's lessons or of the period's days.
QString rawTeacherRoomEntry(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    bool teachers, int code, int xq, int jc)
{
    const ModelValues& m = src.model;
    const TimetableKind kind = s.kind();
    if (kind == TimetableKind::TeacherOverview && s.ChkGtykjstj) {
        if (code >= 0 && code <= 998 && xq >= 0 && xq <= 16)
            return QString::number(v.mDayLessonCounts(code, xq));
    } else if (kind == TimetableKind::TeacherOverview && s.ChkGjyktstj) {
        if (code >= 0 && code <= 998 && jc >= 0 && jc <= 20)
            return QString::number(v.mPeriodDayCounts(code, jc));
    } else if (xq >= 0 && xq <= m.gLastWeekday && jc >= 0 && jc <= kMaxPeriodIndex) {
        return teachers ? m.gTeacherTimetable(m.gTimetableLayer, xq, jc, code)
                        : m.gRoomTimetable(m.gTimetableLayer, xq, jc, code);
    }
    return {};
}

// The lead text and the class text of the cell; text output fills them up to the column.
void leadAndClassTexts(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    TeacherRoomCell& c, int code, int xq, int jc)
{
    const ModelValues& m = src.model;
    const int W = c.W;
    c.unified = c.raw.size() >= 4 && c.raw[3] == u'9';
    c.lessonNumber = c.unified ? static_cast<int>(platform::Val(platform::Mid(c.raw, 5, 3))) : 0;
    if (c.lesson) {
        c.K = HKcm(m, v, static_cast<int>(platform::Val(c.raw.left(3))));
        v.mCellLeadLength = static_cast<int>(platform::Trim(c.K).size());
        if (c.excel)
            c.K = platform::TrimHalfWidthRight(c.K);
        c.C = HRkbjm(src, s, v, xq, jc, code);
        // Only a unified lesson stands for several classes; a single class keeps its name.
        if (c.unified && c.C.size() > W)
            c.C = severalClassesLabel(src, c.lessonNumber);
    } else {
        c.K = blockedPeriodWord(static_cast<int>(platform::Val(c.raw)), c.overview, W);
        v.mCellLeadLength = static_cast<int>(platform::Trim(c.K).size());
        const int blanks = c.oneLine ? W - 2 : W;
        if (blanks > 0)
            c.C = platform::FullBlanks(blanks);
    }
    v.mCellLeadRawLength = static_cast<int>(c.K.size());
    // Without "包含级名" a class name loses its grade prefix. A unified lesson's scope ("初一", "全校统一课")
    // or its "多班" label is no class name and stays whole; the head teachers' lesson shows the teacher's
    // own class.
    c.classNameText = !c.unified
        || (c.lessonNumber >= 1 && c.lessonNumber <= m.gUnifiedLessons.ubound(2)
            && m.gUnifiedLessons(5, c.lessonNumber) == QStringLiteral("班主任"));
    c.gradeCut = c.classNameText ? 2 - c.t : 0;

    // Text output fills the parts up.
    if (!c.excel) {
        if (c.oneLine) {
            if (c.K.size() + c.C.size() < W)
                c.K = filledTeacherRoomText(c.K, W - static_cast<int>(c.C.size()));
        } else {
            c.K = filledTeacherRoomText(c.K, W);
            c.C = filledTeacherRoomText(c.C, W);
        }
    }
}

// The first text of the cell and, for a lesson, its room (teacher timetables) or teacher (room timetables)
// text; the cell's slot of the view keeps both for the lines after the first.
void firstAndRoomTexts(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, TeacherRoomCell& c, int xq, int jc)
{
    const ModelValues& m = src.model;
    const int W = c.W;
    c.F = !c.classIn ? c.K
        : c.courseIn ? c.K + c.C
                     : (platform::TrimHalfWidthRight(c.C).isEmpty() ? c.K : c.C);
    if (c.lesson) {
        c.R = roomOrTeacherText(src, s, v, c.raw, c.teachers, c.unified, c.lessonNumber, W, xq, jc);
        if (!c.excel)
            c.R = filledTeacherRoomText(c.R, W);
        // The room (teacher) text has a line of its own only when the cells show rooms (teachers); a
        // text of blanks after a cell that shows only the class would make its first line twice as wide.
        const bool lineOfItsOwn
            = c.teachers ? m.gRoomCount > 0 && v.mCellShowsRoom == 1 : v.mCellShowsTeacher == 1;
        if ((c.classIn && c.courseIn) || c.oneLine) {
            if (c.cached)
                v.mCellSecondTexts(xq, jc) = c.R;
        } else if (!c.excel && lineOfItsOwn) {
            // The first line keeps exactly one column, so that a long course name does not run on
            // into the room or teacher line.
            c.F = filledTeacherRoomText(c.F.left(W), W) + c.R;
        }
    }
    if (c.cached)
        v.mCellFirstTexts(xq, jc) = c.F;
}

// The whole cell for the worksheet: lead, class and room or teacher texts on lines of their own.
QString teacherRoomSheetCell(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    TeacherRoomCell& c, int code, int xq, int jc)
{
    // A free period has nothing to write.
    if (c.raw.isEmpty() || c.F.isEmpty() || xq < 0 || jc <= 0)
        return {};
    const int W = c.W;
    QString Q;
    if (c.classIn) {
        if (s.ChkBhjm)
            Q = c.courseIn ? HRkbjm(src, s, v, xq, jc, code) : c.F;
        else
            Q = !c.classNameText ? c.C : s.OptBjm == 0 ? c.C.mid(1) : c.C.mid(2 - c.t);
    }
    if (c.unified && Q.size() > W)
        Q = severalClassesLabel(src, c.lessonNumber);
    if (c.lesson && !c.courseIn)
        c.K.clear();
    const int align = Hdqzsp(s);
    if (align != 2 && align != 3 && !c.oneLine) {
        c.K = HDqsp(s, v, c.K);
        if (!Q.isEmpty())
            Q = HDqsp(s, v, Q);
        if (!c.R.isEmpty())
            c.R = HDqsp(s, v, c.R);
    }
    QString cell = c.courseIn ? c.K + ((Q.isEmpty() || c.oneLine) ? QString() : platform::kCrLf) + Q
                              : (!c.K.isEmpty() ? c.K : Q);
    if ((c.teachers && v.mCellShowsRoom == 1) || (!c.teachers && v.mCellShowsTeacher == 1))
        cell += platform::kCrLf + c.R;
    return replacedInSheetCell(s, v, cell);
}

// Line p of the text cell, aligned and kept within its column.
QString teacherRoomTextLine(const TableSource& src, const PrintWindowState& s, PrintViewState& v,
    const TeacherRoomCell& c, int p, int xq, int jc)
{
    const ModelValues& m = src.model;
    const int W = c.W;
    if (xq < 0 || jc <= 0)
        return platform::FullBlanks(W);
    const QString& F = c.F;
    const QString S = c.cached ? v.mCellSecondTexts(xq, jc) : QString();
    const int cw = m.gPrintCourseNameWidth;
    QString line;
    if (c.oneLine) {
        if (p == 1) {
            if (s.ChkBhjm)
                line = F;
            else if (c.courseIn)
                line = F.size() < 3 ? F.left(W) : F.left(cw) + F.mid(cw + c.gradeCut);
            else
                line = F.size() < 3 ? F.left(W) : F.mid(c.gradeCut);
        } else {
            line = p == 2 ? S : platform::FullBlanks(W);
        }
    } else if (p == 1) {
        if (F.size() < 3)
            line = F.left(W); // a one-character column shows the course or the blocked period's word

        else if (!s.ChkBhjm && c.classIn && !c.courseIn)
            line = c.C.mid(c.gradeCut); // the class without its grade prefix
        else if ((c.teachers && m.gRoomCount > 0 && v.mCellShowsRoom == 1) || c.courseIn
            || v.mCellShowsTeacher == 1)
            line = F.left(W);
        else
            line = F;
    } else if (p == 2) {
        line = F.mid(W).remove(kFullBlank);
        // Only a class text loses its grade prefix; a room or teacher text on this line stays whole.
        if (!s.ChkBhjm && c.classIn && c.courseIn && c.classNameText)
            line = line.mid(2 - c.t - (v.mClassNameStyle == 0 ? 1 : 0));
    } else {
        line = p == 3 ? S : platform::FullBlanks(W);
    }
    QString fitted = HDqsp(s, v, line);
    // Every line stays within its column so that the frame stays whole: a class name wider than the
    // column loses its last characters, a "多班" label in a narrow column its number.
    if (fitted.size() > v.mColumnWidthChars)
        fitted.truncate(v.mColumnWidthChars);
    return fitted;
}

} // namespace

QString HXsytyjjsjshib(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int code, int p, int xq, int jc)
{
    TeacherRoomCell c = teacherRoomCellAt(src, s, v, xq, jc);
    c.raw = rawTeacherRoomEntry(src, s, v, c.teachers, code, xq, jc);
    c.lesson = platform::Val(c.raw) >= 10;
    if (c.cached) {
        if (c.raw.isEmpty())
            v.mCellFirstTexts(xq, jc).clear();
        if (!c.lesson)
            v.mCellSecondTexts(xq, jc).clear();
    }
    // Statistics: the count (on worksheets in plain digits, which the cell writer turns into a number).
    if (statisticsCell(s))
        return c.excel ? NumberText(static_cast<int>(platform::Val(c.raw)))
                       : FullWidthNumberBlankPadded(c.W, static_cast<int>(platform::Val(c.raw)));
    leadAndClassTexts(src, s, v, c, code, xq, jc);
    firstAndRoomTexts(src, s, v, c, xq, jc);
    if (c.excel)
        return teacherRoomSheetCell(src, s, v, c, code, xq, jc);
    return teacherRoomTextLine(src, s, v, c, p, xq, jc);
}

void Xsytjsjshib(const TableSource& src, PrintWindowState& s, PrintViewState& v, int xq, int code, int p)
{
    for (const QString& period : PackedItems(v.mSelectedPeriods, 2)) {
        const int jc = period.toInt();
        if (src.toSheet) {
            ++v.mExcelColumn;
            const QString text = HXsytyjjsjshib(src, s, v, code, 1, xq, jc);
            if (!text.isEmpty())
                writeTeacherRoomCell(s, v, code, xq, jc, text);
            continue;
        }
        v.mOutputText += HXsytyjjsjshib(src, s, v, code, p, xq, jc);
        Jjfgx(src.model, v, jc, v.mOutputText);
    }
}

void Xsyjjsjshib(const TableSource& src, PrintWindowState& s, PrintViewState& v, const QString& weekdays,
    int jc, int code, int p)
{
    for (const QString& day : PackedItems(weekdays, 2)) {
        const int xq = day.toInt();
        if (src.toSheet) {
            ++v.mExcelColumn;
            const QString text = HXsytyjjsjshib(src, s, v, code, 1, xq, jc);
            if (!text.isEmpty())
                writeTeacherRoomCell(s, v, code, xq, jc, text);
            continue;
        }
        v.mOutputText += HXsytyjjsjshib(src, s, v, code, p, xq, jc) + kTeacherRoomBar;
    }
}

void Xsjsjshirbzb(
    const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int code, int p)
{
    const ModelValues& m = src.model;
    const TimetableKind kind = s.kind();
    const bool statistics = statisticsCell(s);
    const bool codes = v.mAppendHeadOrCode == 1;
    QString name = kind == TimetableKind::TeacherOverview ? HJsm(m, v, code) : HJshim(m, v, code);
    if (src.toSheet) {
        ++v.mTableRowCount;
        v.mExcelColumn = 1;
        if (kind == TimetableKind::TeacherOverview && v.mDropBlankInTwoCharNames == 1)
            name.remove(kFullBlank);
        QString cell = name;
        if (codes) {
            if (statistics) {
                cell = NumberZeroPadded(3, code) + name;
            } else {
                const bool lines
                    = ((v.mCellShowsClass + v.mCellShowsRoom > 0 && kind == TimetableKind::TeacherOverview)
                          || (v.mCellShowsClass + v.mCellShowsTeacher > 0
                              && kind == TimetableKind::RoomOverview))
                    && v.mCourseTeacherSameLine == 0;
                cell = name + (lines ? platform::kCrLf : QString()) + NumberZeroPadded(3, code);
            }
        }
        src.sheet->setText(v.mTableRowCount, 1, cell);
        if (kind == TimetableKind::TeacherOverview && s.ChkGtykjstj) {
            for (const QString& day : PackedItems(v.mSelectedWeekdays, 2)) {
                ++v.mExcelColumn;
                const int count = code <= 998 ? v.mDayLessonCounts(code, day.toInt()) : 0;
                if (count > 0) {
                    src.sheet->setNumber(v.mTableRowCount, v.mExcelColumn, count);
                    Syfjztzh(s, v, cell);
                }
            }
            ++v.mExcelColumn;
            src.sheet->setNumber(
                v.mTableRowCount, v.mExcelColumn, code <= 998 ? v.mDayLessonCounts(code, 16) : 0);
            return;
        }
        for (const QString& day : PackedItems(v.mBlockWeekdays, 2))
            Xsytjsjshib(src, s, v, day.toInt(), code, p);
        return;
    }

    const bool oneLineCells = v.mCourseTeacherSameLine == 1
        && ((kind == TimetableKind::TeacherOverview && v.mCellShowsRoom == 0)
            || (kind == TimetableKind::RoomOverview && v.mCellShowsTeacher == 0));
    if (p == 2 && oneLineCells)
        return;
    v.mOutputText += HZbjkg(s, v, w) + kTeacherRoomBar;
    const int digits = static_cast<int>(
        QString::number(kind == TimetableKind::TeacherOverview ? m.gTeacherCount : m.gRoomCount).size());
    QString first;
    if (p == 1) {
        const bool withCode = codes
            && (v.mCellLines == 1
                || (kind == TimetableKind::TeacherOverview && (s.ChkGtykjstj || s.ChkGjyktstj)));
        first = (withCode ? FullWidthNumberZeroPadded(digits, code) : QString()) + name;
    } else if (p == 2 && codes) {
        first = FullWidthNumberZeroPadded(static_cast<int>(QString::number(m.gTeacherCount).size()), code);
    }
    v.mOutputText += filledTeacherRoomText(first, v.mFirstColumnWidth);
    if (kind != TimetableKind::Teacher)
        v.mOutputText += kTeacherRoomBar;
    const int W = v.mColumnWidthChars;
    if (kind == TimetableKind::TeacherOverview && s.ChkGtykjstj) {
        for (const QString& day : PackedItems(v.mSelectedWeekdays, 2))
            v.mOutputText
                += FullWidthNumberBlankPadded(W, code <= 998 ? v.mDayLessonCounts(code, day.toInt()) : 0)
                + kTeacherRoomBar;
        v.mOutputText += FullWidthNumberBlankPadded(W, code <= 998 ? v.mDayLessonCounts(code, 16) : 0)
            + kTeacherRoomBar;
    } else {
        for (const QString& day : PackedItems(v.mBlockWeekdays, 2))
            Xsytjsjshib(src, s, v, day.toInt(), code, p);
    }
    if (kind == TimetableKind::TeacherOverview && v.mAppendTeacherList == 1) {
        const QString head = HeadTeacherClassCode(m, code);
        // As wide as the column's header and rules.
        QString cell = platform::FullBlanks(headTeacherColumnWidth(src.model, s));
        if (p == 1 && !head.isEmpty()) {
            const int g = head.left(2).toInt(), k = head.right(2).toInt();
            if (s.OptBjm == 0) {
                cell = filledTeacherRoomText(HBjjc(m, g, k), 3);
            } else {
                const QString className = m.gClassNames(g, k);
                cell = filledTeacherRoomText(
                    m.gSchoolType == 7 ? className.mid(1) : className, m.gPrintClassNameWidth);
            }
            cell.truncate(headTeacherColumnWidth(src.model, s)); // a longer name would break the frame
        }
        v.mOutputText += cell + kTeacherRoomBar;
    }
    v.mOutputText += v.mLineEnd;
}

int collectCourseRoomList(const TableSource& src, PrintViewState& v, int p, int teacher)
{
    const ModelValues& m = src.model;
    if (teacher < 1 || teacher > m.gTeacherTimetable.ubound(4))
        return 0;
    v.mRoomEntryCount[static_cast<std::size_t>(p)] = 0;
    // Every period of every day of the cycle, from the long-term timetable.
    for (int d = m.gFirstWeekday; d <= m.gLastWeekday; ++d)
        for (int q = 1; q <= m.gPeriodsPerDay; ++q) {
            const QString cell = m.gTeacherTimetable(1, d, q, teacher);
            if (platform::Val(cell) <= 9)
                continue;
            const int room = static_cast<int>(platform::Val(cell.right(3)));
            if (room < 1)
                continue;
            const QString entry
                = platform::TrimHalfWidthRight(HKcm(m, v, static_cast<int>(platform::Val(cell.left(3)))))
                + QStringLiteral("—") + HJshim(m, v, room);
            int& count = v.mRoomEntryCount[static_cast<std::size_t>(p)];
            bool known = false;
            for (int i = 0; i < count && !known; ++i)
                known = v.mRoomEntries(p, i) == entry;
            if (known)
                continue;
            if (count > v.mRoomEntries.ubound(2))
                v.mRoomEntries.redimPreserve({ { 1, 20 }, { 0, count + 9 } });
            v.mRoomEntries(p, count++) = entry;
        }
    const int count = v.mRoomEntryCount[static_cast<std::size_t>(p)];
    // By the number the first two characters form (0 for course names), by exchange.
    for (int i = 0; i + 1 < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (platform::Val(v.mRoomEntries(p, j).left(2)) < platform::Val(v.mRoomEntries(p, i).left(2)))
                SwapValues(v.mRoomEntries(p, i), v.mRoomEntries(p, j));
    if (count == 0)
        return 0;
    const int perLine = (v.mTableWidthChars - 1) / (m.gPrintRoomNameWidth + m.gPrintCourseNameWidth + 1);
    const int gap = m.gPrintRoomNameWidth + m.gPrintCourseNameWidth - 4;
    int line = 1;
    for (int i = 0; i < count; ++i) {
        line = perLine == 0 ? i + 2 : i / perLine + 1;
        if (line <= 30 && p <= 30)
            v.mListLines(line, p) += v.mRoomEntries(p, i) + platform::FullBlanks(gap);
    }
    v.mRoomListLine[static_cast<std::size_t>(p)] = line;
    return line;
}

int collectUnifiedLessonList(
    const TableSource& src, const PrintWindowState& s, PrintViewState& v, int p, int code)
{
    const ModelValues& m = src.model;
    if (code < 1)
        return 0;
    const bool teachers = s.kind() == TimetableKind::Teacher;
    QString lessons;
    for (const QString& day : PackedItems(v.mSelectedWeekdays, 2))
        for (const QString& period : PackedItems(v.mSelectedPeriods, 2)) {
            const int d = day.toInt(), q = period.toInt();
            if (d > kMaxDayIndex || q > kMaxPeriodIndex)
                continue;
            const QString cell
                = teachers ? m.gTeacherTimetable(1, d, q, code) : m.gRoomTimetable(1, d, q, code);
            if (cell.size() >= 7 && cell[3] == u'9')
                lessons += platform::Mid(cell, 5, 3);
        }
    if (lessons.size() > 3)
        RemoveDuplicatePackedCodes(lessons, 3);
    int line = 0;
    for (const QString& number : PackedItems(lessons, 3)) {
        const int u = number.toInt();
        if (u < 1 || u > m.gUnifiedLessons.ubound(2))
            continue;
        const QString lessonKind = m.gUnifiedLessons(1, u);
        const QString classes = m.gUnifiedLessons(2, u);
        if ((lessonKind != QStringLiteral("7") && lessonKind != QStringLiteral("8"))
            || m.gUnifiedLessons(5, u) == QStringLiteral("班主任") || classes == QStringLiteral("0000")
            || classes.size() <= 4)
            continue;
        QString text = severalClassesLabel(src, u) + QStringLiteral("：")
            + platform::Trim(m.gCourseNames[static_cast<int>(platform::Val(m.gUnifiedLessons(4, u)))])
            + QString(kFullBlank);
        if (lessonKind == QStringLiteral("7")) {
            const QString scope
                = u <= m.gUnifiedLessonScopes.ubound() ? m.gUnifiedLessonScopes[u] : QString();
            for (const QString& group : PackedItems(scope, 4))
                text += m.gGradeNames[group.left(2).toInt()];
        } else {
            text += UnifiedLessonClassListText(m, u, src.toSheet);
        }
        if (teachers && platform::Val(m.gUnifiedLessons(6, u)) != 0) {
            for (const QString& room : PackedItems(m.gUnifiedLessons(6, u), 3))
                text += QString(kFullBlank) + m.gRoomNames[room.toInt()];
        } else if (!teachers && platform::Val(m.gUnifiedLessons(5, u)) != 0) {
            for (const QString& teacher : PackedItems(m.gUnifiedLessons(5, u), 3))
                text += QString(kFullBlank) + m.gTeacherNames(0, teacher.toInt());
        }
        ++line;
        if (line <= 30 && p <= 30)
            v.mListLines(line, p) = text;
    }
    return line;
}

void XsYpjsjshizb(const TableSource& src, PrintWindowState& s, PrintViewState& v, PrintWindow& w, int r)
{
    const ModelValues& m = src.model;
    const int tables = tablesOfTeacherRoomRow(v);
    v.mTeacherListLine.fill(0);
    v.mRoomListLine.fill(0);
    v.mTeacherEntryCount.fill(0);
    v.mRoomEntryCount.fill(0);
    v.mRoomEntries.redim({ { 1, 20 }, { 0, std::max(m.gRoomCount, 9) } });
    v.mListLines.redim({ { 1, 30 }, { 1, 30 } });
    const int count = static_cast<int>(v.mSelectedTeacherRoomCodes.size() / 3);
    if (src.toSheet) {
        teacherRoomBlockRowOnSheet(src, s, v, w, r);
        return;
    }

    Xsbsfnr(src, s, v, w, r, count);
    const int lines = std::max(v.mCellLines, 1);
    const auto weekdayRow = [&](int xq) {
        for (int L = 1; L <= lines; ++L) {
            v.mLineIndex = L;
            if (v.mConsecutiveDates == 1)
                Xqsrq(src, v, xq, L);
            v.mOutputText += HZbjkg(s, v, w);
            for (int p = 1; p <= tables; ++p) {
                v.mOutputText += kTeacherRoomBar;
                Xsxqrq(src, s, v, xq, L);
                v.mOutputText += kTeacherRoomBar;
                Xsytjsjshib(src, s, v, xq, teacherRoomCodeAt(v, r, p), L);
                Mzbbjw(v, v.mOutputText, p);
            }
        }
    };
    const auto periodRow = [&](int jc) {
        for (int L = 1; L <= lines; ++L) {
            v.mLineIndex = L;
            v.mOutputText += HZbjkg(s, v, w);
            for (int p = 1; p <= tables; ++p) {
                Xsq5l(s, v, jc, L);
                Xsyjjsjshib(src, s, v, v.mSelectedWeekdays, jc, teacherRoomCodeAt(v, r, p), L);
                Mzbbjw(v, v.mOutputText, p);
            }
        }
    };
    writeBlockRowTables(s, v, w, weekdayRow, periodRow);

    if (s.kind() == TimetableKind::Teacher && v.mAppendRoomList == 1) {
        int rows = 0;
        for (int p = 1; p <= std::min(tables, 20); ++p)
            rows = std::max(rows, collectCourseRoomList(src, v, p, teacherRoomCodeAt(v, r, p)));
        writeCourseRoomLines(s, v, w, rows);
    }
    if (m.gUnifiedLessonCount > 0 && v.mUnifiedLessonsOutside == 1) {
        for (int p = 1; p <= std::min(tables, 20); ++p)
            collectUnifiedLessonList(src, s, v, p, teacherRoomCodeAt(v, r, p));
        writeTeacherRoomListLines(s, v, w, v.mUnifiedLessonRows);
    }
    Xsfz(s, v, w);
}

} // namespace output
