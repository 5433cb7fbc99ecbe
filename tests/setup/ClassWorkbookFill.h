#pragma once
// Filled class-data workbooks for the import tests: the template of either variant written by the window's
// own template writer and filled by code from the class data in memory, as a school fills it in.
#include "setup/classdata/ClassTemplate.h"

#include <memory>

namespace platform {
class Workbook;
}

namespace setuptest {

// How the teacher cells are filled: names, codes, or names in odd rows and codes in even ones.
enum class TeacherCells { Names, Codes, Mixed };

// The template for every course, filled with every class's course rows: each course in the column group of
// its code, its teacher, its weekly periods and (make-up periods apart) its make-up periods.
std::unique_ptr<platform::Workbook> FilledClassWorkbook(
    setup::TemplateVariant variant, TeacherCells teachers = TeacherCells::Mixed);

// The cells of course position k in the class row of the class at index i (0-based, grade and class
// order): the sheet and column of its teacher, and of its periods (make-up periods one column right).
struct PositionCells {
    int teacherSheet = 1;
    int teacherColumn = 0;
    int periodSheet = 1;
    int periodColumn = 0;
    int row = 0;
};
PositionCells CellsOf(setup::TemplateVariant variant, int classIndex, int k);

} // namespace setuptest
