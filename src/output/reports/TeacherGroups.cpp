/*
 * Shared steps for tables that list teachers in groups: marking those who appear in several
 * groups, ordering a group, testing whether a grade has a course, and starting or finishing the
 * output. The marking and ordering work in place on two parallel lists, the shown cells and the
 * teacher codes, which must stay equal in length and order. A text table begins with the margin
 * and title step, which may stop the report; a worksheet gets its legend row and finishing touches
 * instead.
 */
#include "output/reports/TeacherGroups.h"

#include "core/Formatting.h"
#include "core/Labels.h"
#include "core/ModelValues.h"
#include "output/layout/PageGeometry.h"
#include "output/layout/TableHeading.h"
#include "output/layout/Titles.h"
#include "output/sheets/WorksheetTitleRows.h"
#include "platform/VbNumbers.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

using namespace Module1;

namespace output {

// Works in two passes, because whether a place is kept can depend on a later group. With teacher 7
// in groups 0 and 2 and First kept, his span is (0, 2): group 0 gets "●" and group 2 "○"; with
// Last the marks change places. A teacher found in one group only has first equal to last and
// stays unmarked, even if listed there twice.
void markTeachersInSeveralGroups(
    const std::vector<TeacherGroupCells*>& groups, KeptGroup kept, bool keepRepeats)
{
    // The first and the last group that list each teacher.
    QHash<int, std::pair<std::size_t, std::size_t>> span;
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const int t : groups[g]->teachers) {
            const auto it = span.find(t);
            if (it == span.end())
                span.insert(t, { g, g });
            else
                it->second = g;
        }

    for (std::size_t g = 0; g < groups.size(); ++g) {
        TeacherGroupCells& group = *groups[g];
        // Removal goes by these flags and not by the cell's ending, so a shown text that happens
        // to end in a mark does no harm.
        std::vector<bool> repeated(group.teachers.size(), false);
        for (std::size_t i = 0; i < group.teachers.size(); ++i) {
            // The first pass entered each listed teacher, so the lookup finds a real span and not
            // the default pair.
            const auto [first, last] = span.value(group.teachers[i]);
            const std::size_t keptAt = kept == KeptGroup::First ? first : last;
            if (keptAt != g) {
                group.cells[static_cast<qsizetype>(i)] += kTeacherRepeatMark;
                repeated[i] = true;
            } else if (first != last) {
                group.cells[static_cast<qsizetype>(i)] += kTeacherKeptMark;
            }
        }
        if (keepRepeats)
            continue;
        // Taken out in place: the cells below a removed one move up.
        QStringList cells;
        std::vector<int> teachers;
        for (std::size_t i = 0; i < group.teachers.size(); ++i)
            if (!repeated[i]) {
                cells << group.cells[static_cast<qsizetype>(i)];
                teachers.push_back(group.teachers[i]);
            }
        // Both lists are replaced together; changing one alone would pair cells with the wrong
        // teachers.
        group.cells = std::move(cells);
        group.teachers = std::move(teachers);
    }
}

// Sorts positions, not the lists themselves, then rebuilds both lists in that order. Codes 12, 3,
// 7 give the order 1, 2, 0 and so 3, 7, 12. The sort is stable, so equal codes keep their
// sequence.
void orderByTeacherCode(TeacherGroupCells& group)
{
    std::vector<std::size_t> order(group.teachers.size());
    std::iota(order.begin(), order.end(), std::size_t { 0 });
    std::stable_sort(order.begin(), order.end(),
        [&](std::size_t a, std::size_t b) { return group.teachers[a] < group.teachers[b]; });
    QStringList cells;
    std::vector<int> teachers;
    for (const std::size_t i : order) {
        cells << group.cells[static_cast<qsizetype>(i)];
        teachers.push_back(group.teachers[i]);
    }
    group.cells = std::move(cells);
    group.teachers = std::move(teachers);
}

bool courseTaughtInGrade(const ModelValues& m, int course, int grade)
{
    // An unknown grade has no classes here, but the unified lessons below are still looked
    // through.
    const int classes = grade >= 1 && grade <= kMaxGradeCode ? m.gClassesPerGrade[grade] : 0;
    for (int c = 1; c <= classes; ++c) {
        if (!m.gClassCourseCount.inBounds({ grade, c }))
            continue;
        for (int r = 1; r <= m.gClassCourseCount(grade, c); ++r)
            if (m.gClassCourseData.inBounds({ r, 1, grade, c })
                && m.gClassCourseData(r, 1, grade, c) == course)
                return true;
    }
    const QString gradeCode = Module1::NumberZeroPadded(2, grade);
    for (int u = 1; u <= m.gUnifiedLessonCount; ++u) {
        if (!m.gUnifiedLessons.inBounds({ 4, u }))
            break;
        if (platform::ValInt(m.gUnifiedLessons(4, u)) != course)
            continue;
        // A class code is two digits of grade and two of class, so "0302" belongs to grade 3 by
        // its first two characters.
        for (const QString& cls : Module1::PackedItems(m.gUnifiedLessons(2, u), 4))
            if (cls == QStringLiteral("0000") || cls.left(2) == gradeCode)
                return true;
    }
    return false;
}

bool beginTeacherGroupText(PrintWindowState& s, PrintViewState& v, PrintWindow& w)
{
    v.mLeftMargin = Hzbj(s, v, w);
    // A negative margin or a cancelled view ends the start before any title position is worked
    // out.
    if (v.mLeftMargin < 0 || v.mViewCancelled == 1)
        return false;
    Hgdt(w, 2);
    // The paper width is turned into title characters by the ratio, and half of what the title
    // leaves is rounded half up. With ratio 0.5, 80 characters of paper and a title of 11, 14.5
    // becomes 15. A title wider than the paper gets indent 0.
    v.mTitleIndent = std::max(
        static_cast<int>(std::floor(
            (v.mBodyToTitleRatio * v.mPaperWidthChars - static_cast<double>(s.TxtBtnr.size())) / 2 + 0.5)),
        0);
    Bgkt(s, v, w);
    // Asked again because the view can also be given up during Bgkt.
    return v.mViewCancelled != 1;
}

void writeTeacherGroupLegendRow(
    platform::Worksheet& sheet, const PrintWindowState& s, int row, int lastColumn, const QString& legend)
{
    // The row is neither written nor merged when the marks are off.
    if (s.ChkBhjm.value != 1)
        return;
    sheet.setText(row, 1, legend);
    sheet.merge(platform::CellRange(row, 1, row, lastColumn));
}

void finishTeacherGroupSheet(platform::Worksheet& sheet, const PrintViewState& v, PrintWindow& w)
{
    A1ztzhyhzd(v);
    sheet.setRowHeight(1, 1, 30.75);
    sheet.setHorizontalAlignment(platform::CellRange::rows(1, 1), platform::hAlignFromExcel(3));
    sheet.select(platform::CellRange::cell(2, 1));
    // Reports completion, so this belongs after the caller's own writing to the sheet.
    w.setProgress(100);
}

} // namespace output
