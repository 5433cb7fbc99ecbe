#pragma once
// The class-data worksheet template: one sheet "班级数据表", or the two sheets "各班各科任课教师表" and
// "各班各科节数表", listing every class as a row and every course as a group of columns for the school to
// fill in. The layout is a file format: the import finds everything by the rows and columns given here.
#include <QDate>
#include <QString>
#include <functional>

namespace platform {
class Workbook;
}

namespace setup {

enum class TemplateVariant { OneSheet, TwoSheets };

// Rows, columns and names of the template, shared by its writer and its reader.
struct ClassTemplateLayout {
    static constexpr int kTitleRow = 1;
    static constexpr int kNoteRow = 2;
    static constexpr int kCodeRow = 3; // course codes "001" ...
    static constexpr int kNameRow = 4; // course names
    static constexpr int kFirstClassRow = 5;
    static constexpr int kClassCodeColumn = 1; // "0701"
    static constexpr int kClassNameColumn = 2;
    static constexpr int kHeadTeacherColumn = 3;
    static constexpr int kFirstCourseColumn = 4;
    static constexpr int kOneSheetCourseLimit = 126;
    static constexpr int kTwoSheetCourseLimit = 253;

    static QString oneSheetName() { return QStringLiteral("班级数据表"); }
    static QString teacherSheetName() { return QStringLiteral("各班各科任课教师表"); }
    static QString periodSheetName() { return QStringLiteral("各班各科节数表"); }

    // m: 1 when make-up periods are scheduled apart, else 0. k: the course's position 1..n.
    static int oneSheetGroupWidth(int m) { return m + 2; }
    static int periodSheetGroupWidth(int m) { return m + 1; }
    static int oneSheetFirstColumn(int k, int m) { return kFirstCourseColumn + (k - 1) * (m + 2); }
    static int teacherSheetColumn(int k) { return kFirstCourseColumn + k - 1; }
    static int periodSheetFirstColumn(int k, int m) { return kFirstCourseColumn + (k - 1) * (m + 1); }
    static int lastRow(int classes) { return kFirstClassRow - 1 + classes; }
};

// The most courses the variant holds.
int TemplateCourseLimit(TemplateVariant variant);

// The notes of cell A2: one sheet, teacher sheet, period sheet (m as above).
QString OneSheetNote(int m);
QString TeacherSheetNote();
QString PeriodSheetNote(int m);

// Writes the template for the first `courses` course codes into a new workbook (one sheet named
// "Sheet1"), naming its sheets and adding the period sheet; gExcelSheet is the sheet being written.
// progress receives the figures of the progress bar as the writing goes on. The first sheet is active.
void WriteClassTemplate(platform::Workbook& book, TemplateVariant variant, int courses, const QDate& today,
    const std::function<void(int)>& progress = {});

} // namespace setup
