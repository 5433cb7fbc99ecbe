#pragma once
// Reading the whole-school timetable back from a worksheet of the kind the print-and-export window writes
// (one column per class, or one row per class in bands of days): every lesson cell becomes a class cell
// by the course's name and the class data. The sheet is read whole into a staging list first; the class,
// teacher and room timetables change only when every class of the sheet was read.
#include "schedule/TimetableStore.h"

#include <QString>
#include <QStringList>

namespace platform {
class Worksheet;
}

namespace adjust {

// The cells a sheet's import could not take, by kind: the place of each ("初一1班星期一第1节“天文”").
struct LessonCellProblems {
    QStringList unknownCourses; // a course the school's course table lacks
    QStringList notInClassData; // a course the class's data lack
};

// One cell of the sheet turned into a class cell for class g/k at weekday d and period p. text is cut to
// its first line and trimmed; courseNameKind 1 reads short course names, 2 full names. course, teacher
// and room are set for every call (0 when the cell gives none). Returns the class cell ("" when the
// course is unknown or the class's data lack it; "0000000000" for an empty cell); known says whether
// the course was found. A cell that cannot be taken is noted in problems when given, else reported at
// once.
QString HBbyjksz(QString& text, int g, int k, int d, int p, int& course, int& teacher, int& room,
    int courseNameKind, bool& known, LessonCellProblems* problems = nullptr);

// The messages for the cells an import could not take: one per kind, with their number and the first
// few places. Empty when there is none.
QStringList LessonCellProblemMessages(const LessonCellProblems& problems);

enum class ImportOutcome {
    Imported, // the sheet's classes are in the timetables
    WrongPeriods, // the sheet's periods per day differ (warned)
    WrongDays, // its days per cycle differ (warned)
    Failed, // a class name not found, or no usable sheet: nothing changed
};

// Reads the sheet and, when every class was read, writes the lessons into both layers of the class
// timetable and into the long-term teacher and room timetables; the cells it could not take are then
// reported, one message per kind. Sets gAppendBellSchedule from the
// sheet's time column or row. A footer row beginning "本表使用" is skipped.
ImportOutcome ImportWholeSchoolSheet(
    const platform::Worksheet& sheet, int courseNameKind, schedule::TimetableStore& store);

} // namespace adjust
