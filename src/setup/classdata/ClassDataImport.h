#pragma once
// The class-data worksheet import: a filled template (one sheet or two sheets) or the class course table
// of the print-and-export window, read and checked whole into a staging table before anything in the class
// data changes. The course rows of the staged classes are then handed to the window's commit one class at
// a time.
#include "setup/classdata/ClassDataRows.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform {
class Workbook;
}

namespace setup {

// One course of a class as the workbook gives it.
struct ImportedRow {
    int course = 0;
    int teacher = 0; // 0 for none
    int periods = 0; // weekly periods, regular and make-up together
    int makeUp = 0; // make-up periods among them; 0 unless make-up periods are scheduled apart
    bool operator==(const ImportedRow&) const = default;
};

struct ImportedClass {
    int grade = 0;
    int cls = 0;
    std::vector<ImportedRow> rows; // in the order of the course positions
};

struct ClassImport {
    bool complete = false; // false: a check stopped the reading (its message was shown)
    std::vector<ImportedClass> classes; // the chosen classes the workbook has rows for, in row order
};

// Reads the workbook for the chosen classes (packed 4-digit class codes). Every check runs before the
// caller changes anything: a check that stops the reading shows its message and returns an incomplete
// result; warnings (too many periods, a teacher cell naming nobody) are shown and the reading goes on.
// Periods cells that hold no count (an error value, a text, a negative or huge number) stop it after
// the rows are read, one message per kind with the count and the first places; periods above the week
// give one warning. The two-sheet form is found by its sheets' names in any order; a workbook with one
// of them only is reported. An import that would leave every chosen class without a course, where some
// have courses now, is asked first (default no). progress receives 0..100.
ClassImport ReadClassWorkbook(const platform::Workbook& book, const QString& chosenClassCodes,
    const std::function<void(int)>& progress = {});

// The course rows the class takes from the import, as the course grid shows them: course, periods,
// make-up periods and teacher from the workbook; the room and the joint teacher that the same course had
// in the class before (the joint teacher dropped when the workbook names that teacher as the teacher).
CourseRows ImportedCourseRows(const ImportedClass& imported, const CourseRows& before);

} // namespace setup
