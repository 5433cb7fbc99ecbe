/*
 * Turns the class data in memory into a filled import workbook. The template is written first;
 * then each course row of each class goes into the cells that CellsOf works out from the class
 * index, the course code and the model's make-up setting. Tests can call CellsOf too, to find a
 * cell they want to change or check.
 */
#include "ClassWorkbookFill.h"

#include "core/Model.h"
#include "platform/VbString.h"
#include "platform/Workbook.h"
#include "setup/classdata/ClassDataRows.h"

#include <QDate>

namespace setuptest {

using namespace Module1;
using L = setup::ClassTemplateLayout;

PositionCells CellsOf(setup::TemplateVariant variant, int classIndex, int k)
{
    // With make-up periods apart, each course group is one column wider, so this flag shifts the
    // first column of the groups.
    const int m = gMakeUpSeparate == 1 ? 1 : 0;
    const int row = L::kFirstClassRow + classIndex;
    if (variant == setup::TemplateVariant::OneSheet) {
        const int q = L::oneSheetFirstColumn(k, m);
        return { 1, q, 1, q + 1, row };
    }
    return { 1, L::teacherSheetColumn(k), 2, L::periodSheetFirstColumn(k, m), row };
}

std::unique_ptr<platform::Workbook> FilledClassWorkbook(setup::TemplateVariant variant, TeacherCells teachers)
{
    auto book = std::make_unique<platform::Workbook>();
    setup::WriteClassTemplate(*book, variant, gCourseCount - 1, QDate(2026, 9, 1));
    const auto classes = setup::ClassesInOrder();
    // The index i gives the sheet row, so it must come from the same ClassesInOrder list as the
    // grade and class.
    for (int i = 0; i < int(classes.size()); ++i) {
        const int g = classes[size_t(i)][0];
        const int c = classes[size_t(i)][1];
        for (int n = 1; n <= gClassCourseCount(g, c); ++n) {
            const int course = gClassCourseData(n, 1, g, c);
            const int teacher = gClassCourseData(n, 2, g, c);
            const PositionCells cells = CellsOf(variant, i, course);
            const bool byName
                = teachers == TeacherCells::Names || (teachers == TeacherCells::Mixed && i % 2 == 0);
            // Teacher code 0 leaves the cell empty, whereas weekly periods are written even when
            // they are 0.
            if (teacher > 0)
                book->sheet(cells.teacherSheet)
                    .setText(cells.row, cells.teacherColumn,
                        byName ? platform::Trim(gTeacherNames(0, teacher)) : QString::number(teacher));
            book->sheet(cells.periodSheet)
                .setText(cells.row, cells.periodColumn, QString::number(gClassCourseData(n, 3, g, c)));
            if (gMakeUpSeparate == 1 && gClassCourseData(n, 4, g, c) > 0)
                book->sheet(cells.periodSheet)
                    .setText(
                        cells.row, cells.periodColumn + 1, QString::number(gClassCourseData(n, 4, g, c)));
        }
    }
    return book;
}

} // namespace setuptest
