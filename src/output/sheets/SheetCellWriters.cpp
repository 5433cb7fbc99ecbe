/*
 * Composes the text of class cells and writes class, teacher and room cells at the view's current
 * row and column, joining equal consecutive lessons. The three run-map builders fill mLessonRuns
 * before any cell is written, keyed by table, owner code, day and period; the writers look up the
 * same key, skip followers and register a merge at a run's first cell. Teacher and room text
 * arrives as an argument, while class text comes from the cell parts held in the view. The course
 * length stored there later tells the font steps where to split the cell.
 */
#include "output/sheets/SheetCellWriters.h"

#include "core/CellCoding.h"
#include "core/Labels.h"
#include "core/Model.h"
#include "output/layout/CellFitting.h"
#include "output/sheets/SheetColumns.h"
#include "output/state/SheetKind.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

using namespace Module1;
using platform::kFullBlank;

namespace output {

namespace {

bool hasNonBlankText(const QString& text)
{
    return !platform::Trim(text).isEmpty();
}

// The text is taken by value, so the caller's string stays unchanged whatever HDqsp does with its
// argument.
QString fittedCopy(const PrintWindowState& s, PrintViewState& v, QString text)
{
    return HDqsp(s, v, text);
}

bool attachedFontDiffers(const PrintViewState& v)
{
    return v.mExtraFontName != v.mBodyFontName || v.mBodyFontSize != v.mExtraFontSize;
}

// Writes v or the number into the current cell.
void writeSheetCell(PrintViewState& v, const QString& text, bool asNumber)
{
    if (asNumber)
        gExcelSheet->setNumber(
            v.mTableRowCount, v.mExcelColumn, static_cast<qint16>(platform::CInt(platform::Val(text))));
    else
        gExcelSheet->setText(v.mTableRowCount, v.mExcelColumn, text);
}

void writeTeacherOrRoomCell(
    const PrintWindowState& s, PrintViewState& v, int table, int code, int xq, int jc, const QString& a)
{
    const int run = lessonRunAt(v, table, code, xq, jc);
    if (run < 0)
        return; // covered by the merged run
    const bool number = bool(s.ChkGjyktstj);
    if (run > 0) {
        // The column goes before the row here, the reverse of setText. The run counts the cells
        // after this one, so 2 stands for a merge of three.
        v.addMergeCell(v.mExcelColumn, v.mTableRowCount, run);
        writeSheetCell(v, a, number && table == 1);
    } else {
        writeSheetCell(v, a, number);
    }
    Syfjztzh(s, v, a);
}

// Whether a row after period jc stands between it and the next period (vertical class timetables).
bool extraRowAfterPeriod(const PrintWindowState& s, int jc)
{
    if (s.Pl != 0)
        return false;
    for (int k = 0; k < 3; ++k)
        if (s.Jhjnr[static_cast<std::size_t>(k)] == 1 && s.Jhjjc[static_cast<std::size_t>(k)] == jc)
            return true;
    return false;
}

// Marks the runs of one owner (class, teacher or room) on one day: cellOf gives the cell of the printed
// layer at a period.
template <class CellOf>
void markRunsOfDay(
    const PrintWindowState& s, PrintViewState& v, int table, int code, int day, bool extraRows, CellOf cellOf)
{
    QList<int> shown;
    for (const QString& period : PackedItems(v.mSelectedPeriods, 2))
        shown << period.toInt();
    const int firstAfternoon = gMorningPeriods + 1;
    const int firstEvening = gMorningPeriods + gAfternoonPeriods + 1;
    // With four morning and three afternoon periods the afternoon starts at 5 and the evening at
    // 8, so periods 4 and 5 differ in half and never join, even with the same lesson.
    auto halfOf = [&](int p) { return p >= firstEvening ? 2 : p >= firstAfternoon ? 1 : 0; };
    // Both cells must have ten characters once the join marks are stripped, so two free cells
    // never form a run. The tenth character may differ.
    auto sameLesson = [&](int a, int b) {
        const QString ca = StripJoinMarks(cellOf(a)), cb = StripJoinMarks(cellOf(b));
        return ca.size() == 10 && cb.size() == 10 && ca.left(9) == cb.left(9);
    };
    // Each pass extends j as far as the lesson lasts. If periods 1 to 4 are shown and 1 to 3
    // match, period 1 gets 2, periods 2 and 3 get -1, and the scan resumes at 4. A single lesson
    // stores nothing.
    int i = 0;
    while (i < shown.size()) {
        int j = i;
        while (j + 1 < shown.size() && shown[j + 1] == shown[j] + 1
            && halfOf(shown[j + 1]) == halfOf(shown[j]) && !(extraRows && extraRowAfterPeriod(s, shown[j]))
            && sameLesson(shown[j], shown[j + 1]))
            ++j;
        if (j > i) {
            v.mLessonRuns[{ table, code, day, shown[i] }] = j - i;
            for (int k = i + 1; k <= j; ++k)
                v.mLessonRuns[{ table, code, day, shown[k] }] = -1;
        }
        i = j + 1;
    }
}

void clearLessonRuns(PrintViewState& v, int table)
{
    // Only the given table's entries go, so the other maps survive a rebuild. Continuing from the
    // iterator that erase returns keeps the loop valid.
    for (auto it = v.mLessonRuns.begin(); it != v.mLessonRuns.end();)
        it = (*it).first[0] == table ? v.mLessonRuns.erase(it) : std::next(it);
}

} // namespace

QString HXxzbyjk(const PrintWindowState& s, PrintViewState& v)
{
    const int W = v.mColumnWidthChars;
    const bool sameLine = bool(s.ChkTh);
    QString course;
    if (v.mCellShowsCourse != 0)
        course = sameLine ? v.mCellCourseText : fittedCopy(s, v, v.mCellCourseText);
    // Measured before teacher and room are joined on. It is 0 when the course is not shown, and
    // Syzwztzh then leaves the cell alone.
    v.mCellLeadRawLength = static_cast<int>(course.size());
    QString teacher = v.mCellTeacherText, room = v.mCellRoomText;
    const int align = Hdqzsp(s);
    // The course length decides for all three parts: with W at 6 and a six-character course,
    // teacher and room are not fitted here either.
    if (align != 2 && align != 3 && !sameLine && course.size() < W) {
        course = fittedCopy(s, v, course);
        if (teacher.size() < W)
            teacher = fittedCopy(s, v, teacher);
        if (room.size() < W)
            room = fittedCopy(s, v, room);
    }
    QString text = course;
    // On separate lines a course with text keeps its line break even before an empty teacher; with
    // a blank course the teacher stands alone on the first line.
    if (v.mCellShowsTeacher == 1) {
        if (sameLine)
            text = course + teacher;
        else if (hasNonBlankText(course))
            text = course + platform::kCrLf + fittedCopy(s, v, teacher);
        else if (hasNonBlankText(teacher))
            text = fittedCopy(s, v, teacher);
    }
    // With course and teacher on one line the break is added even for an empty room; otherwise a
    // blank room adds nothing.
    if (v.mCellShowsRoom == 1) {
        if (sameLine)
            text += platform::kCrLf + room;
        else if (hasNonBlankText(room))
            text = text.isEmpty() ? room : text + platform::kCrLf + room;
    }
    return text;
}

int lessonRunAt(const PrintViewState& v, int table, int code, int xq, int jc)
{
    const auto it = v.mLessonRuns.find({ table, code, xq, jc });
    // Only runs are stored, so a missing key means a cell that stands alone.
    return it == v.mLessonRuns.end() ? 0 : it->second;
}

void Bjbjkjbg(const PrintWindowState& s, PrintViewState& v, int nj, int bj, int xq, int jc)
{
    QString t = HXxzbyjk(s, v);
    const TimetableKind kind = sheetKind(s);
    const bool parts = v.mCellShowsTeacher == 1 || v.mCellShowsRoom == 1;
    if (Hdqzsp(s) == 6 || parts) {
        if (kind != TimetableKind::Class && kind != TimetableKind::SchoolOverview)
            t = platform::TrimHalfWidth(t);
        if (kind == TimetableKind::SchoolOverview && v.mDropBlankInTwoCharNames == 1)
            t.remove(kFullBlank);
    } else {
        // A course shown alone, with an alignment code other than 6, loses every full blank,
        // including those inside the name.
        t.remove(kFullBlank);
    }
    // The printed layer decides: a free cell writes nothing, a run is written in its first cell only.
    if (xq < 0 || xq > kMaxDayIndex || jc < 0 || jc > kMaxPeriodIndex
        || gClassTimetable(gTimetableLayer, xq, jc, nj, bj).isEmpty())
        return;
    // The code must match the one Xgbjlpkdm stores: grade 7, class 3 gives 703.
    const int run = lessonRunAt(v, 0, nj * 100 + bj, xq, jc);
    if (run < 0)
        return;
    // A run's first cell is written even when its text is empty, unlike a single cell.
    if (run > 0) {
        v.addMergeCell(v.mExcelColumn, v.mTableRowCount, run);
        gExcelSheet->setText(v.mTableRowCount, v.mExcelColumn, t);
    } else if (!t.isEmpty()) {
        gExcelSheet->setText(v.mTableRowCount, v.mExcelColumn, t);
    }
    // This comes after the text is written, because it formats characters already in the cell.
    if (attachedFontDiffers(v) && parts)
        Syzwztzh(s, v, t);
}

void Bjjskjbg(const PrintWindowState& s, PrintViewState& v, int teacher, int xq, int jc, const QString& a)
{
    writeTeacherOrRoomCell(s, v, 1, teacher, xq, jc, a);
}

void Bjjshikjbg(const PrintWindowState& s, PrintViewState& v, int room, int xq, int jc, const QString& a)
{
    writeTeacherOrRoomCell(s, v, 2, room, xq, jc, a);
}

void writeTeacherRoomCell(
    const PrintWindowState& s, PrintViewState& v, int code, int xq, int jc, const QString& a)
{
    if (s.kind() == TimetableKind::Teacher || s.kind() == TimetableKind::TeacherOverview)
        Bjjskjbg(s, v, code, xq, jc, a);
    else
        Bjjshikjbg(s, v, code, xq, jc, a);
}

void Syzwztzh(const PrintWindowState& s, PrintViewState& v, const QString& a)
{
    (void)s;
    if (a.isEmpty() || v.mCellLeadRawLength < 1)
        return;
    // Name and size stay unset unless they differ between the two fonts, so an unset one is not
    // part of the change.
    platform::FontChange change;
    if (v.mExtraFontName != v.mBodyFontName)
        change.name = v.mBodyFontName;
    if (v.mBodyFontSize != v.mExtraFontSize)
        change.size = v.mBodyFontSize;
    if (change.name || change.size)
        gExcelSheet->setCharactersFont(
            platform::CellRange::cell(v.mTableRowCount, v.mExcelColumn), 1, v.mCellLeadRawLength, change);
}

void Syfjztzh(const PrintWindowState& s, PrintViewState& v, const QString& a)
{
    if (a.isEmpty())
        return;
    // Positions count from 1: a lead of four characters makes the rest start at 5. The raw length
    // serves only when mCellLeadLength is 0.
    const int start = (v.mCellLeadLength == 0 ? v.mCellLeadRawLength : v.mCellLeadLength) + 1;
    // Subject overviews that show the room are the exception: the rest of the cell gets the body
    // font too.
    const bool body = sheetKind(s) == TimetableKind::SubjectOverview && v.mCellShowsRoom == 1;
    platform::FontChange change;
    if (v.mExtraFontName != v.mBodyFontName)
        change.name = body ? v.mBodyFontName : v.mExtraFontName;
    if (v.mBodyFontSize != v.mExtraFontSize)
        change.size = body ? v.mBodyFontSize : v.mExtraFontSize;
    if (change.name || change.size)
        gExcelSheet->setCharactersFont(platform::CellRange::cell(v.mTableRowCount, v.mExcelColumn), start,
            static_cast<int>(a.size()), change);
}

void Xgbjlpkdm(const PrintWindowState& s, PrintViewState& v)
{
    // Runs left from an earlier build would otherwise still merge or suppress cells whose lessons
    // have since changed.
    clearLessonRuns(v, 0);
    const bool extraRows = sheetKind(s) == TimetableKind::Class;
    for (int g = gFirstGrade; g <= gLastGrade; ++g)
        for (int c = 1; c <= gClassesPerGrade[g]; ++c)
            for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
                markRunsOfDay(s, v, 0, g * 100 + c, d, extraRows,
                    [&](int p) { return gClassTimetable(gTimetableLayer, d, p, g, c); });
}

void Xgjslpkdm(const PrintWindowState& s, PrintViewState& v)
{
    clearLessonRuns(v, 1);
    // The teacher count is capped at the upper bound of the timetable's fourth dimension, so t
    // cannot index past it.
    for (int t = 1; t <= std::min(gTeacherCount, gTeacherTimetable.ubound(4)); ++t)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            markRunsOfDay(
                s, v, 1, t, d, false, [&](int p) { return gTeacherTimetable(gTimetableLayer, d, p, t); });
}

void Xgjshilpkdm(const PrintWindowState& s, PrintViewState& v)
{
    clearLessonRuns(v, 2);
    for (int r = 1; r <= std::min(gRoomCount, gRoomTimetable.ubound(4)); ++r)
        for (int d = gFirstWeekday; d <= gLastWeekday; ++d)
            markRunsOfDay(
                s, v, 2, r, d, false, [&](int p) { return gRoomTimetable(gTimetableLayer, d, p, r); });
}

} // namespace output
