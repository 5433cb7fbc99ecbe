#pragma once
// The workload window's worksheets (the course-score table, the workload table and each teacher's
// formulas), the summary line they share, and the title of the workload table that the exports and the
// prints put on top. The sheets are written on the export's sheet (gExcelSheet, after StartExcel); the
// whole export saves the workbook beside the scheduling file and opens it, or reports where it failed and
// leaves no file.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace workload {

// Moves the window's progress bar (0 to 100).
using SheetProgress = std::function<void(int)>;

// "参与统计人数:" R "人　　总工作量分：" … "分", the allowance part when an actual total is shown, and the
// date.
QString SummaryLine(int teacherRows, const QString& schoolPoints, const QString& valuePerPoint,
    const QString& actualTotal, const QString& date);

// The title of the workload table: the school's short name, the chosen weekdays ("星期一三"), the ticked
// half-days, the chosen periods by their list positions ("第1、2节") and "教师工作量表".
QString WorkloadTableTitle(const QString& shortName, const QStringList& chosenDays,
    const std::array<bool, 3>& halfDays, const QList<int>& chosenPeriods);

// The course-score grid, heading row first (code, course, short name, one column per grade).
struct ScoreSheetData {
    QString schoolName; // short name, trailing blanks dropped
    QString unitCaption; // "每10分的节数" or "每１节的分值"
    std::vector<QStringList> grid;
    int gradeCount = 0;
    double bodySize = 9;
    QString date; // as DateText writes it
};

// The workload table, heading row first, then the teacher rows 1 to R.
struct WorkloadSheetData {
    QString title;
    QString summary;
    std::vector<QStringList> table;
    int maxCourseHeads = 0;
    int listedTeacherCount = 0;
    double bodySize = 9;
};

// One teacher of the formula walk: his code (3 digits), name and the two formula texts as the workload
// window builds them (the points line begins with code, name and "："; the allowance line with
// "　　 津贴：").
struct TeacherFormulaTexts {
    QString code;
    QString name;
    QString pointsLine;
    QString allowanceLine;
};

struct FormulaSheetData {
    QString schoolName;
    QString summary;
    bool allowances = false; // an allowance has been entered
    bool sameLine = false; // "导出的工作量分和津贴的计算式在同一行"
    std::vector<TeacherFormulaTexts> teachers;
    int teacherRows = 0; // R, the rows of the workload table
    double bodySize = 9;
};

// The formula texts as the sheet writes them: the points line after code, name and "：", the allowance
// line after its leading "　　 津贴：".
QString PointsFormulaPart(const TeacherFormulaTexts& t);
QString AllowanceFormulaPart(const TeacherFormulaTexts& t);

void WriteScoreSheet(const ScoreSheetData& d, const SheetProgress& progress);
void WriteWorkloadSheet(const WorkloadSheetData& d, const SheetProgress& progress);
void WriteFormulaSheet(const FormulaSheetData& d, const SheetProgress& progress);

// The whole export: StartExcel, the sheet written by write, A1 selected, grid lines printed and the
// table centred on the page, the workbook saved under the title and opened, the completion beep. The
// saved file's path; empty when it could not start, could not be saved, or failed on the way (reported
// with the progress it had reached; nothing saved or opened).
QString ExportWorkloadSheet(const QString& title, const std::function<void(const SheetProgress&)>& write,
    const SheetProgress& progress);

} // namespace workload
